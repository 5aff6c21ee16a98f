#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "DamagedCopy.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "LineText.h"
#include "SurveyElement.h"
#include "SurveyResave.h"
#include "SurveyResults.h"

using namespace zandavo;
namespace fs = std::filesystem;

namespace {

std::string Damaged(const std::string &name)
{
    return (fs::path(ZANDAVO_TEST_FIXTURES) / "damaged" / name).string();
}

class DamagedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path()
                  / ("zandavo-damaged-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Empty lines at the end of an element are not content: the writer drops them.
std::vector<std::string> WithoutTrailingEmptyLines(std::vector<std::string> lines)
{
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// Saves the document and opens the saved file again.
std::unique_ptr<THomologationDossier> SavedAndReopened(THomologationDossier &dossier,
                                                       const std::string &path)
{
    dossier.SaveToFile(path);
    return std::make_unique<THomologationDossier>(path);
}

} // namespace

TEST_F(DamagedFiles, OpenAsUsableDocumentsThatSaveAndReopen)
{
    struct Row {
        const char *file;
        int elements;
        // Part of the one expected warning, or nullptr for none; a warning also means that the
        // file was not read completely.
        const char *warning;
    };
    const char *const cutShort = "does not end with a line end: it may have been cut short.";
    const Row rows[] = {
        {"truncated-mid-line.hom", 2, cutShort},
        {"garbage-with-nul.hom", 0, "NUL byte at offset 413"},
        {"garbage-without-nul.hom", 1, cutShort}, // no section, many lines: a legacy dossier
        {"invalid-bytes.hom", 2, nullptr},
        {"absurd-numbers.hom", 7, nullptr},
    };
    for (const Row &r : rows) {
        THomologationDossier dossier(Damaged(r.file));
        EXPECT_EQ(dossier.Count(), r.elements) << r.file;
        ASSERT_EQ(dossier.Warnings().size(), r.warning ? 1u : 0u) << r.file;
        EXPECT_EQ(dossier.WasReadIncompletely(), r.warning != nullptr) << r.file;
        if (r.warning) {
            EXPECT_NE(dossier.Warnings()[0].find(r.warning), std::string::npos)
                << dossier.Warnings()[0];
        }
        std::vector<std::pair<std::string, std::vector<std::string>>> elements;
        for (int i = 0; i < dossier.Count(); ++i)
            elements.emplace_back(dossier.Element(i).Name(),
                                  WithoutTrailingEmptyLines(dossier.Element(i).Lines()));

        const auto reopened = SavedAndReopened(dossier, Path(r.file));
        // What was written is whole: the document and the file read again say so.
        EXPECT_FALSE(dossier.WasReadIncompletely()) << r.file;
        EXPECT_FALSE(reopened->WasReadIncompletely()) << r.file;
        ASSERT_EQ(reopened->Count(), r.elements) << r.file;
        for (const auto &[name, lines] : elements) { // saving groups them by kind
            const int at = reopened->IndexOfName(name);
            ASSERT_GE(at, 0) << r.file << ": " << name;
            EXPECT_EQ(WithoutTrailingEmptyLines(reopened->Element(at).Lines()), lines)
                << r.file << ": " << name;
        }
    }
}

TEST_F(DamagedFiles, CutOffAndInvalidBytesAreKeptAsRead)
{
    // The last line of a file cut off in the middle of it is a line, not lost.
    const THomologationDossier truncated(Damaged("truncated-mid-line.hom"));
    EXPECT_EQ(truncated.Element(1).Lines().back(), "G2=118.12");

    // Bytes that mean nothing in Windows-1252 or are broken UTF-8 are kept, not replaced.
    const THomologationDossier invalid(Damaged("invalid-bytes.hom"));
    EXPECT_EQ(invalid.Element(0).Name(), "Note \x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(invalid.Element(0).Lines()[0],
              "invalid UTF-8 \xC3( \xE2\x82 \xF0(\x8C\xBC and \xFF\xFE");
    EXPECT_EQ(invalid.Element(0).Lines()[1], "control \x01\x02\x1B[31m\x7F bytes");
    EXPECT_EQ(invalid.Element(1).Name(), "\xFF\xFE\xC0\xC1");
    EXPECT_EQ(invalid.Element(1).Kind(), etClassicSlalomCourse);
    EXPECT_EQ(invalid.ActiveElement(), "\xFF\xFE\xC0\xC1");
    EXPECT_EQ(invalid.ViewStyle(), 0); // "\xB2" (a superscript two) is no number
}

// Opening a pipe would wait for a writer for ever, and a device could deliver bytes without end.
TEST_F(DamagedFiles, PipesAndDevicesAreRefusedAtOnce)
{
    const std::string pipe = Path("pipe.hom");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string &path : {pipe, std::string("/dev/zero")}) {
        try {
            THomologationDossier dossier(path);
            ADD_FAILURE() << path << " was read";
        } catch (const TFileError &e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot open file \"" + path + "\": it is not a regular file");
        }
    }
}

// A huge single line and a file of 100,000 elements: read whole, written whole.
TEST_F(DamagedFiles, HugeLineAndManyElementsAreReadAndWrittenWhole)
{
    const std::string huge(16u << 20, 'x');
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "[E" + std::to_string(i) + "]\r\nElement=etNote\r\nline " + std::to_string(i)
                + "\r\n\r\n";
    struct Row {
        const char *name;
        std::string bytes;
        int elements;
    };
    const Row rows[] = {
        {"huge-line.hom", "[N]\r\nElement=etNote\r\n" + huge + "\r\nafter\r\n", 1},
        {"huge-line-no-end.hom", "[N]\r\nElement=etNote\r\n" + huge, 1},
        {"many.hom", many, 100000},
    };
    for (const Row &r : rows) {
        std::ofstream(Path(r.name), std::ios::binary) << r.bytes;
        THomologationDossier dossier(Path(r.name));
        ASSERT_EQ(dossier.Count(), r.elements) << r.name;
        const auto reopened = SavedAndReopened(dossier, Path(r.name));
        ASSERT_EQ(reopened->Count(), r.elements) << r.name;
        const THomologationElement &last = reopened->Element(r.elements - 1);
        if (r.elements == 1) {
            EXPECT_EQ(last.Lines()[0].size(), huge.size()) << r.name;
        } else {
            EXPECT_EQ(last.Name(), "E99999");
            EXPECT_EQ(last.Lines()[0], "line 99999");
        }
    }
}

// Absurd numbers in a survey element: what is no number reads as 0, what is out of range as no
// value; nothing turns into NaN or infinity, neither in the data, the results nor the saved file.
TEST_F(DamagedFiles, AbsurdSurveyNumbersStayFinite)
{
    THomologationDossier dossier(Damaged("absurd-numbers.hom"));
    const auto reading = [&](int element, const char *point) {
        TSurveyElement e(CourseTypeOf(dossier.Element(element).Kind()).value());
        e.LoadFromLines(dossier.Element(element).Lines());
        return e.points[e.FindPoint(point)];
    };
    struct Row {
        const char *point;
        std::array<long double, 2> readings;
        long double sightHeight;
    };
    const Row rows[] = {
        {"G1", {1, 1}, 1},                   // "1e308": the number ends before the "e"
        {"G2", {0, 0}, 0},                   // "nan", "inf": no digit, so 0
        {"G3", {0, 0}, 1},                   // "INF", "-Infinity"; "1.#QNAN" is 1
        {"G4", {NoValue, 1e-51L}, NoValue},  // out of range; tiny but a number
        {"S1", {NoValue, NoValue}, NoValue}, // the no-value marker typed
        {"S2", {-999999999999999.0L, 999999999999999.0L}, 999999999999999.0L}, // largest in range
    };
    for (const Row &r : rows) {
        const TPointData p = reading(0, r.point);
        EXPECT_EQ(p.reading[0], r.readings[0]) << r.point;
        EXPECT_EQ(p.reading[1], r.readings[1]) << r.point;
        EXPECT_EQ(p.sightHeight, r.sightHeight) << r.point;
    }

    for (int i = 0; i < dossier.Count(); ++i) {
        THomologationElement &element = dossier.Element(i);
        TSurveyElement e(CourseTypeOf(element.Kind()).value());
        e.LoadFromLines(element.Lines());
        e.UpdateResults();
        for (const TPointData &p : e.points) {
            for (long double x : {p.reading[0], p.reading[1], p.reading[2], p.x, p.y, p.circle})
                EXPECT_TRUE(std::isfinite(x)) << element.Name();
        }
        for (const TResultsTable::TRow &row : BuildResultsTable(e).rows) {
            for (const TResultsCell &cell : row) {
                EXPECT_EQ(cell.text.find("nan"), std::string::npos) << element.Name();
                EXPECT_EQ(cell.text.find("inf"), std::string::npos) << element.Name();
            }
        }
    }

    EXPECT_TRUE(ResaveSurveyElements(dossier, {}).empty());
    for (const std::string &line : SplitLines(dossier.WriteText())) {
        if (line.starts_with("Comments=")) // the comment's own words stay
            continue;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("e+"), std::string::npos) << line;
    }
}

// Which reads count as incomplete: only the bytes at the very end of the file decide.
TEST(IncompleteRead, NulByteOrNoFinalLineEnd)
{
    using namespace std::string_literals;
    struct Row {
        const char *what;
        std::string bytes;
        bool incomplete;
    };
    const Row rows[] = {
        {"empty", "", false},
        {"byte-order mark only", "\xEF\xBB\xBF", false},
        {"CR LF", "[N]\r\nElement=etNote\r\n", false},
        {"lone CR", "[N]\rElement=etNote\r", false},
        {"lone LF", "[N]\nElement=etNote\n", false},
        {"cut in a line", "[N]\r\nElement=etNote\r\nab", true},
        {"cut after the last element line", "[N]\r\nElement=etNote", true},
        {"NUL after a line end", "[N]\r\nElement=etNote\r\n\0"s, true},
        {"NUL in the middle", "[N]\r\nElement=et\0Note\r\n"s, true},
    };
    for (const Row &r : rows) {
        THomologationDossier dossier;
        dossier.ReadText(r.bytes, "x.hom");
        EXPECT_EQ(dossier.WasReadIncompletely(), r.incomplete) << r.what;
        // One warning says why, never two for one file.
        EXPECT_EQ(dossier.Warnings().size(), r.incomplete ? 1u : 0u) << r.what;
    }
}

// The copy of a damaged original: a free name beside it, the original bytes exactly, and a copy
// that cannot be written stops with an error while the original stays as it was.
TEST_F(DamagedFiles, CopyOfTheOriginalKeepsItsBytesUnderAFreeName)
{
    using namespace std::string_literals;
    const std::string original = "[N]\r\nElement=etNote\r\nkept\r\n\0\xFF tail"s;
    const std::string file = Path("Site A.hom");
    std::ofstream(file, std::ios::binary) << original;

    EXPECT_EQ(DamagedCopyName(file), Path("Site A.damaged.hom"));
    EXPECT_EQ(KeepDamagedCopy(file), Path("Site A.damaged.hom"));
    EXPECT_EQ(ReadFileBytes(Path("Site A.damaged.hom")), original);
    // An earlier copy is never replaced.
    EXPECT_EQ(KeepDamagedCopy(file), Path("Site A.damaged 2.hom"));
    EXPECT_EQ(ReadFileBytes(Path("Site A.damaged 2.hom")), original);
    EXPECT_EQ(DamagedCopyName(Path("no-extension")), Path("no-extension.damaged.hom"));

    const TAtomicFileWriter failing([](TAtomicFileWriter::TStep step) {
        if (step == TAtomicFileWriter::asWritten)
            throw TFileError("", TText{TTextKey::FileSaveDiskFull, {""}});
    });
    EXPECT_THROW(KeepDamagedCopy(file, failing), TFileError);
    EXPECT_FALSE(fs::exists(Path("Site A.damaged 3.hom")));
    EXPECT_EQ(ReadFileBytes(file), original);

    // A file gone since it was read leaves nothing to keep.
    EXPECT_EQ(KeepDamagedCopy(Path("gone.hom")), "");
}
