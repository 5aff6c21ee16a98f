#pragma once

// The settings groups and keys the network layer reads, below the program's settings root. The
// names are stored: changing one loses what users and deployments have set.

namespace zandavo {

// What a deployment sets: the update server, the maker's pages, the homologation contacts and the
// key of the stored proxy password ("Deployment/UpdateServer", ...).
inline constexpr char kSettingDeploymentGroup[] = "Deployment";
inline constexpr char kSettingUpdateServer[] = "UpdateServer";
inline constexpr char kSettingChangeLogPage[] = "ChangeLogPage";
inline constexpr char kSettingDownloadPage[] = "DownloadPage";
inline constexpr char kSettingIwwfAddress[] = "IwwfAddress";
inline constexpr char kSettingEaAddress[] = "EaAddress";
inline constexpr char kSettingScramblingKey[] = "ScramblingKey";

// The stored proxy choice ("Proxy/Mode", ...).
inline constexpr char kSettingProxyGroup[] = "Proxy";
inline constexpr char kSettingProxyMode[] = "Mode";
inline constexpr char kSettingProxyHost[] = "Host";
inline constexpr char kSettingProxyPort[] = "Port";
inline constexpr char kSettingProxyUsername[] = "Username";
inline constexpr char kSettingProxyPassword[] = "Password";

} // namespace zandavo
