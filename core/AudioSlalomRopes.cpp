#include "AudioSlalomRopes.h"

#include <cmath>

#include "AngleUnits.h"
#include "NumberText.h"

namespace zandavo {

// Three decimals, more when typed: a width is checked and kept as typed, never as rounded (0.9796
// is below the minimum, 0.980 would not be).
std::string AudioRopeText(long double value)
{
    if (!HasValue(value) || std::fabs(value * 1000 - std::round(value * 1000)) < 1e-6L)
        return FormatFixed(6, 3, 0, value);
    return FormatFixed(6, 3, 6, value);
}

long double ReadAudioWidth(std::string_view text)
{
    const std::string typed = TypedNumberText(text);
    return typed.empty() ? NoValue : ParseNumberText(typed).value;
}

bool AudioWidthAcceptable(std::string_view text)
{
    const long double v = ReadAudioWidth(text);
    return !HasValue(v) || (v >= kAudioWidthMin && v <= kAudioWidthMax);
}

} // namespace zandavo
