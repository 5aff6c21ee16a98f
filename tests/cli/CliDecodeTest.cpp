#include "CliRunner.h"

namespace {

const fs::path kProfiles = fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data" / "Theodolites";
const fs::path kStreams = fs::path(ZANDAVO_TEST_FIXTURES) / "theo";

class CliDecode : public Cli
{
};

// Every shipped profile decodes its sample stream, from a file and from the standard input, into
// the readings worked out from the instrument's record.
TEST_F(CliDecode, PrintsTheReadingsOfEachShippedProfile)
{
    for (const char *name : {"Leica GSI-8", "Leica GSI-16", "Topcon GTS", "Nikon", "Sokkia SET"}) {
        const std::string profile = (kProfiles / (std::string(name) + ".theo")).string();
        const std::string stream = (kStreams / (std::string(name) + ".stream")).string();
        const std::string expected = ReadAll(kStreams / (std::string(name) + ".readings"));
        const TRun fromFile = Run({"decode", profile, stream});
        EXPECT_EQ(fromFile.exitCode, 0) << name << fromFile.err;
        EXPECT_EQ(fromFile.out, expected) << name;
        const TRun fromInput = Run({"decode", profile}, stream);
        EXPECT_EQ(fromInput.exitCode, 0) << name << fromInput.err;
        EXPECT_EQ(fromInput.out, expected) << name;
    }
}

TEST_F(CliDecode, RefusesWhatCannotBeDecoded)
{
    WriteAll(Path("unframed.theo"), "[Data]\r\nStart={STX}\r\n[HorzAngle]\r\nStartPos=2\r\n");
    WriteAll(Path("empty.bin"), "");
    const std::string gsi = (kProfiles / "Leica GSI-8.theo").string();
    struct TCase {
        std::vector<std::string> arguments;
        int exitCode;
        const char *error; // part of the one line on stderr
    };
    const TCase cases[] = {
        {{"decode", Path("unframed.theo"), Path("empty.bin")}, 2, "neither an end text"},
        {{"decode", Path("missing.theo"), Path("empty.bin")}, 2, "missing.theo"},
        {{"decode", gsi, Path("missing.bin")}, 2, "missing.bin"},
        {{"decode", gsi, folder_.string()}, 2, ""},
        {{"decode"}, 2, ""},
        {{"decode", gsi, Path("empty.bin")}, 0, ""},
    };
    for (const TCase &c : cases) {
        const TRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.arguments.back();
        if (c.exitCode == 2) {
            EXPECT_EQ(LineCount(run.err), 1) << run.err;
        }
    }
}

} // namespace
