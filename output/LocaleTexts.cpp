#include "LocaleTexts.h"

#include <QLocale>
#include <QRegularExpression>

#include "SurveyDateTime.h"

namespace zandavo {

QString ShortDateLongTime(const QDateTime &dateTime, const QString &separator)
{
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // A printed page has no use for the time zone the long format may carry.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    timeFormat.remove(zone);
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + separator
           + locale.toString(dateTime.time(), timeFormat.trimmed());
}

QDateTime SurveyDateTimeToQt(double dateTime)
{
    const TDateTimeParts p = DecodeDateTime(dateTime);
    return QDateTime(QDate(p.year, p.month, p.day),
                     QTime(p.hour, p.minute, p.second, p.millisecond));
}

} // namespace zandavo
