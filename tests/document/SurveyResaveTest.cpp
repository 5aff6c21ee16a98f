/*
 * Tests for ResaveSurveyElements on dossiers read from CRLF text. Survey elements must be
 * rewritten in their stored form, and other elements kept as read and left unmodified. Date
 * problems must come back as messages that name their element, and values completed by
 * recalculation must be stored too. An empty result means no problem was found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomoDossier.h"
#include "SurveyResave.h"

using namespace zandavo;

namespace {

// Every line, the last one too, ends in CRLF, as in the files ReadText takes.
std::string Crlf(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

TEST(SurveyResave, SurveyElementsAreRewrittenOthersKept)
{
    THomologationDossier dossier;
    dossier.ReadText(Crlf({
        "[Slalom]",
        "Element=etClassicSlalomCourse",
        "TypeHomo=N",
        "Stations=1;2;3",
        "Unit=G",
        "B1=1;2;3;12",
        "Obsolete=1",
        "",
        "[Tables]",
        "Element=etDirectMethodTables",
        "Stations=Polar",
        "RampT1=7;8",
        "",
        "[Note]",
        "Element=etNote",
        "B1=1;2;3;12",
        "TypeHomo=N",
        "",
    }));
    ASSERT_EQ(dossier.Count(), 3);
    EXPECT_TRUE(ResaveSurveyElements(dossier, TSurveyDefaults{}).empty());

    // The header's Element= line is not among Lines(). N becomes Normal and G becomes Grades. The
    // unknown Obsolete key is dropped, the distances and UseBuoyRadius are written empty or 0, and
    // B1 becomes "B 1" with four decimals and empty fields for the readings not given.
    EXPECT_EQ(dossier.Element(0).Lines(),
              (std::vector<std::string>{"TypeHomo=Normal", "Stations=1;2;3", "Unit=Grades",
                                        "Distance St1-St2=", "Distance St1-St3=",
                                        "Distance St2-St3=", "UseBuoyRadius=0",
                                        "B 1=1.0000;2.0000;3.0000;;;12"}));
    // A tables element read with Stations=Polar is stored with Stations=Tables.
    EXPECT_EQ(dossier.Element(1).Lines()[2], "Stations=Tables");
    EXPECT_EQ(dossier.Element(1).Lines().back(), "Ramp T1=7.0000;8.0000;;;;");
    // The note holds the same keys, yet it stays exactly as read, trailing empty line included,
    // and is not marked modified.
    EXPECT_EQ(dossier.Element(2).Lines(),
              (std::vector<std::string>{"B1=1;2;3;12", "TypeHomo=N", ""}));
    EXPECT_FALSE(dossier.Element(2).IsModified());
}

TEST(SurveyResave, DateProblemsNameTheElement)
{
    THomologationDossier dossier;
    dossier.ReadText(Crlf({
        "[Good]",
        "Element=etClassicTrickCourse",
        "SurveyDateTime=2025-07-14 09:05",
        "",
        "[Jump 2]",
        "Element=etClassicJumpCourse",
        "SurveyDateTime=14/07/2025",
        "",
    }));
    // The message gives the element's name, then the stored value with its slashes shown as
    // dashes.
    EXPECT_EQ(ResaveSurveyElements(dossier, TSurveyDefaults{}),
              std::vector<std::string>{"Jump 2: '14-07-2025' is not a valid date and time"});
}

// What the editor's recalculation completes is stored too: a meter-tables target read with one of
// its two readings gets the other.
TEST(SurveyResave, MeterTablesTargetsGetTheirOtherReading)
{
    THomologationDossier dossier;
    dossier.ReadText(Crlf({
        "[Tables]",
        "Element=etDirectMethodTables",
        "Stations=Tables",
        "Ramp T1=7",
        "Ramp T2=;8.5",
        "Ramp T3=9;10",
        "",
    }));
    EXPECT_TRUE(ResaveSurveyElements(dossier, TSurveyDefaults{}).empty());
    const std::vector<std::string> &lines = dossier.Element(0).Lines();
    const auto line = [&](const std::string &start) {
        for (const std::string &l : lines)
            if (l.starts_with(start))
                return l;
        return std::string();
    };
    // T1 has only a first reading and T2 only a second: each copies the one it has. T3 has both
    // and keeps them.
    EXPECT_EQ(line("Ramp T1="), "Ramp T1=7.0000;7.0000;;;;");
    EXPECT_EQ(line("Ramp T2="), "Ramp T2=8.5000;8.5000;;;;");
    EXPECT_EQ(line("Ramp T3="), "Ramp T3=9.0000;10.0000;;;;");
}
