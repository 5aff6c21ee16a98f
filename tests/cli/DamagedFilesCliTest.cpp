#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The command-line tool on damaged files: every command ends on its own (no crash, no hang) with
// exit code 0 or with exit code 2 and one line that says why, and never writes a NaN or an
// infinity into a file.

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct TRun
{
    int exitCode = -1; // -1: ended by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

class DamagedFilesCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zandavo-cli-damaged-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    // Runs the program; a run over two minutes is ended by SIGALRM and counts as a hang.
    TRun Run(std::vector<std::string> arguments) const
    {
        const std::string outFile = Path(".stdout");
        const std::string errFile = Path(".stderr");
        std::string program = ZANDAVO_CLI;
        std::vector<char *> argv{program.data()};
        for (std::string &a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            alarm(120);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        TRun run;
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            run.signal = WTERMSIG(status);
        run.out = ReadAll(outFile);
        run.err = ReadAll(errFile);
        return run;
    }

    fs::path folder_;
};

struct TInput
{
    std::string name;
    std::string path;
    int elements;
    bool resaves; // false: an unreadable survey date, reported, nothing written
};

// Ended by itself with 0, or with 2 and one line of reason.
void ExpectCleanEnd(const TRun &run, const std::string &what)
{
    ASSERT_EQ(run.signal, 0) << what << " ended by signal " << run.signal << (run.signal == SIGALRM ? " (hang)" : "") << "\n" << run.err;
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 2) << what << ": exit " << run.exitCode << "\n" << run.err;
    if (run.exitCode == 2) {
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << ": " << run.err;
        EXPECT_EQ(run.err.rfind("zandavo-cli: ", 0), 0u) << what << ": " << run.err;
    }
}

// Lines of a written file that hold numbers: everything but comments and free text.
void ExpectOnlyFiniteNumbers(const std::string &file, const std::string &what)
{
    std::string text = ReadAll(file);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        if (line.rfind("Comments=", 0) == 0 || line.find(';') == std::string::npos)
            continue;
        for (const char *bad : {"nan", "inf", "e+", "e-"})
            EXPECT_EQ(line.find(bad), std::string::npos) << what << ": " << line;
    }
}

} // namespace

TEST_F(DamagedFilesCli, EveryCommandEndsCleanlyOnEveryDamagedFile)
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
    std::ofstream(Path("huge-line.hom"), std::ios::binary)
        << "[N]\r\nElement=etNote\r\n" << std::string(16u << 20, 'x') << "\r\n";
    inputs.push_back({"huge line", Path("huge-line.hom"), 1, true});
    {
        std::ofstream many(Path("many.hom"), std::ios::binary);
        for (int i = 0; i < 100000; ++i)
            many << "[Course " << i << "]\r\nElement=etClassicSlalomCourse\r\nG1=" << i
                 << ";1e308;nan;;;\r\n\r\n";
    }
    inputs.push_back({"100,000 elements", Path("many.hom"), 100000, true});

    for (const TInput &input : inputs) {
        const std::string before = ReadAll(input.path);

        const TRun list = Run({"list", input.path});
        ExpectCleanEnd(list, input.name + ": list");
        EXPECT_EQ(list.exitCode, 0) << input.name << ": " << list.err;
        EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), input.elements)
            << input.name;

        const std::string copy = Path("roundtrip.hom");
        const TRun roundtrip = Run({"roundtrip", input.path, "-o", copy});
        ExpectCleanEnd(roundtrip, input.name + ": roundtrip");
        EXPECT_EQ(roundtrip.exitCode, 0) << input.name << ": " << roundtrip.err;
        EXPECT_EQ(Run({"list", copy}).out, list.out) << input.name;

        const std::string resaved = Path("resave.hom");
        const TRun resave = Run({"resave", input.path, "-o", resaved});
        ExpectCleanEnd(resave, input.name + ": resave");
        EXPECT_EQ(resave.exitCode, input.resaves ? 0 : 2) << input.name << ": " << resave.err;
        EXPECT_EQ(fs::exists(resaved), input.resaves) << input.name;
        if (input.resaves)
            ExpectOnlyFiniteNumbers(resaved, input.name);

        EXPECT_TRUE(ReadAll(input.path) == before) << input.name << ": the input changed";
        fs::remove(copy);
        fs::remove(resaved);
    }
}

// What is not a homologation file at all gets a clear message.
TEST_F(DamagedFilesCli, WhatIsNoFileGetsOneLineOfReason)
{
    fs::create_directory(Path("folder.hom"));
    struct Row
    {
        std::string path;
        const char *reason;
    };
    const Row rows[] = {
        {Path("folder.hom"), "it is a folder"},
        {Path("missing.hom"), "file not found"},
    };
    for (const Row &r : rows) {
        const TRun run = Run({"list", r.path});
        ExpectCleanEnd(run, r.path);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(r.reason), std::string::npos) << run.err;
    }
}
