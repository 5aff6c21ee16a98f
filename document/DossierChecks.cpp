#include "DossierChecks.h"

#include <array>
#include <cstdio>

namespace zandavo {

namespace {

// Rows in TRampRow order: min length, max length, max height, min, nominal and max ratio.
constexpr std::array<TRampLimits, kRampRowCount> kRampTable = {{
    {6.5L, 7.0L, 1.15L, 0.145L, 0.150L, 0.155L},
    {6.5L, 7.0L, 1.33L, 0.185L, 0.190L, 0.195L},
    {6.5L, 7.0L, 1.505L, 0.210L, 0.215L, 0.218L},
    {6.5L, 7.0L, 1.645L, 0.230L, 0.235L, 0.238L},
    {6.5L, 7.0L, 1.785L, 0.250L, 0.255L, 0.258L},
    {6.75L, 7.0L, 1.86L, 0.261L, 0.266L, 0.271L},
}};
constexpr TRampLimits kCableski180 = {6.5L, 7.0L, 1.883L, 0.264L, 0.269L, 0.274L};

// Typed values are decimal; a value equal to a limit in its decimal form counts as inside.
constexpr long double kSlack = 1e-9L;

} // namespace

const TRampLimits &RampLimits(TElementType kind, TRampRow row)
{
    if (kind == etCableskiDossier && row == rr180)
        return kCableski180;
    return kRampTable[std::size_t(row) % kRampTable.size()];
}

std::string RatioToleranceCaption(TElementType kind, TRampRow row)
{
    const TRampLimits &l = RampLimits(kind, row);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%5.3Lf (%5.3Lf-%5.3Lf)", l.nominalRatio, l.minRatio,
                  l.maxRatio);
    return buffer;
}

bool InRange(long double value, TCheckRange range)
{
    return value >= range.low - kSlack && value <= range.high + kSlack;
}

} // namespace zandavo
