// Seeds for fuzz_survey: usage fuzz_survey_seeds OUT_DIR SURVEY_FIXTURE_DIR DICTIONARY
// Writes every course type surveyed from three stations, from two, in polar and in X,Y mode (each
// with a few readings off, so that error circles and the best-station search have work), and the
// survey fixtures, each as the course byte, a defaults byte and the element's lines; and a
// libFuzzer dictionary of the stored keys and every point name.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LineText.h"
#include "SyntheticSurvey.h"

using namespace zandavo;
using namespace zandavo::synth;
namespace fs = std::filesystem;

namespace {

const TScene kScene{{TPlanePoint{-30, -60}, TPlanePoint{170, -70}, TPlanePoint{380, -55}},
                    {0.3L, 2.0L, 4.5L}};

void WriteSeed(const fs::path &file, TCourseType course, const std::string &lines)
{
    std::ofstream out(file, std::ios::binary);
    out.put(char(course));
    out.put(0); // defaults: polar, grades, normal level, no buoy radius
    out << lines;
}

std::string Synthetic(TCourseType course, THomoMode mode, TAngleUnit unit)
{
    TSurveyElement e(course);
    e.mode = mode;
    e.unit = unit;
    const auto layout = CourseLayout(course);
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
        // A few readings off by some centimetres: circles above 10 cm for the search.
        int n = 0;
        for (const auto &entry : layout) {
            if (++n % 4 == 0)
                e.points[entry.first].reading[2] += 0.0008L;
        }
    }
    e.surveyDateTime = 46000.5;
    e.comments = {"synthetic", "seed"};
    return JoinLines(e.SaveToLines());
}

int CourseOfFixture(const std::string &name)
{
    static const std::pair<const char *, int> kPrefixes[] = {
        {"classic-slalom8", 1},   {"classic-slalom", 0},    {"disabled-slalom8", 3},
        {"disabled-slalom", 2},   {"audio-slalom", 4},      {"classic-jump", 5},
        {"ski-flying", 6},        {"disabled-jump", 7},     {"trick", 8},
        {"barefoot-jump", 9},     {"cableski4", 11},        {"cableski", 10},
        {"direct-tables", 12},    {"indirect-tables", 13},  {"video-jump", 14},
        {"barefoot-video-jump", 15}};
    for (const auto &[prefix, course] : kPrefixes) {
        if (name.starts_with(prefix))
            return course;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR SURVEY_FIXTURE_DIR DICTIONARY\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    int count = 0;
    for (int c = 0; c < kCourseTypeCount; ++c) {
        if (c == ctDirectMethodTables)
            continue;
        const auto course = TCourseType(c);
        const std::string base = "synthetic-" + std::to_string(c);
        WriteSeed(out / (base + "-3stations"), course, Synthetic(course, hm3Stations, auGrades));
        WriteSeed(out / (base + "-stations12"), course,
                  Synthetic(course, hmStations12, auDecimalDegrees));
        WriteSeed(out / (base + "-polar"), course, Synthetic(course, hmPolar, auGrades));
        WriteSeed(out / (base + "-xy"), course, Synthetic(course, hmXY, auRadians));
        count += 4;
    }
    for (const auto &entry : fs::directory_iterator(argv[2])) {
        const std::string name = entry.path().filename().string();
        const int course = CourseOfFixture(name);
        if (course < 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string lines{std::istreambuf_iterator<char>(in), {}};
        WriteSeed(out / ("fixture-" + name), TCourseType(course), lines);
        ++count;
    }
    std::ofstream dictionary(argv[3], std::ios::binary);
    for (const char *word :
         {"TypeHomo=", "Normal", "Ranking", "SurveyDateTime=", "2025-07-14 09:05", "Comments=",
          "CableDirection=", "CW", "JumpDirection=", "Right", "Stations=", "Polar", "1;2;3", "1;2",
          "1;3", "2;3", "XY", "GPS", "Tables", "CalcMode=", "Barefoot", "Unit=", "Grades",
          "Decimal Degrees", "Minute-Second Degrees", "Radians", "Distance St1-St2=",
          "Distance St1-St3=", "Distance St2-St3=", "UseBuoyRadius=", "Cable Length=",
          "Cable Heights=", "Axe=", "AudioSlalomRopeDeviations=", "-0.00001", "1e308",
          "99999999999999999999", "0.0000001"})
        dictionary << '"' << word << "\"\n";
    for (int i = 1; i < kPointCount; ++i) {
        std::string name(PointsHomo[i].name);
        if (!name.empty() && name.find('"') == std::string::npos)
            dictionary << '"' << name << "=\"\n";
    }
    std::printf("%d seeds in %s\n", count, out.string().c_str());
    return 0;
}
