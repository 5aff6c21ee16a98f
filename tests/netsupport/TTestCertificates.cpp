/*
 * Builds a small set of TLS test certificates by running the openssl command-line tool in a
 * temporary folder and reading the results back into Qt types. Two self-signed authorities are
 * made first, then three leaf certificates are signed by them, each with an extension file that
 * names its subject alternative name. The first failing step stops the chain and leaves its
 * message in the result's error field, with the certificate fields left default. Get keeps the
 * result in a function-local static, so the tool runs only on the first call.
 */
#include "TTestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace zandavo::test {

namespace {

// Runs openssl in folder with stdout and stderr merged, so the combined output can be quoted in
// error along with the joined arguments.
bool Run(const QString &folder, const QStringList &arguments, QString &error)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // waitForFinished is false when the process could not start or did not end within 60 seconds;
    // the exit code is only looked at after a finish.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl %1: %2")
                    .arg(arguments.join(' '), QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

// An unreadable file yields an empty array, which later becomes a null certificate or key.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shared by every req call: a fresh P-256 elliptic-curve key written without a passphrase
// (-nodes), matching the QSsl::Ec parsing in Pair.
const QStringList kEcKey = {QStringLiteral("-newkey"), QStringLiteral("ec"),
                            QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"),
                            QStringLiteral("-nodes")};

// Writes name.key and a self-signed name.crt valid for 3 days, marked as a critical CA that may
// sign certificates, so it can sign the leaves.
bool MakeAuthority(const QString &folder, const QString &name, QString &error)
{
    return Run(folder,
               QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey
                   + QStringList{QStringLiteral("-keyout"), name + ".key", QStringLiteral("-out"),
                                 name + ".crt", QStringLiteral("-days"), QStringLiteral("3"),
                                 QStringLiteral("-subj"),
                                 QStringLiteral("/CN=Zandavo test ") + name,
                                 QStringLiteral("-addext"),
                                 QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                 QStringLiteral("-addext"),
                                 QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
               error);
}

// Two steps: req makes the key and a signing request, then x509 -req signs it with the authority's
// key for 2 days, taking its extensions from name.ext.
bool MakeLeaf(const QString &folder, const QString &name, const QString &authority,
              const QString &altName, QString &error)
{
    QFile extensions(QDir(folder).filePath(name + ".ext"));
    // If the extension file cannot be written, this returns false without setting error.
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write(QStringLiteral("subjectAltName=%1\nbasicConstraints=CA:FALSE\n"
                                    "extendedKeyUsage=serverAuth\n")
                         .arg(altName)
                         .toLatin1());
    extensions.close();
    // The && runs the signing only when the request was made; -CAcreateserial creates the
    // authority's serial file on its first use.
    return Run(folder,
               QStringList{QStringLiteral("req")} + kEcKey
                   + QStringList{QStringLiteral("-keyout"), name + ".key", QStringLiteral("-out"),
                                 name + ".csr", QStringLiteral("-subj"),
                                 QStringLiteral("/CN=") + name},
               error)
           && Run(folder,
                  {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                   name + ".csr", QStringLiteral("-CA"), authority + ".crt",
                   QStringLiteral("-CAkey"), authority + ".key", QStringLiteral("-CAcreateserial"),
                   QStringLiteral("-out"), name + ".crt", QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-extfile"), name + ".ext"},
                  error);
}

// Reads name.crt and name.key from folder; the key is parsed as EC.
TTestCertificates::TPair Pair(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    return {QSslCertificate(Read(dir.filePath(name + ".crt"))),
            QSslKey(Read(dir.filePath(name + ".key")), QSsl::Ec)};
}

// Authorities must exist before the leaves they sign, and the || chain stops at the first failure.
TTestCertificates Make()
{
    TTestCertificates made;
    // The temporary folder is removed when dir goes out of scope, so everything is read into
    // memory before returning.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QString &error = made.error;
    if (!MakeAuthority(folder, QStringLiteral("authority"), error)
        || !MakeAuthority(folder, QStringLiteral("stranger"), error)
        || !MakeLeaf(folder, QStringLiteral("loopback"), QStringLiteral("authority"),
                     QStringLiteral("IP:127.0.0.1"), error)
        || !MakeLeaf(folder, QStringLiteral("wrongname"), QStringLiteral("authority"),
                     QStringLiteral("DNS:wrong-name.example"), error)
        || !MakeLeaf(folder, QStringLiteral("unknown"), QStringLiteral("stranger"),
                     QStringLiteral("IP:127.0.0.1"), error))
        return made;
    // Only the authority's certificate is kept; its key is not needed after signing.
    made.authority = QSslCertificate(Read(QDir(folder).filePath(QStringLiteral("authority.crt"))));
    made.loopback = Pair(folder, QStringLiteral("loopback"));
    made.wrongName = Pair(folder, QStringLiteral("wrongname"));
    made.unknownAuthority = Pair(folder, QStringLiteral("unknown"));
    // Only the authority certificate and the loopback key are checked as a read-back sanity test.
    if (made.authority.isNull() || made.loopback.key.isNull())
        error = QStringLiteral("the made certificates do not read back");
    return made;
}

} // namespace

const TTestCertificates &TTestCertificates::Get()
{
    // Initialized once, even with concurrent first calls; every later call returns the same
    // object, including any error.
    static const TTestCertificates certificates = Make();
    return certificates;
}

} // namespace zandavo::test
