#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FileBytes.h"
#include "FileIdentity.h"
#include "HomoDossier.h"
#include "TempFolder.h"

using namespace zandavo;
namespace fs = std::filesystem;

// A saved file stays the file it was (its link, its owner, its other names, its place in a folder
// the user may not write to), and a document knows when its file was changed behind its back.

namespace {

const std::string kOriginal = "[Note]\r\nElement=etNote\r\nfirst line\r\n\r\n";

class FileIdentity : public ::testing::Test
{
protected:
    test::TTempFolder m_folder{"zandavo-identity-"};

    std::string Path(const std::string &name) const { return (m_folder.Path() / name).string(); }
    static void Write(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::unique_ptr<THomologationDossier> ModifiedDossier(const std::string &path)
    {
        auto dossier = std::make_unique<THomologationDossier>(path);
        dossier->AddElement("Added", etNote)->Lines() = {"new line"};
        return dossier;
    }
    static ino_t Inode(const std::string &path)
    {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_ino;
    }
    // Runs body in a child process as the user "nobody" when the test runs as root (root may write
    // anywhere); returns the child's exit code, or runs body here for any other user.
    static int AsPlainUser(const std::function<int()> &body)
    {
        if (::geteuid() != 0)
            return body();
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(90);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
    }
};

} // namespace

TEST_F(FileIdentity, DocumentTellsAChangeOnDiskFromATouch)
{
    const std::string path = Path("site.hom");
    Write(path, kOriginal);
    THomologationDossier dossier(path);
    ASSERT_TRUE(dossier.DiskIdentity());
    EXPECT_EQ(dossier.DiskChange(), TDiskChange::dcNone);

    // The same bytes written anew (another program saving without a change) are no change.
    fs::remove(path);
    Write(path, kOriginal);
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_EQ(dossier.DiskChange(), TDiskChange::dcNone);

    // Other bytes of the same size are.
    std::string other = kOriginal;
    other[9] = 'X';
    Write(path, other);
    fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(10));
    EXPECT_EQ(dossier.DiskChange(), TDiskChange::dcChanged);

    // The document's own save is what it knows from then on.
    dossier.SaveToFile(path);
    EXPECT_EQ(dossier.DiskChange(), TDiskChange::dcNone);
    fs::remove(path);
    EXPECT_EQ(dossier.DiskChange(), TDiskChange::dcRemoved);

    // A new document without a file has nothing to compare; a file that appeared under its name
    // is a change.
    THomologationDossier fresh(Path("new.hom"));
    EXPECT_EQ(fresh.DiskChange(), TDiskChange::dcNone);
    Write(Path("new.hom"), kOriginal);
    EXPECT_EQ(fresh.DiskChange(), TDiskChange::dcChanged);
}

TEST_F(FileIdentity, SavingThroughALinkKeepsTheLinkAndRefusesALinkToNothing)
{
    const std::string target = Path("site.hom");
    const std::string link = Path("link.hom");
    Write(target, kOriginal);
    fs::create_symlink(target, link);
    auto dossier = ModifiedDossier(link);
    dossier->SaveToFile(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), dossier->WriteText());
    EXPECT_EQ(dossier->DiskChange(), TDiskChange::dcNone);

    const std::string dangling = Path("dangling.hom");
    fs::create_symlink(Path("gone.hom"), dangling);
    try {
        dossier->SaveToFile(dangling);
        ADD_FAILURE() << "a link to nothing was saved to";
    } catch (const TFileError &e) {
        EXPECT_NE(std::string(e.what()).find("which does not exist"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_FALSE(fs::exists(Path("gone.hom")));
}

TEST_F(FileIdentity, LongNamesSaveAndLeftoversOfACrashGo)
{
    // 250 bytes: the temporary file's name must be cut to fit the file system's limit.
    const std::string name = std::string(246, 'n') + ".hom";
    const std::string path = Path(name);
    Write(path, kOriginal);
    const std::string leftover = Path(".t.hom.tmp-0123abcd");
    Write(Path("t.hom"), kOriginal);
    Write(leftover, "half a save");
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    const std::string fresh = Path(".t.hom.tmp-89abcdef"); // another save under way
    Write(fresh, "under way");

    auto dossier = ModifiedDossier(path);
    dossier->SaveToFile(path);
    EXPECT_EQ(ReadFileBytes(path), dossier->WriteText());
    auto small = ModifiedDossier(Path("t.hom"));
    small->SaveToFile(Path("t.hom"));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(fresh));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 3u); // the two files and the save under way
}

TEST_F(FileIdentity, HardLinksOwnerGroupAndModeAreKept)
{
    const std::string path = Path("site.hom");
    const std::string other = Path("other-name.hom");
    Write(path, kOriginal);
    fs::create_hard_link(path, other);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 2345), 0);
    }
    const ino_t inode = Inode(path);

    auto dossier = ModifiedDossier(path);
    dossier->SaveToFile(path, TAtomicFileWriter(Path("backups")));
    EXPECT_EQ(ReadFileBytes(other), dossier->WriteText()); // the other name sees the save
    EXPECT_EQ(Inode(path), inode);
    EXPECT_TRUE(fs::is_empty(Path("backups"))); // the backup goes once the file is written
    EXPECT_EQ(fs::status(Path("backups")).permissions() & fs::perms::mask, fs::perms::owner_all);

    // A single name is replaced by a new file with the old one's owner, group and mode.
    fs::remove(other);
    dossier->AddElement("More", etNote);
    dossier->SaveToFile(path, TAtomicFileWriter(Path("backups")));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 1234u);
        EXPECT_EQ(info.st_gid, 2345u);
    }
    EXPECT_EQ(ReadFileBytes(path), dossier->WriteText());
}

TEST_F(FileIdentity, WritableFileInAFolderWithoutWriteRightsIsWrittenInPlace)
{
    // The folder belongs to the test's user (root: to root, while the save runs as "nobody").
    const fs::path folder = m_folder.Path() / "locked";
    const fs::path backups = m_folder.Path() / "backups";
    fs::create_directory(folder);
    fs::create_directory(backups);
    // "nobody" passes through the test's folder whatever the umask made of it.
    fs::permissions(m_folder.Path(), fs::perms::owner_all | fs::perms::group_read
                                         | fs::perms::group_exec | fs::perms::others_read
                                         | fs::perms::others_exec);
    const std::string path = (folder / "site.hom").string();
    Write(path, kOriginal);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(backups.c_str(), 65534, 65534), 0);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                | fs::perms::group_exec | fs::perms::others_read
                                | fs::perms::others_exec);
    auto dossier = ModifiedDossier(path);
    const std::string expected = dossier->WriteText();

    // Without a backup folder the save is refused and harms nothing.
    EXPECT_EQ(AsPlainUser([&] {
                  try {
                      ModifiedDossier(path)->SaveToFile(path);
                      return 1;
                  } catch (const TFileError &e) {
                      return std::string(e.what()).find("temporary") != std::string::npos ? 0 : 2;
                  }
              }),
              0);
    EXPECT_EQ(ReadFileBytes(path), kOriginal);

    EXPECT_EQ(AsPlainUser([&] {
                  try {
                      ModifiedDossier(path)->SaveToFile(path, TAtomicFileWriter(backups.string()));
                      return 0;
                  } catch (const std::exception &) {
                      return 3;
                  }
              }),
              0);
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_TRUE(fs::is_empty(backups));
}

TEST_F(FileIdentity, AFailedWriteInPlaceKeepsTheOriginalInTheBackup)
{
    const std::string path = Path("site.hom");
    Write(path, kOriginal);
    fs::create_hard_link(path, Path("second.hom"));
    auto dossier = ModifiedDossier(path);
    const TAtomicFileWriter failing(Path("backups"), [](TAtomicFileWriter::TStep step) {
        if (step == TAtomicFileWriter::asWritten)
            throw std::runtime_error("disk unplugged");
    });
    try {
        dossier->SaveToFile(path, failing);
        ADD_FAILURE() << "no error";
    } catch (const TFileError &e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("disk unplugged"), std::string::npos) << message;
        EXPECT_NE(message.find("is kept in"), std::string::npos) << message;
    }
    ASSERT_FALSE(fs::is_empty(Path("backups")));
    const fs::path kept = fs::directory_iterator(Path("backups"))->path();
    EXPECT_EQ(ReadFileBytes(kept.string()), kOriginal);
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(dossier->IsModified());
}
