/*
 * Builds the dossier form definitions of the four rules years and looks them up by element kind.
 * Fields2026 assembles the 2026 field list once, tab by tab, from AddRows and RampSettingField
 * calls. MakeForm copies that list for a year of kYears and, for each earlier year, applies
 * ChangesTo2025, ChangesTo2024 and ChangesTo2023 in turn. Those changes edit fields by name
 * through Find, Remove, InsertBefore, MoveBefore and Renumber, and keep the names and captions
 * they make in Kept. DossierFormOf builds the four forms on its first call and hands any kind it
 * does not find to OlderDossierFormOf. Every name a change refers to must exist at that point, or
 * the first lookup throws std::logic_error.
 */
#include "DossierFormDef.h"
#include "DossierRowFields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <stdexcept>
#include <string>

// The homologation dossier forms of the rules years 2023 to 2026: the controls' bindings to the
// federation form's text. The earlier years are the 2026 form with the differences of their
// year. Fixed lines are those of the form as issued; checklist items are found in the text at
// run time.

namespace zandavo {

namespace {

using enum TDossierFieldKind;
using enum TDossierSection;
using enum TDossierTab;
using enum TDossierCheck;

// Option lists, kept as the forms show them.
// clang-format off
constexpr std::array<std::string_view, 8> kHomologationClassic = {
    "", "R= Record Capability", "L= Ranking List", "N= Normal (Not list capable)",
    "E= Awsa standard", "F= Federal", "G= Regional", "X= Not homologated"};
// The disabled kind's grades: the classic list without E, F and G, and with a shorter N text. Both
// lists start with an empty entry.
constexpr std::array<std::string_view, 5> kHomologationDisabled = {
    "", "R= Record Capability", "L= Ranking List", "N= Normal", "X= Not homologated"};

// The array's size is fixed by its type. An extra entry fails to compile, but a missing one would
// leave an empty view at the end of the list.
constexpr std::array<std::string_view, 125> kCountries = {
    "AFG - Afghanistan", "AHO - Netherlands Antilles", "ALB - Albania", "ALG - Algeria",
    "AND - Andorra", "ANG - Angola", "ANT - Antigua & Barbuda", "ARG - Argentina",
    "ARM - Armenia", "ARU - Aruba", "ASA - American Samoa", "AUS - Australia", "AUT - Austria",
    "AZE - Azerbaijan", "BAH - Bahamas", "BAN - Bangladesh", "BAR - Barbados", "BDI - Burundi",
    "BEL - Belgium", "BEN - Benin", "BER - Bermuda", "BHU - Bhutan", "BIH - Bosnia - Herzegovina",
    "BIZ - Belize", "BLR - Belarus", "BOL - Bolivia", "BOT - Botswana", "BRA - Brasil",
    "BRN - Bahrain", "BRU - Brunei Darussalam", "BUL - Bulgaria", "BUR - Burkina Faso",
    "CAN - Canada", "CHI - Chile", "CHN - China", "COL - Colombia", "CRO - Croatia",
    "CYP - Cyprus", "CZE - Czech Rep.", "DEN - Denmark", "DJI - Djibouti", "DMA - Dominica",
    "DOM - Dominican Republic", "ECU - Ecuador", "EGY - Egypt", "ERI - Eritrea",
    "ESA - El Salvador", "ESP - Spain", "EST - Estonia", "ETH - Ethiopia", "FIN - Finland",
    "FRA - France", "GAB - Gabon", "GBR - Great Britain", "GEO - Georgia", "GER - Germany",
    "GRE - Greece", "GUA - Guatemala", "HKG - Hong-Kong", "HUN - Hungary", "INA - Indonesia",
    "IND - India", "IRI - Islamic Republic of Iran", "IRL - Ireland", "IRQ - Iraq",
    "ISL - Iceland", "ISR - Isra\xEB" "l", "ITA - Italy", "JAM - Jamaica", "JOR - Jordan",
    "JPN - Japan", "KAZ - Kazakhstan", "KOR - Korea", "KSA - Saudi Arabia", "KUW - Kuwait",
    "LAT - Latvia", "LIB - Lebanon", "LIE - Liechtenstein", "LTU - Lithuania", "LUX - Luxembourg",
    "MAD - Madagascar", "MAR - Morocco", "MAS - Malaysia", "MEX - Mexico", "MLT - Malta",
    "MON - Monaco", "MRI - Mauritius", "NAM - Namibia", "NED - Netherlands", "NOR - Norway",
    "NZL - New Zealand", "OMA - Oman", "PAN - Panama", "PAR - Paraguay", "PER - Peru",
    "PHI - Philippines", "POL - Poland", "POR - Portugal", "PUR - Puerto-Rico", "QAT - Qatar",
    "ROM - Romania", "RSA - South Africa", "RUS - Russia", "SEN - Senegal", "SEY - Seychelles",
    "SIN - Singapore", "SLO - Slovenia", "SRB - Serbia", "SUI - Switzerland", "SVK - Slovakia",
    "SWE - Sweden", "SYR - Syrian Arab Republic", "THA - Thailand", "TPE - Chinese Taipei",
    "TUN - Tunisia", "TUR - Turkey", "UAE - United Arab Emirates", "UKR - Ukraine",
    "URU - Uruguay", "USA - United States of America", "VEN - Venezuela", "VIE - Vietnam",
    "YUG - Yougoslavia", "ZAM - Zambia", "ZIM - Zimbabwe"
};

// The empty first entry is a choice of its own, so choice 0 shows a blank field. The other lists
// that start with "" work the same way.
constexpr std::array<std::string_view, 3> kCompetType = {"", "International", "National"};
// The classic kind's types of competition. AddCompetition does not add this list to any field.
constexpr std::array<std::string_view, 14> kClassicTournamentType = {
    "", "Grassroot competition", "Club competition", "Regional competition",
    "National competition", "International competition", "National championships",
    "Confederation championships", "Master tournament", "Pro tournament", "Iwwf World Cup",
    "World University championships", "Multi-Sport Games", "Iwwf World championships"};
constexpr std::array<std::string_view, 8> kDisabledTournamentType = {
    "", "Club competition", "Regional competition", "National competition",
    "International competition", "National championships", "Confederation championships",
    "Iwwf World championships"};
constexpr std::array<std::string_view, 2> kYesNo = {"Yes", "No"};
constexpr std::array<std::string_view, 2> kSpeedControl = {"Zero Off", "Perfect Pass"};
// The empty entries inside the list are choices too, so the index of every later choice counts
// them.
constexpr std::array<std::string_view, 21> kSoftwareVersion = {
    "", "E1886100S", "E1886101S", "E1886102S", "E1886180S", "E1886190S", "", "E1886102R",
    "E1886202R", "E1886203R", "E1886204R", "E1886205R", "E1886256R", "E1886303R", "",
    "E1886400R", "E1886401R", "E1886480S", "E1886490S", "", "E1886100T"};
constexpr std::array<std::string_view, 5> kSlalomCourseType = {
    "Four lines floating course", "Single anchor buoys", "Center Line frame", "Cross-line",
    "Other (expain in remarks)"};
// The 2026 officials' configurations. ChangesTo2025 puts kSlalomOfficialsBefore2026 in their place
// for 2025 and earlier.
constexpr std::array<std::string_view, 6> kSlalomOfficials = {
    "a) Two Jury Towers @44 degrees / No Gate Cameras or Boat Video (5 Judges)",
    "b) Two Centre Towers, one each side / Live Boat Video not Required / Two Gate Cameras - "
    "(4 Judges)",
    "c) One Centre Tower / Live Boat Video / Two Gate Cameras - (5 Judges)",
    "d) No Centre Tower / Live Boat Video / Two Gate Cameras - (5 Judges or 3 Judges)",
    "e) Exceptional Circumstance: 1 Centre Tower/Live Boat Video Not Possible/Two Gate Cameras "
    "- (4 Judges)",
    "f) OTHER configuration"};
constexpr std::array<std::string_view, 5> kBpmsManufacturer = {"Video", "Sure-Path", "SplashEye",
                                                               "Corson", "Other"};
constexpr std::array<std::string_view, 2> kTricksOfficials = {"5 judges", "3 judges"};
constexpr std::array<std::string_view, 6> kTricksTiming = {
    "SplashEye", "Video Stopwatch", "Loreto", "Boettcher", "Corson", "Other"};
constexpr std::array<std::string_view, 3> kReviewSpeed = {"", "100%", "80%"};
constexpr std::array<std::string_view, 5> kJumpCourseType = {
    "Two lines floating course", "Single anchor buoys", "Center Line frame", "Cross-line",
    "Other (expain in remarks)"};
// Replaces kSlalomOfficials on ComboBoxSlalomOfficials from 2025 back.
constexpr std::array<std::string_view, 5> kSlalomOfficialsBefore2026 = {
    "4 judges- 2 on each side (44 deg.) (8.19)",
    "2 judges on one side (gate) + 1 judge on the other side",
    "2 judges, 1 on each side with gate video", "2 central towers with live boat video",
    "2 central towers without live boat video"};
// Replaces kJumpVideo on cxComboBoxJumpVideoMeasurementSystem from 2024 back.
constexpr std::array<std::string_view, 5> kJumpVideoBefore2025 = {
    "SplashEye", "Video Tape Measure", "Loreto", "Boettcher", "Corson"};
constexpr std::array<std::string_view, 7> kJumpVideo = {
    "SplashEye Jump Classic", "SplashEyeFly", "Video Tape Measure", "Loreto", "Boettcher",
    "Corson", "Japan"};

// clang-format on

using TFields = std::vector<TDossierFieldDef>;

// The 2026 form, tab by tab. The tables are laid out by hand: a row to a line where it fits.
// clang-format off

void AddCompetition(TFields &out)
{
    // Each row gives only the members it needs, with designated initialisers. These must follow
    // the member order of TDossierFieldDef, or the row fails to compile. AddRows supplies the tab
    // and the section of every row.
    AddRows(out, dtCompetition, dsFixed, {
        {.name = "EditCompetitionName", .caption = "Name of competition:", .fixedLine = 4,
         .column = 22, .width = 60, .noticeLine = 5, .noticeColumn = 18},
        {.name = "EditCompetitionCode", .caption = "Code of competition :", .fixedLine = 5,
         .column = 22, .width = 10},
        {.name = "cxDateEditBeginningCompetitionDate", .caption = "From :", .kind = fkDate,
         .fixedLine = 6, .column = 22, .width = 10, .noticeLine = 6, .noticeColumn = 18},
        {.name = "cxDateEditEndCompetitionDate", .caption = "To :", .kind = fkDate, .fixedLine = 6,
         .column = 34, .width = 10, .noticeLine = 6, .noticeColumn = 30},
        {.name = "EditCompetitionVenue", .caption = "Site name :", .fixedLine = 7, .column = 22,
         .width = 60},
        {.name = "cxLookupComboBoxSiteCode", .caption = "Site code :", .kind = fkSiteCode,
         .fixedLine = 8, .column = 12, .width = 10},
        {.name = "ComboBoxOrganizingCountry", .caption = "Organizing Country:", .kind = fkChoice,
         .fixedLine = 9, .column = 22, .width = 60, .choices = kCountries},
        // The classic kind shows no type of competition, the disabled kind this one of its own.
        {.name = "ComboBoxDisabledTournamentType", .kind = fkChoice, .fixedLine = 10, .column = 22,
         .width = 48, .choices = kDisabledTournamentType, .variants = dvDisabled},
        {.name = "ComboBoxCashPrizes",
         .caption = "Were cash prizes or merchandise awarded (Yes/No)",
         .kind = fkChoice, .fixedLine = 11, .column = 52, .width = 3, .choices = kYesNo},
    });
    for (int event = 0; event < 3; ++event) {
        for (int round = 0; round < 4; ++round) {
            AddRows(out, dtCompetition, dsFixed, {
                {.name = kHomologationRoundNames[std::size_t(event * 4 + round)], .kind = fkChoice,
                 .fixedLine = 16 + event, .column = 14 + 13 * round, .width = 1,
                 .flags = ffHomologation, .noticeLine = 24 + event,
                 .noticeColumn = 14 + 13 * round},
            });
        }
    }
}

// The boat tab, items 1 to 3.
void AddBoat(TFields &out)
{
    // The manufacturer and software rows carry item 2 with offsets 1 and 2, so they belong to that
    // item and Renumber would move them with it. They also have places in the notice.
    AddRows(out, dtBoat, dsBoat, {
        {.name = "ComboBoxOKXNABoat1", .caption = "1. Boats and equipment (Rule 5)",
         .kind = fkChecklist, .item = 1, .fixedLine = 26, .column = 85},
        {.name = "ComboBoxOKXNABoat2", .caption = "2. Speed Control (Rule 5)", .kind = fkChecklist,
         .item = 2, .fixedLine = 27, .column = 85},
        {.name = "ComboBoxSpeedControlManufacturer", .caption = "Manufacturer:", .kind = fkChoice,
         .item = 2, .offset = 1, .fixedLine = 28, .column = 57, .width = 30,
         .choices = kSpeedControl, .noticeLine = 17, .noticeColumn = 29},
        {.name = "ComboBoxSpeedControlSoftwareVersion", .caption = "Software Version:",
         .kind = fkChoice, .item = 2, .offset = 2, .fixedLine = 29, .column = 67, .width = 20,
         .choices = kSoftwareVersion, .noticeLine = 18, .noticeColumn = 29},
        {.name = "EditDefaultJumpPowerFactor", .caption = "3. Jump default Power Factor :",
         .item = 3, .fixedLine = 30, .column = 67, .width = 20, .noticeLine = 19,
         .noticeColumn = 29},
    });
}

// The slalom tab. Its ffNewWidth rows are the measured widths that ChangesTo2023 erases.
void AddSlalom(TFields &out)
{
    // The width rows carry the item of the checklist entry above them (5 or 14) with an offset,
    // and a check that ties them to their range: dcAverageWidth, dcBpmsGateWidth or
    // dcBpmsSideWidth. Only ComboBoxOKXNADisabled18 is limited to the disabled kind.
    AddRows(out, dtSlalom, dsSlalom, {
        {.name = "ComboBoxSlalomCourseType", .caption = "1. Slalom course type :",
         .kind = fkChoice, .item = 1, .fixedLine = 35, .column = 57, .width = 30,
         .choices = kSlalomCourseType},
        {.name = "cxDateEditSlalomSurveyDate",
         .caption = "2. Slalom course survey attached (8.17, 25.02):         Survey date :",
         .kind = fkDate, .item = 2, .fixedLine = 37, .column = 77, .width = 10},
        {.name = "ComboBoxOKXNASlalom3",
         .caption = "3. Slalom buoy diameter/height checked (8.07, 25.02) :", .kind = fkChecklist,
         .item = 3, .fixedLine = 38, .column = 85},
        {.name = "ComboBoxOKXNASlalom4",
         .caption = "4. All buoys are clearly visible (8.07, 25.02) :",
         .kind = fkChecklist, .item = 4, .fixedLine = 39, .column = 85},
        {.name = "ComboBoxOKXNASlalom5",
         .caption = "5. Boat guides visually checked for straightness (25.02) :",
         .kind = fkChecklist, .item = 5, .fixedLine = 40, .column = 85},
        {.name = "EditSlalomWidthB1B11", .caption = "Average Width - Centerline to B1 - B11 :",
         .item = 5, .offset = 1, .fixedLine = 39, .column = 60, .width = 5,
         .check = dcAverageWidth, .flags = ffNewWidth},
        {.name = "EditSlalomWidthB2B12", .caption = "Average Width - Centerline to B2 - B12  :",
         .item = 5, .offset = 2, .fixedLine = 40, .column = 60, .width = 5,
         .check = dcAverageWidth, .flags = ffNewWidth},
        {.name = "ComboBoxOKXNASlalom6",
         .caption = "6. Gate Camera position and height (8.13/8.19) :", .kind = fkChecklist,
         .item = 6, .fixedLine = 41, .column = 85},
        {.name = "ComboBoxOKXNASlalom7",
         .caption = "7. Gate Video Camera View and Recording (8.13, 25.06) :",
         .kind = fkChecklist, .item = 7, .fixedLine = 42, .column = 85},
        {.name = "ComboBoxOKXNASlalom8",
         .caption = "8. Position and height of slalom tower (8.06, 8.13) :", .kind = fkChecklist,
         .item = 8, .fixedLine = 42, .column = 85},
        {.name = "ComboBoxSlalomOfficials",
         .caption = "9. Slalom Shore Official Configuration (8.13) :", .kind = fkListChoice,
         .item = 9, .fixedLine = 44, .column = 85, .width = 2, .choices = kSlalomOfficials},
        {.name = "ComboBoxOKXNASlalom10",
         .caption = "10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :",
         .kind = fkChecklist, .item = 10, .fixedLine = 50, .column = 85},
        {.name = "ComboBoxOKXNASlalom11",
         .caption = "11. Arrangement for checking of skier supplied slalom handles (5.11) :",
         .kind = fkChecklist, .item = 11, .fixedLine = 51, .column = 85},
        {.name = "ComboBoxOKXNASlalom12",
         .caption = "12. Speed control mapped (5.03, 5.04, 5.07) :",
         .kind = fkChecklist, .item = 12, .fixedLine = 52, .column = 85},
        {.name = "ComboBoxClassicSlalomBPMSManufacturer",
         .caption = "13. Boat Path Monitoring System Used (25.08) :", .kind = fkChoice,
         .item = 13, .fixedLine = 53, .column = 57, .width = 30, .choices = kBpmsManufacturer},
        {.name = "ComboBoxOKXNASlalom14",
         .caption = "14. RTK-GPS Boat Path Measurement Verified w/Self Check :",
         .kind = fkChecklist, .item = 14, .fixedLine = 55, .column = 85},
        {.name = "EditSlalomBPMSWidthG1G2", .caption = "Width \u2013 Centerline Axis to G1/G2 :",
         .item = 14, .offset = 2, .fixedLine = 57, .column = 60, .width = 5,
         .check = dcBpmsGateWidth, .flags = ffNewWidth},
        {.name = "EditSlalomBPMSWidthG3G4", .caption = "Width \u2013 Centerline Axis to G3/G4 :",
         .item = 14, .offset = 3, .fixedLine = 58, .column = 60, .width = 5,
         .check = dcBpmsGateWidth, .flags = ffNewWidth},
        {.name = "EditSlalomBPMSWidthS1S3S5",
         .caption = "Average Width (S1, S3, S5) to Centerline :",
         .item = 14, .offset = 4, .fixedLine = 59, .column = 60, .width = 5,
         .check = dcBpmsSideWidth, .flags = ffNewWidth},
        {.name = "EditSlalomBPMSWidthS2S4S6",
         .caption = "Average Width (S2, S4, S6) to Centerline :",
         .item = 14, .offset = 5, .fixedLine = 60, .column = 60, .width = 5,
         .check = dcBpmsSideWidth, .flags = ffNewWidth},
        {.name = "ComboBoxOKXNASlalom15",
         .caption = "15. If video base BPMS used, system verified (25.06, 25.08) :",
         .kind = fkChecklist, .item = 15, .fixedLine = 59, .column = 85},
        {.name = "ComboBoxOKXNASlalom16",
         .caption = "16. Boat camera and video recording (Class R) :",
         .kind = fkChecklist, .item = 16, .fixedLine = 60, .column = 85},
        {.name = "ComboBoxOKXNASlalom17",
         .caption = "17. If BPMS not used, EC Video Data forwarded to federation or "
                    "confederation :",
         .kind = fkChecklist, .item = 17, .fixedLine = 62, .column = 85},
        {.name = "EditSlalomPathVideoFilename", .caption = "Uploaded filename (25.02) :",
         .item = 17, .offset = 1, .fixedLine = 63, .column = 27, .width = 60},
        {.name = "ComboBoxOKXNADisabled18", .caption = "18. ASSG for Disabled V skiers :",
         .kind = fkChecklist, .item = 18, .fixedLine = 107, .column = 85, .variants = dvDisabled},
    });
}

// The tricks tab. ChangesTo2023 removes the second review speed and renames the first.
void AddTricks(TFields &out)
{
    // The two review speeds share one list of choices, and the empty first choice leaves a speed
    // blank.
    AddRows(out, dtTricks, dsTricks, {
        {.name = "ComboBoxOKXNATricks1", .caption = "1. Trick course checked (9.01/9.24) :",
         .kind = fkChecklist, .item = 1, .fixedLine = 66, .column = 85},
        {.name = "ComboBoxOKXNATricks2",
         .caption = "2. Arrangement for checking rope release (9.13) :", .kind = fkChecklist,
         .item = 2, .fixedLine = 67, .column = 85},
        {.name = "ComboBoxOKXNATricks3", .caption = "3. Additional weight available (9.14) :",
         .kind = fkChecklist, .item = 3, .fixedLine = 68, .column = 85},
        {.name = "ComboBoxTricksOfficials", .caption = "4. Tricks Officials (9.12) :",
         .kind = fkListChoice, .item = 4, .fixedLine = 69, .column = 85, .width = 2,
         .choices = kTricksOfficials},
        {.name = "ComboBoxTricksTimingManufacturer",
         .caption = "5. Video Tricks Timing system manufacturer :", .kind = fkChoice, .item = 5,
         .fixedLine = 72, .column = 57, .width = 30, .choices = kTricksTiming},
        {.name = "ComboBoxOKXNATricks6",
         .caption = "6. Video Trick Timing System verified (25.03) :", .kind = fkChecklist,
         .item = 6, .fixedLine = 74, .column = 85},
        {.name = "ComboBoxTricksReviewSpeed", .caption = "7. Video Trick initial review speed :",
         .kind = fkChoice, .item = 7, .fixedLine = 75, .column = 83, .width = 4,
         .choices = kReviewSpeed},
        {.name = "ComboBoxTricksReviewSpeed2", .caption = "8. Video Trick second review speed :",
         .kind = fkChoice, .item = 8, .fixedLine = 75, .column = 83, .width = 4,
         .choices = kReviewSpeed},
    });
}

// Items 13 to 16 and the fields below them are the boat-path panel of the classic kind.
void AddJump(TFields &out)
{
    // Renumber rewrites these names and captions in the earlier years. After ChangesTo2025 and
    // ChangesTo2024, for example, ComboBoxOKXNAJump7 is ComboBoxOKXNAJump6 with the caption "6.
    // Measure...". Any change that names a jump field must use the name it has at that step.
    AddRows(out, dtJump, dsJump, {
        {.name = "ComboBoxJumpCourseType", .caption = "1. Jump course type :", .kind = fkChoice,
         .item = 1, .fixedLine = 77, .column = 57, .width = 30, .choices = kJumpCourseType},
        {.name = "cxDateEditJumpSurveyDate",
         .caption = "2. Jump course survey attached (10.16, 25.04).        Survey date :",
         .kind = fkDate, .item = 2, .fixedLine = 79, .column = 77, .width = 10},
        {.name = "ComboBoxOKXNAJump3",
         .caption = "3. Jump buoy diameter/height per rule (8.07, 25.04) :", .kind = fkChecklist,
         .item = 3, .fixedLine = 80, .column = 85},
        {.name = "ComboBoxOKXNAJump4",
         .caption = "4. All buoys are clearly visible (8.07, 25.04) :",
         .kind = fkChecklist, .item = 4, .fixedLine = 81, .column = 85},
        {.name = "ComboBoxOKXNAJump5",
         .caption = "5. Boat guides visually checked for straightness (25.04) :",
         .kind = fkChecklist, .item = 5, .fixedLine = 82, .column = 85},
        {.name = "ComboBoxOKXNAJump6",
         .caption = "6.  Video Grid Check Buoys (between 23m and 35m from the 15MT\u201315ET "
                    "line) (25.07.f)",
         .kind = fkChecklist, .item = 6, .fixedLine = 92, .column = 85},
        {.name = "ComboBoxOKXNAJump7",
         .caption = "7. Measure/Inspect competition supplied line/handles (5.09) :",
         .kind = fkChecklist, .item = 7, .fixedLine = 92, .column = 85},
        {.name = "ComboBoxOKXNAJump8",
         .caption = "8. Arrangement for checking skier\u2019s supplied line/handles "
                    "(5.11, 25.04) :",
         .kind = fkChecklist, .item = 8, .fixedLine = 93, .column = 85},
        {.name = "ComboBoxOKXNAJump9",
         .caption = "9. Inspect and/or calibrate jump switches. Tolerance 52kgf \u2013 "
                    "62kgf (25.c.16) :",
         .kind = fkChecklist, .item = 9, .fixedLine = 93, .column = 85},
        {.name = "cxComboBoxJumpVideoMeasurementSystem",
         .caption = "10. Manufacturer of Video Jump Measurement System (25.07) :",
         .kind = fkChoice, .item = 10, .fixedLine = 94, .column = 61, .width = 26,
         .choices = kJumpVideo},
        {.name = "ComboBoxOKXNAJump11",
         .caption = "11. Video Jump Measurement System \u2013 verify setup and homologation "
                    "level (25.04) :",
         .kind = fkChecklist, .item = 11, .fixedLine = 96, .column = 85},
        {.name = "ComboBoxOKXNAJump12", .caption = "12. Speed Control mapped (5.03, 5.04, 5.07) :",
         .kind = fkChecklist, .item = 12, .fixedLine = 97, .column = 85},
        {.name = "ComboBoxClassicJumpBPMSManufacturer",
         .caption = "13. Boat Path Monitoring System Used (25.08) :", .kind = fkChoice,
         .item = 13, .fixedLine = 98, .column = 57, .width = 30, .choices = kBpmsManufacturer,
         .variants = dvClassic},
        {.name = "ComboBoxOKXNAJump14",
         .caption = "14. RTK-GPS Boat Path Measurement verified w/self check :",
         .kind = fkChecklist, .item = 14, .fixedLine = 104, .column = 85, .variants = dvClassic},
        {.name = "EditJumpBPMSWidth15st19st",
         .caption = "Width \u2013 15ST to 19ST   (4m +/-10cm) :",
         .item = 14, .offset = 2, .fixedLine = 106, .column = 60, .width = 5,
         .check = dcJumpCourseWidth, .variants = dvClassic, .flags = ffNewWidth},
        {.name = "EditJumpBPMSWidth15mt19mt",
         .caption = "Width \u2013 15MT to 19MT   (4m +/-10cm) :",
         .item = 14, .offset = 3, .fixedLine = 107, .column = 60, .width = 5,
         .check = dcJumpCourseWidth, .variants = dvClassic, .flags = ffNewWidth},
        {.name = "EditJumpBPMSWidth15et19et",
         .caption = "Width \u2013 15ET to 19ET   (4m +/-10cm) :",
         .item = 14, .offset = 4, .fixedLine = 108, .column = 60, .width = 5,
         .check = dcJumpCourseWidth, .variants = dvClassic, .flags = ffNewWidth},
        {.name = "EditJumpBPMSWidthRampCenterLine",
         .caption = "Width \u2013 Ramp Centerline to X Axis (15m+/-15cm) :", .item = 14,
         .offset = 5,
         .fixedLine = 109, .column = 60, .width = 5, .check = dcJumpRampCentre,
         .variants = dvClassic, .flags = ffNewWidth},
        {.name = "ComboBoxOKXNAJump15",
         .caption = "15. If Video Base BPMS used, system verified (25.06, 25.08) :",
         .kind = fkChecklist, .item = 15, .fixedLine = 104, .column = 85, .variants = dvClassic},
        {.name = "ComboBoxOKXNAJump16",
         .caption = "16. If BPMS not used, EC Video Data forwarded to federation or "
                    "confederation :",
         .kind = fkChecklist, .item = 16, .fixedLine = 105, .column = 85, .variants = dvClassic},
        {.name = "EditJumpPathVideoFilename", .caption = "Uploaded filename :", .item = 16,
         .offset = 1, .fixedLine = 106, .column = 27, .width = 60, .variants = dvClassic},
    });
}

// The jump setup tab, a tab of its own from 2024. ChangesTo2023 erases it whole.
void AddJumpSetup(TFields &out)
{
    AddRows(out, dtJumpSetup, dsJumpSetup, {
        {.name = "ComboBoxOKXNAJumpSetup1",
         .caption = "1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :",
         .kind = fkChecklist, .item = 1, .fixedLine = 116, .column = 85},
        {.name = "EditRampWidthAtTop", .caption = "Ramp width at top (m)", .item = 1, .offset = 1,
         .fixedLine = 117, .column = 32, .width = 5, .check = dcRampWidth},
        {.name = "EditRampWidthAtBottom", .caption = "Ramp width at bottom (m)", .item = 1,
         .offset = 1, .fixedLine = 117, .column = 54, .width = 5, .check = dcRampWidth},
        {.name = "ComboBoxOKXNAJumpSetup2",
         .caption = "2.  Ramp markings are clearly identified (6.50m & 7.00m) (10.02) :",
         .kind = fkChecklist, .item = 2, .fixedLine = 118, .column = 85},
        {.name = "EditRampLength650Left",
         .caption = "Top edge to 6.50m line (W 10.02b,h), left side (m)", .item = 2, .offset = 1,
         .fixedLine = 119, .column = 44, .width = 5, .check = dcLength650},
        {.name = "EditRampLength650Right",
         .caption = "Top edge to 6.50m line (W 10.02b,h), right side (m)", .item = 2, .offset = 1,
         .fixedLine = 119, .column = 69, .width = 5, .check = dcLength650},
        {.name = "EditRampLength700Left",
         .caption = "Top edge to 7,00m line (W 10.02b,h), left side (m)", .item = 2, .offset = 2,
         .fixedLine = 120, .column = 44, .width = 5, .check = dcLength700},
        {.name = "EditRampLength700Right",
         .caption = "Top edge to 7,00m line (W 10.02b,h), right side (m)", .item = 2, .offset = 2,
         .fixedLine = 120, .column = 69, .width = 5, .check = dcLength700},
        {.name = "EditRampLengthUnderWater700",
         .caption = "3.  Length underwater minimum 50cm (W 10.02c)   (m)", .item = 3,
         .fixedLine = 121, .column = 60, .width = 5, .check = dcUnderWater},
        {.name = "ComboBoxOKXNAJumpSetup4",
         .caption = "4.  Ramp surface deviation verified (10.02) :", .kind = fkChecklist,
         .item = 4, .fixedLine = 122, .column = 85},
        {.name = "EditJumpSetupCenterDeviation",
         .caption = "Maximum deviation from plane (10.02f) : (cm)", .item = 4, .offset = 1,
         .fixedLine = 123, .column = 60, .width = 3, .check = dcDeviation},
        {.name = "EditJumpSetupMaxDeviationPoint",
         .caption = "Max deviation point from top of jump (10.02f) :", .item = 4, .offset = 2,
         .fixedLine = 124, .column = 60, .width = 5, .check = dcDeviation},
        {.name = "ComboBoxOKXNAJumpSetup5",
         .caption = "5.  Minimum side curtain depth under water with ramp set at 1.80M is "
                    "20cm (10.02) :",
         .kind = fkChecklist, .item = 5, .fixedLine = 125, .column = 85},
        {.name = "ComboBoxOKXNAJumpSetup6",
         .caption = "6.  Apron Angle (Min 28 deg / Max 60 deg) :", .kind = fkChecklist,
         .item = 6, .fixedLine = 126, .column = 85},
        {.name = "EditApronHeight", .caption = "Measured at Ramp Height (m) :", .item = 6,
         .offset = 1, .fixedLine = 127, .column = 60, .width = 5, .check = dcApron},
        {.name = "EditApronLength",
         .caption = "Length of edge of apron from top corner to water (m) :", .item = 6,
         .offset = 2, .fixedLine = 128, .column = 60, .width = 5, .check = dcApron},
        {.name = "EditApronRatio", .caption = "Ratio of Length/height (min 0.5, max 0.883) :",
         .item = 6, .offset = 3, .fixedLine = 129, .column = 60, .width = 5, .flags = ffComputed},
        {.name = "ComboBoxOKXNAJumpSetup7", .caption = "7.  Ramp surface inspected (25.04) :",
         .kind = fkChecklist, .item = 7, .fixedLine = 130, .column = 85},
        {.name = "ComboBoxOKXNAJumpSetup8", .caption = "8.  Ramp secure anchoring (25.04) :",
         .kind = fkChecklist, .item = 8, .fixedLine = 131, .column = 85},
        {.name = "ComboBoxOKXNAJumpSetup9",
         .caption = "9.  Ramp ratio verified and recorded  (10.02) :", .kind = fkChecklist,
         .item = 9, .fixedLine = 132, .column = 85},
    });
}

// clang-format on

// The ramp rows: line offset below "RAMP SETTING", fixed line, notice line, kinds.
struct TRampRowDef {
    // The row whose fields RampSettingField makes.
    TRampRow row;
    // Passed to RampSettingField with the row; it matches the row's number.
    std::string_view suffix;
    // The line offset below the "RAMP SETTING" heading, as the comment above the struct says.
    int offset;
    int fixedLine;
    int noticeLine;
    // The kinds that show the row, as dvBoth, dvClassic or dvDisabled.
    std::uint8_t variants;
};
constexpr std::array<TRampRowDef, kRampRowCount> kRampRows = {{
    {rr180, "180", 3, 116, 11, dvBoth},
    {rr165, "165", 4, 117, 12, dvBoth},
    {rr150, "150", 5, 118, 13, dvBoth},
    {rr135, "135", 6, 119, 14, dvClassic},
    {rr125, "125", 6, 119, 14, dvDisabled},
    {rr100, "100", 7, 120, 15, dvDisabled},
}};

// Adds kRampValueCount fields for each ramp row, in kRampRows order and then value order, all in
// the notice at the same column as in the dossier.
void AddRampSetting(TFields &out)
{
    // The fields' names live as long as the form, which is made once.
    static std::vector<std::string> names;
    // Room for every name is reserved before any is added. A reallocation could move strings whose
    // characters earlier fields' names view. This holds only because Fields2026 runs this function
    // once.
    names.reserve(kRampRows.size() * kRampValueCount);
    for (const TRampRowDef &row : kRampRows) {
        for (int v = 0; v < kRampValueCount; ++v) {
            // RampSettingField gets the names store; the row's line, offset and kinds come from
            // kRampRows.
            TDossierFieldDef f = RampSettingField(names, row.row, row.suffix, v, row.offset,
                                                  row.fixedLine, row.variants);
            f.noticeLine = row.noticeLine;
            // The notice shows each value at the same column as the dossier.
            f.noticeColumn = f.column;
            out.push_back(f);
        }
    }
}

// The 2026 field list, the base that every year's form copies.
const TFields &Fields2026()
{
    // A function-local static, so the lambda runs once, on the first call. That single run is what
    // AddRampSetting's static names rely on.
    static const TFields fields = [] {
        TFields made;
        // The order of the calls is the order of the fields, which TDossierFormDef::fields keeps
        // as reading order.
        AddCompetition(made);
        AddBoat(made);
        AddSlalom(made);
        AddTricks(made);
        AddJump(made);
        AddJumpSetup(made);
        AddRampSetting(made);
        return made;
    }();
    return fields;
}

// ---- The earlier years, each as the changes from the next year's form ----

// Texts made by the changes (renumbered names and captions); they live as long as the forms.
std::string_view Kept(std::string text)
{
    // A deque, because emplace_back at its end leaves earlier elements in place, so views returned
    // before stay valid.
    static std::deque<std::string> texts;
    // Returns a view of the stored copy, valid as long as the program runs.
    return texts.emplace_back(std::move(text));
}

// Looks a field up by name, comparing through a projection on TDossierFieldDef::name.
TFields::iterator Find(TFields &fields, std::string_view name)
{
    const auto f = std::ranges::find(fields, name, &TDossierFieldDef::name);
    // A name that a change refers to but the list lacks stops the form from being built. The
    // exception escapes MakeForm and the first call of DossierFormOf.
    if (f == fields.end())
        throw std::logic_error("The dossier form has no field " + std::string(name));
    return f;
}

// A reference into the vector. It stays valid only until the list's next insertion or erasure.
TDossierFieldDef &Field(TFields &fields, std::string_view name) { return *Find(fields, name); }

void Remove(TFields &fields, std::initializer_list<std::string_view> names)
{
    // Each name is looked up again after the previous erasure, since erasing invalidates iterators
    // at and after that point. Duplicate names each remove one field; a name not found throws.
    for (const std::string_view name : names)
        fields.erase(Find(fields, name));
}

// Puts rows of a tab and section before the field named before.
void InsertBefore(TFields &fields, std::string_view before, TDossierTab tab,
                  TDossierSection section, std::initializer_list<TDossierFieldDef> rows)
{
    // The rows are built apart with AddRows so that they get tab and section. The position is
    // found only afterwards, with one insertion.
    TFields added;
    AddRows(added, tab, section, rows);
    fields.insert(Find(fields, before), added.begin(), added.end());
}

// Moves the named fields, in this order, before the field named before.
void MoveBefore(TFields &fields, std::initializer_list<std::string_view> names,
                std::string_view before)
{
    // Each field is copied out and then erased, name by name, so every Find runs on the list as it
    // is at that moment.
    TFields moved;
    for (const std::string_view name : names) {
        const auto f = Find(fields, name);
        moved.push_back(*f);
        fields.erase(f);
    }
    // before is found only after the removals, because they invalidate iterators. If before is one
    // of the moved names, Find throws.
    fields.insert(Find(fields, before), moved.begin(), moved.end());
}

// Items from `from` on of a section move by `by`: their number, and the number that ends a name
// ("ComboBoxOKXNAJump7") or opens a caption ("7. Measure...") with it.
void Renumber(TFields &fields, TDossierSection section, int from, int by)
{
    // Each field of the section whose item is from or higher moves, offset rows included, since
    // they carry their item's number. For example, with from 7 and by -1, "ComboBoxOKXNAJump7"
    // with caption "7. Measure..." becomes item 6, "ComboBoxOKXNAJump6" and "6. Measure...".
    for (TDossierFieldDef &f : fields) {
        if (f.section != section || f.item < from)
            continue;
        const std::string old = std::to_string(f.item);
        f.item += by;
        const std::string now = std::to_string(f.item);
        // stem may wrap around when the name is shorter than the number; the size test that
        // follows is evaluated first, so it is used only when it is valid.
        const std::size_t stem = f.name.size() - old.size();
        // The character before the number must not be a digit. Otherwise item 1 would rename a
        // name ending in "11". Names that do not end in the number, such as
        // "EditJumpPathVideoFilename", keep their name and change only their item.
        if (f.name.size() > old.size() && f.name.ends_with(old)
            && !std::isdigit(std::uint8_t(f.name[stem - 1])))
            f.name = Kept(std::string(f.name.substr(0, stem)) + now);
        // Matching "old." makes sure that item 1 does not take "10. ..." as its caption, and that
        // captions such as "Width – ..." stay as they are.
        if (f.caption.starts_with(old + "."))
            f.caption = Kept(now + std::string(f.caption.substr(old.size())));
    }
}

// 2025: the competition type for both kinds; no video grid check buoys (jump item 6), and the
// boat-path widths written below the last jump item; the slalom officials' older choices.
void ChangesTo2025(TFields &fields)
{
    // clang-format off
    Field(fields, "ComboBoxDisabledTournamentType") =
        {.name = "ComboBoxCompetType", .caption = "Type of competition:", .kind = fkChoice,
         .fixedLine = 10, .column = 22, .width = 32, .choices = kCompetType};
    // clang-format on
    Field(fields, "ComboBoxSlalomOfficials").choices = kSlalomOfficialsBefore2026;
    // The video grid check buoys. Removing them leaves jump items 7 and on one number too high.
    Remove(fields, {"ComboBoxOKXNAJump6"});
    // Items 7 to 16 become 6 to 15. ComboBoxOKXNAJump9, the jump switches, is now
    // ComboBoxOKXNAJump8, the name ChangesTo2024 removes.
    Renumber(fields, dsJump, 7, -1);
    // The four jump widths keep their order and now come just before the uploaded filename, which
    // is the last jump field.
    MoveBefore(fields,
               {"EditJumpBPMSWidth15st19st", "EditJumpBPMSWidth15mt19mt",
                "EditJumpBPMSWidth15et19et", "EditJumpBPMSWidthRampCenterLine"},
               "EditJumpPathVideoFilename");
}

// 2024: no jump switches (jump item 8); the video jump systems before 2025.
void ChangesTo2024(TFields &fields)
{
    // After the 2025 renumbering this is the jump switches item, first numbered 9.
    Remove(fields, {"ComboBoxOKXNAJump8"});
    // Items 9 to 15 become 8 to 14. The manufacturer of the video system, first numbered 10, is
    // now item 8, and the RTK-GPS item is "ComboBoxOKXNAJump12".
    Renumber(fields, dsJump, 9, -1);
    Field(fields, "cxComboBoxJumpVideoMeasurementSystem").choices = kJumpVideoBefore2025;
}

// 2023: no measured widths; the slalom and jump RTK-GPS items split into two verification
// methods; one review speed for tricks; nine ramp items in the jump section (6 to 14) instead of a
// jump setup tab, of which two measured values below the heading "JUMP SETUP".
void ChangesTo2023(TFields &fields)
{
    // Erases the slalom and jump measured widths (ffNewWidth), which no 2023 item holds.
    std::erase_if(fields, [](const TDossierFieldDef &f) { return (f.flags & ffNewWidth) != 0; });
    // Erases the jump setup tab whole. EditCenterDeviation and EditMaxDeviationPoint, below, take
    // over its deviation values.
    std::erase_if(fields, [](const TDossierFieldDef &f) { return f.tab == dtJumpSetup; });
    // clang-format off
    Field(fields, "cxDateEditSlalomSurveyDate").caption =
        "2. Slalom course survey attached (8.17, 25.02): Survey date: :";
    // The slalom RTK-GPS item becomes two checklist rows at offsets 2 and 3 of item 14, flagged
    // ffKeepsFixed. The original is removed only after the insertion, because Find needs it as the
    // place to insert.
    InsertBefore(fields, "ComboBoxOKXNASlalom14", dtSlalom, dsSlalom, {
        {.name = "ComboBoxOKXNASlalom14_1i",
         .caption = "14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification "
                    "method used (25.02) : (i)  Self-Check using BPMS",
         .kind = fkChecklist, .item = 14, .offset = 2, .fixedLine = 57, .column = 85,
         .flags = ffKeepsFixed},
        {.name = "ComboBoxOKXNASlalom14_1ii", .caption = "or (ii) Comparing to Official Survey",
         .kind = fkChecklist, .item = 14, .offset = 3, .fixedLine = 58, .column = 85,
         .flags = ffKeepsFixed},
    });
    // Both names must still exist here, or Find throws.
    Remove(fields, {"ComboBoxOKXNASlalom14", "ComboBoxTricksReviewSpeed2"});
    // Only the caption changes; the field keeps its item 7.
    Field(fields, "ComboBoxTricksReviewSpeed").caption = "7. Video Trick view/review speed :";

    Field(fields, "cxDateEditJumpSurveyDate").caption =
        "2. Jump course survey attached (10.16, 25.04). Survey date :";
    // The jump items from 6, measure lines through the uploaded filename at 14, become 15 to 23.
    // This frees 6 to 14 for the ramp items, and the old item 6 is now ComboBoxOKXNAJump15.
    Renumber(fields, dsJump, 6, 9);
    // The nine ramp items go before ComboBoxOKXNAJump15 and are not renumbered, since they are
    // added after Renumber.
    InsertBefore(fields, "ComboBoxOKXNAJump15", dtJump, dsJump, {
        {.name = "ComboBoxOKXNAJump6",
         .caption = "6. Ramp ratio verified and recorded (below) (10.02) :", .kind = fkChecklist,
         .item = 6, .fixedLine = 83, .column = 85},
        {.name = "ComboBoxOKXNAJump7",
         .caption = "7. Ramp markings are clearly identified (6.50m & 7.00m) (10.02) :",
         .kind = fkChecklist, .item = 7, .fixedLine = 84, .column = 85},
        {.name = "ComboBoxOKXNAJump8",
         .caption = "8. Ramp surface deviation verified and recorded (below) (10.02) :",
         .kind = fkChecklist, .item = 8, .fixedLine = 85, .column = 85},
        {.name = "ComboBoxOKXNAJump9",
         .caption = "9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :",
         .kind = fkChecklist, .item = 9, .fixedLine = 86, .column = 85},
        {.name = "ComboBoxOKXNAJump10", .caption = "10. Ramp as minimum 50cm under water (10.02) :",
         .kind = fkChecklist, .item = 10, .fixedLine = 87, .column = 85},
        {.name = "ComboBoxOKXNAJump11",
         .caption = "11. Minimum side curtain depth under water with ramp set at 1.80M is "
                    "20cm (10.02) :",
         .kind = fkChecklist, .item = 11, .fixedLine = 88, .column = 85},
        {.name = "ComboBoxOKXNAJump12",
         .caption = "12. Side curtain layout; minimum angle 28\u00b0 and max 60\u00b0 (10.02) :",
         .kind = fkChecklist, .item = 12, .fixedLine = 89, .column = 85},
        {.name = "ComboBoxOKXNAJump13", .caption = "13. Ramp surface inspected (25.04) :",
         .kind = fkChecklist, .item = 13, .fixedLine = 90, .column = 85},
        {.name = "ComboBoxOKXNAJump14", .caption = "14. Ramp inspected to ensure secured (25.04) :",
         .kind = fkChecklist, .item = 14, .fixedLine = 91, .column = 85},
    });
    // ComboBoxOKXNAJump21 is the RTK-GPS item (12 in 2024, plus 9). Like the slalom one, it is
    // split into two rows for the classic kind only.
    InsertBefore(fields, "ComboBoxOKXNAJump21", dtJump, dsJump, {
        {.name = "ComboBoxOKXNAJump21_1i",
         .caption = "21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : "
                    "Verification method used (25.02) : (i)  Self-Check using BPMS",
         .kind = fkChecklist, .item = 21, .offset = 2, .fixedLine = 102, .column = 85,
         .variants = dvClassic, .flags = ffKeepsFixed},
        {.name = "ComboBoxOKXNAJump21_1ii", .caption = "or (ii) Comparing to Official Survey",
         .kind = fkChecklist, .item = 21, .offset = 3, .fixedLine = 103, .column = 85,
         .variants = dvClassic, .flags = ffKeepsFixed},
    });
    Remove(fields, {"ComboBoxOKXNAJump21"});
    // Found only after every erasure and insertion above, so the iterator is valid when jumpSetup
    // is inserted. If the form has no ramp setting field, this is end() and the rows are appended.
    const auto rampSetting = std::ranges::find(fields, dtRampSetting, &TDossierFieldDef::tab);
    TFields jumpSetup;
    // Tab dtJump but section dsJumpSetup, with no item. Their offsets 2 and 3 count from the "JUMP
    // SETUP" heading named in the comment on ChangesTo2023.
    AddRows(jumpSetup, dtJump, dsJumpSetup, {
        {.name = "EditCenterDeviation", .caption = "Maximum deviation from plane (10.02f) : (cm)",
         .offset = 2, .fixedLine = 110, .column = 54, .width = 3, .check = dcDeviation},
        {.name = "EditMaxDeviationPoint",
         .caption = "Max deviation point from top of jump (10.02f) : (m)", .offset = 3,
         .fixedLine = 111, .column = 54, .width = 4, .check = dcDeviation},
    });
    // clang-format on
    fields.insert(rampSetting, jumpSetup.begin(), jumpSetup.end());
}

// clang-format off
struct TYearForm {
    // The parameters that differ between the years; MakeForm sets the rest the same for every
    // year.
    int year;
    TElementType classicKind;
    TElementType disabledKind;
    std::string_view classicTemplate;
    std::string_view disabledTemplate;
    // The fewest lines a stored dossier of the year must have: 120 for 2024 to 2026 and 100 for
    // 2023.
    int fewestLines;
};
// One entry for each form, newest first. DossierFormOf builds its forms from these four entries by
// index.
constexpr std::array<TYearForm, 4> kYears = {{
    {2026, etClassicDossier2026, etDisabledDossier2026, "Homo2026.txt", "Dis2026.txt", 120},
    {2025, etClassicDossier2025, etDisabledDossier2025, "Homo2025.txt", "Dis2025.txt", 120},
    {2024, etClassicDossier2024, etDisabledDossier2024, "Homo2024.txt", "Dis2024.txt", 120},
    {2023, etClassicDossier2023, etDisabledDossier2023, "Homo2023.txt", "Dis2023.txt", 100},
}};
// clang-format on

TDossierFormDef MakeForm(const TYearForm &y)
{
    // The members not set below, such as siteCodeFile, federationMark, older and cableskiFolder,
    // keep the defaults given in TDossierFormDef.
    TDossierFormDef form;
    form.year = y.year;
    form.classicKind = y.classicKind;
    form.disabledKind = y.disabledKind;
    form.classicTemplate = y.classicTemplate;
    form.disabledTemplate = y.disabledTemplate;
    form.noticeTemplate = "Notice.txt";
    form.fewestLines = y.fewestLines;
    form.classicHomologation = kHomologationClassic;
    form.disabledHomologation = kHomologationDisabled;
    // A copy of the shared 2026 list, so a year's changes never reach the other forms.
    form.fields = Fields2026();
    // The changes add up: 2023 runs all three in this order. Each one names fields as the next
    // year's form names them, so the order cannot change.
    if (y.year <= 2025)
        ChangesTo2025(form.fields);
    if (y.year <= 2024)
        ChangesTo2024(form.fields);
    if (y.year <= 2023)
        ChangesTo2023(form.fields);
    return form;
}

// Returned by DossierChecklistChoices.
constexpr std::array<std::string_view, 3> kChecklist = {"OK", "X", "NA"};

} // namespace

// Wraps the constant list.
TDossierChoices DossierChecklistChoices() { return kChecklist; }

// Wraps the constant list.
TDossierChoices DossierCountries() { return kCountries; }

// Maps a ramp row to its caption by the row's enum value, not by the order of kRampRows.
std::string_view RampRowCaption(TRampRow row)
{
    static constexpr std::array<std::string_view, kRampRowCount> kCaptions = {"1m00", "1m25",
                                                                              "1m35", "1m50",
                                                                              "1m65", "1m80"};
    // The % keeps the index inside the table for any value of row.
    return kCaptions[std::size_t(row) % kCaptions.size()];
}

// etClassicDossier2026 is the classic kind of kYears[0], so the lookup finds the 2026 form and the
// pointer is never null.
const TDossierFormDef &DossierForm2026() { return *DossierFormOf(etClassicDossier2026); }

// Returns a pointer into a static array, valid as long as the program runs.
const TDossierFormDef *DossierFormOf(TElementType kind)
{
    // Built on the first call, including from DossierForm2026, with one MakeForm call for each
    // entry of kYears. A fifth year in kYears would also need a fifth call here, or that form
    // would stay default-constructed. If MakeForm throws, the array stays unbuilt and the next
    // call tries again.
    static const std::array<TDossierFormDef, kYears.size()> forms = {MakeForm(kYears[0]),
                                                                     MakeForm(kYears[1]),
                                                                     MakeForm(kYears[2]),
                                                                     MakeForm(kYears[3])};
    // Either the classic or the disabled kind of a year selects that year's form.
    for (const TDossierFormDef &form : forms)
        if (kind == form.classicKind || kind == form.disabledKind)
            return &form;
    // Kinds that are not one of the four years' kinds are passed on.
    return OlderDossierFormOf(kind);
}

} // namespace zandavo
