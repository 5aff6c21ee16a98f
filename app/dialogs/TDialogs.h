#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace zandavo {

// What a file dialog is asked for.
struct TFileDialogOptions {
    QString title;
    QString filter;        // "Homologation Files (*.hom)"
    QString defaultSuffix; // added when the typed name has none: "hom"
    QString initialPath;   // folder, or folder and file name, offered first
};

// Every question, message and file dialog the program shows goes through here, so that tests can
// answer them without a modal window. Questions beep first, errors too.
class TDialogs
{
public:
    enum class TAnswer { Ok, Cancel, Yes, No };

    virtual ~TDialogs() = default;

    // A message box with one OK button.
    virtual void ShowError(const QString &message) = 0;
    virtual void ShowInformation(const QString &message) = 0;
    // Something went wrong but the command went on (a file read only in part).
    virtual void ShowWarning(const QString &message) = 0;
    // OK (the default button) and Cancel; true for OK.
    virtual bool AskOkCancel(const QString &question) = 0;
    // Yes, No and Cancel.
    virtual TAnswer AskYesNoCancel(const QString &question) = 0;
    // Recover (Yes), Discard (No) and Later (Cancel, the default: a stray key keeps the copy), for
    // unsaved changes kept by a program that ended without closing its document.
    virtual TAnswer AskRecoverDiscardLater(const QString &question) = 0;
    // A question with buttons of its own (the first is the default); the index of the one chosen,
    // -1 when the question was closed (Escape).
    virtual int AskChoice(const QString &question, const QStringList &buttons) = 0;
    // The chosen file, or an empty text when the user cancelled. The open dialog accepts only an
    // existing file; the save dialog asks before replacing one.
    virtual QString AskOpenFileName(const TFileDialogOptions &options) = 0;
    virtual QString AskSaveFileName(const TFileDialogOptions &options) = 0;
    // The print dialog, which sets the printer and its settings for the following print; and the
    // printer set-up dialog. True for OK.
    virtual bool AskPrinter(QPrinter &printer) = 0;
    virtual bool AskPrinterSetup(QPrinter &printer) = 0;
};

} // namespace zandavo
