/*
 * Turns a profile's ini text into a TTheoConfiguration, each key taking its default when missing
 * or unreadable. Small helpers map key texts onto enum values, and ReadField builds each field.
 * Only the four measured fields read a factor and a format.
 */
#include "TheoConfiguration.h"

#include "AsciiText.h"
#include "TheoEscapes.h"
#include "TheoIniText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zandavo {

namespace {

// A missing Baudrate gives 4800, which is listed, while an unlisted text gives 9600.
constexpr std::array<int, 15> kBaudRates = {110,   300,   600,    1200,   2400,
                                            4800,  9600,  14400,  19200,  38400,
                                            56000, 57600, 115200, 128000, 256000};

int ProfileDataBits(std::string_view text)
{
    // "7" gives 7; "9", "10" and "" give 8.
    return text.size() == 1 && text[0] >= '5' && text[0] <= '8' ? text[0] - '0' : 8;
}

TTheoStopBits ProfileStopBits(int value)
{
    // Example: 3 gives one stop bit.
    return value == 0   ? TTheoStopBits::OneAndHalf
           : value == 2 ? TTheoStopBits::Two
                        : TTheoStopBits::One;
}

TTheoParity ProfileParity(std::string_view text)
{
    // Only the first character counts: "Odd", "o" and "1" give odd; "Mark" gives none.
    const char first = text.empty() ? '\0' : char(ToLowerAscii(text.front()));
    if (first == 'o' || first == '1')
        return TTheoParity::Odd;
    if (first == 'e' || first == '2')
        return TTheoParity::Even;
    return TTheoParity::None;
}

// An integer factor as the other integers, else a decimal number with a full stop (feet to
// metres); a factor of 0 or one that cannot be read divides by 1.
long double ProfileFactor(const TTheoIniText &ini, std::string_view section)
{
    const auto text = ini.Value(section, "Factor");
    if (!text)
        return 1;
    // "0" gives 1 and "100" gives 100; non-integer text goes on to the decimal parse.
    if (const auto integer = ParseProfileInteger(*text))
        return *integer == 0 ? 1 : *integer;
    const std::string_view decimal = Trimmed(*text);
    double value = 0;
    // The fixed format accepts "0.3048" but not "3e2", and trailing text rejects the whole value.
    const auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value,
                                           std::chars_format::fixed);
    // Negative factors pass; only zero, non-finite or unreadable values give 1.
    if (decimal.empty() || ec != std::errc() || end != decimal.data() + decimal.size()
        || !std::isfinite(value) || value == 0)
        return 1;
    return value;
}

TTheoFieldFormat ProfileFormat(std::string_view text)
{
    if (EqualsNoCase(text, "Decimal"))
        return TTheoFieldFormat::Decimal;
    if (EqualsNoCase(text, "DMS"))
        return TTheoFieldFormat::Dms;
    // Any other text, the empty text included, gives Integer.
    return TTheoFieldFormat::Integer;
}

TTheoField ReadField(const TTheoIniText &ini, std::string_view section, bool withFactor)
{
    TTheoField field;
    field.start = DecodeEscapes(ini.Text(section, "Start"));
    // A missing StartPos or Length reads as 0.
    field.startPos = ini.Integer(section, "StartPos", 0);
    field.length = ini.Integer(section, "Length", 0);
    // Without a factor, the field keeps a factor of 1 and the Integer format.
    if (withFactor) {
        field.factor = ProfileFactor(ini, section);
        field.format = ProfileFormat(ini.Text(section, "Format"));
    }
    return field;
}

} // namespace

std::optional<TAngleUnit> ProfileAngleUnit(std::string_view text)
{
    text = Trimmed(text);
    if (EqualsNoCase(text, "Grades") || EqualsNoCase(text, "Gon"))
        return auGrades;
    if (EqualsNoCase(text, "Degrees"))
        return auDecimalDegrees;
    if (EqualsNoCase(text, "DMS"))
        return auMinSecDegrees;
    return std::nullopt;
}

int ProfileBaudRate(std::string_view text)
{
    text = Trimmed(text);
    for (const int rate : kBaudRates) {
        // The trimmed text must match exactly: "9600 " gives 9600, while "4800.0" falls back to
        // 9600.
        if (text == std::to_string(rate))
            return rate;
    }
    return 9600;
}

TTheoConfiguration ReadTheoConfiguration(std::string_view text)
{
    const TTheoIniText ini(text);
    TTheoConfiguration c;
    c.baudRate = ProfileBaudRate(ini.Text("Com", "Baudrate", "4800"));
    c.dataBits = ProfileDataBits(ini.Text("Com", "Databits", "8"));
    c.stopBits = ProfileStopBits(ini.Integer("Com", "Stopbits", 1));
    c.parity = ProfileParity(ini.Text("Com", "Parity", "None"));

    c.start = DecodeEscapes(ini.Text("Data", "Start"));
    c.end = DecodeEscapes(ini.Text("Data", "End"));
    c.length = ini.Integer("Data", "Length", 0);
    c.acknowledgement = DecodeEscapes(ini.Text("Data", "Return"));
    c.acknowledgeAll = ini.Integer("Data", "ReturnAlways", 0) != 0;
    // Values are trimmed as read already; the trigger texts are decoded the same way.
    c.triggerCommand = DecodeEscapes(ini.Text("TriggerButton", "Command"));
    c.triggerAnswer = DecodeEscapes(ini.Text("TriggerButton", "Return"));

    c.pointNumber = ReadField(ini, "PointNumber", false);
    c.horizontalAngle = ReadField(ini, "HorzAngle", true);
    c.verticalAngle = ReadField(ini, "VertAngle", true);
    c.slopeDistance = ReadField(ini, "SlopeDistance", true);
    c.horizontalDistance = ReadField(ini, "HorzDistance", true);
    const std::string mode = ini.Text("VertAngle", "Mode", "H");
    // Any text beginning with v or V gives 'V'; all else, the empty text included, gives 'H'.
    c.verticalMode = !mode.empty() && ToLowerAscii(mode.front()) == 'v' ? 'V' : 'H';
    // The unit is read from HorzAngle but applies to both angles; unknown text leaves it unset.
    c.angleUnit = ProfileAngleUnit(ini.Text("HorzAngle", "Unit"));
    c.angleUnitPos = ini.Integer("HorzAngle", "UnitPos", 0);
    c.angleUnitText = DecodeEscapes(ini.Text("HorzAngle", "UnitText"));
    return c;
}

} // namespace zandavo
