#include <QApplication>
#include <QScopeGuard>
#include <QStringList>

#include <clocale>
#include <cstdio>

#include "AppSettingsKeys.h"
#include "DossierPrint.h"
#include "IniHomologation.h"
#include "PlatformFolders.h"
#include "ProductInfo.h"
#include "QtSettingsStore.h"
#include "TExitAfterFirstPaint.h"
#include "TFileName.h"
#include "TFontConfigWarmUp.h"
#include "TLazyIconStyle.h"
#include "TMainForm.h"
#include "TProgramArguments.h"
#include "TTranslations.h"
#include "TUiFont.h"

int main(int argc, char *argv[])
{
    // --help and --version answer without a display.
    // File names keep their bytes, UTF-8 or not (TFileName).
    const auto argumentsOf = [&] {
        QStringList given;
        for (int i = 0; i < argc; ++i)
            given.append(zandavo::TFileName::FromBytes(argv[i]));
        return given;
    };
    if (const auto early = zandavo::TProgramArguments::Parse(argumentsOf());
        early.action != zandavo::TProgramArguments::TAction::Run) {
        std::fputs(early.text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    }

    zandavo::TFontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    zandavo::TUiFont::ApplyToApplication();
    fontConfig.ApplicationReady();
    // The font thread ends before the application object goes.
    const auto finishFonts = qScopeGuard([&] { fontConfig.Finish(); });
    // Qt applies the user's locale to the C library, where a German one would write "0,5" in the
    // numbers the core and the document format with printf (dossier captions and rules); the
    // shown numbers take the locale's separator from Qt's own locale, which this leaves alone.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(new zandavo::TLazyIconStyle);
    // Again without the options Qt took for itself ("-platform NAME", "-style NAME"), which it
    // removed from argv.
    const auto arguments = zandavo::TProgramArguments::Parse(argumentsOf());
    for (const QString &option : arguments.ignored)
        std::fprintf(stderr, "zandavo: unknown option %s ignored\n",
                     option.toLocal8Bit().constData());
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QString::fromStdString(zandavo::ProductVersion()));
    // Ties the windows to the installed desktop entry (task bar icon and grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantrel.Zandavo"));
    // The settings holder lives longer than the main window.
    zandavo::TQtSettingsStore store;
    // Before any window exists: captions are translated when the windows are built. The language
    // chosen in the Help menu, else the system's.
    zandavo::TTranslations::Install(
        app, zandavo::TTranslations::ChosenLocale(
                 store.Settings().value(QLatin1String(zandavo::kSettingLanguage)).toString()));
    zandavo::TIniHomologation ini(store, zandavo::PlatformDataFolderCandidates());
    fontConfig.WaitForConfiguration();
    zandavo::TMainForm window(ini, store.Settings());
    // Dossier elements print from their lines when they are not the shown one.
    zandavo::RegisterDossierPrinters(window.PrintSettings(), ini.DataFolders());
    window.SetCommandLine(arguments.commandLine);
    if (zandavo::TExitAfterFirstPaint::TWhen when; zandavo::TExitAfterFirstPaint::Requested(&when))
        new zandavo::TExitAfterFirstPaint(&window, when);
    window.show();
    return app.exec();
}
