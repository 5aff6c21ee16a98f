// The pure parts of the update check and mail: the version file, the version comparison, the
// installer name rule, the stored proxy password and settings, the download address and the
// arguments handed to xdg-email.

#include "MemorySettingsStore.h"
#include "PasswordScrambling.h"
#include "TMailRequest.h"
#include "TNetSettings.h"
#include "TzqProxySettings.h"
#include "VersionFile.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

#include <random>

namespace zandavo {
namespace {

TEST(VersionFileTest, ReadsThePellandorSectionOnly)
{
    // Parsing rules: only the Pellandor section counts. The section name and keys are matched
    // regardless of case and surrounding spaces. A CR alone ends a line, as before "Sha256". A
    // line without "=" is ignored, and the next section header stops reading.
    const TVersionInfo info = ParseVersionFile(
        "LastVersion=0.1\r\n[Other]\r\nLastVersion=9.9\r\n  [ pellandor ]  \n\n"
        "  lastversion =  2026.02 \r\nFILENAME=Zandavo Setup 2026.02.exe\rSha256 = AbC\n"
        "LastVersion=2030.01\nno equals sign\n[Later]\nFilename=other.exe\n");
    EXPECT_TRUE(info.hasSection);
    EXPECT_EQ(info.lastVersion, "2026.02"); // the first of repeated keys
    EXPECT_EQ(info.fileName, "Zandavo Setup 2026.02.exe");
    EXPECT_EQ(info.sha256, "AbC");
}

TEST(VersionFileTest, WithoutTheSectionNothingIsRead)
{
    // Without a line naming exactly the Pellandor section, hasSection stays false and no key is
    // read, even when a LastVersion key appears elsewhere.
    for (const char *text :
         {"", "LastVersion=2026.02", "[Pellandor", "[Pellandorx]\nLastVersion=1", "\0\0\0"}) {
        const TVersionInfo info = ParseVersionFile(text);
        EXPECT_FALSE(info.hasSection) << text;
        EXPECT_TRUE(info.lastVersion.empty()) << text;
    }
    // Values keep every "=" after the first, and an empty value is read as empty.
    const TVersionInfo value = ParseVersionFile("[Pellandor]\nLastVersion=a=b\nFilename=");
    EXPECT_EQ(value.lastVersion, "a=b"); // split at the first "="
    EXPECT_EQ(value.fileName, "");
}

// Versions compare character by character as text, ignoring letter case, with a longer text
// ranking after its own prefix.
TEST(VersionFileTest, VersionsCompareAsTexts)
{
    struct TCase {
        const char *a, *b;
        int sign;
    };
    const TCase cases[] = {
        {"2026.02", "2026.01", 1},
        {"2026.01", "2026.01", 0},
        {"2026.01", "2026.02", -1},
        {"2026.1", "2026.01", 1},   // the sixth character 1 is greater than 0
        {"2026.01a", "2026.01", 1}, // a longer text starting with the shorter one
        {"2026.01B", "2026.01b", 0},
        {"2026.01b", "2026.01C", -1},
        {"", "", 0},
        {"", "1", -1},
        {"\xff", "z", 1},
    };
    for (const TCase &c : cases) {
        const int got = CompareVersionText(c.a, c.b);
        // (got > 0) - (got < 0) maps any returned int to -1, 0 or 1, so only the sign of
        // CompareVersionText is pinned.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        const int back = CompareVersionText(c.b, c.a);
        // Swapping the arguments must flip the sign, which checks that the comparison is
        // antisymmetric.
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
    EXPECT_TRUE(IsNewerVersion("2026.02", "2026.01"));
    EXPECT_FALSE(IsNewerVersion("2026.01", "2026.01"));
}

// Refused names: path separators, a drive colon, a leading dot, "..", control characters including
// DEL, an empty name and a 256-character name. With the second argument true, a name must also end
// in .exe in any case and have something before it.
TEST(VersionFileTest, OnlyPlainInstallerNamesAreAccepted)
{
    for (const char *name : {"../x.exe", "a/b.exe", "a\\b.exe", "C:x.exe", ".x.exe", "", "a..b.exe",
                             "x\x01.exe", "x\n.exe", "x\x7f.exe"})
        EXPECT_FALSE(IsPlainInstallerName(name, false)) << name;
    EXPECT_FALSE(IsPlainInstallerName(std::string(256, 'a'), false));
    for (const char *name : {"Zandavo Setup & Co 2026.02.exe", "setup.EXE", "x.exe"})
        EXPECT_TRUE(IsPlainInstallerName(name, true)) << name;
    EXPECT_FALSE(IsPlainInstallerName("zandavo.deb", true));
    EXPECT_TRUE(IsPlainInstallerName("zandavo.deb", false));
    EXPECT_FALSE(IsPlainInstallerName(".exe", true));

    // A digest is accepted only as exactly 64 hex digits: 63 digits, or a non-hex 'g', are
    // refused.
    EXPECT_TRUE(IsSha256Hex(std::string(64, 'a')));
    EXPECT_FALSE(IsSha256Hex(std::string(63, 'a')));
    EXPECT_FALSE(IsSha256Hex(std::string(63, 'a') + "g"));
}

TEST(PasswordScramblingTest, RoundTripsWithFillerThatDiffersEachTime)
{
    const std::string key = TDeploymentSettings().scramblingKey;
    ASSERT_TRUE(IsScramblingKey(key));
    // Fixed seed 7, so the filler drawn by the scrambler repeats from run to run.
    std::mt19937 engine(7);
    // Returns a value from 0 to n - 1, the range the scrambler asks for.
    auto random = [&engine](std::uint32_t n) {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
    };
    // Every byte from 1 to 255 must survive the round trip.
    std::string allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes += char(b);
    for (const std::string &password : {std::string("s3cret!"), std::string(), allBytes}) {
        const std::string first = ScramblePassword(password, key, random);
        const std::string second = ScramblePassword(password, key, random);
        EXPECT_EQ(UnscramblePassword(first, key), password);
        EXPECT_EQ(UnscramblePassword(second, key), password);
        // The same password scrambles differently twice because the filler is drawn anew, yet both
        // unscramble back.
        EXPECT_NE(first, second);
        // Scrambled text may use only the characters of kScramblingCharacters.
        for (const char c : first)
            EXPECT_NE(kScramblingCharacters.find(c), std::string_view::npos);
    }
    // The system's random source too.
    EXPECT_EQ(UnscramblePassword(ScramblePassword("proxy pw", key), key), "proxy pw");
}

TEST(PasswordScramblingTest, OddOrUnusableInputGivesCodeOne)
{
    const std::string key = TDeploymentSettings().scramblingKey;
    const std::string unusable(1, '\x01');
    // A lone key character, and key characters with filler between them, unscramble to the one
    // byte 1, not to an empty text.
    EXPECT_EQ(UnscramblePassword(std::string(1, key[0]), key), unusable);
    EXPECT_EQ(UnscramblePassword(std::string{key[0], 'a', key[3], key[5]}, key), unusable)
        << "filler between three key characters";
    // Filler alone unscrambles to an empty password.
    EXPECT_EQ(UnscramblePassword("aaaa", key), ""); // filler only
    // Keys that are too short by one character, that repeat 'E', or that contain '-' are unusable:
    // unscrambling gives byte 1 and scrambling gives an empty text.
    for (const char *bad : {"0123456789ABCDE", "0123456789ABCDEE", "0123456789ABCDE-"}) {
        EXPECT_EQ(UnscramblePassword("0011", bad), unusable) << bad;
        EXPECT_EQ(ScramblePassword("pw", bad), "") << bad;
    }
}

TEST(ProxySettingsTest, ReadsTheStoredValuesAndAppliesEachMode)
{
    TMemorySettingsStore store;
    const std::string key = TDeploymentSettings().scramblingKey;
    store.WriteInteger("Proxy/Mode", 2);
    store.WriteString("Proxy/Host", "  http://proxy.lan.example:3128  ");
    // Stored texts are trimmed on reading, so a port of only spaces becomes empty and " user "
    // becomes "user".
    store.WriteString("Proxy/Port", " ");
    store.WriteString("Proxy/Username", " user ");
    // Trailing spaces after the scrambled password are removed before it is unscrambled.
    store.WriteString("Proxy/Password", ScramblePassword("p\xe9w", key) + "  ");
    const TzqProxySettings read = TzqProxySettings::Read(store, "Proxy", key);
    EXPECT_EQ(read.mode, 2);
    EXPECT_EQ(read.port, QString());
    EXPECT_EQ(read.username, QStringLiteral("user"));
    EXPECT_EQ(read.password, QStringLiteral("p\u00e9w")); // Windows-1252 bytes

    QNetworkAccessManager manager;
    ApplyProxy(manager, read); // the URL form: "Host" with an empty "Port"
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(manager.proxy().hostName(), QStringLiteral("proxy.lan.example"));
    EXPECT_EQ(manager.proxy().port(), 3128);
    EXPECT_EQ(manager.proxy().user(), QStringLiteral("user"));

    // Host and port given separately are used as they are.
    TzqProxySettings hostAndPort = read;
    hostAndPort.host = QStringLiteral("proxy2.example");
    hostAndPort.port = QStringLiteral("8081");
    ApplyProxy(manager, hostAndPort);
    EXPECT_EQ(manager.proxy().hostName(), QStringLiteral("proxy2.example"));
    EXPECT_EQ(manager.proxy().port(), 8081);

    // Mode 1 sets NoProxy on the manager.
    TzqProxySettings none;
    none.mode = 1;
    ApplyProxy(manager, none);
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::NoProxy);

    // An empty store gives mode 0.
    EXPECT_EQ(TzqProxySettings::Read(TMemorySettingsStore(), "Proxy", key).mode, 0);
}

TEST(DeploymentSettingsTest, AddressesUseTheReservedDomainAndEncodeTheInstallerName)
{
    const TDeploymentSettings defaults;
    // The built-in addresses all lie under the reserved .example domain.
    for (const QUrl &url : {defaults.updateServer, defaults.changeLogPage, defaults.downloadPage})
        EXPECT_TRUE(url.host().endsWith(QLatin1String(".example"))) << url.toString().toStdString();
    EXPECT_TRUE(defaults.iwwfAddress.endsWith(QLatin1String(".example")));
    EXPECT_TRUE(defaults.eaAddress.endsWith(QLatin1String(".example")));

    TDeploymentSettings settings;
    settings.updateServer = QUrl(QStringLiteral("https://127.0.0.1:4443/base/"));
    // VersionFileUrl appends download/PellandorVersion.txt to the server's base path.
    EXPECT_EQ(settings.VersionFileUrl().toString(),
              QStringLiteral("https://127.0.0.1:4443/base/download/PellandorVersion.txt"));
    // DownloadUrl percent-encodes the installer name, including the space, '&', '=', '+' and '#',
    // so the name arrives as one Fichier value.
    EXPECT_EQ(settings.DownloadUrl(QStringLiteral("My Setup & Co=1+2#.exe")).toEncoded(),
              QByteArray("https://127.0.0.1:4443/base/download/download.php3"
                         "?Fichier=My%20Setup%20%26%20Co%3D1%2B2%23.exe"));

    TMemorySettingsStore store;
    store.WriteString("Deployment/UpdateServer", "https://updates.vantrel.example/");
    // A stored key that fails the key rule is dropped and the default key kept, while a valid
    // server address is taken.
    store.WriteString("Deployment/ScramblingKey", "tooshort");
    const TDeploymentSettings loaded = TDeploymentSettings::Load(store);
    EXPECT_EQ(loaded.updateServer.host(), QStringLiteral("updates.vantrel.example"));
    EXPECT_EQ(loaded.scramblingKey, defaults.scramblingKey);
}

// CC: and bcc: prefixes, in any case, become --cc and --bcc options, and smtp: is stripped.
// Options come first, then subject and attachment, then the plain recipients in their original
// order.
TEST(MailRequestTest, XdgEmailGetsOneArgumentPerValue)
{
    TMailRequest request;
    request.subject = QStringLiteral("Homologation Dossier a b.hom");
    request.attachments = {QStringLiteral("/tmp/a b.hom")};
    request.recipients = {QStringLiteral("one@x.example"), QStringLiteral("CC:two@x.example"),
                          QStringLiteral("bcc:three@x.example"),
                          QStringLiteral("smtp:four@x.example"), QStringLiteral("five@x.example")};
    EXPECT_EQ(XdgEmailArguments(request),
              (QStringList{"--cc", "two@x.example", "--bcc", "three@x.example", "--subject",
                           "Homologation Dossier a b.hom", "--attach", "/tmp/a b.hom",
                           "one@x.example", "four@x.example", "five@x.example"}));
    // The error message embeds the status code in brackets.
    EXPECT_EQ(MailErrorMessage(-1), QStringLiteral("Error sending mail (-1)."));
}

} // namespace
} // namespace zandavo
