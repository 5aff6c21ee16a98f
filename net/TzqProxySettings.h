#pragma once

#include <QString>

#include <string>

class QNetworkAccessManager;

namespace zandavo {

class TSettingsStore;

// The stored proxy choice: "Mode" 1 no proxy, 2 the proxy given here, anything else the system's
// proxy (on Linux the environment's proxy variables, on Windows the Internet settings).
struct TzqProxySettings {
    int mode = 0;
    QString host; // a host name, or a whole proxy URL when the port is empty
    QString port;
    QString username;
    QString password; // as read back from its scrambled stored form; never logged or shown

    // The values "Mode", "Host", "Port", "Username" and "Password" of the group, trimmed; the
    // password through the scrambling key.
    static TzqProxySettings Read(const TSettingsStore &store, const std::string &group,
                                 const std::string &scramblingKey);
};

// Sets the manager's proxy from the settings. The credentials go to the configured proxy only (in
// answer to its challenge); a server asking for credentials gets none.
void ApplyProxy(QNetworkAccessManager &manager, const TzqProxySettings &settings);

} // namespace zandavo
