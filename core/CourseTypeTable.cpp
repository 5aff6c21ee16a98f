#include "CourseTypeTable.h"

#include "MesuresHomoNames.h"
#include "PointsHomoNames.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

using enum TCourseFamily;

constexpr TCourseTypeInfo kPlainSlalom = {
    .family = Slalom,
    .level = true,
    .sightHeights = true,
    .placeAxis = {kPointAxeMG1G2, kPointAxeMG3G4},
    .sideRule = TSideRule::FromPoints,
    .sidePoints = {kPointG1, kPointG2},
    .nominalLength = kSlalomCourseLength,
    .guideLines = {{{kMeasureB1B11, kMeasureB2B12}}},
};

// Its guide lines by variant: outer centre line, left to right, right to left.
constexpr TCourseTypeInfo kEightBuoySlalom = {
    .family = Slalom,
    .level = true,
    .variants = true,
    .offsetsFromAxis = true,
    .sightHeights = true,
    .placeAxis = {kPointSlalom8Axe1, kPointSlalom8Axe4},
    .sideRule = TSideRule::FromPoints,
    .sidePoints = {kPointSlalom8G1, kPointSlalom8G2},
    .nominalLength = kSlalom8CourseLength,
    .guideLines = {{{kMeasureSlalom8B1B15, kMeasureSlalom8B2B16},
                    {kMeasureSlalom8B5B15, kMeasureSlalom8B6B16},
                    {kMeasureSlalom8B1B11, kMeasureSlalom8B2B12}}},
    .sketchFontSize = 9,
    .sketchPage = TSketchPage::LandscapePage,
};

constexpr TCourseTypeInfo kJump = {
    .family = Jump,
    .level = true,
    .sideRule = TSideRule::FromPoints,
    .sidePoints = {kPointJump15st, kPointJumpRamp},
};

constexpr TCourseTypeInfo With(TCourseTypeInfo row, TCourseType type)
{
    row.type = type;
    return row;
}

constexpr std::array<TCourseTypeInfo, kCourseTypeCount> kCourseTypes = {{
    With(kPlainSlalom, ctClassicSlalom),
    With(kEightBuoySlalom, ctClassicSlalom8),
    With(kPlainSlalom, ctDisabledSlalom),
    With(kEightBuoySlalom, ctDisabledSlalom8),
    {
        .type = ctAudioSlalom,
        .family = Slalom,
        .level = true,
        .audioRopes = true,
        .placeAxis = {kPointAudioG1, kPointAudioG2},
        .sideRule = TSideRule::Positive,
        .nominalLength = kSlalomCourseLength,
    },
    With(kJump, ctClassicJump),
    With(kJump, ctSkiFlying),
    With(kJump, ctDisabledJump),
    {.type = ctClassicTrick, .family = Trick, .level = true, .sketchHalfWidth = 10},
    {
        .type = ctBarefootJump,
        .family = Jump,
        .barefoot = true,
        .level = true,
        .sideRule = TSideRule::FromPoints,
        .sidePoints = {kPointBarefootB, kPointBarefootRamp},
    },
    {
        .type = ctCableski,
        .family = Cableski,
        .level = true,
        .cableDirection = true,
        .cableLengths = true,
        .sideRule = TSideRule::FromPoints,
        .sidePoints = {kPointCableskiS1, kPointCableskiS2},
        .sketchFontSize = 10,
        .sketchPage = TSketchPage::LandscapePage,
    },
    {.type = ctCableski4, .family = Cableski, .level = true, .cableDirection = true},
    {
        .type = ctDirectMethodTables,
        .family = JumpTables,
        .jumpDirection = true,
        .meterTables = true,
        .rampResults = true,
    },
    {
        .type = ctIndirectMethodTables,
        .family = JumpTables,
        .jumpDirection = true,
        .rampResults = true,
    },
    {
        .type = ctVideoJump,
        .family = VideoJump,
        .jumpDirection = true,
        .xAxisChoice = true,
        .rampResults = true,
    },
    {
        .type = ctBarefootVideoJump,
        .family = VideoJump,
        .barefoot = true,
        .jumpDirection = true,
        .defaultJumpDirection = 1,
        .xAxisChoice = true,
        .rampResults = true,
    },
}};

constexpr bool RowsInTypeOrder()
{
    for (int i = 0; i < kCourseTypeCount; ++i)
        if (kCourseTypes[i].type != TCourseType(i))
            return false;
    return true;
}
static_assert(RowsInTypeOrder(), "one row per course type, in the order of TCourseType");

constexpr TCourseTypeInfo kNoCourseType{};

} // namespace

const TCourseTypeInfo &CourseTypeInfo(TCourseType type)
{
    return type < kCourseTypeCount ? kCourseTypes[type] : kNoCourseType;
}

std::span<const TCourseTypeInfo, kCourseTypeCount> CourseTypeTable() { return kCourseTypes; }

} // namespace zandavo
