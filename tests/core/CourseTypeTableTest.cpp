#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"

using namespace zandavo;

namespace {

// A row's options as words, so that an expected row reads as a sentence.
std::string OptionWords(const TCourseTypeInfo &row)
{
    std::string words;
    const auto add = [&](bool on, const char *word) {
        if (on)
            words += words.empty() ? word : std::string(" ") + word;
    };
    add(row.barefoot, "barefoot");
    add(row.level, "level");
    add(row.variants, "variants");
    add(row.offsetsFromAxis, "offsets-from-axis");
    add(row.sightHeights, "sight-heights");
    add(row.jumpDirection,
        row.defaultJumpDirection == 1 ? "jump-direction(right)" : "jump-direction(left)");
    add(row.cableDirection, "cable-direction");
    add(row.cableLengths, "cable-lengths");
    add(row.audioRopes, "audio-ropes");
    add(row.meterTables, "meter-tables");
    add(row.xAxisChoice, "x-axis-choice");
    add(row.rampResults, "ramp-results");
    add(row.sketchPage == TSketchPage::LandscapePage, "sketch-page");
    return words;
}

bool IsMeasureOf(int number, TCourseType type)
{
    const auto measures = MesuresOfCourse(type);
    return std::find(measures.begin(), measures.end(), number) != measures.end();
}

// Whether the course has a measure of the kind between the two points.
bool HasMeasureBetween(TCourseType type, int kind, TCoursePair points)
{
    const auto measures = MesuresOfCourse(type);
    return std::any_of(measures.begin(), measures.end(), [&](int n) {
        const TMesureHomo &m = MesuresHomo[n];
        return m.kind == kind && m.p1 == points.first && m.p2 == points.second;
    });
}

} // namespace

// What the editor shows, the file stores and the printout lays out for each course type, written
// down apart from the table, so that an edited row is a deliberate change.
TEST(CourseTypeTable, WhatEachCourseTypeHas)
{
    using enum TCourseFamily;
    struct TExpected {
        TCourseType type;
        TCourseFamily family;
        int sketchFontSize;
        const char *options;
    };
    // clang-format off
    const TExpected kRows[] = {
        {ctClassicSlalom, Slalom, 12, "level sight-heights"},
        {ctClassicSlalom8, Slalom, 9, "level variants offsets-from-axis sight-heights sketch-page"},
        {ctDisabledSlalom, Slalom, 12, "level sight-heights"},
        {ctDisabledSlalom8, Slalom, 9, "level variants offsets-from-axis sight-heights sketch-page"},
        {ctAudioSlalom, Slalom, 12, "level audio-ropes"},
        {ctClassicJump, Jump, 12, "level"},
        {ctSkiFlying, Jump, 12, "level"},
        {ctDisabledJump, Jump, 12, "level"},
        {ctClassicTrick, Trick, 12, "level"},
        {ctBarefootJump, Jump, 12, "barefoot level"},
        {ctCableski, Cableski, 10, "level cable-direction cable-lengths sketch-page"},
        {ctCableski4, Cableski, 12, "level cable-direction"},
        {ctDirectMethodTables, JumpTables, 12, "jump-direction(left) meter-tables ramp-results"},
        {ctIndirectMethodTables, JumpTables, 12, "jump-direction(left) ramp-results"},
        {ctVideoJump, VideoJump, 12, "jump-direction(left) x-axis-choice ramp-results"},
        {ctBarefootVideoJump, VideoJump, 12,
         "barefoot jump-direction(right) x-axis-choice ramp-results"},
    };
    // clang-format on
    ASSERT_EQ(std::size(kRows), std::size_t(kCourseTypeCount));
    for (const TExpected &expected : kRows) {
        const TCourseTypeInfo &row = CourseTypeInfo(expected.type);
        SCOPED_TRACE(int(expected.type));
        EXPECT_EQ(row.type, expected.type);
        EXPECT_EQ(row.family, expected.family);
        EXPECT_EQ(row.sketchFontSize, expected.sketchFontSize);
        EXPECT_EQ(OptionWords(row), expected.options);
        // Only the slalom courses are placed from their nominal length; only the trick course's
        // sketch has a fixed width.
        EXPECT_EQ(row.nominalLength > 0, row.family == Slalom);
        EXPECT_EQ(row.sketchHalfWidth > 0, row.family == Trick);
    }

    // A value outside the table (a damaged element in memory) has no family and no options.
    const TCourseTypeInfo &outside = CourseTypeInfo(TCourseType(kCourseTypeCount));
    EXPECT_EQ(outside.family, None);
    EXPECT_EQ(OptionWords(outside), "");
}

// The points and measures a row names are its own course's: a row copied from
// another type or a mistyped name would turn a sketch or fail a Ranking check silently.
TEST(CourseTypeTable, PointsAndMeasuresBelongToTheirCourse)
{
    for (const TCourseTypeInfo &row : CourseTypeTable()) {
        SCOPED_TRACE(int(row.type));
        for (const TCoursePair &pair : {row.placeAxis, row.sidePoints}) {
            EXPECT_EQ(pair.first == 0, pair.second == 0);
            if (pair.first != 0) {
                EXPECT_NE(pair.first, pair.second);
                EXPECT_TRUE(PointBelongsToCourse(pair.first, row.type)) << pair.first;
                EXPECT_TRUE(PointBelongsToCourse(pair.second, row.type)) << pair.second;
            }
        }
        EXPECT_EQ(row.sidePoints.first != 0, row.sideRule == TSideRule::FromPoints);
        for (std::size_t v = 0; v < row.guideLines.size(); ++v) {
            const TCoursePair lines = row.guideLines[v];
            // Each variant of the 8-buoy slalom has its lines; other courses have one set at most.
            EXPECT_EQ(lines.first == 0, lines.second == 0) << v;
            if (row.variants) {
                EXPECT_NE(lines.first, 0) << v;
            } else if (v > 0) {
                EXPECT_EQ(lines.first, 0) << v;
            }
            for (const int n : {lines.first, lines.second}) {
                if (n == 0)
                    continue;
                EXPECT_TRUE(IsMeasureOf(n, row.type)) << n;
                EXPECT_EQ(MesuresHomo[n].kind, mkAverageSignedOffset) << n;
            }
        }

        // The axes to choose from, the ramp and the buoys counted ahead of it, all the course's.
        std::vector<int> points;
        for (const TCoursePair &axis : row.variantAxes) {
            if (row.variants)
                points.insert(points.end(), {axis.first, axis.second});
        }
        for (const TAxisChoice &axis : row.xAxes)
            points.insert(points.end(), {axis.points.first, axis.points.second});
        if (row.ramp != 0)
            points.push_back(row.ramp);
        points.insert(points.end(), row.aheadOfRamp.begin(), row.aheadOfRamp.end());
        // The points the sketch turns over in the other direction; partners are mirror images.
        points.insert(points.end(), row.cableAcross.begin(), row.cableAcross.end());
        points.insert(points.end(), row.mirrorAcross.begin(), row.mirrorAcross.end());
        for (const TCoursePair &pair : row.mirrorPartners) {
            points.insert(points.end(), {pair.first, pair.second});
            EXPECT_EQ(PointsHomo[pair.first].labelX, PointsHomo[pair.second].labelX) << pair.first;
            EXPECT_EQ(PointsHomo[pair.first].labelY, -PointsHomo[pair.second].labelY) << pair.first;
        }
        for (const int i : points)
            EXPECT_TRUE(PointBelongsToCourse(i, row.type)) << i;
        // A signed pair that is not a measure of the course would leave its measure unsigned.
        for (const TCoursePair &pair : row.signedLengths)
            EXPECT_TRUE(HasMeasureBetween(row.type, mkLength, pair)) << pair.second;
        for (const TCoursePair &pair : row.signedOffsets)
            EXPECT_TRUE(HasMeasureBetween(row.type, mkOffset, pair)) << pair.second;
    }
}
