#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace zandavo::test {

// Certificates made by the tests with the openssl tool, once per test program: a test authority
// with a certificate for 127.0.0.1, one for another name, and an unknown authority with its own
// certificate for 127.0.0.1.
struct TTestCertificates {
    struct TPair {
        QSslCertificate certificate;
        QSslKey key;
    };

    QSslCertificate authority; // the trust anchor the client is given
    TPair loopback;            // 127.0.0.1, from the test authority
    TPair wrongName;           // "wrong-name.example", from the test authority
    TPair unknownAuthority;    // 127.0.0.1, from an authority nobody trusts
    QString error;             // why they could not be made

    static const TTestCertificates &Get();
};

} // namespace zandavo::test
