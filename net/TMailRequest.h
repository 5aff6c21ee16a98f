#pragma once

#include <QString>
#include <QStringList>

namespace zandavo {

// A message handed to the user's mail program.
struct TMailRequest {
    QString subject;
    QString body;
    QString senderName;
    QString senderAddress;
    bool withoutDialog = false;
    QStringList attachments; // full paths
    // "address", or a prefix ending at the first ":" and the address: "cc:" a copy, "bcc:" a
    // blind copy (any letter case), any other prefix a main recipient.
    QStringList recipients;
};

// A recipient entry taken apart.
struct TMailRecipient {
    enum TKind { rkTo, rkCc, rkBcc };
    TKind kind = rkTo;
    QString address;

    static TMailRecipient Of(const QString &entry);
};

// The arguments of "xdg-email": [--cc A]... [--bcc B]... --subject S [--body B] --attach FILE...
// then the main recipients. Each value is one argument, never read by a shell.
QStringList XdgEmailArguments(const TMailRequest &request);

// "Error sending mail (n).": how a failed hand-over is reported.
QString MailErrorMessage(int code);

} // namespace zandavo
