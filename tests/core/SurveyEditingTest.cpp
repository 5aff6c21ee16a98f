#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AudioSlalomRopes.h"
#include "CableskiTables.h"
#include "PointsHomo.h"
#include "SurveyEditing.h"
#include "SurveyPointsTable.h"

namespace zandavo {
namespace {

std::string Value(long double x)
{
    if (!HasValue(x))
        return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lg", x);
    return text;
}

TEST(SurveyEditing, TypedCellIsReadStoredAndShownAgain)
{
    struct TCase {
        const char *situation;
        THomoMode mode;
        int column;
        const char *before; // typed first, "" for nothing
        const char *typed;
        bool accepted;
        bool changed;
        const char *shown;
        const char *stored;
        int edits; // edit count of the column afterwards
    };
    const TCase cases[] = {
        {"decimal comma", hmPolar, 1, "", "1,5", true, true, "1.5000", "1.5", 1},
        {"many decimals kept", hmPolar, 2, "", "12.123456", true, true, "12.123456", "12.1235", 1},
        {"GPS latitude has nine decimals", hmGPS, 1, "", "46.5", true, true, "46.500000000", "46.5",
         1},
        {"GPS altitude", hmGPS, 3, "", "372", true, true, "372.0000", "372", 1},
        {"clearing is no edit", hmPolar, 1, "7", " ", true, true, "", "none", 1},
        {"same value changes nothing", hmPolar, 1, "7", "7.0000", true, false, "7.0000", "7", 1},
        {"no digit is refused", hmPolar, 1, "7", "abc", false, false, "7.0000", "7", 1},
        {"no digit in an empty cell", hmPolar, 1, "", "-", false, false, "", "none", 0},
        {"diameter in centimetres", hmPolar, 4, "", "22", true, true, "22.0", "0.22", 0},
        {"diameter in metres", hmPolar, 4, "", "0.22", true, true, "22.0", "0.22", 0},
        {"diameter without digit", hmPolar, 4, "20", "x", false, false, "20.0", "0.2", 0},
        {"sight height", hmPolar, 5, "", "5", true, true, " 5.0", "0.05", 0},
        {"stations in any order", hm3Stations, 6, "", "31", true, true, "13", "5", 0},
        {"three stations show nothing", hm3Stations, 6, "", "132", true, true, "", "7", 0},
    };
    for (const TCase &c : cases) {
        TSurveyElement e(ctClassicSlalom);
        e.mode = c.mode;
        const int b1 = e.FindPoint("B1");
        if (*c.before)
            EditPointCell(e, b1, c.column, c.before);
        const TCellEdit edit = EditPointCell(e, b1, c.column, c.typed);
        const TPointData &p = e.points[b1];
        long double stored = c.column <= 3   ? p.reading[c.column - 1]
                             : c.column == 4 ? p.buoyDiameter
                             : c.column == 5 ? p.sightHeight
                                             : int(p.stations);
        EXPECT_EQ(edit.accepted, c.accepted) << c.situation;
        EXPECT_EQ(edit.changed, c.changed) << c.situation;
        EXPECT_EQ(edit.text, c.shown) << c.situation;
        EXPECT_EQ(Value(stored), c.stored) << c.situation;
        if (c.column <= 3) {
            EXPECT_EQ(p.editCounters[c.column - 1], c.edits) << c.situation;
        }
    }
}

// A typed number is taken in the unit and with the sign the user meant: camera and tower heights
// in metres, buoy sight heights in centimetres, minus signs written otherwise, hemisphere letters
// of GPS coordinates; what is still not read whole is marked.
TEST(SurveyEditing, TypedUnitsAndSignsAsMeant)
{
    struct TCase {
        const char *point;
        THomoMode mode;
        int column;
        const char *typed;
        const char *shown;
        const char *stored;
        bool marked;
    };
    const TCase cases[] = {
        {"Tr1", hm3Stations, 5, "10", "10.00", "10", false}, // a gate camera 10 m high
        {"Tr1", hmPolar, 5, "7,5", "7.50", "7.5", false},
        {"Cam1", hmXY, 5, "12", "12.00", "12", false},
        {"B1", hm3Stations, 5, "12", "12.0", "0.12", false}, // a buoy: centimetres
        {"B1", hmPolar, 1,
         "\xE2\x88\x92"
         "12.5",
         "-12.5000", "-12.5", false},
        {"B1", hmPolar, 1,
         "\xE2\x80\x93"
         "12.5",
         "-12.5000", "-12.5", false},
        {"B1", hmPolar, 2, "12.5-", "-12.5000", "-12.5", false},
        {"B1", hmGPS, 1, "33.45S", "-33.450000000", "-33.45", false},
        {"B1", hmGPS, 2, "70.66W", "-70.660000000", "-70.66", false},
        {"B1", hmGPS, 1, "N 46.5", "46.500000000", "46.5", false},
        {"B1", hmPolar, 1, "33.45S", "33.4500", "33.45", true}, // an angle has no hemisphere
        {"B1", hmPolar, 2, "512,345.678", "512.3450", "512.345", true},
        {"B1", hmPolar, 2, "1.5E+02", "1.5000", "1.5", true},
    };
    for (const TCase &c : cases) {
        TSurveyElement e(ctClassicSlalom);
        e.mode = c.mode;
        const int point = e.FindPoint(c.point);
        ASSERT_NE(point, 0) << c.point;
        const TCellEdit edit = EditPointCell(e, point, c.column, c.typed);
        const TPointData &p = e.points[point];
        const long double stored = c.column <= 3 ? p.reading[c.column - 1] : p.sightHeight;
        EXPECT_EQ(edit.text, c.shown) << c.point << " " << c.typed;
        EXPECT_EQ(Value(stored), c.stored) << c.point << " " << c.typed;
        EXPECT_EQ(FindCellMark(e, point, c.column) != nullptr, c.marked)
            << c.point << " " << c.typed;
    }

    // A stored file keeps its reading (files rely on it): the camera height was always metres,
    // and hemisphere letters or a trailing minus read as before, but marked.
    TSurveyElement e(ctClassicSlalom);
    e.LoadFromLines({"Stations=GPS", "Tr1=;;;10.0000;;", "G1=33.45S;70.66W;;;;", "G2=12.5-;1;;;;"});
    const int tr1 = e.FindPoint("Tr1"), g1 = e.FindPoint("G1"), g2 = e.FindPoint("G2");
    EXPECT_EQ(Value(e.points[tr1].sightHeight), "10");
    EXPECT_EQ(SightCellText(tr1, e.points[tr1].sightHeight), "10.00");
    EXPECT_EQ(Value(e.points[g1].reading[0]), "33.45");
    EXPECT_EQ(Value(e.points[g1].reading[1]), "70.66");
    EXPECT_EQ(Value(e.points[g2].reading[0]), "12.5");
    EXPECT_NE(FindCellMark(e, g1, 1), nullptr);
    EXPECT_NE(FindCellMark(e, g1, 2), nullptr);
    EXPECT_NE(FindCellMark(e, g2, 1), nullptr);
    const std::vector<std::string> saved = e.SaveToLines();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "Tr1=;;;10.0000;;"), saved.end());
}

// The tolerant reading stays (files rely on it), but a text it did not read whole is marked until
// corrected, with what was read and what was ignored.
TEST(SurveyEditing, TextNotReadWholeIsMarked)
{
    struct TCase {
        const char *typed;
        const char *stored;
        const char *message; // "" when the cell is not marked
    };
    const TCase cases[] = {
        {"71.32O3", "71.32", "Read as 71.32: the text after '71.32' was ignored"},
        {"1e20", "1", "Read as 1: the text after '1' was ignored"},
        {"22,5", "22.5", ""},
        {" 22.5 ", "22.5", ""},
        {"", "none", ""},
        {"-0", "-0", ""},
        {"1 234.5", "1234.5", ""},
        {"12 m", "12", "Read as 12: the text after '12' was ignored"},
        {"1,234.5", "1.234", "Read as 1.234: the text after '1,234' was ignored"},
        {"St 7.5", "7.5", "Read as 7.5: the text before '7.5' was ignored"},
        {"~7.5~", "7.5", "Read as 7.5: the text around '7.5' was ignored"},
        {"1234567890123456", "none",
         "'1234567890123456' is too large for a survey value: read as no value"},
    };
    for (const TCase &c : cases) {
        TSurveyElement e(ctClassicSlalom);
        const int b1 = e.FindPoint("B1");
        EditPointCell(e, b1, 1, c.typed);
        EXPECT_EQ(Value(e.points[b1].reading[0]), c.stored) << c.typed;
        const TCellMark *mark = FindCellMark(e, b1, 1);
        EXPECT_EQ(mark ? EnglishText(UnreadNumberMessage(mark->unread)) : "", c.message) << c.typed;
    }

    // The mark lasts until the text is corrected; a refused text keeps it; a stored field that
    // was not read whole is marked on loading, in the column that shows it.
    TSurveyElement e(ctClassicSlalom);
    const int b1 = e.FindPoint("B1");
    EditPointCell(e, b1, 2, "5.5x");
    EditPointCell(e, b1, 2, "abc");
    ASSERT_NE(FindCellMark(e, b1, 2), nullptr);
    EditPointCell(e, b1, 2, "5.5");
    EXPECT_EQ(FindCellMark(e, b1, 2), nullptr);
    EXPECT_TRUE(e.cellMarks.empty());

    e.LoadFromLines({"Stations=Polar", "B1=71.32O3;45.2;;5cm;0.2;"});
    ASSERT_EQ(e.cellMarks.size(), 2u);
    EXPECT_EQ(e.cellMarks[0].column, 1);
    EXPECT_EQ(e.cellMarks[0].unread.read, "71.32");
    EXPECT_EQ(e.cellMarks[1].column, 5); // the sight height, the fourth field
    EXPECT_EQ(e.cellMarks[1].point, b1);
}

TEST(SurveyEditing, StationsCannotSightThemselves)
{
    TSurveyElement e(ctClassicSlalom);
    e.mode = hm3Stations;
    const int st2 = e.FindPoint("St2");
    EXPECT_TRUE(PointCellEditable(e, st2, 1));
    EXPECT_FALSE(PointCellEditable(e, st2, 2));
    EXPECT_FALSE(PointCellEditable(e, e.FindPoint("G1"), 7)); // "Circle"
    e.mode = hmPolar;
    EXPECT_TRUE(PointCellEditable(e, st2, 2));
}

TEST(SurveyEditing, HighlightsOutOfRangeValues)
{
    struct TCase {
        const char *point;
        int column;
        long double value;
        bool highlighted;
    };
    const TCase cases[] = {
        {"S1", 4, 0.15L, true},
        {"S1", 4, 0.20L, false},
        {"S1", 4, 0.28L, false},
        {"S1", 4, 0.281L, true},
        {"G1", 4, 0.19L, true},
        {"B1", 4, 0.10L, false},
        {"B1", 4, 0.22L, false},
        {"B1", 4, 0.24L, true},
        {"Tr1", 4, 0.11L, true},
        {"S1", 4, NoValue, false},
        {"S1", 5, 0.12L, false},
        {"S1", 5, 0.121L, true},
        {"S1", 5, -0.01L, true},
        {"S1", 7, 0.11L, true},
        {"S1", 7, 0.1L, false},
        // A camera's or a tower's height (metres) is no sight height of a buoy: 1 m to 30 m.
        {"B1", 5, 0.2L, true},
        {"Tr1", 5, 3.5L, false},
        {"Tr1", 5, 1, false},
        {"Tr1", 5, 30, false},
        {"Tr1", 5, 0.1L, true}, // 10 typed as centimetres
        {"Tr1", 5, 30.01L, true},
        {"Tr1", 5, -0.5L, true},
        {"Tr1", 5, NoValue, false},
    };
    for (const TCase &c : cases) {
        TSurveyElement e(ctClassicSlalom);
        e.mode = hm3Stations;
        const int index = e.FindPoint(c.point);
        ASSERT_NE(index, 0) << c.point;
        TPointData &p = e.points[index];
        (c.column == 4 ? p.buoyDiameter : c.column == 5 ? p.sightHeight : p.circle) = c.value;
        EXPECT_EQ(PointCellHighlighted(e, index, c.column), c.highlighted)
            << c.point << " column " << c.column << " " << Value(c.value);
    }
}

TEST(SurveyEditing, CommonBuoyValueOfAKind)
{
    TSurveyElement e(ctClassicSlalom);
    e.mode = hm3Stations; // no default diameters
    // Guards the dialog opening at a tiny negative size when no buoy has a diameter yet.
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, false)), "0");
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, true)), "0");
    EXPECT_EQ(Value(CommonBuoyValue(e, pkJumpBoxBuoy, false)), "0"); // none in the course

    EXPECT_EQ(SetBuoyValues(e, pkSkierBuoy, 0.2L, 0.05L), 6);
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, false)), "0.2");
    e.points[e.FindPoint("S4")].buoyDiameter = 0.2009L; // within a millimetre
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, false)), "0.2");
    e.points[e.FindPoint("S4")].buoyDiameter = 0.21L;
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, false)), "0");
    EXPECT_EQ(Value(CommonBuoyValue(e, pkSkierBuoy, true)), "0.05");
    EXPECT_EQ(Value(e.points[e.FindPoint("B1")].buoyDiameter), "none"); // other kinds untouched
}

TEST(SurveyEditing, InstrumentReadingGoesToTheCurrentCell)
{
    TSurveyElement polar(ctClassicSlalom);
    polar.mode = hmPolar;
    const int b1 = polar.FindPoint("B1");
    // No horizontal distance: from the slope distance and the zenith angle (grades).
    TInstrumentCells cells = ApplyInstrumentReading(polar, b1, 3, 'V', 123.45678L, 100, 50, 0);
    ASSERT_TRUE(cells.applied);
    EXPECT_EQ(cells.text[0], " 123.4568"); // right-aligned in nine characters
    EXPECT_EQ(cells.text[1], "  50.0000");
    EXPECT_FALSE(cells.set[2]);
    EXPECT_EQ(Value(polar.points[b1].reading[0]), "123.457");
    EXPECT_EQ(polar.points[b1].editCounters[0], 0);
    cells = ApplyInstrumentReading(polar, b1, 1, 'H', 10, 0, 30, 0); // elevation 0: level
    EXPECT_EQ(cells.text[1], "  30.0000");
    // Absent values from the instrument: the distance comes from what is there, or stays empty.
    struct TAbsent {
        long double vertical, slope, horizontal;
        const char *distanceText;
    };
    const TAbsent absent[] = {
        {100, 50, NoValue, "  50.0000"}, // horizontal absent: from slope and zenith angle
        {100, NoValue, NoValue, ""},     // angle-only shot
        {NoValue, 50, NoValue, ""},      // no vertical angle to reduce the slope
        {NoValue, NoValue, 12.34567L, "  12.3457"}, // horizontal distance given
    };
    for (const TAbsent &a : absent) {
        cells = ApplyInstrumentReading(polar, b1, 1, 'V', 10, a.vertical, a.slope, a.horizontal);
        EXPECT_EQ(cells.text[0], "  10.0000");
        EXPECT_EQ(cells.text[1], a.distanceText) << a.distanceText;
        EXPECT_EQ(HasValue(polar.points[b1].reading[1]), *a.distanceText != 0);
    }

    TSurveyElement stations(ctClassicSlalom);
    stations.mode = hmStations12;
    cells = ApplyInstrumentReading(stations, b1, 2, 'V', 210.5L, 100, 50, 0);
    EXPECT_TRUE(cells.set[1]);
    EXPECT_EQ(Value(stations.points[b1].reading[1]), "210.5");
    EXPECT_FALSE(ApplyInstrumentReading(stations, b1, 0, 'V', 1, 1, 1, 1).applied);
    EXPECT_FALSE(
        ApplyInstrumentReading(stations, stations.FindPoint("St2"), 2, 'V', 1, 1, 1, 1).applied);
    stations.mode = hmXY;
    EXPECT_FALSE(ApplyInstrumentReading(stations, b1, 1, 'V', 1, 1, 1, 1).applied);
}

TEST(CableskiTables, RopesAndSpeeds)
{
    const auto ropes = CableskiRopesTable({6, 6, 6});
    ASSERT_EQ(ropes.size(), 12u);
    EXPECT_EQ(ropes[0], (TCableskiRow{"Ropes", "Exact", "Min", "Max"}));
    EXPECT_EQ(ropes[1], (TCableskiRow{"23.00", "23.770", "23.470", "24.070"}));
    // Only the heights that are present count: one empty height is not a height of 0.
    EXPECT_EQ(CableskiRopesTable({6, NoValue, 6})[1], ropes[1]);
    EXPECT_EQ(CableskiRopesTable({NoValue, NoValue, NoValue})[11],
              (TCableskiRow{" 9.50", " 9.500", " 9.425", " 9.575"}));

    const auto speeds = CableskiSpeedsTable({259, 82, NoValue, NoValue});
    ASSERT_EQ(speeds.size(), 27u);
    EXPECT_EQ(speeds[1][0], "Slalom Axe1-Axe2");
    EXPECT_EQ(speeds[2], (TCableskiRow{"58", "16.08", "15.94", "16.22"}));
    EXPECT_EQ(speeds[11][0], "Jump C1-C2");
    EXPECT_EQ(speeds[12][0], "57");
    EXPECT_EQ(speeds[19][0], "Jump C3-C4");
    // No timed length, no times (rather than -0.00).
    EXPECT_EQ(speeds[20], (TCableskiRow{"57", "", "", ""}));
}

TEST(CableskiTables, DefaultLengths)
{
    TSurveyElement e(ctCableski);
    EXPECT_TRUE(ApplyCableskiLengthDefaults(e));
    EXPECT_EQ(Value(e.cableLengths[0]), "259");
    EXPECT_EQ(Value(e.cableLengths[1]), "82");
    EXPECT_EQ(Value(e.cableLengths[2]), "none");
    EXPECT_FALSE(ApplyCableskiLengthDefaults(e));
    e.cableLengths = {240, NoValue, NoValue, NoValue};
    EXPECT_TRUE(ApplyCableskiLengthDefaults(e));
    EXPECT_EQ(Value(e.cableLengths[1]), "240");
}

TEST(AudioSlalomRopes, AcceptableWidths)
{
    struct TCase {
        const char *typed;
        const char *shown;
        bool acceptable;
    };
    const TCase cases[] = {
        {"1,02", " 1.020", true},
        {"1.02", " 1.020", true},
        {"0.98", " 0.980", true},
        {"1.04", " 1.040", true},
        {"0.975", " 0.975", false},
        {"1.045", " 1.045", false},
        {"  ", "", true},
        {"abc", " 0.000", false},
        // Checked and shown as typed, not as rounded to three decimals.
        {"0.9796", "0.9796", false},
        {"1.0404", "1.0404", false},
        {"0.98001", "0.98001", true},
        {"\xE2\x88\x92"
         "1.01",
         "-1.010", false},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(AudioRopeText(ReadAudioWidth(c.typed)), c.shown) << c.typed;
        EXPECT_EQ(AudioWidthAcceptable(c.typed), c.acceptable) << c.typed;
        EXPECT_EQ(AudioWidthAcceptable(AudioRopeText(ReadAudioWidth(c.typed))), c.acceptable)
            << c.typed;
    }

    // Stored as typed; three decimals as ever where the width has no more.
    TSurveyElement e(ctAudioSlalom);
    e.audioRopeDeviations[0] = {ReadAudioWidth("0.9796"), ReadAudioWidth("1.01")};
    const std::vector<std::string> lines = e.SaveToLines();
    const auto stored = std::find_if(lines.begin(), lines.end(), [](const std::string &line) {
        return line.starts_with("AudioSlalomRopeDeviations=");
    });
    ASSERT_NE(stored, lines.end());
    EXPECT_TRUE(stored->starts_with("AudioSlalomRopeDeviations=0.9796|1.010;")) << *stored;
    TSurveyElement back(ctAudioSlalom);
    back.LoadFromLines(lines);
    EXPECT_EQ(back.audioRopeDeviations[0][0], e.audioRopeDeviations[0][0]);
}

} // namespace
} // namespace zandavo
