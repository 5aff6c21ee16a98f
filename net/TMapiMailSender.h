#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "TMailSender.h"

namespace zandavo {

// Simple MAPI: "MAPISendMailW" of MAPI32.DLL, loaded from the system folder only. Recipients go as
// "smtp:" and the address; the result is MAPI's code, 1 when the function is missing and -1 when
// the library cannot be loaded.
class TMapiMailSender final : public TMailSender
{
    Q_OBJECT

public:
    explicit TMapiMailSender(QObject *parent = nullptr) : TMailSender(parent) {}

    void Send(const TMailRequest &request, quintptr parentWindow, TDone done) override;
};

} // namespace zandavo

#endif
