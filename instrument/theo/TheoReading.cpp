/*
 * Decodes the fields of a received record into a reading and decides whether the record is whole.
 * ReadTheoField reads one field at a fixed 1-based position or after its start text, and classes
 * it as absent, value, cut or damaged; degree-minute-second fields go through DmsValue.
 * CheckRecord bounds the record size with LongestRecord, reads the five fields in a fixed order,
 * checks the angle unit mark, converts the angles and builds the reading. ExtractField and
 * ProcessRecord are thin wrappers over these, and ReadingLine formats a reading for output.
 */
#include "TheoReading.h"

#include "AngleUnits.h"
#include "AsciiText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zandavo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A signed decimal number with a full stop, as an instrument writes it.
std::optional<long double> ParseDecimalNumber(std::string_view text)
{
    bool negative = false;
    // The sign is removed by hand because from_chars does not accept a leading "+". A second sign
    // after it, as in "+-5", is then refused.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    double value = 0;
    // The fixed format refuses exponents, so "1E3" is damaged rather than read as a thousand.
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string Number(long double x)
{
    if (!HasValue(x))
        return {};
    char text[64];
    // Fifteen significant digits; an absent value gives empty text.
    std::snprintf(text, sizeof text, "%.15Lg", x);
    return text;
}

} // namespace

std::optional<long double> DmsValue(long long raw, long double factor)
{
    long long power = 1;
    int k = 0;
    // Finds the power of ten equal to the factor: 10000 gives k = 4 and 100000 gives k = 5. Any
    // other factor, such as 5000 or 1, fails the check below.
    while (power < factor && k < 15) {
        power *= 10;
        ++k;
    }
    if (k < 4 || (long double)(power) != factor || raw == std::numeric_limits<long long>::min())
        return std::nullopt;
    // The smallest long long is refused above because negating it would overflow.
    const long long magnitude = raw < 0 ? -raw : raw;
    const long long secondsUnit = power / 10000; // one second
    // With factor 10000 and raw 1234530, the minutes are 4530 / 100 = 45, the seconds 30, and the
    // degrees 123 + 45/60 + 30/3600 = 123.7583... With factor 100000, raw 12345305 keeps one
    // decimal of the seconds: 305 tenths give 30.5 seconds.
    const long long minutes = magnitude % power / (secondsUnit * 100);
    const long long secondsScaled = magnitude % (secondsUnit * 100);
    if (minutes >= 60 || secondsScaled >= 60 * secondsUnit)
        return std::nullopt;
    const long double degrees = (long double)(magnitude / power) + minutes / 60.0L
                                + (long double)(secondsScaled) / (long double)(secondsUnit) / 3600;
    return raw < 0 ? -degrees : degrees;
}

bool IsDescribed(const TTheoField &field)
{
    return field.length > 0 && (field.startPos > 0 || !field.start.empty());
}

TTheoFieldRead ReadTheoField(std::string_view data, const TTheoField &field)
{
    using S = TTheoFieldState;
    // Positions are 1-based. A position of 0 means the field is found by searching for its start
    // text, and the value begins right after that text; when the text is missing, the field is
    // absent.
    long long position = field.startPos;
    if (position == 0 && !field.start.empty()) {
        const std::size_t at = data.find(field.start);
        position = at == std::string_view::npos ? 0 : (long long)(at) + 1;
    }
    if (position <= 0 || field.length <= 0)
        return {};
    const long long first = position - 1 + (long long)(field.start.size());
    // A field that starts past the data's end is absent; one that starts inside the data but runs
    // past its end is cut.
    if (first >= (long long)(data.size()))
        return {};
    if (first + field.length > (long long)(data.size()))
        return {S::Cut};
    const std::size_t from = std::size_t(first);
    const std::size_t to = from + std::size_t(field.length);
    const std::string_view raw = data.substr(from, to - from);
    const bool decimal = field.format == TTheoFieldFormat::Decimal;
    const auto inNumber = [decimal](char c) { return IsDigit(c) || (decimal && c == '.'); };
    // A field whose edge falls inside a number reads only a part of it.
    if ((from > 0 && inNumber(data[from - 1]) && inNumber(raw.front()))
        || (to < data.size() && inNumber(data[to]) && inNumber(raw.back())))
        return {S::Cut};
    const std::string_view text = Trimmed(raw);
    // Blank text, a leading letter ("E103") or no digit at all means the instrument gave no value,
    // and the record may still be good.
    if (text.empty() || IsLetter(text.front()) || std::none_of(text.begin(), text.end(), IsDigit))
        return {};
    // A factor of 0 is taken as 1.
    const long double factor = field.factor == 0 ? 1 : field.factor;
    if (decimal) {
        const auto value = ParseDecimalNumber(text);
        return value ? TTheoFieldRead{S::Value, *value / factor} : TTheoFieldRead{S::Damaged};
    }
    const auto raw64 = ParseDecimal(text);
    if (!raw64)
        return {S::Damaged};
    if (field.format == TTheoFieldFormat::Dms) {
        const auto degrees = DmsValue(*raw64, factor);
        return degrees ? TTheoFieldRead{S::Value, *degrees} : TTheoFieldRead{S::Damaged};
    }
    return {S::Value, (long double)(*raw64) / factor};
}

std::optional<long double> ExtractField(std::string_view record, const TTheoField &field)
{
    const TTheoFieldRead read = ReadTheoField(record, field);
    if (read.state != TTheoFieldState::Value)
        return std::nullopt;
    return read.value;
}

std::size_t LongestRecord(const TTheoConfiguration &c)
{
    // A configured length is the limit by itself, whatever the fields reach.
    if (c.length > 0)
        return std::size_t(c.length);
    std::size_t reach = c.start.size();
    std::size_t marked = 0; // fields found by their start text may stand anywhere
    for (const TTheoField *field : {&c.pointNumber, &c.horizontalAngle, &c.verticalAngle,
                                    &c.slopeDistance, &c.horizontalDistance}) {
        if (!IsDescribed(*field))
            continue;
        const std::size_t size = field->start.size() + std::size_t(field->length);
        if (field->startPos > 0)
            reach = std::max(reach, std::size_t(field->startPos) - 1 + size);
        else
            marked += size + 1;
    }
    // Example: no start text; one field at position 5 with length 8, so the reach is 12; one field
    // found by start text "SD" with length 6, adding 2 + 6 + 1 = 9; end text CR LF. The result is
    // 2 * (12 + 9) + 2 = 44 bytes.
    return 2 * (reach + marked) + c.end.size();
}

TTheoCheck CheckRecord(std::string_view record, const TTheoConfiguration &c, TTheoNeeds needs)
{
    if (!c.end.empty() && c.length > 0 && record.size() > std::size_t(c.length))
        return {std::nullopt, "record of " + std::to_string(record.size())
                                  + " bytes, longer than the profile's "
                                  + std::to_string(c.length)};
    if (record.size() > LongestRecord(c))
        return {std::nullopt, "record too long for the profile"};
    // Fields are read from the record without its end text, so the bytes of the end text lie
    // outside every field.
    std::string_view data = record;
    if (!c.end.empty() && data.size() >= c.end.size()
        && data.substr(data.size() - c.end.size()) == c.end)
        data.remove_suffix(c.end.size());

    // The point number is always read as a plain integer, whatever factor or format the profile
    // gives it.
    TTheoField point = c.pointNumber;
    point.factor = 1;
    point.format = TTheoFieldFormat::Integer;
    struct TNamedField {
        const TTheoField *field;
        const char *name;
    };
    const TNamedField fields[] = {{&point, "point number"},
                                  {&c.horizontalAngle, "horizontal angle"},
                                  {&c.verticalAngle, "vertical angle"},
                                  {&c.slopeDistance, "slope distance"},
                                  {&c.horizontalDistance, "horizontal distance"}};
    TTheoFieldRead read[5];
    // Fields are checked in this order, and the first one that is cut or damaged names the
    // problem.
    for (std::size_t i = 0; i < 5; ++i) {
        read[i] = ReadTheoField(data, *fields[i].field);
        if (read[i].state == TTheoFieldState::Cut)
            return {std::nullopt, std::string(fields[i].name) + " field cut"};
        if (read[i].state == TTheoFieldState::Damaged)
            return {std::nullopt, std::string(fields[i].name) + " field damaged"};
    }
    const auto present = [&](std::size_t i) { return read[i].state == TTheoFieldState::Value; };
    if (!present(1))
        return {std::nullopt, "no horizontal angle"};
    if (IsDescribed(c.verticalAngle) && !present(2))
        return {std::nullopt, "no vertical angle"};
    const auto unitName = [](std::optional<TAngleUnit> unit) {
        return unit ? std::string(AngleUnitListName(*unit)) : std::string("a unit not stated");
    };
    // The unit mark is looked for in the whole record, at its 1-based position. A record too short
    // to reach that position fails as well.
    if (c.angleUnitPos > 0 && !c.angleUnitText.empty()
        && (std::size_t(c.angleUnitPos) > record.size()
            || record.substr(std::size_t(c.angleUnitPos) - 1, c.angleUnitText.size())
                   != c.angleUnitText)) {
        std::string problem =
            "angles in an unknown unit, not the profile's " + unitName(c.angleUnit);
        if (needs.angleUnit)
            problem += " (the element is in " + unitName(needs.angleUnit) + ")";
        return {std::nullopt, problem};
    }
    // Conversion goes through radians, and happens only when both units are known and differ.
    if (c.angleUnit && needs.angleUnit && *c.angleUnit != *needs.angleUnit) {
        for (const std::size_t i : {std::size_t(1), std::size_t(2)}) {
            if (present(i))
                read[i].value =
                    FromRadians(*needs.angleUnit, ToRadians(*c.angleUnit, read[i].value));
        }
    }

    TTheoReading reading;
    // A point number whose size is 2e9 or more stays 0, because it would not fit an int.
    if (present(0) && std::fabs(read[0].value) < 2e9L)
        reading.pointNumber = int(std::lround(double(read[0].value)));
    reading.horizontalAngle = read[1].value;
    reading.verticalAngle = present(2) ? read[2].value : NoValue;
    const auto distance = [&](std::size_t i) {
        return present(i) && read[i].value != 0 ? read[i].value : NoValue;
    };
    reading.slopeDistance = distance(3);
    reading.horizontalDistance = distance(4);
    if (needs.distance && !HasValue(reading.slopeDistance) && !HasValue(reading.horizontalDistance))
        return {std::nullopt, "no distance"};
    reading.verticalMode = c.verticalMode;
    return {reading, {}};
}

std::optional<TTheoReading> ProcessRecord(std::string_view record, const TTheoConfiguration &c)
{
    return CheckRecord(record, c).reading;
}

std::string ReadingLine(const TTheoReading &r)
{
    // A point number of 0 gives an empty first column.
    std::string line = r.pointNumber != 0 ? std::to_string(r.pointNumber) : std::string();
    for (const long double x :
         {r.horizontalAngle, r.verticalAngle, r.slopeDistance, r.horizontalDistance}) {
        line += '\t';
        line += Number(x);
    }
    line += '\t';
    line += r.verticalMode;
    return line;
}

} // namespace zandavo
