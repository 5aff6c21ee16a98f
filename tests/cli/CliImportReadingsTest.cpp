/*
 * Runs the import-readings command on recorded survey jobs kept in the fixtures' import folder and
 * checks the element it writes, the lines it reports as skipped and its exit codes. SurveyFile
 * builds each input: one classic slalom element holding the given stored lines, followed by a note
 * element. Tests cut written files at "[Notes]", so the note marks where the slalom ends. The
 * program is always started through Run, which gives it a temporary folder and home of its own.
 */
#include "CliRunner.h"

namespace {

// Folder holding the recorded jobs and the stored-line fixtures; Job joins a file name onto it.
const fs::path kJobs = fs::path(ZANDAVO_TEST_FIXTURES) / "import";

class CliImportReadings : public Cli
{
protected:
    // A file with one classic slalom element holding the given stored lines.
    std::string SurveyFile(const std::string &name, const std::string &lines) const
    {
        const std::string path = Path(name);
        // The note element also gives the refusal test an element that is not a course survey, for
        // "-e Notes".
        WriteAll(path, "[Slalom]\r\nElement=etClassicSlalomCourse\r\n" + lines
                           + "\r\n[Notes]\r\nElement=etNote\r\n");
        return path;
    }
    std::string Job(const std::string &name) const { return (kJobs / name).string(); }
};

// The three-station job in every format gives the file the readings typed: the same element and
// the same verdicts.
TEST_F(CliImportReadings, EveryFormatGivesTheTypedSurvey)
{
    // The typed file holds the readings as entered by hand; the empty one is the same element
    // without them, and is the base every import starts from.
    const std::string typed = SurveyFile("typed.hom", ReadAll(kJobs / "slalom-typed.lines"));
    const std::string empty = SurveyFile("empty.hom", ReadAll(kJobs / "slalom-empty.lines"));
    const TRun typedCheck = Run({"check", typed});
    ASSERT_EQ(typedCheck.exitCode, 1) << typedCheck.err; // two measures outside
    // Everything before "[Notes]", which is the slalom element alone; each import must write
    // exactly these bytes.
    const std::string typedSection = ReadAll(typed).substr(0, ReadAll(typed).find("[Notes]"));
    for (const char *job : {"slalom.gsi8", "slalom.gsi16", "slalom.sdr", "slalom.csv"}) {
        SCOPED_TRACE(job);
        const std::string out = Path(std::string(job) + ".hom");
        const TRun run =
            Run({"import-readings", empty, "--element", "slalom", Job(job), "-o", out});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string written = ReadAll(out);
        EXPECT_EQ(written.substr(0, written.find("[Notes]")), typedSection);
        const TRun check = Run({"check", out});
        // The check of an imported file must reach the same verdicts, both its exit code and its
        // text, as the check of the typed one.
        EXPECT_EQ(check.exitCode, typedCheck.exitCode);
        EXPECT_EQ(check.out, typedCheck.out);
    }
}

// An unknown id, a repeated point, a damaged record and angles in degrees in a job in gon: the
// readings that could be used are written, each line that could not is named, and the exit
// code is 1.
TEST_F(CliImportReadings, ReportsWhatItSkipped)
{
    const std::string empty = SurveyFile("empty.hom", ReadAll(kJobs / "slalom-empty.lines"));
    // Each case gives options added after the fixed arguments, the stored G1 line the import must
    // write, and fragments that must appear in the standard error. With "--station-map 2" the G1
    // reading lands in the second field instead of the first.
    const struct {
        std::vector<std::string> options;
        const char *g1;
        std::vector<std::string> skipped;
    } cases[] = {
        {{},
         "G1=90.3582;;;;;",
         {"line 4: repeated sighting of G1: the first is kept",
          "line 5: no point of the course is named 'Q 17'",
          "line 6: damaged block: word 21 is not a number"}},
        {{"--repeat", "last"}, "G1=90.3584;;;;;", {"line 2: repeated sighting of G1: the last"}},
        {{"--repeat", "mean"}, "G1=90.3583;;;;;", {"line 5: no point"}},
        {{"--station-map", "2"}, "G1=;90.3582;;;;", {"line 4: repeated"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> arguments = {
            "import-readings", empty, "-e", "Slalom", Job("problems.gsi16"), "-o", Path("out.hom")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const TRun run = Run(arguments);
        // Exit code 1 means some lines were skipped, yet the output file is still written and is
        // read below.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        for (const std::string &line : c.skipped)
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        const std::string written = ReadAll(Path("out.hom"));
        EXPECT_NE(written.find(c.g1), std::string::npos) << written;
        // G2 was recorded in degrees: 79.88913 degrees are 88.7657 gon.
        EXPECT_NE(written.find("88.7657"), std::string::npos) << written;
        // With every option, G3 is left out of the written file.
        EXPECT_EQ(written.find("G3="), std::string::npos) << written;
    }
}

TEST_F(CliImportReadings, RefusesWhatItCannotImport)
{
    const std::string empty = SurveyFile("empty.hom", ReadAll(kJobs / "slalom-empty.lines"));
    const std::string xy = SurveyFile("xy.hom", "Stations=XY\r\n");
    WriteAll(Path("text.txt"), "nothing recorded here\r\n");
    const std::string job = Job("slalom.gsi8");
    const struct {
        std::vector<std::string> arguments;
        const char *error;
    } cases[] = {
        {{empty, "-e", "Slalom", Path("text.txt")}, "not a recorded job"},
        {{empty, "-e", "Slalom", Path("missing.gsi")}, "missing.gsi"},
        {{empty, "-e", "Notes", job}, "is not a course survey"},
        {{xy, "-e", "Slalom", job}, "takes coordinates"},
        {{empty, "-e", "Slalom", job, "--station-map", "1,2"}, "the job has 3 set-ups"},
        {{empty, "-e", "Slalom", job, "--station-map", "1,2,4"}, "'4' is not a station"},
        {{empty, "-e", "Slalom", job, "--repeat", "median"}, "'median' is not first"},
        {{empty, job}, "needs one element"},
    };
    // Each case is "import-readings", then its arguments, then "-o out.hom". All cases share that
    // output path, and the check that it does not exist holds only because no refusal writes
    // anything.
    for (const auto &c : cases) {
        std::vector<std::string> arguments = {"import-readings"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {"-o", Path("out.hom")});
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // A refusal is reported on exactly one line of the standard error.
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_FALSE(fs::exists(Path("out.hom")));
    }
}

} // namespace
