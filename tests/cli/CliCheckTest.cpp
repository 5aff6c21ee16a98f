/*
 * Runs the command-line tool's check command and compares its text report, JSON report, stderr
 * warnings and exit codes. Most tests use the courses file from CoursesCopy; one writes a file
 * with badly written numbers instead. Json runs check with --json plus extra arguments, checks the
 * exit code and parses stdout. Measure picks one measure by number from an element's JSON. The
 * exit codes tested are 0 when all checked measures pass, 1 when some fail, and 2 for a bad
 * element, file or command line, with one line on stderr.
 */
#include "CliRunner.h"
#include "MesuresHomoNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CliCheck : public Cli
{
protected:
    // Each test starts with input_ set to the path CoursesCopy returns; a test may point it at
    // another file before running the tool.
    void SetUp() override
    {
        Cli::SetUp();
        input_ = CoursesCopy();
    }

    // Runs "check FILE --json" followed by extra, and records a failure without stopping if the
    // exit code differs or stdout is not valid JSON; a parse failure returns an empty object, so
    // the lookups that follow fail instead of crashing.
    QJsonObject Json(const std::vector<std::string> &extra, int exitCode)
    {
        std::vector<std::string> arguments{"check", input_, "--json"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, exitCode) << run.err;
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
        return document.object();
    }

    // Scans the element's measures array for the first entry with this number; a missing number
    // records a failure and returns an empty object.
    static QJsonObject Measure(const QJsonObject &element, int number)
    {
        for (const QJsonValue &m : element[QStringLiteral("measures")].toArray())
            if (m[QStringLiteral("number")].toInt() == number)
                return m.toObject();
        ADD_FAILURE() << "no measure " << number;
        return {};
    }

    std::string input_;
};

// "Audio Café" in UTF-8, as typed on a command line.
const std::string kAudio = "Audio Caf\xC3\xA9";

// With no --element, every survey element is checked: the audio course passes 10 of 10 and the
// slalom 72 of 74, so the two failures give exit code 1 with nothing on stderr.
TEST_F(CliCheck, TextReportAndExitCodes)
{
    // One course with two lengths out of their limits: exit code 1.
    const TRun all = Run({"check", input_});
    EXPECT_EQ(all.exitCode, 1) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_NE(all.out.find("Element " + kAudio + " (etAudioSlalomCourse)"), std::string::npos);
    EXPECT_NE(all.out.find("Passed / checked: 10 / 10"), std::string::npos);
    EXPECT_NE(all.out.find("Passed / checked: 72 / 74"), std::string::npos);
    // A row shows number, caption, value, exact, min and max to three decimals: 41.500 lies above
    // the 41.410 maximum, so the row fails with severity 2.
    EXPECT_NE(all.out.find("   12   S2 - S3                           41.500      41.000      "
                           "40.590      41.410   FAILED (severity 2)\n"),
              std::string::npos)
        << all.out;
    // An angle row prints a unit sign after each number, written here as UTF-8 bytes.
    EXPECT_NE(all.out.find(
                  "   77   Axe - Gate cam 1                  44.000\xC2\xB0     44.000\xC2\xB0"),
              std::string::npos)
        << all.out;
    EXPECT_EQ(all.out.find("A note"), std::string::npos); // not a survey element

    // The course within its limits alone: exit code 0; names are found in any letter case.
    const TRun audio = Run({"check", input_, "--element", "audio caf\xC3\xA9"});
    EXPECT_EQ(audio.exitCode, 0) << audio.err;
    EXPECT_EQ(audio.out.find("Element Slalom"), std::string::npos);
    // Letter case is ignored for plain ASCII names too: SLALOM picks the slalom course, whose two
    // failures still give exit code 1.
    EXPECT_EQ(Run({"check", input_, "--element", "SLALOM"}).exitCode, 1);
}

TEST_F(CliCheck, JsonReport)
{
    // Exit code 1 again, from the slalom's failures; the report gives the input path as passed and
    // lists just the two survey elements.
    const QJsonObject root = Json({}, 1);
    EXPECT_EQ(root[QStringLiteral("file")].toString().toStdString(), input_);
    const QJsonArray elements = root[QStringLiteral("elements")].toArray();
    ASSERT_EQ(elements.size(), 2);

    const QJsonObject audio = elements[0].toObject();
    EXPECT_EQ(audio[QStringLiteral("name")].toString().toStdString(), kAudio);
    EXPECT_EQ(audio[QStringLiteral("kind")].toString(), QStringLiteral("etAudioSlalomCourse"));
    EXPECT_EQ(audio[QStringLiteral("courseType")].toInt(), 4);
    EXPECT_EQ(audio[QStringLiteral("mode")].toInt(), 5);
    EXPECT_EQ(audio[QStringLiteral("unit")].toInt(), 0);
    EXPECT_EQ(audio[QStringLiteral("level")].toInt(), 0);
    EXPECT_EQ(audio[QStringLiteral("axis")].toString(), QStringLiteral("ok"));
    EXPECT_EQ(audio[QStringLiteral("checked")].toInt(), 10);
    EXPECT_EQ(audio[QStringLiteral("passed")].toInt(), 10);
    EXPECT_EQ(audio[QStringLiteral("calculatedDistances")].toArray(),
              (QJsonArray{QJsonValue(), QJsonValue(), QJsonValue()}));
    EXPECT_EQ(audio[QStringLiteral("points")].toArray().size(), 13);
    EXPECT_EQ(audio[QStringLiteral("measures")].toArray().size(), 10);

    const QJsonObject slalom = elements[1].toObject();
    EXPECT_EQ(slalom[QStringLiteral("checked")].toInt(), 74);
    EXPECT_EQ(slalom[QStringLiteral("passed")].toInt(), 72);
    EXPECT_EQ(slalom[QStringLiteral("failedSeverity1")].toInt(), 0);
    EXPECT_EQ(slalom[QStringLiteral("failedSeverity2")].toInt(), 2);

    // Points in catalogue order, computed ones included, in the course frame; no circle in X,Y.
    const QJsonArray points = slalom[QStringLiteral("points")].toArray();
    ASSERT_EQ(points.size(), 35);
    // Array position 29 holds catalogue index 52, and the last of the 35 holds 63, so the array
    // lists only some of the catalogue's points.
    const QJsonObject tower = points[29].toObject();
    EXPECT_EQ(tower[QStringLiteral("index")].toInt(), 52);
    EXPECT_EQ(tower[QStringLiteral("name")].toString(), QStringLiteral("Tr1"));
    EXPECT_EQ(tower[QStringLiteral("label")].toString(), QStringLiteral("Gate cam 1"));
    EXPECT_NEAR(tower[QStringLiteral("x")].toDouble(), 43.160388, 1e-6);
    EXPECT_TRUE(tower[QStringLiteral("circle")].isNull());
    EXPECT_EQ(points[34].toObject()[QStringLiteral("index")].toInt(), 63); // the axis end
    EXPECT_EQ(points[34].toObject()[QStringLiteral("x")].toDouble(), 259.0);

    // Measures in row order, group captions included; numbers with their full precision.
    const QJsonArray measures = slalom[QStringLiteral("measures")].toArray();
    const QJsonObject caption = measures[0].toObject();
    EXPECT_EQ(caption[QStringLiteral("caption")].toString(), QStringLiteral("Lengthes"));
    EXPECT_TRUE(caption[QStringLiteral("value")].isNull());
    EXPECT_TRUE(caption[QStringLiteral("exact")].isNull());
    // 41.5 lies 0.09 above the maximum 41.41 (exact 41.0 plus 0.41), giving status 2, the same
    // severity as in the text report.
    const QJsonObject failed = Measure(slalom, zandavo::kMeasureS2S3Length);
    EXPECT_EQ(failed[QStringLiteral("caption")].toString(), QStringLiteral(" S2 - S3"));
    EXPECT_EQ(failed[QStringLiteral("kind")].toInt(), 1);
    EXPECT_EQ(failed[QStringLiteral("value")].toDouble(), 41.5);
    EXPECT_EQ(failed[QStringLiteral("exact")].toDouble(), 41.0);
    EXPECT_EQ(failed[QStringLiteral("min")].toDouble(), 40.59);
    EXPECT_EQ(failed[QStringLiteral("max")].toDouble(), 41.41);
    EXPECT_EQ(failed[QStringLiteral("status")].toInt(), 2);
    // The editor's explanation of the verdict, for failed measures only.
    EXPECT_EQ(failed[QStringLiteral("explanation")].toString().toStdString(),
              "41.500 m is above the limits of level Normal: 40.590 to 41.410 m (exact 41.000 m)");
    // Measure 11 has no explanation key at all, since explanations are written for failed measures
    // only.
    EXPECT_FALSE(Measure(slalom, 11).contains(QStringLiteral("explanation")));
    const QJsonObject diagonal = Measure(slalom, zandavo::kMeasureS2S3Distance);
    // The 1e-11 tolerance checks that the JSON keeps the full double, not the text report's three
    // decimals.
    EXPECT_NEAR(diagonal[QStringLiteral("value")].toDouble(), 47.447339229929426, 1e-11);
    const QJsonObject camera = Measure(slalom, zandavo::kMeasureAxeTr1Camera);
    // The camera measure has a 50.0 minimum while its exact and value2 stay null.
    EXPECT_TRUE(camera[QStringLiteral("exact")].isNull());
    EXPECT_TRUE(camera[QStringLiteral("value2")].isNull());
    EXPECT_EQ(camera[QStringLiteral("min")].toDouble(), 50.0);
    // Level Normal: the gate buoy measures are listed.
    EXPECT_EQ(Measure(slalom, zandavo::kMeasureG1B5)[QStringLiteral("exact")].toDouble(), 109.0);

    // Only the named element.
    const QJsonObject one = Json({"--element", kAudio}, 0);
    EXPECT_EQ(one[QStringLiteral("elements")].toArray().size(), 1);
}

// Stored numbers that were not read whole are the cells the editor marks: a line each on stderr
// and a warnings list in the JSON, naming element, point and column.
TEST_F(CliCheck, TextNotReadWholeIsWarned)
{
    // A letter inside "71.32O3" and the exponent in "1e20" each end the number early: the tool
    // reads 71.32 and 1 and gives one warning for each cell.
    input_ = Path("typos.hom");
    WriteAll(input_, "[Course]\r\nElement=etClassicSlalomCourse\r\nStations=Polar\r\n"
                     "B1=71.32O3;45.2;;0.05;0.2;\r\nB2=10;1e20;;;;\r\n\r\n");
    const TRun text = Run({"check", input_});
    EXPECT_EQ(
        text.err,
        "zandavo-cli: warning: Course: B1, Station 1: Read as 71.32: the text after '71.32' "
        "was ignored\nzandavo-cli: warning: Course: B2, Distance: Read as 1: the text after '1' "
        "was ignored\n");
    // The JSON run expects the exit code the text run gave, as only the warnings are checked here.
    const QJsonArray warnings = Json({}, text.exitCode)[QStringLiteral("warnings")].toArray();
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[1][QStringLiteral("element")].toString(), QStringLiteral("Course"));
    EXPECT_EQ(warnings[1][QStringLiteral("point")].toString(), QStringLiteral("B2"));
    EXPECT_EQ(warnings[1][QStringLiteral("column")].toString(), QStringLiteral("Distance"));
    EXPECT_EQ(warnings[1][QStringLiteral("read")].toString(), QStringLiteral("1"));
}

TEST_F(CliCheck, ErrorsGiveExitCodeTwo)
{
    // Each row is an error: an unknown element, an element that is not a survey, a missing file
    // and no file at all; each must exit with 2, one stderr line and empty stdout.
    const std::vector<std::vector<std::string>> rows = {
        {"check", input_, "--element", "Missing"},
        {"check", input_, "--element", "Dossier"}, // a note, not a survey element
        {"check", Path("missing.hom")},
        {"check"},
    };
    for (const auto &arguments : rows) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Help is not an error: exit code 0, with the usage on stdout.
    const TRun help = Run({"check", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("check FILE.hom"), std::string::npos) << help.out;
}

} // namespace
