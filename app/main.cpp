#include <QApplication>
#include <QStringList>

#include "DossierPrint.h"
#include "IniHomologation.h"
#include "PlatformFolders.h"
#include "ProductInfo.h"
#include "QtSettingsStore.h"
#include "TExitAfterFirstPaint.h"
#include "TMainForm.h"
#include "TTranslations.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QString::fromStdString(zandavo::ProductVersion()));
    // Ties the windows to the installed desktop entry (task bar icon and grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantrel.Zandavo"));
    // Before any window exists: captions are translated when the windows are built.
    zandavo::TTranslations::Install(app);

    // The settings holder lives longer than the main window.
    zandavo::TQtSettingsStore store;
    zandavo::TIniHomologation ini(store, zandavo::PlatformDataFolderCandidates());
    zandavo::TMainForm window(ini, store.Settings());
    // Dossier elements print from their lines when they are not the shown one.
    zandavo::RegisterDossierPrinters(window.PrintSettings(), ini.ClassicFolder(),
                                     ini.DisabledFolder(), ini.CableskiFolder());
    window.SetCommandLine(QCoreApplication::arguments().mid(1));
    if (zandavo::TExitAfterFirstPaint::TWhen when; zandavo::TExitAfterFirstPaint::Requested(&when))
        new zandavo::TExitAfterFirstPaint(&window, when);
    window.show();
    return app.exec();
}
