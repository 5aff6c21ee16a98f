/*
 * Tests TDataFolders, which searches an ordered list of folders, the user's first and the shipped
 * data after it. Find returns the first folder's copy of a file, matching names without regard to
 * letter case. List merges a folder's entries across all folders. Dossier templates and site code
 * lists are read through the same search. Each test builds its own folders inside a fresh
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "DossierTemplates.h"
#include "DossierTestSupport.h"
#include "FileBytes.h"
#include "FileError.h"
#include "SiteCodes.h"
#include "TempFolder.h"

using namespace zandavo;
namespace fs = std::filesystem;

namespace {

// A user's data folder holding what one edit in the serial window leaves there, over a copy of
// the shipped data.
class DataFoldersTest : public ::testing::Test
{
protected:
    // The user's GSI8.theo differs from the shipped gsi8.theo only in letter case, so a case-blind
    // match must pick the user's copy. Both paths end in a slash so that relative names can be
    // appended directly.
    void SetUp() override
    {
        user_ = (root_.Path() / "user").string() + "/";
        shipped_ = (root_.Path() / "shipped").string() + "/";
        Write(user_ + "Theodolites/GSI8.theo", "user's");
        Write(shipped_ + "Theodolites/gsi8.theo", "shipped");
        Write(shipped_ + "Theodolites/Other.theo", "shipped");
        Write(shipped_ + "Classic/Homo2026.txt", "template");
    }
    static void Write(const std::string &path, const std::string &bytes)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    test::TTempFolder root_{"zandavo-datafolders-"};
    std::string user_;
    std::string shipped_;
};

} // namespace

TEST_F(DataFoldersTest, EachFileComesFromTheFirstFolderHoldingIt)
{
    // The order given is the search order: the user's folder is looked in first.
    const TDataFolders data({user_, shipped_});
    struct Case {
        const char *asked;
        std::string found;
    };
    // A name asked in other letter cases still finds the file in its stored spelling, from
    // whichever folder holds it first.
    const Case cases[] = {
        {"Classic/Homo2026.txt", shipped_ + "Classic/Homo2026.txt"},
        {"classic/HOMO2026.TXT", shipped_ + "Classic/Homo2026.txt"},
        {"Theodolites/gsi8.theo", user_ + "Theodolites/GSI8.theo"},
        {"Theodolites/Other.theo", shipped_ + "Theodolites/Other.theo"},
        // Missing everywhere: where the shipped file should be, for the message.
        {"Classic/Missing.txt", shipped_ + "Classic/Missing.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(data.Find(c.asked), c.found) << c.asked;
}

TEST_F(DataFoldersTest, ListsMergeTheFoldersTheUsersEntryWinning)
{
    const TDataFolders data({user_, shipped_});
    std::vector<std::string> listed;
    // The folder is asked for in lower case. GSI8.theo appears once, as the user's file, because
    // it hides the shipped gsi8.theo.
    for (const TDataFolders::TEntry &entry : data.List("theodolites"))
        listed.push_back(entry.name + " " + entry.path);
    EXPECT_EQ(listed,
              (std::vector<std::string>{"GSI8.theo " + user_ + "Theodolites/GSI8.theo",
                                        "Other.theo " + shipped_ + "Theodolites/Other.theo"}));
    // A folder that no listed folder holds gives an empty list, not an error.
    EXPECT_TRUE(data.List("Nowhere").empty());
}

TEST_F(DataFoldersTest, TemplatesComeFromTheShippedDataBesideAUsersProfile)
{
    // Regression: a user's data folder holding only a profile hid every shipped template.
    const std::string shipped = test::ShippedDataFolder();
    // The baseline reads the templates from the shipped data alone. With the user's folder in
    // front, which holds no template yet, the result must be the same.
    const TDossierTexts alone = ReadDossierTemplates(*DossierFormOf(etClassicDossier2026),
                                                     etClassicDossier2026, TDataFolders({shipped}));
    const TDossierTexts beside =
        ReadDossierTemplates(*DossierFormOf(etClassicDossier2026), etClassicDossier2026,
                             TDataFolders({user_, shipped}));
    EXPECT_EQ(beside.dossier, alone.dossier);
    EXPECT_EQ(beside.notice, alone.notice);
    EXPECT_FALSE(beside.dossier.empty());

    // A template of the user's own, here written with a lower-case folder name, takes precedence.
    // Its lines are returned without their CR LF.
    Write(user_ + "classic/Homo2026.txt", "Our own form\r\n");
    EXPECT_EQ(ReadDossierTemplates(*DossierFormOf(etClassicDossier2026), etClassicDossier2026,
                                   TDataFolders({user_, shipped}))
                  .dossier,
              TTextLines{"Our own form"});
}

TEST_F(DataFoldersTest, SiteListsMergeTheUsersSitesWinning)
{
    const std::string shipped = test::ShippedDataFolder();
    // The user's folder has no site list yet, so the merged list is exactly the shipped file's.
    const std::vector<TSiteCode> alone =
        ReadMergedSiteCodes(TDataFolders({user_, shipped}), "Classic/SiteCodes.txt");
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone.size(), ReadSiteCodes(ReadFileBytes(shipped + "Classic/SiteCodes.txt")).size());

    // One site of the user's own and one shipped site renamed: both kept, every other shipped one
    // still offered, in code order.
    Write(user_ + "Classic/SiteCodes.txt",
          alone.front().code + ";Renamed lake\r\nAAA00;Own lake\r\n");
    // The renamed code replaces the shipped entry rather than adding one, so the list grows by
    // one: AAA00, which comes first in code order.
    const std::vector<TSiteCode> merged =
        ReadMergedSiteCodes(TDataFolders({user_, shipped}), "Classic/SiteCodes.txt");
    ASSERT_EQ(merged.size(), alone.size() + 1);
    EXPECT_EQ(merged[0].code, "AAA00");
    EXPECT_EQ(merged[1].code, alone.front().code);
    EXPECT_EQ(merged[1].name, "Renamed lake");
    EXPECT_EQ(merged.back().name, alone.back().name);

    // When no folder holds the file, a TFileError is thrown rather than an empty list returned.
    EXPECT_THROW(ReadMergedSiteCodes(TDataFolders({user_}), "Classic/None.txt"), TFileError);
}
