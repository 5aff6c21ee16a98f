#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace zandavo {

// The translations of the program's texts (zandavo_<language>.qm) and of Qt's own dialogs.
class TTranslations
{
public:
    // Where the program's .qm files are looked for, in order: beside the program (the build
    // tree), then the translations folder below each data folder (the installed program).
    static QStringList Folders();

    // The languages the program speaks ("en", "de", "fr"...): English, whose texts are the
    // sources, and each language a .qm file is found for, sorted.
    static QStringList Languages();
    // A language's name in that language, as a menu shows it ("Deutsch", "Français").
    static QString NativeName(const QString &language);
    // The locale the program's texts follow: the stored choice of a language, or the system's
    // when there is none (empty: "System default") or it names no language.
    static QLocale ChosenLocale(const QString &language);

    // Installs, into the application, the translation for the locale's languages when one exists;
    // returns whether the program's own was found. English, whose few corrected spellings are a
    // translation too, lies under every other language. The translators are children of the
    // application.
    static bool Install(QCoreApplication &app, const QLocale &locale = QLocale());
};

} // namespace zandavo
