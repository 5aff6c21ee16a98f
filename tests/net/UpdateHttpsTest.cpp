// The update check's requests against a real HTTPS server on 127.0.0.1 whose certificates come
// from an authority the test makes: certificate checks, redirects, the download rules, the proxy
// modes. Nothing leaves the loopback interface.

#include "MemorySettingsStore.h"
#include "TNetSettings.h"
#include "TTestServers.h"
#include "TUpdateDownload.h"
#include "TVersionRequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zandavo::test {
namespace {

// Upper bound, in milliseconds, for each wait on a Finished signal.
constexpr int kWaitMs = 20000;

class UpdateHttpsTest : public testing::Test
{
protected:
    // Each test gets its own HTTPS server on a free port, using the loopback certificate issued by
    // the test authority. A port of 0 means it did not start listening.
    void SetUp() override
    {
        ASSERT_TRUE(Certificates().error.isEmpty()) << Certificates().error.toStdString();
        server = std::make_unique<TTestHttpsServer>(Certificates().loopback);
        ASSERT_NE(server->Port(), 0);
        settings = MakeSettings(server->Url());
    }

    // The certificates are built once through TTestCertificates::Get and shared by all tests, so
    // an error made there fails every test in SetUp.
    static const TTestCertificates &Certificates() { return TTestCertificates::Get(); }

    // Settings aimed at the given server, downloading into the temporary folder's Update subfolder
    // and trusting the test authority. Mode 1 makes requests skip any proxy unless a test sets
    // another one.
    std::unique_ptr<TNetSettings> MakeSettings(const QUrl &serverUrl)
    {
        TDeploymentSettings deployment;
        deployment.updateServer = serverUrl;
        auto made = std::make_unique<TNetSettings>(store, deployment,
                                                   dir.filePath(QStringLiteral("Update")));
        made->extraAuthorities = {Certificates().authority};
        TzqProxySettings direct;
        direct.mode = 1;
        made->SetProxy(direct);
        return made;
    }

    // Starts a version request and returns the TVersionAnswer carried as the first argument of its
    // first Finished signal.
    TVersionAnswer AskVersion(TNetSettings &with)
    {
        TVersionRequest request(with);
        QSignalSpy finished(&request, &TVersionRequest::Finished);
        request.Start();
        EXPECT_TRUE(finished.wait(kWaitMs));
        return finished.value(0).value(0).value<TVersionAnswer>();
    }

    // Serves the given text at the version file's path on the test server.
    void RouteVersionFile(const QByteArray &text)
    {
        TTestResponse response;
        response.body = text;
        server->Route("/download/PellandorVersion.txt", response);
    }

    struct TDownloadRun {
        TDownloadResult result;
        QList<QPair<qint64, qint64>> progress;
    };

    // Runs one download to its Finished signal, recording every progress report. cancelAtFirstData
    // calls Cancel from inside the first report that carries data. An error from Start means
    // nothing was started, so it must be empty here.
    TDownloadRun Download(const QString &name, const QString &sha256 = QString(),
                          bool cancelAtFirstData = false,
                          qint64 maxBytes = TUpdateDownload::kMaxInstallerBytes)
    {
        TUpdateDownload download(*settings);
        download.maxBytes = maxBytes;
        TDownloadRun run;
        QObject::connect(&download, &TUpdateDownload::Progress, [&](qint64 received, qint64 max) {
            run.progress.append({received, max});
            if (cancelAtFirstData && received > 0)
                download.Cancel();
        });
        QSignalSpy finished(&download, &TUpdateDownload::Finished);
        const QString error = download.Start(name, sha256);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(finished.wait(kWaitMs));
        run.result = finished.value(0).value(0).value<TDownloadResult>();
        return run;
    }

    // Lists everything in the Update folder, hidden entries included, sorted by name; a folder
    // that does not exist gives an empty list.
    QStringList UpdateFolderEntries() const
    {
        return QDir(dir.filePath(QStringLiteral("Update")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Installer bytes that vary from byte to byte, so a truncated or reordered body does not
    // match.
    static QByteArray Installer(int size)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((quint32(i) * 7919u) >> 3);
        return bytes;
    }

    QTemporaryDir dir;
    TMemorySettingsStore store;
    std::unique_ptr<TTestHttpsServer> server;
    std::unique_ptr<TNetSettings> settings;
};

TEST_F(UpdateHttpsTest, ReadsTheVersionFileWithTheRequestHeaders)
{
    RouteVersionFile("[Pellandor]\r\nLastVersion=2026.02\r\nFilename=Setup.exe\r\n");
    const TVersionAnswer answer = AskVersion(*settings);
    ASSERT_TRUE(answer.Succeeded()) << answer.http.errorText.toStdString();
    EXPECT_EQ(answer.info.lastVersion, "2026.02");
    EXPECT_EQ(answer.info.fileName, "Setup.exe");

    const QList<TTestRequest> requests = server->Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/download/PellandorVersion.txt");
    // The request headers are pinned exactly, and no Authorization header is sent.
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/5.0 (compatible)");
    EXPECT_EQ(requests[0].Header("Accept"),
              "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    EXPECT_EQ(requests[0].Header("Cache-Control"), "no-cache");
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
}

// A server whose certificate chains to an unknown authority, or names another host, fails the TLS
// handshake. No HTTP request is then recorded by it, and no version is read.
TEST_F(UpdateHttpsTest, RefusesServersThatCannotProveTheirName)
{
    struct TCase {
        const char *situation;
        TTestCertificates::TPair identity;
    };
    const TCase cases[] = {{"unknown authority", Certificates().unknownAuthority},
                           {"name does not match", Certificates().wrongName}};
    for (const TCase &c : cases) {
        TTestHttpsServer other(c.identity);
        TTestResponse response;
        response.body = "[Pellandor]\nLastVersion=2026.02\nFilename=Setup.exe\n";
        other.Route("/download/PellandorVersion.txt", response);
        auto otherSettings = MakeSettings(other.Url());
        const TVersionAnswer answer = AskVersion(*otherSettings);
        EXPECT_EQ(answer.http.error, QNetworkReply::SslHandshakeFailedError) << c.situation;
        EXPECT_FALSE(answer.http.errorText.isEmpty()) << c.situation;
        EXPECT_TRUE(answer.info.lastVersion.empty()) << c.situation;
        EXPECT_TRUE(other.Requests().isEmpty()) << c.situation << ": a request got through";
    }
    // Without the test authority the system's authorities do not know the server either.
    settings->extraAuthorities.clear();
    RouteVersionFile("[Pellandor]\nLastVersion=2026.02\n");
    EXPECT_EQ(AskVersion(*settings).http.error, QNetworkReply::SslHandshakeFailedError);
}

// chain(n) sets up n redirects: the version file points to /hop1, each hop to the next, and /hopN
// answers. Routes stay in place between calls, so chain(6) re-routes /hop5 to a redirect.
TEST_F(UpdateHttpsTest, FollowsFiveRedirectsButNotASixthNorOneToHttp)
{
    // The version file redirects to /hop1, each hop to the next, and /hopN answers.
    auto chain = [&](int redirects) {
        server->ClearRequests();
        server->Route("/download/PellandorVersion.txt", TTestResponse::Redirect("/hop1"));
        for (int i = 1; i < redirects; ++i)
            server->Route("/hop" + QByteArray::number(i),
                          TTestResponse::Redirect("/hop" + QByteArray::number(i + 1)));
        TTestResponse final;
        final.body = "[Pellandor]\nLastVersion=2026.02\n";
        server->Route("/hop" + QByteArray::number(redirects), final);
        return AskVersion(*settings);
    };
    auto requested = [&](const QByteArray &target) {
        for (const TTestRequest &request : server->Requests()) {
            if (request.target == target)
                return true;
        }
        return false;
    };
    // Five redirects: /hop5 is reached and answers.
    TVersionAnswer answer = chain(5);
    EXPECT_TRUE(answer.Succeeded()) << answer.http.errorText.toStdString();
    EXPECT_EQ(answer.info.lastVersion, "2026.02");
    EXPECT_TRUE(requested("/hop5"));

    // Six redirects: the redirect from /hop5 to /hop6 is the sixth and is not followed, so the
    // answer is TooManyRedirectsError with no version read.
    answer = chain(6);
    EXPECT_EQ(answer.http.error, QNetworkReply::TooManyRedirectsError);
    EXPECT_TRUE(answer.info.lastVersion.empty());
    EXPECT_TRUE(requested("/hop5"));
    EXPECT_FALSE(requested("/hop6")) << "the sixth redirect is not followed";

    // A redirect from https to plain http on the same port is refused before /hop5 is asked for.
    server->Route("/download/PellandorVersion.txt",
                  TTestResponse::Redirect(QByteArray("http://127.0.0.1:")
                                          + QByteArray::number(server->Port()) + "/hop5"));
    server->ClearRequests();
    answer = AskVersion(*settings);
    EXPECT_EQ(answer.http.error, QNetworkReply::InsecureRedirectError);
    EXPECT_FALSE(requested("/hop5"));
}

// Proxy credentials are set while mode 1 uses no proxy. On the server's 401 challenge the request
// must fail without any Authorization header, so those credentials are never offered to the
// server.
TEST_F(UpdateHttpsTest, ServerCredentialChallengeGetsNoCredentials)
{
    TzqProxySettings withCredentials;
    withCredentials.mode = 1;
    withCredentials.username = QStringLiteral("proxyuser");
    withCredentials.password = QStringLiteral("proxypass");
    settings->SetProxy(withCredentials);
    TTestResponse challenge;
    challenge.status = 401;
    challenge.reason = "Unauthorized";
    challenge.headers.append(
        {QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"update\"")});
    server->Route("/download/PellandorVersion.txt", challenge);
    const TVersionAnswer answer = AskVersion(*settings);
    EXPECT_FALSE(answer.Succeeded());
    for (const TTestRequest &request : server->Requests())
        EXPECT_FALSE(request.HasHeader("Authorization"));
}

TEST_F(UpdateHttpsTest, DownloadLandsInTheUpdateFolderWithProgress)
{
    // The earlier download of this installer is replaced; nothing else in the folder is touched.
    QDir(dir.path()).mkpath(QStringLiteral("Update/keep"));
    // The installer's earlier copy, another installer, a text file, a subfolder with its own file,
    // and a file outside Update are all set up; only the same-named installer may change.
    for (const char *name : {"Update/Zandavo Setup & Co 2026.02.exe", "Update/Setup-2026.01.exe",
                             "Update/notes.txt", "Update/keep/own.txt", "outside.exe"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const QByteArray installer = Installer(300 * 1024);
    TTestResponse response;
    response.body = installer;
    server->Route("/download/download.php3", response);

    const QString name = QStringLiteral("Zandavo Setup & Co 2026.02.exe");
    // The digest is given in uppercase hex.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toUpper());
    const TDownloadRun run = Download(name, digest);
    ASSERT_TRUE(run.result.succeeded) << run.result.message.toStdString();
    EXPECT_EQ(run.result.path, QDir(dir.filePath(QStringLiteral("Update"))).filePath(name));
    QFile landed(run.result.path);
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly));
    EXPECT_EQ(landed.readAll(), installer);
    // A name-sorted list puts uppercase before lowercase: "Setup-2026.01.exe", then the installer,
    // then "keep" and "notes.txt". No leftover temporary file may appear.
    EXPECT_EQ(UpdateFolderEntries(),
              (QStringList{QStringLiteral("Setup-2026.01.exe"), name, QStringLiteral("keep"),
                           QStringLiteral("notes.txt")}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Update/keep/own.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("outside.exe"))));

    // At least two progress reports arrive, the last giving the full size as both received and
    // maximum, and the received counts never go down.
    ASSERT_GE(run.progress.size(), 2);
    EXPECT_EQ(run.progress.back(), qMakePair(qint64(installer.size()), qint64(installer.size())));
    for (qsizetype i = 1; i < run.progress.size(); ++i)
        EXPECT_GE(run.progress[i].first, run.progress[i - 1].first);

    const QList<TTestRequest> requests = server->Requests();
    ASSERT_EQ(requests.size(), 1);
    // The installer name reaches the server percent-encoded in the Fichier query value.
    EXPECT_EQ(requests[0].target,
              "/download/download.php3?Fichier=Zandavo%20Setup%20%26%20Co%202026.02.exe");
}

// Each failure must leave no file in the Update folder and no path, must not be marked cancelled,
// and must give a message. The exact message is checked only where one is set.
TEST_F(UpdateHttpsTest, FailedDownloadsLeaveNoFile)
{
    const QByteArray installer = Installer(300 * 1024);
    struct TCase {
        const char *situation;
        TTestResponse response;
        QString sha256;
        QString message; // empty: any message
    };
    TTestResponse cut;
    cut.body = installer;
    // The length header promises 1000 bytes more than the body holds.
    cut.announcedLength = installer.size() + 1000;
    TTestResponse small;
    small.body = Installer(100 * 1024);
    TTestResponse whole;
    whole.body = installer;
    TTestResponse missing;
    missing.status = 404;
    missing.reason = "Not <b>Found</b>";
    // The 404's reason phrase holds markup, but its 1000-byte page gives NotAvailable rather than
    // that reason.
    missing.body = Installer(1000);
    TTestResponse bigError = missing;
    bigError.status = 500;
    bigError.reason = "Server Trouble";
    // A 500 with a 300 KB page gives the server's reason phrase as the message.
    bigError.body = installer;
    TTestResponse unannouncedCut;
    unannouncedCut.body = Installer(200 * 1024);
    // No length header: the 200 KB body, like the 100 KB one with a length, is reported as not
    // available.
    unannouncedCut.withoutLength = true;
    const QString wrongDigest(64, QLatin1Char('0'));
    const TCase cases[] = {
        {"a body shorter than announced", cut, {}, {}},
        {"100 KB", small, {}, TUpdateDownload::NotAvailable()},
        {"small without a length", unannouncedCut, {}, TUpdateDownload::NotAvailable()},
        {"the digest does not match", whole, wrongDigest,
         QStringLiteral("The downloaded update does not match its published checksum.")},
        {"the digest is not hex", whole, QStringLiteral("xyz"),
         QStringLiteral("The downloaded update does not match its published checksum.")},
        {"404 with a small page", missing, {}, TUpdateDownload::NotAvailable()},
        {"500 with a large page", bigError, {}, QStringLiteral("Server Trouble")},
    };
    for (const TCase &c : cases) {
        server->Route("/download/download.php3", c.response);
        const TDownloadRun run = Download(QStringLiteral("Setup.exe"), c.sha256);
        EXPECT_FALSE(run.result.succeeded) << c.situation;
        EXPECT_FALSE(run.result.cancelled) << c.situation;
        EXPECT_FALSE(run.result.message.isEmpty()) << c.situation;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(run.result.message.toStdString(), c.message.toStdString()) << c.situation;
        }
        EXPECT_TRUE(run.result.path.isEmpty()) << c.situation;
        // The folder must be empty after each failure, so no partial or temporary file is left
        // behind.
        EXPECT_TRUE(UpdateFolderEntries().isEmpty())
            << c.situation << ": " << UpdateFolderEntries().join(' ').toStdString();
    }
}

// Two ways past a 1 MB limit: a length header announcing 2 MB, and a 3 MB body without any length.
// Both stop with the TooLarge message and no file, and progress never reports more than the limit
// plus one byte.
TEST_F(UpdateHttpsTest, OversizedDownloadsStopWithTheirMessage)
{
    constexpr qint64 kLimit = 1024 * 1024;
    TTestResponse announced; // says it is larger than the limit before any data
    announced.body = Installer(300 * 1024);
    announced.announcedLength = 2 * kLimit;
    TTestResponse growing; // no length said: stopped once the data pass the limit
    growing.body = Installer(3 * kLimit);
    growing.withoutLength = true;
    for (const TTestResponse &response : {announced, growing}) {
        server->Route("/download/download.php3", response);
        const TDownloadRun run = Download(QStringLiteral("Setup.exe"), {}, false, kLimit);
        EXPECT_FALSE(run.result.succeeded);
        EXPECT_EQ(run.result.message, TUpdateDownload::TooLarge(kLimit));
        EXPECT_TRUE(UpdateFolderEntries().isEmpty())
            << UpdateFolderEntries().join(' ').toStdString();
        for (const auto &[received, maximum] : run.progress)
            EXPECT_LE(received, kLimit + 1);
    }
    // kMaxInstallerBytes is formatted as 200 MB in the message.
    EXPECT_EQ(TUpdateDownload::TooLarge(TUpdateDownload::kMaxInstallerBytes),
              QStringLiteral("The update is larger than 200 MB: the download was stopped."));
}

// Plain http is refused before any connection: the version request says so in Problem, and Start
// returns that text instead of starting a download.
TEST_F(UpdateHttpsTest, PlainHttpAddressesAreRefused)
{
    QUrl plain = server->Url();
    plain.setScheme(QStringLiteral("http"));
    const auto insecure = MakeSettings(plain);
    const TVersionAnswer answer = AskVersion(*insecure);
    EXPECT_TRUE(answer.Problem().contains(QStringLiteral("only https://")))
        << answer.Problem().toStdString();
    TUpdateDownload download(*insecure);
    EXPECT_TRUE(
        download.Start(QStringLiteral("Setup.exe"), {}).contains(QStringLiteral("only https://")));
    EXPECT_TRUE(server->Requests().isEmpty());
}

// A 4 MB body arrives over several progress reports, so the cancel issued at the first data comes
// mid-transfer. The result is cancelled with no message and no file.
TEST_F(UpdateHttpsTest, CancelEndsQuietlyWithoutAFile)
{
    TTestResponse response;
    response.body = Installer(4 * 1024 * 1024);
    server->Route("/download/download.php3", response);
    const TDownloadRun run = Download(QStringLiteral("Setup.exe"), {}, true);
    EXPECT_TRUE(run.result.cancelled);
    EXPECT_FALSE(run.result.succeeded);
    EXPECT_TRUE(run.result.message.isEmpty());
    EXPECT_TRUE(UpdateFolderEntries().isEmpty());
}

// A plain file named "file" blocks creating file/Update. Start returns the folder error with
// native separators and sends no request.
TEST_F(UpdateHttpsTest, UpdateFolderThatCannotBeMadeIsReported)
{
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings->updateFolder = dir.filePath(QStringLiteral("file/Update"));
    TUpdateDownload download(*settings);
    EXPECT_EQ(download.Start(QStringLiteral("Setup.exe"), {}),
              QStringLiteral("Cannot create directory %1")
                  .arg(QDir::toNativeSeparators(settings->updateFolder)));
    EXPECT_TRUE(server->Requests().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Proxies

class UpdateProxyTest : public UpdateHttpsTest
{
protected:
    // The proxy checks the credentials "proxyuser" and "proxy pass". Every proxy variable the
    // machine has set is saved and unset, so only what a test sets can route its requests.
    void SetUp() override
    {
        UpdateHttpsTest::SetUp();
        proxy = std::make_unique<TTestProxy>("proxyuser", "proxy pass");
        ASSERT_NE(proxy->Port(), 0);
        RouteVersionFile("[Pellandor]\nLastVersion=2026.02\nFilename=Setup.exe\n");
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                                 "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
            if (qEnvironmentVariableIsSet(name)) {
                saved.append({name, qgetenv(name)});
                qunsetenv(name);
            }
        }
    }

    // Only the two variables the tests set are removed, then the saved values are put back.
    void TearDown() override
    {
        for (const char *name : {"http_proxy", "https_proxy"})
            qunsetenv(name);
        for (const auto &[name, value] : saved)
            qputenv(name, value);
    }

    // The proxy's address as a URL, with the space in the password percent-encoded when
    // credentials are wanted.
    QByteArray ProxyUrl(bool withCredentials) const
    {
        return QByteArray("http://") + (withCredentials ? "proxyuser:proxy%20pass@" : "")
               + "127.0.0.1:" + QByteArray::number(proxy->Port());
    }

    std::unique_ptr<TTestProxy> proxy;
    QList<QPair<const char *, QByteArray>> saved;
};

TEST_F(UpdateProxyTest, StoredProxyGetsTheCredentialsAndTheServerNone)
{
    for (const bool urlForm : {false, true}) {
        server->ClearRequests();
        proxy->ClearRequests();
        TzqProxySettings stored;
        stored.mode = 2;
        // Both stored forms are tried: a URL in the host with an empty port, and a host and port
        // given separately.
        stored.host = urlForm ? QString::fromLatin1(ProxyUrl(false)) : QStringLiteral("127.0.0.1");
        stored.port = urlForm ? QString() : QString::number(proxy->Port());
        stored.username = QStringLiteral("proxyuser");
        stored.password = QStringLiteral("proxy pass");
        settings->SetProxy(stored);
        const TVersionAnswer answer = AskVersion(*settings);
        EXPECT_TRUE(answer.Succeeded()) << answer.http.errorText.toStdString();
        EXPECT_EQ(answer.info.lastVersion, "2026.02");

        const QList<TTestRequest> connects = proxy->Requests();
        ASSERT_FALSE(connects.isEmpty());
        // The last request the proxy saw must be the tunnel's CONNECT, carrying Basic credentials.
        EXPECT_EQ(connects.back().method, "CONNECT");
        EXPECT_EQ(connects.back().Header("Proxy-Authorization"),
                  "Basic " + QByteArray("proxyuser:proxy pass").toBase64());
        // Exactly one request reaches the server through the tunnel, and it carries neither
        // Authorization nor Proxy-Authorization.
        ASSERT_EQ(server->Requests().size(), 1);
        EXPECT_FALSE(server->Requests()[0].HasHeader("Authorization"));
        EXPECT_FALSE(server->Requests()[0].HasHeader("Proxy-Authorization"));
    }

    // Wrong credentials: the proxy refuses and the request fails.
    TzqProxySettings wrong;
    wrong.mode = 2;
    wrong.host = QStringLiteral("127.0.0.1");
    wrong.port = QString::number(proxy->Port());
    wrong.username = QStringLiteral("proxyuser");
    // A password of byte 1 does not match "proxy pass", so the proxy refuses and no request
    // reaches the server.
    wrong.password = QStringLiteral("\x01");
    settings->SetProxy(wrong);
    server->ClearRequests();
    EXPECT_FALSE(AskVersion(*settings).Succeeded());
    EXPECT_TRUE(server->Requests().isEmpty());
}

// In mode 1 both the environment variables and the stored host and port, all pointing at the
// proxy, are ignored: the proxy sees nothing and the server one request.
TEST_F(UpdateProxyTest, ModeOneBypassesEveryProxy)
{
    qputenv("https_proxy", ProxyUrl(true));
    qputenv("http_proxy", ProxyUrl(true));
    TzqProxySettings none;
    none.mode = 1;
    none.host = QStringLiteral("127.0.0.1");
    none.port = QString::number(proxy->Port());
    settings->SetProxy(none);
    EXPECT_TRUE(AskVersion(*settings).Succeeded());
    EXPECT_TRUE(proxy->Requests().isEmpty());
    EXPECT_EQ(server->Requests().size(), 1);
}

// Mode 0 takes its proxy from https_proxy and http_proxy, opening one tunnel.
TEST_F(UpdateProxyTest, ModeZeroFollowsTheEnvironment)
{
    qputenv("https_proxy", ProxyUrl(true));
    qputenv("http_proxy", ProxyUrl(true));
    TzqProxySettings system;
    system.mode = 0;
    settings->SetProxy(system);
    const TVersionAnswer answer = AskVersion(*settings);
    EXPECT_TRUE(answer.Succeeded()) << answer.http.errorText.toStdString();
    EXPECT_EQ(proxy->Tunnels(), 1);
    EXPECT_EQ(server->Requests().size(), 1);

    // Without the variables the request goes straight to the server.
    qunsetenv("https_proxy");
    qunsetenv("http_proxy");
    proxy->ClearRequests();
    EXPECT_TRUE(AskVersion(*settings).Succeeded());
    EXPECT_TRUE(proxy->Requests().isEmpty());
    // The server's requests were not cleared, so the direct request makes two.
    EXPECT_EQ(server->Requests().size(), 2);
}

} // namespace
} // namespace zandavo::test
