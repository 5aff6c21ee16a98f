#include "IniHomologation.h"

#include <filesystem>
#include <system_error>

#include "FileBytes.h"
#include "SettingsKeys.h"

namespace zandavo {

namespace {

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

bool IsFolder(const std::string &folder)
{
    std::error_code ec;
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
    if (IsFolder(program + "Data")) {
        baseFolder_ = program;
        dataFolder_ = program + "Data/";
        return;
    }
    if (!where.userFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(PathFromUtf8(where.userFolder), ec);
    }
    baseFolder_ = IsFolder(where.userFolder) ? WithSlash(where.userFolder) : program;
    dataFolder_ = baseFolder_ + "Data/";

    std::vector<std::string> candidates = {where.buildTreeDataFolder};
    if (!where.userFolder.empty())
        candidates.push_back(WithSlash(where.userFolder) + "Data");
    for (const std::string &shared : where.sharedFolders)
        candidates.push_back(WithSlash(shared) + "Data");
    for (const std::string &candidate : candidates) {
        if (IsFolder(candidate)) {
            dataFolder_ = WithSlash(candidate);
            break;
        }
    }
}

std::vector<std::string> TIniHomologation::LoadRecentFiles() const
{
    std::vector<std::string> files;
    for (int number = 1; number <= kRecentFileCount; ++number) {
        std::string file = store_.ReadString(RecentFileSetting(number), std::string());
        if (!file.empty())
            files.push_back(std::move(file));
    }
    return files;
}

void TIniHomologation::SaveRecentFiles(const std::vector<std::string> &files)
{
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
