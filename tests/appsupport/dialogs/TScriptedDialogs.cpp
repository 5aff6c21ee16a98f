/*
 * Each message and question is recorded in m_shown in the order shown, with its kind, its text and
 * any file dialog options. Answers come from three queues filled beforehand: answers, file names
 * and choices. Each Ask method records first and dequeues after, so a question with an empty queue
 * still shows in the record and gets Cancel, an empty file name or -1.
 */
#include "dialogs/TScriptedDialogs.h"

#include <QStringList>

namespace zandavo {

// Filters the record by kind and keeps the order of showing; a kind never shown gives an empty
// list.
QStringList TScriptedDialogs::Texts(TKind kind) const
{
    QStringList texts;
    for (const TShown &shown : m_shown) {
        if (shown.kind == kind)
            texts << shown.text;
    }
    return texts;
}

TDialogs::TAnswer TScriptedDialogs::NextAnswer()
{
    // An empty queue answers Cancel, so an unqueued question neither blocks nor counts as Ok.
    return m_answers.isEmpty() ? TAnswer::Cancel : m_answers.dequeue();
}

QString TScriptedDialogs::NextFileName()
{
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

void TScriptedDialogs::ShowError(const QString &message)
{
    m_shown.append({TKind::Error, message, {}});
}

void TScriptedDialogs::ShowInformation(const QString &message)
{
    m_shown.append({TKind::Information, message, {}});
}

void TScriptedDialogs::ShowWarning(const QString &message)
{
    m_shown.append({TKind::Warning, message, {}});
}

bool TScriptedDialogs::AskOkCancel(const QString &question)
{
    m_shown.append({TKind::OkCancel, question, {}});
    // Only a queued Ok gives true; any other answer, and an empty queue, give false.
    return NextAnswer() == TAnswer::Ok;
}

TDialogs::TAnswer TScriptedDialogs::AskYesNoCancel(const QString &question)
{
    m_shown.append({TKind::YesNoCancel, question, {}});
    return NextAnswer();
}

TDialogs::TAnswer TScriptedDialogs::AskRecoverDiscardLater(const QString &question)
{
    m_shown.append({TKind::Recovery, question, {}});
    return NextAnswer();
}

int TScriptedDialogs::AskChoice(const QString &question, const QStringList &)
{
    m_shown.append({TKind::Choice, question, {}});
    return m_choices.isEmpty() ? -1 : m_choices.dequeue();
}

QString TScriptedDialogs::AskOpenFileName(const TFileDialogOptions &options)
{
    // The offered path stands as the record's text, and the options are kept whole for a test to
    // look at.
    m_shown.append({TKind::OpenFile, options.initialPath, options});
    return NextFileName();
}

QString TScriptedDialogs::AskSaveFileName(const TFileDialogOptions &options)
{
    m_shown.append({TKind::SaveFile, options.initialPath, options});
    return NextFileName();
}

bool TScriptedDialogs::AskPrinter(QPrinter &)
{
    m_shown.append({TKind::Print, QString(), {}});
    return NextAnswer() == TAnswer::Ok;
}

bool TScriptedDialogs::AskPrinterSetup(QPrinter &)
{
    m_shown.append({TKind::PrinterSetup, QString(), {}});
    return NextAnswer() == TAnswer::Ok;
}

} // namespace zandavo
