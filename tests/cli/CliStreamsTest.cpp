// zandavo-cli at its edges: the standard streams, the order of options and the data folders.

#include "CliRunner.h"

namespace {

// Adds one input path, filled in SetUp, that every test in this suite hands to the commands as its
// course file.
class CliStreams : public Cli
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before CoursesCopy is called, so input_ is only filled once
        // the base fixture is ready.
        Cli::SetUp();
        input_ = CoursesCopy();
    }

    std::string input_;
};

TEST_F(CliStreams, AFailedWriteToTheStandardOutputIsAnError)
{
    // Every write to /dev/full fails, so sending the standard output there makes any output fail;
    // on systems without it the test is skipped, not failed.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Regression: the output was never flushed and checked, so these exited 0 having written
    // nothing.
    const std::vector<std::vector<std::string>> rows = {
        {"list", input_},  {"check", input_, "--json"},
        {"check", input_}, {"roundtrip", input_, "-o", "-"},
        {"--help"},
    };
    for (const auto &arguments : rows) {
        // Nothing is given as the standard input, and the standard output goes to /dev/full.
        const TRun run = Run(arguments, {}, "/dev/full");
        // Even --help, which otherwise exits 0, must turn a lost output into exit code 2 with a
        // single line naming the standard output.
        EXPECT_EQ(run.exitCode, 2) << arguments.front();
        EXPECT_EQ(LineCount(run.err), 1) << arguments.front() << ": " << run.err;
        EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
    }
}

TEST_F(CliStreams, DashIsTheStandardInputAndOutput)
{
    const TRun fromFile = Run({"check", input_});
    const TRun fromStdin = Run({"check", "-"}, input_);
    EXPECT_EQ(fromStdin.exitCode, fromFile.exitCode) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, fromFile.out);
    // Guards the two comparisons above: two empty outputs would match and prove nothing.
    EXPECT_FALSE(fromFile.out.empty());

    const std::string written = Path("out.hom");
    // The file written by a plain roundtrip is the reference for the piped run.
    ASSERT_EQ(Run({"roundtrip", input_, "-o", written}).exitCode, 0);
    const TRun piped = Run({"roundtrip", "-", "-o", "-"}, input_);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, ReadAll(written));
    // A dash after -o must never be taken as a file name in the working folder.
    EXPECT_FALSE(fs::exists(Path("-")));

    const TRun pdf = Run({"pdf", input_, "-o", "-"});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err;
    // The PDF bytes reach the standard output unaltered, so they start with the PDF header.
    EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");
}

TEST_F(CliStreams, OptionsMayComeBeforeTheCommand)
{
    const TRun after = Run({"check", input_, "--json", "-e", "Audio Café"});
    // The reference must not be an argument error: otherwise every order below could fail the same
    // way and still match.
    ASSERT_NE(after.exitCode, 2) << after.err;
    // The global options are moved before the command, placed before everything, and given in the
    // --element= form; each must act like the reference.
    for (const std::vector<std::string> &arguments :
         std::vector<std::vector<std::string>>{{"--json", "check", input_, "-e", "Audio Café"},
                                               {"-e", "Audio Café", "--json", "check", input_},
                                               {"--element=Audio Café", "check", "--json",
                                                input_}}) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, after.exitCode) << arguments.front() << ": " << run.err;
        EXPECT_EQ(run.out, after.out) << arguments.front();
    }
}

TEST_F(CliStreams, HelpAllIsTheHelp)
{
    // --help-all is accepted alone and after a command, and always prints the usage with exit code
    // 0.
    for (const std::vector<std::string> &arguments : std::vector<std::vector<std::string>>{
             {"--help-all"}, {"check", "--help-all"}, {"pdf", "--help-all"}}) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.back() << ": " << run.err;
        EXPECT_NE(run.out.find("Usage"), std::string::npos) << run.out;
    }
}

TEST_F(CliStreams, TheUsersDataFolderHidesOnlyItsOwnFiles)
{
    const std::string file = Path("dossier.hom");
    WriteAll(file, "[Dossier 2026]\r\nElement=etClassicDossier2026\r\n\r\n");
    // The output with an empty user folder is the baseline the next run is compared with.
    const TRun shipped = Run({"dossier", file});
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err;

    // Regression: one profile in the user's folder hid every shipped template.
    const std::string user = UserDataFolder();
    fs::create_directories(user + "Theodolites");
    // An unrelated file in the user's folder must leave the shipped templates in use.
    WriteAll(user + "Theodolites/Mine.theo", "[Theodolite]\r\n");
    const TRun besideProfile = Run({"dossier", file});
    EXPECT_EQ(besideProfile.exitCode, 0) << besideProfile.err;
    EXPECT_EQ(besideProfile.out, shipped.out);

    // The user's own template of the same name wins.
    const std::string title = "2026 Homologation Dossier - classic events";
    // The shipped template is read from the data folder two levels above the fixtures, so the
    // user's copy differs from it only in its title.
    std::string own = ReadAll(fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data" / "Classic"
                              / "Homo2026.txt");
    const std::size_t at = own.find(title);
    ASSERT_NE(at, std::string::npos);
    // The new title is what shows in the output which of the two templates was used.
    own.replace(at, title.size(), "Our own dossier form of the year 2026 - lakes");
    fs::create_directories(user + "Classic");
    // Same folder and file name as the shipped template, so the user's copy replaces it.
    WriteAll(user + "Classic/Homo2026.txt", own);
    const TRun withOwn = Run({"dossier", file});
    EXPECT_EQ(withOwn.exitCode, 0) << withOwn.err;
    EXPECT_NE(withOwn.out.find("Our own dossier form"), std::string::npos) << withOwn.out;
}

} // namespace
