#pragma once

#include <array>
#include <string>
#include <string_view>

#include "UnitHomo.h"

// The rope deviations of an audio slalom survey: for nine rope lengths the centre width measured
// left and right of the boat's centre line, which must lie between 0.98 m and 1.04 m.

namespace zandavo {

// The rope lengths as the table shows them (a tenth of the rope: 1.825 for 18.25 m).
inline constexpr std::array<long double, 9> kAudioRopeLengths{1.825L, 1.600L, 1.425L,
                                                              1.300L, 1.200L, 1.125L,
                                                              1.075L, 1.025L, 0.975L};
inline constexpr long double kAudioWidthExact = 1.01L;
inline constexpr long double kAudioWidthMin = 0.98L;
inline constexpr long double kAudioWidthMax = 1.04L;

// Every number of the table: three decimals, or up to nine where the value has them (a width is
// shown as typed); empty for NoValue.
std::string AudioRopeText(long double value);

// A typed width: empty gives NoValue, anything else the tolerant number (0 without digits).
long double ReadAudioWidth(std::string_view text);

// Empty, or a value from the minimum to the maximum width.
bool AudioWidthAcceptable(std::string_view text);

} // namespace zandavo
