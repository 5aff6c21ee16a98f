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

    // Installs, into the application, the translation for the locale's languages when one exists;
    // returns whether the program's own was found. The translators are children of the application.
    static bool Install(QCoreApplication &app, const QLocale &locale = QLocale());
};

} // namespace zandavo
