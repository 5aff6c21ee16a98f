/*
 * Chooses at compile time what happens to a downloaded installer. On Windows, WinVerifyTrust
 * checks the installer for a valid Authenticode signature, and the signing certificate's display
 * name must equal kPublisher. Start then runs the installer detached with silent-setup arguments,
 * and ClosesProgram tells the caller to close first. On other platforms Verify never objects and
 * Start only reveals the file: through open -R on macOS, or by handing the folder's URL to
 * TNetSettings::openUrl elsewhere.
 */
#include "TUpdateInstaller.h"

#include "TNetSettings.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif

namespace zandavo {

namespace {

#ifdef Q_OS_WIN

// The publisher whose signature an installer must carry.
const wchar_t *const kPublisher = L"Vantrel";

// The Authenticode signature verifies up to a trusted root, and its signer is the publisher.
QString VerifySignature(const QString &path)
{
    // WinVerifyTrust gets an absolute path with native backslash separators; the wide string must
    // stay alive while fileInfo points into it.
    const std::wstring file = QFileInfo(path).absoluteFilePath().replace('/', '\\').toStdWString();
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();
    WINTRUST_DATA trust{};
    trust.cbStruct = sizeof(trust);
    trust.dwUIChoice = WTD_UI_NONE;
    // No dialogs are shown, and revocation is checked for every certificate in the chain, so a
    // revoked signer fails.
    trust.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    trust.dwUnionChoice = WTD_CHOICE_FILE;
    trust.pFile = &fileInfo;
    trust.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(nullptr, &action, &trust);
    // The close call releases the state that the verify call allocated. It runs before status is
    // tested, so it happens on every outcome.
    trust.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(nullptr, &action, &trust);
    if (status != ERROR_SUCCESS)
        return TUpdateInstaller::tr("The downloaded update is not signed by a trusted publisher.");

    HCERTSTORE store = nullptr;
    HCRYPTMSG message = nullptr;
    // Reopens the embedded PKCS #7 signature to get its certificate store and message, since
    // WinVerifyTrust only said the chain is trusted, not who signed. On failure nothing was
    // opened, so nothing is closed.
    if (!CryptQueryObject(CERT_QUERY_OBJECT_FILE, file.c_str(),
                          CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED, CERT_QUERY_FORMAT_FLAG_BINARY,
                          0, nullptr, nullptr, nullptr, &store, &message, nullptr))
        return TUpdateInstaller::tr("The downloaded update is not signed by a trusted publisher.");
    // The problem starts as the failure text and is cleared only when the signer's name matches,
    // so any failed step below yields a refusal.
    QString problem = TUpdateInstaller::tr("The downloaded update is not signed by its publisher.");
    DWORD size = 0;
    // The first call, with a null buffer, only reports the needed size; the second fills a buffer
    // of that size.
    if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, nullptr, &size)) {
        std::vector<BYTE> buffer(size);
        auto *signer = reinterpret_cast<CMSG_SIGNER_INFO *>(buffer.data());
        if (CryptMsgGetParam(message, CMSG_SIGNER_INFO_PARAM, 0, signer, &size)) {
            // The signer's certificate is looked up in the store by its issuer and serial number.
            CERT_INFO wanted{};
            wanted.Issuer = signer->Issuer;
            wanted.SerialNumber = signer->SerialNumber;
            if (PCCERT_CONTEXT certificate =
                    CertFindCertificateInStore(store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0,
                                               CERT_FIND_SUBJECT_CERT, &wanted, nullptr)) {
                // The display name is cut to what fits in 256 wide characters and compared to
                // kPublisher exactly, case included.
                wchar_t name[256] = {};
                CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name,
                                   256);
                if (std::wstring(name) == kPublisher)
                    problem.clear();
                CertFreeCertificateContext(certificate);
            }
        }
    }
    // Both handles are released on every path that got past CryptQueryObject.
    CryptMsgClose(message);
    CertCloseStore(store, 0);
    return problem;
}

class TWindowsInstaller final : public TUpdateInstaller
{
public:
    // The installer replaces the running program, so the caller must close it before Start.
    bool ClosesProgram() const override { return true; }
    QString Verify(const QString &path) const override { return VerifySignature(path); }
    void Start(const QString &path) override
    {
        // The process is detached, so the installer keeps running after this program exits; it
        // starts in the folder that holds the installer.
        QProcess::startDetached(path, {QStringLiteral("/SP-"), QStringLiteral("/SILENT")},
                                QFileInfo(path).absolutePath());
    }
};

#endif

// Shows the download in the file manager; the user decides what to do with it.
class TShowDownloadInstaller final : public TUpdateInstaller
{
public:
    explicit TShowDownloadInstaller(TNetSettings &net) : m_net(net) {}

    bool ClosesProgram() const override { return false; }
    // Nothing downloaded is run, so there is nothing to refuse.
    QString Verify(const QString &) const override { return {}; }
    void Start(const QString &path) override
    {
        // Without an openUrl handler, nothing is shown.
        if (!m_net.openUrl)
            return;
#ifdef Q_OS_MACOS
        // open -R reveals the file, selected, in Finder.
        QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-R"), path});
#else
        // Other platforms open the containing folder, not the file, so the download itself is
        // never launched.
        m_net.openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
#endif
    }

private:
    // Held by reference: the TNetSettings passed to CreateForPlatform must outlive the installer.
    TNetSettings &m_net;
};

} // namespace

// The platform is fixed at compile time; on Windows, net is unused.
std::unique_ptr<TUpdateInstaller> TUpdateInstaller::CreateForPlatform(TNetSettings &net)
{
#ifdef Q_OS_WIN
    Q_UNUSED(net);
    return std::make_unique<TWindowsInstaller>();
#else
    return std::make_unique<TShowDownloadInstaller>(net);
#endif
}

} // namespace zandavo
