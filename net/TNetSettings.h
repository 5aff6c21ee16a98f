#pragma once

#include "TzqProxySettings.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace zandavo {

class TSettingsStore;

// What a deployment of the program sets: the update server, the maker's two web pages, the two
// homologation contacts and the key of the stored proxy password. The defaults are placeholders
// under the reserved ".example" domain; a deployment replaces them in the settings group
// "Deployment" (values "UpdateServer", "ChangeLogPage", "DownloadPage", "IwwfAddress",
// "EaAddress", "ScramblingKey").
struct TDeploymentSettings {
    QUrl updateServer{QStringLiteral("https://update.zandavo.example")};
    QUrl changeLogPage{QStringLiteral("https://www.zandavo.example/changes.html")};
    QUrl downloadPage{QStringLiteral("https://www.zandavo.example/download.html")};
    QString iwwfAddress{QStringLiteral("homologation@iwwf.example")};
    QString eaAddress{QStringLiteral("homologation@ea.example")};
    std::string scramblingKey{"q7Rk2Xw9Lm4Tz+Bd"};

    // The stored values over the defaults; an empty or unusable value keeps the default.
    static TDeploymentSettings Load(const TSettingsStore &store);

    // "/download/PellandorVersion.txt" on the update server.
    QUrl VersionFileUrl() const;
    // "/download/download.php3?Fichier=" with the installer name percent-encoded as the value.
    QUrl DownloadUrl(const QString &installerName) const;
};

// What every request of the update check shares during a run: the deployment, the stored proxy
// settings (read once, at the first request), extra trust anchors (added to the system's), the
// per-user download folder, and how a web page is opened.
class TNetSettings
{
public:
    TNetSettings(const TSettingsStore &store, TDeploymentSettings deployment, QString updateFolder);

    const TDeploymentSettings &Deployment() const { return m_deployment; }
    // Read from the settings group "Proxy" at the first call.
    const TzqProxySettings &Proxy();
    void SetProxy(const TzqProxySettings &proxy) { m_proxy = proxy; }

    // Certificate authorities trusted besides the system's (none in the program).
    QList<QSslCertificate> extraAuthorities;
    // Where installers are downloaded: a per-user writable folder, never the shared data folder.
    QString updateFolder;
    // Opens a web page or a folder with the system's handler (set by the program; tests record).
    std::function<void(const QUrl &)> openUrl;

private:
    const TSettingsStore &m_store;
    TDeploymentSettings m_deployment;
    std::optional<TzqProxySettings> m_proxy;
};

// The per-user download folder of the running system: ".../Vantrel/Homologation/Update/" below
// the user's writable data location.
QString DefaultUpdateFolder();

} // namespace zandavo
