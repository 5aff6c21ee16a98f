#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "BestStations.h"
#include "CourseLayouts.h"
#include "PointsHomoNames.h"
#include "SurveyPositions.h"
#include "SurveyResults.h"
#include "SyntheticSurvey.h"

using namespace zandavo;
using namespace zandavo::synth;

namespace {

const TScene kScene{{TPlanePoint{-30, -60}, TPlanePoint{170, -70}, TPlanePoint{380, -55}},
                    {0.3L, 2.0L, 4.5L}};

// Three-station survey of an 8-buoy slalom read without error, in radians.
TSurveyElement ExactSurvey()
{
    TSurveyElement e(ctClassicSlalom8);
    e.mode = hm3Stations;
    e.unit = auRadians;
    ReadFromStations(e, kScene, CourseLayout(ctClassicSlalom8));
    e.stationDistances = StationDistances(kScene);
    return e;
}

// Turns station 3's reading of a point so that its error circle gets the given diameter.
void SetCircle(TSurveyElement &e, int index, long double diameter)
{
    const long double probe = 1e-4L;
    TSurveyElement trial = e;
    trial.points[index].reading[2] += probe;
    ComputePositions(trial);
    e.points[index].reading[2] += probe * diameter / trial.points[index].circle;
}

// Scripted evaluation: hands out the summaries of a script in turn and records what it saw.
struct Script {
    std::vector<TEvaluationSummary> summaries;
    std::size_t calls = 0;
    int watched = 0; // a point whose position each call records
    std::vector<TPlanePoint> seen;
    long double turn = 0; // turns the frame like the course evaluation would, every call
};
Script gScript;

TEvaluationSummary Scripted(TSurveyElement &e)
{
    if (gScript.turn != 0) {
        const long double c = std::cos(gScript.turn), s = std::sin(gScript.turn);
        for (TPointData &p : e.points)
            if (HasValue(p.x)) {
                const long double x = p.x * c + p.y * s;
                p.y = -p.x * s + p.y * c;
                p.x = x;
            }
        e.courseRotation += gScript.turn;
    }
    if (gScript.watched)
        gScript.seen.push_back(SolverFramePosition(e, gScript.watched));
    const std::size_t i = gScript.calls++;
    return i < gScript.summaries.size() ? gScript.summaries[i] : TEvaluationSummary{};
}

TEST(BestStationsTest, VisitOrder)
{
    const auto &order = BestStationsVisitOrder();
    const std::set<int> unique(order.begin(), order.end());
    EXPECT_EQ(unique.size(), order.size());
    std::set<int> skipped;
    for (int i = 0; i < kPointCount; ++i)
        if (!unique.count(i))
            skipped.insert(i);
    std::set<int> expected{0, 1, 2, 3, 62, 63, 64, 65, 66, 67, 102, 117, 139, 178, 203};
    for (int i = 209; i <= 219; ++i)
        expected.insert(i);
    EXPECT_EQ(skipped, expected);
    // The jump courses start with their axis buoys, and the video jump with its cameras.
    const auto at = [&](int value) {
        return std::find(order.begin(), order.end(), value) - order.begin();
    };
    EXPECT_EQ(at(88), at(84) + 1);
    EXPECT_EQ(at(85), at(88) + 1);
    EXPECT_EQ(at(172) + 1, at(173));
    EXPECT_LT(at(181), at(156));
    EXPECT_EQ(order.front(), 4);
    EXPECT_EQ(order.back(), 208);
}

TEST(BestStationsTest, OnlyCirclesAboveTenCentimetres)
{
    TSurveyElement e = ExactSurvey();
    SetCircle(e, 36, 0.08L);
    SetCircle(e, 37, 0.12L);
    e.points[kPointB7].stations =
        TStationSet::Stations23; // chosen by hand: cleared like every other set
    ComputePositions(e);
    ASSERT_NEAR(e.points[kPointB5].circle, 0.08L, 0.001L);
    ASSERT_NEAR(e.points[kPointB6].circle, 0.12L, 0.001L);

    gScript = Script{};
    EXPECT_EQ(FindBestStations(e, &Scripted), 1);
    EXPECT_EQ(gScript.calls, 3u);
    EXPECT_EQ(e.points[kPointB5].stations, TStationSet::None);
    EXPECT_EQ(e.points[kPointB6].stations, TStationSet::Stations12); // all pairs tie: the first
    EXPECT_EQ(e.points[kPointB7].stations, TStationSet::None);
}

TEST(BestStationsTest, FewerOutsideThenSmallerDeviationThenEarlierPair)
{
    struct Row {
        const char *name;
        std::array<TEvaluationSummary, 3> pairs; // 1-2, 1-3, 2-3
        TStationSet expected;
    } rows[] = {
        {"1-3 brings one more measure inside",
         {{{40, 1.0L, 2}, {40, 5.0L, 1}, {40, 5.0L, 1}}},
         TStationSet::Stations13},
        {"same count, smaller deviation",
         {{{40, 0.3L, 1}, {40, 0.2L, 1}, {40, 0.25L, 1}}},
         TStationSet::Stations13},
        {"complete tie keeps 1-2",
         {{{40, 0.2L, 1}, {40, 0.2L, 1}, {40, 0.2L, 1}}},
         TStationSet::Stations12},
        {"last pair best",
         {{{40, 0.0L, 3}, {40, 0.0L, 3}, {40, 9.0L, 2}}},
         TStationSet::Stations23},
        {"smaller deviation does not beat fewer outside",
         {{{40, 9.0L, 0}, {40, 0.0L, 1}, {40, 0.0L, 1}}},
         TStationSet::Stations12},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TSurveyElement e = ExactSurvey();
        SetCircle(e, 36, 0.2L);
        ComputePositions(e);
        gScript = Script{};
        gScript.summaries.assign(r.pairs.begin(), r.pairs.end());
        FindBestStations(e, &Scripted);
        EXPECT_EQ(e.points[kPointB5].stations, r.expected);
    }
}

TEST(BestStationsTest, ChosenPairStaysInPlaceForLaterPoints)
{
    // Station 3 misreads "B 5" and "B 6"; stations 1 and 2 read them right. The frame turns at
    // every evaluation, as the course frame does.
    const TPlanePoint truth36 =
        ToFrame({109, 1.15L}, kScene.station[0], Direction(kScene.station[0], kScene.station[2]));
    TSurveyElement e = ExactSurvey();
    SetCircle(e, 36, 0.2L);
    SetCircle(e, 37, 0.3L);
    ComputePositions(e);
    gScript = Script{};
    gScript.summaries = {{40, 0.1L, 0}, {40, 0.5L, 1}, {40, 0.5L, 1},  // B 5: 1-2
                         {40, 0.5L, 1}, {40, 0.1L, 0}, {40, 0.5L, 1}}; // B 6: 1-3
    gScript.watched = 36;
    gScript.turn = 0.3L;
    EXPECT_EQ(FindBestStations(e, &Scripted), 2);
    EXPECT_EQ(e.points[kPointB5].stations, TStationSet::Stations12);
    EXPECT_EQ(e.points[kPointB6].stations, TStationSet::Stations13);
    ASSERT_EQ(gScript.seen.size(), 6u);
    // The last candidates of B 5 were judged at their own places ...
    EXPECT_GT(Distance(gScript.seen[1].x, gScript.seen[1].y, truth36.x, truth36.y), 0.01L);
    // ... B 6 with B 5 back on the chosen 1-2 intersection, which the frame turns did not spoil.
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_NEAR(gScript.seen[i].x, truth36.x, 1e-9L);
        EXPECT_NEAR(gScript.seen[i].y, truth36.y, 1e-9L);
    }
}

TEST(BestStationsTest, RunThroughComputePositions)
{
    TSurveyElement e = ExactSurvey();
    SetCircle(e, 36, 0.2L);
    SetCircle(e, 40, 0.15L);
    e.points[kPointS2].stations =
        TStationSet::Stations13; // chosen by hand, circle 0: cleared and not searched
    const int searched = ComputePositions(e, TComputeKind::BestStations);
    EXPECT_EQ(searched, 2);
    EXPECT_NE(e.points[kPointB5].stations, TStationSet::None);
    EXPECT_NE(e.points[kPointB9].stations, TStationSet::None);
    EXPECT_EQ(e.points[kPointS2].stations, TStationSet::None);
    // A second run chooses the same.
    const auto first = e.points;
    EXPECT_EQ(ComputePositions(e, TComputeKind::BestStations), 2);
    for (int i = 0; i < kPointCount; ++i)
        EXPECT_EQ(e.points[i].stations, first[i].stations) << "point " << i;

    // Any other mode: nothing changes.
    TSurveyElement pair = ExactSurvey();
    pair.mode = hmStations12;
    pair.points[kPointB5].stations = TStationSet::Stations13;
    EXPECT_EQ(ComputePositions(pair, TComputeKind::BestStations), 0);
    EXPECT_EQ(pair.points[kPointB5].stations, TStationSet::Stations13);
}

TEST(BestStationsTest, WithTheCourseEvaluationThePairWithoutTheFaultyStationWins)
{
    // The 8-buoy course where the rules place it, towers and cameras included.
    std::map<int, TPlanePoint> layout;
    for (const auto &[index, at] : test::TheoreticalLayout(ctClassicSlalom8))
        if (!IsStationPoint(index) && !IsComputedPoint(index))
            layout[index] = {at.x, at.y};

    // One station misreads the guide buoy "B 5" by 0.2 grades (about 3 dm at 100 m), which puts
    // measures outside their limits; the two other stations give its place, and the course is
    // within its limits again.
    for (int faulty = 0; faulty < 3; ++faulty) {
        SCOPED_TRACE(faulty + 1);
        TSurveyElement e(ctClassicSlalom8);
        e.mode = hm3Stations;
        e.unit = auGrades;
        e.level = hlNormal;
        ReadFromStations(e, kScene, layout);
        e.stationDistances = StationDistances(kScene);
        e.points[kPointB5].reading[faulty] += 0.2L;
        CalculateResults(e);
        ASSERT_GT(e.points[kPointB5].circle, 0.1L);
        const int failedBefore = e.failedSeverity1 + e.failedSeverity2;

        EXPECT_EQ(ComputePositions(e, TComputeKind::BestStations), 1);
        const TStationSet withoutFaulty[] = {TStationSet::Stations23, TStationSet::Stations13,
                                             TStationSet::Stations12};
        EXPECT_EQ(e.points[kPointB5].stations, withoutFaulty[faulty]);
        CalculateResults(e);
        EXPECT_EQ(e.failedSeverity1 + e.failedSeverity2, 0) << "before: " << failedBefore;
        EXPECT_GT(failedBefore, 0);
        EXPECT_GT(e.checkedCount, 100);
    }
}

} // namespace
