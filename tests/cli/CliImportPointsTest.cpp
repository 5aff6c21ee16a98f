#include "CliRunner.h"

namespace {

using CliImportPoints = Cli;

// A slalom surveyed in polar, G2 read at 3 gon and 4 m.
const std::string kPolarCourse = "[Course]\r\nElement=etClassicSlalomCourse\r\nStations=Polar\r\n"
                                 "Unit=Grades\r\nG2=3.0000;4.0000;;;;\r\n\r\n";

// G1 named three times (the last line empty), a line with a field more than the header (decimal
// commas in a comma-separated file), one with a field less, and a name of no point.
const std::string kPoints = "Name,X,Y,Code\r\n"
                            "G1,1,2,a\r\n"
                            "G1,5,6,b\r\n"
                            "g1,,,\r\n"
                            "B1,12,5,3,25,x\r\n"
                            "B2,3,4\r\n"
                            "B3,7,8,d\r\n"
                            "Nowhere,1,1,x\r\n";

bool HasLine(const std::string &text, const std::string &start)
{
    return text.find("\r\n" + start) != std::string::npos;
}

TEST_F(CliImportPoints, DuplicatesFieldCountsAndModeSwitch)
{
    const std::string input = Path("course.hom"), points = Path("points.csv");
    const std::string output = Path("out.hom");
    WriteAll(input, kPolarCourse);
    WriteAll(points, kPoints);

    // A name given twice: the user chooses the line, nothing is written until then.
    const TRun refused = Run({"import-points", input, "--element", "Course", points, "-o", output});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("G1 (lines 2, 3, 4)"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--duplicates first"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(output));

    const TRun first = Run({"import-points", input, "--element", "Course", points, "-o", output,
                            "--duplicates", "first"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "2 points imported: G1, B3\n"
                         "Readings cleared, taken in another survey mode: G2\n"
                         "G1 is named on lines 2, 3, 4: line 2 was imported\n"
                         "Line 5 skipped: 6 fields where the header has 4\n"
                         "Line 6 skipped: 3 fields where the header has 4\n"
                         "Line 8 skipped: no point of this course is named 'Nowhere'\n");
    const std::string written = ReadAll(output);
    EXPECT_TRUE(HasLine(written, "Stations=XY\r\n")) << written;
    EXPECT_TRUE(HasLine(written, "G1=1.0000;2.0000;;")) << written;
    EXPECT_TRUE(HasLine(written, "B 3=7.0000;8.0000;;")) << written;
    EXPECT_TRUE(HasLine(written, "G2=;;;")) << written; // no polar reading taken as X,Y
    EXPECT_TRUE(HasLine(written, "B 1=;;;")) << written;

    // The last line of G1 is empty: choosing it clears G1, and the report says so.
    const TRun last = Run({"import-points", input, "--element", "Course", points, "-o", output,
                           "--duplicates", "last"});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    EXPECT_NE(last.out.find("line 4 was imported"), std::string::npos) << last.out;
    EXPECT_TRUE(HasLine(ReadAll(output), "G1=;;;"));

    const std::vector<std::vector<std::string>> errors = {
        {"import-points", input, "--element", "Course", points, "-o", output, "--duplicates",
         "both"},
        {"import-points", input, "--element", "Course", Path("missing.csv"), "-o", output},
        {"import-points", input, points, "-o", output}, // no element
    };
    for (const auto &arguments : errors) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[arguments.size() - 1] << ": " << run.err;
    }
}

// Hand-written stored values in the wrong unit are the cells the editor shows in yellow: the check
// warns about them, and about X,Y map coordinates whose instrument position is missing.
TEST_F(CliImportPoints, CheckWarnsAboutImplausibleValues)
{
    const std::string input = Path("values.hom");
    WriteAll(input, "[Course]\r\nElement=etClassicSlalomCourse\r\nStations=Polar\r\n"
                    "B1=71;45.2;;0.05;22;\r\nB2=72;45.2;;22;0.2;\r\n\r\n"
                    "[Map]\r\nElement=etClassicSlalomCourse\r\nStations=XY\r\n"
                    "UseBuoyRadius=1\r\nB1=512345.1;5123456.2;;0.05;0.2;\r\n\r\n");
    const TRun run = Run({"check", input});
    EXPECT_NE(run.err.find("Course: B1, \xC3\x98 Buoy: Buoy diameter 2200.0 cm: expected from "
                           "10.0 to 23.0 cm"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Course: B2, Sight Hght: Sight height 2200.0 cm: expected from 0.0 "
                           "to 12.0 cm"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Map: Every point lies more than 1 km from the instrument's position "
                           "(0.000; 0.000)"),
              std::string::npos)
        << run.err;
}

} // namespace
