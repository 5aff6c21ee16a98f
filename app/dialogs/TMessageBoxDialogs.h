#pragma once

#include "dialogs/TDialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace zandavo {

// The real questions and messages: modal message boxes over the main window, with the system beep.
class TMessageBoxDialogs final : public TDialogs
{
    Q_DECLARE_TR_FUNCTIONS(TMessageBoxDialogs)

public:
    // The title function gives the caption of the boxes (the application title of the moment).
    TMessageBoxDialogs(QWidget *parent, std::function<QString()> title);

    void ShowError(const QString &message) override;
    void ShowInformation(const QString &message) override;
    void ShowWarning(const QString &message) override;
    bool AskOkCancel(const QString &question) override;
    TAnswer AskYesNoCancel(const QString &question) override;
    TAnswer AskRecoverDiscardLater(const QString &question) override;
    int AskChoice(const QString &question, const QStringList &buttons) override;
    QString AskOpenFileName(const TFileDialogOptions &options) override;
    QString AskSaveFileName(const TFileDialogOptions &options) override;
    bool AskPrinter(QPrinter &printer) override;
    bool AskPrinterSetup(QPrinter &printer) override;

private:
    QString Title() const;

    QPointer<QWidget> m_parent;
    std::function<QString()> m_title;
};

} // namespace zandavo
