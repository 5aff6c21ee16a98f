#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace zandavo {

// The one rule by which every date box reads what the user types: the locale's short date form
// (its order of day, month and year, with "/", "." or "-" between them), then day/month/year, and
// ISO "yyyy-MM-dd"; optionally followed by a time "H:mm" or "H:mm:ss" (with AM or PM where the
// locale writes them). A year of one or two digits lies in the current century, as the dossier
// has always read it; three-digit years and impossible dates ("31/02/2026") are no date.
class TDateText
{
public:
    // Nothing when the text is no date (or holds a time where none is asked for). An empty text
    // reads as an invalid QDateTime: the box is emptied.
    static std::optional<QDateTime> Read(const QString &text, const QLocale &locale, bool withTime,
                                         int currentYear);
    // The locale's short date form with a four-digit year ("dd/MM/yyyy", "M/d/yyyy").
    static QString LocaleDateForm(const QLocale &locale);
};

} // namespace zandavo
