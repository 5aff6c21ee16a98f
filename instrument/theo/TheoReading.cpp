#include "TheoReading.h"

#include "AsciiText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zandavo {

namespace {

// A signed decimal number with a full stop, as an instrument writes it.
std::optional<long double> ParseDecimalNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

// D..DMMSS over 10^k (k >= 4 decimals, the last k - 4 of them tenths, hundredths... of seconds)
// into decimal degrees; nothing when the factor is no such power or the minutes or seconds are 60
// or more.
std::optional<long double> DmsValue(long long raw, long double factor)
{
    long long power = 1;
    int k = 0;
    while (power < factor && k < 15) {
        power *= 10;
        ++k;
    }
    if (k < 4 || (long double)(power) != factor || raw == std::numeric_limits<long long>::min())
        return std::nullopt;
    const long long magnitude = raw < 0 ? -raw : raw;
    const long long secondsUnit = power / 10000; // one second
    const long long minutes = magnitude % power / (secondsUnit * 100);
    const long long secondsScaled = magnitude % (secondsUnit * 100);
    if (minutes >= 60 || secondsScaled >= 60 * secondsUnit)
        return std::nullopt;
    const long double degrees = (long double)(magnitude / power) + minutes / 60.0L +
                                (long double)(secondsScaled) / (long double)(secondsUnit) / 3600;
    return raw < 0 ? -degrees : degrees;
}

std::string Number(long double x)
{
    if (!HasValue(x))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", x);
    return text;
}

} // namespace

std::optional<long double> ExtractField(std::string_view record, const TTheoField &field)
{
    long long position = field.startPos;
    if (position == 0 && !field.start.empty()) {
        const std::size_t at = record.find(field.start);
        position = at == std::string_view::npos ? 0 : (long long)(at) + 1;
    }
    if (position <= 0 || field.length <= 0)
        return std::nullopt;
    const long long first = position - 1 + (long long)(field.start.size());
    if (first + field.length > (long long)(record.size()))
        return std::nullopt;
    const std::string_view text = Trimmed(record.substr(std::size_t(first), field.length));
    const long double factor = field.factor == 0 ? 1 : field.factor;
    if (field.format == TTheoFieldFormat::Decimal) {
        const auto value = ParseDecimalNumber(text);
        if (!value)
            return std::nullopt;
        return *value / factor;
    }
    const auto raw = ParseDecimal(text);
    if (!raw)
        return std::nullopt;
    if (field.format == TTheoFieldFormat::Dms)
        return DmsValue(*raw, factor);
    return (long double)(*raw) / factor;
}

std::optional<TTheoReading> ProcessRecord(std::string_view record, const TTheoConfiguration &c)
{
    TTheoReading reading;
    const auto horizontalAngle = ExtractField(record, c.horizontalAngle);
    if (!horizontalAngle)
        return std::nullopt;
    reading.horizontalAngle = *horizontalAngle;
    reading.verticalAngle = ExtractField(record, c.verticalAngle).value_or(NoValue);
    const auto distance = [&](const TTheoField &field) {
        const auto value = ExtractField(record, field);
        return value && *value != 0 ? *value : NoValue;
    };
    reading.slopeDistance = distance(c.slopeDistance);
    reading.horizontalDistance = distance(c.horizontalDistance);
    TTheoField point = c.pointNumber;
    point.factor = 1;
    point.format = TTheoFieldFormat::Integer;
    if (const auto number = ExtractField(record, point); number && std::fabs(*number) < 2e9L)
        reading.pointNumber = int(std::lround(double(*number)));
    reading.verticalMode = c.verticalMode;
    return reading;
}

std::string ReadingLine(const TTheoReading &r)
{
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
