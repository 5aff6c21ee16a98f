#include "TTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace zandavo {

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

bool TTranslations::Install(QCoreApplication &app, const QLocale &locale)
{
    // Qt's own texts (standard buttons, file dialogs) when the system has them.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    for (const QString &folder : Folders()) {
        auto *own = new QTranslator(&app);
        if (own->load(locale, QStringLiteral("zandavo"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
        delete own;
    }
    return false;
}

} // namespace zandavo
