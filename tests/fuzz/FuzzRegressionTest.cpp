/*
 * Replays fixture files and kept fuzz findings through the fuzz::Check* property checks as
 * ordinary tests. The fixture installs a failure handler that throws TPropertyBroken, so a broken
 * property ends only the current input; the catch reports it with the input's name and the loop
 * goes on. TearDown hands nullptr back so the throwing handler does not outlive the fixture. Each
 * input is built the way its fuzz target reads it: one or two leading selector bytes, then the
 * text. Kept findings under fuzz/ already carry those bytes and are passed as read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "DossierFormProperties.h"
#include "DossierProperties.h"
#include "FormatFileProperties.h"
#include "FuzzCheck.h"
#include "HomoDossier.h"
#include "LineText.h"
#include "OfficialsProperties.h"
#include "PointFileProperties.h"
#include "ReadingsImportProperties.h"
#include "SurveyProperties.h"
#include "TheoProperties.h"
#include "UnitHomo.h"
#include "VersionFileProperties.h"

namespace fs = std::filesystem;
using namespace zandavo;

namespace {

// A type of its own, so only property failures are caught below; any other exception still fails
// the test.
struct TPropertyBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FuzzRegression : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fuzz::SetFailureHandler([](const std::string &what) { throw TPropertyBroken(what); });
    }
    void TearDown() override { fuzz::SetFailureHandler(nullptr); }
};

std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files of the fixture folders, sorted; a missing folder has none.
std::vector<fs::path> Files(std::initializer_list<const char *> folders)
{
    // Missing folders are skipped quietly, which is why each test asserts a minimum number of
    // inputs.
    std::vector<fs::path> files;
    for (const char *folder : folders) {
        const fs::path dir = fs::path(ZANDAVO_TEST_FIXTURES) / folder;
        if (!fs::is_directory(dir))
            continue;
        for (const auto &entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    // directory_iterator gives no set order; sorting keeps the order of checks, and so of reports,
    // the same on every system.
    std::sort(files.begin(), files.end());
    return files;
}

// The fuzz target's input for a survey element: course byte, defaults byte, lines.
std::string SurveyInput(int courseType, const std::vector<std::string> &lines)
{
    // One byte for the course, a zero defaults byte, then the lines: course 2 gives "\x02\0"
    // followed by the joined text.
    return std::string(1, char(courseType)) + '\0' + JoinLines(lines);
}

} // namespace

TEST_F(FuzzRegression, DossierFilesReadBackAsTheyWereWritten)
{
    const auto files = Files({"hom", "damaged", "fuzz/dossier"});
    // Guards against a moved fixture folder turning this loop into a check of nothing.
    ASSERT_GT(files.size(), 10u);
    for (const fs::path &file : files) {
        try {
            fuzz::CheckDossierBytes(ReadAll(file));
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << file.filename() << ": " << e.what();
        }
    }
}

// Every survey element of the fixture files, every survey fixture under every course type, and
// the kept findings: loading and saving settle, and no NaN or infinity reaches a result.
TEST_F(FuzzRegression, SurveyElementsSettleAndStayFinite)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const fs::path &file : Files({"hom", "damaged"})) {
        THomologationDossier dossier;
        dossier.ReadText(ReadAll(file));
        for (int i = 0; i < dossier.Count(); ++i) {
            // Only elements that map to a course type are survey elements; notes and the like are
            // skipped.
            const auto course = CourseTypeOf(dossier.Element(i).Kind());
            if (course)
                inputs.emplace_back(file.filename().string() + " [" + dossier.Element(i).Name()
                                        + "]",
                                    SurveyInput(*course, dossier.Element(i).Lines()));
        }
    }
    for (const fs::path &file : Files({"survey"})) {
        const std::vector<std::string> lines = SplitLines(ReadAll(file));
        // Each survey fixture goes through every course type, including ones it was not written
        // for.
        for (int course = 0; course < kCourseTypeCount; ++course)
            inputs.emplace_back(file.filename().string() + " as course " + std::to_string(course),
                                SurveyInput(course, lines));
    }
    for (const fs::path &file : Files({"fuzz/survey"}))
        inputs.emplace_back(file.filename().string(), ReadAll(file));
    ASSERT_GT(inputs.size(), 200u);

    for (const auto &[name, input] : inputs) {
        try {
            fuzz::CheckSurveyInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

// The point-file fixtures under every course type, and the kept findings: read or refused with a
// reason, and once applied, recalculated and saved without NaN or infinity.
TEST_F(FuzzRegression, PointFilesAreReadOrRefusedAndStayFinite)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const fs::path &file : Files({"editor"})) {
        if (file.extension() != ".csv" && file.extension() != ".txt")
            continue;
        const std::string text = ReadAll(file);
        for (int course = 0; course < kCourseTypeCount; ++course)
            inputs.emplace_back(file.filename().string() + " as course " + std::to_string(course),
                                std::string(1, char(course)) + text);
    }
    for (const fs::path &file : Files({"fuzz/points"}))
        inputs.emplace_back(file.filename().string(), ReadAll(file));
    ASSERT_GE(inputs.size(), 16u);

    for (const auto &[name, input] : inputs) {
        try {
            fuzz::CheckPointFileInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

TEST_F(FuzzRegression, TheodoliteProfilesAndStreams)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    const fs::path profiles =
        fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data" / "Theodolites";
    for (const fs::path &stream : Files({"theo"})) {
        if (stream.extension() != ".stream")
            continue;
        const std::string name = stream.stem().string();
        // The matching profile from data/Theodolites, a NUL, then the recorded stream.
        inputs.emplace_back(name, ReadAll(profiles / (name + ".theo")) + '\0' + ReadAll(stream));
        // The stream with a profile that cannot cut records, and without any profile.
        inputs.emplace_back(name + " unframed",
                            "[Data]\nStart=?\n" + std::string(1, '\0') + ReadAll(stream));
        // Without the NUL the whole input is read as stream, with no profile at all.
        inputs.emplace_back(name + " alone", ReadAll(stream));
    }
    for (const fs::path &file : Files({"fuzz/theo"}))
        inputs.emplace_back(file.filename().string(), ReadAll(file));
    ASSERT_GE(inputs.size(), 15u);

    for (const auto &[name, input] : inputs) {
        try {
            fuzz::CheckTheoInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

TEST_F(FuzzRegression, DossierFormReadersKeepTheirProperties)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    const fs::path data = fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data";
    for (const char *file :
         {"Classic/Homo2026.txt", "Classic/Notice.txt", "Disabled/Dis2026.txt",
          "Classic/SiteCodes.txt", "Classic/Homo2022.txt", "Cableski/Cab2026.txt",
          "Cableski/Notice.txt", "Cableski/CableSiteCodes.txt"}) {
        const std::string text = ReadAll(data / file);
        // Every selector byte from 0 to 47 for each shipped file.
        for (int selector = 0; selector < 48; ++selector)
            inputs.emplace_back(std::string(file) + " as " + std::to_string(selector),
                                std::string(1, char(selector)) + text);
    }
    // A stored dossier with the notice, and the same cut short.
    const std::string stored =
        ReadAll(data / "Classic/Homo2026.txt") + ReadAll(data / "Classic/Notice.txt");
    inputs.emplace_back("stored", std::string(1, '\0') + stored);
    // Cut at half its size, so the reader meets a dossier that stops part-way.
    inputs.emplace_back("stored, cut", std::string(1, '\0') + stored.substr(0, stored.size() / 2));
    const std::string cableski =
        ReadAll(data / "Cableski/Cab2026.txt") + ReadAll(data / "Cableski/Notice.txt");
    // The same selector byte is used for both cableski inputs, so they differ only in the date.
    inputs.emplace_back("stored cableski", std::string(1, char(5 << 3)) + cableski);
    std::string badDate = cableski;
    // Overwrites the ten characters after the first "From[" with 31 February, a date that cannot
    // exist.
    badDate.replace(badDate.find("From[") + 5, 10, "31/02/2021");
    inputs.emplace_back("stored cableski, no date", std::string(1, char(5 << 3)) + badDate);
    for (const fs::path &file : Files({"fuzz/dossierform"}))
        inputs.emplace_back(file.filename().string(), ReadAll(file));

    for (const auto &[name, input] : inputs) {
        try {
            fuzz::CheckDossierFormInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

TEST_F(FuzzRegression, VersionFilesReadCleanly)
{
    const std::vector<fs::path> files = Files({"version", "fuzz/version"});
    ASSERT_GE(files.size(), 4u);
    for (const fs::path &file : files) {
        try {
            fuzz::CheckVersionFileInput(ReadAll(file));
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << file.filename() << ": " << e.what();
        }
    }
}

// The shipped officials files and format file, stored officials rows of each variant, and the kept
// findings.
TEST_F(FuzzRegression, OfficialsAndFormatFileReadersKeepTheirProperties)
{
    const fs::path data = fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data";
    std::vector<std::pair<std::string, std::string>> officials;
    for (const char *file : {"Classic/Officials.txt", "Cableski/CableskiOfficials.txt",
                             "Barefoot/BarefootOfficials.txt"})
        officials.emplace_back(file, std::string(1, '\0') + ReadAll(data / file));
    const std::string stored =
        "CJ=SMITH;Anna;gbr;JN;E;Yes;No;;1;\r\nJudge1=a;b\r\nDriver2=;;;;;No;;;;"
        "\r\nSafety=x;;FRANCE;OC2;;;;;;\r\nComputerOp1=y;;;;;;;;;\r\n";
    // Selector bytes 1, 3 and 5, one per variant.
    for (int variant = 0; variant < 3; ++variant)
        officials.emplace_back("stored rows " + std::to_string(variant),
                               std::string(1, char(1 + 2 * variant)) + stored);
    for (const fs::path &file : Files({"fuzz/officials"}))
        officials.emplace_back(file.filename().string(), ReadAll(file));
    std::vector<std::pair<std::string, std::string>> formats;
    for (int width : {0, 7, 15})
        formats.emplace_back("Homo2003 fmt.txt",
                             std::string(1, char(width)) + ReadAll(data / "Homo2003 fmt.txt"));
    for (const fs::path &file : Files({"fuzz/format"}))
        formats.emplace_back(file.filename().string(), ReadAll(file));

    // Officials and format inputs go through separate checks, one after the other.
    for (const auto &[name, input] : officials) {
        try {
            fuzz::CheckOfficialsInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    for (const auto &[name, input] : formats) {
        try {
            fuzz::CheckFormatFileInput(input);
        } catch (const TPropertyBroken &e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

TEST_F(FuzzRegression, RecordedJobsImportIntoEveryMode)
{
    const auto files = Files({"fuzz/readings"});
    ASSERT_GE(files.size(), 5u);
    for (const fs::path &file : files) {
        // The first two bytes of each kept job are dropped and replaced with each selector below
        // and a NUL.
        const std::string job = ReadAll(file).substr(2);
        // Polar and the station modes, in gon, degrees and D.MMSS, each repeat choice.
        for (const int selector : {0, 1, 4, 6, 12, 27, 48}) {
            try {
                // The file name and selector are both reported, since each job is checked seven
                // times.
                fuzz::CheckReadingsImportInput(std::string(1, char(selector)) + '\0' + job);
            } catch (const TPropertyBroken &e) {
                ADD_FAILURE() << file.filename() << " selector " << selector << ": " << e.what();
            }
        }
    }
}
