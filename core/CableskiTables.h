#pragma once

#include <array>
#include <string>
#include <vector>

#include "SurveyElement.h"

// The reference tables of a cableski survey: for each standard rope the length to set once the
// mean cable height is allowed for, and for each standard speed the time in which each timed
// length is covered.

namespace zandavo {

inline constexpr std::array<int, 9> kCableskiSlalomSpeeds{58, 55, 52, 49, 46, 43, 40, 37, 34};
inline constexpr std::array<int, 7> kCableskiJumpSpeeds{57, 54, 51, 48, 45, 42, 39};

struct TCableskiRope {
    long double length;    // metres
    long double tolerance; // metres, either way
};
inline constexpr std::array<TCableskiRope, 11> kCableskiRopes{{
    {23.00L, 0.3L},
    {18.25L, 0.15L},
    {16.00L, 0.15L},
    {14.25L, 0.15L},
    {13.00L, 0.075L},
    {12.00L, 0.075L},
    {11.25L, 0.075L},
    {10.75L, 0.075L},
    {10.25L, 0.075L},
    {9.75L, 0.075L},
    {9.50L, 0.075L},
}};

// Four text columns per row; row 0 holds the titles.
using TCableskiRow = std::array<std::string, 4>;

// The mean of the heights that are present; 0 when none is.
long double MeanCableHeight(const std::array<long double, 3> &heights);

// "Ropes", "Exact", "Min", "Max": each rope with its exact length sqrt(R^2 + H^2) for the mean
// height H, and that length less and plus the rope's tolerance. 12 rows.
std::vector<TCableskiRow> CableskiRopesTable(const std::array<long double, 3> &heights);

// "Speeds", "Exact", "Min", "Max": a caption row and the speed rows of each timed length (slalom,
// jump C1-C2, jump C3-C4); times in seconds at the speed, half a km/h faster (Min) and slower
// (Max). An empty length leaves its time cells empty. 27 rows.
std::vector<TCableskiRow> CableskiSpeedsTable(const std::array<long double, 4> &lengths);

// The timed lengths a cableski survey starts with: slalom 259 m and jump C1-C2 82 m, or the jump
// length equal to a typed slalom length. Returns whether a length was set.
bool ApplyCableskiLengthDefaults(TSurveyElement &e);

} // namespace zandavo
