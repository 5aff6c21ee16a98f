/*
 * Converts between calendar date-times and a day count from 30 December 1899, with the time of day
 * as the fraction, using std::chrono civil days. ParseSurveyDateTime first maps the separators and
 * splits the date from the time at the first blank. ReadNumbers then reads the fields, which are
 * checked as a calendar date and a time of day before they are encoded.
 */
#include "SurveyDateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "NumberText.h"

namespace zandavo {

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
constexpr long long kMsPerDay = 86400000;

// Splits "a<sep>b<sep>c" into unsigned numbers; fails on anything else (empty parts included).
bool ReadNumbers(std::string_view text, char separator, std::vector<int> &numbers,
                 std::size_t maxDigits)
{
    numbers.clear();
    std::size_t start = 0;
    while (true) {
        // find returns npos when no separator is left, so min makes the last part run to the end.
        // from_chars must consume the whole part, so any stray character fails.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (part.empty() || part.size() > maxDigits)
            return false;
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || ptr != part.data() + part.size())
            return false;
        numbers.push_back(value);
        if (end == text.size())
            return true;
        start = end + 1;
    }
}

} // namespace

double EncodeDateTime(int y, int mo, int d, int h, int mi, int s, int ms)
{
    const sys_days date{year{y} / month{unsigned(mo)} / day{unsigned(d)}};
    // Day numbers count from the epoch: 31 December 1899 is 1, 1 January 1900 is 2, 29 December
    // 1899 is -1.
    const double days = double((date - kEpoch).count());
    // Example: 12:30 is 45,000,000 ms out of 86,400,000, a fraction of 0.520833.
    const double fraction = double(((h * 60LL + mi) * 60 + s) * 1000 + ms) / double(kMsPerDay);
    // Before the epoch the fraction counts away from zero, as the day number does.
    return days >= 0 ? days + fraction : days - fraction;
}

TDateTimeParts DecodeDateTime(double dateTime)
{
    // The magnitude is rounded to whole milliseconds before it is split, so only the day takes the
    // sign, as EncodeDateTime builds it. Example: -1.25 gives 29 December 1899 at 06:00.
    long long totalMs = std::llround(std::fabs(dateTime) * double(kMsPerDay));
    long long dayCount = totalMs / kMsPerDay;
    long long msOfDay = totalMs % kMsPerDay;
    if (dateTime < 0)
        dayCount = -dayCount;
    const year_month_day ymd{kEpoch + days{dayCount}};
    TDateTimeParts parts;
    parts.year = int(ymd.year());
    parts.month = int(unsigned(ymd.month()));
    parts.day = int(unsigned(ymd.day()));
    parts.hour = int(msOfDay / 3600000);
    parts.minute = int(msOfDay / 60000 % 60);
    parts.second = int(msOfDay / 1000 % 60);
    parts.millisecond = int(msOfDay % 1000);
    return parts;
}

std::string FormatSurveyDateTime(double dateTime)
{
    const TDateTimeParts p = DecodeDateTime(dateTime);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute);
    return text;
}

TDateTimeReading ParseSurveyDateTime(std::string_view text)
{
    TDateTimeReading reading;
    reading.mapped.reserve(text.size());
    for (char ch : text) {
        // Mapping 'm' too means "9h05m" ends in ':' and fails on the empty last field.
        if (ch == '.' || ch == '/' || ch == '-')
            ch = '-';
        else if (ch == ':' || ch == 'h' || ch == 'm')
            ch = ':';
        reading.mapped += ch;
    }

    const std::string_view all = Trimmed(reading.mapped);
    // The part after the first blank is trimmed again and read as the time. The mapped text is
    // returned even when reading fails.
    const std::size_t blank = all.find(' ');
    const std::string_view datePart = all.substr(0, blank);
    const std::string_view timePart =
        blank == std::string_view::npos ? std::string_view{} : Trimmed(all.substr(blank));

    std::vector<int> date;
    if (!ReadNumbers(datePart, '-', date, 4) || date.size() != 3)
        return reading;
    int y = date[0];
    // The first separator at index 2 or less means the year had one or two digits. Example:
    // "25-07-14" becomes 14 July 2025.
    if (datePart.find('-') <= 2) // a two-digit year
        y += 2000;
    const year_month_day ymd{year{y} / month{unsigned(date[1])} / day{unsigned(date[2])}};
    // ok() rejects month 0 or 13 and days past the month's end, such as 31 April.
    if (!ymd.ok())
        return reading;

    int h = 0, mi = 0, s = 0, ms = 0;
    if (!timePart.empty()) {
        std::string_view hms = timePart;
        const std::size_t dot = hms.find('-'); // a full stop before milliseconds was mapped too
        if (dot != std::string_view::npos) {
            std::vector<int> msPart;
            // With '\0' as separator the whole rest is one field of at most three digits, which
            // bounds milliseconds to 999.
            if (!ReadNumbers(hms.substr(dot + 1), '\0', msPart, 3))
                return reading;
            ms = msPart[0];
            hms = hms.substr(0, dot);
        }
        std::vector<int> time;
        // Two or three time fields of at most two digits each are accepted; seconds default to 0.
        if (!ReadNumbers(hms, ':', time, 2) || time.size() < 2 || time.size() > 3)
            return reading;
        h = time[0];
        mi = time[1];
        s = time.size() == 3 ? time[2] : 0;
        if (h > 23 || mi > 59 || s > 59)
            return reading;
    }
    reading.value = EncodeDateTime(y, date[1], date[2], h, mi, s, ms);
    return reading;
}

} // namespace zandavo
