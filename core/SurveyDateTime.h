#pragma once

#include <optional>
#include <string>
#include <string_view>

// Date-times as the survey element keeps them: days since 30 December 1899, the time of day as the
// fraction (64-bit float); 0 means not set.

namespace zandavo {

// Calendar date and time of day to the day count; no range check.
double EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int millisecond = 0);

struct TDateTimeParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
// Rounded to the millisecond.
TDateTimeParts DecodeDateTime(double dateTime);

// "yyyy-mm-dd hh:nn" (seconds are not written).
std::string FormatSurveyDateTime(double dateTime);

// The stored survey date-time: the separators ".", "/" and "-" become "-", and ":", "h" and "m"
// become ":", so "2025.07.14 9h05" reads as 14 July 2025, 09:05. The text is then read as
// year-month-day with an optional hour:minute[:second[.millisecond]]. Returns the text after the
// separator mapping together with the value, or no value when it is not a valid date and time.
struct TDateTimeReading {
    std::string mapped;
    std::optional<double> value;
};
TDateTimeReading ParseSurveyDateTime(std::string_view text);

} // namespace zandavo
