/*
 * Checks the point catalogue PointsHomo against lists written apart from it. These cover the
 * stored and computed points of each course type in catalogue order, unique stored names, course
 * bits and station rows, the first axis start and end, the sources of derived points, role flags,
 * a few full rows, the label helpers and lookup by name. ExpectedCoursePoints is the one table
 * shared by tests: a function-local static built on its first call and reused afterwards. Names
 * turns index lists into names, so that a failing comparison shows point names instead of indices.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PointsHomo.h"

using namespace zandavo;

namespace {

// Computed names may repeat within a course, as the two Axe entries of ctClassicSlalom do, so they
// are held in a vector, not a set.
struct CoursePoints {
    TCourseType course;
    std::vector<std::string> stored;   // in catalogue order
    std::vector<std::string> computed; // in catalogue order
};

// The points each course type shows and stores, written down apart from the catalogue rows so
// that a slip in a row's course set shows up here.
const std::vector<CoursePoints> &ExpectedCoursePoints()
{
    // One entry per course type, each naming its own course. The vector's order need not follow
    // the enum, but its length must equal kCourseTypeCount.
    static const std::vector<CoursePoints> kCourses = {
        {ctClassicSlalom,
         {"St1", "St2", "St3", "G1",  "G2",  "G3",  "G4",  "S1",  "S2",  "S3",   "S4",
          "S5",  "S6",  "B 1", "B 2", "B 3", "B 4", "B 5", "B 6", "B 7", "B 8",  "B 9",
          "B10", "B11", "B12", "PG1", "PG2", "PG3", "PG4", "Tr1", "Tr2", "Cam1", "Cam2"},
         {"Axe", "Axe"}},
        {ctClassicSlalom8,
         {"St1", "St2", "St3", "G1",  "G2",  "G3",  "G4",   "G5",  "G6",  "G7",  "G8",
          "S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7",   "S8",  "B 1", "B 2", "B 3",
          "B 4", "B 5", "B 6", "B 7", "B 8", "B 9", "B10",  "B11", "B12", "B13", "B14",
          "B15", "B16", "Tr1", "Tr2", "Tr3", "Tr4", "Cam1", "Cam2"},
         {"Axe1", "Axe2", "Axe3", "Axe4"}},
        {ctDisabledSlalom,
         {"St1", "St2", "St3", "G1",  "G2",  "G3",  "G4",  "S1",   "S2",  "S3",
          "S4",  "S5",  "S6",  "Si1", "Si2", "Si3", "Si4", "Si5",  "Si6", "B 1",
          "B 2", "B 3", "B 4", "B 5", "B 6", "B 7", "B 8", "B 9",  "B10", "B11",
          "B12", "PG1", "PG2", "PG3", "PG4", "Tr1", "Tr2", "Cam1", "Cam2"},
         {"Axe", "Axe"}},
        {ctDisabledSlalom8,
         {"St1", "St2", "St3", "G1",  "G2",  "G3",  "G4",  "G5",   "G6",  "G7",
          "G8",  "S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7",   "S8",  "Si1",
          "Si2", "Si3", "Si4", "Si5", "Si6", "Si7", "Si8", "B 1",  "B 2", "B 3",
          "B 4", "B 5", "B 6", "B 7", "B 8", "B 9", "B10", "B11",  "B12", "B13",
          "B14", "B15", "B16", "Tr1", "Tr2", "Tr3", "Tr4", "Cam1", "Cam2"},
         {"Axe1", "Axe2", "Axe3", "Axe4"}},
        {ctAudioSlalom,
         {"St1", "St2", "St3", "G1", "G2", "B1", "B2", "B3", "B4", "B5", "B6", "PG1", "PG2"},
         {}},
        {ctClassicJump,
         {"St1",  "St2",  "St3",  "15pg", "19pg", "210m", "180m", "150m", "15st", "19st",
          "15mt", "19mt", "15et", "19et", "15ec", "19ec", "R1",   "R2",   "R",    "RSM"},
         {"Ramp"}},
        {ctSkiFlying,
         {"St1",  "St2",  "St3",  "15pg", "19pg", "210m", "180m", "150m",
          "15st", "19st", "21st", "15mt", "19mt", "21mt", "15et", "19et",
          "21et", "15ec", "19ec", "21ec", "R1",   "R2",   "R",    "RSM"},
         {"Ramp"}},
        {ctDisabledJump,
         {"St1",  "St2",  "St3",  "15pg", "19pg", "210m", "180m", "150m",
          "10st", "15st", "19st", "10mt", "15mt", "19mt", "10et", "15et",
          "19et", "15ec", "19ec", "R1",   "R2",   "R",    "RSM"},
         {"Ramp"}},
        {ctClassicTrick, {"St1", "St2", "St3", "G1", "G3", "PG1", "PG2"}, {"G2", "G4"}},
        {ctBarefootJump, {"St1", "St2", "St3", "A", "B", "C", "D", "E", "R1", "R2", "R"}, {"Ramp"}},
        {ctCableski,
         {"St1", "St2", "St3",  "Axe1", "Axe2", "S1", "S2", "S3",   "S4",   "S5",   "S6",
          "B1",  "B2",  "B3",   "B4",   "B5",   "B6", "G3", "G4",   "160m", "140m", "R1",
          "R2",  "R",   "J20m", "J40m", "J60m", "T1", "T2", "Car1", "Car2", "Car3", "Car4"},
         {"Ramp", "P1", "P2"}},
        {ctCableski4,
         {"St1",  "St2",  "St3",  "Axe1", "Axe2", "S1",   "S2",   "S3",   "S4",  "B1",
          "B2",   "B3",   "B4",   "G3",   "G4",   "160m", "140m", "R1",   "R2",  "R",
          "J20m", "J40m", "J60m", "T1",   "T2",   "Car1", "Car2", "Car3", "Car4"},
         {"Ramp", "P1", "P2"}},
        {ctDirectMethodTables,
         {"Ramp T1", "Ramp T2", "Ramp T3", "15et T1", "15et T2", "15et T3"},
         {"T1", "T2", "T3", "R", "15et"}},
        {ctIndirectMethodTables, {"St1", "St2", "St3", "R", "15et", "T1", "T2", "T3"}, {}},
        {ctVideoJump,
         {"St1", "St2",  "St3",  "B",    "D",   "F",   "H",   "J",    "L",    "N",    "P",  "A",
          "C",   "E",    "G",    "I",    "K",   "M",   "O",   "Cam1", "Cam2", "Cam3", "R1", "R2",
          "R",   "15st", "15mt", "15et", "20m", "30m", "40m", "50m",  "60m",  "70m",  "80m"},
         {"Ramp"}},
        {ctBarefootVideoJump,
         {"St1",  "St2",  "St3",  "A",  "B",  "C", "D",   "E",   "F",   "G",   "H",
          "Cam1", "Cam2", "Cam3", "R1", "R2", "R", "jcB", "jcE", "10m", "20m", "30m"},
         {"Ramp"}},
    };
    return kCourses;
}

// Keeps the order and any repeats of the indices given, so both sides of a comparison stay in
// catalogue order.
std::vector<std::string> Names(const std::vector<int> &indices)
{
    std::vector<std::string> names;
    for (int i : indices)
        names.emplace_back(PointsHomo[i].name);
    return names;
}

} // namespace

TEST(PointsHomo, EveryCourseTypeHasItsPointsInOrder)
{
    // ASSERT stops the test here, so a table with a missing or extra course type is reported once
    // instead of in each later comparison.
    ASSERT_EQ(ExpectedCoursePoints().size(), std::size_t(kCourseTypeCount));
    for (const CoursePoints &c : ExpectedCoursePoints()) {
        SCOPED_TRACE(int(c.course));
        // With true, PointsOfCourse includes the computed points, which are filtered out below.
        // With false it leaves them out, as the stored lists show; for ctClassicTrick, G2 and G4
        // appear only as computed.
        const std::vector<int> all = PointsOfCourse(c.course, true);
        std::vector<int> computed;
        for (int i : all) {
            if (IsComputedPoint(i))
                computed.push_back(i);
        }
        // Compared as name vectors, so both the set of points and their catalogue order must
        // match.
        EXPECT_EQ(Names(PointsOfCourse(c.course, false)), c.stored);
        EXPECT_EQ(Names(computed), c.computed);
    }
}

// Only the stored points of each course must have distinct names; computed names such as Axe may
// repeat.
TEST(PointsHomo, StoredNamesAreUniqueWithinACourse)
{
    for (int c = 0; c < kCourseTypeCount; ++c) {
        std::set<std::string> seen;
        for (int i : PointsOfCourse(TCourseType(c), false))
            EXPECT_TRUE(seen.emplace(PointsHomo[i].name).second) << c << " " << i;
    }
}

TEST(PointsHomo, EntryZeroBelongsToNoCourse)
{
    // Entry zero has no course bit, which is why other tests can use index 0 to mean no point or
    // not found.
    EXPECT_EQ(PointsHomo[0].flags & kPointCourseMask, 0u);
    for (int c = 0; c < kCourseTypeCount; ++c)
        EXPECT_FALSE(PointBelongsToCourse(0, TCourseType(c)));
}

TEST(PointsHomo, StationsBelongToEveryCourseButTheDirectTables)
{
    // Exactly indices 1 to 3 are stations.
    for (int i = 0; i < kPointCount; ++i)
        EXPECT_EQ(IsStationPoint(i), i >= 1 && i <= 3) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(PointsHomo[i].flags & kPointCourseMask,
                  0xFFFFu & ~CourseBit(ctDirectMethodTables));
}

// The first axis start and end of each course type as the catalogue fixes them; the video jump
// types start with their first X-axis choice.
TEST(PointsHomo, FixedAxisRoles)
{
    // Each triple is course type, first axis start, first axis end, where first means earliest in
    // catalogue order among the course's points, computed points included. A value of 0 means no
    // such point, as for ctDirectMethodTables.
    const std::vector<std::array<int, 3>> kAxes = {
        {ctClassicSlalom, 62, 63},    {ctClassicSlalom8, 64, 67},
        {ctDisabledSlalom, 62, 63},   {ctDisabledSlalom8, 64, 67},
        {ctAudioSlalom, 68, 69},      {ctClassicJump, 84, 88},
        {ctSkiFlying, 84, 88},        {ctDisabledJump, 84, 88},
        {ctClassicTrick, 103, 105},   {ctBarefootJump, 110, 113},
        {ctCableski, 118, 119},       {ctCableski4, 118, 119},
        {ctDirectMethodTables, 0, 0}, {ctIndirectMethodTables, 153, 155},
        {ctVideoJump, 172, 173},      {ctBarefootVideoJump, 197, 198},
    };
    for (const auto &[course, start, end] : kAxes) {
        int foundStart = 0;
        int foundEnd = 0;
        for (int i : PointsOfCourse(TCourseType(course), true)) {
            // Zero works as not found yet, because point 0 belongs to no course and so never comes
            // out of PointsOfCourse.
            if (!foundStart && (PointsHomo[i].flags & kPointAxisStart))
                foundStart = i;
            if (!foundEnd && (PointsHomo[i].flags & kPointAxisEnd))
                foundEnd = i;
        }
        EXPECT_EQ(foundStart, start) << course;
        EXPECT_EQ(foundEnd, end) << course;
    }
}

TEST(PointsHomo, DerivedPointsAndTheirSources)
{
    // Each derived point lists up to three source indices, with 0 in the unused slots. For
    // example, point 62 takes its sources from points 4 and 5.
    const std::vector<std::pair<int, std::array<std::uint8_t, 3>>> kDerived = {
        {62, {4, 5, 0}},        {63, {6, 7, 0}},        {64, {8, 9, 0}},
        {65, {10, 11, 0}},      {66, {12, 13, 0}},      {67, {14, 15, 0}},
        {102, {98, 99, 100}},   {117, {114, 115, 116}}, {139, {136, 137, 138}},
        {178, {175, 176, 177}}, {203, {200, 201, 202}},
    };
    std::set<int> withSources;
    // A non-zero first source marks a derived row, and the set of such rows must be exactly the
    // listed ones.
    for (int i = 0; i < kPointCount; ++i) {
        if (PointsHomo[i].derivedFrom[0] != 0)
            withSources.insert(i);
    }
    std::set<int> expected;
    for (const auto &[index, sources] : kDerived) {
        expected.insert(index);
        EXPECT_EQ(PointsHomo[index].derivedFrom, sources) << index;
        // Only computed points with an axis role take their position from other points.
        EXPECT_TRUE(IsComputedPoint(index)) << index;
        // Each derived point has at least one axis role bit.
        EXPECT_NE(PointsHomo[index].flags & kPointAxisRoles, 0u) << index;
    }
    EXPECT_EQ(withSources, expected);
}

TEST(PointsHomo, RoleFlagsOfKnownPoints)
{
    // After masking out the course bits, the flags must equal these role bits exactly. For
    // example, 116 is only not drawn, while 174 only has the intermediate axis role.
    const std::vector<std::pair<int, TPointFlags>> kRoles = {
        {0, kPointNotDrawn | kPointComputed},
        {1, kPointStation | kPointNotDrawn},
        {62, kPointAxisStart | kPointNotDrawn | kPointComputed},
        {65, kPointAxisIntermediate | kPointNotDrawn | kPointComputed},
        {104, kPointNotDrawn | kPointComputed},
        {116, kPointNotDrawn},
        {117, kPointAxisIntermediate | kPointComputed},
        {145, kPointNotDrawn | kPointComputed},
        {174, kPointAxisIntermediate},
        {179, kPointNotDrawn},
        {209, kPointNotDrawn},
        {215, kPointComputed},
    };
    for (const auto &[index, roles] : kRoles)
        EXPECT_EQ(PointsHomo[index].flags & ~kPointCourseMask, roles) << index;
    // Bits 20 and 21 are roles the evaluation may give; the catalogue never sets them.
    for (const TPointHomo &p : PointsHomo)
        EXPECT_EQ(p.flags & (kPointAxisRole20 | kPointAxisRole21 | 0xFF000000u), 0u) << p.name;
}

TEST(PointsHomo, FullRows)
{
    // G1 belongs to exactly the classic and disabled slalom and has no role bits; its theoretical
    // place is 0 along and 1.25 across.
    const TPointHomo &g1 = PointsHomo[4];
    EXPECT_EQ(g1.name, "G1");
    EXPECT_EQ(g1.flags, CourseBit(ctClassicSlalom) | CourseBit(ctDisabledSlalom));
    EXPECT_EQ(g1.kind, pkGateBuoy);
    EXPECT_EQ(g1.labelX, -8);
    EXPECT_EQ(g1.labelY, 2.5L);
    EXPECT_EQ(g1.theoreticalX, 0);
    EXPECT_EQ(g1.theoreticalY, 1.25L);
    EXPECT_EQ(g1.labelSide, 0);
    EXPECT_EQ(g1.sketchLink, 62);
    EXPECT_EQ(g1.colour, pcRed);
    EXPECT_EQ(g1.defaultBuoyDiameter, 0.2L);

    const TPointHomo &r1 = PointsHomo[98];
    // Label and sketch label are set here to the same text.
    EXPECT_EQ(r1.label, "Ro-Outer");
    EXPECT_EQ(r1.sketchLabel, "Ro-Outer");
    EXPECT_EQ(r1.kind, pkRamp);
    EXPECT_EQ(r1.labelY, 17.15L);
    EXPECT_EQ(r1.theoreticalX, 10.075L);
    EXPECT_EQ(r1.theoreticalY, 17.149L);
    EXPECT_EQ(r1.colour, pcWhite);
    EXPECT_EQ(r1.defaultBuoyDiameter, 0);

    const TPointHomo &ramp = PointsHomo[203];
    EXPECT_EQ(ramp.name, "Ramp");
    EXPECT_EQ(ramp.labelY, -0.01L);
    EXPECT_EQ(ramp.labelSide, 1);
    EXPECT_EQ(ramp.sketchLink, 0);

    // Row 219 is named 15et and is computed, but belongs only to ctDirectMethodTables.
    const TPointHomo &tables = PointsHomo[219];
    EXPECT_EQ(tables.name, "15et");
    EXPECT_EQ(tables.flags, CourseBit(ctDirectMethodTables) | kPointComputed);
    EXPECT_EQ(tables.kind, pkGuideBuoy);
    EXPECT_EQ(tables.labelX, -51);
    EXPECT_EQ(tables.defaultBuoyDiameter, 0); // a guide buoy without a default diameter

    EXPECT_EQ(PointsHomo[201].labelSide, 2);
    EXPECT_EQ(PointsHomo[24].colour, pcBlue);
    EXPECT_EQ(PointsHomo[140].defaultBuoyDiameter, 0.22L);
}

TEST(PointsHomo, Labels)
{
    // Each helper falls back in turn: PointLabel to the name with its space removed,
    // PointSketchLabel to PointLabel.
    EXPECT_EQ(PointLabel(32), "B1"); // "B 1" is shown as B1
    EXPECT_EQ(PointLabel(4), "G1");  // no label: the name
    EXPECT_EQ(PointSketchLabel(98), "Ro-Outer");
    EXPECT_EQ(PointSketchLabel(52), "Gate cam 1"); // no sketch label: the label
    EXPECT_EQ(PointSketchLabel(4), "G1");
    EXPECT_EQ(PointAxisLabel(63), "MG3G4");
    EXPECT_EQ(PointAxisLabel(84), "15st");
    EXPECT_EQ(PointKindName(pkJumpBoxBuoy), "Jump box buoy");
    EXPECT_EQ(PointKindPluralName(pkCamera), "Cameras");
    // PointKindPluralName gives "Ramp" for pkRamp, the same as the singular, and pkNone names as
    // empty text.
    EXPECT_EQ(PointKindPluralName(pkRamp), "Ramp");
    EXPECT_EQ(PointKindName(pkNone), "");
}

TEST(PointsHomo, FindPointByName)
{
    struct Case {
        const char *text;
        TCourseType course;
        int index;
    };
    // Lookup ignores case, single or double quotes and inner spaces, and searches only the given
    // course's points, computed ones included. It returns 0 for a name not in that course and for
    // empty text.
    const Case kCases[] = {
        {"B1", ctClassicSlalom, 32},
        {"b 1", ctClassicSlalom, 32},
        {"'B 1'", ctClassicSlalom, 32},
        {"\"g1\"", ctClassicSlalom8, 8},
        {"G1", ctClassicTrick, 103},
        {"G2", ctClassicTrick, 104}, // computed points count
        {"Axe", ctClassicSlalom, 62},
        {"RampT1", ctDirectMethodTables, 209},
        {"G1", ctClassicJump, 0},
        {"", ctClassicSlalom, 0},
        {"15et", ctIndirectMethodTables, 152},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(FindPointByName(c.text, c.course), c.index) << c.text;
}
