#include <gtest/gtest.h>

#include <string>

#include "PointFileImport.h"

namespace zandavo {
namespace {

std::string Value(long double x)
{
    if (!HasValue(x))
        return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%.10Lg", x);
    return text;
}

// The readings of one point as "r1|r2|r3".
std::string Readings(const TPointFile &file, TCourseType c, const char *name)
{
    const int point = FindPointByName(name, c);
    for (const TPointFileReadings &p : file.points) {
        if (p.point == point)
            return Value(p.reading[0]) + "|" + Value(p.reading[1]) + "|" + Value(p.reading[2]);
    }
    return "no line";
}

TEST(PointFileImport, HeaderDecidesModeAndColumns)
{
    struct TCase {
        const char *situation;
        const char *text;
        bool ok;
        THomoMode mode;
        const char *readings; // of the slalom's B1 (or the jump's 15et)
    };
    const TCase cases[] = {
        {"three stations with blanks and decimal commas",
         "Name;Station 1;Station 2;Station 3\r\nB1;12,5;200;300,25\r\n", true, hm3Stations,
         "12.5|200|300.25"},
        {"underscores, any letter case, columns in any order",
         "STATION_3;name;station_1;Code\n3;B 1;1;x\n", true, hmStations13, "1|none|3"},
        {"polar wins over the stations", "Name;Station1;Station2;Distance\nB1;10;20;30\n", true,
         hmPolar, "10|30|none"},
        {"X,Y with a code column", "Name,X,Y,Code\nB1,1.5,2.5,buoy\n", true, hmXY, "1.5|2.5|none"},
        {"GPS with Buoy as name and Height as altitude",
         "Buoy,Latitude,Longitude,Height\nB1,46.5,6.6,372\n", true, hmGPS, "46.5|6.6|372"},
        {"an empty field and a field without digit are no reading",
         "Name;Station1;Station2;Station3\nB1;1;;-\n", true, hm3Stations, "1|none|none"},
        {"leading blank lines are skipped", "\r\n  \r\nName;Station1;Station2;Station3\nB1;1;2;3\n",
         true, hm3Stations, "1|2|3"},
        {"two separators are not enough", "Name;X;Y\nB1;1;2\n", false, hmPolar, ""},
        {"no name column", "Point;Station1;Station2;Station3\nB1;1;2;3\n", false, hmPolar, ""},
        {"no reading columns", "Name;A;B;C\nB1;1;2;3\n", false, hmPolar, ""},
        {"no line of the course", "Name;Station1;Station2;Station3\nZZ;1;2;3\n", false, hmPolar,
         ""},
        {"empty file", "\r\n\r\n", false, hmPolar, ""},
    };
    for (const TCase &c : cases) {
        const TPointFileReading r = ReadPointFile(c.text, ctClassicSlalom);
        EXPECT_EQ(r.ok, c.ok) << c.situation << ": " << EnglishText(r.error);
        if (!r.ok) {
            EXPECT_FALSE(EnglishText(r.error).empty()) << c.situation;
            continue;
        }
        EXPECT_EQ(r.file.mode, c.mode) << c.situation;
        EXPECT_EQ(Readings(r.file, ctClassicSlalom, "B1"), c.readings) << c.situation;
    }
}

TEST(PointFileImport, NamesMatchAsTheCatalogueWritesThem)
{
    const TPointFileReading r =
        ReadPointFile("Name;Station1;Station2;Station3\n"
                      "b 1;1;1;1\n\"G1\";2;2;2\n'S 2';3;3;3\nNowhere;4;4;4\n\n",
                      ctClassicSlalom);
    ASSERT_TRUE(r.ok) << EnglishText(r.error);
    EXPECT_EQ(r.file.points.size(), 3u);
    ASSERT_EQ(r.file.skipped.size(), 1u);
    EXPECT_EQ(r.file.skipped[0].name, "Nowhere");
    EXPECT_EQ(r.file.skipped[0].line, 5);
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "B 1"), "1|1|1");
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "G1"), "2|2|2");
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "S2"), "3|3|3");

    // Applying replaces the readings of the named points only, and sets the mode (from another
    // station mode, whose readings the others keep).
    TSurveyElement e(ctClassicSlalom);
    e.mode = hmStations12;
    const int g2 = e.FindPoint("G2");
    const int b1 = e.FindPoint("B1");
    e.points[g2].reading = {7, 8, 9};
    e.points[b1].buoyDiameter = 0.22L;
    e.points[b1].stations = TStationSet::Stations12;
    ApplyPointFile(e, r.file);
    EXPECT_EQ(e.mode, hm3Stations);
    EXPECT_EQ(Value(e.points[b1].reading[2]), "1");
    EXPECT_EQ(Value(e.points[b1].buoyDiameter), "0.22");
    EXPECT_EQ(e.points[b1].stations, TStationSet::Stations12);
    EXPECT_EQ(Value(e.points[g2].reading[0]), "7");
}

// What a point file means is not guessed at: a name given twice is reported and the user's choice
// of line is taken, a line with another field count than the header is skipped, the points the
// file does not name lose readings taken in another mode, and the report says all of it.
TEST(PointFileImport, DuplicatesFieldCountsAndModeSwitchAreReported)
{
    const char *text = "Name;X;Y;Code\n"
                       "G1;1;2;a\n"
                       "G1;5;6;b\n"
                       "g1;;;\n"
                       "B1;1,5;2,5;c;extra\n"
                       "B2;3;4\n"
                       "B3;7;8;d;\n"
                       "Nowhere;1;1;x\n";
    const TPointFileReading r = ReadPointFile(text, ctClassicSlalom);
    ASSERT_TRUE(r.ok) << EnglishText(r.error);
    EXPECT_EQ(r.file.headerFields, 4);
    const std::vector<TDuplicatePoint> duplicates = DuplicatePoints(r.file);
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].lines, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(DuplicatePointsText(duplicates), "G1 (lines 2, 3, 4)");

    struct TCase {
        TDuplicateChoice choice;
        const char *g1;
    };
    for (const TCase &c : {TCase{TDuplicateChoice::First, "1|2|none"},
                           TCase{TDuplicateChoice::Last, "none|none|none"}}) {
        // Polar readings before: G2 at 3 gon and 4 m is no X of 3 and Y of 4.
        TSurveyElement e(ctClassicSlalom);
        e.mode = hmPolar;
        const int g2 = e.FindPoint("G2"), g1 = e.FindPoint("G1"), b3 = e.FindPoint("B3");
        e.points[g2].reading = {3, 4, NoValue};
        const TPointImport import = ApplyPointFile(e, r.file, c.choice);
        EXPECT_EQ(e.mode, hmXY);
        const TPointData &p = e.points[g1];
        EXPECT_EQ(Value(p.reading[0]) + "|" + Value(p.reading[1]) + "|" + Value(p.reading[2]),
                  c.g1);
        EXPECT_EQ(Value(e.points[g2].reading[0]), "none");
        EXPECT_EQ(Value(e.points[b3].reading[0]), "7"); // a separator ending the line is no field
        EXPECT_EQ(import.imported, (std::vector<int>{g1, b3}));
        EXPECT_EQ(import.cleared, std::vector<int>{g2});
        std::string report;
        for (const TText &line : PointImportReport(import))
            report += EnglishText(line) + "\n";
        EXPECT_EQ(report, std::string("2 points imported: G1, B3\n"
                                      "Readings cleared, taken in another survey mode: G2\n"
                                      "G1 is named on lines 2, 3, 4: line ")
                              + (c.choice == TDuplicateChoice::First ? "2" : "4")
                              + " was imported\n"
                                "Line 5 skipped: 5 fields where the header has 4\n"
                                "Line 6 skipped: 3 fields where the header has 4\n"
                                "Line 8 skipped: no point of this course is named 'Nowhere'\n");
    }

    // The same reading kind: the points not in the file keep their readings, and are listed.
    TSurveyElement e(ctClassicSlalom);
    e.mode = hmXY;
    const int g2 = e.FindPoint("G2");
    e.points[g2].reading = {3, 4, NoValue};
    const TPointImport import = ApplyPointFile(e, r.file, TDuplicateChoice::First);
    EXPECT_EQ(Value(e.points[g2].reading[0]), "3");
    EXPECT_EQ(import.unchanged, std::vector<int>{g2});
    EXPECT_EQ(EnglishText(PointImportReport(import)[1]), "Not in the file, left unchanged: G2");
}

// Signs in a point file as the user meant them: minus signs written otherwise and hemisphere
// letters of GPS coordinates; a field still not read whole is marked on the imported cell.
TEST(PointFileImport, SignsAndMarks)
{
    const TPointFileReading r = ReadPointFile("Name;Latitude;Longitude;Altitude\n"
                                              "G1;33.45S;70.66W;\x96"
                                              "5\n"
                                              "G2;\xE2\x88\x92"
                                              "12.5;12.5-;512,345.678\n",
                                              ctClassicSlalom);
    ASSERT_TRUE(r.ok) << EnglishText(r.error);
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "G1"), "-33.45|-70.66|-5");
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "G2"), "-12.5|-12.5|512.345");
    TSurveyElement e(ctClassicSlalom);
    ApplyPointFile(e, r.file);
    ASSERT_EQ(e.cellMarks.size(), 1u);
    EXPECT_EQ(e.cellMarks[0].point, e.FindPoint("G2"));
    EXPECT_EQ(e.cellMarks[0].column, 3);
}

TEST(PointFileImport, FileNames)
{
    EXPECT_TRUE(IsPointFileName("/data/points.TXT"));
    EXPECT_TRUE(IsPointFileName("points.csv"));
    EXPECT_FALSE(IsPointFileName("points.hom"));
    EXPECT_FALSE(IsPointFileName("csv"));
}

} // namespace
} // namespace zandavo
