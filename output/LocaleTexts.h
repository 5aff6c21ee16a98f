#pragma once

#include <QDateTime>
#include <QString>

// Dates, times and numbers written the way the user's system writes them.

namespace zandavo {

// The short date, " - " in the page header or a blank elsewhere, and the long time (without a
// time zone): "14/07/2025 09:05:00".
QString ShortDateLongTime(const QDateTime &dateTime, const QString &separator = " - ");

// A survey date-time (days since 30 December 1899) as a local date and time.
QDateTime SurveyDateTimeToQt(double dateTime);

} // namespace zandavo
