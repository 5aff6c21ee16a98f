#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "UnitHomo.h"
#include "UserText.h"

// The point catalogue: every point any course type knows, indexed 0 to 219. Catalogue indices are
// the identity of a point everywhere (stored lines, measures, axis, derived points).

namespace zandavo {

// Bits 0 to 15 of a point's flags are the course types it belongs to; the bits above are roles.
using TPointFlags = std::uint32_t;

inline constexpr TPointFlags kPointCourseMask = 0xFFFFu;
inline constexpr TPointFlags kPointStation = 1u << 16;
inline constexpr TPointFlags kPointAxisIntermediate = 1u << 17;
inline constexpr TPointFlags kPointAxisStart = 1u << 18;
inline constexpr TPointFlags kPointAxisEnd = 1u << 19;
inline constexpr TPointFlags kPointAxisRole20 =
    1u << 20; // further axis roles, unused by the catalogue
inline constexpr TPointFlags kPointAxisRole21 = 1u << 21;
inline constexpr TPointFlags kPointNotDrawn = 1u << 22;
// No readings of its own: not shown in the points grid and never stored.
inline constexpr TPointFlags kPointComputed = 1u << 23;
inline constexpr TPointFlags kPointAxisRoles =
    kPointAxisIntermediate | kPointAxisStart | kPointAxisEnd | kPointAxisRole20 | kPointAxisRole21;

inline constexpr TPointFlags CourseBit(TCourseType c) { return TPointFlags{1} << c; }

enum TPointColour : std::uint8_t {
    pcRed = 0,
    pcYellow = 1,
    pcGreen = 2,
    pcBlue = 3,
    pcWhite = 4,
    pcBlack = 5,
};

struct TPointHomo {
    std::string_view name;        // trimmed; the key of the point's stored line ("B 1", "Ramp T1")
    std::string_view label;       // shown for the point; empty: the name
    std::string_view sketchLabel; // empty: the label rule
    std::string_view axisLabel;   // for the axis status text; empty: the name
    TPointFlags flags = 0;        // course set and roles, see the kPoint* bits
    long double labelX = 0;       // where the sketch writes the name, metres in the course frame
    long double labelY = 0;
    long double theoreticalX =
        0; // where the rules place the point; 0, 0 when it has no fixed place
    long double theoreticalY = 0;
    std::uint8_t labelSide = 0;                // 0, 1 or 2: label placement in the sketch
    std::uint8_t sketchLink = 0;               // related point for the sketch, 0 for none
    std::array<std::uint8_t, 3> derivedFrom{}; // catalogue indices, 0 ends the list
    TPointColour colour = pcBlack;
    TPointKind kind = pkNone;
    long double defaultBuoyDiameter = 0; // metres; 0 for points that are not buoys
};

extern const std::array<TPointHomo, kPointCount> PointsHomo;

// The catalogue's flags of every point, as a per-element starting copy: the course evaluation
// rewrites the axis roles of a copy, never the shared catalogue.
std::array<TPointFlags, kPointCount> CataloguePointFlags();

bool PointBelongsToCourse(int index, TCourseType c);
bool IsStationPoint(int index);
bool IsComputedPoint(int index);

// Catalogue indices of the points of course type c, in catalogue order; stored points only
// (no computed points) unless includeComputed.
std::vector<int> PointsOfCourse(TCourseType c, bool includeComputed);
// The same, built once per course type: the computation's loops walk these instead of the whole
// catalogue. Empty for a type out of range.
std::span<const int> CoursePointIndices(TCourseType c, bool includeComputed);

// The label when not empty, else the name.
std::string_view PointLabel(int index);
// The sketch label when not empty, else the point label.
std::string_view PointSketchLabel(int index);
// The axis label when not empty, else the name.
std::string_view PointAxisLabel(int index);

// "Gate buoy" / "Gate buoys" ...; empty for pkNone.
std::string_view PointKindName(TPointKind kind);
std::string_view PointKindPluralName(TPointKind kind);
std::optional<TTextKey> PointKindPluralKey(TPointKind kind);

// The first point of course type c (computed points included) whose name equals text once blanks,
// double quotes and single quotes are removed from both, ignoring ASCII letter case; 0 when none.
int FindPointByName(std::string_view text, TCourseType c);

} // namespace zandavo
