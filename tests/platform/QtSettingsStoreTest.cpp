/*
 * Checks TQtSettingsStore together with TIniHomologation. Values stored by hand must be read by
 * the ini rules, and values saved by one store must be read back by a fresh one. The data-folder
 * candidates must point at the source data when the program runs from the build tree, and a saved
 * settings file must keep only owner read and write. The fixture sends user-scope settings into a
 * new temporary folder before each test, so every test starts with no stored values.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "IniHomologation.h"
#include "PlatformFolders.h"
#include "QtSettingsStore.h"
#include "ZandavoVersion.h"

using namespace zandavo;

namespace {

// Points the program's settings into a temporary folder, never at the user's real ones.
class QtSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Both formats are redirected because the store may write either one, and the first test
        // accepts a .conf or a .ini file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(QtSettings, StoredTextsFollowTheReadingRules)
{
    {
        // The organization and application names give the file Vantrel/Quorvel that
        // TQtSettingsStore is expected to open.
        QSettings raw(QStringLiteral("Vantrel"), QStringLiteral("Quorvel"));
        raw.setValue("AddBuoyRadius", "Oui");
        raw.setValue("AutoCheckUpdate", "no");
        raw.setValue("HomologationMode", "3");
        // The expectations below show how stored texts are read: "Oui" as true, "no" as false, "3"
        // as hmStations13, and "three" ending as auGrades.
        raw.setValue("AngleUnit", "three");
        // A byte array is neither text nor number, so Value reports svOther for it.
        raw.setValue("Window/Geometry", QByteArray("\x01\x02", 2));
    }
    TQtSettingsStore store;
    EXPECT_TRUE(QFileInfo::exists(folder_.filePath("Vantrel/Quorvel.conf"))
                || QFileInfo::exists(folder_.filePath("Vantrel/Quorvel.ini")));
    TIniHomologation ini(store);
    // Setting true before Load makes the later false prove that the stored "no" was read, not left
    // at a default.
    ini.SetAutoCheckUpdate(true);
    ini.Load();
    EXPECT_TRUE(ini.DefaultAddBuoyRadius());
    EXPECT_FALSE(ini.AutoCheckUpdate());
    EXPECT_EQ(ini.DefaultMode(), hmStations13);
    EXPECT_EQ(ini.DefaultUnit(), auGrades);
    EXPECT_EQ(store.Value("Window/Geometry").kind, TSettingsValue::svOther);
    EXPECT_EQ(store.Value("Missing").kind, TSettingsValue::svNone);
}

TEST_F(QtSettings, ValuesAndRecentFilesSurviveARestart)
{
    // The first path holds UTF-8 accented letters, so the round trip also covers non-ASCII names.
    const std::vector<std::string> four = {"/sites/Lac \xC3\xA9t\xC3\xA9.hom", "/sites/b.hom",
                                           "/sites/c.hom", "/sites/d.hom"};
    {
        TQtSettingsStore store;
        TIniHomologation ini(store);
        ini.SetDefaultMode(hmGPS);
        ini.SetDefaultAddBuoyRadius(true);
        ini.Save();
        ini.SaveRecentFiles(four);
    }
    {
        TQtSettingsStore store;
        TIniHomologation ini(store);
        ini.Load();
        EXPECT_EQ(ini.DefaultMode(), hmGPS);
        EXPECT_TRUE(ini.DefaultAddBuoyRadius());
        // AutoCheckUpdate was never saved in this folder, so it reads as false.
        EXPECT_FALSE(ini.AutoCheckUpdate());
        EXPECT_EQ(ini.LoadRecentFiles(), four);
        ini.SaveRecentFiles({four[1], four[2], four[3]});
    }
    TQtSettingsStore store;
    EXPECT_EQ(TIniHomologation(store).LoadRecentFiles(),
              (std::vector<std::string>{four[1], four[2], four[3]}));
    EXPECT_FALSE(store.Settings().contains("LastFiles/MRU4"));
}

TEST(PlatformFolders, BuildTreeProgramFindsTheSourceData)
{
    int argc = 1;
    char name[] = "platform_tests";
    char *argv[] = {name, nullptr};
    // applicationDirPath needs a live QCoreApplication, and test mode keeps QStandardPaths away
    // from the user's real folders.
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    const TDataFolderCandidates where = PlatformDataFolderCandidates();
    EXPECT_EQ(where.programFolder, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(where.buildTreeDataFolder, kSourceDataDir);
    EXPECT_NE(where.userFolder.find("Vantrel/Homologation"), std::string::npos);

    TQtSettingsStore store;
    TIniHomologation ini(store, where);
    // The build-tree folder comes first among the shipped folders, with a trailing slash added.
    EXPECT_EQ(ini.ShippedDataFolders().Folders().front(), std::string(kSourceDataDir) + "/");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ini.DataFolders().Find("Classic"))));
}

TEST_F(QtSettings, TheSettingsFileIsTheUsersAlone)
{
    // It holds the proxy password, which is only scrambled.
    const QString conf = folder_.filePath("Vantrel/Quorvel.conf");
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // First pass: no file exists. Second pass: a file already exists and is readable by group and
    // others. Save must leave owner-only permissions in both cases.
    for (const bool existing : {false, true}) {
        QFile::remove(conf);
        if (existing) {
            QDir().mkpath(folder_.filePath("Vantrel"));
            QFile old(conf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("[General]\nAngleUnit=1\n");
            old.close();
            QFile::setPermissions(conf, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        {
            TQtSettingsStore store;
            TIniHomologation ini(store);
            ini.Save();
        }
        ASSERT_TRUE(QFileInfo::exists(conf)) << existing;
        // The user bits are masked out because they describe the current user rather than the
        // file's owner class, so only owner, group and other bits are compared.
        EXPECT_EQ(QFile::permissions(conf) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  owner)
            << "existing file: " << existing;
    }
}
