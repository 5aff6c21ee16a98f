#include "TzqProxySettings.h"

#include "NetSettingsKeys.h"
#include "PasswordScrambling.h"
#include "SettingsStore.h"
#include "TFileText.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QUrl>

namespace zandavo {

namespace {

// The system's proxy for every request, asked per request. The manager's default path would skip
// it for loopback addresses, which the system's own rules (no_proxy) already decide.
class TSystemProxyFactory final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return systemProxyForQuery(query);
    }
};

QString Trimmed(const TSettingsStore &store, const std::string &path)
{
    return QString::fromStdString(store.ReadString(path, "")).trimmed();
}

} // namespace

TzqProxySettings TzqProxySettings::Read(const TSettingsStore &store, const std::string &group,
                                        const std::string &scramblingKey)
{
    TzqProxySettings settings;
    const std::string prefix = group + "/";
    settings.mode = int(store.ReadInteger(prefix + kSettingProxyMode, 0));
    settings.host = Trimmed(store, prefix + kSettingProxyHost);
    settings.port = Trimmed(store, prefix + kSettingProxyPort);
    settings.username = Trimmed(store, prefix + kSettingProxyUsername);
    const QString stored = Trimmed(store, prefix + kSettingProxyPassword);
    if (!stored.isEmpty()) {
        // The password's bytes are Windows-1252 text, as every program writing it keeps them.
        settings.password =
            TFileText::ToDisplay(UnscramblePassword(stored.toStdString(), scramblingKey));
    }
    return settings;
}

void ApplyProxy(QNetworkAccessManager &manager, const TzqProxySettings &settings)
{
    switch (settings.mode) {
    case 1:
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case 2: {
        QString host = settings.host;
        quint16 port = settings.port.toUShort();
        if (settings.port.isEmpty()) {
            // "Host" is a whole proxy URL ("http://proxy.lan:3128").
            const QUrl url = QUrl::fromUserInput(settings.host);
            host = url.host();
            port = quint16(url.port(8080));
        }
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, port, settings.username,
                                       settings.password));
        break;
    }
    default:
        manager.setProxyFactory(new TSystemProxyFactory);
        break;
    }
}

} // namespace zandavo
