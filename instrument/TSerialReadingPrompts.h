#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zandavo {

// What the serial reading window asks of the program around it: messages, questions, a file name,
// and the desktop (open a file with its handler, show a file in the file browser). The main
// window hands over its own; tests answer them.
struct TSerialReadingPrompts {
    std::function<void(const QString &message)> showError;
    std::function<void(const QString &message)> showInformation;
    std::function<bool(const QString &question)> askOkCancel;
    // The chosen file name, empty when cancelled.
    std::function<QString(const QString &title, const QString &filter)> askSaveFileName;
    std::function<bool(const QString &path)> openFile;
    std::function<bool(const QString &path)> showInFolder;

    // Message boxes and file dialogs over the parent, and the desktop's services.
    static TSerialReadingPrompts Standard(QWidget *parent);
};

// Shows the file selected in the system's file browser: Explorer "/select," on Windows, "open -R"
// on macOS, the FileManager1 D-Bus service elsewhere (else the folder is opened). Programs get an
// argument list, never a command text.
bool ShowInFileManager(const QString &path);

} // namespace zandavo
