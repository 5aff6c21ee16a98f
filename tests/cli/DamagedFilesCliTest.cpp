#include "CliRunner.h"

// The command-line tool on damaged files: every command ends by itself (no crash, no hang: ctest's
// time limit) with its documented exit code, with one line of reason for an error, and never
// writes or prints a NaN or an infinity.

namespace {

class DamagedFilesCli : public Cli
{};

struct TInput {
    std::string name;
    std::string path;
    int elements;
    bool resaves; // false: an unreadable survey date is reported and nothing written
};

std::vector<std::string> SortedLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Exit code 0, 1 (check: a measure outside its limits) or 2 with one line of reason.
void ExpectCleanEnd(const TRun &run, const std::string &what)
{
    ASSERT_TRUE(run.exitCode >= 0 && run.exitCode <= 2)
        << what << ": exit code " << run.exitCode << " (-1: killed by a signal)\n"
        << run.err;
    if (run.exitCode == 2) {
        EXPECT_EQ(LineCount(run.err), 1) << what << ": " << run.err;
        EXPECT_EQ(run.err.rfind("zandavo-cli: ", 0), 0u) << what << ": " << run.err;
    }
}

// Number texts a NaN or an infinity would leave behind, or a number too large for the stored
// pattern.
void ExpectNoNonFiniteText(const std::string &text, const std::string &what)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("Comments=", 0) == 0) // free text
            continue;
        for (const char *bad : {"nan", "inf", "NaN", "Inf", "e+"})
            EXPECT_EQ(line.find(bad), std::string::npos) << what << ": " << line;
    }
}

} // namespace

TEST_F(DamagedFilesCli, EveryCommandEndsCleanly)
{
    const fs::path damaged = fs::path(ZANDAVO_TEST_FIXTURES) / "damaged";
    std::vector<TInput> inputs = {
        {"truncated", (damaged / "truncated-mid-line.hom").string(), 2, true},
        {"garbage with NUL", (damaged / "garbage-with-nul.hom").string(), 0, true},
        {"garbage", (damaged / "garbage-without-nul.hom").string(), 1, true},
        {"invalid bytes", (damaged / "invalid-bytes.hom").string(), 2, false},
        {"absurd numbers", (damaged / "absurd-numbers.hom").string(), 7, true},
    };
    // Too large to keep in the source tree: a 16 MiB line, and 100,000 elements.
    WriteAll(Path("huge-line.hom"),
             "[N]\r\nElement=etNote\r\n" + std::string(16u << 20, 'x') + "\r\n");
    inputs.push_back({"huge line", Path("huge-line.hom"), 1, true});
    {
        std::string many;
        for (int i = 0; i < 100000; ++i)
            many += "[Note " + std::to_string(i) + "]\r\nElement=etNote\r\nline\r\n\r\n";
        many += "[Slalom]\r\nElement=etClassicSlalomCourse\r\nG1=1e308;nan;-inf;;;\r\n";
        WriteAll(Path("many.hom"), many);
    }
    inputs.push_back({"100,001 elements", Path("many.hom"), 100001, true});

    for (const TInput &input : inputs) {
        const std::string before = ReadAll(input.path);

        const TRun list = Run({"list", input.path});
        ExpectCleanEnd(list, input.name + ": list");
        EXPECT_EQ(list.exitCode, 0) << input.name << ": " << list.err;
        EXPECT_EQ(LineCount(list.out), input.elements) << input.name;

        const std::string copy = Path("roundtrip.hom");
        const TRun roundtrip = Run({"roundtrip", input.path, "-o", copy});
        ExpectCleanEnd(roundtrip, input.name + ": roundtrip");
        EXPECT_EQ(roundtrip.exitCode, 0) << input.name << ": " << roundtrip.err;
        // The same elements (saving groups them by kind); compared whole: a diff of 100,000
        // lines is more than a failure message should cost.
        EXPECT_TRUE(SortedLines(Run({"list", copy}).out) == SortedLines(list.out)) << input.name;

        const std::string resaved = Path("resave.hom");
        const TRun resave = Run({"resave", input.path, "-o", resaved});
        ExpectCleanEnd(resave, input.name + ": resave");
        EXPECT_EQ(resave.exitCode, input.resaves ? 0 : 2) << input.name << ": " << resave.err;
        EXPECT_EQ(fs::exists(resaved), input.resaves) << input.name;
        if (input.resaves)
            ExpectNoNonFiniteText(ReadAll(resaved), input.name + ": resave");

        for (const bool json : {false, true}) {
            std::vector<std::string> arguments{"check", input.path};
            if (json)
                arguments.push_back("--json");
            const TRun check = Run(arguments);
            ExpectCleanEnd(check, input.name + ": check");
            ExpectNoNonFiniteText(check.out, input.name + ": check");
        }

        EXPECT_TRUE(ReadAll(input.path) == before) << input.name << ": the input changed";
        fs::remove(copy);
        fs::remove(resaved);
    }

    // The best-station search over absurd three-station readings.
    const std::string chosen = Path("best.hom");
    const TRun best =
        Run({"best-stations", inputs[4].path, "--element", "Stations absurd", "-o", chosen});
    ExpectCleanEnd(best, "best-stations");
    EXPECT_EQ(best.exitCode, 0) << best.err;
    // Only the chosen element is stored anew; the others keep their lines as read.
    const std::string written = ReadAll(chosen);
    const std::size_t section = written.find("[Stations absurd]");
    ASSERT_NE(section, std::string::npos);
    ExpectNoNonFiniteText(written.substr(section, written.find("\r\n\r\n", section) - section),
                          "best-stations");
}

// A file the document did not read whole is not written over by roundtrip or resave unless
// --force is given: what was not read would be lost. Another output file, or a whole input, is
// written as always.
TEST_F(DamagedFilesCli, IncompleteInputIsNotWrittenOverWithoutForce)
{
    const fs::path damaged = fs::path(ZANDAVO_TEST_FIXTURES) / "damaged";
    for (const char *fixture : {"truncated-mid-line.hom", "garbage-with-nul.hom"}) {
        const std::string original = ReadAll(damaged / fixture);
        for (const char *command : {"roundtrip", "resave"}) {
            const std::string what = std::string(command) + " " + fixture;
            const std::string file = Path(fixture);
            WriteAll(file, original);
            const TRun refused = Run({command, file, "-o", file});
            EXPECT_EQ(refused.exitCode, 2) << what << ": " << refused.err;
            EXPECT_NE(refused.err.find("was not read completely"), std::string::npos) << what;
            EXPECT_NE(refused.err.find("--force"), std::string::npos) << what;
            EXPECT_TRUE(ReadAll(file) == original) << what << ": the input changed";

            const TRun forced = Run({command, file, "-o", file, "--force"});
            EXPECT_EQ(forced.exitCode, 0) << what << ": " << forced.err;
            const std::string written = ReadAll(file);
            EXPECT_TRUE(written.size() >= 2 && written.ends_with("\r\n")) << what;

            // Now whole, the file is written over without --force.
            const TRun again = Run({command, file, "-o", file});
            EXPECT_EQ(again.exitCode, 0) << what << ": " << again.err;
            fs::remove(file);
        }
    }
}
