// Seeds and dictionaries for the fuzz targets: usage fuzz_seeds OUT_DIR FIXTURE_DIR
// Writes OUT_DIR/survey/ (every course type surveyed from three stations, from two, in polar and in
// X,Y mode, each with a few readings off so that error circles and the best-station search have
// work, and the survey fixtures) and OUT_DIR/points/ (point files of every course type in each
// layout, and the point-file fixtures), with a libFuzzer dictionary beside each folder.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AngleUnits.h"
#include "LineText.h"
#include "SyntheticSurvey.h"

using namespace zandavo;
using namespace zandavo::synth;
namespace fs = std::filesystem;

namespace {

// Three station positions in the plane plus a second triple of values, shared by every synthetic
// survey so that all seeds come from the same scene.
const TScene kScene{{TPlanePoint{-30, -60}, TPlanePoint{170, -70}, TPlanePoint{380, -55}},
                    {0.3L, 2.0L, 4.5L}};

void Write(const fs::path &file, const std::string &prefix, const std::string &text)
{
    // Binary mode lets the CRLF line ends and zero bytes of prefix and text reach the file
    // unchanged; an existing file is overwritten.
    std::ofstream(file, std::ios::binary) << prefix << text;
}

// Survey seeds start with the course byte and a defaults byte (polar, grades, level Normal).
std::string SurveyPrefix(int course) { return {char(course), '\0'}; }

TSurveyElement Synthetic(TCourseType course, THomoMode mode, TAngleUnit unit)
{
    TSurveyElement e(course);
    e.mode = mode;
    e.unit = unit;
    const auto layout = CourseLayout(course);
    // Polar mode reads the scene through ReadPolar; X,Y mode copies each layout point's
    // coordinates straight into its first two readings.
    if (mode == hmPolar) {
        ReadPolar(e, kScene, layout);
    } else if (mode == hmXY) {
        for (const auto &[index, q] : layout) {
            e.points[index].reading[0] = q.x;
            e.points[index].reading[1] = q.y;
        }
    } else {
        ReadFromStations(e, kScene, layout);
        e.stationDistances = StationDistances(kScene);
        // This branch serves both station modes main asks for, hm3Stations and hmStations12; every
        // fourth point of the layout gets 0.0008 added to its third reading, so with 10 points the
        // 4th and 8th are disturbed.
        int n = 0;
        for (const auto &entry : layout) {
            if (++n % 4 == 0)
                e.points[entry.first].reading[2] += 0.0008L;
        }
    }
    e.surveyDateTime = 46000.5;
    e.comments = {"synthetic", "seed"};
    return e;
}

// The element's readings as a point file with the given header and separator; every line has a
// field per header column, the last one a code.
std::string PointFile(const TSurveyElement &e, const std::string &header, char separator,
                      int readings)
{
    std::string text = header + "\r\n";
    for (int index : PointsOfCourse(e.courseType, false)) {
        const TPointData &p = e.points[index];
        // Points without a first reading are left out of the file rather than written with empty
        // fields.
        if (!HasValue(p.reading[0]))
            continue;
        text += std::string(PointsHomo[index].name);
        // Writes the first `readings` readings, each after a separator; the trailing separator
        // then puts "code" in the last column, so a three-reading line reads Name;r0;r1;r2;code.
        for (int r = 0; r < readings; ++r)
            text += separator + FormatStored(p.reading[r]);
        text += separator;
        text += "code\r\n";
    }
    return text;
}

int CourseOfFixture(const std::string &name)
{
    // Longer names precede the names they begin with because the first matching prefix wins:
    // "classic-slalom8-a.lines" would otherwise match "classic-slalom" and get 0 instead of 1;
    // cableski4 likewise precedes cableski.
    static const std::pair<const char *, int> kPrefixes[] = {
        {"classic-slalom8", 1},     {"classic-slalom", 0},   {"disabled-slalom8", 3},
        {"disabled-slalom", 2},     {"audio-slalom", 4},     {"classic-jump", 5},
        {"ski-flying", 6},          {"disabled-jump", 7},    {"trick", 8},
        {"barefoot-jump", 9},       {"cableski4", 11},       {"cableski", 10},
        {"direct-tables", 12},      {"indirect-tables", 13}, {"video-jump", 14},
        {"barefoot-video-jump", 15}};
    for (const auto &[prefix, course] : kPrefixes) {
        if (name.starts_with(prefix))
            return course;
    }
    return -1;
}

// The fixtures of a folder with the given extension, each behind its course byte(s).
int CopyFixtures(const fs::path &folder, const std::string &extension, const fs::path &out,
                 bool surveyPrefix)
{
    int count = 0;
    // A missing fixture folder adds no seeds instead of letting directory_iterator throw.
    if (!fs::is_directory(folder))
        return 0;
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const int course = CourseOfFixture(name);
        // Both the course prefix and the extension must match; the extension is compared with its
        // leading dot, as main passes ".lines", ".csv" and ".txt".
        if (course < 0 || entry.path().extension() != extension)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // Survey fixtures get the course byte and a zero defaults byte, point-file fixtures the
        // course byte alone, the same layout the synthetic seeds use.
        const std::string prefix =
            surveyPrefix ? SurveyPrefix(course) : std::string(1, char(course));
        Write(out / ("fixture-" + name), prefix, text);
        ++count;
    }
    return count;
}

void WriteDictionary(const fs::path &file, std::initializer_list<const char *> words,
                     const char *pointSuffix)
{
    std::ofstream dictionary(file, std::ios::binary);
    for (const char *word : words)
        dictionary << '"' << word << "\"\n";
    // Index 0 is skipped, and names that are empty or hold a quote or backslash are left out
    // because they would break the quoted dictionary entry.
    for (int i = 1; i < kPointCount; ++i) {
        const std::string name(PointsHomo[i].name);
        if (!name.empty() && name.find_first_of("\"\\") == std::string::npos)
            dictionary << '"' << name << pointSuffix << "\"\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR FIXTURE_DIR\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path fixtures = argv[2];
    const fs::path surveys = out / "survey";
    const fs::path points = out / "points";
    fs::create_directories(surveys);
    fs::create_directories(points);

    int surveyCount = 0;
    int pointCount = 0;
    for (int c = 0; c < kCourseTypeCount; ++c) {
        // Only the synthetic seeds skip this course; CopyFixtures still copies any fixture whose
        // name maps to a course.
        if (c == ctDirectMethodTables)
            continue;
        const auto course = TCourseType(c);
        const std::string base = "synthetic-" + std::to_string(c);
        // Each course gives four survey seeds: three stations in grades, two stations in decimal
        // degrees, polar in grades and X,Y in radians; three of these elements are kept to build
        // the point files.
        const TSurveyElement stations = Synthetic(course, hm3Stations, auGrades);
        const TSurveyElement polar = Synthetic(course, hmPolar, auGrades);
        const TSurveyElement xy = Synthetic(course, hmXY, auRadians);
        Write(surveys / (base + "-3stations"), SurveyPrefix(c), JoinLines(stations.SaveToLines()));
        Write(surveys / (base + "-stations12"), SurveyPrefix(c),
              JoinLines(Synthetic(course, hmStations12, auDecimalDegrees).SaveToLines()));
        Write(surveys / (base + "-polar"), SurveyPrefix(c), JoinLines(polar.SaveToLines()));
        Write(surveys / (base + "-xy"), SurveyPrefix(c), JoinLines(xy.SaveToLines()));
        surveyCount += 4;

        const std::string course1(1, char(c));
        // The point files reuse those readings under three headers: station readings, station and
        // distance, and X,Y with comma separators.
        Write(points / (base + "-3stations.csv"), course1,
              PointFile(stations, "Name;Station 1;Station 2;Station 3;Code", ';', 3));
        Write(points / (base + "-polar.csv"), course1,
              PointFile(polar, "Name;Station1;Distance;Code", ';', 2));
        Write(points / (base + "-xy.csv"), course1, PointFile(xy, "Name,X,Y,Code", ',', 2));
        TSurveyElement gps = xy;
        for (TPointData &p : gps.points) {
            if (HasValue(p.reading[0])) {
                // Each X,Y point becomes three readings, 45 + y/111000, 6 + x/78000 and 300: a
                // point at x = 78, y = 111 becomes 45.001, 6.001, 300.
                p.reading = {45 + p.reading[1] / 111000, 6 + p.reading[0] / 78000, 300};
            }
        }
        Write(points / (base + "-gps.txt"), course1,
              PointFile(gps, "Name;Latitude;Longitude;Altitude;Code", ';', 3));
        pointCount += 4;
    }
    // Fixtures are added after the synthetic seeds, and the editor folder is scanned twice, once
    // per extension.
    surveyCount += CopyFixtures(fixtures / "survey", ".lines", surveys, true);
    pointCount += CopyFixtures(fixtures / "editor", ".csv", points, false);
    pointCount += CopyFixtures(fixtures / "editor", ".txt", points, false);

    // The survey dictionary appends "=" to each point name and the point dictionary uses the bare
    // name; both include extreme number texts.
    WriteDictionary(out / "survey.dict",
                    {"TypeHomo=",
                     "Normal",
                     "Ranking",
                     "SurveyDateTime=",
                     "2025-07-14 09:05",
                     "Comments=",
                     "CableDirection=",
                     "CW",
                     "JumpDirection=",
                     "Right",
                     "Stations=",
                     "Polar",
                     "1;2;3",
                     "1;2",
                     "1;3",
                     "2;3",
                     "XY",
                     "GPS",
                     "Tables",
                     "CalcMode=",
                     "Barefoot",
                     "Unit=",
                     "Grades",
                     "Decimal Degrees",
                     "Minute-Second Degrees",
                     "Radians",
                     "Distance St1-St2=",
                     "Distance St1-St3=",
                     "Distance St2-St3=",
                     "UseBuoyRadius=",
                     "Cable Length=",
                     "Cable Heights=",
                     "Axe=",
                     "AudioSlalomRopeDeviations=",
                     "-0.00001",
                     "1e308",
                     "99999999999999999999",
                     "0.0000001"},
                    "=");
    WriteDictionary(out / "points.dict",
                    {"Name", "Buoy", "Station1", "Station 2", "station_3", "Distance", "X", "Y",
                     "Latitude", "Longitude", "Altitude", "Height", ";", ",", "-0.00001", "1e308",
                     "99999999999999999999", "n/a"},
                    "");
    std::printf("%d survey seeds, %d point-file seeds in %s\n", surveyCount, pointCount,
                out.string().c_str());
    return 0;
}
