#pragma once

#include "dialogs/TDialogs.h"

#include <QList>
#include <QQueue>

namespace zandavo {

// Questions and messages for tests: records what would have been shown and gives the answers and
// file names queued beforehand. A question without a queued answer is answered Cancel (and a file
// dialog cancelled), so a test never blocks and an unexpected question shows in the record.
class TScriptedDialogs final : public TDialogs
{
public:
    enum class TKind {
        Error,
        Information,
        OkCancel,
        YesNoCancel,
        OpenFile,
        SaveFile,
        Print,
        PrinterSetup,
        Warning,
        Recovery,
        Choice
    };

    struct TShown {
        TKind kind;
        QString text; // the message or question; the file dialog's offered path
        TFileDialogOptions options;
    };

    void QueueAnswer(TAnswer answer) { m_answers.enqueue(answer); }
    void QueueFileName(const QString &fileName) { m_fileNames.enqueue(fileName); }
    // The index of the button AskChoice answers with; -1 (closed) when none is queued.
    void QueueChoice(int index) { m_choices.enqueue(index); }

    const QList<TShown> &Shown() const { return m_shown; }
    // The texts of one kind, in order.
    QStringList Texts(TKind kind) const;
    void ClearShown() { m_shown.clear(); }
    int PendingAnswers() const
    {
        return int(m_answers.size() + m_fileNames.size() + m_choices.size());
    }

    void ShowError(const QString &message) override;
    void ShowInformation(const QString &message) override;
    void ShowWarning(const QString &message) override;
    bool AskOkCancel(const QString &question) override;
    TAnswer AskYesNoCancel(const QString &question) override;
    TAnswer AskRecoverDiscardLater(const QString &question) override;
    int AskChoice(const QString &question, const QStringList &buttons) override;
    QString AskOpenFileName(const TFileDialogOptions &options) override;
    QString AskSaveFileName(const TFileDialogOptions &options) override;
    // The printer dialogs take a queued answer (Ok or Cancel) and leave the printer as it is.
    bool AskPrinter(QPrinter &printer) override;
    bool AskPrinterSetup(QPrinter &printer) override;

private:
    TAnswer NextAnswer();
    QString NextFileName();

    QList<TShown> m_shown;
    QQueue<TAnswer> m_answers;
    QQueue<QString> m_fileNames;
    QQueue<int> m_choices;
};

} // namespace zandavo
