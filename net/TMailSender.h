#pragma once

#include "TMailRequest.h"

#include <QObject>
#include <QString>

#include <functional>

class QProcess;

namespace zandavo {

// Hands a message with its attachments to the user's mail program. done(0) when it was handed
// over, done(n) with the mail interface's code otherwise (-1 when there is no mail program). done
// may run before Send returns (Windows) or later, on the user-interface thread (a helper program).
class TMailSender : public QObject
{
    Q_OBJECT

public:
    using TDone = std::function<void(int code)>;

    explicit TMailSender(QObject *parent = nullptr) : QObject(parent) {}

    virtual void Send(const TMailRequest &request, quintptr parentWindow, TDone done) = 0;

    // The sender of this platform: Simple MAPI from the system folder on Windows, "xdg-email"
    // elsewhere, Mail on macOS.
    static TMailSender *CreateForPlatform(QObject *parent);
};

// A helper program started with an argument list (never a shell): "xdg-email" found on PATH, or
// macOS's "open". Its exit code is the result.
class TProgramMailSender final : public TMailSender
{
    Q_OBJECT

public:
    using TArguments = std::function<QStringList(const TMailRequest &)>;

    TProgramMailSender(QString program, TArguments arguments, QObject *parent = nullptr);

    void Send(const TMailRequest &request, quintptr parentWindow, TDone done) override;

private:
    QString m_program;
    TArguments m_arguments;
};

} // namespace zandavo
