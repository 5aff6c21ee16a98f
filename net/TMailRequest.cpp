/*
 * Takes a mail request apart for the helper programs: recipient entries are split at their first
 * colon into kind and address, and a request becomes xdg-email's argument list.
 */
#include "TMailRequest.h"

#include <QCoreApplication>

namespace zandavo {

TMailRecipient TMailRecipient::Of(const QString &entry)
{
    TMailRecipient recipient;
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        recipient.address = entry;
        return recipient;
    }
    const QString prefix = entry.left(colon);
    // An unknown prefix keeps rkTo yet is still cut off: "mailto:a@b" gives the address "a@b",
    // while "Cc:x@y" gives a copy to "x@y".
    if (prefix.compare(QLatin1String("cc"), Qt::CaseInsensitive) == 0)
        recipient.kind = rkCc;
    else if (prefix.compare(QLatin1String("bcc"), Qt::CaseInsensitive) == 0)
        recipient.kind = rkBcc;
    recipient.address = entry.mid(colon + 1);
    return recipient;
}

QStringList XdgEmailArguments(const TMailRequest &request)
{
    QStringList arguments;
    QStringList to;
    for (const QString &entry : request.recipients) {
        const TMailRecipient recipient = TMailRecipient::Of(entry);
        switch (recipient.kind) {
        case TMailRecipient::rkCc:
            arguments << QStringLiteral("--cc") << recipient.address;
            break;
        case TMailRecipient::rkBcc:
            arguments << QStringLiteral("--bcc") << recipient.address;
            break;
        case TMailRecipient::rkTo:
            to << recipient.address;
            break;
        }
    }
    // The subject is always passed, even when empty; the body only when there is one.
    arguments << QStringLiteral("--subject") << request.subject;
    if (!request.body.isEmpty())
        arguments << QStringLiteral("--body") << request.body;
    for (const QString &attachment : request.attachments)
        arguments << QStringLiteral("--attach") << attachment;
    // The main recipients go last, after every option.
    arguments << to;
    return arguments;
}

QString MailErrorMessage(int code)
{
    return QCoreApplication::translate("TMailSender", "Error sending mail (%1).").arg(code);
}

} // namespace zandavo
