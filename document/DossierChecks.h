#pragma once

#include <string>

#include "DossierFieldDef.h"
#include "ElementType.h"

// The rule book's limits for the measured values of a dossier.

namespace zandavo {

// Limits of one ramp height row: lengths and height in metres, ratios height / length.
struct TRampLimits {
    long double minLength;
    long double maxLength;
    long double maxHeight;
    long double minRatio;
    long double nominalRatio;
    long double maxRatio;
};

// The row's limits for the dossier kind; the cableski dossier differs in the 1m80 row.
const TRampLimits &RampLimits(TElementType kind, TRampRow row);

// "0.266 (0.261-0.271)": nominal, minimum and maximum ratio of the row.
std::string RatioToleranceCaption(TElementType kind, TRampRow row);

// Range limits of the single-value checks.
struct TCheckRange {
    long double low;
    long double high;
};
inline constexpr TCheckRange kRampWidthRange{3.7L, 4.3L};
inline constexpr long double kMinUnderWater = 0.5L;
inline constexpr long double kRampMarkTolerance = 0.01L;
inline constexpr long double kMaxCentreDeviation = 2.5L; // cm
inline constexpr long double kMinDeviationPoint = 1.5L;  // m
inline constexpr TCheckRange kAverageSideWidthRange{1.035L, 1.265L};
inline constexpr long double kMaxAverageSideWidthDifference = 0.04L;
inline constexpr TCheckRange kBpmsGateWidthRange{1.188L, 1.313L};
inline constexpr TCheckRange kBpmsSideWidthRange{11.48L, 11.54L};
inline constexpr TCheckRange kJumpCourseWidthRange{3.9L, 4.1L};
inline constexpr TCheckRange kJumpRampCentreRange{14.85L, 15.15L};
inline constexpr TCheckRange kApronRatioRange{0.5L, 0.883L};
inline constexpr long double kMaxUnevenHeights = 0.025L;

// Whether the value lies within the range, with a small allowance for the binary representation
// of typed decimals (3.7 typed is 3.7 exactly as far as the rule book is concerned).
bool InRange(long double value, TCheckRange range);

} // namespace zandavo
