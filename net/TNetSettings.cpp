/*
 * Reads the deployment values over their defaults and builds the update server's addresses. Each
 * value comes from "Deployment/" and its name and is kept only when usable: a URL with a host, a
 * non-blank text or a valid key. TNetSettings keeps the store by reference, so the store must
 * outlive it. The proxy settings are read only at the first call to Proxy, unless SetProxy came
 * first.
 */
#include "TNetSettings.h"

#include "NetSettingsKeys.h"
#include "PasswordScrambling.h"
#include "SettingsStore.h"

#include <QDir>
#include <QStandardPaths>

namespace zandavo {

namespace {

std::string DeploymentPath(const char *name)
{
    return std::string(kSettingDeploymentGroup) + "/" + name;
}

QUrl StoredUrl(const TSettingsStore &store, const char *name, const QUrl &fallback)
{
    const QUrl url(QString::fromStdString(store.ReadString(DeploymentPath(name), "")),
                   QUrl::StrictMode);
    // An empty or unparsable text, or one without a host such as a bare path, keeps the fallback.
    return url.isValid() && !url.host().isEmpty() ? url : fallback;
}

QString StoredText(const TSettingsStore &store, const char *name, const QString &fallback)
{
    const QString text =
        QString::fromStdString(store.ReadString(DeploymentPath(name), "")).trimmed();
    return text.isEmpty() ? fallback : text;
}

QUrl OnServer(const QUrl &server, const QString &path)
{
    QUrl url = server;
    QString base = url.path();
    // Example: server path "/base//" with "/download/x" gives "/base/download/x"; an empty server
    // path gives "/download/x". The server's query and fragment are dropped.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace

TDeploymentSettings TDeploymentSettings::Load(const TSettingsStore &store)
{
    TDeploymentSettings settings;
    settings.updateServer = StoredUrl(store, kSettingUpdateServer, settings.updateServer);
    settings.changeLogPage = StoredUrl(store, kSettingChangeLogPage, settings.changeLogPage);
    settings.downloadPage = StoredUrl(store, kSettingDownloadPage, settings.downloadPage);
    settings.iwwfAddress = StoredText(store, kSettingIwwfAddress, settings.iwwfAddress);
    settings.eaAddress = StoredText(store, kSettingEaAddress, settings.eaAddress);
    // A key that fails IsScramblingKey keeps the default.
    const std::string key = store.ReadString(DeploymentPath(kSettingScramblingKey), "");
    if (IsScramblingKey(key))
        settings.scramblingKey = key;
    return settings;
}

QUrl TDeploymentSettings::VersionFileUrl() const
{
    return OnServer(updateServer, QStringLiteral("/download/PellandorVersion.txt"));
}

QUrl TDeploymentSettings::DownloadUrl(const QString &installerName) const
{
    QUrl url = OnServer(updateServer, QStringLiteral("/download/download.php3"));
    // Every byte outside the unreserved set is encoded, "&", "=", "+" and blanks included.
    url.setQuery(QStringLiteral("Fichier=")
                     + QString::fromLatin1(QUrl::toPercentEncoding(installerName)),
                 QUrl::StrictMode);
    return url;
}

TNetSettings::TNetSettings(const TSettingsStore &store, TDeploymentSettings deployment,
                           QString updateFolder)
    : updateFolder(std::move(updateFolder)), m_store(store), m_deployment(std::move(deployment))
{}

const TzqProxySettings &TNetSettings::Proxy()
{
    // SetProxy fills m_proxy as well, so after it nothing is read from the store.
    if (!m_proxy)
        m_proxy = TzqProxySettings::Read(m_store, kSettingProxyGroup, m_deployment.scramblingKey);
    return *m_proxy;
}

QString DefaultUpdateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Vantrel/Homologation/Update/");
}

} // namespace zandavo
