/*
 * Moves the program's settings between members and a settings store, and picks the folders the
 * program writes to and reads data files from. The constructor chooses the folders at once. Load
 * and Save handle the four stored values; the recent files are kept as numbered values, with Sync
 * called after each batch of writes.
 */
#include "IniHomologation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "FileBytes.h"
#include "SettingsKeys.h"

namespace zandavo {

namespace {

// Appends '/' unless the folder already ends with '/' or '\\'; an empty folder stays empty, so
// callers can still tell it is unset.
std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

bool IsFolder(const std::string &folder)
{
    std::error_code ec;
    // Passing an error code keeps is_directory from throwing, so a path that cannot be examined
    // counts as no folder.
    return !folder.empty() && std::filesystem::is_directory(PathFromUtf8(folder), ec);
}

} // namespace

TIniHomologation::TIniHomologation(TSettingsStore &store, const TDataFolderCandidates &where)
    : store_(store)
{
    ChooseFolders(where);
}

void TIniHomologation::Load()
{
    const long long mode = store_.ReadInteger(kSettingHomologationMode, mode_);
    if (mode >= hmPolar && mode <= hmGPS)
        mode_ = static_cast<THomoMode>(mode);
    const long long unit = store_.ReadInteger(kSettingAngleUnit, unit_);
    if (unit >= auGrades && unit <= auRadians)
        unit_ = static_cast<TAngleUnit>(unit);
    addBuoyRadius_ = store_.ReadBool(kSettingAddBuoyRadius, addBuoyRadius_);
    autoCheckUpdate_ = store_.ReadBool(kSettingAutoCheckUpdate, autoCheckUpdate_);
}

void TIniHomologation::Save()
{
    store_.WriteInteger(kSettingHomologationMode, mode_);
    store_.WriteInteger(kSettingAngleUnit, unit_);
    store_.WriteBool(kSettingAddBuoyRadius, addBuoyRadius_);
    store_.WriteBool(kSettingAutoCheckUpdate, autoCheckUpdate_);
    store_.Sync();
}

TSurveyDefaults TIniHomologation::SurveyDefaults() const
{
    TSurveyDefaults defaults;
    defaults.level = level_;
    defaults.mode = mode_;
    defaults.unit = unit_;
    defaults.useBuoyRadius = addBuoyRadius_;
    return defaults;
}

void TIniHomologation::ChooseFolders(const TDataFolderCandidates &where)
{
    const std::string program = WithSlash(where.programFolder);
    const bool programData = IsFolder(program + "Data");
    // The per-user folder is created only when the program folder has no Data folder. If creating
    // it fails, IsFolder below is false and the program folder becomes the base.
    if (!programData && !where.userFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(PathFromUtf8(where.userFolder), ec);
    }
    baseFolder_ =
        programData || !IsFolder(where.userFolder) ? program : WithSlash(where.userFolder);

    userDataFolder_ =
        where.userFolder.empty() ? std::string() : WithSlash(where.userFolder) + "Data/";
    // The user's Data folder goes first even if it does not exist yet. A shipped candidate is
    // added only when it exists and its slashed form is not already listed, so a build-tree folder
    // equal to the program's Data appears once.
    std::vector<std::string> folders;
    if (!userDataFolder_.empty())
        folders.push_back(userDataFolder_);
    std::vector<std::string> shipped = {program + "Data", where.buildTreeDataFolder};
    for (const std::string &shared : where.sharedFolders)
        shipped.push_back(WithSlash(shared) + "Data");
    for (const std::string &candidate : shipped) {
        const std::string folder = WithSlash(candidate);
        if (IsFolder(candidate)
            && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // Without any data folder, messages name the file where a program folder would hold it.
    if (folders.size() == (userDataFolder_.empty() ? 0u : 1u))
        folders.push_back(program + "Data/");
    dataFolders_ = TDataFolders(std::move(folders));
}

TDataFolders TIniHomologation::ShippedDataFolders() const
{
    // Only a leading user folder is removed, which is where ChooseFolders puts it.
    std::vector<std::string> folders = dataFolders_.Folders();
    if (!userDataFolder_.empty() && !folders.empty() && folders.front() == userDataFolder_)
        folders.erase(folders.begin());
    return TDataFolders(std::move(folders));
}

std::vector<std::string> TIniHomologation::LoadRecentFiles() const
{
    std::vector<std::string> files;
    // Empty values are skipped, so a gap at number 2 closes up instead of giving an empty entry.
    for (int number = 1; number <= kRecentFileCount; ++number) {
        std::string file = store_.ReadString(RecentFileSetting(number), std::string());
        if (!file.empty())
            files.push_back(std::move(file));
    }
    return files;
}

void TIniHomologation::SaveRecentFiles(const std::vector<std::string> &files)
{
    // Numbers go from 1 upward in list order, and files beyond kRecentFileCount are dropped. Two
    // files, for example, write numbers 1 and 2 and remove 3 and 4.
    int number = 0;
    for (const std::string &file : files) {
        if (number == kRecentFileCount)
            break;
        store_.WriteString(RecentFileSetting(++number), file);
    }
    while (number < kRecentFileCount)
        store_.Remove(RecentFileSetting(++number));
    store_.Sync();
}

} // namespace zandavo
