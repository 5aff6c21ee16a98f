#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SurveyElement.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"

// Courses placed by hand somewhere on a lake (turned and shifted, every buoy a little off its
// place), read in several modes; a few measures of each are worked out here from the plain
// coordinates with vectors along and across the axis, and must read the same in the results table
// to the displayed decimal.

namespace zandavo {
namespace {

constexpr long double kPiHere = 3.14159265358979323846264338327950288L;
constexpr long double kDeg = kPiHere / 180;

struct TVec {
    long double x = 0;
    long double y = 0;
};

TVec operator-(TVec a, TVec b) { return {a.x - b.x, a.y - b.y}; }
TVec operator+(TVec a, TVec b) { return {a.x + b.x, a.y + b.y}; }
TVec operator*(long double k, TVec a) { return {k * a.x, k * a.y}; }
long double Dot(TVec a, TVec b) { return a.x * b.x + a.y * b.y; }
long double Norm(TVec a) { return std::sqrt(Dot(a, a)); }
TVec Mid(TVec a, TVec b) { return 0.5L * (a + b); }

// The lake: course coordinates (along, across) turned by 37 degrees and shifted.
TVec OnLake(long double along, long double across)
{
    const long double c = std::cos(37 * kDeg), s = std::sin(37 * kDeg);
    return {412.5L + along * c - across * s, -96.25L + along * s + across * c};
}

// Axis of a course: unit vectors along it (start to end) and across it.
struct TAxis {
    TVec origin, u, n;
};

TAxis AxisThrough(TVec start, TVec end)
{
    const TVec d = end - start;
    const TVec u = (1 / Norm(d)) * d;
    return {start, u, {-u.y, u.x}};
}

long double Along(const TAxis &a, TVec from, TVec to) { return std::fabs(Dot(to - from, a.u)); }
long double Across(const TAxis &a, TVec from, TVec to) { return std::fabs(Dot(to - from, a.n)); }

std::string Lg(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", x);
    return text;
}

std::string Shown(long double x, std::string_view unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%9.3Lf", x);
    return std::string(text) + std::string(unit);
}

struct TExpected {
    int number;
    int column; // 1 value, 2 exact (kind 6: moved with the gates)
    long double value;
};

void ExpectTable(const TSurveyElement &e, const std::vector<TExpected> &expected)
{
    const TResultsTable table = BuildResultsTable(e);
    for (const TExpected &x : expected) {
        SCOPED_TRACE(
            "measure " + std::to_string(x.number) + " column " + std::to_string(x.column)
            + ", by hand " + Lg(x.value) + ", computed "
            + Lg(x.column == 2 ? MesureExact(e, x.number) : e.mesureResults[x.number].value));
        bool found = false;
        for (std::size_t row = 1; row < table.rows.size(); ++row) {
            if (table.rowMesure[row] != x.number)
                continue;
            found = true;
            EXPECT_EQ(table.rows[row][x.column].text, Shown(x.value, MeasureUnitText(x.number)));
        }
        EXPECT_TRUE(found);
    }
}

// Readings of a point from an instrument: angle counter-clockwise in decimal degrees, distance.
long double DegreesTo(TVec from, TVec to)
{
    long double a = std::atan2(to.y - from.y, to.x - from.x) / kDeg;
    return a < 0 ? a + 360 : a;
}

void ReadXY(TSurveyElement &e, const std::map<int, TVec> &at)
{
    e.mode = hmXY;
    for (const auto &[index, p] : at) {
        e.points[index].reading[0] = p.x;
        e.points[index].reading[1] = p.y;
    }
}

void ReadPolar(TSurveyElement &e, const std::map<int, TVec> &at, TVec instrument)
{
    e.mode = hmPolar;
    e.unit = auDecimalDegrees;
    for (const auto &[index, p] : at) {
        e.points[index].reading[0] = DegreesTo(instrument, p);
        e.points[index].reading[1] = Norm(p - instrument);
    }
}

// Three stations, each with its own zero; every distance between them typed.
void ReadFromThreeStations(TSurveyElement &e, const std::map<int, TVec> &at,
                           const std::array<TVec, 3> &station)
{
    e.mode = hm3Stations;
    e.unit = auDecimalDegrees;
    const long double zero[3] = {17.25L, 203.5L, 311.125L};
    const auto read = [&](int j, TVec to) {
        return std::fmod(DegreesTo(station[j], to) + zero[j], 360.0L);
    };
    for (const auto &[index, p] : at)
        for (int j = 0; j < 3; ++j)
            e.points[index].reading[j] = read(j, p);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            e.points[k + 1].reading[j] = j == k ? NoValue : read(j, station[k]);
    e.stationDistances = {Norm(station[1] - station[0]), Norm(station[2] - station[0]),
                          Norm(station[2] - station[1])};
}

void Recompute(TSurveyElement &e)
{
    e.level = hlNormal;
    CalculateResults(e);
}

TEST(IndependentCrossCheck, ClassicSlalomFromThreeStations)
{
    std::map<int, TVec> at{
        {4, OnLake(0.03L, 1.27L)},    {5, OnLake(-0.02L, -1.21L)},  // G1 G2
        {6, OnLake(259.4L, 1.22L)},   {7, OnLake(259.1L, -1.3L)},   // G3 G4
        {16, OnLake(27.1L, 11.62L)},  {17, OnLake(67.95L, -11.4L)}, // S1 S2
        {18, OnLake(109.2L, 11.55L)}, {19, OnLake(150.0L, -11.47L)},
        {20, OnLake(190.8L, 11.31L)}, {21, OnLake(232.05L, -11.6L)},
        {32, OnLake(27.02L, 1.13L)},  {34, OnLake(68.1L, 1.19L)}, // B1 B3 B5 ...
        {36, OnLake(109.06L, 1.21L)}, {38, OnLake(150.1L, 1.12L)},
        {40, OnLake(190.9L, 1.17L)},  {42, OnLake(232.0L, 1.14L)},
        {52, OnLake(41.7L, 43.9L)}, // Tr1
    };
    TSurveyElement e(ctClassicSlalom);
    ReadFromThreeStations(e, at, {OnLake(-40, -60), OnLake(130, -75), OnLake(300, -55)});
    Recompute(e);

    const TVec axe1 = Mid(at[4], at[5]), axe2 = Mid(at[6], at[7]);
    const TAxis a = AxisThrough(axe1, axe2);
    long double sumS = 0, sumB = 0;
    for (int i = 16; i <= 21; ++i)
        sumS += Across(a, axe1, at[i]);
    for (int i = 32; i <= 42; i += 2)
        sumB += Dot(axe1 - at[i], a.n); // signed, as the line's average
    const TVec tower = at[52] - axe1;
    std::vector<TExpected> expected{
        {2, 1, Norm(axe2 - axe1)},
        {3, 1, Along(a, at[4], at[6])},
        {5, 1, Along(a, at[4], at[36])},
        {5, 2, Along(a, at[4], at[6]) * 109 / 259},
        {11, 1, Along(a, at[16], at[17])},
        {37, 1, Norm(at[7] - at[4])},
        {40, 1, Norm(at[17] - at[16])},
        {47, 1, Across(a, axe1, at[4])},
        {53, 1, Across(a, axe1, at[18])},
        {57, 1, sumS / 6},
        {70, 1, std::fabs(sumB) / 6},
        {77, 1, std::atan2(std::fabs(Dot(tower, a.n)), std::fabs(Dot(tower, a.u))) / kDeg},
    };
    ExpectTable(e, expected);
}

TEST(IndependentCrossCheck, EightBuoySlalomInPolar)
{
    // The middle gates lie off the line of the end gates: offsets count from that line.
    std::map<int, TVec> at{
        {8, OnLake(0, 1.24L)},        {9, OnLake(0.04L, -1.26L)},   // G1 G2
        {10, OnLake(82.1L, 1.4L)},    {11, OnLake(81.9L, -1.1L)},   // G3 G4
        {12, OnLake(259.2L, 1.2L)},   {13, OnLake(258.9L, -1.33L)}, // G5 G6
        {14, OnLake(341.3L, 1.27L)},  {15, OnLake(340.8L, -1.2L)},  // G7 G8
        {36, OnLake(109.05L, 1.18L)}, {39, OnLake(150.1L, -1.09L)}, // B5 B8
        {16, OnLake(27.2L, 11.4L)},   {17, OnLake(68.0L, -11.58L)}, // S1 S2
    };
    TSurveyElement e(ctClassicSlalom8);
    e.slalomVariant = 0;
    ReadPolar(e, at, OnLake(170, -80));
    Recompute(e);

    const TVec axe1 = Mid(at[8], at[9]), axe4 = Mid(at[14], at[15]);
    const TAxis a = AxisThrough(axe1, axe4);
    std::vector<TExpected> expected{
        {102, 1, Norm(axe4 - axe1)},        {105, 1, Along(a, at[10], at[12])},
        {114, 1, Along(a, at[8], at[36])},  {114, 2, Along(a, at[8], at[12]) * 109 / 259},
        {125, 1, Along(a, at[16], at[17])}, {200, 1, Across(a, axe1, at[39])},
    };
    ExpectTable(e, expected);
}

TEST(IndependentCrossCheck, ClassicJumpInXY)
{
    // Axis from 15st to 15mt; the ramp's edge 1.7 degrees off the perpendicular.
    const TVec rampCentre = OnLake(10.2L, 15.1L);
    const long double half = 4.2L / 2, tilt = 1.7L * kDeg;
    std::map<int, TVec> at{
        {84, OnLake(82.1L, 0.05L)},                                                 // 15st
        {88, OnLake(0, 0)},                                                         // 15mt
        {89, OnLake(0.3L, -4.02L)},                                                 // 19mt
        {92, OnLake(-41.2L, 0.08L)},                                                // 15et
        {80, OnLake(220.4L, 15.3L)},                                                // 210m
        {98, OnLake(10.2L + half * std::sin(tilt), 15.1L + half * std::cos(tilt))}, // R1
        {99, OnLake(10.2L - half * std::sin(tilt), 15.1L - half * std::cos(tilt))}, // R2
    };
    TSurveyElement e(ctClassicJump);
    ReadXY(e, at);
    Recompute(e);

    const TAxis a = AxisThrough(at[84], at[88]);
    const TVec ramp = Mid(at[98], at[99]);
    // Signed: positive away from the ramp's side of 15mt.
    const auto sign = [](long double x) { return x > 0 ? 1.0L : (x < 0 ? -1.0L : 0.0L); };
    const long double s19 = sign(Dot(at[88] - ramp, a.u)) * Dot(at[89] - at[88], a.u);
    const long double s15et = sign(Dot(at[88] - ramp, a.n)) * Dot(at[92] - at[88], a.n);
    EXPECT_NEAR(Norm(ramp - rampCentre), 0, 1e-12L);
    // The ramp's edge against the perpendicular of the axis, X counted from 15mt towards 15st;
    // with R1 on the far side from the axis the angle keeps its sign.
    const TVec e1 = (1 / Norm(at[84] - at[88])) * (at[84] - at[88]);
    const TVec edge = at[98] - at[99];
    const long double rampAngle = std::atan(Dot(edge, e1) / Dot(edge, TVec{-e1.y, e1.x})) / kDeg;
    std::vector<TExpected> expected{
        {262, 1, Along(a, at[88], at[80])},
        {268, 1, Norm(at[84] - at[88])},
        {272, 1, Along(a, at[88], at[92])},
        {283, 1, s19},
        {285, 1, Along(a, at[88], ramp)},
        {287, 1, Across(a, at[88], at[80])},
        {294, 1, s15et},
        {298, 1, Across(a, at[88], at[89])},
        {308, 1, 4.2L},
        {311, 1, rampAngle},
    };
    ExpectTable(e, expected);
}

TEST(IndependentCrossCheck, TrickCourseInXY)
{
    std::map<int, TVec> at{
        {103, OnLake(0, 2.1L)},       // G1
        {105, OnLake(231.3L, 1.85L)}, // G3
        {107, OnLake(-49.2L, 2.6L)},  // PG1
        {108, OnLake(280.4L, 1.4L)},  // PG2
    };
    TSurveyElement e(ctClassicTrick);
    ReadXY(e, at);
    Recompute(e);

    const TAxis a = AxisThrough(at[103], at[105]);
    std::vector<TExpected> expected{
        {317, 1, Norm(at[105] - at[103])},     {318, 1, Along(a, at[103], at[107])},
        {319, 1, Along(a, at[105], at[108])},  {321, 1, Across(a, at[103], at[107])},
        {322, 1, Across(a, at[105], at[108])},
    };
    ExpectTable(e, expected);
}

TEST(IndependentCrossCheck, CableskiInPolar)
{
    std::map<int, TVec> at{
        {118, OnLake(0, 0)},           {119, OnLake(320.5L, 0.4L)},    // Axe1 Axe2
        {120, OnLake(27.1L, 11.45L)},  {121, OnLake(68.2L, -11.6L)},   // S1 S2
        {122, OnLake(109.0L, 11.52L)}, {123, OnLake(149.9L, -11.38L)}, // S3 S4
        {124, OnLake(191.05L, 11.7L)}, {125, OnLake(232.2L, -11.41L)}, // S5 S6
        {132, OnLake(259.3L, 1.31L)},                                  // G3
        {136, OnLake(185.1L, 16.8L)},  {137, OnLake(184.9L, 12.5L)},   // R1 R2
    };
    TSurveyElement e(ctCableski);
    ReadPolar(e, at, OnLake(150, 70));
    Recompute(e);

    const TAxis a = AxisThrough(at[118], at[119]);
    const TVec ramp = Mid(at[136], at[137]);
    long double sum = 0;
    for (int i = 120; i <= 125; ++i)
        sum += Across(a, at[118], at[i]);
    // Kind 4: from S6 to the point level with G3 on the line of Axe1.
    const TVec foot = at[118] + Dot(at[132] - at[118], a.u) * a.u;
    std::vector<TExpected> expected{
        {344, 1, Norm(at[119] - at[118])},
        {345, 1, Along(a, at[118], at[132])},
        {351, 1, Along(a, at[120], at[121])},
        {369, 1, Norm(at[121] - at[120])},
        {376, 1, Norm(foot - at[125])},
        {379, 1, Across(a, at[118], at[120])},
        {385, 1, sum / 6},
        {397, 1, Along(a, at[118], ramp)},
    };
    ExpectTable(e, expected);
}

} // namespace
} // namespace zandavo
