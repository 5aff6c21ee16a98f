#include "AudioSlalomRopes.h"

#include "AngleUnits.h"
#include "NumberText.h"

namespace zandavo {

std::string AudioRopeText(long double value) { return FormatFixed(6, 3, 0, value); }

long double ReadAudioWidth(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    return trimmed.empty() ? NoValue : ParseNumberText(trimmed).value;
}

bool AudioWidthAcceptable(std::string_view text)
{
    const long double v = ReadAudioWidth(text);
    return !HasValue(v) || (v >= kAudioWidthMin && v <= kAudioWidthMax);
}

} // namespace zandavo
