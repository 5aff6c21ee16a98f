#include "AngleUnits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zandavo {

namespace {

long double IntoOneTurn(long double x, long double turn)
{
    while (x >= turn)
        x -= turn;
    while (x < 0)
        x += turn;
    return x;
}

long double DmsFromDegrees(long double degrees)
{
    const long double d = std::trunc(degrees);
    const long double minutesAll = (degrees - d) * 60;
    const long double minutes = std::trunc(minutesAll);
    const long double seconds = (minutesAll - minutes) * 60;
    return d + minutes / 100 + seconds / 10000;
}

} // namespace

long double DmsToDegrees(long double x)
{
    if (x < 0)
        return -DmsToDegrees(-x);
    const long double d = std::trunc(x);
    // The small addition keeps a typed 12.3045 from becoming 30 minutes 44.99999 seconds.
    const long double m = (x - d) * 100 + 0.0000001L;
    const long double wholeMinutes = std::trunc(m);
    return d + wholeMinutes / 60 + (m - wholeMinutes) / 36;
}

long double FromRadians(TAngleUnit unit, long double x)
{
    if (x == NoValue)
        return NoValue;
    if (x <= -8 * kPi || x >= 8 * kPi)
        return x;
    switch (unit) {
    case auGrades:
        return IntoOneTurn(x * 200 / kPi, 400);
    case auDecimalDegrees:
        return IntoOneTurn(x * 180 / kPi, 360);
    case auMinSecDegrees:
        // Brought into one turn as degrees first: adding 360 to a negative D.MMSS value would
        // give minutes and seconds that are not a valid D.MMSS angle.
        return DmsFromDegrees(IntoOneTurn(x * 180 / kPi, 360));
    case auRadians:
        return IntoOneTurn(x, 2 * kPi);
    }
    return x;
}

long double NormalizeAngle(int turnSelector, long double x)
{
    if (x == NoValue)
        return NoValue;
    const long double turn = turnSelector == 0 ? 400.0L : turnSelector == 3 ? 2 * kPi : 360.0L;
    if (x <= -4 * turn || x >= 4 * turn)
        return x;
    return IntoOneTurn(x, turn);
}

std::string FormatFixed(int width, int decimals, int trim, long double x, char decimalSeparator)
{
    if (x == NoValue)
        return {};
    std::array<char, 128> buffer{};
    const int precision = std::max(0, decimals) + std::max(0, trim);
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::fixed, precision);
    if (ec != std::errc()) // beyond any survey value; written in full precision instead
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
    std::string text(buffer.data(), end);
    // A value that rounds to zero is written without a sign.
    if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    for (char &ch : text) {
        if (ch == '.')
            ch = decimalSeparator;
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    for (int i = 0; i < trim && !text.empty() && text.back() == '0'; ++i)
        text.pop_back();
    return text;
}

std::string FormatStored(long double x)
{
    std::string text = FormatFixed(0, 4, 5, x);
    // A value within rounding of NoValue would be written as NoValue's text and read back as an
    // empty cell: it gets the digits that keep it apart.
    if (x != NoValue && text == "-0.00001") {
        std::array<char, 128> buffer{};
        const auto end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed)
                .ptr;
        text.assign(buffer.data(), end);
    }
    return text;
}

std::string FormatCentimetres(long double metres, char decimalSeparator)
{
    // No value and 0 show as an empty cell; a negative value shows, so that it can be seen.
    if (metres == NoValue || metres == 0 || std::isnan(metres))
        return {};
    // Always centimetres, so that the text reads back through ParseCentimetres as the same value.
    return FormatFixed(4, 1, 0, metres * 100, decimalSeparator);
}

long double ParseCentimetres(std::string_view text, TNumberSeparators separators)
{
    if (Trimmed(text).empty())
        return NoValue;
    const long double x = ParseNumberText(text, separators).value;
    return std::fabs(x) >= 1 ? x / 100 : x;
}

std::string_view AngleUnitStoredName(TAngleUnit unit)
{
    static constexpr std::array<std::string_view, 4> kNames = {"Grades", "Decimal Degrees",
                                                               "Minute-Second Degrees", "Radians"};
    return unit < kNames.size() ? kNames[unit] : std::string_view{};
}

std::optional<TTextKey> AngleUnitListKey(TAngleUnit unit)
{
    if (unit > auRadians)
        return std::nullopt;
    return TTextKey(int(TTextKey::UnitGrades) + int(unit));
}

std::string_view AngleUnitListName(TAngleUnit unit)
{
    const std::optional<TTextKey> key = AngleUnitListKey(unit);
    return key ? EnglishText(*key) : std::string_view{};
}

} // namespace zandavo
