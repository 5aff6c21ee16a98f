#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <map>
#include <set>

namespace {

QJsonObject JsonOf(const TRun &run)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    return document.object();
}

// The section of the three-station slalom of the best-stations fixture, under another name; with
// `moved`, St1's reading of S3 turned by 0.4 grade (about 0.6 m at the buoy, out of its limits).
std::string SlalomSection(const std::string &name, bool moved)
{
    const std::string file = Fixture("best-stations.hom");
    const std::size_t from = file.find("[Slalom 3 stations]");
    const std::size_t to = file.find("\r\n[", from);
    std::string section = "[" + name + "]" + file.substr(from + 19, to + 2 - from - 19);
    if (moved) {
        const std::string s3 = "S3=43.279826698;";
        section.replace(section.find(s3), s3.size(), "S3=43.679826698;");
    }
    return section;
}

class CliCorrections : public Cli
{};

// Every failing measure of the checked file is listed by the correction that puts it right.
TEST_F(CliCorrections, CheckJsonListsTheCorrectionsThatFixEachFailingMeasure)
{
    const TRun run = Run({"check", CoursesCopy(), "--json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    int failing = 0;
    for (const QJsonValue &element : JsonOf(run)[QStringLiteral("elements")].toArray()) {
        std::set<int> fixed;
        for (const QJsonValue &point : element[QStringLiteral("points")].toArray()) {
            const QJsonObject c = point[QStringLiteral("correction")].toObject();
            for (const QJsonValue &n : c[QStringLiteral("fixes")].toArray())
                fixed.insert(n.toInt());
            if (point[QStringLiteral("label")].toString() == QStringLiteral("S3")
                && element[QStringLiteral("name")].toString() == QStringLiteral("Slalom")) {
                // S3 lies 0.5 m beyond its place, on it across the course.
                EXPECT_NEAR(c[QStringLiteral("along")].toDouble(), -0.5, 1e-6);
                EXPECT_NEAR(c[QStringLiteral("across")].toDouble(), 0, 1e-6);
                EXPECT_NEAR(c[QStringLiteral("distance")].toDouble(), 0.5, 1e-6);
                EXPECT_NEAR(std::hypot(c[QStringLiteral("dx")].toDouble(),
                                       c[QStringLiteral("dy")].toDouble()),
                            0.5, 1e-6);
            }
        }
        for (const QJsonValue &m : element[QStringLiteral("measures")].toArray()) {
            if (m[QStringLiteral("status")].toInt() == 0)
                continue;
            ++failing;
            EXPECT_TRUE(fixed.count(m[QStringLiteral("number")].toInt()))
                << "measure " << m[QStringLiteral("number")].toInt();
        }
    }
    EXPECT_EQ(failing, 2);
}

TEST_F(CliCorrections, SettingOutSheet)
{
    const std::string file = Path("site.hom");
    WriteAll(file, Fixture("best-stations.hom"));
    const TRun text = Run({"setting-out", file, "--element", "Slalom 3 stations"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The zero of each station as read in the survey; the points already at their places get
    // the readings they were surveyed with.
    EXPECT_NE(text.out.find("St1 at X 0.000, Y 0.000: zero on St2 reading 16.9773\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nG1\t90.3582\t45.843\t305.5640\t137.982\t77.6126\t282.738\n"),
              std::string::npos)
        << text.out;

    const QJsonObject json =
        JsonOf(Run({"setting-out", file, "-e", "Slalom 3 stations", "--json"}));
    const QJsonArray stations = json[QStringLiteral("stations")].toArray();
    ASSERT_EQ(stations.size(), 3);
    EXPECT_EQ(stations[1].toObject()[QStringLiteral("reference")].toInt(), 1);
    EXPECT_EQ(stations[0].toObject()[QStringLiteral("sights")].toArray().size(),
              26); // gates, skier, guide and pre-gate buoys

    // Positions typed as X,Y: no instrument to set up; typed stations, zero towards the first
    // other one, make the sheet of a course not surveyed that way.
    const TRun xy = Run({"setting-out", CoursesCopy(), "-e", "Slalom"});
    EXPECT_EQ(xy.exitCode, 2);
    EXPECT_NE(xy.err.find("not surveyed from stations"), std::string::npos) << xy.err;
    const TRun typed = Run(
        {"setting-out", file, "-e", "Slalom polar", "--station=-20,-50", "--station", "130,-40"});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_NE(typed.out.find("St2 at X 130.000, Y -40.000: zero on St1 reading 0.0000\n"),
              std::string::npos)
        << typed.out;
    EXPECT_EQ(Run({"setting-out", file, "-e", "Slalom polar", "--station", "1;2"}).exitCode, 2);

    const std::string pdf = Path("sheet.pdf");
    ASSERT_EQ(Run({"setting-out", file, "-e", "Slalom 3 stations", "-o", pdf}).exitCode, 0);
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString pages = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(QStringLiteral("Setting-out sheet"))) << pages.toStdString();
    EXPECT_TRUE(pages.contains(QStringLiteral("sight station 2 and set the reading to 16.9773")))
        << pages.toStdString();
}

TEST_F(CliCorrections, CompareTwoSurveysOfOneSite)
{
    const std::string file = Path("years.hom");
    WriteAll(file, SlalomSection("2025", false) + SlalomSection("2026", true));
    const TRun run = Run({"compare", file, "--element", "2025", "--element", "2026", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = JsonOf(run);
    std::map<std::string, double> drift;
    for (const QJsonValue &p : json[QStringLiteral("points")].toArray())
        drift[p[QStringLiteral("label")].toString().toStdString()] =
            p[QStringLiteral("distance")].toDouble();
    EXPECT_GT(drift["S3"], 0.1);
    for (const auto &[label, distance] : drift)
        if (label != "S3") {
            EXPECT_LT(distance, 1e-6) << label;
        }
    const QJsonArray verdicts = json[QStringLiteral("verdicts")].toArray();
    EXPECT_EQ(verdicts.size(), 4); // S2-S3, S3-S4, its diagonal and its offset fail now
    for (const QJsonValue &v : verdicts)
        EXPECT_TRUE(v[QStringLiteral("caption")].toString().contains(QStringLiteral("S3")))
            << v[QStringLiteral("caption")].toString().toStdString();

    const TRun other =
        Run({"compare", CoursesCopy(), "--element", "Slalom", "--element", "Audio Caf\xC3\xA9"});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_NE(other.err.find("different course types"), std::string::npos) << other.err;
    EXPECT_EQ(Run({"compare", file, "--element", "2025"}).exitCode, 2);
}

} // namespace
