#pragma once

#include <string>
#include <vector>

#include "SurveyElement.h"

// What to do on the water: for every point of a computed survey that the rules place, the move
// that brings it to its exact place, and which failing measures that move puts right.

namespace zandavo {

struct TPointCorrection {
    int index = 0;           // catalogue point
    long double x = NoValue; // computed position, course frame (metres)
    long double y = NoValue;
    long double toX = NoValue; // its exact place, course frame
    long double toY = NoValue;
    long double dx = 0; // the move, course frame (to - from)
    long double dy = 0;
    // The move along the course axis, positive towards the axis end ("towards the end gate"),
    // and across it, positive towards the axis line (the boat path); for a point on the axis
    // line, positive to the left of the axis direction.
    long double along = 0;
    long double across = 0;
    long double distance = 0;
    // Direction of the move in degrees [0, 360), counter-clockwise from the axis direction.
    long double bearingDeg = 0;
    // Failing measures this move is needed for: each one that the move alone puts within its
    // limits, and each one no single move puts right whose deviation this move makes smaller.
    std::vector<int> fixes;
};

// Every correction of a recalculated element, the ones needed for a failing measure first, then
// by distance, largest first. Points without an exact place (towers, cameras, ramps) and computed
// points are left out.
std::vector<TPointCorrection> ComputeCorrections(const TSurveyElement &element);

// A move shorter than this is "at its place" (metres): the last digit a survey shows.
inline constexpr long double kNoMove = 0.0005L;

// "along the axis towards the end 0.120 m, towards the boat path 0.040 m" (Windows-1252, full
// stop); "at its place" for a move below kNoMove.
std::string DescribeCorrection(const TPointCorrection &correction, char decimalSeparator = '.');

} // namespace zandavo
