/*
 * Runs in the child process that a recovery test kills, reporting each failed step by exit code: 2
 * for no open, 3 for no note editor, 4 for no recovery file within a minute, and 5 for an
 * unwritable expected file. The window reads and writes settings.ini in the given folder and
 * answers dialogs from a script.
 */
#include "RecoveryChild.h"

#include "HomoDossier.h"
#include "IniHomologation.h"
#include "QtSettingsStore.h"
#include "TMainForm.h"
#include "TRecoveryStore.h"
#include "dialogs/TScriptedDialogs.h"
#include "dossier/TFormNote.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

namespace zandavo::test {

int RunRecoveryChild(const QString &folder)
{
    const QDir dir(folder);
    TQtSettingsStore store(dir.filePath("settings.ini"));
    TIniHomologation ini(store);
    TScriptedDialogs dialogs;
    TMainForm form(ini, store.Settings(), &dialogs);
    form.show();
    if (!form.OpenFile(dir.filePath("lake.hom")))
        return 2;
    auto *note = qobject_cast<TFormNote *>(form.ShownEditor());
    if (!note)
        return 3;
    note->MemoNote()->setFocus();
    note->MemoNote()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->MemoNote(), QStringLiteral("typed at the lake "));
    // Non-ASCII text checks that the recovered bytes match, not only ASCII.
    note->MemoNote()->insertPlainText(QString::fromUtf8("\u00E9t\u00E9")); // beyond ASCII
    const QDir recovery(TRecoveryStore::DefaultFolder());
    if (!QTest::qWaitFor([&] { return !recovery.entryList({"*.rec"}, QDir::Files).isEmpty(); },
                         60000))
        return 4;
    QFile expected(dir.filePath("expected.bin"));
    if (!expected.open(QIODevice::WriteOnly))
        return 5;
    // The dossier's text as a save would write it; the parent compares the recovery against this.
    expected.write(QByteArray::fromStdString(form.Dossier()->WriteText()));
    expected.close();
    std::fputs("written\n", stdout);
    // Flushed so the parent, waiting for this line, sees it before it kills the process.
    std::fflush(stdout);
    // Keeps the event loop, and so the recovery writes, running until the parent kills it.
    return QApplication::exec();
}

} // namespace zandavo::test
