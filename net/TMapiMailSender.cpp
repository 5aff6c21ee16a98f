/*
 * Hands a mail request to Simple MAPI in one synchronous call. Send loads MAPI32.DLL, finds
 * MAPISendMailW and builds the recipient, file, sender and message structures, whose text pointers
 * all point into one vector of wide strings. It then calls the function, frees the library and
 * passes the result to done before returning.
 */
#include "TMapiMailSender.h"

#ifdef Q_OS_WIN

#include <windows.h>

#include <mapi.h>

#include <QDir>

#include <vector>

namespace zandavo {

namespace {

std::wstring Wide(const QString &text) { return text.toStdWString(); }

} // namespace

void TMapiMailSender::Send(const TMailRequest &request, quintptr parentWindow, TDone done)
{
    // Never from the program's folder or the current one: a planted DLL there would run.
    HMODULE library = LoadLibraryExW(L"MAPI32.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) {
        done(-1);
        return;
    }
    auto send = reinterpret_cast<LPMAPISENDMAILW>(GetProcAddress(library, "MAPISendMailW"));
    if (!send) {
        FreeLibrary(library);
        done(1);
        return;
    }

    // Every text lives until the call returns.
    std::vector<std::wstring> texts;
    // Exactly the most keep can add: two per recipient, one per attachment, plus subject, body,
    // sender name and sender address. Without it a reallocation could move short strings held
    // inside their objects and leave earlier pointers dangling.
    texts.reserve(2 * request.recipients.size() + request.attachments.size() + 4);
    auto keep = [&texts](const QString &text) {
        texts.push_back(Wide(text));
        return texts.back().data();
    };

    std::vector<MapiRecipDescW> recipients;
    for (const QString &entry : request.recipients) {
        const TMailRecipient recipient = TMailRecipient::Of(entry);
        MapiRecipDescW description{};
        description.ulRecipClass = recipient.kind == TMailRecipient::rkCc    ? MAPI_CC
                                   : recipient.kind == TMailRecipient::rkBcc ? MAPI_BCC
                                                                             : MAPI_TO;
        const QString address = QStringLiteral("smtp:") + recipient.address;
        description.lpszName = keep(address);
        // Name and address are two separate texts with the same content.
        description.lpszAddress = keep(address);
        recipients.push_back(description);
    }
    std::vector<MapiFileDescW> files;
    for (const QString &attachment : request.attachments) {
        MapiFileDescW file{};
        // MAPI's -1 position: the attachment is not placed within the body text.
        file.nPosition = ULONG(-1);
        file.lpszPathName = keep(QDir::toNativeSeparators(attachment));
        files.push_back(file);
    }
    MapiRecipDescW sender{};
    MapiMessageW message{};
    message.lpszSubject = keep(request.subject);
    message.lpszNoteText = request.body.isEmpty() ? nullptr : keep(request.body);
    // Without a sender address lpOriginator stays null; a missing sender name falls back to the
    // address.
    if (!request.senderAddress.isEmpty()) {
        sender.ulRecipClass = MAPI_ORIG;
        sender.lpszName =
            keep(request.senderName.isEmpty() ? request.senderAddress : request.senderName);
        sender.lpszAddress = keep(QStringLiteral("smtp:") + request.senderAddress);
        message.lpOriginator = &sender;
    }
    message.nRecipCount = ULONG(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = ULONG(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();

    // The logon interface is always allowed; the compose dialog opens unless withoutDialog is set.
    FLAGS flags = MAPI_LOGON_UI;
    if (!request.withoutDialog)
        flags |= MAPI_DIALOG;
    const ULONG result = send(0, ULONG_PTR(parentWindow), &message, flags, 0);
    // Freed only after the call returns; sender, the vectors and the texts all live on this stack
    // until then.
    FreeLibrary(library);
    done(int(result));
}

} // namespace zandavo

#endif
