/*
 * Holds one constexpr TCourseTypeInfo row per course type, written with designated initializers.
 * Shared rows for plain slalom, eight-buoy slalom and jump are copied by With and JumpWith, which
 * set their type. Their spans point into static point and pair arrays defined here. Two
 * static_asserts check at compile time that the rows follow the TCourseType order and that every
 * option comes with the points it needs. CourseTypeInfo, CourseTypeTable and XAxisOf read the
 * table: a type outside the table yields a value-initialized row, and an out-of-range axis choice
 * falls back to the first axis.
 */
#include "CourseTypeTable.h"

#include "MesuresHomoNames.h"
#include "PointsHomoNames.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

using enum TCourseFamily;

// Indexed by the stored X-axis choice through XAxisOf; the ramp-perpendicular entry sets its third
// field to true, and the others leave that field at its default.
constexpr TAxisChoice kVideoJumpAxes[] = {
    {{kPointVideoJumpCam1, kPointVideoJumpCam2}, TTextKey::AxisCam12},
    {{kPointVideoJumpCam1, kPointVideoJumpCam3}, TTextKey::AxisCam13},
    {{kPointVideoJumpCam2, kPointVideoJumpCam3}, TTextKey::AxisCam23},
    {{kPointVideoJump15st, kPointVideoJump15mt}, TTextKey::Axis15st15mt},
    {{kPointVideoJumpR1, kPointVideoJumpR2}, TTextKey::AxisRampPerpendicular, true},
};
constexpr TAxisChoice kBarefootVideoJumpAxes[] = {
    {{kPointBarefootVideoCam1, kPointBarefootVideoCam2}, TTextKey::AxisCam12},
    {{kPointBarefootVideoCam1, kPointBarefootVideoCam3}, TTextKey::AxisCam13},
    {{kPointBarefootVideoCam2, kPointBarefootVideoCam3}, TTextKey::AxisCam23},
    {{kPointBarefootVideojcB, kPointBarefootVideojcE}, TTextKey::AxisJcBjcE},
    {{kPointBarefootVideoR1, kPointBarefootVideoR2}, TTextKey::AxisRampPerpendicular, true},
};

// Serves as the row's aheadOfRamp span; OptionsHaveTheirPoints requires that row to name a ramp
// point as well.
constexpr int kVideoJumpAheadOfRamp[] = {
    kPointVideoJumpB,    kPointVideoJumpD,   kPointVideoJumpF,   kPointVideoJumpH,
    kPointVideoJumpJ,    kPointVideoJumpL,   kPointVideoJumpN,   kPointVideoJumpP,
    kPointVideoJumpA,    kPointVideoJumpC,   kPointVideoJumpE,   kPointVideoJumpG,
    kPointVideoJumpI,    kPointVideoJumpK,   kPointVideoJumpM,   kPointVideoJumpO,
    kPointVideoJump15et, kPointVideoJump20m, kPointVideoJump30m, kPointVideoJump40m,
    kPointVideoJump50m,  kPointVideoJump60m, kPointVideoJump70m, kPointVideoJump80m};
constexpr int kBarefootVideoJumpAheadOfRamp[] = {kPointBarefootVideoA,   kPointBarefootVideoB,
                                                 kPointBarefootVideoC,   kPointBarefootVideoD,
                                                 kPointBarefootVideoE,   kPointBarefootVideoF,
                                                 kPointBarefootVideoG,   kPointBarefootVideoH,
                                                 kPointBarefootVideojcE, kPointBarefootVideo10m,
                                                 kPointBarefootVideo20m, kPointBarefootVideo30m};

// The six-point cableski course uses all six across points and the four-point course only the
// first four; each span requires cableDirection on its row.
constexpr int kCableskiAcross[] = {kPointCableskiS1, kPointCableskiS2, kPointCableskiS3,
                                   kPointCableskiS4, kPointCableskiS5, kPointCableskiS6};
constexpr int kCableski4Across[] = {kPointCableskiS1, kPointCableskiS2, kPointCableskiS3,
                                    kPointCableskiS4};
constexpr int kDirectTablesMirrorAcross[] = {kPointDirectTables15et};
constexpr int kIndirectTablesMirrorAcross[] = {kPointIndirectTables15et};
constexpr int kVideoJumpMirrorAcross[] = {kPointVideoJump15st, kPointVideoJump15mt,
                                          kPointVideoJump15et};
// Each pair becomes part of the row's mirrorPartners span, which the static check allows only on a
// row with jumpDirection.
constexpr TCoursePair kVideoJumpMirrorPartners[] = {
    {kPointVideoJumpB, kPointVideoJumpA},  {kPointVideoJumpD, kPointVideoJumpC},
    {kPointVideoJumpF, kPointVideoJumpE},  {kPointVideoJumpH, kPointVideoJumpG},
    {kPointVideoJumpJ, kPointVideoJumpI},  {kPointVideoJumpL, kPointVideoJumpK},
    {kPointVideoJumpN, kPointVideoJumpM},  {kPointVideoJumpP, kPointVideoJumpO},
    {kPointVideoJumpR1, kPointVideoJumpR2}};
constexpr int kBarefootVideoJumpMirrorAcross[] = {kPointBarefootVideojcB, kPointBarefootVideojcE};
constexpr TCoursePair kBarefootVideoJumpMirrorPartners[] = {
    {kPointBarefootVideoA, kPointBarefootVideoB},
    {kPointBarefootVideoC, kPointBarefootVideoD},
    {kPointBarefootVideoE, kPointBarefootVideoF},
    {kPointBarefootVideoG, kPointBarefootVideoH},
    {kPointBarefootVideoR1, kPointBarefootVideoR2}};

// From 15mt to the end buoys of the course, and across to the buoys at 15 m.
constexpr TCoursePair kClassicJumpSignedLengths[] = {{kPointJump15mt, kPointJump19mt}};
// Every signed length starts at kPointJump15mt; the three jump types differ only in these end
// points.
constexpr TCoursePair kSkiFlyingSignedLengths[] = {{kPointJump15mt, kPointJump19mt},
                                                   {kPointJump15mt, kPointSkiFlying21mt}};
constexpr TCoursePair kDisabledJumpSignedLengths[] = {{kPointJump15mt, kPointDisabledJump10mt},
                                                      {kPointJump15mt, kPointJump19mt}};
// Shared by the three jump types through kJump; the static check needs kJump's ramp to be set
// because of these offsets.
constexpr TCoursePair kJumpSignedOffsets[] = {{kPointJump15mt, kPointJump15pg},
                                              {kPointJump15mt, kPointJump15et},
                                              {kPointJump15mt, kPointJump15ec}};

// Shared by classic and disabled slalom; its type is set by With for each copy.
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

// Its guide lines and axes by variant: outer centre line, left to right, right to left.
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
    .variantAxes = {{{kPointSlalom8Axe1, kPointSlalom8Axe4},
                     {kPointSlalom8Axe2, kPointSlalom8Axe4},
                     {kPointSlalom8Axe1, kPointSlalom8Axe3}}},
    .sketchFontSize = 9,
    .sketchPage = TSketchPage::LandscapePage,
};

// The base of the three rows made by JumpWith: they share its side points, ramp and signed
// offsets. Barefoot jump has its own row without them.
constexpr TCourseTypeInfo kJump = {
    .family = Jump,
    .level = true,
    .sideRule = TSideRule::FromPoints,
    .sidePoints = {kPointJump15st, kPointJumpRamp},
    .ramp = kPointJumpRamp,
    .signedOffsets = kJumpSignedOffsets,
};

// Takes the row by value, so the shared constexpr rows stay as they are and each copy gets its own
// type.
constexpr TCourseTypeInfo With(TCourseTypeInfo row, TCourseType type)
{
    row.type = type;
    return row;
}

// Replaces only the signed lengths of the kJump copy; the signed offsets stay the same for every
// jump type.
constexpr TCourseTypeInfo JumpWith(TCourseType type, std::span<const TCoursePair> signedLengths)
{
    TCourseTypeInfo row = With(kJump, type);
    row.signedLengths = signedLengths;
    return row;
}

// A row's position must equal its type, because CourseTypeInfo indexes by type directly;
// RowsInTypeOrder fails the build when a row is out of place.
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
    JumpWith(ctClassicJump, kClassicJumpSignedLengths),
    JumpWith(ctSkiFlying, kSkiFlyingSignedLengths),
    JumpWith(ctDisabledJump, kDisabledJumpSignedLengths),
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
        .cableAcross = kCableskiAcross,
    },
    {
        .type = ctCableski4,
        .family = Cableski,
        .level = true,
        .cableDirection = true,
        .cableAcross = kCableski4Across,
    },
    {
        .type = ctDirectMethodTables,
        .family = JumpTables,
        .jumpDirection = true,
        .meterTables = true,
        .rampResults = true,
        .mirrorAcross = kDirectTablesMirrorAcross,
    },
    {
        .type = ctIndirectMethodTables,
        .family = JumpTables,
        .jumpDirection = true,
        .rampResults = true,
        .mirrorAcross = kIndirectTablesMirrorAcross,
    },
    {
        .type = ctVideoJump,
        .family = VideoJump,
        .jumpDirection = true,
        .xAxisChoice = true,
        .rampResults = true,
        .xAxes = kVideoJumpAxes,
        .ramp = kPointVideoJumpRamp,
        .aheadOfRamp = kVideoJumpAheadOfRamp,
        .mirrorAcross = kVideoJumpMirrorAcross,
        .mirrorPartners = kVideoJumpMirrorPartners,
    },
    {
        .type = ctBarefootVideoJump,
        .family = VideoJump,
        .barefoot = true,
        .jumpDirection = true,
        .defaultJumpDirection = 1,
        .xAxisChoice = true,
        .rampResults = true,
        .xAxes = kBarefootVideoJumpAxes,
        .ramp = kPointBarefootVideoRamp,
        .aheadOfRamp = kBarefootVideoJumpAheadOfRamp,
        .mirrorAcross = kBarefootVideoJumpMirrorAcross,
        .mirrorPartners = kBarefootVideoJumpMirrorPartners,
    },
}};

// Runs at compile time, so a row out of order stops the build instead of handing out another
// type's information.
constexpr bool RowsInTypeOrder()
{
    for (int i = 0; i < kCourseTypeCount; ++i)
        if (kCourseTypes[i].type != TCourseType(i))
            return false;
    return true;
}
static_assert(RowsInTypeOrder(), "one row per course type, in the order of TCourseType");

// The options the editor offers come with the points they need.
constexpr bool OptionsHaveTheirPoints()
{
    for (const TCourseTypeInfo &row : kCourseTypes) {
        // An X-axis choice and a non-empty xAxes span must come together, and variants must come
        // with a first variant axis whose first point is not 0.
        if (row.xAxisChoice != !row.xAxes.empty()
            || row.variants != (row.variantAxes[0].first != 0))
            return false;
        // A list measured from the ramp needs a ramp point; a ramp of 0 counts as none here.
        if ((!row.aheadOfRamp.empty() || !row.signedLengths.empty() || !row.signedOffsets.empty())
            && row.ramp == 0)
            return false;
        // Across-cable points need cableDirection, and mirror points or mirror pairs need
        // jumpDirection.
        if ((!row.cableAcross.empty() && !row.cableDirection)
            || ((!row.mirrorAcross.empty() || !row.mirrorPartners.empty()) && !row.jumpDirection))
            return false;
    }
    return true;
}
static_assert(OptionsHaveTheirPoints(),
              "an X-axis choice, variants, a ramp or a sketch direction without points, or points "
              "without their option");

// A value-initialized row, handed out for a type outside the table.
constexpr TCourseTypeInfo kNoCourseType{};

} // namespace

const TCourseTypeInfo &CourseTypeInfo(TCourseType type)
{
    // A type at or past kCourseTypeCount gets kNoCourseType instead of reading past the array.
    return type < kCourseTypeCount ? kCourseTypes[type] : kNoCourseType;
}

// A fixed-extent span over all rows in TCourseType order, so a caller can iterate over every type.
std::span<const TCourseTypeInfo, kCourseTypeCount> CourseTypeTable() { return kCourseTypes; }

const TAxisChoice *XAxisOf(TCourseType type, int choice)
{
    const std::span<const TAxisChoice> axes = CourseTypeInfo(type).xAxes;
    if (axes.empty())
        return nullptr;
    // A negative or too large choice falls back to axis 0: for a video jump, choice 7 gives
    // Cam1-Cam2. A type with no X-axis list gives nullptr.
    return &axes[choice >= 0 && std::size_t(choice) < axes.size() ? std::size_t(choice) : 0];
}

} // namespace zandavo
