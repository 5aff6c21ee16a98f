#pragma once

#include <string>

// The keys and groups of the program settings that the document layer reads and writes, below the
// program's settings root. The names are stored: changing one loses what users have saved.
// Each element kind keeps its own settings in a group named after the kind (etOfficials/...).

namespace zandavo {

inline constexpr char kSettingHomologationMode[] = "HomologationMode";
inline constexpr char kSettingAngleUnit[] = "AngleUnit";
inline constexpr char kSettingAddBuoyRadius[] = "AddBuoyRadius";
inline constexpr char kSettingAutoCheckUpdate[] = "AutoCheckUpdate";

// The recent files: "LastFiles/MRU1" (the newest) to "LastFiles/MRU4".
inline constexpr char kSettingRecentFilesGroup[] = "LastFiles";
inline std::string RecentFileSetting(int number)
{
    return std::string(kSettingRecentFilesGroup) + "/MRU" + std::to_string(number);
}

} // namespace zandavo
