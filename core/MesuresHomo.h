#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "UnitHomo.h"

// The measure catalogue: the rule book of the course evaluation. Entries are numbered 1 to 501 and
// their order is the row order of the results table and of the print.

namespace zandavo {

// What a measure computes from its points (see EvaluateMeasure). Kinds 13 and 14 occur in no entry.
enum TMesureKind : std::uint8_t {
    mkCaption = 0,             // group caption: computes nothing, opens a group of rows
    mkLength = 1,              // length along the course
    mkOffset = 2,              // offset across the course
    mkDistance = 3,            // straight distance
    mkComposedDistance = 4,    // from P1 to the point (X of P2, Y of P3)
    mkAverageOffset = 5,       // mean offset of the selected points P2..P3 from P1
    mkGateBuoy = 6,            // buoy between two gates, expected value follows the gate distance
    mkAverageSignedOffset = 7, // mean signed offset of the selected points P1..P2 from P3
    mkAxisAngle = 8,           // angle to the course axis, degrees
    mkRampAngle = 9,           // ramp angle, degrees
    mkCoordinates = 10,        // coordinate listing relative to P1
    mkSightAngle = 11,         // angle of a sight line, degrees
    mkCircle = 12,             // error circle of P2
    mkAxisOffset13 = 13,
    mkAxisOffset14 = 14,
    mkCameraPosition = 15, // horizontal distance, height and vertical angle of a camera
};

// A set of catalogue point indices 0 to 219 (the points averaged by kinds 5 and 7).
struct TPointSelection {
    static constexpr int kCapacity = 256; // indices the bits can hold
    std::array<std::uint64_t, kCapacity / 64> bits{};

    constexpr bool Contains(int index) const
    {
        return index >= 0 && index < kCapacity && ((bits[index >> 6] >> (index & 63)) & 1u) != 0;
    }
    constexpr bool Empty() const { return (bits[0] | bits[1] | bits[2] | bits[3]) == 0; }
};

// Course set bits 0 to 15 are the course types; bit 22 marks an entry the sketch does not draw.
inline constexpr std::uint32_t kMesureNotDrawn = 1u << 22;

struct TMesureHomo {
    std::string_view caption;      // empty, a group title, or a format with %0:s %1:s %2:s
    std::string_view sketchPrefix; // written by the sketch before the value
    std::array<std::string_view, 4> columnCaptions{}; // group captions only
    std::uint32_t courseSet = 0;
    std::uint8_t variantSet = 0; // bit v: slalom variant v; empty: every variant
    TMesureKind kind = mkCaption;
    std::uint8_t p1 = 0; // catalogue point indices, 0 for none
    std::uint8_t p2 = 0;
    std::uint8_t p3 = 0;
    TPointSelection selection{};
    std::uint8_t sketchX = 0; // where the sketch writes the value; both 1: not drawn
    std::uint8_t sketchY = 0;
    long double exact = NoValue;         // NoValue for listings that are never checked
    std::array<long double, 4> limits{}; // Normal min, Normal max, Ranking min, Ranking max
    std::uint8_t severity = 0; // status a value outside its limits gets; 0 captions and listings

    constexpr bool HasCourse(TCourseType c) const { return ((courseSet >> c) & 1u) != 0; }
    constexpr bool HasVariant(int variant) const
    {
        return variantSet == 0 || (variant >= 0 && variant < 8 && ((variantSet >> variant) & 1u));
    }
    constexpr bool IsDrawn() const { return (courseSet & kMesureNotDrawn) == 0; }
    constexpr long double Min(THomoLevel level) const { return limits[level == hlRanking ? 2 : 0]; }
    constexpr long double Max(THomoLevel level) const { return limits[level == hlRanking ? 3 : 1]; }
};

// Index 0 is an empty placeholder so that entries keep their numbers.
extern const std::array<TMesureHomo, kMesureCount + 1> MesuresHomo;

// The numbers of the entries of one course type, ascending (every variant and level); the
// evaluation walks these instead of the whole catalogue.
std::span<const std::uint16_t> MesuresOfCourse(TCourseType courseType);

} // namespace zandavo
