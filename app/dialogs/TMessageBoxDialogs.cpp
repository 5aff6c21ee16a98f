/*
 * Implements TDialogs with real Qt windows: QMessageBox for messages and questions, QFileDialog
 * for file names, QPrintDialog and QPageSetupDialog for the printer. Each window is modal and
 * shown over m_parent. Ask and the two custom questions build plain-text boxes, while
 * RunFileDialog sets up both file dialogs from TFileDialogOptions. Each message and question beeps
 * first; the file and printer dialogs do not. The caption is asked from the title function each
 * time, so it follows the current application title.
 */
#include "dialogs/TMessageBoxDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace zandavo {

namespace {

// Messages keep their Windows line breaks in the texts; a box shows them as line breaks.
QString ForDisplay(const QString &text)
{
    // Only the "\r\n" pairs are changed; a lone "\r" is left as it is.
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

// Every message is plain text: a file name or a server's words never become markup or a live link.
QMessageBox::StandardButton Ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    // The box lives on the stack for the one question; exec returns the standard button that
    // closed it.
    QMessageBox box(icon, title, ForDisplay(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // NoButton keeps Qt's own choice of default button.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QString RunFileDialog(QWidget *parent, const TFileDialogOptions &options, bool save)
{
    QFileDialog dialog(parent, options.title);
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (save) {
        // Save mode accepts a name that does not exist yet; QFileDialog asks before replacing an
        // existing file unless told otherwise.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A folder opens the dialog there; anything else, including a path that does not exist, is
    // taken as a file: its folder is opened with its name selected.
    if (!options.initialPath.isEmpty()) {
        const QFileInfo info(options.initialPath);
        if (info.isDir()) {
            dialog.setDirectory(options.initialPath);
        } else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    // A cancelled dialog, or one that returns no file, gives an empty text, which callers take as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

TMessageBoxDialogs::TMessageBoxDialogs(QWidget *parent, std::function<QString()> title)
    : m_parent(parent), m_title(std::move(title))
{}

QString TMessageBoxDialogs::Title() const
{
    // Without a title function the boxes take the application's name.
    return m_title ? m_title() : QApplication::applicationName();
}

void TMessageBoxDialogs::ShowError(const QString &message)
{
    QApplication::beep();
    Ask(m_parent, QMessageBox::Critical, Title(), message, QMessageBox::Ok);
}

void TMessageBoxDialogs::ShowInformation(const QString &message)
{
    QApplication::beep();
    Ask(m_parent, QMessageBox::Information, Title(), message, QMessageBox::Ok);
}

void TMessageBoxDialogs::ShowWarning(const QString &message)
{
    QApplication::beep();
    Ask(m_parent, QMessageBox::Warning, Title(), message, QMessageBox::Ok);
}

bool TMessageBoxDialogs::AskOkCancel(const QString &question)
{
    QApplication::beep();
    return Ask(m_parent, QMessageBox::Question, Title(), question,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

TDialogs::TAnswer TMessageBoxDialogs::AskYesNoCancel(const QString &question)
{
    QApplication::beep();
    // Any other result, Cancel or a close by Escape, is taken as Cancel.
    switch (Ask(m_parent, QMessageBox::Question, Title(), question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

TDialogs::TAnswer TMessageBoxDialogs::AskRecoverDiscardLater(const QString &question)
{
    QApplication::beep();
    // No standard buttons: the three added below carry their own captions and roles.
    QMessageBox box(QMessageBox::Question, Title(), ForDisplay(question), QMessageBox::NoButton,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton *later = box.addButton(tr("&Later"), QMessageBox::RejectRole);
    // Later is both the default and the escape button, so Enter or Escape keeps the copy.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    box.exec();
    // The answer comes from which button was clicked; anything else ends as Cancel.
    if (box.clickedButton() == recover)
        return TAnswer::Yes;
    if (box.clickedButton() == discard)
        return TAnswer::No;
    return TAnswer::Cancel;
}

int TMessageBoxDialogs::AskChoice(const QString &question, const QStringList &buttons)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::Question, Title(), ForDisplay(question), QMessageBox::NoButton,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    // The custom buttons are kept in the order of their captions, so their position in this list
    // is the index returned.
    QList<QPushButton *> made;
    for (const QString &caption : buttons)
        made << box.addButton(caption, QMessageBox::ActionRole);
    // Cancel is left out of the list, so choosing it or pressing Escape gives -1: for {"Replace",
    // "Keep"}, Keep gives 1 and Escape gives -1.
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // With no captions only Cancel is shown, and the answer is always -1.
    if (!made.isEmpty())
        box.setDefaultButton(made.front());
    box.setEscapeButton(cancel);
    box.exec();
    return int(made.indexOf(box.clickedButton()));
}

QString TMessageBoxDialogs::AskOpenFileName(const TFileDialogOptions &options)
{
    return RunFileDialog(m_parent, options, false);
}

QString TMessageBoxDialogs::AskSaveFileName(const TFileDialogOptions &options)
{
    return RunFileDialog(m_parent, options, true);
}

bool TMessageBoxDialogs::AskPrinter(QPrinter &printer)
{
    // The dialog edits the printer in place; the caller keeps those settings for the print that
    // follows.
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool TMessageBoxDialogs::AskPrinterSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zandavo
