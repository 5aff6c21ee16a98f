/*
 * Checks the measure catalogue MesuresHomo, read at indices 1 to kMesureCount, against counts and
 * rows written down by hand. The checks cover entries and group captions per course type, entries
 * per kind, rules every row must keep, and point membership through PointsHomo. They also cover a
 * sample of full rows, captions, sketch flags, variant sets and selections. Each test walks the
 * catalogue on its own and leaves no state behind, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MesuresHomo.h"
#include "PointsHomo.h"

// Checks of the measure catalogue against known facts of the rule book, to catch transcription
// slips (a wrong course bit, a shifted point index, a swapped limit).

namespace zandavo {
namespace {

// A row counts for a course type when HasCourse holds for it, and captions are the counted rows of
// kind mkCaption. MesuresOfCourse must list the same number of rows, in ascending order.
TEST(MesuresHomo, EntriesPerCourseTypeAndGroupCaptions)
{
    // course type -> {entries, of which group captions}
    const std::map<int, std::pair<int, int>> expected = {
        {0, {84, 8}}, {1, {127, 9}}, {2, {100, 10}}, {3, {150, 11}}, {4, {10, 0}},   {5, {36, 4}},
        {6, {47, 4}}, {7, {42, 4}},  {8, {7, 2}},    {9, {20, 4}},   {10, {69, 10}}, {11, {53, 6}},
        {12, {9, 2}}, {13, {14, 3}}, {14, {35, 2}},  {15, {23, 2}},
    };
    // Course types with no row in this map are not checked here.
    for (const auto &[course, counts] : expected) {
        int entries = 0, captions = 0;
        for (int n = 1; n <= kMesureCount; ++n) {
            if (MesuresHomo[n].HasCourse(static_cast<TCourseType>(course))) {
                ++entries;
                // The bool comparison adds 1 for a caption row and 0 for any other.
                captions += MesuresHomo[n].kind == mkCaption;
            }
        }
        EXPECT_EQ(entries, counts.first) << "course type " << course;
        const auto listed = MesuresOfCourse(static_cast<TCourseType>(course));
        EXPECT_EQ(listed.size(), std::size_t(counts.first)) << "course type " << course;
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
        EXPECT_EQ(captions, counts.second) << "course type " << course;
    }
}

// Rows per kind, counted by the kind's integer value; kinds 13 and 14 are absent, so no row may
// have them.
TEST(MesuresHomo, EntriesPerKind)
{
    const std::map<int, int> expected = {{0, 50},  {1, 164}, {2, 121}, {3, 48}, {4, 4},
                                         {5, 10},  {6, 12},  {7, 8},   {8, 6},  {9, 7},
                                         {10, 57}, {11, 6},  {12, 2},  {15, 6}};
    std::map<int, int> counted;
    for (int n = 1; n <= kMesureCount; ++n)
        ++counted[MesuresHomo[n].kind];
    // Comparing whole maps also fails on any kind that is missing from the expected map.
    EXPECT_EQ(counted, expected);
}

TEST(MesuresHomo, EveryEntryIsConsistent)
{
    for (int n = 1; n <= kMesureCount; ++n) {
        const TMesureHomo &m = MesuresHomo[n];
        SCOPED_TRACE(n);
        // The low 16 bits hold one course bit per course type, as 1u << type, so every row must
        // belong to at least one course type.
        EXPECT_NE(m.courseSet & 0xFFFFu, 0u);
        // Only the 8-buoy slalom types know variants.
        if (m.variantSet != 0) {
            const std::uint32_t eightBuoy = (1u << ctClassicSlalom8) | (1u << ctDisabledSlalom8);
            // With both eight-buoy bits masked out, nothing may be left: a row that has any
            // variant belongs to no other course type.
            EXPECT_EQ(m.courseSet & 0xFFFFu & ~eightBuoy, 0u);
        }
        if (m.kind == mkCaption) {
            EXPECT_FALSE(m.caption.empty());
            continue;
        }
        // Caption rows stop here, so the remaining rules hold only for measure rows; these have an
        // empty first column caption and always name p2, while p1 and p3 may be zero.
        EXPECT_TRUE(m.columnCaptions[0].empty());
        EXPECT_NE(m.p2, 0);
        // Unchecked listings have no severity; every checked entry has one and is inside its limits.
        if (!HasValue(m.exact)) {
            EXPECT_EQ(m.severity, 0);
        } else {
            EXPECT_TRUE(m.severity == 1 || m.severity == 2);
            // Bounds are inclusive, and exact must lie inside both the Normal and the Ranking
            // limits. For measure 2, 259 lies in 257.705 to 260.295 and in 258.3525 to 259.6475.
            EXPECT_LE(m.Min(hlNormal), m.exact);
            EXPECT_GE(m.Max(hlNormal), m.exact);
            EXPECT_LE(m.Min(hlRanking), m.exact);
            EXPECT_GE(m.Max(hlRanking), m.exact);
        }
        const bool averaging = m.kind == mkAverageOffset || m.kind == mkAverageSignedOffset;
        // The selection is non-empty exactly for the two averaging kinds, and empty for every
        // other kind.
        EXPECT_EQ(averaging, !m.selection.Empty());
    }
}

// For each course type of a row, every point it refers to must belong to that course. This covers
// p1 to p3 and every index in its selection.
TEST(MesuresHomo, EveryPointOfAnEntryBelongsToEachOfItsCourseTypes)
{
    for (int n = 1; n <= kMesureCount; ++n) {
        const TMesureHomo &m = MesuresHomo[n];
        std::vector<int> points;
        // Zero slots are skipped; point 0 belongs to no course type, so keeping it would always
        // fail.
        for (int p : {int(m.p1), int(m.p2), int(m.p3)})
            if (p != 0)
                points.push_back(p);
        for (int i = 0; i < kPointCount; ++i)
            if (m.selection.Contains(i))
                points.push_back(i);
        for (int c = 0; c < kCourseTypeCount; ++c) {
            if (!m.HasCourse(static_cast<TCourseType>(c)))
                continue;
            for (int p : points)
                EXPECT_TRUE(PointBelongsToCourse(p, static_cast<TCourseType>(c)))
                    << "measure " << n << " point " << p << " course type " << c;
        }
    }
}

// A hand-written full row. The limits follow the catalogue's array order: Normal min, Normal max,
// Ranking min, Ranking max.
struct KnownEntry {
    int number;
    TMesureKind kind;
    int p1, p2, p3;
    long double exact, normalMin, normalMax, rankingMin, rankingMax;
    int severity;
};

TEST(MesuresHomo, KnownEntries)
{
    // Rows with NoValue as exact are unchecked listings and carry severity 0, as
    // EveryEntryIsConsistent requires.
    const KnownEntry table[] = {
        {2, mkLength, 62, 63, 0, 259, 257.705L, 260.295L, 258.3525L, 259.6475L, 2},
        {5, mkGateBuoy, 4, 36, 6, 109, 108.77L, 109.23L, 108.885L, 109.115L, 2},
        {37, mkDistance, 4, 7, 0, 259.0121L, 257.7148L, 260.3096L, 258.3634L, 259.6608L, 1},
        {57, mkAverageOffset, 62, 16, 21, 11.5L, 11.48L, 11.73L, 11.48L, 11.54L, 2},
        {70, mkAverageSignedOffset, 32, 42, 62, 1.15L, 0.92L, 1.38L, 1.035L, 1.265L, 2},
        {80, mkCameraPosition, 62, 52, 0, NoValue, 50, 999, 50, 999, 0},
        {99, mkOffset, 62, 58, 0, 0, -0.25L, 0.25L, -0.1L, 0.1L, 2},
        {102, mkLength, 64, 67, 0, 341, 339.295L, 342.705L, 340.1475L, 341.8525L, 2},
        {121, mkGateBuoy, 15, 43, 11, 109, 108.77L, 109.23L, 108.885L, 109.115L, 2},
        {177, mkOffset, 64, 11, 0, 1.25L, 1.17L, 1.33L, 1.21L, 1.259L, 2},
        {247, mkAverageOffset, 64, 26, 31, 6.4L, 6.38L, 6.656L, 6.38L, 6.528L, 2},
        {251, mkLength, 68, 69, 0, 259, 257.705L, 260.295L, 258.3525L, 259.6475L, 2},
        {265, mkLength, 88, 78, 84, 220, 190, 250, 190, 250, 2},
        {301, mkAverageOffset, 88, 85, 93, 4, 3.9L, 4.1L, 3.95L, 4.05L, 1},
        {313, mkRampAngle, 98, 99, 0, 6, 5, 7, 5, 7, 2},
        {321, mkOffset, 103, 107, 0, 2, -8, 8, -4, 4, 2},
        {344, mkLength, 118, 119, 0, 300, 290, 999.999L, 290, 999.999L, 2},
        {374, mkComposedDistance, 123, 132, 118, 29.347L, 29.054L, 29.64L, 29.2L, 29.494L, 2},
        // Ranking wider than Normal here, as the rule book has it.
        {403, mkOffset, 118, 139, 0, 15.5L, 15, 15.6L, 15.2L, 15.8L, 2},
        {408, mkRampAngle, 136, 137, 0, 6.5L, 3, 8, 5, 8, 2},
        {422, mkCoordinates, 151, 151, 0, NoValue, 0, 0, 0, 0, 0},
        {432, mkSightAngle, 152, 155, 0, NoValue, 0, 0, 0, 0, 0},
        {466, mkDistance, 178, 177, 0, 0, 0, 0.2L, 0, 0.1L, 2},
        {490, mkDistance, 200, 201, 0, 1.5L, 1.2L, 1.5L, 1.2L, 1.5L, 2},
        {501, mkCircle, 0, 219, 0, 0, 0, 0.3L, 0, 0.15L, 2},
    };
    for (const KnownEntry &k : table) {
        const TMesureHomo &m = MesuresHomo[k.number];
        SCOPED_TRACE(k.number);
        EXPECT_EQ(m.kind, k.kind);
        EXPECT_EQ(m.p1, k.p1);
        EXPECT_EQ(m.p2, k.p2);
        EXPECT_EQ(m.p3, k.p3);
        // The comparison is exact, so each literal must equal the stored long double to the last
        // bit, NoValue included.
        EXPECT_EQ(m.exact, k.exact);
        // The four limits are compared as one array, so a swapped pair of limits fails even when
        // the set of values is right.
        EXPECT_EQ(m.limits, (std::array<long double, 4>{k.normalMin, k.normalMax, k.rankingMin,
                                                        k.rankingMax}));
        EXPECT_EQ(m.severity, k.severity);
    }
}

TEST(MesuresHomo, CaptionsVariantsSelectionsAndSketchFlags)
{
    EXPECT_EQ(MesuresHomo[1].caption, "Lengthes");
    EXPECT_EQ(MesuresHomo[220].caption, "Gate cam. positions");
    EXPECT_EQ(MesuresHomo[220].columnCaptions,
              (std::array<std::string_view, 4>{"Distance", "Height", "Vert.angle", ""}));
    // Captions are compared as stored, with the leading space and the placeholders included.
    EXPECT_EQ(MesuresHomo[57].caption, " Average %1:s - %2:s");
    EXPECT_EQ(MesuresHomo[70].caption, " Average %0:s - %1:s");
    EXPECT_EQ(MesuresHomo[262].caption, " %1:s - Y-Axis");
    EXPECT_EQ(MesuresHomo[287].caption, " %1:s - X-Axis");
    EXPECT_EQ(MesuresHomo[301].sketchPrefix, "Avg:");
    EXPECT_TRUE(MesuresHomo[11].caption.empty());

    // Only these entries are left out of the sketch.
    for (int n = 1; n <= kMesureCount; ++n) {
        // Every row outside 80, 81, 221 to 224 and 301, caption rows included, must report
        // IsDrawn.
        const bool hidden = n == 80 || n == 81 || (n >= 221 && n <= 224) || n == 301;
        EXPECT_EQ(MesuresHomo[n].IsDrawn(), !hidden) << n;
    }

    // Variant sets of the 8-buoy entries: 190 all eight skier buoys, 191 the first six, 192 the
    // last six.
    EXPECT_EQ(MesuresHomo[190].variantSet, 1u << 0);
    // Variant v is bit 1u << v; 127 has bits 0 to 2, so it is open to variants 0, 1 and 2.
    EXPECT_EQ(MesuresHomo[191].variantSet, 1u << 2);
    EXPECT_EQ(MesuresHomo[192].variantSet, 1u << 1);
    EXPECT_EQ(MesuresHomo[127].variantSet, 0b111u);
    EXPECT_TRUE(MesuresHomo[101].HasVariant(0));
    EXPECT_FALSE(MesuresHomo[101].HasVariant(1));
    EXPECT_TRUE(MesuresHomo[107].HasVariant(2)); // a group caption open to every variant
    // Scans every point index in order, so the result is ascending and free of duplicates.
    auto selected = [](int n) {
        std::vector<int> out;
        for (int i = 0; i < kPointCount; ++i)
            if (MesuresHomo[n].selection.Contains(i))
                out.push_back(i);
        return out;
    };
    EXPECT_EQ(selected(190), (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(selected(192), (std::vector<int>{18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(selected(210), (std::vector<int>{33, 35, 37, 39, 41, 43, 45, 47}));
    EXPECT_EQ(selected(213), (std::vector<int>{36, 38, 40, 42, 44, 46}));
    EXPECT_EQ(selected(301), (std::vector<int>{85, 89, 93, 96}));
}

} // namespace
} // namespace zandavo
