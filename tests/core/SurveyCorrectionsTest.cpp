#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "AngleUnits.h"
#include "CourseLayouts.h"
#include "ExactPlaces.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"
#include "SettingOut.h"
#include "SurveyComparison.h"
#include "SurveyCorrections.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"
#include "SyntheticSurvey.h"

namespace zandavo {
namespace {

constexpr long double kPlaceTolerance = 1e-6L;

// A deterministic scatter of up to 0.4 m, different for every point and trial.
TPlanePoint Scatter(int index, int trial)
{
    const long double a = std::sin(index * 12.9898L + trial * 78.233L) * 43758.5453L;
    const long double b = std::sin(index * 39.3468L + trial * 11.135L) * 24634.6345L;
    return {0.8L * (a - std::floor(a) - 0.5L), 0.8L * (b - std::floor(b) - 0.5L)};
}

// Points other points are placed from stay where they are: moving them would move the exact
// places of the others with them.
bool IsPlacedPoint(int index)
{
    const int link = PointsHomo[index].sketchLink;
    return link != 0 && link != index;
}

// The element of the case at its theoretical layout, the points the rules place scattered, turned
// and shifted, recalculated.
TSurveyElement ScatteredCourse(const test::TCourseCase &c, int trial)
{
    TSurveyElement e = test::ElementAtLayout(c.courseType, c.variant, hlNormal, 0.7L + trial,
                                             {350.0L * trial, -120});
    const long double turn = 0.7L + trial;
    for (int i : PointsOfCourse(c.courseType, false)) {
        if (!IsPlacedPoint(i) || !HasValue(e.points[i].reading[0]))
            continue;
        const TPlanePoint d = Scatter(i, trial);
        e.points[i].reading[0] += d.x * std::cos(turn) - d.y * std::sin(turn);
        e.points[i].reading[1] += d.x * std::sin(turn) + d.y * std::cos(turn);
    }
    CalculateResults(e);
    return e;
}

// Whether a measure depends only on points that have an exact place (directly, or for a derived
// point through the points it is made from).
bool RefersToPlacedPoints(const TSurveyElement &e, int n)
{
    const auto placed = [&](int i) {
        if (i == 0)
            return true;
        if (IsComputedPoint(i)) {
            const auto &from = PointsHomo[i].derivedFrom;
            return from[0] != 0 && ExactPlace(e, from[0]) && ExactPlace(e, from[1]);
        }
        return ExactPlace(e, i).has_value();
    };
    const TMesureHomo &m = MesuresHomo[n];
    if (!placed(m.p1) || !placed(m.p2) || !placed(m.p3))
        return false;
    if (m.kind == mkAverageOffset || m.kind == mkAverageSignedOffset) {
        const int from = m.kind == mkAverageOffset ? m.p2 : m.p1;
        const int to = m.kind == mkAverageOffset ? m.p3 : m.p2;
        for (int i = from; i <= to; ++i)
            if (m.selection.Contains(i) && PointBelongsToCourse(i, e.courseType) && !placed(i))
                return false;
    }
    return true;
}

TEST(SurveyCorrections, ApplyingEveryCorrectionBringsEveryMeasureToItsExactValue)
{
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        if (c.courseType == ctDirectMethodTables)
            continue; // its positions are the theodolites' own frame, nothing to move
        TSurveyElement reference = test::ElementAtLayout(c.courseType, c.variant, hlNormal);
        reference.UpdateResults();
        const std::set<int> unreachable = test::UnreachableExactValues(c.courseType);
        for (int trial = 1; trial <= 2; ++trial) {
            SCOPED_TRACE("course type " + std::to_string(c.courseType) + " variant "
                         + std::to_string(c.variant) + " trial " + std::to_string(trial));
            TSurveyElement e = ScatteredCourse(c, trial);
            const std::vector<TPointCorrection> corrections = ComputeCorrections(e);
            for (const TPointCorrection &k : corrections) {
                const TPlanePoint move = CourseToSurvey(e, {k.dx, k.dy});
                e.points[k.index].reading[0] += move.x;
                e.points[k.index].reading[1] += move.y;
            }
            CalculateResults(e);
            for (const TPointCorrection &k : ComputeCorrections(e))
                EXPECT_LT(k.distance, kPlaceTolerance) << "point " << k.index;
            int checked = 0;
            for (int n = 1; n <= kMesureCount; ++n) {
                if (!MeasureApplies(e, n) || MesuresHomo[n].kind == mkCaption
                    || !HasValue(MesureExact(e, n)) || unreachable.count(n)
                    || !RefersToPlacedPoints(e, n))
                    continue;
                ++checked;
                const long double value = e.mesureResults[n].value;
                // The laid-out course is the rule book's; the catalogue rounds its diagonals.
                EXPECT_NEAR(value, reference.mesureResults[n].value, kPlaceTolerance)
                    << "measure " << n;
                const TMesureKind kind = MesuresHomo[n].kind;
                if (kind == mkLength || kind == mkOffset || kind == mkGateBuoy) {
                    EXPECT_NEAR(value, MesureExact(e, n), kPlaceTolerance) << "measure " << n;
                }
                EXPECT_EQ(e.mesureResults[n].status, 0) << "measure " << n;
            }
            if (!corrections.empty()) {
                EXPECT_GT(checked, 0);
            }
        }
    }
}

TEST(SurveyCorrections, PointAtItsExactPlaceHasNoMove)
{
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        SCOPED_TRACE("course type " + std::to_string(c.courseType));
        TSurveyElement e = test::ElementAtLayout(c.courseType, c.variant, hlNormal, 2.5L, {40, 9});
        e.UpdateResults();
        for (const TPointCorrection &k : ComputeCorrections(e)) {
            EXPECT_LT(k.distance, kPlaceTolerance) << "point " << k.index;
            EXPECT_TRUE(k.fixes.empty());
            EXPECT_EQ(DescribeCorrection(k), "at its place");
        }
    }
}

// One buoy of a 6-buoy slalom 0.3 m long and 0.2 m out: its move is in the course's own terms
// and fixes the failing measures that use it, and it comes first.
TEST(SurveyCorrections, MovedBuoyIsToldWhereToGo)
{
    TSurveyElement e = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal, 1.1L, {10, 20});
    const long double turn = 1.1L;
    const TPlanePoint off{0.3L, 0.2L}; // along +X (towards the exit gate), away from the axis
    e.points[kPointB1].reading[0] += off.x * std::cos(turn) - off.y * std::sin(turn);
    e.points[kPointB1].reading[1] += off.x * std::sin(turn) + off.y * std::cos(turn);
    CalculateResults(e);
    ASSERT_GT(e.failedCount, 0);
    const std::vector<TPointCorrection> corrections = ComputeCorrections(e);
    ASSERT_FALSE(corrections.empty());
    const TPointCorrection &first = corrections.front();
    EXPECT_EQ(first.index, kPointB1);
    EXPECT_NEAR(first.along, -0.3L, 1e-9L);
    EXPECT_NEAR(first.across, 0.2L, 1e-9L);
    EXPECT_NEAR(first.distance, std::hypot(0.3L, 0.2L), 1e-9L);
    EXPECT_EQ(DescribeCorrection(first),
              "along the axis towards the start 0.300 m, towards the boat path 0.200 m");
    std::set<int> failing;
    for (int n = 1; n <= kMesureCount; ++n)
        if (MeasureApplies(e, n) && e.mesureResults[n].status != 0)
            failing.insert(n);
    EXPECT_EQ(std::set<int>(first.fixes.begin(), first.fixes.end()), failing);
    for (std::size_t k = 1; k < corrections.size(); ++k)
        EXPECT_TRUE(corrections[k].fixes.empty()) << corrections[k].index;
}

// S1 and S2 each 0.5 m towards the other: S1-S2 is short by 1 m, and neither move alone brings
// it within its limits; both moves are listed as needed for it, and every failing measure is
// fixed by some move.
TEST(SurveyCorrections, MeasureNoSingleMoveFixesIsListedByTheMovesThatHelp)
{
    TSurveyElement e = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    e.points[kPointS1].reading[0] += 0.5L;
    e.points[kPointS2].reading[0] -= 0.5L;
    CalculateResults(e);
    const int s1s2 = 11; // S1 - S2, exact 41
    ASSERT_NE(e.mesureResults[s1s2].status, 0);
    std::map<int, std::vector<int>> fixes;
    std::set<int> fixed;
    for (const TPointCorrection &c : ComputeCorrections(e)) {
        fixes[c.index] = c.fixes;
        fixed.insert(c.fixes.begin(), c.fixes.end());
    }
    for (const int point : {kPointS1, kPointS2})
        EXPECT_NE(std::find(fixes[point].begin(), fixes[point].end(), s1s2), fixes[point].end())
            << point;
    for (int n = 1; n <= kMesureCount; ++n)
        if (MeasureApplies(e, n) && e.mesureResults[n].status != 0) {
            EXPECT_TRUE(fixed.count(n)) << "measure " << n;
        }
}

// Three stations survey a scattered course; the angles of the setting-out sheet, read from the
// same stations, put every point on its exact place.
TEST(SettingOut, AnglesSolvedFromTheStationsGiveTheExactPlacesBack)
{
    struct Case {
        TCourseType courseType;
        TAngleUnit unit;
    };
    for (const Case &c : {Case{ctClassicSlalom, auGrades}, Case{ctClassicSlalom8, auDecimalDegrees},
                          Case{ctClassicJump, auMinSecDegrees}, Case{ctCableski, auRadians}}) {
        SCOPED_TRACE("course type " + std::to_string(c.courseType));
        synth::TScene scene;
        scene.station = {TPlanePoint{-30, -60}, TPlanePoint{170, -45}, TPlanePoint{380, -55}};
        scene.zero = {0.3L, 2.0L, 4.5L};
        std::map<int, TPlanePoint> layout = synth::CourseLayout(c.courseType);
        for (auto &[index, q] : layout) {
            if (!IsPlacedPoint(index))
                continue;
            const TPlanePoint d = Scatter(index, 3);
            q = {q.x + d.x, q.y + d.y};
        }
        TSurveyElement surveyed(c.courseType);
        surveyed.mode = hm3Stations;
        surveyed.unit = c.unit;
        synth::ReadFromStations(surveyed, scene, layout);
        surveyed.stationDistances = synth::StationDistances(scene);
        surveyed.UpdateResults();

        const TSettingOut sheet = SettingOutFromSurvey(surveyed);
        ASSERT_EQ(sheet.stations.size(), 3u);
        ASSERT_FALSE(sheet.targets.empty());
        TSurveyElement laidOut(c.courseType);
        laidOut.mode = hm3Stations;
        laidOut.unit = c.unit;
        laidOut.stationDistances = surveyed.stationDistances;
        // The stations, and what is not laid out (towers, cameras, the ramp), stay where they are.
        for (int i : PointsOfCourse(c.courseType, false))
            if (std::find(sheet.targets.begin(), sheet.targets.end(), i) == sheet.targets.end())
                laidOut.points[i].reading = surveyed.points[i].reading;
        for (const TSettingOutStation &s : sheet.stations) {
            for (const TSettingOutSight &sight : s.sights)
                laidOut.points[sight.index].reading[std::size_t(s.station - 1)] = sight.angle;
            // The zero direction: the reading towards the reference station is the survey's.
            const int r = s.reference;
            ASSERT_NE(r, 0);
            EXPECT_NEAR(ToRadians(c.unit, s.referenceAngle),
                        ToRadians(c.unit, surveyed.points[r].reading[std::size_t(s.station - 1)]),
                        1e-9L); // a stored reading in degrees, minutes and seconds
        }
        laidOut.UpdateResults();
        for (std::size_t k = 0; k < sheet.targets.size(); ++k) {
            const int i = sheet.targets[k];
            const std::optional<TPlanePoint> exact = ExactPlace(surveyed, i);
            ASSERT_TRUE(exact);
            EXPECT_NEAR(laidOut.points[i].x, exact->x, kPlaceTolerance) << "point " << i;
            EXPECT_NEAR(laidOut.points[i].y, exact->y, kPlaceTolerance) << "point " << i;
            for (const TSettingOutStation &s : sheet.stations) {
                const TPlanePoint &at = s.at;
                EXPECT_NEAR(s.sights[k].distance, std::hypot(exact->x - at.x, exact->y - at.y),
                            kPlaceTolerance);
            }
        }
    }
}

// Typed stations of a course not surveyed yet: the angles solved again give the rule book's
// places, the zero of each station lies on its reference station.
TEST(SettingOut, TypedStationsOfAnUnsurveyedCourse)
{
    const std::array<std::optional<TPlanePoint>, 3> stations{TPlanePoint{-20, -50},
                                                             TPlanePoint{130, -40},
                                                             TPlanePoint{280, -50}};
    const TSettingOut sheet = SettingOutFromStations(ctClassicSlalom, auGrades, stations);
    ASSERT_EQ(sheet.stations.size(), 3u);
    EXPECT_EQ(sheet.stations[0].reference, 2);
    EXPECT_EQ(sheet.stations[1].reference, 1);
    EXPECT_EQ(sheet.stations[2].reference, 1);
    for (const TSettingOutStation &s : sheet.stations)
        EXPECT_NEAR(s.referenceAngle, 0, 1e-12L);
    const auto at = [&](int index) {
        for (std::size_t k = 0; k < sheet.targets.size(); ++k)
            if (sheet.targets[k] == index)
                return k;
        ADD_FAILURE() << "no target " << index;
        return std::size_t{0};
    };
    // B1 at (27, 1.15): intersect the sights of stations 1 and 3.
    const std::size_t b1 = at(kPointB1);
    const auto direction = [&](int s) {
        const TSettingOutStation &st = sheet.stations[std::size_t(s)];
        const TPlanePoint &ref = *stations[std::size_t(st.reference - 1)];
        return std::atan2(ref.y - st.at.y, ref.x - st.at.x)
               + ToRadians(auGrades, st.sights[b1].angle);
    };
    const TPlanePoint p =
        IntersectLines(direction(0), direction(2), sheet.stations[0].at, sheet.stations[2].at);
    EXPECT_NEAR(p.x, 27, kPlaceTolerance);
    EXPECT_NEAR(p.y, 1.15L, kPlaceTolerance);
    EXPECT_NEAR(sheet.stations[0].sights[b1].distance, std::hypot(47.0L, 51.15L), 1e-9L);
}

// Buoys laid out from a measured point have no place before that point is surveyed: a typed
// sheet leaves them out instead of sighting them at the other point's place.
TEST(SettingOut, TypedStationsLeaveOutPointsWithoutAFixedPlace)
{
    const std::array<std::optional<TPlanePoint>, 3> stations{TPlanePoint{0, -60},
                                                             TPlanePoint{150, -70}, std::nullopt};
    const TSettingOut sheet = SettingOutFromStations(ctCableski, auGrades, stations);
    ASSERT_FALSE(sheet.targets.empty());
    for (const int index : {kPointCableski160m, kPointCableski140m})
        EXPECT_EQ(std::count(sheet.targets.begin(), sheet.targets.end(), index), 0)
            << PointsHomo[std::size_t(index)].name;
}

// Polar: the one instrument's angles and distances, read back, put the points on their places.
TEST(SettingOut, PolarAnglesAndDistancesGiveTheExactPlacesBack)
{
    synth::TScene scene;
    scene.station[0] = TPlanePoint{-40, -70};
    scene.zero[0] = 1.3L;
    std::map<int, TPlanePoint> layout = synth::CourseLayout(ctClassicJump);
    for (auto &[index, q] : layout)
        if (IsPlacedPoint(index))
            q = {q.x + Scatter(index, 5).x, q.y + Scatter(index, 5).y};
    TSurveyElement surveyed(ctClassicJump);
    surveyed.mode = hmPolar;
    surveyed.unit = auGrades;
    synth::ReadPolar(surveyed, scene, layout);
    surveyed.UpdateResults();
    const TSettingOut sheet = SettingOutFromSurvey(surveyed);
    ASSERT_EQ(sheet.stations.size(), 1u);
    TSurveyElement laidOut(ctClassicJump);
    laidOut.mode = hmPolar;
    laidOut.unit = auGrades;
    for (int i : PointsOfCourse(ctClassicJump, false))
        laidOut.points[i].reading = surveyed.points[i].reading;
    for (const TSettingOutSight &sight : sheet.stations[0].sights)
        laidOut.points[sight.index].reading = {sight.angle, sight.distance, NoValue};
    laidOut.UpdateResults();
    for (int i : sheet.targets) {
        const std::optional<TPlanePoint> exact = ExactPlace(surveyed, i);
        ASSERT_TRUE(exact);
        EXPECT_NEAR(laidOut.points[i].x, exact->x, kPlaceTolerance) << "point " << i;
        EXPECT_NEAR(laidOut.points[i].y, exact->y, kPlaceTolerance) << "point " << i;
    }
}

TEST(SettingOut, NoSheetFromPositionsTypedAsXY)
{
    TSurveyElement e = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    e.UpdateResults();
    EXPECT_TRUE(SettingOutFromSurvey(e).stations.empty());
}

// The same course surveyed twice from different places: a buoy that moved 0.3 m shows its drift
// in the course's axes, the others none, and the verdict that changed is listed.
TEST(SurveyComparison, DriftOfOneBuoyBetweenTwoSurveys)
{
    TSurveyElement before = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal, 0.4L, {5, 5});
    TSurveyElement after = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal, -2.0L, {-80, 30});
    after.points[kPointB3].reading[0] += 0.3L * std::sin(2.0L);
    after.points[kPointB3].reading[1] += 0.3L * std::cos(2.0L); // +Y of the rule book
    before.UpdateResults();
    after.UpdateResults();
    const TSurveyComparison d = CompareSurveys(before, after);
    ASSERT_FALSE(d.points.empty());
    for (const TPointDrift &p : d.points) {
        if (p.index == kPointB3) {
            EXPECT_NEAR(p.dx, 0, 1e-9L);
            EXPECT_NEAR(p.dy, 0.3L, 1e-9L);
            EXPECT_NEAR(p.before.x, 68, 1e-9L);
        } else {
            EXPECT_LT(p.distance, 1e-9L) << "point " << p.index;
        }
    }
    ASSERT_FALSE(d.verdicts.empty());
    for (const TVerdictChange &v : d.verdicts) {
        EXPECT_EQ(v.statusBefore, 0);
        EXPECT_NE(v.statusAfter, 0);
    }
    EXPECT_TRUE(CompareSurveys(before, before).verdicts.empty());
    TSurveyElement jump = test::ElementAtLayout(ctClassicJump, 0, hlNormal);
    jump.UpdateResults();
    EXPECT_THROW(CompareSurveys(before, jump), std::invalid_argument);
}

} // namespace
} // namespace zandavo
