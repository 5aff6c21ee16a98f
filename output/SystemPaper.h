#pragma once

#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace zandavo {

// What the system says about the paper, in the order it is asked: the PAPERSIZE variable, the
// C library's paper of the user's locale (LC_PAPER), the paper configuration file, and the
// territory of the locale as the last resort.
struct TPaperSources {
    QString paperSizeVariable;           // a paper name ("a4", "letter"), as PAPERSIZE holds it
    std::optional<QSizeF> localePaperMm; // width and height from the C library's LC_PAPER
    QString configFile;                  // PAPERCONF, else /etc/papersize
    QLocale::Territory territory = QLocale::AnyTerritory;
};

// The sources of the running system.
TPaperSources SystemPaperSources();

// The paper the sources choose: the first that names a known paper, else A4 or, in the
// territories whose custom it is, Letter.
QPageSize ChoosePaper(const TPaperSources &sources);

// A paper name of the system's paper configuration ("a4", "Letter", "legal"...), letter case
// ignored; none for a name this program does not know.
std::optional<QPageSize> PaperFromName(const QString &name);

} // namespace zandavo
