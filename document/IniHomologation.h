#pragma once

#include <string>
#include <vector>

#include "DataFolders.h"
#include "SettingsStore.h"
#include "UnitHomo.h"

namespace zandavo {

// Where the data folder may be, as the platform knows it.
struct TDataFolderCandidates {
    std::string programFolder;       // folder of the program file
    std::string buildTreeDataFolder; // the source tree's data folder when run from the build tree
    std::string userFolder; // per-user writable ".../Vantrel/Homologation", made if missing
    std::vector<std::string> sharedFolders; // read-only ".../Vantrel/Homologation" of the system
};

// The program's settings holder: the survey defaults kept between runs, the update check choice,
// the recent files and the data folders.
class TIniHomologation
{
public:
    static constexpr int kRecentFileCount = 4;

    // Defaults only; the folders stay empty until ChooseFolders.
    explicit TIniHomologation(TSettingsStore &store) : store_(store) {}
    TIniHomologation(TSettingsStore &store, const TDataFolderCandidates &where);

    // Reads the stored values over the current ones; missing or unusable values change nothing
    // (a mode outside 0 to 6 or a unit outside 0 to 3 included).
    void Load();
    // Writes the four stored values (Booleans as 1 and 0).
    void Save();

    THomoMode DefaultMode() const { return mode_; }
    void SetDefaultMode(THomoMode mode) { mode_ = mode; }
    TAngleUnit DefaultUnit() const { return unit_; }
    void SetDefaultUnit(TAngleUnit unit) { unit_ = unit; }
    bool DefaultAddBuoyRadius() const { return addBuoyRadius_; }
    void SetDefaultAddBuoyRadius(bool add) { addBuoyRadius_ = add; }
    // Not stored: "Ranking List & record" at every start.
    THomoLevel DefaultLevel() const { return level_; }
    void SetDefaultLevel(THomoLevel level) { level_ = level; }
    bool AutoCheckUpdate() const { return autoCheckUpdate_; }
    void SetAutoCheckUpdate(bool check) { autoCheckUpdate_ = check; }

    // What a survey element takes when its lines do not say otherwise.
    TSurveyDefaults SurveyDefaults() const;

    // The folder rule: the program folder is the base when it has a "Data" folder or when the
    // per-user folder cannot be made, else the per-user folder. Data files are read from the
    // per-user "Data" folder first, then from every shipped one that exists (the program folder's,
    // the build tree's, the shared ones). Every folder ends with "/".
    void ChooseFolders(const TDataFolderCandidates &where);

    // Where the program writes (the update downloads below it).
    const std::string &BaseFolder() const { return baseFolder_; }
    // Where the data files are read, the user's own first.
    const TDataFolders &DataFolders() const { return dataFolders_; }
    // The user's own data folder (the theodolite profiles the user edits go below it); empty when
    // the system has no per-user folder.
    const std::string &UserDataFolder() const { return userDataFolder_; }
    // The shipped data folders only, without the user's.
    TDataFolders ShippedDataFolders() const;
    std::string UpdateFolder() const { return baseFolder_ + "Update/"; }

    // The recent files, newest first ("LastFiles/MRU1".."MRU4"). Saving removes the numbered values
    // beyond the list.
    std::vector<std::string> LoadRecentFiles() const;
    void SaveRecentFiles(const std::vector<std::string> &files);

    TSettingsStore &Store() { return store_; }
    const TSettingsStore &Store() const { return store_; }

private:
    TSettingsStore &store_;
    THomoMode mode_ = hmPolar;
    TAngleUnit unit_ = auGrades;
    bool addBuoyRadius_ = false;
    THomoLevel level_ = hlRanking;
    bool autoCheckUpdate_ = false;
    std::string baseFolder_;
    TDataFolders dataFolders_;
    std::string userDataFolder_;
};

} // namespace zandavo
