/*
 * Exercises saving and loading THomologationDossier files, each test in a fresh temporary folder.
 * Each test writes a small note document, loads or modifies a dossier, then saves it over the same
 * path, to another path, or to a path that cannot be written. Some saves go through a
 * TAtomicFileWriter whose step callback throws at a chosen step. Afterwards the tests compare the
 * file bytes and the sorted folder listing, so a leftover temporary file shows up, along with the
 * dossier's file name and modified flags. Failures are expected as TFileError, carrying the target
 * path and a reason in the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "AtomicFileWriter.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "TempFolder.h"

using namespace zandavo;
namespace fs = std::filesystem;

namespace {

class DossierFile : public ::testing::Test
{
protected:
    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    static void Write(const std::string &path, const std::string &bytes)
    {
        // Binary mode keeps the "\r\n" endings byte for byte on every platform, so ReadFileBytes
        // can compare exactly.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Directory iteration order is unspecified; sorting lets the tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // temp_ is declared before folder_, and members initialise in declaration order, so folder_
    // reads an already constructed temp_; swapping the two would read it before construction.
    test::TTempFolder temp_{"zandavo-doc-"};
    fs::path folder_ = temp_.Path();
};

const std::string kOriginal = "[N]\r\nElement=etNote\r\nfirst version\r\n";

// A modified document holding one note, loaded from a file in the test folder.
std::unique_ptr<THomologationDossier> ModifiedDossier(const std::string &fileName)
{
    auto dossier = std::make_unique<THomologationDossier>(fileName);
    // The first element's lines change and it is flagged modified, and a second element is added,
    // so the document differs from the file and a failed save can be seen not to clear either
    // modified flag.
    dossier->Element(0).Lines() = {"second version"};
    dossier->Element(0).SetModified(true);
    dossier->AddElement("More", etNote);
    return dossier;
}

} // namespace

TEST_F(DossierFile, SaveAndLoad)
{
    const std::string path = Path("site.hom");
    THomologationDossier dossier;
    // The name and the line hold bytes above 127, checking that they come back unchanged after the
    // round trip.
    dossier.AddElement("Caf\xE9", etNote)->Lines() = {"\xD8"};
    dossier.SetViewStyle(1);
    dossier.SaveToFile(path);
    EXPECT_EQ(dossier.FileName(), path);
    EXPECT_FALSE(dossier.IsModified());
    EXPECT_EQ(Entries(), std::vector<std::string>{"site.hom"}); // no temporary file left

    THomologationDossier reread(path);
    EXPECT_EQ(reread.FileName(), path);
    EXPECT_EQ(reread.ViewStyle(), 1);
    EXPECT_FALSE(reread.IsModified()); // even though the view style changed while reading
    EXPECT_EQ(reread.Element(0).Name(), "Caf\xE9");
    EXPECT_EQ(ReadFileBytes(path), dossier.WriteText());
}

TEST_F(DossierFile, FailureAtAnyStepOfASaveLeavesEverythingAsItWas)
{
    const std::string path = Path("site.hom");
    // Each pass rewrites the original file and builds a new dossier, so a failure in one pass
    // cannot carry into the next.
    for (const auto failAt : {TAtomicFileWriter::asTempCreated, TAtomicFileWriter::asWritten,
                              TAtomicFileWriter::asSynced}) {
        Write(path, kOriginal);
        auto dossier = ModifiedDossier(path);
        const std::string other = Path("other.hom");
        // The writer calls this hook at each step it reaches; throwing at failAt simulates the
        // disk failing there.
        const TAtomicFileWriter failing([&](TAtomicFileWriter::TStep step) {
            if (step == failAt)
                throw std::runtime_error("disk unplugged");
        });
        // The same failure is tried saving over the existing file and saving to a new path;
        // neither may create, alter or leave a file.
        for (const std::string &target : {path, other}) {
            try {
                dossier->SaveToFile(target, failing);
                ADD_FAILURE() << "save did not fail at step " << failAt;
            } catch (const TFileError &e) {
                EXPECT_EQ(e.FileName(), target);
                EXPECT_EQ(std::string(e.what()),
                          "Cannot save file \"" + target + "\": disk unplugged");
            }
            // Only site.hom remains, with its original bytes: other.hom and any temporary file are
            // absent.
            EXPECT_EQ(ReadFileBytes(path), kOriginal) << failAt;
            EXPECT_EQ(Entries(), std::vector<std::string>{"site.hom"}) << failAt;
            EXPECT_EQ(dossier->FileName(), path);
            EXPECT_TRUE(dossier->Element(0).IsModified());
            EXPECT_TRUE(dossier->IsModified());
        }
    }
}

TEST_F(DossierFile, RealWriteFailuresAreReportedAndHarmNothing)
{
    const std::string original = Path("site.hom");
    const std::string readOnly = Path("locked.hom");
    Write(original, kOriginal);
    Write(readOnly, kOriginal);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    Write(Path("plain-file"), "x");
    fs::create_directory(Path("a-folder.hom"));

    struct Row {
        const char *name;
        std::string target;
        const char *reason;
    };
    const Row rows[] = {
        {"missing folder", Path("missing/site.hom"), "does not exist"},
        {"parent is a file", Path("plain-file/site.hom"), "is not a folder"},
        {"target is a folder", Path("a-folder.hom"), "it is a folder"},
        {"read-only target", readOnly, "the file is read-only"},
    };
    // One dossier serves every row; since each failed save keeps its file name and modified flag,
    // the row order does not matter.
    auto dossier = ModifiedDossier(original);
    for (const Row &r : rows) {
        try {
            dossier->SaveToFile(r.target);
            ADD_FAILURE() << r.name << ": no error";
        } catch (const TFileError &e) {
            const std::string message = e.what();
            EXPECT_EQ(e.FileName(), r.target) << r.name;
            EXPECT_NE(message.find("\"" + r.target + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(r.reason), std::string::npos) << message;
        }
        EXPECT_EQ(dossier->FileName(), original) << r.name;
        EXPECT_TRUE(dossier->IsModified()) << r.name;
    }
    EXPECT_EQ(ReadFileBytes(readOnly), kOriginal);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"a-folder.hom", "locked.hom", "plain-file", "site.hom"}));
}

TEST_F(DossierFile, SavingKeepsPermissionsAndSymbolicLinks)
{
    const std::string path = Path("site.hom");
    Write(path, kOriginal);
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    const std::string link = Path("link.hom");
    // Saving through the link must write the file it points to, not replace the link.
    fs::create_symlink(path, link);

    auto dossier = ModifiedDossier(link);
    dossier->SaveToFile(link);
    EXPECT_TRUE(fs::is_symlink(link));
    // Masking with perms::mask compares only the permission bits, which the save must carry over.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, mode);
    EXPECT_EQ(ReadFileBytes(path), dossier->WriteText());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.hom", "site.hom"}));
}

TEST_F(DossierFile, ReadErrorsNameTheFileAndKeepTheDocument)
{
    const std::string path = Path("site.hom");
    Write(path, kOriginal);
    THomologationDossier dossier(path);
    const std::string folder = Path("a-folder.hom");
    fs::create_directory(folder);
    try {
        dossier.LoadFromFile(folder);
        ADD_FAILURE() << "no error";
    } catch (const TFileError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + folder + "\": it is a folder");
    }
    EXPECT_EQ(dossier.FileName(), path);
    EXPECT_EQ(dossier.Count(), 1);
}
