/*
 * Tests that a TSurveyElement reads stored key lines into its fields and writes them back. Each
 * test builds an element for one course type, often with explicit settings defaults so that values
 * taken from the defaults can be told apart from values read from lines. It then calls
 * LoadFromLines and checks the fields, and usually also the lines SaveToLines produces. The
 * helpers feed this path: ReadFixture supplies the lines, Loaded builds and loads the element and
 * expects no warnings, PolarSlalom prepends a fixed head to point lines, and PointLine picks one
 * written point line. The free functions SplitCommaText, JoinCommaText and EncodeDateTime are also
 * checked directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PointsHomoNames.h"
#include "SurveyDateTime.h"
#include "SurveyElement.h"

using namespace zandavo;

namespace {

using Lines = std::vector<std::string>;

// Reads a fixture with a binary stream, so no line ending is translated, and drops one trailing
// carriage return per line. This lets a CRLF fixture compare equal to the lines SaveToLines
// returns. If the file is missing, the check fails but an empty list is still returned, so the
// test goes on with an element that loaded nothing.
Lines ReadFixture(const std::string &name)
{
    std::ifstream in(std::string(ZANDAVO_TEST_FIXTURES) + "/survey/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        // Empty lines are kept as empty entries, so a blank line in a fixture must also come back
        // from SaveToLines for the round trip to match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Any warning that LoadFromLines hands back fails the calling test. Tests that expect a warning
// call LoadFromLines themselves.
TSurveyElement Loaded(TCourseType c, const Lines &lines, const TSurveyDefaults &defaults = {})
{
    TSurveyElement e(c, defaults);
    EXPECT_TRUE(e.LoadFromLines(lines).empty());
    return e;
}

// Lines of a polar classic slalom element, with the given point lines after the fixed head.
Lines PolarSlalom(const Lines &pointLines, const std::string &stations = "Polar")
{
    // The head is always TypeHomo, Stations, Unit in that order. The stations text is passed
    // through as is, so a value such as "1;2;3" carries its own semicolons.
    Lines lines = {"TypeHomo=Ranking", "Stations=" + stations, "Unit=Grades"};
    lines.insert(lines.end(), pointLines.begin(), pointLines.end());
    return lines;
}

// The stored line of one point ("G1=..."), or the empty text when none is written.
std::string PointLine(const TSurveyElement &e, const std::string &name)
{
    // rfind with position 0 is a starts-with test. Because the '=' is part of the prefix, "B 4"
    // cannot match a line of another point whose name merely begins with "B 4". The first matching
    // line is returned.
    for (const std::string &line : e.SaveToLines()) {
        if (line.rfind(name + "=", 0) == 0)
            return line;
    }
    return {};
}

} // namespace

// Every course type read from its stored lines and written back gives the same lines.
TEST(SurveyElement, StoredLinesOfEveryCourseType)
{
    struct Case {
        const char *file;
        TCourseType course;
        THomoLevel level;
        THomoMode mode;
        TAngleUnit unit;
        const char *point;
        long double r1, r2, r3, sightHeight, diameter;
        TStationSet stations;
    };
    const long double N = NoValue;
    using enum TStationSet;
    // Each case names one point of the fixture and the exact values it must have after loading. N
    // marks a field that must stay empty.
    const Case kCases[] = {
        {"classic-slalom-polar.lines", ctClassicSlalom, hlRanking, hmPolar, auGrades, "B 1", 101,
         72.35L, N, 0.05L, 0.22L, None},
        {"classic-slalom8-3stations.lines", ctClassicSlalom8, hlNormal, hm3Stations, auGrades, "S3",
         101.25L, 98.761L, 250.12L, N, N, Stations13},
        {"disabled-slalom-stations12.lines", ctDisabledSlalom, hlRanking, hmStations12,
         auDecimalDegrees, "Si1", 45.1234L, 60.5L, N, N, N, Stations12},
        {"disabled-slalom8-stations13.lines", ctDisabledSlalom8, hlRanking, hmStations13,
         auMinSecDegrees, "Si8", 12.3045L, N, 13.0001L, N, N, None},
        {"audio-slalom-stations23.lines", ctAudioSlalom, hlRanking, hmStations23, auGrades, "B1", N,
         120, 130, N, N, Stations23},
        {"classic-jump-xy.lines", ctClassicJump, hlRanking, hmXY, auGrades, "15st", 82.01L, 0.02L,
         N, 0.05L, 0.22L, None},
        {"ski-flying-gps.lines", ctSkiFlying, hlNormal, hmGPS, auDecimalDegrees, "15st",
         45.123456789L, 5.987654321L, 212.34L, N, N, None},
        {"disabled-jump-3stations.lines", ctDisabledJump, hlRanking, hm3Stations, auRadians, "RSM",
         3.1L, 2.9L, 0.1L, N, N, Stations12},
        {"trick-polar.lines", ctClassicTrick, hlRanking, hmPolar, auGrades, "PG1", N, N, N, 0.1L, N,
         None},
        {"barefoot-jump-stations12.lines", ctBarefootJump, hlNormal, hmStations12, auGrades, "R",
         150, 160, N, N, N, Stations12},
        {"cableski-3stations.lines", ctCableski, hlRanking, hm3Stations, auGrades, "Car4", 4, 5, 6,
         N, N, None},
        {"cableski4-polar.lines", ctCableski4, hlRanking, hmPolar, auGrades, "J60m", 70, 300, N,
         0.05L, 0.22L, None},
        {"direct-tables.lines", ctDirectMethodTables, hlRanking, hmTables, auGrades, "Ramp T1",
         12.5L, 7.25L, N, N, N, None},
        {"indirect-tables-3stations.lines", ctIndirectMethodTables, hlRanking, hm3Stations,
         auGrades, "T3", 40, 50, 60, N, N, None},
        {"video-jump-xy.lines", ctVideoJump, hlRanking, hmXY, auGrades, "80m", -80, 0, N, 0.05L,
         0.22L, None},
        {"barefoot-video-jump-polar.lines", ctBarefootVideoJump, hlNormal, hmPolar,
         auDecimalDegrees, "jcE", 50, -6, N, 0.05L, 0.22L, None},
    };
    // Settings defaults unlike every fixture, so that a key read wrongly shows.
    const TSurveyDefaults defaults{hlNormal, hmGPS, auRadians, true};
    // The defaults given here differ from every fixture, so a level, mode or unit that came from
    // the defaults rather than from the lines fails the test.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.file);
        const Lines lines = ReadFixture(c.file);
        TSurveyElement e(c.course, defaults);
        EXPECT_TRUE(e.LoadFromLines(lines).empty());
        EXPECT_EQ(e.level, c.level);
        EXPECT_EQ(e.mode, c.mode);
        EXPECT_EQ(e.unit, c.unit);
        const int index = e.FindPoint(c.point);
        // FindPoint gives 0 for an unknown name. Because this is an ASSERT inside the loop, a
        // missing point ends the whole test, not just this case.
        ASSERT_NE(index, 0);
        const TPointData &p = e.points[index];
        // Values are compared exactly as long doubles, so reading a field must give the same value
        // as the literal in the case. An empty field must equal NoValue.
        EXPECT_EQ(p.reading[0], c.r1);
        EXPECT_EQ(p.reading[1], c.r2);
        EXPECT_EQ(p.reading[2], c.r3);
        EXPECT_EQ(p.sightHeight, c.sightHeight);
        EXPECT_EQ(p.buoyDiameter, c.diameter);
        EXPECT_EQ(p.stations, c.stations);
        // The written lines must equal the fixture in order, spelling and number format, with
        // nothing added or dropped.
        EXPECT_EQ(e.SaveToLines(), lines);
    }
}

TEST(SurveyElement, OtherValuesOfTheFixtures)
{
    // Checks values outside the point lines, which the previous test does not look at, each from
    // the fixture where it appears.
    const TSurveyElement slalom =
        Loaded(ctClassicSlalom, ReadFixture("classic-slalom-polar.lines"));
    EXPECT_EQ(slalom.comments, (Lines{"OK", "Buoy 3 moved"}));
    EXPECT_EQ(slalom.surveyDateTime, EncodeDateTime(2025, 7, 14, 9, 5));
    EXPECT_TRUE(slalom.useBuoyRadius);

    const TSurveyElement cable = Loaded(ctCableski, ReadFixture("cableski-3stations.lines"));
    EXPECT_EQ(cable.cableDirection, 1);
    // Missing values keep their place: here the third cable length is empty while the fourth is
    // still read. The same holds for the third height and the middle station distance.
    EXPECT_EQ(cable.cableLengths, (std::array<long double, 4>{320, 110.5L, NoValue, 12}));
    EXPECT_EQ(cable.cableHeights, (std::array<long double, 3>{8.5L, 9, NoValue}));

    const TSurveyElement tables = Loaded(ctDirectMethodTables, ReadFixture("direct-tables.lines"));
    EXPECT_EQ(tables.calcMode, cmBarefoot);
    EXPECT_EQ(tables.jumpDirection, 1);
    EXPECT_EQ(tables.stationDistances, (std::array<long double, 3>{20, NoValue, 20}));

    const TSurveyElement audio =
        Loaded(ctAudioSlalom, ReadFixture("audio-slalom-stations23.lines"));
    EXPECT_EQ(audio.audioRopeDeviations[0], (std::array<long double, 2>{0.1L, 0.25L}));
    EXPECT_EQ(audio.audioRopeDeviations[1], (std::array<long double, 2>{-0.05L, 0}));
    EXPECT_EQ(audio.audioRopeDeviations[2], (std::array<long double, 2>{NoValue, NoValue}));
    // The deviations are pairs indexed by rope, and index 8 is read, so the fixture holds at least
    // nine pairs. An empty half of a pair stays NoValue.
    EXPECT_EQ(audio.audioRopeDeviations[8], (std::array<long double, 2>{1.5L, NoValue}));

    EXPECT_EQ(Loaded(ctVideoJump, ReadFixture("video-jump-xy.lines")).xAxisChoice, 3);
    EXPECT_EQ(
        Loaded(ctBarefootVideoJump, ReadFixture("barefoot-video-jump-polar.lines")).xAxisChoice, 3);
}

TEST(SurveyElement, PointLinesAsWritten)
{
    // Point lines are written as name=r1;r2;r3;sight height;diameter;station choice. Each present
    // value has four decimals, each absent one is an empty field, and the line always has six
    // fields.
    TSurveyElement polar(ctClassicSlalom);
    polar.mode = hmPolar;
    TPointData &g1 = polar.points[polar.FindPoint("G1")];
    g1.reading = {123.4567L, 45.2L, NoValue};
    g1.sightHeight = 0.05L;
    g1.buoyDiameter = 0.2L;
    // Only the sight height is set here, so every other field of the "B 4" line is written empty.
    polar.points[polar.FindPoint("B 4")].sightHeight = 0.05L;
    EXPECT_EQ(PointLine(polar, "G1"), "G1=123.4567;45.2000;;0.0500;0.2000;");
    EXPECT_EQ(PointLine(polar, "B 4"), "B 4=;;;0.0500;;");
    // PointLine returns the empty text exactly when SaveToLines wrote no line for the point.
    EXPECT_EQ(PointLine(polar, "G2"), ""); // all five values empty: not written

    TSurveyElement stations(ctClassicSlalom);
    stations.mode = hm3Stations;
    TPointData &s3 = stations.points[stations.FindPoint("S3")];
    s3.reading = {101.25L, 98.761L, 250.12L};
    s3.stations = TStationSet::Stations13;
    // In a station mode the sixth field holds the chosen pair as its two station digits.
    EXPECT_EQ(PointLine(stations, "S3"), "S3=101.2500;98.7610;250.1200;;;13");
    s3.stations = TStationSet(7); // only the pairs are written
    EXPECT_EQ(PointLine(stations, "S3"), "S3=101.2500;98.7610;250.1200;;;");
    s3.stations = TStationSet::Stations13;
    stations.mode = hmPolar; // outside the station modes the choice is not written
    EXPECT_EQ(PointLine(stations, "S3"), "S3=101.2500;98.7610;250.1200;;;");
}

// The number of fields tells the layouts apart. With six or more the fields keep their current
// places. With five or fewer the meaning of the later fields depends on the mode, as the
// earlier-layout cases show.
TEST(SurveyElement, PointLineLayouts)
{
    struct Case {
        const char *name;
        std::string stations; // the Stations value
        std::string line;
        long double r1, r2, r3, sightHeight, diameter;
        TStationSet set;
    };
    const long double N = NoValue;
    using enum TStationSet;
    // "abc" reads as 0 rather than as no value. A sixth field holding only a space gives no
    // station choice. In the earlier polar layout the third field is the diameter and the fifth
    // the sight height, while in the earlier GPS layout the third field is the altitude.
    const Case kCases[] = {
        // Current layout: six fields or more.
        {"current, station mode, no choice", "1;2;3", "S1=1.0000;2.0000;3.0000;;; ", 1, 2, 3, N, N,
         None},
        {"current, polar ignores a choice", "Polar", "S1=1;2;;0.05;0.2;12", 1, 2, N, 0.05L, 0.2L,
         None},
        {"current, all empty", "Polar", "G1=;;;;;", N, N, N, N, N, None},
        {"current, not a number", "Polar", "G1=abc;2;;;;", 0, 2, N, N, N, None},
        {"current, marker typed", "Polar", "G1=-0.00001;2;;;;", N, 2, N, N, N, None},
        // Earlier layout: five fields or fewer.
        {"earlier, station mode", "1;2;3", "S1=1;2;3;12", 1, 2, 3, N, N, Stations12},
        {"earlier, station pair", "1;3", "S1=1;2;3;13", 1, 2, 3, N, N, Stations13},
        {"earlier, polar diameter", "Polar", "G1=123.4;45.2;0.2", 123.4L, 45.2L, N, N, 0.2L, None},
        {"earlier, polar sight height", "Polar", "G1=1;2;0.2;;0.05", 1, 2, N, 0.05L, 0.2L, None},
        {"earlier, xy", "XY", "G1=1;2;;", 1, 2, N, N, N, None},
        {"earlier, gps altitude", "GPS", "G1=45.5;6.25;300;1", 45.5L, 6.25L, 300, N, N, None},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // One point with a diameter keeps the default diameters out of these cases.
        Lines lines = PolarSlalom({c.line, "Cam2=;;;;0.3;"}, c.stations);
        const TSurveyElement e = Loaded(ctClassicSlalom, lines);
        // The point name is everything before the first '=', including any space, as in "B 1".
        const std::string name = c.line.substr(0, c.line.find('='));
        const TPointData &p = e.points[e.FindPoint(name)];
        EXPECT_EQ(p.reading[0], c.r1);
        EXPECT_EQ(p.reading[1], c.r2);
        EXPECT_EQ(p.reading[2], c.r3);
        EXPECT_EQ(p.sightHeight, c.sightHeight);
        EXPECT_EQ(p.buoyDiameter, c.diameter);
        EXPECT_EQ(p.stations, c.set);
    }
}

// Key names are matched without regard to case, but spaces are not trimmed, so "TypeHomo " is not
// the TypeHomo key and the default level stays. An unknown value also keeps the default, and of
// two lines with the same key the expected level matches the first.
TEST(SurveyElement, KeyLookup)
{
    const TSurveyDefaults normal{hlNormal, hmPolar, auGrades, false};
    EXPECT_EQ(Loaded(ctClassicSlalom, {"typehomo=R"}, normal).level, hlRanking);
    EXPECT_EQ(Loaded(ctClassicSlalom, {"TypeHomo =R"}, normal).level, hlNormal);
    EXPECT_EQ(Loaded(ctClassicSlalom, {"TypeHomo=Normal", "TypeHomo=Ranking"}).level, hlNormal);
    EXPECT_EQ(Loaded(ctClassicSlalom, {"TypeHomo=x"}, normal).level, hlNormal);

    // "B 1" is found under the key B1 of older files, unless its own key is there.
    const TSurveyElement older = Loaded(ctClassicSlalom, PolarSlalom({"B1=1;2;;;;"}));
    // The older key "B1" fills point "B 1" when no "B 1" line exists. When both are present, the
    // line under the point's own key decides, whatever their order.
    EXPECT_EQ(older.points[kPointB1].reading[0], 1);
    const TSurveyElement both = Loaded(ctClassicSlalom, PolarSlalom({"B1=1;;;;;", "B 1=5;;;;;"}));
    EXPECT_EQ(both.points[kPointB1].reading[0], 5);
    const TSurveyElement tables = Loaded(ctDirectMethodTables, {"RampT1=7;8;;;;"});
    EXPECT_EQ(tables.points[kPointDirectTablesRampT1].reading[1], 8);
    // Saving writes the point under its current name, so loading an older key and saving rewrites
    // that key.
    EXPECT_EQ(PointLine(tables, "Ramp T1"), "Ramp T1=7.0000;8.0000;;;;");
}

TEST(SurveyElement, ModesAndUnits)
{
    struct Case {
        TCourseType course;
        const char *stations;
        const char *unitValue;
        THomoMode mode;
        TAngleUnit unit;
    };
    // The Stations value is checked for station digits before names, so "XY;2;3" gives the 2-3
    // station mode. Names are matched without case. An empty or unknown Stations or Unit value
    // takes the settings default. GPS forces decimal degrees whatever Unit says, and the
    // direct-method tables course is always in tables mode.
    const Case kCases[] = {
        {ctClassicSlalom, "1;3", "Grades", hmStations13, auGrades},
        {ctClassicSlalom, "XY;2;3", "Grades", hmStations23, auGrades}, // digits are tested first
        {ctClassicSlalom, "xy", "Minute-Second Degrees", hmXY, auMinSecDegrees},
        {ctClassicSlalom, "GPS", "Grades", hmGPS, auDecimalDegrees},
        {ctClassicSlalom, "polar", "radians", hmPolar, auRadians},
        {ctClassicSlalom, "", "", hmStations12, auDecimalDegrees}, // settings defaults
        {ctClassicSlalom, "none", "Furlongs", hmStations12, auDecimalDegrees},
        {ctDirectMethodTables, "Polar", "Grades", hmTables, auGrades}, // always tables
    };
    const TSurveyDefaults defaults{hlRanking, hmStations12, auDecimalDegrees, false};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.stations);
        const TSurveyElement e =
            Loaded(c.course,
                   {std::string("Stations=") + c.stations, std::string("Unit=") + c.unitValue},
                   defaults);
        EXPECT_EQ(e.mode, c.mode);
        EXPECT_EQ(e.unit, c.unit);
    }
    // With no comments or date, index 1 of the written lines is Stations and index 2 is Unit. This
    // shows GPS is written back with decimal degrees. For the tables course, Stations sits at
    // index 2.
    const Lines gps = Loaded(ctClassicSlalom, {"Stations=GPS", "Unit=Grades"}).SaveToLines();
    EXPECT_EQ(gps[1], "Stations=GPS");
    EXPECT_EQ(gps[2], "Unit=Decimal Degrees");
    EXPECT_EQ(Loaded(ctDirectMethodTables, {"Stations=Polar"}).SaveToLines()[2], "Stations=Tables");
}

// With no lines at all, every course type takes its level, mode, unit and buoy-radius choice from
// the defaults, and every other option starts empty or at 0. The exceptions are the tables mode of
// the direct-method tables course and the barefoot video jump's jump direction of 1.
TEST(SurveyElement, NewElementTakesTheSettingsDefaults)
{
    const TSurveyDefaults defaults{hlNormal, hmPolar, auMinSecDegrees, true};
    for (int c = 0; c < kCourseTypeCount; ++c) {
        SCOPED_TRACE(c);
        const TSurveyElement e = Loaded(TCourseType(c), {}, defaults);
        EXPECT_EQ(e.level, hlNormal);
        EXPECT_EQ(e.mode, c == ctDirectMethodTables ? hmTables : hmPolar);
        EXPECT_EQ(e.unit, auMinSecDegrees);
        EXPECT_TRUE(e.useBuoyRadius);
        EXPECT_EQ(e.surveyDateTime, 0);
        EXPECT_TRUE(e.comments.empty());
        EXPECT_EQ(e.jumpDirection, c == ctBarefootVideoJump ? 1 : 0);
        EXPECT_EQ(e.cableDirection, 0);
        EXPECT_EQ(e.xAxisChoice, 0);
        EXPECT_EQ(e.stationDistances[0], NoValue);
        // Polar: every buoy of the course has its default diameter and a 5 cm sight height.
        for (int i : PointsOfCourse(TCourseType(c), false)) {
            // A point counts as a buoy when its table entry has a positive default diameter. The
            // direct-method tables course never gets default diameters.
            const bool buoy = PointsHomo[i].defaultBuoyDiameter > 0 && c != ctDirectMethodTables;
            EXPECT_EQ(e.points[i].reading[0], NoValue);
            EXPECT_EQ(e.points[i].buoyDiameter, buoy ? PointsHomo[i].defaultBuoyDiameter : NoValue)
                << i;
            EXPECT_EQ(e.points[i].sightHeight, buoy ? 0.05L : NoValue) << i;
        }
    }
    const TSurveyElement video = Loaded(ctVideoJump, {});
    // An x-axis choice of 0 on the video jump course is still written, as its text.
    EXPECT_EQ(video.SaveToLines().back(), "Axe=Cam1 - Cam2");
}

// Defaults are filled only when no point has a diameter, and then both empty diameters and empty
// sight heights are filled. ApplyDefaultBuoyDiameters returns whether it filled anything, so a
// second call after a fill returns false.
TEST(SurveyElement, DefaultBuoyDiametersFillOnlyWhatIsEmpty)
{
    // A typed sight height is kept, empty diameters and sight heights are filled.
    const TSurveyElement typed = Loaded(ctClassicSlalom, PolarSlalom({"G1=1;2;;0.1;;"}));
    EXPECT_EQ(typed.points[kPointG1].sightHeight, 0.1L);
    EXPECT_EQ(typed.points[kPointG1].buoyDiameter, 0.2L);
    EXPECT_EQ(typed.points[kPointG2].sightHeight, 0.05L);
    EXPECT_EQ(typed.points[kPointB1].buoyDiameter, 0.22L);

    // One point with a diameter: nothing is filled.
    const TSurveyElement one = Loaded(ctClassicSlalom, PolarSlalom({"G1=1;2;;;0.25;"}));
    EXPECT_EQ(one.points[kPointG2].buoyDiameter, NoValue);
    EXPECT_EQ(one.points[kPointG2].sightHeight, NoValue);

    // Station modes have no buoy diameters to fill.
    const TSurveyElement stations = Loaded(ctClassicSlalom, PolarSlalom({}, "1;2;3"));
    EXPECT_EQ(stations.points[kPointG1].buoyDiameter, NoValue);

    // Switching to X,Y later fills them.
    TSurveyElement e = stations;
    e.mode = hmXY;
    EXPECT_TRUE(e.ApplyDefaultBuoyDiameters());
    EXPECT_EQ(e.points[kPointG1].buoyDiameter, 0.2L);
    EXPECT_FALSE(e.ApplyDefaultBuoyDiameters());
}

TEST(SurveyElement, Comments)
{
    struct Case {
        const char *value;
        Lines lines;
    };
    // Outside quotes, both commas and spaces end an item, and surrounding spaces are dropped.
    // Inside quotes, a doubled quote stands for one quote and commas and spaces are kept. Empty
    // text gives no items at all, not one empty item.
    const Case kCases[] = {
        {"OK,\"Buoy 3 moved\"", {"OK", "Buoy 3 moved"}},
        {"OK,Buoy 3 moved", {"OK", "Buoy", "3", "moved"}},
        {"", {}},
        {"  OK , next ", {"OK", "next"}},
        {"a,", {"a", ""}}, // a last comma adds an empty line
        {"a,,b", {"a", "", "b"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"open ended", {"open ended"}}, // no closing quote: to the end
        {"\"a\"b", {"a", "b"}},           // another character begins the next item at once
    };
    for (const Case &c : kCases)
        EXPECT_EQ(SplitCommaText(c.value), c.lines) << c.value;

    const Lines lines = {"OK", "Buoy 3 moved", "", "say \"hi\"", "a,b", "caf\xE9"};
    // Joining quotes only the items that need it (with a space, comma or quote) and doubles the
    // quotes inside them. Empty items stay empty and a non-ASCII byte is written bare, so
    // splitting the joined text gives the same lines back.
    EXPECT_EQ(JoinCommaText(lines), "OK,\"Buoy 3 moved\",,\"say \"\"hi\"\"\",\"a,b\",caf\xE9");
    EXPECT_EQ(SplitCommaText(JoinCommaText(lines)), lines);

    // Trailing blank lines are not written, and saving leaves the element's comments alone.
    TSurveyElement e(ctClassicSlalom);
    // The two trailing blank comments are left out of the written line, but the element still
    // holds all three afterwards.
    e.comments = {"OK", "  ", ""};
    EXPECT_EQ(e.SaveToLines()[1], "Comments=OK");
    EXPECT_EQ(e.comments.size(), 3u);
    e.comments = {" ", ""};
    EXPECT_EQ(e.SaveToLines()[1].rfind("Stations=", 0), 0u); // no Comments line at all
}

TEST(SurveyElement, SurveyDateTime)
{
    struct Case {
        const char *value;
        const char *written;
    };
    // Dates may use -, . or / between parts and 'h' between hours and minutes. A two-digit year 25
    // becomes 2025, a date without a time is written with 00:00, and seconds are dropped.
    const Case kCases[] = {
        {"2025-07-14 09:05", "2025-07-14 09:05"},  {"2025.07.14 9h05", "2025-07-14 09:05"},
        {"2025/7/4 23:59:59", "2025-07-04 23:59"}, // seconds are not written
        {"2024-02-29", "2024-02-29 00:00"},        {"25-07-14 9:05", "2025-07-14 09:05"},
    };
    for (const Case &c : kCases) {
        const TSurveyElement e =
            Loaded(ctClassicSlalom, {std::string("SurveyDateTime=") + c.value});
        EXPECT_EQ(e.SaveToLines()[1], std::string("SurveyDateTime=") + c.written) << c.value;
    }
    EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0);
    // EncodeDateTime counts days from 1899-12-30 and adds the time as a fraction of a day. For
    // example 2025-07-14 at 18:00 is 45852 + 18/24 = 45852.75.
    EXPECT_EQ(EncodeDateTime(2025, 7, 14), 45852);
    EXPECT_EQ(EncodeDateTime(2025, 7, 14, 18), 45852.75);
    // A blank value leaves the date at 0 with no warning, since Loaded would fail on one.
    EXPECT_EQ(Loaded(ctClassicSlalom, {"SurveyDateTime= "}).surveyDateTime, 0);
}

// An unreadable date must not lose the survey: the date stays unset, every other key is read and
// the message is handed back.
TEST(SurveyElement, UnreadableDateIsAWarning)
{
    // Invalid months and days, words, 29 February of a non-leap year, hour 25 and a time without
    // minutes each produce exactly one warning. The Unit and G1 lines placed after the date are
    // still read.
    for (const char *bad :
         {"2025-13-40", "yesterday", "2023-02-29 10:00", "2025-07-14 25:00", "2025-07-14 9"}) {
        SCOPED_TRACE(bad);
        TSurveyElement e(ctClassicSlalom);
        const std::vector<TText> warnings = e.LoadFromLines(
            PolarSlalom({std::string("SurveyDateTime=") + bad, "Unit=Radians", "G1=1;2;;;0.3;"}));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(e.surveyDateTime, 0);
        EXPECT_EQ(e.points[kPointG1].reading[0], 1);
        EXPECT_EQ(e.points[kPointG1].buoyDiameter, 0.3L);
    }
    TSurveyElement e(ctClassicSlalom);
    const std::vector<TText> unreadable = e.LoadFromLines({"SurveyDateTime=2025.13.40 9h05"});
    ASSERT_EQ(unreadable.size(), 1u);
    // The message quotes the value in the written form of a date, with its separators and hour
    // text normalized, not as typed.
    EXPECT_EQ(EnglishText(unreadable[0]), "'2025-13-40 9:05' is not a valid date and time");
}

TEST(SurveyElement, OptionsOfSomeCourseTypes)
{
    // "cw" sets the cable direction to 1, while "CWW" leaves it at 0. An unknown jump direction
    // keeps the course's own default, 0 for video jump and 1 for barefoot video jump.
    EXPECT_EQ(Loaded(ctCableski, {"CableDirection=cw"}).cableDirection, 1);
    EXPECT_EQ(Loaded(ctCableski4, {"CableDirection=CWW"}).cableDirection, 0);
    EXPECT_EQ(Loaded(ctVideoJump, {"JumpDirection=x"}).jumpDirection, 0);
    EXPECT_EQ(Loaded(ctBarefootVideoJump, {"JumpDirection=x"}).jumpDirection, 1);
    EXPECT_EQ(Loaded(ctBarefootVideoJump, {"JumpDirection=Left"}).jumpDirection, 0);
    // A jump direction on a slalom course is not written: index 1 right after the head is already
    // Stations.
    EXPECT_EQ(Loaded(ctClassicSlalom, {"JumpDirection=Right"}).SaveToLines()[1], "Stations=Polar");

    // The fourth X-axis item differs between the two video jump types.
    EXPECT_EQ(Loaded(ctBarefootVideoJump, {"Axe=JCB - JCE"}).xAxisChoice, 3);
    // The same x-axis text gives a different choice on the two video jump courses, because their
    // fourth items differ.
    EXPECT_EQ(Loaded(ctVideoJump, {"Axe=jcB - jcE"}).xAxisChoice, 0);
    EXPECT_EQ(Loaded(ctVideoJump, {"Axe=Ramp perpendicular"}).xAxisChoice, 4);

    const TSurveyDefaults withRadius{hlRanking, hmPolar, auGrades, true};
    // An empty UseBuoyRadius value keeps the default of true, and "2" turns it off.
    EXPECT_TRUE(Loaded(ctClassicSlalom, {"UseBuoyRadius="}, withRadius).useBuoyRadius);
    EXPECT_FALSE(Loaded(ctClassicSlalom, {"UseBuoyRadius=2"}, withRadius).useBuoyRadius);
    EXPECT_TRUE(Loaded(ctClassicSlalom, {"UseBuoyRadius=yes"}).useBuoyRadius);

    // Cable values belong to the cableski course only; the fourth length is kept as read.
    const TSurveyElement four = Loaded(ctCableski4, {"Cable Length=1;2;3;4"});
    // On the four-length cableski course the Cable Length line is not taken, so every length stays
    // empty. On the cableski course an empty length is written as an empty field and the fourth
    // value with four decimals.
    EXPECT_EQ(four.cableLengths[0], NoValue);
    TSurveyElement cable = Loaded(ctCableski, {"Cable Length=;;;4"});
    EXPECT_EQ(cable.SaveToLines().back(), "Cable Length=;;;4.0000");
}
