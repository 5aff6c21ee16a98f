#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AngleUnits.h"
#include "CourseLayouts.h"
#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyEditing.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"
#include "SyntheticSurvey.h"

// Every course type read at its theoretical places in every mode that applies to it, from
// instruments standing elsewhere: the measures are those of the X,Y reading of the same course.

namespace zandavo {
namespace {

using namespace synth;

struct ReadingMode {
    const char *name;
    THomoMode mode;
    TAngleUnit unit;
    std::array<bool, 3> typed; // station distances typed
    int missingStationReading; // 10 * station point + reading, -1 for none
};

const ReadingMode kModes[] = {
    {"polar", hmPolar, auGrades, {false, false, false}, -1},
    {"three stations", hm3Stations, auDecimalDegrees, {true, true, true}, -1},
    {"three stations, one distance and five readings",
     hm3Stations,
     auGrades,
     {true, false, false},
     12},
    {"stations 1,2", hmStations12, auMinSecDegrees, {true, false, false}, -1},
    {"stations 1,3", hmStations13, auGrades, {false, true, false}, -1},
    {"stations 2,3", hmStations23, auRadians, {false, false, true}, -1},
    {"GPS", hmGPS, auDecimalDegrees, {false, false, false}, -1},
};

// Instruments on a shore below the courses, each with its own zero; the course itself turned
// and shifted in the world.
TScene Shore()
{
    TScene s;
    s.station = {TPlanePoint{-140, -90}, TPlanePoint{170, -110}, TPlanePoint{420, -80}};
    s.zero = {0.3L, 2.0L, 4.5L};
    return s;
}
constexpr long double kCourseTurn = 0.4L;
const TPlanePoint kCourseShift{35, 20};

const TGpsOrigin kLake = MakeGpsOrigin(46.5L * kPi / 180, 6.6L * kPi / 180, 372);

TSurveyElement ReadCourse(TCourseType type, int variant, const ReadingMode &m)
{
    TSurveyElement e(type);
    e.level = hlNormal;
    e.slalomVariant = variant;
    e.mode = m.mode;
    e.unit = m.unit;
    std::map<int, TPlanePoint> world;
    for (const auto &[index, p] : test::TheoreticalLayout(type))
        if (!IsComputedPoint(index) && !IsStationPoint(index))
            world[index] = Move(TPlanePoint{p.x, p.y}, kCourseTurn, kCourseShift);
    const TScene scene = Shore();
    if (m.mode == hmPolar) {
        ReadPolar(e, scene, world);
    } else if (m.mode == hmGPS) {
        for (const auto &[index, q] : world) {
            const TGpsReading g = GpsReadingAt(kLake, q.x, q.y, 0);
            e.points[index].reading = {g.latDeg, g.lonDeg, g.alt};
        }
    } else {
        ReadFromStations(e, scene, world);
        const auto distances = StationDistances(scene);
        for (int i = 0; i < 3; ++i)
            e.stationDistances[i] = m.typed[i] ? distances[i] : NoValue;
        if (m.missingStationReading >= 0)
            e.points[m.missingStationReading / 10].reading[m.missingStationReading % 10] = NoValue;
    }
    e.recalcNeeded = true;
    Recalculate(e);
    return e;
}

// The meter tables: the ramp and the 15 m end buoy read "Up" and "Down" from the three table
// theodolites.
TSurveyElement ReadTables()
{
    const auto layout = test::TheoreticalLayout(ctDirectMethodTables);
    TSurveyElement e(ctDirectMethodTables);
    e.level = hlNormal;
    e.unit = auGrades;
    const TPlanePoint t[3] = {{layout.at(215).x, layout.at(215).y},
                              {layout.at(216).x, layout.at(216).y},
                              {layout.at(217).x, layout.at(217).y}};
    e.stationDistances = {t[1].x - t[0].x, NoValue, t[2].x - t[1].x};
    const TPlanePoint ramp{layout.at(218).x, layout.at(218).y};
    const TPlanePoint buoy{layout.at(219).x, layout.at(219).y};
    for (int k = 0; k < 3; ++k) {
        const long double r = Reading(e.unit, Direction(t[k], ramp));
        const long double b = Reading(e.unit, Direction(t[k], buoy));
        e.points[209 + k].reading = {r, r, NoValue};
        e.points[212 + k].reading = {b, NoValue, NoValue};
    }
    Recalculate(e);
    return e;
}

TEST(CourseReadingModes, EveryTypeInEveryModeGivesTheMeasuresOfItsPlaces)
{
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        TSurveyElement reference = test::ElementAtLayout(c.courseType, c.variant, hlNormal);
        if (c.courseType == ctDirectMethodTables) {
            EvaluateMeasures(reference);
            FillResults(reference);
        } else {
            Recalculate(reference);
        }
        std::vector<TSurveyElement> read;
        std::vector<std::string> names;
        if (c.courseType == ctDirectMethodTables) {
            read.push_back(ReadTables());
            names.push_back("meter tables");
        } else {
            for (const ReadingMode &m : kModes) {
                read.push_back(ReadCourse(c.courseType, c.variant, m));
                names.push_back(m.name);
            }
        }
        for (std::size_t k = 0; k < read.size(); ++k) {
            const TSurveyElement &e = read[k];
            SCOPED_TRACE("course type " + std::to_string(c.courseType) + " variant "
                         + std::to_string(c.variant) + ", " + names[k]);
            // GPS works on the ellipsoid: its plane is the reference's within a micrometre.
            const long double tolerance = e.mode == hmGPS ? 1e-5L : 1e-7L;
            EXPECT_FALSE(e.axisMissing);
            EXPECT_EQ(e.failedCount, 0);
            EXPECT_EQ(e.checkedCount, reference.checkedCount);
            for (int n = 1; n <= kMesureCount; ++n) {
                if (!MeasureApplies(e, n) || MesuresHomo[n].kind == mkCaption)
                    continue;
                const TMesureResult &got = e.mesureResults[n];
                const TMesureResult &want = reference.mesureResults[n];
                ASSERT_TRUE(HasValue(got.value)) << "measure " << n;
                if (MesuresHomo[n].kind == mkCircle)
                    continue; // positions given directly have no error triangle to compare
                EXPECT_NEAR(got.value, want.value, tolerance) << "measure " << n;
                if (FamilyOf(c.courseType) == TCourseFamily::VideoJump) {
                    EXPECT_NEAR(got.value2, want.value2, tolerance) << "measure " << n;
                    EXPECT_NEAR(got.value3, want.value3, tolerance) << "measure " << n;
                }
            }
        }
    }
}

// X,Y read by a prismless instrument in map coordinates: the buoy radius is added away from the
// instrument's position, which the user gives, and every measure is that of the exact places.
TEST(CourseReadingModes, XYBuoyRadiusFromTheInstrumentPosition)
{
    const test::TPlanePosition shift{512345.678L, 5123456.789L}; // a map frame
    const test::TPlanePosition instrument{-40, -90};             // in the course's frame
    const long double radius = 0.11L;
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        if (c.courseType == ctDirectMethodTables)
            continue;
        SCOPED_TRACE("course type " + std::to_string(c.courseType));
        TSurveyElement reference = test::ElementAtLayout(c.courseType, c.variant, hlNormal);
        Recalculate(reference);
        TSurveyElement e = test::ElementAtLayout(c.courseType, c.variant, hlNormal, 0, shift);
        e.useBuoyRadius = true;
        e.instrumentPosition = {instrument.x + shift.x, instrument.y + shift.y};
        // Each point read on the buoy's near side: its radius closer to the instrument.
        for (const int index : PointsOfCourse(e.courseType, false)) {
            TPointData &p = e.points[index];
            p.buoyDiameter = 2 * radius;
            p.sightHeight = NoValue;
            if (!HasValue(p.reading[0]))
                continue;
            const long double dx = p.reading[0] - e.instrumentPosition[0];
            const long double dy = p.reading[1] - e.instrumentPosition[1];
            const long double d = std::hypot(dx, dy);
            p.reading[0] -= radius * dx / d;
            p.reading[1] -= radius * dy / d;
        }
        EXPECT_FALSE(InstrumentPositionWarning(e).has_value());
        e.recalcNeeded = true;
        Recalculate(e);
        EXPECT_EQ(e.checkedCount, reference.checkedCount);
        EXPECT_EQ(e.failedCount, 0);
        for (int n = 1; n <= kMesureCount; ++n) {
            if (!MeasureApplies(e, n) || MesuresHomo[n].kind == mkCaption)
                continue;
            EXPECT_NEAR(e.mesureResults[n].value, reference.mesureResults[n].value, 1e-6L)
                << "measure " << n;
        }
        // Left at 0;0, the position is kilometres from every point: the user is warned.
        e.instrumentPosition = {0, 0};
        EXPECT_TRUE(InstrumentPositionWarning(e).has_value());
    }
}

// A gate camera's height is typed in metres in "Sight Hght" and gives the camera's vertical
// angle: 10 m at 50 m from the gate is 11.310 degrees.
TEST(CourseReadingModes, GateCameraHeightInMetres)
{
    TSurveyElement e = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    const int tr1 = e.FindPoint("Tr1");
    const TPointData &axe1 = e.points[62];
    Recalculate(e);
    ASSERT_TRUE(HasValue(axe1.x));
    // 50 m from the gate's midpoint.
    e.points[tr1].reading = {axe1.x + 30, axe1.y - 40, NoValue};
    EXPECT_EQ(EditPointCell(e, tr1, 5, "10").text, "10.00");
    e.recalcNeeded = true;
    Recalculate(e);
    const TMesureResult &position = e.mesureResults[80]; // "Gate cam. positions", Tr1
    EXPECT_NEAR(position.value, 50, 1e-9L);
    EXPECT_NEAR(position.value2, 10, 1e-12L);
    EXPECT_EQ(FormatFixed(0, 3, 0, position.value3), "11.310");
    EXPECT_FALSE(PointCellHighlighted(e, tr1, 5));
}

} // namespace
} // namespace zandavo
