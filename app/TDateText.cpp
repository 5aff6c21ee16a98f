/*
 * Parses typed date and date-time text for the date boxes. Read simplifies the text and splits it
 * at its first blank into a date part and a time part. The date part goes to ReadDate, first with
 * the locale's field order from FieldOrder and then with day-month-year; ReadDate itself always
 * tries the ISO form first. ReadTime reads the optional time part. LocaleDateForm supplies the
 * locale's short format with a four-digit year.
 */
#include "TDateText.h"

#include <QRegularExpression>

#include <array>

namespace zandavo {

namespace {

// The order of day (d), month (M) and year (y) in a date form.
QString FieldOrder(const QString &form)
{
    // Keeps the first occurrence of each field letter: "dd/MM/yyyy" gives "dMy", "M/d/yy" gives
    // "Mdy" and "yyyy-MM-dd" gives "yMd". A form missing one of the three letters falls back to
    // "dMy".
    QString order;
    for (const QChar c : form) {
        const QChar key =
            c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y') ? c : QChar();
        if (!key.isNull() && !order.contains(key))
            order += key;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

std::optional<QDate> ReadDate(const QString &text, const QString &order, int currentYear)
{
    // The \2 back-reference makes both separators the same, so "1/2.3" is rejected. ISO text is
    // tried before the ordered form.
    static const QRegularExpression kIso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression kParts(
        QStringLiteral("^(\\d{1,4})([/.\\-])(\\d{1,2})\\2(\\d{1,4})$"));
    if (const auto iso = kIso.match(text); iso.hasMatch()) {
        const QDate d(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    const auto parts = kParts.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    const std::array<QString, 3> fields{parts.captured(1), parts.captured(3), parts.captured(4)};
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &field = fields[std::size_t(i)];
        switch (order.at(i).toLatin1()) {
        case 'd':
            // A day or month written with more than two digits becomes 0, which QDate then rejects
            // as invalid.
            day = field.size() <= 2 ? field.toInt() : 0;
            break;
        case 'M':
            month = field.size() <= 2 ? field.toInt() : 0;
            break;
        default:
            if (field.size() == 3)
                return std::nullopt; // a year being typed
            // The current century is kept: for a currentYear of 1234, the year "7" reads as 1207
            // and "99" as 1299. Four-digit years are taken as they are.
            year = field.size() <= 2 ? currentYear / 100 * 100 + field.toInt() : field.toInt();
        }
    }
    const QDate d(year, month, day);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

std::optional<QTime> ReadTime(const QString &text, const QLocale &locale)
{
    static const QRegularExpression kTime(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*(\\S*)$"));
    const auto m = kTime.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const QString suffix = m.captured(4);
    if (!suffix.isEmpty()) {
        // The locale's own AM and PM words are accepted along with plain "AM" and "PM", ignoring
        // case. A suffix also requires an hour from 1 to 12.
        const bool am = suffix.compare(locale.amText(), Qt::CaseInsensitive) == 0
                        || suffix.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0;
        const bool pm = suffix.compare(locale.pmText(), Qt::CaseInsensitive) == 0
                        || suffix.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        if ((!am && !pm) || hour < 1 || hour > 12)
            return std::nullopt;
        // Converts to 24-hour time: "12 AM" becomes 0, "12 PM" becomes 12 and "3 PM" becomes 15.
        // Without a suffix, QTime's validity check rejects hours of 24 or more.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Missing seconds come through as an empty capture, which toInt reads as 0.
    const QTime t(hour, m.captured(2).toInt(), m.captured(3).toInt());
    return t.isValid() ? std::optional(t) : std::nullopt;
}

} // namespace

std::optional<QDateTime> TDateText::Read(const QString &text, const QLocale &locale, bool withTime,
                                         int currentYear)
{
    // simplified() collapses runs of whitespace, so a single blank separates the date from the
    // time. A blank before AM or PM stays inside the time part, where \s* accepts it.
    const QString trimmed = text.simplified();
    if (trimmed.isEmpty())
        return QDateTime();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? trimmed : trimmed.left(blank);
    const QString timePart = blank < 0 ? QString() : trimmed.mid(blank + 1);
    if (!withTime && !timePart.isEmpty())
        return std::nullopt;
    // The locale's order first, then the day before the month.
    std::optional<QDate> date =
        ReadDate(datePart, FieldOrder(locale.dateFormat(QLocale::ShortFormat)), currentYear);
    if (!date)
        date = ReadDate(datePart, QStringLiteral("dMy"), currentYear);
    if (!date)
        return std::nullopt;
    // A date without a time reads as midnight.
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const std::optional<QTime> t = ReadTime(timePart, locale);
        if (!t)
            return std::nullopt;
        time = *t;
    }
    return QDateTime(*date, time);
}

QString TDateText::LocaleDateForm(const QLocale &locale)
{
    QString form = locale.dateFormat(QLocale::ShortFormat);
    // A form that already has "yyyy" is left alone; otherwise "M/d/yy" becomes "M/d/yyyy".
    if (!form.contains(QLatin1String("yyyy")))
        form.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return form;
}

} // namespace zandavo
