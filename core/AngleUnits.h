#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "NumberText.h"
#include "UnitHomo.h"
#include "UserText.h"

// Angle conversions between the survey angle units and radians, and the text forms of numbers.
// NoValue passes through every conversion unchanged.

namespace zandavo {

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kDegreesPerRadian = 57.295779513082320877L;

// Minute-second degrees are typed as D.MMSS: 12 degrees 30 minutes 45.5 seconds is 12.30455.
long double DmsToDegrees(long double x);

// Inline: the survey computation converts every reading.
inline long double ToRadians(TAngleUnit unit, long double x)
{
    if (x == NoValue)
        return NoValue;
    switch (unit) {
    case auGrades:
        return x * kPi / 200;
    case auDecimalDegrees:
        return x * kPi / 180;
    case auMinSecDegrees:
        return DmsToDegrees(x) * kPi / 180;
    case auRadians:
        return x;
    }
    return x;
}

// For display. Values of 8 turns or more (|x| >= 8 pi) are returned unchanged; otherwise the result
// lies in one turn of the unit [0, turn).
long double FromRadians(TAngleUnit unit, long double x);

// Into [0, turn): turn 400 for selector 0 (grades), 2 pi for selector 3 (radians), 360 for the
// others. Values of 4 turns or more either way are returned unchanged.
long double NormalizeAngle(int turnSelector, long double x);

// x right-aligned in at least width characters with decimals + trim decimals, then up to trim
// trailing zeros removed. NoValue gives the empty text.
std::string FormatFixed(int width, int decimals, int trim, long double x,
                        char decimalSeparator = '.');

// The stored number pattern: at least four and at most nine decimals, full stop; NoValue empty.
// A value that would round to NoValue's text gets as many decimals as it takes to read back.
std::string FormatStored(long double x);

// Buoy diameters and sight heights are held in metres and shown in centimetres ("20.0" for 0.2);
// NoValue and 0 give the empty text, a negative value shows with its sign.
std::string FormatCentimetres(long double metres, char decimalSeparator = '.');

// The empty text gives NoValue; otherwise the tolerant number, taken as centimetres when its
// magnitude is 1 or more (so "20" and "0.20" both mean 0.20 m, "-5" means -0.05 m).
long double ParseCentimetres(std::string_view text, TNumberSeparators separators = {});

// "Grades", "Decimal Degrees", "Minute-Second Degrees", "Radians": the stored Unit values.
std::string_view AngleUnitStoredName(TAngleUnit unit);
// "Grades", "Decimal degrees", "Min sec degrees", "Radians": the editor's unit list.
std::string_view AngleUnitListName(TAngleUnit unit);
std::optional<TTextKey> AngleUnitListKey(TAngleUnit unit);

} // namespace zandavo
