#include "TTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace zandavo {

namespace {

const QString kProgram = QStringLiteral("zandavo");

// Loads and installs the program's translation for the locale from the first folder that has
// one.
bool InstallOwn(QCoreApplication &app, const QLocale &locale)
{
    for (const QString &folder : TTranslations::Folders()) {
        auto *own = new QTranslator(&app);
        if (own->load(locale, kProgram, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
        delete own;
    }
    return false;
}

} // namespace

QStringList TTranslations::Folders()
{
    QStringList folders{QCoreApplication::applicationDirPath() + QLatin1String("/translations")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("Vantrel/Homologation/translations"),
                                         QStandardPaths::LocateDirectory);
    // An installed tree outside the data folders (a private prefix).
    folders += QDir::cleanPath(QCoreApplication::applicationDirPath()
                               + QLatin1String("/../share/Vantrel/Homologation/translations"));
    folders.removeDuplicates();
    return folders;
}

QStringList TTranslations::Languages()
{
    QStringList languages{QStringLiteral("en")};
    for (const QString &folder : Folders()) {
        const QStringList files =
            QDir(folder).entryList({kProgram + QLatin1String("_*.qm")}, QDir::Files);
        for (const QString &file : files)
            languages << file.mid(kProgram.size() + 1).chopped(3);
    }
    languages.removeDuplicates();
    languages.sort();
    return languages;
}

QString TTranslations::NativeName(const QString &language)
{
    // English without a country ("American English"); a name starts with a capital in a menu.
    if (QLocale(language).language() == QLocale::English)
        return QStringLiteral("English");
    QString name = QLocale(language).nativeLanguageName();
    if (name.isEmpty())
        return language;
    name[0] = name[0].toUpper();
    return name;
}

QLocale TTranslations::ChosenLocale(const QString &language)
{
    if (language.isEmpty() || !Languages().contains(language))
        return QLocale();
    return QLocale(language);
}

bool TTranslations::Install(QCoreApplication &app, const QLocale &locale)
{
    // Qt's own texts (standard buttons, file dialogs) when the system has them.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    // The translator installed last is asked first: the locale's language over English.
    const bool english = InstallOwn(app, QLocale(QLocale::English));
    if (locale.language() == QLocale::English)
        return english;
    return InstallOwn(app, locale);
}

} // namespace zandavo
