/*
 * Tests the texts the survey editor shows. These are the columns of the points grid for a given
 * course and mode, the formatting of single reading cells and station sets, the rows of the built
 * points table, and the captions and values of the settings panel. Helpers flatten each result
 * into one string, so a single EXPECT_EQ compares a whole row of columns or fields and shows every
 * difference at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointsHomo.h"
#include "SurveyPanelTexts.h"
#include "SurveyPointsTable.h"

namespace zandavo {
namespace {

// Titles of the shown columns, "-" for a hidden one; so a row of the table reads like the grid.
std::string ColumnsText(const TSurveyElement &e)
{
    std::string out;
    for (const TPointsColumn &c : PointsColumns(e)) {
        if (!out.empty())
            out += '|';
        out += c.hidden ? "-" : c.title + ":" + std::to_string(c.width);
        // A column is hidden exactly when its width is 0, so writing "-" for it loses no
        // information.
        EXPECT_EQ(c.hidden, c.width == 0) << c.title;
    }
    return out;
}

TEST(SurveyPointsTable, ColumnsFollowModeAndCourse)
{
    struct TCase {
        TCourseType course;
        THomoMode mode;
        const char *columns;
    };
    // In every case the first column has an empty title and a width of 68. The columns after it
    // change with both the course type and the mode.
    const TCase cases[] = {
        {ctClassicSlalom, hmPolar, ":68|Station 1:64|Distance:64|-|\xD8 Buoy:56|Sight Hght:56|-|-"},
        // The sight height stays for slalom buoys in the station modes, and only for them.
        {ctClassicSlalom, hm3Stations,
         ":68|Station 1:64|Station 2:64|Station 3:64|-|Sight Hght:56|Sts:28|Circle:48"},
        {ctClassicJump, hm3Stations,
         ":68|Station 1:64|Station 2:64|Station 3:64|-|-|Sts:28|Circle:48"},
        {ctClassicSlalom8, hmStations13,
         ":68|Station 1:64|Station 2:64|Station 3:64|-|Sight Hght:56|-|-"},
        {ctCableski, hmXY, ":68|  X:80|  Y:80|-|\xD8 Buoy:56|Sight Hght:56|-|-"},
        {ctSkiFlying, hmGPS, ":68|Latitude:88|Longitude:88|Altitude (m):60|-|-|-|-"},
        {ctDirectMethodTables, hmTables, ":68|Up:56|Down:56|-|-|-|-|-"},
    };
    for (const TCase &c : cases) {
        // Only the course type and the mode are set, so the columns depend on these two alone.
        TSurveyElement e(c.course);
        e.mode = c.mode;
        EXPECT_EQ(ColumnsText(e), c.columns) << int(c.course) << " mode " << int(c.mode);
    }
}

TEST(SurveyPointsTable, ReadingTextsAsTheEditorWritesThem)
{
    struct TCase {
        THomoMode mode;
        int column;
        long double value;
        const char *text;
    };
    // Station-style readings show four decimals. GPS latitude shows nine decimals, and GPS
    // altitude shows four with a leading space. Column 3 is empty in Polar and X,Y whatever the
    // value.
    const TCase cases[] = {
        {hmPolar, 1, 1.5L, "1.5000"},
        {hmPolar, 2, 123.456789012L, "123.456789012"}, // at most nine decimals, zeros trimmed
        {hmPolar, 1, NoValue, ""},
        {hmPolar, 3, 7, ""}, // no third reading in Polar and X,Y
        {hmXY, 3, 7, ""},
        {hm3Stations, 3, 7, "7.0000"},
        {hmTables, 3, 7, "7.0000"},
        {hmGPS, 1, 46.5L, "46.500000000"},
        {hmGPS, 3, 412.25L, " 412.2500"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ReadingCellText(c.mode, c.column, c.value), c.text)
            << int(c.mode) << " column " << c.column;
    // The optional fourth argument sets the decimal separator.
    EXPECT_EQ(ReadingCellText(hmPolar, 1, 1.5L, ','), "1,5000");
}

TEST(SurveyPointsTable, StationSetTexts)
{
    const std::pair<TStationSet, const char *> cases[] = {
        {TStationSet::None, ""},         {TStationSet::Station1, ""},
        {TStationSet::Stations12, "12"}, {TStationSet::Stations13, "13"},
        {TStationSet::Stations23, "23"}, {TStationSet(7), ""},
        {TStationSet(11), ""},
    };
    // Only the two-station sets have a text. None, a single station, 7 and 11 all print empty.
    for (const auto &[set, text] : cases)
        EXPECT_EQ(StationSetText(set), text) << int(set);
}

// The station sets keep the numbers they always had (the editor and the check report show them),
// and a stored pair reads back as the same set, however it was typed.
TEST(SurveyPointsTable, StationSetsKeepTheirNumbersAndReadBack)
{
    // The numbers form bit sets: Station1 = 1, Station2 = 2 and Station3 = 4, and each pair is the
    // sum of its two, for example Stations13 = 1 + 4 = 5.
    const std::pair<TStationSet, int> numbers[] = {
        {TStationSet::None, 0},       {TStationSet::Station1, 1},   {TStationSet::Station2, 2},
        {TStationSet::Station3, 4},   {TStationSet::Stations12, 3}, {TStationSet::Stations13, 5},
        {TStationSet::Stations23, 6},
    };
    for (const auto &[set, number] : numbers) {
        EXPECT_EQ(int(set), number);
        const std::string_view text = StationSetText(set);
        // Sets with an empty text have no round trip to check.
        if (!text.empty()) {
            EXPECT_EQ(StationSetFromText(text), set) << text;
        }
    }
    // Digit order and the separator do not matter here: "3;1" reads as the same set as "13".
    EXPECT_EQ(StationSetFromText("3;1"), TStationSet::Stations13);
    EXPECT_EQ(StationSetFromText("123"), TStationSet(7)); // kept, though never written
    EXPECT_EQ(StationSetFromText(""), TStationSet::None);
}

TEST(SurveyPointsTable, RowsHoldTheStoredPointsWithTheirCells)
{
    TSurveyElement e(ctClassicSlalom);
    e.mode = hm3Stations;
    const int g1 = e.FindPoint("G1");
    const int st2 = e.FindPoint("St2");
    // Row 0 of the table also maps to point 0, so a real point must have a nonzero index.
    ASSERT_NE(g1, 0);
    ASSERT_NE(st2, 0);
    e.points[g1].reading = {101.25L, 98.761L, NoValue};
    e.points[g1].stations = TStationSet::Stations13;
    e.points[g1].circle = 0.0456L;
    e.points[g1].buoyDiameter = 0.2L; // not shown outside Polar and X,Y
    e.points[g1].sightHeight = 0.05L; // shown: slalom surveys type camera heights there
    e.points[st2].circle = 0.5L;      // stations have no circle

    const TSurveyPointsTable table = BuildPointsTable(e);
    const std::vector<int> points = PointsOfCourse(ctClassicSlalom, false);
    // One header row comes first, then the course's points in PointsOfCourse order.
    ASSERT_EQ(table.rows.size(), points.size() + 1);
    ASSERT_EQ(table.rowPoint.size(), table.rows.size());
    EXPECT_EQ(table.rows[0][1], "Station 1");
    EXPECT_EQ(table.rowPoint[0], 0);
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        EXPECT_EQ(table.rowPoint[r], points[r - 1]);
        EXPECT_EQ(table.rows[r][0], PointLabel(points[r - 1]));
    }
    const auto row = [&](int index) {
        for (std::size_t r = 1; r < table.rows.size(); ++r)
            if (table.rowPoint[r] == index)
                return table.rows[r];
        ADD_FAILURE() << "no row for point " << index;
        return TSurveyPointsTable::TRow{};
    };
    const TSurveyPointsTable::TRow gate = row(g1);
    EXPECT_EQ(gate[1], "101.2500");
    EXPECT_EQ(gate[2], "98.7610");
    EXPECT_EQ(gate[3], "");
    EXPECT_EQ(gate[4], "");
    // The 0.05 m sight height is shown in centimetres as " 5.0".
    EXPECT_EQ(gate[5], " 5.0");
    EXPECT_EQ(gate[6], "13");
    // A circle of 0.0456 prints rounded to three decimals and padded.
    EXPECT_EQ(gate[7], "    0.046");
    // Stations print no circle even when one is stored.
    EXPECT_EQ(row(st2)[7], "");

    // Polar shows the buoy diameter and sight height in centimetres, and no circle.
    e.mode = hmPolar;
    const TSurveyPointsTable polar = BuildPointsTable(e);
    for (std::size_t r = 1; r < polar.rows.size(); ++r) {
        if (polar.rowPoint[r] != g1)
            continue;
        // The 0.2 m buoy diameter shows as 20.0 cm.
        EXPECT_EQ(polar.rows[r][4], "20.0");
        EXPECT_EQ(polar.rows[r][5], " 5.0");
        EXPECT_EQ(polar.rows[r][6], "");
        EXPECT_EQ(polar.rows[r][7], "");
    }
}

TEST(SurveyPanelTexts, ShownFieldsFollowCourseAndMode)
{
    // Fields in print order; "-" for a hidden one.
    const auto text = [](const TSurveyPanelTexts &p) {
        std::string out;
        for (const TPanelField *f : {&p.level, &p.calcMode, &p.mode, &p.unit, &p.distances[0],
                                     &p.distances[1], &p.distances[2]})
            out += (f->shown ? f->caption + "=" + f->text : std::string("-")) + "|";
        return out;
    };
    TSurveyElement slalom(ctClassicSlalom);
    slalom.mode = hm3Stations;
    slalom.level = hlNormal;
    slalom.stationDistances = {120.5L, 240.25L, NoValue}; // St1-St2, St1-St3, St2-St3
    // The fields print St1-St2, St2-St3, St1-St3 in that order, while stationDistances holds
    // St1-St2, St1-St3, St2-St3. The missing St2-St3 therefore shows an empty value.
    EXPECT_EQ(text(BuildPanelTexts(slalom)),
              "Homologation level=Normal|-|Homologation mode=3 stations|Angle unit=Grades|"
              "St1-St2=  120.500|St2-St3=|St1-St3=  240.250|");

    TSurveyElement xy(ctClassicJump);
    xy.mode = hmXY;
    // The level is not set here, yet it reads Ranking List & record. X,Y hides the angle unit and
    // all three distances.
    EXPECT_EQ(text(BuildPanelTexts(xy)),
              "Homologation level=Ranking List & record|-|Homologation mode=X,Y coordinates|-|"
              "-|-|-|");

    // The meter tables name their theodolites T1..T3 and have no St1-St3.
    TSurveyElement tables(ctDirectMethodTables);
    tables.mode = hmTables;
    tables.calcMode = cmBarefoot;
    tables.unit = auDecimalDegrees;
    tables.stationDistances = {20, NoValue, 20};
    // From {20, NoValue, 20}, entries 0 and 2 fill T1-T2 and T2-T3, and the third distance field
    // is hidden. The calc mode is shown while the level and mode are hidden.
    EXPECT_EQ(text(BuildPanelTexts(tables)),
              "-|Calcul mode=Barefoot|-|Angle unit=Decimal degrees|T1-T2=   20.000|"
              "T2-T3=   20.000|-|");
}

} // namespace
} // namespace zandavo
