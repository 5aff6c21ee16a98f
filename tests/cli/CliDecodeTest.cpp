#include "CliRunner.h"

#include <poll.h>

namespace {

const fs::path kProfiles = fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data" / "Theodolites";
const fs::path kStreams = fs::path(ZANDAVO_TEST_FIXTURES) / "theo";

class CliDecode : public Cli
{};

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

// A damaged stream is diagnosed: its ignored records on stderr with their reason, the readings
// still on stdout; --strict turns an ignored record into exit code 1.
TEST_F(CliDecode, NamesIgnoredRecordsAndStrictFailsOnThem)
{
    const std::string gsi = (kProfiles / "Leica GSI-8.theo").string();
    const std::string whole =
        "11....+00000103 21.102+20000000 22.102+10000000 31..00+00003387 32..00+00003380 \r";
    WriteAll(Path("clean.bin"), whole);
    WriteAll(Path("damaged.bin"), "11....+00000102 21.102+13" + whole);
    const std::string reading = "103\t200\t100\t3.387\t3.38\tV\n";
    struct TCase {
        std::vector<std::string> arguments;
        int exitCode;
        const char *error; // empty: nothing on stderr
    };
    const TCase cases[] = {
        {{"decode", gsi, Path("clean.bin"), "--strict"}, 0, ""},
        {{"decode", gsi, Path("damaged.bin")}, 0, "record ignored: cut short by the next record"},
        {{"decode", "--strict", gsi, Path("damaged.bin")}, 1, "cut short by the next record"},
    };
    for (const TCase &c : cases) {
        const TRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, reading) << c.arguments.back();
        if (*c.error == '\0') {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("11....+00000102 21.102+13"), std::string::npos) << run.err;
        }
    }
    const TRun piped = Run({"decode", gsi, "--strict"}, Path("damaged.bin"));
    EXPECT_EQ(piped.exitCode, 1) << piped.err;
    EXPECT_EQ(piped.out, reading);
}

// Read from a pipe, each reading is printed as soon as its record has arrived, before the input
// ends.
TEST_F(CliDecode, PrintsEachReadingOfThePipedInputAtOnce)
{
    const std::string profile = (kProfiles / "Nikon.theo").string();
    const std::string stream = ReadAll(kStreams / "Nikon.stream");
    const std::string expected = ReadAll(kStreams / "Nikon.readings");
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    std::string program = ZANDAVO_CLI;
    std::vector<std::string> arguments = {program, "decode", profile};
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The first record only; the input stays open.
    const std::string first = stream.substr(0, stream.find('\n') + 1);
    ASSERT_EQ(write(in[1], first.data(), first.size()), ssize_t(first.size()));
    std::string printed;
    pollfd ready{out[0], POLLIN, 0};
    while (printed.find('\n') == std::string::npos && poll(&ready, 1, 60000) == 1) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        printed.append(buffer, std::size_t(n));
    }
    EXPECT_EQ(printed, expected.substr(0, expected.find('\n') + 1));
    // The rest, then the end of the input.
    const std::string rest = stream.substr(first.size());
    ASSERT_EQ(write(in[1], rest.data(), rest.size()), ssize_t(rest.size()));
    close(in[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(printed, expected);
}

// Ten megabytes of random bytes on the standard input: no reading, and the program holds no
// more memory than it does for an empty input, give or take a few megabytes.
TEST_F(CliDecode, GarbageOnTheStandardInputGivesNothingWithinBoundedMemory)
{
    const std::string profile = (kProfiles / "Leica GSI-8.theo").string();
    WriteAll(Path("empty.bin"), "");
    std::mt19937 random(23);
    std::string garbage(10 << 20, '\0');
    for (char &c : garbage)
        c = char(random());
    WriteAll(Path("garbage.bin"), garbage);
    const TRun empty = Run({"decode", profile}, Path("empty.bin"));
    const TRun run = Run({"decode", profile}, Path("garbage.bin"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_LT(run.peakKib, empty.peakKib + 6 * 1024) << empty.peakKib;
}

} // namespace
