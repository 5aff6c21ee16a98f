/*
 * Builds a full main window on throwaway settings, opens the given file and, once that works,
 * reports "open" to the parent before entering the event loop.
 */
#include "SecondInstanceChild.h"

#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "TMainForm.h"
#include "dialogs/TScriptedDialogs.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace zandavo::test {

int RunSecondInstance(const QString &fileName)
{
    QTemporaryDir settingsDir;
    QSettings places(settingsDir.filePath(QStringLiteral("places.ini")), QSettings::IniFormat);
    TMemorySettingsStore store;
    TIniHomologation ini(store);
    TScriptedDialogs dialogs;
    TMainForm form(ini, places, &dialogs);
    form.show();
    // Exit code 2 tells the parent the file did not open, and "open" is not printed.
    if (!form.OpenFile(fileName))
        return 2;
    std::fputs("open\n", stdout);
    // Flushed at once so that a parent reading the pipe sees the line while this process stays in
    // the event loop.
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace zandavo::test
