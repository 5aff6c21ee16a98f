#pragma once

// Runs the real command-line program from the tests, with its output caught in files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProductInfo.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    long peakKib = 0; // the most memory the program held (resident set)
};

inline std::string ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Fixtures stand for files written by this program: "@VERSION@" is the version it writes.
inline std::string Fixture(const std::string &name)
{
    std::string bytes = ReadAll(fs::path(ZANDAVO_TEST_FIXTURES) / "hom" / name);
    const std::string marker = "@VERSION@";
    for (auto at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker))
        bytes.replace(at, marker.size(), zandavo::ProductVersion());
    return bytes;
}

class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ =
            fs::temp_directory_path() / ("zandavo-cli-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    // A copy of the file of course surveys the checks read.
    std::string CoursesCopy() const
    {
        const std::string path = Path("courses.hom");
        WriteAll(path, ReadAll(fs::path(ZANDAVO_TEST_FIXTURES) / "check" / "courses.hom"));
        return path;
    }

    // The user's own data folder of the program's runs.
    std::string UserDataFolder() const
    {
        return Path("home/.local/share/Vantrel/Homologation/Data") + "/";
    }

    // Runs the real program with the arguments; output is caught in files, so nothing can block.
    // The standard input is the given file, if any; the standard output another file if given.
    // The program sees a home folder of its own, so the machine's user settings and data never
    // reach it.
    TRun Run(const std::vector<std::string> &arguments, const std::string &input = {},
             const std::string &output = {}) const
    {
        const std::string home = Path("home");
        const std::string outFile = Path(".stdout");
        const std::string errFile = Path(".stderr");
        std::vector<char *> argv;
        std::string program = ZANDAVO_CLI;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string &a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = {"HOME=" + home,
                                                "XDG_CONFIG_HOME=" + home + "/.config",
                                                "XDG_DATA_HOME=" + home + "/.local/share",
                                                "XDG_DATA_DIRS=" + home + "/no-shared-data"};
        for (char **e = environ; *e; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_CONFIG_HOME=")
                && !entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("XDG_DATA_DIRS="))
                environment.emplace_back(entry);
        }
        std::vector<char *> envp;
        for (std::string &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(output.empty() ? outFile.c_str() : output.c_str(),
                                 O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            if (!input.empty())
                dup2(open(input.c_str(), O_RDONLY), 0);
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        TRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKib = usage.ru_maxrss;
        run.out = ReadAll(outFile);
        run.err = ReadAll(errFile);
        fs::remove(outFile);
        fs::remove(errFile);
        return run;
    }

    fs::path folder_;
};

inline int LineCount(const std::string &text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace
