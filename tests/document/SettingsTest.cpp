/*
 * Tests of the settings layer over an in-memory store. They check the values read when nothing is
 * stored, how stored values are read as booleans and integers, which stored mode and angle unit
 * Load accepts, and what a save leaves for the next start. They also check the order in which data
 * folders are searched. Each test builds its own TMemorySettingsStore, so no test sees another's
 * values, and a second store built on the first one's Backing() stands for a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "IniHomo.h"

using namespace zandavo;
namespace fs = std::filesystem;

TEST(Settings, DefaultsWithNothingStored)
{
    TMemorySettingsStore store;
    TIniHomologation ini(store);
    ini.Load();
    const TSurveyDefaults d = ini.SurveyDefaults();
    EXPECT_EQ(d.mode, hmPolar);
    EXPECT_EQ(d.unit, auGrades);
    EXPECT_FALSE(d.useBuoyRadius);
    EXPECT_EQ(d.level, hlRanking);
    EXPECT_FALSE(ini.AutoCheckUpdate());
    EXPECT_TRUE(ini.LoadRecentFiles().empty());
}

// The rows fix the reading rules. A missing value or one of another kind gives back the default.
// Integers are true when nonzero. Text is true only for "1" or a yes-word in any case, so "3"
// reads as integer 3 but as false. Text must be a whole number, blanks and sign allowed, or
// ReadInteger gives the default: "3x" gives 7.
TEST(Settings, BooleanAndIntegerReadingRules)
{
    using V = TSettingsValue;
    struct Row {
        const char *name;
        V value;
        // Kept as 0 or 1 rather than bool so each row stays one short line; compared with == 1
        // below.
        int asBoolFromFalse; // ReadBool with default false / true, as 0 or 1
        int asBoolFromTrue;
        long long asInteger; // ReadInteger with default 7
    };
    const Row rows[] = {
        {"missing", V(), 0, 1, 7},
        {"other kind", V::Other(), 0, 1, 7},
        {"integer 0", V::Integer(0), 0, 0, 0},
        {"integer 5", V::Integer(5), 1, 1, 5},
        {"text 1", V::Text("1"), 1, 1, 1},
        {"text 3", V::Text("3"), 0, 0, 3},
        {"text with blanks and sign", V::Text(" -12 "), 0, 0, -12},
        {"text Oui", V::Text("Oui"), 1, 1, 7},
        {"other yes words in any case", V::Text("jA"), 1, 1, 7},
        {"Wahr", V::Text("WAHR"), 1, 1, 7},
        {"Yes", V::Text("yes"), 1, 1, 7},
        {"True", V::Text("True"), 1, 1, 7},
        {"Vrai", V::Text("vrai"), 1, 1, 7},
        {"text no", V::Text("no"), 0, 0, 7},
        {"text three", V::Text("three"), 0, 0, 7},
        {"number with junk", V::Text("3x"), 0, 0, 7},
        {"empty text", V::Text(""), 0, 0, 7},
    };
    for (const Row &r : rows) {
        // A fresh store per row, so one row's value cannot leak into the next.
        TMemorySettingsStore store;
        store.Put("Key", r.value);
        EXPECT_EQ(store.ReadBool("Key", false), r.asBoolFromFalse == 1) << r.name;
        EXPECT_EQ(store.ReadBool("Key", true), r.asBoolFromTrue == 1) << r.name;
        EXPECT_EQ(store.ReadInteger("Key", 7), r.asInteger) << r.name;
    }
}

// Load takes a stored mode or unit only when it reads as a number inside its enum's range;
// otherwise the value set before Load stays. Integer 6 is hmGPS and 3 is auRadians, while 7, 4 and
// -1 are refused, as are words like "three".
TEST(Settings, LoadTakesOnlyUsableValues)
{
    using V = TSettingsValue;
    struct Row {
        const char *name;
        V mode;
        V unit;
        THomoMode expectedMode;
        TAngleUnit expectedUnit;
    };
    const Row rows[] = {
        {"texts", V::Text("3"), V::Text("2"), hmStations13, auMinSecDegrees},
        {"integers at the ends of the range", V::Integer(6), V::Integer(3), hmGPS, auRadians},
        {"no numbers", V::Text("three"), V::Text("grades"), hmXY, auDecimalDegrees},
        {"beyond the range", V::Integer(7), V::Integer(4), hmXY, auDecimalDegrees},
        {"negative", V::Integer(-1), V::Text("-1"), hmXY, auDecimalDegrees},
    };
    for (const Row &r : rows) {
        TMemorySettingsStore store;
        store.Put("HomologationMode", r.mode);
        store.Put("AngleUnit", r.unit);
        TIniHomologation ini(store);
        // Set before Load so a refused value is seen to leave these in place rather than reset
        // them.
        ini.SetDefaultMode(hmXY);
        ini.SetDefaultUnit(auDecimalDegrees);
        ini.Load();
        EXPECT_EQ(ini.DefaultMode(), r.expectedMode) << r.name;
        EXPECT_EQ(ini.DefaultUnit(), r.expectedUnit) << r.name;
    }
}

// Load reads the text "Oui" as true and Save writes it back as integer 1. The level is set but not
// stored, so the next start sees hlRanking again. Recent files live under LastFiles/MRUn keys.
TEST(Settings, SavedValuesAndRecentFilesSurviveARestart)
{
    TMemorySettingsStore first;
    first.Put("AddBuoyRadius", TSettingsValue::Text("Oui"));
    {
        TIniHomologation ini(first);
        ini.Load();
        EXPECT_TRUE(ini.DefaultAddBuoyRadius());
        ini.SetDefaultMode(hmStations23);
        ini.SetDefaultUnit(auRadians);
        ini.SetAutoCheckUpdate(true);
        ini.SetDefaultLevel(hlNormal);
        ini.Save();
        ini.SaveRecentFiles({"/a/4.hom", "/a/3.hom", "/a/2.hom", "/a/1.hom"});
    }
    EXPECT_EQ(first.Value("AddBuoyRadius").kind, TSettingsValue::svInteger);
    EXPECT_EQ(first.Value("AddBuoyRadius").integer, 1);

    // Built on the first store's backing, so only what was really written is seen here.
    TMemorySettingsStore second(first.Backing());
    TIniHomologation ini(second);
    ini.Load();
    EXPECT_EQ(ini.DefaultMode(), hmStations23);
    EXPECT_EQ(ini.DefaultUnit(), auRadians);
    EXPECT_TRUE(ini.DefaultAddBuoyRadius());
    EXPECT_TRUE(ini.AutoCheckUpdate());
    EXPECT_EQ(ini.DefaultLevel(), hlRanking); // the level is never stored
    EXPECT_EQ(ini.LoadRecentFiles(),
              (std::vector<std::string>{"/a/4.hom", "/a/3.hom", "/a/2.hom", "/a/1.hom"}));

    ini.SaveRecentFiles({"/b/3.hom", "/b/2.hom", "/b/1.hom"});
    // Saving three names clears the fourth slot; without that the older fourth file would come
    // back on the next load.
    EXPECT_EQ(second.Value("LastFiles/MRU4").kind, TSettingsValue::svNone);
    EXPECT_EQ(ini.LoadRecentFiles(),
              (std::vector<std::string>{"/b/3.hom", "/b/2.hom", "/b/1.hom"}));
    // At most four names are kept: the fifth is dropped and MRU5 is never written.
    ini.SaveRecentFiles({"1", "2", "3", "4", "5"});
    EXPECT_EQ(ini.LoadRecentFiles(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(second.Value("LastFiles/MRU5").kind, TSettingsValue::svNone);
}

// The base folder is the per-user folder when it exists or can be made, else the program folder.
// Data is looked up in the user's Data first, then the build tree, then each shared folder's Data.
// A missing build tree (empty string) is left out.
TEST(Settings, DataFolderRule)
{
    const fs::path root =
        fs::temp_directory_path() / ("zandavo-folders-" + std::to_string(std::random_device{}()));
    const auto dir = [&](const std::string &relative) {
        fs::create_directories(root / relative);
        return (root / relative).string();
    };
    const std::string program = dir("program");
    const std::string tree = dir("src/data");
    const std::string shared = dir("usr/share/Vantrel/Homologation");
    dir("usr/share/Vantrel/Homologation/Data");
    // A plain file, so a path beneath it can never be made a folder.
    std::ofstream((root / "a-file").string()) << "x";
    const std::string user = (root / "home/Vantrel/Homologation").string();
    const std::string impossibleUser = (root / "a-file/Vantrel/Homologation").string();
    TMemorySettingsStore store;

    struct Row {
        const char *name;
        TDataFolderCandidates where;
        std::string base;
        std::vector<std::string> data; // in the order files are looked up
    };
    const std::vector<Row> rows = {
        {"the user's data first, then the build tree, then the shared data",
         {program, tree, user, {shared}},
         user + "/",
         {user + "/Data/", tree + "/", shared + "/Data/"}},
        {"shared data when no build tree",
         {program, "", user, {shared}},
         user + "/",
         {user + "/Data/", shared + "/Data/"}},
        {"per-user folder that cannot be made: program folder is the base",
         {program, "", impossibleUser, {}},
         program + "/",
         {impossibleUser + "/Data/", program + "/Data/"}},
    };
    for (const Row &r : rows) {
        TIniHomologation ini(store, r.where);
        EXPECT_EQ(ini.BaseFolder(), r.base) << r.name;
        EXPECT_EQ(ini.DataFolders().Folders(), r.data) << r.name;
    }
    // Building TIniHomologation for the first row made this folder.
    EXPECT_TRUE(fs::is_directory(user)); // made by the first row

    // The program folder's Data is the base and the first shipped folder; the user's still wins.
    dir("program/Data");
    // Once program/Data exists the program folder becomes the base and its Data comes right after
    // the user's.
    TIniHomologation ini(store, {program, tree, user, {shared}});
    EXPECT_EQ(ini.BaseFolder(), program + "/");
    EXPECT_EQ(ini.DataFolders().Folders(),
              (std::vector<std::string>{user + "/Data/", program + "/Data/", tree + "/",
                                        shared + "/Data/"}));
    EXPECT_EQ(ini.ShippedDataFolders().Folders().front(), program + "/Data/");
    EXPECT_EQ(ini.UpdateFolder(), program + "/Update/");

    // The error_code form, so a failed clean-up does not throw out of the test.
    std::error_code ec;
    fs::remove_all(root, ec);
}
