#include "DossierFormDef.h"
#include "DossierRowFields.h"

#include <array>
#include <string>

// The homologation dossier forms of the rules years 2023 to 2026: the controls' bindings to the
// federation form's text. The earlier years are the 2026 form with the differences of their
// year. Fixed lines are those of the form as issued; checklist items are found in the text at
// run time.

namespace zandavo {

namespace {

using namespace dossier_rows;

// Option lists, kept as the forms show them.
// clang-format off
constexpr std::array<std::string_view, 8> kHomologationClassic = {
    "", "R= Record Capability", "L= Ranking List", "N= Normal (Not list capable)",
    "E= Awsa standard", "F= Federal", "G= Regional", "X= Not homologated"};
constexpr std::array<std::string_view, 5> kHomologationDisabled = {
    "", "R= Record Capability", "L= Ranking List", "N= Normal", "X= Not homologated"};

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

constexpr std::array<std::string_view, 3> kCompetType = {"", "International", "National"};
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
constexpr std::array<std::string_view, 21> kSoftwareVersion = {
    "", "E1886100S", "E1886101S", "E1886102S", "E1886180S", "E1886190S", "", "E1886102R",
    "E1886202R", "E1886203R", "E1886204R", "E1886205R", "E1886256R", "E1886303R", "",
    "E1886400R", "E1886401R", "E1886480S", "E1886490S", "", "E1886100T"};
constexpr std::array<std::string_view, 5> kSlalomCourseType = {
    "Four lines floating course", "Single anchor buoys", "Center Line frame", "Cross-line",
    "Other (expain in remarks)"};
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
constexpr std::array<std::string_view, 5> kSlalomOfficialsBefore2026 = {
    "4 judges- 2 on each side (44 deg.) (8.19)",
    "2 judges on one side (gate) + 1 judge on the other side",
    "2 judges, 1 on each side with gate video", "2 central towers with live boat video",
    "2 central towers without live boat video"};
constexpr std::array<std::string_view, 5> kJumpVideoBefore2025 = {
    "SplashEye", "Video Tape Measure", "Loreto", "Boettcher", "Corson"};
constexpr std::array<std::string_view, 7> kJumpVideo = {
    "SplashEye Jump Classic", "SplashEyeFly", "Video Tape Measure", "Loreto", "Boettcher",
    "Corson", "Japan"};

// clang-format on

// A field on a fixed line of the competition tab.
constexpr TDossierFieldDef Fixed(std::string_view name, std::string_view caption, K kind, int line,
                                 int column, int width, TDossierChoices choices = {},
                                 int noticeLine = 0, int noticeColumn = 0,
                                 std::uint8_t variants = dvBoth, std::uint8_t flags = ffNone)
{
    TDossierFieldDef f;
    f.name = name;
    f.caption = caption;
    f.kind = kind;
    f.fixedLine = line;
    f.column = column;
    f.width = width;
    f.choices = choices;
    f.noticeLine = noticeLine;
    f.noticeColumn = noticeColumn;
    f.variants = variants;
    f.flags = flags;
    return f;
}

// A field on an item line (or below it) of a section.
struct TItemField {
    std::string_view name;
    std::string_view caption;
    K kind;
    int item;
    int offset;
    int fixedLine;
    int column;
    int width;
    TRowOptions options = {};
};

void AddItems(std::vector<TDossierFieldDef> &out, T tab, S section,
              std::initializer_list<TItemField> rows)
{
    for (const TItemField &r : rows) {
        TDossierFieldDef f;
        CopySharedRowFields(f, r);
        f.tab = tab;
        f.section = section;
        f.item = r.item;
        f.width = r.width;
        out.push_back(f);
    }
}

// The form tables below are laid out by hand: a row to a line where it fits, a row's options
// in its last braces.
// clang-format off

void AddCompetition(std::vector<TDossierFieldDef> &out, int year)
{
    out.insert(out.end(), {
        Fixed("EditCompetitionName", "Name of competition:", K::fkText, 4, 22, 60, {}, 5, 18),
        Fixed("EditCompetitionCode", "Code of competition :", K::fkText, 5, 22, 10),
        Fixed("cxDateEditBeginningCompetitionDate", "From :", K::fkDate, 6, 22, 10, {}, 6, 18),
        Fixed("cxDateEditEndCompetitionDate", "To :", K::fkDate, 6, 34, 10, {}, 6, 30),
        Fixed("EditCompetitionVenue", "Site name :", K::fkText, 7, 22, 60),
        Fixed("cxLookupComboBoxSiteCode", "Site code :", K::fkSiteCode, 8, 12, 10),
        Fixed("ComboBoxOrganizingCountry", "Organizing Country:", K::fkChoice, 9, 22, 60,
              kCountries),
        // The 2026 form shows none of these for the classic kind, and only the tournament type
        // of its own for the disabled kind; earlier years show ComboBoxCompetType.
        year >= 2026 ? Fixed("ComboBoxDisabledTournamentType", "", K::fkChoice, 10, 22, 48,
                             kDisabledTournamentType, 0, 0, dvDisabled)
                     : Fixed("ComboBoxCompetType", "Type of competition:", K::fkChoice, 10, 22,
                             32, kCompetType),
        Fixed("ComboBoxCashPrizes", "Were cash prizes or merchandise awarded (Yes/No)",
              K::fkChoice, 11, 52, 3, kYesNo),
    });
    for (int event = 0; event < 3; ++event)
        for (int round = 0; round < 4; ++round)
            out.push_back(Fixed(kHomologationRoundNames[std::size_t(event * 4 + round)], "",
                                K::fkChoice, 16 + event, 14 + 13 * round, 1, {}, 24 + event,
                                14 + 13 * round, dvBoth, ffHomologation));
}

void AddBoat(std::vector<TDossierFieldDef> &out)
{
    AddItems(out, T::dtBoat, S::dsBoat, {
        {"ComboBoxOKXNABoat1", "1. Boats and equipment (Rule 5)", K::fkChecklist, 1, 0, 26, 85, 2},
        {"ComboBoxOKXNABoat2", "2. Speed Control (Rule 5)", K::fkChecklist, 2, 0, 27, 85, 2},
        {"ComboBoxSpeedControlManufacturer", "Manufacturer:", K::fkChoice, 2, 1, 28, 57, 30,
         {kSpeedControl, C::dcNone, dvBoth, ffNone, 17, 29}},
        {"ComboBoxSpeedControlSoftwareVersion", "Software Version:", K::fkChoice, 2, 2, 29, 67,
         20, {kSoftwareVersion, C::dcNone, dvBoth, ffNone, 18, 29}},
        {"EditDefaultJumpPowerFactor", "3. Jump default Power Factor :", K::fkText, 3, 0, 30, 67,
         20, {{}, C::dcNone, dvBoth, ffNone, 19, 29}},
    });
}

void AddSlalom(std::vector<TDossierFieldDef> &out, int year)
{
    const std::size_t first = out.size();
    AddItems(out, T::dtSlalom, S::dsSlalom, {
        {"ComboBoxSlalomCourseType", "1. Slalom course type :", K::fkChoice, 1, 0, 35, 57, 30,
         {kSlalomCourseType}},
        {"cxDateEditSlalomSurveyDate",
         "2. Slalom course survey attached (8.17, 25.02):         Survey date :", K::fkDate, 2, 0,
         37, 77, 10},
        {"ComboBoxOKXNASlalom3", "3. Slalom buoy diameter/height checked (8.07, 25.02) :",
         K::fkChecklist, 3, 0, 38, 85, 2},
        {"ComboBoxOKXNASlalom4", "4. All buoys are clearly visible (8.07, 25.02) :",
         K::fkChecklist, 4, 0, 39, 85, 2},
        {"ComboBoxOKXNASlalom5", "5. Boat guides visually checked for straightness (25.02) :",
         K::fkChecklist, 5, 0, 40, 85, 2},
        {"EditSlalomWidthB1B11", "Average Width - Centerline to B1 - B11 :", K::fkText, 5, 1, 39,
         60, 5, {{}, C::dcAverageWidth, dvBoth, ffNewWidth}},
        {"EditSlalomWidthB2B12", "Average Width - Centerline to B2 - B12  :", K::fkText, 5, 2, 40,
         60, 5, {{}, C::dcAverageWidth, dvBoth, ffNewWidth}},
        {"ComboBoxOKXNASlalom6", "6. Gate Camera position and height (8.13/8.19) :",
         K::fkChecklist, 6, 0, 41, 85, 2},
        {"ComboBoxOKXNASlalom7", "7. Gate Video Camera View and Recording (8.13, 25.06) :",
         K::fkChecklist, 7, 0, 42, 85, 2},
        {"ComboBoxOKXNASlalom8", "8. Position and height of slalom tower (8.06, 8.13) :",
         K::fkChecklist, 8, 0, 42, 85, 2},
        {"ComboBoxSlalomOfficials", "9. Slalom Shore Official Configuration (8.13) :",
         K::fkListChoice, 9, 0, 44, 85, 2, {kSlalomOfficials}},
        {"ComboBoxOKXNASlalom10",
         "10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :", K::fkChecklist,
         10, 0, 50, 85, 2},
        {"ComboBoxOKXNASlalom11",
         "11. Arrangement for checking of skier supplied slalom handles (5.11) :", K::fkChecklist,
         11, 0, 51, 85, 2},
        {"ComboBoxOKXNASlalom12", "12. Speed control mapped (5.03, 5.04, 5.07) :",
         K::fkChecklist, 12, 0, 52, 85, 2},
        {"ComboBoxClassicSlalomBPMSManufacturer", "13. Boat Path Monitoring System Used (25.08) :",
         K::fkChoice, 13, 0, 53, 57, 30, {kBpmsManufacturer}},
        {"ComboBoxOKXNASlalom14", "14. RTK-GPS Boat Path Measurement Verified w/Self Check :",
         K::fkChecklist, 14, 0, 55, 85, 2},
        {"EditSlalomBPMSWidthG1G2", "Width \u2013 Centerline Axis to G1/G2 :", K::fkText, 14, 2,
         57, 60, 5, {{}, C::dcBpmsGateWidth, dvBoth, ffNewWidth}},
        {"EditSlalomBPMSWidthG3G4", "Width \u2013 Centerline Axis to G3/G4 :", K::fkText, 14, 3,
         58, 60, 5, {{}, C::dcBpmsGateWidth, dvBoth, ffNewWidth}},
        {"EditSlalomBPMSWidthS1S3S5", "Average Width (S1, S3, S5) to Centerline :", K::fkText, 14,
         4, 59, 60, 5, {{}, C::dcBpmsSideWidth, dvBoth, ffNewWidth}},
        {"EditSlalomBPMSWidthS2S4S6", "Average Width (S2, S4, S6) to Centerline :", K::fkText, 14,
         5, 60, 60, 5, {{}, C::dcBpmsSideWidth, dvBoth, ffNewWidth}},
        {"ComboBoxOKXNASlalom15", "15. If video base BPMS used, system verified (25.06, 25.08) :",
         K::fkChecklist, 15, 0, 59, 85, 2},
        {"ComboBoxOKXNASlalom16", "16. Boat camera and video recording (Class R) :",
         K::fkChecklist, 16, 0, 60, 85, 2},
        {"ComboBoxOKXNASlalom17",
         "17. If BPMS not used, EC Video Data forwarded to federation or confederation :",
         K::fkChecklist, 17, 0, 62, 85, 2},
        {"EditSlalomPathVideoFilename", "Uploaded filename (25.02) :", K::fkText, 17, 1, 63, 27,
         60},
        {"ComboBoxOKXNADisabled18", "18. ASSG for Disabled V skiers :", K::fkChecklist, 18, 0,
         107, 85, 2, {{}, C::dcNone, dvDisabled}},
    });
    if (year >= 2026)
        return;
    for (auto f = out.begin() + std::ptrdiff_t(first); f != out.end(); ++f)
        if (f->name == "ComboBoxSlalomOfficials")
            f->choices = kSlalomOfficialsBefore2026;
    if (year > 2023)
        return;
    // 2023: no measured widths, item 14 split into two verification methods.
    std::vector<TDossierFieldDef> slalom(out.begin() + std::ptrdiff_t(first), out.end());
    out.resize(first);
    for (TDossierFieldDef &f : slalom) {
        if (f.flags & ffNewWidth)
            continue;
        if (f.name == "cxDateEditSlalomSurveyDate")
            f.caption = "2. Slalom course survey attached (8.17, 25.02): Survey date: :";
        if (f.name == "ComboBoxOKXNASlalom14") {
            AddItems(out, T::dtSlalom, S::dsSlalom, {
                {"ComboBoxOKXNASlalom14_1i",
                 "14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification "
                 "method used (25.02) : (i)  Self-Check using BPMS",
                 K::fkChecklist, 14, 2, 57, 85, 2, {{}, C::dcNone, dvBoth, ffKeepsFixed}},
                {"ComboBoxOKXNASlalom14_1ii", "or (ii) Comparing to Official Survey",
                 K::fkChecklist, 14, 3, 58, 85, 2, {{}, C::dcNone, dvBoth, ffKeepsFixed}},
            });
            continue;
        }
        out.push_back(f);
    }
}

void AddTricks(std::vector<TDossierFieldDef> &out, int year)
{
    AddItems(out, T::dtTricks, S::dsTricks, {
        {"ComboBoxOKXNATricks1", "1. Trick course checked (9.01/9.24) :", K::fkChecklist, 1, 0,
         66, 85, 2},
        {"ComboBoxOKXNATricks2", "2. Arrangement for checking rope release (9.13) :",
         K::fkChecklist, 2, 0, 67, 85, 2},
        {"ComboBoxOKXNATricks3", "3. Additional weight available (9.14) :", K::fkChecklist, 3, 0,
         68, 85, 2},
        {"ComboBoxTricksOfficials", "4. Tricks Officials (9.12) :", K::fkListChoice, 4, 0, 69,
         85, 2, {kTricksOfficials}},
        {"ComboBoxTricksTimingManufacturer", "5. Video Tricks Timing system manufacturer :",
         K::fkChoice, 5, 0, 72, 57, 30, {kTricksTiming}},
        {"ComboBoxOKXNATricks6", "6. Video Trick Timing System verified (25.03) :",
         K::fkChecklist, 6, 0, 74, 85, 2},
    });
    if (year > 2023) {
        AddItems(out, T::dtTricks, S::dsTricks, {
            {"ComboBoxTricksReviewSpeed", "7. Video Trick initial review speed :", K::fkChoice, 7,
             0, 75, 83, 4, {kReviewSpeed}},
            {"ComboBoxTricksReviewSpeed2", "8. Video Trick second review speed :", K::fkChoice, 8,
             0, 75, 83, 4, {kReviewSpeed}},
        });
    } else {
        AddItems(out, T::dtTricks, S::dsTricks, {
            {"ComboBoxTricksReviewSpeed", "7. Video Trick view/review speed :", K::fkChoice, 7, 0,
             75, 83, 4, {kReviewSpeed}},
        });
    }
}

// The jump tables keep the layout of the other tables of this file (one field, two lines).
constexpr std::string_view kJumpSurveyCaption =
    "2. Jump course survey attached (10.16, 25.04).        Survey date :";

// Jump items 1 to 5 are alike in every year; items 3 to 5 keep their 2026 captions.
void AddJumpStart(std::vector<TDossierFieldDef> &out, std::string_view surveyCaption)
{
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxJumpCourseType", "1. Jump course type :", K::fkChoice, 1, 0, 77, 57, 30,
         {kJumpCourseType}},
        {"cxDateEditJumpSurveyDate", surveyCaption, K::fkDate, 2, 0, 79, 77, 10},
        {"ComboBoxOKXNAJump3", "3. Jump buoy diameter/height per rule (8.07, 25.04) :",
         K::fkChecklist, 3, 0, 80, 85, 2},
        {"ComboBoxOKXNAJump4", "4. All buoys are clearly visible (8.07, 25.04) :",
         K::fkChecklist, 4, 0, 81, 85, 2},
        {"ComboBoxOKXNAJump5", "5. Boat guides visually checked for straightness (25.04) :",
         K::fkChecklist, 5, 0, 82, 85, 2},
    });
}

// The jump boat-path width fields below the RTK-GPS item (classic kind only, like the items of the
// boat-path panel).
void AddJumpWidths(std::vector<TDossierFieldDef> &out, int rtkItem)
{
    AddItems(out, T::dtJump, S::dsJump, {
        {"EditJumpBPMSWidth15st19st", "Width \u2013 15ST to 19ST   (4m +/-10cm) :", K::fkText,
         rtkItem, 2, 106, 60, 5, {{}, C::dcJumpCourseWidth, dvClassic, ffNewWidth}},
        {"EditJumpBPMSWidth15mt19mt", "Width \u2013 15MT to 19MT   (4m +/-10cm) :", K::fkText,
         rtkItem, 3, 107, 60, 5, {{}, C::dcJumpCourseWidth, dvClassic, ffNewWidth}},
        {"EditJumpBPMSWidth15et19et", "Width \u2013 15ET to 19ET   (4m +/-10cm) :", K::fkText,
         rtkItem, 4, 108, 60, 5, {{}, C::dcJumpCourseWidth, dvClassic, ffNewWidth}},
        {"EditJumpBPMSWidthRampCenterLine",
         "Width \u2013 Ramp Centerline to X Axis (15m+/-15cm) :", K::fkText, rtkItem, 5, 109, 60,
         5, {{}, C::dcJumpRampCentre, dvClassic, ffNewWidth}},
    });
}

// The uploaded file name below the last jump item (classic kind only).
void AddJumpFileName(std::vector<TDossierFieldDef> &out, int lastItem)
{
    AddItems(out, T::dtJump, S::dsJump, {
        {"EditJumpPathVideoFilename", "Uploaded filename :", K::fkText, lastItem, 1, 106, 27, 60,
         {{}, C::dcNone, dvClassic}},
    });
}

void AddJumpBoatPath(std::vector<TDossierFieldDef> &out, int rtkItem, int lastItem)
{
    AddJumpWidths(out, rtkItem);
    AddJumpFileName(out, lastItem);
}

// Jump items 1 to 7 of 2024 and 2025: the 2026 start, then the line and handles.
void AddJumpStartWithLineChecks(std::vector<TDossierFieldDef> &out)
{
    AddJumpStart(out, kJumpSurveyCaption);
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxOKXNAJump6", "6. Measure/Inspect competition supplied line/handles (5.09) :",
         K::fkChecklist, 6, 0, 92, 85, 2},
        {"ComboBoxOKXNAJump7",
         "7. Arrangement for checking skier\u2019s supplied line/handles (5.11, 25.04) :",
         K::fkChecklist, 7, 0, 93, 85, 2},
    });
}

void AddJump2026(std::vector<TDossierFieldDef> &out)
{
    AddJumpStart(out, kJumpSurveyCaption);
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxOKXNAJump6",
         "6.  Video Grid Check Buoys (between 23m and 35m from the 15MT\u201315ET line) (25.07.f)",
         K::fkChecklist, 6, 0, 92, 85, 2},
        {"ComboBoxOKXNAJump7", "7. Measure/Inspect competition supplied line/handles (5.09) :",
         K::fkChecklist, 7, 0, 92, 85, 2},
        {"ComboBoxOKXNAJump8",
         "8. Arrangement for checking skier\u2019s supplied line/handles (5.11, 25.04) :",
         K::fkChecklist, 8, 0, 93, 85, 2},
        {"ComboBoxOKXNAJump9",
         "9. Inspect and/or calibrate jump switches. Tolerance 52kgf \u2013 62kgf (25.c.16) :",
         K::fkChecklist, 9, 0, 93, 85, 2},
        {"cxComboBoxJumpVideoMeasurementSystem",
         "10. Manufacturer of Video Jump Measurement System (25.07) :", K::fkChoice, 10, 0, 94,
         61, 26, {kJumpVideo}},
        {"ComboBoxOKXNAJump11",
         "11. Video Jump Measurement System \u2013 verify setup and homologation level (25.04) :",
         K::fkChecklist, 11, 0, 96, 85, 2},
        {"ComboBoxOKXNAJump12", "12. Speed Control mapped (5.03, 5.04, 5.07) :", K::fkChecklist,
         12, 0, 97, 85, 2},
        // Items 13 to 16 are the boat-path panel of the classic kind.
        {"ComboBoxClassicJumpBPMSManufacturer", "13. Boat Path Monitoring System Used (25.08) :",
         K::fkChoice, 13, 0, 98, 57, 30, {kBpmsManufacturer, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump14", "14. RTK-GPS Boat Path Measurement verified w/self check :",
         K::fkChecklist, 14, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
    });
    AddJumpWidths(out, 14);
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxOKXNAJump15", "15. If Video Base BPMS used, system verified (25.06, 25.08) :",
         K::fkChecklist, 15, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump16",
         "16. If BPMS not used, EC Video Data forwarded to federation or confederation :",
         K::fkChecklist, 16, 0, 105, 85, 2, {{}, C::dcNone, dvClassic}},
    });
    AddJumpFileName(out, 16);
}

void AddJump2025(std::vector<TDossierFieldDef> &out)
{
    AddJumpStartWithLineChecks(out);
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxOKXNAJump8",
         "8. Inspect and/or calibrate jump switches. Tolerance 52kgf \u2013 62kgf (25.c.16) :",
         K::fkChecklist, 8, 0, 93, 85, 2},
        {"cxComboBoxJumpVideoMeasurementSystem",
         "9. Manufacturer of Video Jump Measurement System (25.07) :", K::fkChoice, 9, 0, 94, 61,
         26, {kJumpVideo}},
        {"ComboBoxOKXNAJump10",
         "10. Video Jump Measurement System \u2013 verify setup and homologation level (25.04) :",
         K::fkChecklist, 10, 0, 96, 85, 2},
        {"ComboBoxOKXNAJump11", "11. Speed Control mapped (5.03, 5.04, 5.07) :", K::fkChecklist,
         11, 0, 97, 85, 2},
        {"ComboBoxClassicJumpBPMSManufacturer", "12. Boat Path Monitoring System Used (25.08) :",
         K::fkChoice, 12, 0, 98, 57, 30, {kBpmsManufacturer, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump13", "13. RTK-GPS Boat Path Measurement verified w/self check :",
         K::fkChecklist, 13, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump14", "14. If Video Base BPMS used, system verified (25.06, 25.08) :",
         K::fkChecklist, 14, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump15",
         "15. If BPMS not used, EC Video Data forwarded to federation or confederation :",
         K::fkChecklist, 15, 0, 105, 85, 2, {{}, C::dcNone, dvClassic}},
    });
    AddJumpBoatPath(out, 13, 15);
}

void AddJump2024(std::vector<TDossierFieldDef> &out)
{
    AddJumpStartWithLineChecks(out);
    AddItems(out, T::dtJump, S::dsJump, {
        {"cxComboBoxJumpVideoMeasurementSystem",
         "8. Manufacturer of Video Jump Measurement System (25.07) :", K::fkChoice, 8, 0, 94, 61,
         26, {kJumpVideoBefore2025}},
        {"ComboBoxOKXNAJump9",
         "9. Video Jump Measurement System \u2013 verify setup and homologation level (25.04) :",
         K::fkChecklist, 9, 0, 96, 85, 2},
        {"ComboBoxOKXNAJump10", "10. Speed Control mapped (5.03, 5.04, 5.07) :", K::fkChecklist,
         10, 0, 97, 85, 2},
        {"ComboBoxClassicJumpBPMSManufacturer", "11. Boat Path Monitoring System Used (25.08) :",
         K::fkChoice, 11, 0, 98, 57, 30, {kBpmsManufacturer, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump12", "12. RTK-GPS Boat Path Measurement verified w/self check :",
         K::fkChecklist, 12, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump13", "13. If Video Base BPMS used, system verified (25.06, 25.08) :",
         K::fkChecklist, 13, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump14",
         "14. If BPMS not used, EC Video Data forwarded to federation or confederation :",
         K::fkChecklist, 14, 0, 105, 85, 2, {{}, C::dcNone, dvClassic}},
    });
    AddJumpBoatPath(out, 12, 14);
}


void AddJump2023(std::vector<TDossierFieldDef> &out)
{
    AddJumpStart(out, "2. Jump course survey attached (10.16, 25.04). Survey date :");
    AddItems(out, T::dtJump, S::dsJump, {
        {"ComboBoxOKXNAJump6", "6. Ramp ratio verified and recorded (below) (10.02) :",
         K::fkChecklist, 6, 0, 83, 85, 2},
        {"ComboBoxOKXNAJump7", "7. Ramp markings are clearly identified (6.50m & 7.00m) (10.02) :",
         K::fkChecklist, 7, 0, 84, 85, 2},
        {"ComboBoxOKXNAJump8", "8. Ramp surface deviation verified and recorded (below) (10.02) :",
         K::fkChecklist, 8, 0, 85, 85, 2},
        {"ComboBoxOKXNAJump9", "9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :",
         K::fkChecklist, 9, 0, 86, 85, 2},
        {"ComboBoxOKXNAJump10", "10. Ramp as minimum 50cm under water (10.02) :", K::fkChecklist,
         10, 0, 87, 85, 2},
        {"ComboBoxOKXNAJump11",
         "11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :",
         K::fkChecklist, 11, 0, 88, 85, 2},
        {"ComboBoxOKXNAJump12",
         "12. Side curtain layout; minimum angle 28\u00b0 and max 60\u00b0 (10.02) :",
         K::fkChecklist, 12, 0, 89, 85, 2},
        {"ComboBoxOKXNAJump13", "13. Ramp surface inspected (25.04) :", K::fkChecklist, 13, 0, 90,
         85, 2},
        {"ComboBoxOKXNAJump14", "14. Ramp inspected to ensure secured (25.04) :", K::fkChecklist,
         14, 0, 91, 85, 2},
        {"ComboBoxOKXNAJump15", "15. Measure/Inspect competition supplied line/handles (5.09) :",
         K::fkChecklist, 15, 0, 92, 85, 2},
        {"ComboBoxOKXNAJump16",
         "16. Arrangement for checking skier\u2019s supplied line/handles (5.11, 25.04) :",
         K::fkChecklist, 16, 0, 93, 85, 2},
        {"cxComboBoxJumpVideoMeasurementSystem",
         "17. Manufacturer of Video Jump Measurement System (25.07) :", K::fkChoice, 17, 0, 94, 61,
         26, {kJumpVideoBefore2025}},
        {"ComboBoxOKXNAJump18",
         "18. Video Jump Measurement System \u2013 verify setup and homologation level (25.04) :",
         K::fkChecklist, 18, 0, 96, 85, 2},
        {"ComboBoxOKXNAJump19", "19. Speed Control mapped (5.03, 5.04, 5.07) :", K::fkChecklist,
         19, 0, 97, 85, 2},
        {"ComboBoxClassicJumpBPMSManufacturer", "20. Boat Path Monitoring System Used (25.08) :",
         K::fkChoice, 20, 0, 98, 57, 30, {kBpmsManufacturer, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump21_1i",
         "21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification "
         "method used (25.02) : (i)  Self-Check using BPMS",
         K::fkChecklist, 21, 2, 102, 85, 2, {{}, C::dcNone, dvClassic, ffKeepsFixed}},
        {"ComboBoxOKXNAJump21_1ii", "or (ii) Comparing to Official Survey", K::fkChecklist, 21, 3,
         103, 85, 2, {{}, C::dcNone, dvClassic, ffKeepsFixed}},
        {"ComboBoxOKXNAJump22", "22. If Video Base BPMS used, system verified (25.06, 25.08) :",
         K::fkChecklist, 22, 0, 104, 85, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNAJump23",
         "23. If BPMS not used, EC Video Data forwarded to federation or confederation :",
         K::fkChecklist, 23, 0, 105, 85, 2, {{}, C::dcNone, dvClassic}},
        {"EditJumpPathVideoFilename", "Uploaded filename :", K::fkText, 23, 1, 106, 27, 60,
         {{}, C::dcNone, dvClassic}},
    });
    // Two measured values below the heading "JUMP SETUP" (item 0: the heading line).
    AddItems(out, T::dtJump, S::dsJumpSetup, {
        {"EditCenterDeviation", "Maximum deviation from plane (10.02f) : (cm)", K::fkText, 0, 2,
         110, 54, 3, {{}, C::dcDeviation}},
        {"EditMaxDeviationPoint", "Max deviation point from top of jump (10.02f) : (m)",
         K::fkText, 0, 3, 111, 54, 4, {{}, C::dcDeviation}},
    });
}

void AddJumpSetup(std::vector<TDossierFieldDef> &out)
{
    AddItems(out, T::dtJumpSetup, S::dsJumpSetup, {
        {"ComboBoxOKXNAJumpSetup1",
         "1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :",
         K::fkChecklist, 1, 0, 116, 85, 2},
        {"EditRampWidthAtTop", "Ramp width at top (m)", K::fkText, 1, 1, 117, 32, 5,
         {{}, C::dcRampWidth}},
        {"EditRampWidthAtBottom", "Ramp width at bottom (m)", K::fkText, 1, 1, 117, 54, 5,
         {{}, C::dcRampWidth}},
        {"ComboBoxOKXNAJumpSetup2",
         "2.  Ramp markings are clearly identified (6.50m & 7.00m) (10.02) :", K::fkChecklist, 2,
         0, 118, 85, 2},
        {"EditRampLength650Left", "Top edge to 6.50m line (W 10.02b,h), left side (m)",
         K::fkText, 2, 1, 119, 44, 5, {{}, C::dcLength650}},
        {"EditRampLength650Right", "Top edge to 6.50m line (W 10.02b,h), right side (m)",
         K::fkText, 2, 1, 119, 69, 5, {{}, C::dcLength650}},
        {"EditRampLength700Left", "Top edge to 7,00m line (W 10.02b,h), left side (m)",
         K::fkText, 2, 2, 120, 44, 5, {{}, C::dcLength700}},
        {"EditRampLength700Right", "Top edge to 7,00m line (W 10.02b,h), right side (m)",
         K::fkText, 2, 2, 120, 69, 5, {{}, C::dcLength700}},
        {"EditRampLengthUnderWater700", "3.  Length underwater minimum 50cm (W 10.02c)   (m)",
         K::fkText, 3, 0, 121, 60, 5, {{}, C::dcUnderWater}},
        {"ComboBoxOKXNAJumpSetup4", "4.  Ramp surface deviation verified (10.02) :",
         K::fkChecklist, 4, 0, 122, 85, 2},
        {"EditJumpSetupCenterDeviation", "Maximum deviation from plane (10.02f) : (cm)",
         K::fkText, 4, 1, 123, 60, 3, {{}, C::dcDeviation}},
        {"EditJumpSetupMaxDeviationPoint", "Max deviation point from top of jump (10.02f) :",
         K::fkText, 4, 2, 124, 60, 5, {{}, C::dcDeviation}},
        {"ComboBoxOKXNAJumpSetup5",
         "5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :",
         K::fkChecklist, 5, 0, 125, 85, 2},
        {"ComboBoxOKXNAJumpSetup6", "6.  Apron Angle (Min 28 deg / Max 60 deg) :",
         K::fkChecklist, 6, 0, 126, 85, 2},
        {"EditApronHeight", "Measured at Ramp Height (m) :", K::fkText, 6, 1, 127, 60, 5,
         {{}, C::dcApron}},
        {"EditApronLength", "Length of edge of apron from top corner to water (m) :", K::fkText,
         6, 2, 128, 60, 5, {{}, C::dcApron}},
        {"EditApronRatio", "Ratio of Length/height (min 0.5, max 0.883) :", K::fkText, 6, 3, 129,
         60, 5, {{}, C::dcNone, dvBoth, ffComputed}},
        {"ComboBoxOKXNAJumpSetup7", "7.  Ramp surface inspected (25.04) :", K::fkChecklist, 7, 0,
         130, 85, 2},
        {"ComboBoxOKXNAJumpSetup8", "8.  Ramp secure anchoring (25.04) :", K::fkChecklist, 8, 0,
         131, 85, 2},
        {"ComboBoxOKXNAJumpSetup9", "9.  Ramp ratio verified and recorded  (10.02) :",
         K::fkChecklist, 9, 0, 132, 85, 2},
    });
}

// The ramp rows: line offset below "RAMP SETTING", fixed line, notice line, kinds.
struct TRampRowDef {
    TRampRow row;
    std::string_view suffix;
    int offset;
    int fixedLine;
    int noticeLine;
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

void AddRampSetting(std::vector<TDossierFieldDef> &out, std::vector<std::string> &names)
{
    names.reserve(kRampRows.size() * kRampValueCount);
    for (const TRampRowDef &row : kRampRows) {
        for (int v = 0; v < kRampValueCount; ++v) {
            TDossierFieldDef f = RampSettingField(names, row.row, row.suffix, v, row.offset,
                                                  row.fixedLine, row.variants);
            f.noticeLine = row.noticeLine;
            f.noticeColumn = f.column;
            out.push_back(f);
        }
    }
}

struct TYearForm {
    int year;
    TElementType classicKind;
    TElementType disabledKind;
    std::string_view classicTemplate;
    std::string_view disabledTemplate;
    int fewestLines;
};
constexpr std::array<TYearForm, 4> kYears = {{
    {2026, etClassicDossier2026, etDisabledDossier2026, "Homo2026.txt", "Dis2026.txt", 120},
    {2025, etClassicDossier2025, etDisabledDossier2025, "Homo2025.txt", "Dis2025.txt", 120},
    {2024, etClassicDossier2024, etDisabledDossier2024, "Homo2024.txt", "Dis2024.txt", 120},
    {2023, etClassicDossier2023, etDisabledDossier2023, "Homo2023.txt", "Dis2023.txt", 100},
}};

TDossierFormDef MakeForm(const TYearForm &y)
{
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
    // The ramp fields' names live as long as the forms, which are made once.
    static std::vector<std::string> rampNames[kYears.size()];
    AddCompetition(form.fields, y.year);
    AddBoat(form.fields);
    AddSlalom(form.fields, y.year);
    AddTricks(form.fields, y.year);
    if (y.year >= 2026)
        AddJump2026(form.fields);
    else if (y.year == 2025)
        AddJump2025(form.fields);
    else if (y.year == 2024)
        AddJump2024(form.fields);
    else
        AddJump2023(form.fields);
    if (y.year > 2023)
        AddJumpSetup(form.fields);
    AddRampSetting(form.fields, rampNames[std::size_t(&y - kYears.data())]);
    return form;
}

constexpr std::array<std::string_view, 3> kChecklist = {"OK", "X", "NA"};

// clang-format on

} // namespace

TDossierChoices DossierChecklistChoices() { return kChecklist; }

TDossierChoices DossierCountries() { return kCountries; }

std::string_view RampRowCaption(TRampRow row)
{
    static constexpr std::array<std::string_view, kRampRowCount> kCaptions = {"1m00", "1m25",
                                                                              "1m35", "1m50",
                                                                              "1m65", "1m80"};
    return kCaptions[std::size_t(row) % kCaptions.size()];
}

const TDossierFormDef &DossierForm2026() { return *DossierFormOf(etClassicDossier2026); }

const TDossierFormDef *DossierFormOf(TElementType kind)
{
    static const std::array<TDossierFormDef, kYears.size()> forms = {MakeForm(kYears[0]),
                                                                     MakeForm(kYears[1]),
                                                                     MakeForm(kYears[2]),
                                                                     MakeForm(kYears[3])};
    for (const TDossierFormDef &form : forms)
        if (kind == form.classicKind || kind == form.disabledKind)
            return &form;
    return OlderDossierFormOf(kind);
}

} // namespace zandavo
