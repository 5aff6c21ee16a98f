#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PointsHomoNames.h"
#include "SurveyPositions.h"
#include "SyntheticSurvey.h"

using namespace zandavo;
using namespace zandavo::synth;

namespace {

constexpr long double kExact = 1e-9L; // metres

// Full precision for failure messages.
std::string Lg(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", x);
    return text;
}

// Stations on the shore of an 8-buoy slalom course, each instrument with its own zero.
TScene BaseScene()
{
    TScene s;
    s.station = {TPlanePoint{-30, -60}, TPlanePoint{170, -70}, TPlanePoint{380, -55}};
    s.zero = {0.3L, 2.0L, 4.5L};
    return s;
}

// The same survey made from elsewhere: stations and course turned and shifted, other zeros.
constexpr long double kTurn = 1.234L;
const TPlanePoint kShift{1000, -500};

TScene MovedScene()
{
    TScene s = BaseScene();
    for (TPlanePoint &p : s.station)
        p = Move(p, kTurn, kShift);
    s.zero = {5.5L, 0.1L, 3.3L};
    return s;
}

std::map<int, TPlanePoint> MovedLayout(std::map<int, TPlanePoint> layout)
{
    for (auto &entry : layout)
        entry.second = Move(entry.second, kTurn, kShift);
    return layout;
}

// The frame each mode solves in, from the scene.
TPlanePoint ExpectedPosition(THomoMode mode, const TScene &s, const TPlanePoint &q)
{
    const auto along = [&](int from, int to) {
        return ToFrame(q, s.station[from], Direction(s.station[from], s.station[to]));
    };
    switch (mode) {
    case hmPolar:
        return ToFrame(q, s.station[0], -s.zero[0]);
    case hm3Stations:
    case hmStations13:
        return along(0, 2);
    case hmStations12:
        return along(0, 1);
    case hmStations23:
        return along(1, 2);
    default:
        return q;
    }
}

struct ModeCase {
    const char *name;
    THomoMode mode;
    TAngleUnit unit;
    std::array<bool, 3> typed; // which station distances are typed
    int missingStationReading; // (station point, reading) as 10 * point + reading; -1 none
};

const ModeCase kModes[] = {
    {"polar", hmPolar, auGrades, {false, false, false}, -1},
    {"X,Y", hmXY, auGrades, {false, false, false}, -1},
    {"three stations, known triangle, grades", hm3Stations, auGrades, {true, true, true}, -1},
    {"three stations, known triangle, degrees",
     hm3Stations,
     auDecimalDegrees,
     {true, true, true},
     -1},
    {"three stations, known triangle, radians", hm3Stations, auRadians, {true, true, true}, -1},
    // St1-St2 typed, and station 3 did not read station 1.
    {"three stations, one distance and five readings",
     hm3Stations,
     auGrades,
     {true, false, false},
     12},
    {"three stations, St2-St3 and St1-St3, station 1 read only station 2",
     hm3Stations,
     auDecimalDegrees,
     {false, true, true},
     30},
    {"stations 1,2", hmStations12, auGrades, {true, false, false}, -1},
    {"stations 1,3", hmStations13, auDecimalDegrees, {false, true, false}, -1},
    {"stations 2,3", hmStations23, auRadians, {false, false, true}, -1},
};

TSurveyElement MakeSurvey(const ModeCase &mc, const TScene &scene,
                          const std::map<int, TPlanePoint> &layout)
{
    TSurveyElement e(ctClassicSlalom8);
    e.mode = mc.mode;
    e.unit = mc.unit;
    if (mc.mode == hmPolar) {
        ReadPolar(e, scene, layout);
    } else if (mc.mode == hmXY) {
        for (const auto &[index, q] : layout) {
            e.points[index].reading[0] = q.x;
            e.points[index].reading[1] = q.y;
        }
    } else {
        ReadFromStations(e, scene, layout);
        const auto distances = StationDistances(scene);
        for (int i = 0; i < 3; ++i)
            e.stationDistances[i] = mc.typed[i] ? distances[i] : NoValue;
        if (mc.missingStationReading >= 0)
            e.points[mc.missingStationReading / 10].reading[mc.missingStationReading % 10] =
                NoValue;
    }
    return e;
}

TEST(SurveyPositionsTest, SyntheticReadingsGiveBackThePositionsInEveryMode)
{
    const std::map<int, TPlanePoint> layout = CourseLayout(ctClassicSlalom8);
    ASSERT_GT(layout.size(), 30u);
    for (const ModeCase &mc : kModes) {
        // Solved twice: from the base scene and from the turned and shifted one.
        std::map<int, TPlanePoint> first;
        for (int moved = 0; moved < 2; ++moved) {
            SCOPED_TRACE(std::string(mc.name) + (moved ? ", moved scene" : ", base scene"));
            const TScene scene = moved ? MovedScene() : BaseScene();
            const auto world = moved ? MovedLayout(layout) : layout;
            TSurveyElement e = MakeSurvey(mc, scene, world);
            ComputePositions(e);
            for (const auto &[index, q] : world) {
                const TPlanePoint got = SolverFramePosition(e, index);
                const TPlanePoint want = ExpectedPosition(mc.mode, scene, q);
                ASSERT_TRUE(HasPosition(got)) << "point " << index;
                EXPECT_NEAR(got.x, want.x, kExact) << "point " << index;
                EXPECT_NEAR(got.y, want.y, kExact) << "point " << index;
                if (mc.mode == hm3Stations)
                    EXPECT_NEAR(e.points[index].circle, 0, kExact) << "point " << index;
                else
                    EXPECT_FALSE(HasValue(e.points[index].circle)) << "point " << index;
                // The station frames do not depend on where the survey was made from.
                if (IsStationMode(mc.mode)) {
                    if (moved) {
                        EXPECT_NEAR(got.x, first[index].x, kExact) << "point " << index;
                        EXPECT_NEAR(got.y, first[index].y, kExact) << "point " << index;
                    }
                    first[index] = got;
                }
            }
            if (mc.mode == hm3Stations) {
                const auto distances = StationDistances(scene);
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(e.calculatedDistances[i], distances[i], kExact) << "distance " << i;
                const TPlanePoint st2 = SolverFramePosition(e, 2);
                const TPlanePoint want = ExpectedPosition(hm3Stations, scene, scene.station[1]);
                EXPECT_NEAR(st2.x, want.x, kExact);
                EXPECT_NEAR(st2.y, want.y, kExact);
            } else {
                for (long double d : e.calculatedDistances)
                    EXPECT_FALSE(HasValue(d));
            }
        }
    }
}

// A course where point 36 ("B 5") is read slightly off from station 3.
TSurveyElement ThreeStationSurveyWithOneOffReading(long double offRadians)
{
    TSurveyElement e = MakeSurvey(kModes[4], BaseScene(), CourseLayout(ctClassicSlalom8));
    e.points[kPointB5].reading[2] += offRadians;
    return e;
}

TEST(SurveyPositionsTest, StationSetPicksTheIntersectionAndKeepsTheCircle)
{
    const TPlanePoint truth = ExpectedPosition(hm3Stations, BaseScene(), {109, 1.15L});
    TSurveyElement e = ThreeStationSurveyWithOneOffReading(0.0005L);
    ComputePositions(e);
    const long double circle = e.points[kPointB5].circle;
    ASSERT_GT(circle, 0.01L);
    const TPlanePoint centre = SolverFramePosition(e, 36);
    EXPECT_GT(Distance(centre.x, centre.y, truth.x, truth.y), 0.001L);

    struct {
        TStationSet set;
        bool onTruth; // stations 1 and 2 read the point right
    } rows[] = {{TStationSet::Stations12, true},
                {TStationSet::Stations13, false},
                {TStationSet::Stations23, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.set));
        e.points[kPointB5].stations = row.set;
        ComputePositions(e);
        const TPlanePoint p = SolverFramePosition(e, 36);
        EXPECT_EQ(e.points[kPointB5].circle, circle);
        EXPECT_EQ(Distance(p.x, p.y, truth.x, truth.y) < kExact, row.onTruth);
    }
}

TEST(SurveyPositionsTest, ThreeStationPointWithTwoReadingsUsesItsPair)
{
    const TScene scene = BaseScene();
    const TPlanePoint truth = ExpectedPosition(hm3Stations, scene, {109, 1.15L});
    for (int missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(missing);
        TSurveyElement e = ThreeStationSurveyWithOneOffReading(0);
        e.points[kPointB5].reading[missing] = NoValue;
        e.points[kPointB5].stations =
            TStationSet::Stations13; // a hand-chosen pair does not override the missing reading
        ComputePositions(e);
        const TPlanePoint p = SolverFramePosition(e, 36);
        EXPECT_NEAR(p.x, truth.x, kExact);
        EXPECT_NEAR(p.y, truth.y, kExact);
        EXPECT_FALSE(HasValue(e.points[kPointB5].circle));
    }
}

TEST(SurveyPositionsTest, PolarAndXYBuoyRadius)
{
    struct Row {
        const char *name;
        THomoMode mode;
        bool useBuoyRadius;
        long double diameter, sightHeight;
        long double added; // to the distance from the instrument
    } rows[] = {
        {"polar, radius at sight height", hmPolar, true, 0.22L, 0.05L,
         std::sqrt(0.11L * 0.11L - 0.05L * 0.05L)},
        {"polar, beam above the buoy", hmPolar, true, 0.22L, 0.2L, 0},
        {"polar, radius not asked for", hmPolar, false, 0.22L, 0.05L, 0},
        // A beam below the centre meets the buoy as one above it; far below it misses the buoy.
        {"polar, sight height below the centre", hmPolar, true, 0.22L, -0.05L,
         std::sqrt(0.11L * 0.11L - 0.05L * 0.05L)},
        {"X,Y, beam below the buoy", hmXY, true, 0.22L, -0.2L, 0},
        {"X,Y, radius away from the instrument", hmXY, true, 0.22L, NoValue, 0.11L},
        {"X,Y, no diameter", hmXY, true, NoValue, 0.05L, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TSurveyElement e(ctClassicSlalom);
        e.mode = r.mode;
        e.unit = auGrades;
        e.useBuoyRadius = r.useBuoyRadius;
        TPointData &p = e.points[kPointS1]; // "S1"
        p.buoyDiameter = r.diameter;
        p.sightHeight = r.sightHeight;
        // 50 m at 80 grades, or the same place as X, Y.
        const long double angle = 80 * kPi / 200;
        p.reading[0] = r.mode == hmPolar ? 80 : 50 * std::cos(angle);
        p.reading[1] = r.mode == hmPolar ? 50 : 50 * std::sin(angle);
        ComputePositions(e);
        const TPlanePoint q = SolverFramePosition(e, 16);
        EXPECT_NEAR(q.x, (50 + r.added) * std::cos(angle), kExact) << Lg(q.x);
        EXPECT_NEAR(q.y, (50 + r.added) * std::sin(angle), kExact) << Lg(q.y);
    }
}

TEST(SurveyPositionsTest, PointsWithoutPosition)
{
    struct Row {
        const char *name;
        THomoMode mode;
        std::array<long double, 3> reading;
    } rows[] = {
        // The absent distance must not put the point on the instrument.
        {"polar without distance", hmPolar, {80, NoValue, NoValue}},
        {"polar without angle", hmPolar, {NoValue, 50, NoValue}},
        {"X,Y without Y", hmXY, {3, NoValue, NoValue}},
        // Station 1 reads station 2 at 0 and station 2 reads station 1 at 0, so equal readings
        // of a point are parallel sight lines.
        {"stations 1,2 with two equal readings", hmStations12, {50, 50, NoValue}},
        {"stations 1,2 with one reading", hmStations12, {50, NoValue, NoValue}},
        {"stations 1,2 with the readings of stations 1 and 3", hmStations12, {50, NoValue, 120}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TSurveyElement e(ctClassicSlalom);
        e.mode = r.mode;
        e.unit = auGrades;
        e.stationDistances = {100, NoValue, NoValue};
        e.points[kPointSt2].reading[0] = 0;
        e.points[kPointSt1].reading[1] = 0;
        e.points[kPointS1].reading = r.reading;
        ComputePositions(e);
        EXPECT_FALSE(HasValue(e.points[kPointS1].x));
        EXPECT_FALSE(HasValue(e.points[kPointS1].y));
    }
}

TEST(SurveyPositionsTest, FailedStationSolutionGivesNoPositions)
{
    const std::map<int, TPlanePoint> layout = CourseLayout(ctClassicSlalom8);
    struct Row {
        const char *name;
        int modeCase; // into kModes
        int lostDistance;
    } rows[] = {
        {"stations 1,2 losing St1-St2", 7, 0},
        {"stations 1,3 losing St1-St3", 8, 1},
        {"stations 2,3 losing St2-St3", 9, 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TSurveyElement e = MakeSurvey(kModes[r.modeCase], BaseScene(), layout);
        ComputePositions(e);
        ASSERT_TRUE(HasValue(e.points[kPointB5].x));
        // The solution that worked a moment ago must not be used again.
        e.stationDistances[r.lostDistance] = NoValue;
        ComputePositions(e);
        for (const auto &entry : layout)
            EXPECT_FALSE(HasValue(e.points[entry.first].x)) << "point " << entry.first;
    }

    // Three stations without any distance: no triangle, no pair, no positions (rather than every
    // point on one spot).
    ModeCase noDistance = kModes[2];
    noDistance.typed = {false, false, false};
    TSurveyElement e = MakeSurvey(noDistance, BaseScene(), layout);
    ComputePositions(e);
    for (const auto &entry : layout)
        EXPECT_FALSE(HasValue(e.points[entry.first].x)) << "point " << entry.first;
}

TEST(SurveyPositionsTest, ThreeStationsFallingBackToAPairUseOnlyThatPair)
{
    // Only St1-St3 typed and station 2 read nothing: the triangle cannot be solved, stations 1
    // and 3 solve as a pair. A point read from stations 1 and 2 only cannot be placed.
    const std::map<int, TPlanePoint> layout = CourseLayout(ctClassicSlalom8);
    ModeCase pair13 = kModes[2];
    pair13.typed = {false, true, false};
    TSurveyElement e = MakeSurvey(pair13, BaseScene(), layout);
    e.points[kPointSt1].reading[1] = e.points[kPointSt3].reading[1] = NoValue;
    e.points[kPointS2].reading[2] = NoValue; // "S2" from stations 1 and 2 only
    ComputePositions(e);
    EXPECT_FALSE(HasValue(e.points[kPointS2].x));
    const TPlanePoint truth = ExpectedPosition(hmStations13, BaseScene(), layout.at(36));
    const TPlanePoint p = SolverFramePosition(e, 36);
    EXPECT_NEAR(p.x, truth.x, kExact);
    EXPECT_NEAR(p.y, truth.y, kExact);
    EXPECT_FALSE(HasValue(e.points[kPointB5].circle));
}

// ---- GPS ----

const TGpsOrigin kLake = MakeGpsOrigin(46.5L * kPi / 180, 6.6L * kPi / 180, 372);

// A GPS survey of the 8-buoy slalom points, laid out in pairs opposite each other about the point
// "B 5", so that the median latitude, longitude and altitude are those of "B 5".
TSurveyElement GpsSurvey(std::map<int, TPlanePoint> &expected)
{
    TSurveyElement e(ctClassicSlalom8);
    e.mode = hmGPS;
    e.unit = auDecimalDegrees;
    const auto put = [&](int index, long double east, long double north, long double up) {
        const TGpsReading g = GpsReadingAt(kLake, east, north, up);
        e.points[index].reading = {g.latDeg, g.lonDeg, g.alt};
        expected[index] = {east, north};
    };
    put(36, 0, 0, 0);
    std::vector<int> others;
    for (const auto &entry : CourseLayout(ctClassicSlalom8))
        if (entry.first != 36)
            others.push_back(entry.first);
    for (std::size_t k = 0; k + 1 < others.size(); k += 2) {
        const long double east = 7 + 5.5L * k, north = 5 + 2.25L * k, up = 0.5L + 0.1L * k;
        put(others[k], east, north, up);
        put(others[k + 1], -east * 0.9L, -north * 1.1L, -up);
    }
    return e;
}

TEST(SurveyPositionsTest, GpsGivesBackTheLocalPlane)
{
    std::map<int, TPlanePoint> expected;
    TSurveyElement e = GpsSurvey(expected);
    ComputePositions(e);
    ASSERT_TRUE(e.gpsOrigin.valid);
    EXPECT_NEAR(e.gpsOrigin.altitude, 372, 1e-9L);
    for (const auto &[index, want] : expected) {
        const TPlanePoint got = SolverFramePosition(e, index);
        EXPECT_NEAR(got.x, want.x, kExact) << "point " << index;
        EXPECT_NEAR(got.y, want.y, kExact) << "point " << index;
    }

    // A point without altitude takes the origin's: it lands where the same point typed with the
    // origin's altitude lands (adding the median altitude keeps the median).
    const TGpsReading g = GpsReadingAt(kLake, 80, 30, 0);
    TSurveyElement without = e;
    without.points[kPointS2].reading = {g.latDeg, g.lonDeg, NoValue};
    ComputePositions(without);
    TSurveyElement typed = without;
    typed.points[kPointS2].reading[2] = without.gpsOrigin.altitude;
    ComputePositions(typed);
    ASSERT_TRUE(HasValue(without.points[kPointS2].x));
    EXPECT_EQ(without.points[kPointS2].x, typed.points[kPointS2].x);
    EXPECT_EQ(without.points[kPointS2].y, typed.points[kPointS2].y);

    // A latitude alone places nothing.
    e.points[kPointS2].reading[1] = NoValue;
    ComputePositions(e);
    EXPECT_FALSE(HasValue(e.points[kPointS2].x));
}

TEST(SurveyPositionsTest, GpsOriginBelongsToTheElement)
{
    std::map<int, TPlanePoint> expected;
    TSurveyElement lake = GpsSurvey(expected);
    ComputePositions(lake);

    // One point far away, without any altitude: its own origin at altitude 0, position (0, 0).
    TSurveyElement other(ctClassicSlalom);
    other.mode = hmGPS;
    other.points[kPointS1].reading = {-33.9L, 151.2L, NoValue};
    ComputePositions(other);
    ASSERT_TRUE(other.gpsOrigin.valid);
    EXPECT_EQ(other.gpsOrigin.altitude, 0);
    EXPECT_NEAR(other.points[kPointS1].x, 0, kExact);
    EXPECT_NEAR(other.points[kPointS1].y, 0, kExact);

    // Without latitudes and longitudes there is no origin and no position, whatever was
    // computed before.
    other.points[kPointS1].reading = {NoValue, NoValue, 12};
    ComputePositions(other);
    EXPECT_FALSE(other.gpsOrigin.valid);
    EXPECT_FALSE(HasValue(other.points[kPointS1].x));

    // The first element is untouched by the second.
    ComputePositions(lake);
    EXPECT_NEAR(lake.gpsOrigin.altitude, 372, 1e-9L);
    EXPECT_NEAR(SolverFramePosition(lake, 17).x, expected[17].x, kExact);
}

// ---- meter tables ----

TEST(SurveyPositionsTest, MeterTables)
{
    const TPlanePoint ramp{-12, 40}, endBuoy{-30, 180};
    const long double d12 = 25, d23 = 30;
    const std::array<TPlanePoint, 3> t{TPlanePoint{0, 0}, TPlanePoint{d12, 0},
                                       TPlanePoint{d12 + d23, 0}};
    for (TCalcMode calcMode : {cmClassic, cmBarefoot}) {
        SCOPED_TRACE(calcMode);
        TSurveyElement e(ctDirectMethodTables);
        ASSERT_EQ(e.mode, hmTables);
        e.calcMode = calcMode;
        e.unit = auGrades;
        e.stationDistances = {d12, NoValue, d23};
        for (int k = 0; k < 3; ++k) {
            const long double r = Reading(auGrades, Direction(t[k], ramp));
            const long double b = Reading(auGrades, Direction(t[k], endBuoy));
            e.points[209 + k].reading = {r, r, NoValue};
            e.points[212 + k].reading = {NoValue, b, NoValue}; // read "Down" only
        }
        // "Up" and "Down" on both sides of the zero of the circle still mean one direction.
        const long double r3 = e.points[kPointDirectTablesRampT3].reading[0];
        e.points[kPointDirectTablesRampT3].reading = {r3 - 400 + 0.01L, r3 - 0.01L, NoValue};
        ComputePositions(e);
        EXPECT_NEAR(e.points[kPointDirectTablesR].x, ramp.x, kExact);
        EXPECT_NEAR(e.points[kPointDirectTablesR].y, ramp.y, kExact);
        EXPECT_NEAR(e.points[kPointDirectTablesR].circle, 0, kExact);
        EXPECT_NEAR(e.points[kPointDirectTables15et].x, endBuoy.x, kExact);
        EXPECT_NEAR(e.points[kPointDirectTables15et].y, endBuoy.y, kExact);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(e.points[212 + k].reading[0], e.points[212 + k].reading[1]); // filled
            EXPECT_EQ(e.points[215 + k].x, t[k].x);
            EXPECT_EQ(e.points[215 + k].y, 0);
        }
    }

    // Without the T2-T3 distance the targets cannot be placed.
    TSurveyElement e(ctDirectMethodTables);
    e.stationDistances = {d12, NoValue, NoValue};
    for (int k = 0; k < 6; ++k)
        e.points[209 + k].reading = {50.0L + k, 50.0L + k, NoValue};
    ComputeTables(e);
    EXPECT_FALSE(HasValue(e.points[kPointDirectTablesR].x));
    EXPECT_FALSE(HasValue(e.points[kPointDirectTablesT3].x));
}

// ---- station diagnostic listing ----

TEST(SurveyPositionsTest, StationListing)
{
    const TScene scene = BaseScene();
    TSurveyElement e = MakeSurvey(kModes[2], scene, CourseLayout(ctClassicSlalom8));
    const std::string listing = StationListing(e);

    // Station 1 at the origin; it holds what stations 2 and 3 read towards it; its orientation
    // is its own reading towards station 3.
    char line[200];
    std::snprintf(line, sizeof line, "Station 1:%9.4Lf%10.4Lf          %9.4Lf%9.4Lf%9.4Lf\n", 0.0L,
                  0.0L,
                  Reading(auGrades, Direction(scene.station[1], scene.station[0]) + scene.zero[1]),
                  Reading(auGrades, Direction(scene.station[2], scene.station[0]) + scene.zero[2]),
                  Reading(auGrades, Direction(scene.station[0], scene.station[2]) + scene.zero[0]));
    const std::string header = "      X      Y   Angle st1 Angle St2 Angle St3 diff angle\n";
    ASSERT_EQ(listing.substr(0, header.size() + std::string(line).size()), header + line);
    const std::size_t station2 = listing.find("\nStation 2:");
    const std::size_t station3 = listing.find("\nStation 3:");
    ASSERT_NE(station2, std::string::npos);
    ASSERT_NE(station3, std::string::npos);
    EXPECT_EQ(listing.back(), '\n');
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 4);

    // The listing leaves the element as it was, and an earlier computation does not change it.
    EXPECT_FALSE(HasValue(e.points[kPointB5].x));
    TSurveyElement computed = MakeSurvey(kModes[2], scene, CourseLayout(ctClassicSlalom8));
    ComputePositions(computed);
    const long double x = computed.points[kPointB5].x;
    EXPECT_EQ(StationListing(computed), listing);
    EXPECT_EQ(computed.points[kPointB5].x, x);
}

} // namespace
