// Recorded jobs (GSI-8, GSI-16, SDR33, CSV) imported into a survey element: the same readings and
// verdicts as the readings typed, and every line that is not used accounted for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AngleUnits.h"
#include "LineText.h"
#include "PointsHomoNames.h"
#include "ReadingsImport.h"
#include "RecordedJob.h"
#include "SurveyElement.h"
#include "SurveyResults.h"

namespace zandavo {
namespace {

std::string Fixture(const std::string &name)
{
    // Reads the fixture whole and in binary, so its bytes, line ends included, reach the code
    // under test unchanged. The folder comes from the ZANDAVO_TEST_FIXTURES macro.
    std::ifstream in(std::string(ZANDAVO_TEST_FIXTURES) + "/import/" + name, std::ios::binary);
    // A missing fixture is reported with its name, but the function still returns an empty text,
    // which the caller's own checks then fail on.
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Builds an element of the given course from a fixture of saved lines and computes its results.
// This fills checkedCount, failedCount and mesureResults before a test compares them.
TSurveyElement Loaded(const std::string &linesFile, TCourseType course = ctClassicSlalom)
{
    TSurveyElement element(course);
    element.LoadFromLines(SplitLines(Fixture(linesFile)));
    element.UpdateResults();
    return element;
}

// Plans an import using the stations that ProposedStations suggests for the element's mode and the
// given rule for repeated sightings. It leaves choices.points empty, so every unknown id stays
// unassigned.
TImportPlan Plan(const TRecordedJob &job, const TSurveyElement &element,
                 TRepeatChoice repeat = TRepeatChoice::First)
{
    TImportChoices choices;
    choices.stations = ProposedStations(job, element.mode);
    choices.repeat = repeat;
    return PlanImport(job, element, choices);
}

// One sighting of G1 from a station set-up in a GSI-8 job, its words given.
std::string GsiSighting(const std::string &words)
{
    // The St1 set-up record comes first, then the G1 record carrying the caller's words, each
    // ending in CRLF. A damaged word therefore affects only the G1 record.
    return "110001+00000St1 84..10+00000000 88..10+00001500\r\n110002+000000G1 " + words + "\r\n";
}

// An SDR33 header with its angle unit (1 degrees, 2 gon, 4 mils) and distance unit (1 metres,
// 2 feet), and an observation record.
std::string SdrHeader(char angle, char distance)
{
    // Only the two unit characters change between tests. They follow a run of 16 spaces and are
    // followed by a fixed "111" and CRLF.
    return "00NMSDR33 V04-01    0000" + std::string(16, ' ') + angle + distance + "111\r\n";
}

std::string SdrObservation(const char *code, const char *point, const char *sd, const char *v,
                           const char *hz)
{
    char line[128];
    // Fixed-width record: the point id is left-aligned in 16 columns, then slope distance,
    // vertical angle and horizontal angle each fill a right-aligned 16-column field. An empty
    // value leaves its field blank.
    std::snprintf(line, sizeof line, "09%sSt1             %-16s%16s%16s%16s\r\n", code, point, sd,
                  v, hz);
    return line;
}

TEST(ReadingsImport, EveryFormatGivesTheTypedReadingsAndVerdicts)
{
    // The same slalom with its readings typed in. Every imported job must end up identical to it,
    // and the check of more than 20 measures makes sure the comparison covers real results.
    const TSurveyElement typed = Loaded("slalom-typed.lines");
    ASSERT_GT(typed.checkedCount, 20);
    const struct {
        const char *file;
        TJobFormat format;
        std::size_t recordsWithoutSighting; // listed, not skipped
    } cases[] = {{"slalom.gsi8", TJobFormat::Gsi8, 0},
                 {"slalom.gsi16", TJobFormat::Gsi16, 0},
                 {"slalom.sdr", TJobFormat::Sdr33, 1},
                 {"slalom.csv", TJobFormat::Csv, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Each format starts from its own empty element, so no reading carries over from the
        // previous file.
        TSurveyElement imported = Loaded("slalom-empty.lines");
        // The element's unit is passed so that values the file gives without a unit are read in
        // that unit.
        const TRecordedJob job = ReadRecordedJob(Fixture(c.file), imported.unit);
        ASSERT_TRUE(job.Ok()) << job.error;
        EXPECT_EQ(job.format, c.format);
        // All four fixtures hold three set-ups, the second standing on St2.
        ASSERT_EQ(job.setups.size(), 3u);
        EXPECT_EQ(job.setups[1].stationId, "St2");
        const TImportPlan plan = Plan(job, imported);
        EXPECT_TRUE(plan.unknownIds.empty());
        // The SDR fixture holds one record without a sighting. It must be listed in plan.unused,
        // and the loop below requires that it is not marked skipped, which is reserved for refused
        // records.
        EXPECT_EQ(plan.unused.size(), c.recordsWithoutSighting);
        for (const TJobLine &line : plan.unused)
            EXPECT_FALSE(line.skipped) << line.line << ": " << line.reason;
        ApplyImport(imported, plan);
        imported.UpdateResults();
        // The saved lines are compared whole, so every reading, and every field left empty, must
        // match the typed element.
        EXPECT_EQ(imported.SaveToLines(), typed.SaveToLines());
        EXPECT_EQ(imported.checkedCount, typed.checkedCount);
        EXPECT_EQ(imported.failedCount, typed.failedCount);
        // Measures are numbered from 1 to kMesureCount. The status must match exactly and the
        // value within 1e-9.
        for (int m = 1; m <= kMesureCount; ++m) {
            EXPECT_EQ(imported.mesureResults[std::size_t(m)].status,
                      typed.mesureResults[std::size_t(m)].status)
                << "measure " << m;
            EXPECT_NEAR(double(imported.mesureResults[std::size_t(m)].value),
                        double(typed.mesureResults[std::size_t(m)].value), 1e-9)
                << "measure " << m;
        }
    }
}

// Ids match by name or label regardless of case, spaces and leading zeros: "g01", "b 10" and
// "GATECAM1" all match. "G10", "B100", an unknown letter and an empty id give 0, the result for no
// match.
TEST(ReadingsImport, PointIdsMatchByNameOrLabel)
{
    const struct {
        const char *id;
        int point;
    } cases[] = {{"G1", kPointG1},
                 {"g01", kPointG1},
                 {"B 1", kPointB1},
                 {"b01", kPointB1},
                 {"B1", kPointB1},
                 {"b 10", kPointB10},
                 {"Gate cam 1", kPointTr1},
                 {"GATECAM1", kPointTr1},
                 {"st01", kPointSt1},
                 {"Station 2", kPointSt2},
                 {"G10", 0},
                 {"", 0},
                 {"B100", 0},
                 {"X1", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(MatchPointId(c.id, ctClassicSlalom), c.point) << c.id;
}

TEST(ReadingsImport, DamagedRecordsAreRefusedWithTheirReason)
{
    // Each job holds one damaged record. The reader must list exactly one unused line, mark it
    // skipped and give a reason containing the expected phrase.
    const struct {
        const char *name;
        std::string job;
        const char *reason; // of the one unused line
    } cases[] = {
        {"GSI word cut", GsiSighting("21.102+0903582"), "block cut short"},
        {"GSI letters in a number", GsiSighting("21.102+09O35820"), "word 21 is not a number"},
        {"GSI unknown angle unit", GsiSighting("21.109+09035820"), "angle unit digit '9'"},
        {"GSI unknown distance unit", GsiSighting("21.102+09035820 31..09+00012345"),
         "distance unit digit '9'"},
        {"GSI minutes of 60", GsiSighting("21.104+09060000"), "minutes or seconds of 60"},
        {"GSI words run together", GsiSighting("21.102+0903582022.102+09983582"),
         "runs into the next"},
        {"GSI-16 block in GSI-8 job",
         GsiSighting("21.102+09035820") + "*110003+0000000000000G2\r\n",
         "a GSI-16 block in a GSI-8 job"},
        {"GSI no angle", GsiSighting("31..06+00663584"), "no horizontal angle"},
        {"SDR cut observation",
         SdrHeader('2', '1')
             + SdrObservation("F1", "G1", "66.3584", "99.8358", "90.3582").substr(0, 70),
         "cut short"},
        {"SDR letters in a value",
         SdrHeader('2', '1') + SdrObservation("F1", "G1", "66.3584", "99.8358", "90.35x2"),
         "not a number"},

        {"CSV two decimal separators", "point,hz\r\nG1,90.3582\r\nG2,88.76.57\r\n",
         "the HZ value '88.76.57' is not a number"},
        {"CSV DMS seconds of 60", "point,hz [dms]\r\nG1,90.3545\r\nG2,88.3060\r\n",
         "is not a number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TRecordedJob job = ReadRecordedJob(c.job, auGrades);
        // When the count is wrong, the message shows the job error if nothing was listed, and
        // otherwise the second reason, which then exists because the count is at least 2.
        ASSERT_EQ(job.unused.size(), 1u) << (job.unused.empty() ? job.error : job.unused[1].reason);
        // Reasons are matched as substrings, so the reader may wrap the phrase in context such as
        // the record or value it refers to.
        EXPECT_NE(job.unused[0].reason.find(c.reason), std::string::npos) << job.unused[0].reason;
        EXPECT_TRUE(job.unused[0].skipped);
    }
}

// Each case holds one sighting of G1 that must come out in gon and metres. Worked: for "GSI DMS,
// 1/10 mm", 08119203 is 81° 19' 20.3", which times 400/360 gives about 90.358 gon, and 00663584
// tenths of a millimetre give 66.3584 m.
TEST(ReadingsImport, UnitsOfTheFileAreConvertedToTheElements)
{
    const long double g = 90.3582L; // gon
    const struct {
        const char *name;
        std::string job;
        long double hzGon;
        long double slopeMetres;
    } cases[] = {
        {"GSI gon, mm", GsiSighting("21.102+09035820 31..00+00066358"), g, 66.358L},
        {"GSI degrees, feet", GsiSighting("21.103+08132238 31..01+00100000"), 90.3582L,
         100 * 0.3048L},
        {"GSI DMS, 1/10 mm", GsiSighting("21.104+08119203 31..06+00663584"),
         (81 + 19 / 60.0L + 20.3L / 3600) * 400 / 360, 66.3584L},
        {"GSI mils, 1/100 mm", GsiSighting("21.105+16000000 31..08+06635840"), 400 / 4.0L,
         66.3584L},
        {"GSI-16 feet 1/10000",
         "*110002+00000000000000G1 21.102+0000000009035820 "
         "31..07+0000000001000000\r\n",
         g, 100 * 0.3048L},
        {"SDR degrees and feet",
         SdrHeader('1', '2') + SdrObservation("F1", "G1", "100.0000", "90.0000", "81.3224"),
         81.3224L * 400 / 360, 30.48L},
        {"SDR mils", SdrHeader('4', '1') + SdrObservation("MC", "G1", "100", "1600", "1600"), 100,
         100},
        {"CSV degrees, comma decimal", "Point;HZ [deg];SD\r\nG1;81,3224;100\r\n",
         81.3224L * 400 / 360, 100},
        {"CSV DMS, feet", "point,hz [dms],sd [ft]\r\nG1,81.1920,100\r\n",
         (81 + 19 / 60.0L + 20 / 3600.0L) * 400 / 360, 30.48L},
        {"CSV in the element's unit", "POINT,HZ,SD\r\nG1,90.3582,1.5\r\n", g, 1.5L},
    };
    // Further worked values: 1600 mils is a quarter of the 6400-mil circle, so 100 gon, and 100
    // feet times 0.3048 gives 30.48 m.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TRecordedJob job = ReadRecordedJob(c.job, auGrades);
        ASSERT_TRUE(job.Ok()) << job.error;
        // Exactly one sighting must be read. If not, the first unused reason shows which record
        // was refused.
        ASSERT_EQ(job.SightingCount(), 1u) << (job.unused.empty() ? "" : job.unused[0].reason);
        const TJobSighting &s = job.setups.back().sightings.front();
        // Angles are compared in gon to 1e-6, distances in metres to 1e-9.
        EXPECT_NEAR(double(s.horizontal.In(auGrades)), double(c.hzGon), 1e-6);
        EXPECT_NEAR(double(s.slopeDistance), double(c.slopeMetres), 1e-9);
    }
}

// G1's three horizontals 359, 1 and 3 degrees straddle zero, so their mean around the circle is 1,
// not the plain average of about 121. Distances 40, 42 and 44 give 42. First and Last keep one
// sighting and list the other two as unused; Mean uses all three.
TEST(ReadingsImport, RepeatedSightingsGiveFirstLastOrMean)
{
    // G1 sighted three times from one station, near the zero of the circle, in Polar.
    TSurveyElement element(ctClassicSlalom);
    // Polar stations in decimal degrees: CSV hz values without a unit are read as degrees, and hd
    // fills the distance reading.
    element.LoadFromLines({"Stations=Polar", "Unit=Decimal Degrees"});
    const TRecordedJob job =
        ReadRecordedJob("point,hz,hd\r\nG1,359,40\r\nG1,1,42\r\nG1,3,44\r\nG2,10,50\r\n",
                        element.unit);
    const struct {
        TRepeatChoice repeat;
        long double hz;
        long double distance;
        std::size_t unusedLines;
    } cases[] = {{TRepeatChoice::First, 359, 40, 2},
                 {TRepeatChoice::Last, 3, 44, 2},
                 {TRepeatChoice::Mean, 1, 42, 0}};
    for (const auto &c : cases) {
        const TImportPlan plan = Plan(job, element, c.repeat);
        // Each rule is applied to a fresh copy, so the cases never see one another's readings.
        TSurveyElement copy = element;
        ApplyImport(copy, plan);
        EXPECT_NEAR(double(copy.points[kPointG1].reading[0]), double(c.hz), 1e-12);
        EXPECT_NEAR(double(copy.points[kPointG1].reading[1]), double(c.distance), 1e-12);
        // G2 is sighted once, so it takes its value whatever the rule.
        EXPECT_EQ(copy.points[kPointG2].reading[0], 10);
        EXPECT_EQ(plan.unused.size(), c.unusedLines);
        for (const TJobLine &line : plan.unused)
            EXPECT_NE(line.reason.find("repeated sighting of G1"), std::string::npos);
    }
}

TEST(ReadingsImport, UnknownIdsAreListedAndMayBeAssignedOrSkipped)
{
    TSurveyElement element = Loaded("slalom-empty.lines");
    const TRecordedJob job = ReadRecordedJob(
        "station,point,hz\r\nSt1,G1,10\r\nSt1,Buoy 7,20\r\nSt1,Q,30\r\nSt1,Buoy 7,21\r\n",
        element.unit);
    TImportChoices choices;
    choices.stations = ProposedStations(job, element.mode);
    TImportPlan plan = PlanImport(job, element, choices);
    // Each unknown id is listed once, in order of first appearance, even though Buoy 7 occurs
    // twice.
    EXPECT_EQ(plan.unknownIds, (std::vector<std::string>{"Buoy 7", "Q"}));
    // Both Buoy 7 lines and the Q line are unused, so only G1's sighting is imported.
    ASSERT_EQ(plan.unused.size(), 3u);
    EXPECT_EQ(plan.unused[0].reason, "no point of the course is named 'Buoy 7'");
    EXPECT_EQ(plan.sightingsUsed, 1);

    // Assigning Buoy 7 to B7 and Q to 0 resolves every unknown id. The 0 means Q is skipped by
    // choice, which gives its own reason.
    choices.points = {{"Buoy 7", kPointB7}, {"Q", 0}};
    plan = PlanImport(job, element, choices);
    EXPECT_TRUE(plan.unknownIds.empty());
    // The second Buoy 7 line is now a repeated sighting of B7 rather than an unknown id.
    ASSERT_EQ(plan.unused.size(), 2u);
    EXPECT_EQ(plan.unused[0].reason, "point 'Q' skipped");
    EXPECT_NE(plan.unused[1].reason.find("repeated sighting"), std::string::npos);
    ApplyImport(element, plan);
    // B7 takes 20 from the first Buoy 7 line; 21 comes from the repeated one.
    EXPECT_EQ(element.points[kPointB7].reading[0], 20);
    EXPECT_EQ(element.points[kPointB7].reading[1], NoValue); // nothing else written
}

// choices.stations gives the station for each of the file's set-ups in order, and 0 leaves that
// set-up out of the import.
TEST(ReadingsImport, StationsAndSetupsAsAssigned)
{
    const TSurveyElement element = Loaded("slalom-empty.lines");
    const TRecordedJob job = ReadRecordedJob(Fixture("slalom.gsi8"), element.unit);
    TImportChoices choices;
    choices.stations = {3, 0, 1}; // the file's third set-up stood on station 1
    const TImportPlan plan = PlanImport(job, element, choices);
    TSurveyElement copy = element;
    ApplyImport(copy, plan);
    // G1 of set-up 1 went to Reading 3, set-up 3's to Reading 1; set-up 2 is listed unused.
    EXPECT_NEAR(double(copy.points[kPointG1].reading[2]), 90.3582, 1e-12);
    EXPECT_NEAR(double(copy.points[kPointG1].reading[0]), 77.6126, 1e-12);
    EXPECT_EQ(copy.points[kPointG1].reading[1], NoValue);
    // Set-up 2 is not imported; set-ups 1 and 3 each sighted the station they are now said to be.
    EXPECT_EQ(std::size_t(plan.sightingsSkipped), job.setups[1].sightings.size() + 2);
    // Counts the unused lines whose reason equals the given text exactly.
    const auto count = [&plan](const std::string &reason) {
        return std::count_if(plan.unused.begin(), plan.unused.end(),
                             [&](const TJobLine &l) { return l.reason == reason; });
    };
    EXPECT_EQ(std::size_t(count("set-up 'St2' not imported")), job.setups[1].sightings.size());
    EXPECT_EQ(count("station 3 sighting itself"), 1);
    EXPECT_EQ(count("station 1 sighting itself"), 1);
}

TEST(ReadingsImport, PolarTakesTheHorizontalDistance)
{
    TSurveyElement element(ctClassicSlalom);
    element.LoadFromLines({"Stations=Polar", "Unit=Grades"});
    // SDR with elevation angles: the distance is reduced with the cosine; a face 2 sighting is
    // turned to face 1; a sighting without distance cannot place a point.
    const std::string header = SdrHeader('2', '1') + "01KI1" + std::string(45, ' ') + "2\r\n";
    const auto obs = SdrObservation;
    const TRecordedJob job =
        ReadRecordedJob(header + obs("F1", "G1", "50.0000", "10.0000", "120.0000")
                            + obs("F2", "G2", "40.0000", "-10.0000", "320.0000")
                            + obs("F1", "G3", "", "0.0000", "20.0000"),
                        element.unit);
    ASSERT_TRUE(job.Ok()) << job.error;
    const TImportPlan plan = Plan(job, element);
    ApplyImport(element, plan);
    // Worked: G1 keeps hz 120, and its 50 m slope distance at a 10 gon elevation (10·π/200 rad)
    // reduces to about 49.38 m.
    EXPECT_NEAR(double(element.points[kPointG1].reading[0]), 120, 1e-12);
    EXPECT_NEAR(double(element.points[kPointG1].reading[1]), double(50 * std::cos(10 * kPi / 200)),
                1e-12);
    // G2 is a face 2 sighting: 320 becomes 120 by taking off 200 gon. Its −10 gon elevation
    // reduces 40 m by the same cosine, since the cosine is even.
    EXPECT_NEAR(double(element.points[kPointG2].reading[0]), 120, 1e-12);
    EXPECT_NEAR(double(element.points[kPointG2].reading[1]), double(40 * std::cos(10 * kPi / 200)),
                1e-12);
    // G3 has a blank slope distance, so it is the one unused line and its reading stays NoValue.
    ASSERT_EQ(plan.unused.size(), 1u);
    EXPECT_NE(plan.unused[0].reason.find("no distance"), std::string::npos);
    EXPECT_EQ(element.points[kPointG3].reading[0], NoValue);
}

TEST(ReadingsImport, WhatCannotBeImportedSaysWhy)
{
    // Text in no known format and an empty input both fail. The checks below pin the exact error
    // texts for the CSV and SDR cases.
    EXPECT_FALSE(ReadRecordedJob("just some text\r\n", auGrades).Ok());
    EXPECT_FALSE(ReadRecordedJob("", auGrades).Ok());
    EXPECT_EQ(ReadRecordedJob("point;hz;hz\r\nG1;1;2\r\n", auGrades).error,
              "CSV header: the column HZ is named twice");
    // A CSV header alone is an error, not an empty success.
    EXPECT_EQ(ReadRecordedJob("point,hz\r\n", auGrades).error, "the job holds no sighting");
    EXPECT_EQ(ReadRecordedJob("point,hz [rad]\r\nG1,1\r\n", auGrades).error,
              "CSV header: unknown angle unit [RAD]");
    // SDR33 units are never guessed.
    EXPECT_EQ(ReadRecordedJob(SdrHeader('7', '1') + SdrObservation("F1", "G1", "1", "2", "3"),
                              auGrades)
                  .error,
              "line 1: damaged header: angle unit '7'");
    EXPECT_EQ(ReadRecordedJob(SdrObservation("F1", "G1", "1", "2", "3"), auGrades).error,
              "line 1: an observation before the header (record 00) that gives the units");
    // A non-empty text from ImportRefusal means the import is refused for that stations mode and
    // course. hmXY and hmTables are refused; hmStations13 with the classic slalom is allowed.
    EXPECT_TRUE(ImportRefusal(hmXY, ctClassicSlalom).size() > 0);
    EXPECT_TRUE(ImportRefusal(hmTables, ctDirectMethodTables).size() > 0);
    EXPECT_TRUE(ImportRefusal(hmStations13, ctClassicSlalom).empty());
}

} // namespace
} // namespace zandavo
