#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "UnitHomo.h"
#include "UserText.h"

// What each course type is, as one row per type: its family, the options its survey has, the
// points that set its axis and sides, and how its sketch is printed. The computation, the editor
// and the printouts read these rows; adding a course type is adding a row.

namespace zandavo {

enum class TCourseFamily : std::uint8_t {
    None, // no course type (a value outside the table)
    Slalom,
    Jump,
    Trick,
    Cableski,
    JumpTables, // meter tables of a jump measuring system
    VideoJump,
};

// Two catalogue points (PointsHomo indices), or two measures (MesuresHomo numbers); 0 for none.
struct TCoursePair {
    int first = 0;
    int second = 0;
};

// The 8-buoy slalom's variants: outer centre line, left to right, right to left.
inline constexpr int kSlalomVariantCount = 3;

// One choice of the X axis (video jump types): the line through two points, or its perpendicular.
struct TAxisChoice {
    TCoursePair points;
    TTextKey caption{};         // listed, and stored by its English text
    bool perpendicular = false; // the axis is turned a quarter from the points' line
};

// How the side (the sign of Y) of a course's exact places is found.
enum class TSideRule : std::uint8_t {
    FromPoints, // the two side points, in their catalogue order; the X sign where they do not tell
    Positive,   // always +1
    AsAlong,    // the sign along the axis
};

// Where the survey printout puts the sketch.
enum class TSketchPage : std::uint8_t {
    BelowTables,   // under the tables, on the last page or on a page of its own
    LandscapePage, // the sketch page: a landscape page of its own after the tables
};

struct TCourseTypeInfo {
    TCourseType type{};
    TCourseFamily family = TCourseFamily::None;
    // The barefoot course of its family (its own ramp, axes and captions).
    bool barefoot = false;

    // Options of the survey (the editor's panel, the stored keys, the printout's notes).
    bool level = false;         // the Normal / Ranking level is chosen
    bool variants = false;      // three variants of the axis and the guide lines (8-buoy slalom)
    bool jumpDirection = false; // the jump direction (left, right) is chosen
    std::uint8_t defaultJumpDirection = 0; // 0 left, 1 right; the catalogue draws this direction
    bool cableDirection = false;           // the cable direction (CCW, CW) is chosen
    bool cableLengths = false;             // cable lengths and heights; the ropes and speeds tables
    bool audioRopes = false;               // the audio slalom's rope deviations
    bool meterTables = false; // readings are meter-table distances; a calculation mode is chosen
    bool xAxisChoice = false; // the X axis is chosen among the video jump's five point pairs

    // The computation and its grids.
    bool offsetsFromAxis = false; // guide-buoy offsets counted from the axis line, not a buoy
    bool sightHeights = false;    // the points grid always has the sight-height column
    bool rampResults = false;     // the results grid shows distances from the ramp (X, Y)
    // Axis of the exact places; none: the axis the evaluation finds.
    TCoursePair placeAxis{};
    TSideRule sideRule = TSideRule::AsAlong;
    TCoursePair sidePoints{}; // for TSideRule::FromPoints
    // Metres between the ends of the axis (slalom family), else 0.
    long double nominalLength = 0;
    // Per variant: the measures averaging the odd and the even guide buoys, checked at Ranking.
    std::array<TCoursePair, kSlalomVariantCount> guideLines{};
    // Per variant (variants): the ends of the axis; the other points of these axes are
    // intermediate.
    std::array<TCoursePair, kSlalomVariantCount> variantAxes{};
    // The X axes to choose from (xAxisChoice), the first by default.
    std::span<const TAxisChoice> xAxes{};
    // The ramp: the signed lengths and offsets, and the video jump frame's half turn count from it.
    int ramp = 0;
    // Buoys that lie ahead of the ramp: where more of them lie behind it, the frame is turned by
    // a half (video jump types).
    std::span<const int> aheadOfRamp{};
    // Length and offset measures (by their two points) signed: positive away from the ramp.
    std::span<const TCoursePair> signedLengths{};
    std::span<const TCoursePair> signedOffsets{};

    // The sketch: the metres it shows either side of the axis (0: as far as the points go).
    long double sketchHalfWidth = 0;
    int sketchFontSize = 12; // points, on the sketch page
    TSketchPage sketchPage = TSketchPage::BelowTables;
    // Points whose label changes side when the cable runs clockwise.
    std::span<const int> cableAcross{};
    // The mirrored sketch (IsJumpMirrored): points whose label changes side, and pairs of points
    // that exchange their label places.
    std::span<const int> mirrorAcross{};
    std::span<const TCoursePair> mirrorPartners{};
};

// The row of a course type; a value outside the table gets a row of family None with no options.
const TCourseTypeInfo &CourseTypeInfo(TCourseType type);

// Every row, in the order of TCourseType.
std::span<const TCourseTypeInfo, kCourseTypeCount> CourseTypeTable();

inline TCourseFamily FamilyOf(TCourseType type) { return CourseTypeInfo(type).family; }

// The X axis an element's choice stands for: the first where the choice is out of range; none
// where the course type has no choice.
const TAxisChoice *XAxisOf(TCourseType type, int choice);

// The variant an element's choice stands for: 0 where it is out of range.
inline int SlalomVariantOf(int variant)
{
    return variant >= 0 && variant < kSlalomVariantCount ? variant : 0;
}

// The sketch is drawn mirrored: the jump goes the other way than the catalogue draws it.
inline bool IsJumpMirrored(TCourseType type, int jumpDirection)
{
    const TCourseTypeInfo &row = CourseTypeInfo(type);
    return row.jumpDirection && jumpDirection == (row.defaultJumpDirection == 0 ? 1 : 0);
}

} // namespace zandavo
