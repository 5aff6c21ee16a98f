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
    EXPECT_EQ(r.file.skippedLines, 1);
    EXPECT_EQ(r.file.skippedNames, std::vector<std::string>{"Nowhere"});
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "B 1"), "1|1|1");
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "G1"), "2|2|2");
    EXPECT_EQ(Readings(r.file, ctClassicSlalom, "S2"), "3|3|3");

    // Applying replaces the readings of the named points only, and sets the mode.
    TSurveyElement e(ctClassicSlalom);
    const int g2 = e.FindPoint("G2");
    const int b1 = e.FindPoint("B1");
    e.points[g2].reading = {7, 8, 9};
    e.points[b1].buoyDiameter = 0.22L;
    e.points[b1].stations = 3;
    ApplyPointFile(e, r.file);
    EXPECT_EQ(e.mode, hm3Stations);
    EXPECT_EQ(Value(e.points[b1].reading[2]), "1");
    EXPECT_EQ(Value(e.points[b1].buoyDiameter), "0.22");
    EXPECT_EQ(e.points[b1].stations, 3);
    EXPECT_EQ(Value(e.points[g2].reading[0]), "7");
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
