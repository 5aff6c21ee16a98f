/*
 * Runs zandavo-cli through the Cli fixture's Run and checks exit code, standard output, standard
 * error and the files the commands leave behind. Each test writes its input into the fixture's
 * folder with WriteAll and Path, runs one command and compares results byte for byte, often with
 * an ".expected.hom" fixture. Errors are expected as exit code 2 with exactly one line on stderr
 * starting "zandavo-cli: " and nothing on stdout. Refusals must leave inputs and outputs as they
 * were: a read-only target, an incomplete input written onto itself, and unreadable survey dates.
 */
#include "CliRunner.h"

TEST_F(Cli, RoundtripWritesWhatTheFormatPrescribes)
{
    struct Row {
        const char *fixture;
        // A null warning means stderr must be empty, not just free of warnings.
        const char *warning; // expected on stderr, or nullptr for silence
    };
    // Each name has a NAME.hom input and a NAME.expected.hom result; only the "nul" fixture is
    // expected to warn.
    const Row rows[] = {
        {"written", nullptr}, {"line-ends", nullptr}, {"sections", nullptr},  {"nul", "NUL byte"},
        {"bom", nullptr},     {"legacy-41", nullptr}, {"legacy-40", nullptr},
    };
    for (const Row &r : rows) {
        const std::string input = Path(std::string(r.fixture) + ".hom");
        const std::string output = Path("out.hom");
        WriteAll(input, Fixture(std::string(r.fixture) + ".hom"));
        const TRun run = Run({"roundtrip", input, "-o", output});
        EXPECT_EQ(run.exitCode, 0) << r.fixture << ": " << run.err;
        EXPECT_EQ(ReadAll(output), Fixture(std::string(r.fixture) + ".expected.hom")) << r.fixture;
        if (r.warning) {
            EXPECT_EQ(LineCount(run.err), 1) << run.err;
            EXPECT_NE(run.err.find(r.warning), std::string::npos) << run.err;
            // The warning names the input file, so the user can tell which file holds the NUL
            // byte.
            EXPECT_NE(run.err.find(input), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "") << r.fixture;
        }
        // Removed after each row, so no row can pass on a file left by an earlier one.
        fs::remove(output);
    }
}

TEST_F(Cli, ListGivesKindTabNameInUtf8)
{
    const std::string input = Path("written.hom");
    WriteAll(input, Fixture("written.hom"));
    const TRun run = Run({"list", input});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One line per element: the kind, a tab, then the section name as UTF-8 bytes, in file order.
    EXPECT_EQ(run.out, "etClassicDossier2026\tDossier Lac \xC3\x89t\xC3\xA9\n"
                       "etOfficials\tOfficials\n"
                       "etClassicSlalomCourse\tWaterski Slalom Course\n"
                       "etNote\tCaf\xC3\xA9 \xC3\x98\n");
    EXPECT_EQ(run.err, "");

    // A section without kind is listed (it can be selected) though never written.
    const std::string sections = Path("sections.hom");
    WriteAll(sections, Fixture("sections.hom"));
    // The section without an Element line is listed as etUnknown with its section name.
    EXPECT_EQ(Run({"list", sections}).out, "etUnknown\tNo kind\netNote\tNote\n");
}

TEST_F(Cli, ErrorsGiveExitCodeTwoAndOneLine)
{
    const std::string good = Path("good.hom");
    WriteAll(good, Fixture("bom.hom"));
    // A folder named like a .hom file and a plain file below which an output is asked for give the
    // "it is a folder" and "not a folder" rows.
    fs::create_directory(Path("folder.hom"));
    WriteAll(Path("a-file"), "x");
    struct Row {
        const char *name;
        std::vector<std::string> arguments;
        // Only a substring is checked, so wording around it may change.
        std::string message; // part of the one line on stderr
    };
    const std::vector<Row> rows = {
        {"no command", {}, "no command given"},
        {"unknown command", {"frobnicate"}, "unknown command \"frobnicate\""},
        {"file not found", {"list", Path("missing.hom")}, Path("missing.hom") + ": file not found"},
        {"a folder", {"list", Path("folder.hom")}, "it is a folder"},
        {"no file", {"list"}, "usage: zandavo-cli list FILE.hom"},
        {"two files", {"list", good, good}, "unexpected argument"},
        {"unknown option", {"list", "--fast", good}, "Unknown option 'fast'"},
        {"no output", {"roundtrip", good}, "-o OUT.hom"},
        {"output folder missing",
         {"roundtrip", good, "-o", Path("missing/out.hom")},
         "Cannot save file \"" + Path("missing/out.hom") + "\""},
        {"output below a file", {"roundtrip", good, "-o", Path("a-file/out.hom")}, "not a folder"},
    };
    for (const Row &r : rows) {
        const TRun run = Run(r.arguments);
        EXPECT_EQ(run.exitCode, 2) << r.name;
        EXPECT_EQ(LineCount(run.err), 1) << r.name << ": " << run.err;
        // rfind from position 0 returns 0 only when stderr starts with the prefix.
        EXPECT_EQ(run.err.rfind("zandavo-cli: ", 0), 0u) << r.name << ": " << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << r.name << ": " << run.err;
        // An error prints nothing on stdout, so scripts never read partial results.
        EXPECT_EQ(run.out, "") << r.name;
    }
}

TEST_F(Cli, RoundtripOntoItselfKeepsTheFileIntactWhenSavingFails)
{
    // The output is read-only: the save must fail and leave it byte for byte as it was.
    const std::string input = Path("in.hom");
    const std::string output = Path("out.hom");
    WriteAll(input, Fixture("written.hom"));
    WriteAll(output, "previous content\r\n");
    // With only the owner's read permission left, the save must fail.
    fs::permissions(output, fs::perms::owner_read);
    const TRun run = Run({"roundtrip", input, "-o", output});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
    EXPECT_EQ(ReadAll(output), "previous content\r\n");

    // Input and output are the same path; this fixture is already in written form, so it reads
    // back unchanged.
    const TRun same = Run({"roundtrip", input, "-o", input});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(ReadAll(input), Fixture("written.hom"));
}

TEST_F(Cli, EveryCommandHasHelp)
{
    for (const char *command : {"list", "roundtrip", "resave"}) {
        const TRun run = Run({command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        // Each command's help shows its usage in the form "COMMAND FILE.hom".
        EXPECT_NE(run.out.find(std::string(command) + " FILE.hom"), std::string::npos) << run.out;
    }
    const TRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("roundtrip"), std::string::npos);
}

TEST_F(Cli, ResaveOfAFileWrittenByTheProgramIsByteIdentical)
{
    const std::string input = Path("surveys.hom");
    const std::string output = Path("out.hom");
    WriteAll(input, Fixture("surveys.hom"));
    const TRun run = Run({"resave", input, "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A file the program wrote itself comes back identical, and resave prints no warning.
    EXPECT_EQ(ReadAll(output), Fixture("surveys.hom"));
}

TEST_F(Cli, ResaveWritesOlderSurveyLinesInTheCurrentForm)
{
    const std::string input = Path("surveys-older.hom");
    const std::string output = Path("out.hom");
    WriteAll(input, Fixture("surveys-older.hom"));
    const TRun run = Run({"resave", input, "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(output), Fixture("surveys-older.expected.hom"));
}

// Stored as the editor stores it after its recalculation: a meter-tables target read with its
// "Up" reading only is written with its "Down" reading too.
TEST_F(Cli, ResaveStoresWhatTheRecalculationCompletes)
{
    const std::string input = Path("tables.hom");
    const std::string output = Path("out.hom");
    // Each ramp value is given once, without its second reading.
    WriteAll(input, "[Tables]\r\nElement=etDirectMethodTables\r\nStations=Tables\r\n"
                    "Ramp T1=7.25\r\nRamp T2=8\r\n");
    const TRun run = Run({"resave", input, "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string written = ReadAll(output);
    // 7.25 is stored with four decimals as both readings, followed by four empty fields.
    EXPECT_NE(written.find("Ramp T1=7.2500;7.2500;;;;\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Ramp T2=8.0000;8.0000;;;;\r\n"), std::string::npos) << written;
}

// A survey date that cannot be read would be lost by the save: nothing is written.
TEST_F(Cli, ResaveRefusesUnreadableSurveyDates)
{
    const std::string input = Path("bad.hom");
    const std::string output = Path("out.hom");
    WriteAll(input, Fixture("survey-bad-dates.hom"));
    const TRun run = Run({"resave", input, "-o", output});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    // Both bad dates are reported, from different elements, within the one line.
    EXPECT_NE(run.err.find("Slalom: '31-02-2025' is not a valid date and time"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Jump \xC3\x89t\xC3\xA9: 'to:orrow' is not a valid date and time"),
              std::string::npos)
        << run.err;
    // Refusing means no output file at all, not an empty or partial one.
    EXPECT_FALSE(fs::exists(output));

    const TRun noOutput = Run({"resave", input});
    EXPECT_EQ(noOutput.exitCode, 2);
    // Without -o, resave stops at the missing output before it looks at the dates.
    EXPECT_NE(noOutput.err.find("-o OUT.hom"), std::string::npos) << noOutput.err;
}

TEST_F(Cli, BestStationsChoosesPairsAndWritesThem)
{
    // "B 5" is misread from station 3 (error circle 15 cm), "B 6" a little (8 cm).
    const std::string input = Path("lake.hom");
    const std::string output = Path("out.hom");
    const std::string original = Fixture("best-stations.hom");
    WriteAll(input, original);
    const TRun run = Run({"best-stations", input, "--element", "slalom 3 STATIONS", "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One line per searched point: its name, the chosen pair, and its circle in metres; B 6 at 8
    // cm is under the 10 cm threshold and not listed.
    EXPECT_EQ(run.out, "B5\t12\t0.151\n");

    // Only the chosen stations are added; everything else is written as it was read.
    std::string expected = original;
    const std::string line = "\r\nB 5=38.756681773;254.509882347;72.213830744;;;";
    const auto at = expected.find(line + "\r\n");
    ASSERT_NE(at, std::string::npos);
    // The chosen pair "12" goes into the last empty field of the B 5 line, just before its line
    // end.
    expected.insert(at + line.size(), "12");
    EXPECT_EQ(ReadAll(output), expected);
    // The input file is only read, never rewritten.
    EXPECT_EQ(ReadAll(input), original);

    const TRun help = Run({"best-stations", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("best-stations FILE.hom --element NAME -o OUT.hom"), std::string::npos)
        << help.out;
}

TEST_F(Cli, BestStationsRefusesAndWritesNothing)
{
    const std::string input = Path("lake.hom");
    const std::string output = Path("out.hom");
    WriteAll(input, Fixture("best-stations.hom"));
    struct Row {
        const char *name;
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each row makes the command stop at a different check, from missing arguments to the
    // element's own content.
    const std::vector<Row> rows = {
        {"no element", {"best-stations", input, "-o", output}, "--element NAME"},
        {"no output", {"best-stations", input, "--element", "Notes"}, "-o OUT.hom"},
        {"unknown element",
         {"best-stations", input, "--element", "Trick", "-o", output},
         "no element named \"Trick\""},
        {"not a survey",
         {"best-stations", input, "--element", "Notes", "-o", output},
         "\"Notes\" is not a course survey"},
        {"polar survey",
         {"best-stations", input, "--element", "Slalom polar", "-o", output},
         "not surveyed from 3 stations"},
        // Writing it back would lose the survey date.
        {"unreadable element",
         {"best-stations", input, "--element", "Slalom bad date", "-o", output},
         "is not a valid date and time"},
    };
    for (const Row &r : rows) {
        const TRun run = Run(r.arguments);
        EXPECT_EQ(run.exitCode, 2) << r.name;
        EXPECT_EQ(LineCount(run.err), 1) << r.name << ": " << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << r.name << ": " << run.err;
        // No refusal may leave an output file behind.
        EXPECT_FALSE(fs::exists(output)) << r.name;
    }
}

// A name that is not UTF-8 (written on a system with another encoding) is kept byte for byte:
// never turned into the name of another file.
TEST_F(Cli, FileNamesThatAreNotUtf8KeepTheirBytes)
{
    // A lone byte \xE9 is not valid UTF-8, so these names cannot be converted to UTF-8 text and
    // back.
    const std::string input = Path("lac\xE9.hom");
    const std::string output = Path("out\xE9.hom");
    WriteAll(input, Fixture("written.hom"));
    const TRun run = Run({"roundtrip", input, "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(output), Fixture("written.expected.hom"));
    // The name that replacing the invalid byte with the Unicode replacement character would give
    // must not appear.
    EXPECT_FALSE(fs::exists(Path("out\xEF\xBF\xBD.hom")));

    // Onto itself: the incomplete-file guard still knows it is the same file.
    WriteAll(input, "[Note]\r\nElement=etNote\r\ncut");
    const TRun over = Run({"roundtrip", input, "-o", input});
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(ReadAll(input), "[Note]\r\nElement=etNote\r\ncut");

    // A PDF is written through Qt, which cannot spell such a name: refused, nothing written.
    const TRun pdf = Run({"pdf", Path("out\xE9.hom"), "-o", Path("p\xE9.pdf")});
    EXPECT_EQ(pdf.exitCode, 2);
    EXPECT_NE(pdf.err.find("not UTF-8"), std::string::npos) << pdf.err;
    EXPECT_FALSE(fs::exists(Path("p\xE9.pdf")));
}

// A file with a second name (a hard link) is written in place: both names see the result.
TEST_F(Cli, RoundtripOntoAHardLinkedFileKeepsTheLink)
{
    const std::string input = Path("linked.hom");
    WriteAll(input, Fixture("line-ends.hom"));
    // A second name for the same file, whose content must follow the in-place write.
    fs::create_hard_link(input, Path("second-name.hom"));
    const TRun run = Run({"roundtrip", input, "-o", input});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(input), Fixture("line-ends.expected.hom"));
    EXPECT_EQ(ReadAll(Path("second-name.hom")), Fixture("line-ends.expected.hom"));
    // Still two links: the file was rewritten in place, not replaced by a new file under the first
    // name only.
    EXPECT_EQ(fs::hard_link_count(input), 2u);
}
