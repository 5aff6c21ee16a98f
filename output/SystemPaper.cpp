#include "SystemPaper.h"

#include <QFile>

#include <array>
#include <cstdint>
#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace zandavo {

namespace {

struct TPaperName {
    const char *name;
    QPageSize::PageSizeId id;
};

// The names of libpaper's configuration that this program prints on.
constexpr std::array kPaperNames{
    TPaperName{"a3", QPageSize::A3},           TPaperName{"a4", QPageSize::A4},
    TPaperName{"a5", QPageSize::A5},           TPaperName{"b4", QPageSize::B4},
    TPaperName{"b5", QPageSize::B5},           TPaperName{"letter", QPageSize::Letter},
    TPaperName{"legal", QPageSize::Legal},     TPaperName{"executive", QPageSize::Executive},
    TPaperName{"tabloid", QPageSize::Tabloid}, TPaperName{"ledger", QPageSize::Ledger},
};

// Territories whose locale data in the C library give Letter; everywhere else it is A4.
constexpr std::array kLetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,      QLocale::Chile,
    QLocale::Colombia,     QLocale::Venezuela, QLocale::Philippines, QLocale::PuertoRico,
    QLocale::CostaRica,    QLocale::Guatemala, QLocale::ElSalvador,  QLocale::Nicaragua,
    QLocale::Panama,
};

// The first paper name of a paper configuration file: lines after "#" are comments.
QString FirstPaperName(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // A paper name is one short line; a huge or odd file gives up within its first lines.
    for (int line = 0; line < 64 && !file.atEnd(); ++line) {
        const QString text =
            QString::fromLatin1(file.readLine(256)).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The locale whose paper the user asked for: LC_ALL, else LC_PAPER, else LANG.
QByteArray PaperLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// The C library's paper of the locale, asked without touching the program's own locale. The C
// and POSIX locales say nothing about paper (they hold A4 by convention only).
std::optional<QSizeF> CLibraryPaperMm(const QByteArray &localeName)
{
    if (localeName.isEmpty() || localeName == "C" || localeName == "POSIX"
        || localeName.startsWith("C."))
        return std::nullopt;
#if defined(__GLIBC__) && defined(_NL_PAPER_WIDTH)
    const locale_t locale = newlocale(LC_PAPER_MASK, localeName.constData(), locale_t(nullptr));
    if (!locale)
        return std::nullopt;
    // The C library gives these two as integers in the place of the text pointer.
    const auto width =
        static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    const auto height =
        static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
    freelocale(locale);
    if (width > 0 && height > 0)
        return QSizeF(width, height);
#endif
    return std::nullopt;
}

} // namespace

std::optional<QPageSize> PaperFromName(const QString &name)
{
    const QString key = name.trimmed().toLower();
    for (const TPaperName &paper : kPaperNames)
        if (key == QLatin1String(paper.name))
            return QPageSize(paper.id);
    return std::nullopt;
}

TPaperSources SystemPaperSources()
{
    TPaperSources sources;
    sources.paperSizeVariable = qEnvironmentVariable("PAPERSIZE");
    const QByteArray localeName = PaperLocaleName();
    sources.localePaperMm = CLibraryPaperMm(localeName);
    sources.configFile = qEnvironmentVariable("PAPERCONF", QStringLiteral("/etc/papersize"));
    // "es_CR.UTF-8@euro" names the locale es_CR.
    const QString bare = QString::fromLatin1(localeName)
                             .section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('@'), 0, 0);
    const QLocale locale = bare.isEmpty() ? QLocale::system() : QLocale(bare);
    sources.territory = locale.territory();
    return sources;
}

QPageSize ChoosePaper(const TPaperSources &sources)
{
    if (auto paper = PaperFromName(sources.paperSizeVariable))
        return *paper;
    if (sources.localePaperMm)
        return QPageSize(*sources.localePaperMm, QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    if (auto paper = PaperFromName(FirstPaperName(sources.configFile)))
        return *paper;
    for (QLocale::Territory territory : kLetterTerritories)
        if (sources.territory == territory)
            return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

} // namespace zandavo
