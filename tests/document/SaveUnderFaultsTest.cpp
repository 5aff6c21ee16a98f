#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "FileBytes.h"
#include "HomoDossier.h"

using namespace zandavo;
namespace fs = std::filesystem;

// Saves that fail part-way through writing, on a real file system: the disk fills up, or the
// process may not write a file that large. The file on disk must stay byte for byte as it was, no
// temporary file may stay behind, and the document must say it still has unsaved changes.

namespace {

const std::string kOriginal =
    "[Course]\r\nElement=etClassicSlalomCourse\r\nTypeHomo=Ranking\r\n\r\n[Software]\r\n";

// A document of about 200 KB: far more than the room left for it.
std::unique_ptr<THomologationDossier> LargeModifiedDossier(const std::string &fileName)
{
    auto dossier = std::make_unique<THomologationDossier>(fileName);
    THomologationElement *note = dossier->AddElement("Long note", etNote);
    for (int i = 0; i < 4000; ++i)
        note->Lines().push_back("Line " + std::to_string(i) + std::string(40, '.'));
    return dossier;
}

std::vector<std::string> Entries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Saves to the file itself and to a new name beside it; both must fail with the reason given.
void ExpectFailedSavesHarmNothing(const fs::path &folder, const std::string &reason)
{
    const std::string path = (folder / "site.hom").string();
    const std::vector<std::string> before = Entries(folder);
    auto dossier = LargeModifiedDossier(path);
    for (const std::string &target : {path, (folder / "copy.hom").string()}) {
        try {
            dossier->SaveToFile(target);
            ADD_FAILURE() << "saving " << target << " did not fail";
        } catch (const TFileError &e) {
            EXPECT_EQ(e.FileName(), target);
            EXPECT_NE(std::string(e.what()).find("Cannot save file \"" + target + "\": " + reason),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(ReadFileBytes(path), kOriginal);
        EXPECT_EQ(Entries(folder), before); // no temporary file, no half-written copy
        EXPECT_EQ(dossier->FileName(), path);
        EXPECT_TRUE(dossier->IsModified());
    }
}

class SaveUnderFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path()
                  / ("zandavo-faults-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    fs::path folder_;
    bool mounted_ = false;
};

} // namespace

// A full disk: a 64 KiB memory file system, nearly filled, where one can be mounted (root).
TEST_F(SaveUnderFaults, FullDiskLeavesTheFileAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    mounted_ = true;

    std::ofstream(folder_ / "site.hom", std::ios::binary) << kOriginal;
    std::ofstream(folder_ / "other-data", std::ios::binary) << std::string(32 * 1024, 'o');
    ExpectFailedSavesHarmNothing(folder_, "No space left on device");

    // Once there is room again, the same document saves.
    fs::remove(folder_ / "other-data");
    auto dossier = LargeModifiedDossier((folder_ / "site.hom").string());
    dossier->Element(1).Lines().resize(500);
    dossier->SaveToFile((folder_ / "site.hom").string());
    EXPECT_EQ(ReadFileBytes((folder_ / "site.hom").string()), dossier->WriteText());
}

// A file size limit for the process (no root needed): the write stops part-way with EFBIG.
TEST_F(SaveUnderFaults, FileSizeLimitLeavesTheFileAsItWas)
{
    std::ofstream(folder_ / "site.hom", std::ios::binary) << kOriginal;

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this the limit would end the process with SIGXFSZ instead of failing the write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    ExpectFailedSavesHarmNothing(folder_, "File too large");

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}
