// The CPU time of the idle main window with an open file, over a few seconds, with an empty
// clipboard and with a large text on it: the periodic command update must not read the clipboard,
// so the two stay alike. Prints one JSON object; exits with 1 when the large clipboard costs more
// than 10 % over the empty one (plus 20 ms of timer granularity).
// Usage: zandavo_idle_clipboard [SECONDS] [MEGABYTES]   (defaults: 10 s, 20 MB)

#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "TMainForm.h"
#include "dialogs/TScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <sys/resource.h>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The CPU time the window takes while the event loop idles for the given time.
double IdleCpu(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double before = CpuSeconds();
    loop.exec();
    return CpuSeconds() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    const int megabytes = argc > 2 ? QByteArray(argv[2]).toInt() : 20;

    QTemporaryDir dir;
    QSettings places(dir.filePath(QStringLiteral("places.ini")), QSettings::IniFormat);
    zandavo::TMemorySettingsStore store;
    zandavo::TIniHomologation ini(store);
    zandavo::TScriptedDialogs dialogs;
    zandavo::TMainForm window(ini, places, &dialogs);
    const QString file = dir.filePath(QStringLiteral("idle.hom"));
    QFile hom(file);
    if (!hom.open(QIODevice::WriteOnly) || hom.write("[Note]\r\nElement=etNote\r\n") < 0)
        return 2;
    hom.close();
    if (!window.OpenFile(file))
        return 2;
    window.show();

    // A pasteable element followed by megabytes of text: the first lines decide.
    QString large = QStringLiteral("[Big note]\r\nElement=etNote\r\n");
    large += QString(megabytes * 1024 * 1024, QLatin1Char('x'));
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    const double empty = IdleCpu(seconds);
    QApplication::clipboard()->setText(large);
    QApplication::processEvents();
    const bool pasteable = window.Action(QStringLiteral("ActionPasteElement"))->isEnabled();
    const double full = IdleCpu(seconds);

    const bool pass = pasteable && full <= empty * 1.10 + 0.020;
    std::printf("{\"seconds\": %d, \"megabytes\": %d, \"emptyClipboardCpu\": %.3f, "
                "\"largeClipboardCpu\": %.3f, \"pasteEnabled\": %s, \"pass\": %s}\n",
                seconds, megabytes, empty, full, pasteable ? "true" : "false",
                pass ? "true" : "false");
    return pass ? 0 : 1;
}
