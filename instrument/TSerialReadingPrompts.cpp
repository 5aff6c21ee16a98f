/*
 * Builds the default prompt callbacks over a parent widget and shows a file in the platform's file
 * manager. Standard fills each std::function with a lambda that captures only the parent pointer,
 * so the parent must outlive the returned prompts. Errors and OK/Cancel questions beep first;
 * information does not. ShowInFileManager chooses its route at compile time.
 */
#include "TSerialReadingPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace zandavo {

TSerialReadingPrompts TSerialReadingPrompts::Standard(QWidget *parent)
{
    TSerialReadingPrompts prompts;
    prompts.showError = [parent](const QString &message) {
        QApplication::beep();
        // The application's display name is the title of every box.
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
    };
    prompts.showInformation = [parent](const QString &message) {
        QMessageBox::information(parent, QApplication::applicationDisplayName(), message);
    };
    prompts.askOkCancel = [parent](const QString &question) {
        QApplication::beep();
        // Ok is the default button; only Ok gives true, and Cancel or closing the box gives false.
        return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
               == QMessageBox::Ok;
    };
    prompts.askSaveFileName = [parent](const QString &title, const QString &filter) {
        // With no start folder the dialog chooses where to begin; cancelling yields an empty
        // string, as askSaveFileName promises.
        return QFileDialog::getSaveFileName(parent, title, QString(), filter);
    };
    prompts.openFile = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    // The free function is used as is, since it needs no parent.
    prompts.showInFolder = ShowInFileManager;
    return prompts;
}

bool ShowInFileManager(const QString &path)
{
#if defined(Q_OS_WIN)
    // "/select," and the native path form one argument, so Explorer receives the path with
    // backslashes and selects the file.
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   {QStringLiteral("/select,") + QDir::toNativeSeparators(path)});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-R"), path});
#else
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id; the empty string passes no id.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Blocks for at most 3000 ms waiting for the session bus to answer.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // An error reply or a timeout opens the containing folder instead, so the file is not
    // selected.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
#endif
}

} // namespace zandavo
