/*
 * Builds two older dossier forms as flat lists of field definitions that say where each value sits
 * in a text template: one form for the classic and disabled kinds, and one for cableski.
 * OlderDossierFormOf builds both once, on its first call, through MakeOlderForm. MakeOlderForm
 * fills the form's metadata and then appends rows section by section: competition, checklist, jump
 * ramp, ramp setting and video jump, plus a notice row for the classic form only. Each section
 * goes through AddRows or RampSettingField and tags its rows with a tab, a way of finding the
 * line, and, where needed, the kinds that show them. The choice lists are constexpr, and the built
 * captions and ramp names are static, so they last as long as the forms.
 */
#include "DossierFormDef.h"

#include <array>
#include <cstdio>
#include <string>

#include "DossierChecks.h"
#include "DossierRowFields.h"

// The dossier form of the rule books before 2023 (classic and disabled kinds) and of the cableski
// dossier: one checklist whose items are found by their labels, three blocks at fixed distances
// below their headings, values written left-aligned, dates typed as text. Fixed lines are those
// of the form as issued, used where a label or heading is missing.

namespace zandavo {

namespace {

using enum TDossierFieldKind;
using enum TDossierSection;
using enum TDossierTab;
using enum TDossierCheck;

// Homologation choices of the classic kind, given by MakeOlderForm to the classic form's
// classicHomologation. Every entry but the empty first one begins with a one-letter code and an
// equals sign.
constexpr std::array<std::string_view, 9> kHomologationClassic = {"",
                                                                  "R=Record Capability",
                                                                  "L=Ranking List",
                                                                  "M=Limited Ranking List",
                                                                  "N=Normal (Not list capable)",
                                                                  "E=Awsa standard",
                                                                  "F=Federal",
                                                                  "G=Regional",
                                                                  "X=Not homologated"};
// Shorter homologation list. MakeOlderForm sets it as disabledHomologation on both forms, the
// cableski one included, whose disabledKind is etUnknown.
constexpr std::array<std::string_view, 5> kHomologationDisabled = {"", "R=Record Capability",
                                                                   "L=Ranking List", "N=Normal",
                                                                   "X=Not homologated"};
// Cableski homologation list, used as classicHomologation of the cableski form. It has a W entry
// that neither of the other two lists has.
constexpr std::array<std::string_view, 6> kHomologationCableski = {
    "",         "R=Record Capability", "L=Ranking List",
    "N=Normal", "W=Who-beats-who",     "X=Not homologated"};
constexpr std::array<std::string_view, 3> kCompetType = {"", "International", "National"};
constexpr std::array<std::string_view, 2> kYesNo = {"Yes", "No"};
// Speed-control makers offered for item 2 of the classic checklist, written into a 30-character
// field.
constexpr std::array<std::string_view, 3> kSpeedControl = {"Zero Off", "Perfect Pass", "SurePath"};
// Choices of the backup-video row under item 10; the longest, "Meters", is six characters, the
// width given to that row.
constexpr std::array<std::string_view, 3> kBackupVideo = {"", "Video", "Meters"};
// Arrangements for classic item 12a. The longest text is 72 characters, within the 80-character
// width of that field.
constexpr std::array<std::string_view, 5> kSlalomOfficials = {
    "1 boat judge + 4 judges, 2 on each side of the lake",
    "1 boat judge + 2 judges on one side + 1 judge on the other side",
    "1 boat judge + 2 judges, 1 on each side of the lake",
    "1 boat judge + 2 central tower with boat video",
    "1 boat judge + 2 central tower without boat video (E&Aa Normal Homolog.)"};
// Shared by two items, the slalom item 14c and the jump item 21b; both fields are 20 wide.
constexpr std::array<std::string_view, 5> kBpmsManufacturer = {"Video", "Sure-Path", "SplashEye",
                                                               "Corson", "Other"};
constexpr std::array<std::string_view, 5> kVideoTricks = {"Corson", "B\xF6ttcher", "Loreto",
                                                          "SplashEye", "Video Stopwatch"};
// Course types for classic item 20, which has a 40-character field; the longest entry has 27
// characters.
constexpr std::array<std::string_view, 5> kSlalomCourse = {"Four lines floating course",
                                                           "Single anchor buoys",
                                                           "Center Line Frame per rules",
                                                           "Cross-Wire",
                                                           "Other (expain in remarks)"};
// Choices of cableski item 12a; "3 Judges + Video" is 16 characters, inside that row's width of
// 20.
constexpr std::array<std::string_view, 3> kCable12a = {"", "5 Judges", "3 Judges + Video"};
// Trick-judge setups for cableski item 16; the two longest entries are 36 characters, inside the
// 40-character field.
constexpr std::array<std::string_view, 4> kCable16 = {"", "5 Judges with immediate video review",
                                                      "3 Judges with immediate video review",
                                                      "5 Judges, no immediate video review"};
// Jump measuring system makers offered by the last row of the video-jump block, 20 wide.
constexpr std::array<std::string_view, 5> kJumpSystem = {"Corson", "B\xF6ttcher", "Loreto",
                                                         "SplashEye", "Video Tape Measure"};
// Used only by the notice-only speed-control row that MakeOlderForm adds to the classic form.
constexpr std::array<std::string_view, 2> kTrickMode = {"Classic", "Wakeboard"};

// The form tables below are laid out by hand: a row to a line where it fits.
// clang-format off

void AddCompetition(std::vector<TDossierFieldDef> &out, bool cableski)
{
    AddRows(out, dtCompetition, dsFixed, {
        {.name = "EditCompetitionCode", .caption = "Code of competition :", .fixedLine = 13,
         .column = 21, .width = 10},
        {.name = "cxLookupComboBoxSiteCode", .caption = "Site code :", .kind = fkSiteCode,
         .fixedLine = 13, .column = 51, .width = 10},
        {.name = "EditCompetitionName", .caption = "Name of competition:", .fixedLine = 14,
         .column = 21, .width = 60, .noticeLine = 3, .noticeColumn = 17},
        {.name = "EditCompetitionDate1", .caption = "Date: From : (dd/mm/yyyy)",
         .kind = fkTypedDate, .fixedLine = 15, .column = 6, .width = 10, .noticeLine = 4,
         .noticeColumn = 6},
        {.name = "EditCompetitionDate2", .caption = "To :", .kind = fkTypedDate, .fixedLine = 15,
         .column = 20, .width = 10, .noticeLine = 4, .noticeColumn = 20},
        {.name = "EditCompetitionVenue", .caption = "Venue:", .fixedLine = 16, .column = 7,
         .width = 60},
        {.name = "ComboBoxOrganizingCountry", .caption = "Organizing Country:", .kind = fkChoice,
         .fixedLine = 17, .column = 20, .width = 60, .choices = DossierCountries()},
        // Hidden for the disabled kind.
        {.name = "EditSiteGPSCoors",
         .caption = "GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :",
         .fixedLine = 18, .column = 23, .width = 40, .variants = dvClassic},
        {.name = "ComboBoxCompetType", .caption = "Type of competition:", .kind = fkChoice,
         .fixedLine = 19, .column = 24, .width = 32, .choices = kCompetType},
        {.name = "ComboBoxCashPrizes",
         .caption = "Were cash prizes or merchandise awarded (Yes/No)", .kind = fkChoice,
         .fixedLine = 20, .column = 51, .width = 3, .choices = kYesNo},
        {.name = "EditCashPrizes", .caption = "Amount :", .fixedLine = 20, .column = 65,
         .width = 10},
    });
    // Homologation grid: three events by four rounds, twelve cells. Each cell is named from
    // kHomologationRoundNames at index event * 4 + round.
    for (int event = 0; event < 3; ++event) {
        for (int round = 0; round < 4; ++round) {
            AddRows(out, dtCompetition, dsFixed, {
                {.name = kHomologationRoundNames[std::size_t(event * 4 + round)], .kind = fkChoice,
                 .fixedLine = 26 + event, .column = 12 + 9 * round, .width = 1,
                 .flags = ffHomologation, .noticeLine = 11 + event, .noticeColumn = 11 + 9 * round},
            });
        }
    }
    (void)cableski;
}

// Builds the classic checklist in three tabs, all placed by label. A row is looked for at offset
// lines below the line holding its label, and its fixed line is used when that label is missing.
// Rows that only one kind shows carry variants.
void AddClassicChecklist(std::vector<TDossierFieldDef> &out)
{
    AddRows(out, dtChecklist1, dsLabel, {
        {.name = "ComboBoxOKXNAClassic1", .caption = "1. Boats and equipment (W 5.01)",
         .kind = fkChecklist, .label = "1.", .fixedLine = 41, .column = 46},
        {.name = "ComboBox2Manufacturer", .caption = "Manufacturer:", .kind = fkChoice,
         .label = "2.", .offset = 1, .fixedLine = 43, .column = 14, .width = 30,
         .choices = kSpeedControl, .noticeLine = 15, .noticeColumn = 28},
        {.name = "Edit2SoftwareVersion", .caption = "Software Version:", .label = "2.", .offset = 2,
         .fixedLine = 44, .column = 18, .width = 20, .noticeLine = 17, .noticeColumn = 18},
        {.name = "ComboBoxOKXNAClassic2Slalom", .caption = "Slalom", .kind = fkChecklist,
         .label = "2.", .offset = 3, .fixedLine = 45, .column = 46},
        {.name = "ComboBoxOKXNAClassic2Tricks", .caption = "Tricks", .kind = fkChecklist,
         .label = "2.", .offset = 4, .fixedLine = 46, .column = 46},
        {.name = "ComboBoxOKXNAClassic2Jump", .caption = "Jump", .kind = fkChecklist, .label = "2.",
         .offset = 5, .fixedLine = 47, .column = 46},
        {.name = "ComboBoxOKXNAClassic3", .caption = "3. Arrangement for checking skis (W 5.08)",
         .kind = fkChecklist, .label = "3.", .fixedLine = 48, .column = 46},
        {.name = "ComboBoxOKXNAClassic4Slalom", .caption = "Slalom", .kind = fkChecklist,
         .label = "4.", .offset = 1, .fixedLine = 50, .column = 46},
        {.name = "ComboBoxOKXNAClassic4Jump", .caption = "Jump", .kind = fkChecklist, .label = "4.",
         .offset = 2, .fixedLine = 51, .column = 46},
        {.name = "ComboBoxOKXNAClassic4Handles", .caption = "Handles", .kind = fkChecklist,
         .label = "4.", .offset = 3, .fixedLine = 52, .column = 46},
        {.name = "ComboBoxOKXNAClassic5",
         .caption = "5. Arrangement for checking of skier supplied handles (W 5.11)",
         .kind = fkChecklist, .label = "5.", .offset = 1, .fixedLine = 54, .column = 46},
        {.name = "ComboBoxOKXNAClassic7", .caption = "7. Homologation notice posted before start",
         .kind = fkChecklist, .label = "7.", .fixedLine = 56, .column = 46},
        {.name = "ComboBoxOKXNAClassic8", .caption = "8. Automatic timing-jump( W 10.05)",
         .kind = fkChecklist, .label = "8.", .fixedLine = 57, .column = 46},
        {.name = "ComboBoxOKXNAClassic9", .caption = "9. Jump distance indication (W 10.12)",
         .kind = fkChecklist, .label = "9.", .fixedLine = 58, .column = 46},
        {.name = "ComboBoxOKXNAClassic10",
         .caption = "10. Video Jump Distance measurement (W 10.12)", .kind = fkChecklist,
         .label = "10.", .fixedLine = 59, .column = 46},
        {.name = "ComboBoxClassic10Video", .caption = "Backup video tape", .kind = fkChoice,
         .label = "10.", .offset = 1, .fixedLine = 60, .column = 46, .width = 6,
         .choices = kBackupVideo},
    });
    // Second tab, items 11 to 19. Several items share one label and one line and differ only by
    // column: the three 16a rows at columns 16, 46 and 74, and the three 17a rows at 27, 55 and
    // 74. Rows with a check, such as the screen ratio or the GPS validation rows, are typed values
    // rather than checklist answers.
    AddRows(out, dtChecklist2, dsLabel, {
        {.name = "ComboBoxOKXNAClassic11", .caption = "11. Automatic timing-slalom (W 8.05)",
         .kind = fkChecklist, .label = "11.", .fixedLine = 62, .column = 61},
        {.name = "ComboBoxOKXNAClassic12",
         .caption = "12. Position and height of slalom towers (W 8.06 and W diagram 6)",
         .kind = fkChecklist, .label = "12.", .fixedLine = 63, .column = 46},
        {.name = "ComboBoxClassicSlalomOfficials", .caption = "12a. Slalom Officials (W 8.13) :",
         .kind = fkChoice, .label = "12a.", .fixedLine = 64, .column = 24, .width = 80,
         .choices = kSlalomOfficials},
        {.name = "ComboBoxOKXNAClassic13", .caption = "13. Slalom buoys (W 8.07)",
         .kind = fkChecklist, .label = "13.", .fixedLine = 65, .column = 46},
        {.name = "ComboBoxOKXNAClassic14",
         .caption = "14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)", .kind = fkChecklist,
         .label = "14.", .fixedLine = 67, .column = 46},
        {.name = "EditClassicSlalomVideoScreenRatio",
         .caption = "14a. Video Screen Width Ratio of Far Gates (minimum 20%)", .label = "14a.",
         .fixedLine = 68, .column = 61, .width = 4, .check = dcScreenRatio},
        {.name = "ComboBoxOKXNAClassic14b",
         .caption = "14b. Video recording is minimum 704x480 pixels @ minimum 25fps "
                    "(30fps if NTSC)",
         .kind = fkChecklist, .label = "14b.", .fixedLine = 69, .column = 83},
        {.name = "ComboBoxClassicSlalomBPMSManufacturer",
         .caption = "14c. Boat Path Monitoring System Used:", .kind = fkChoice, .label = "14c.",
         .fixedLine = 70, .column = 46, .width = 20, .choices = kBpmsManufacturer},
        {.name = "ComboBoxOKXNAClassic14d1i", .caption = "(i)  Self-Check using BPMS",
         .kind = fkChecklist, .label = "14d.", .offset = 1, .fixedLine = 72, .column = 85},
        {.name = "ComboBoxOKXNAClassic14d1ii", .caption = "(ii) Comparing to Official Survey",
         .kind = fkChecklist, .label = "14d.", .offset = 2, .fixedLine = 73, .column = 85},
        {.name = "EditClassicSlalomGPSValidationS1", .caption = "Centerline (Axe) - S1: (m)",
         .label = "14d.", .offset = 3, .fixedLine = 74, .column = 68, .width = 6,
         .check = dcGpsSlalomWidth},
        {.name = "EditClassicSlalomGPSValidationS6", .caption = "Centerline (Axe) - S6: (m)",
         .label = "14d.", .offset = 4, .fixedLine = 75, .column = 68, .width = 6,
         .check = dcGpsSlalomWidth},
        {.name = "ComboBoxOKXNAClassic14e",
         .caption = "14e. Video of required passes or BPMS Data forwarded to Confederation",
         .kind = fkChecklist, .label = "14e.", .fixedLine = 76, .column = 74},
        {.name = "EditClassicSlalomPathVideoFilename", .caption = "Filename or Method Used:",
         .label = "14e.", .offset = 1, .fixedLine = 77, .column = 33, .width = 60},
        {.name = "ComboBoxOKXNAClassic15", .caption = "15. Trick course checked (W diagram 3)",
         .kind = fkChecklist, .label = "15.", .fixedLine = 67, .column = 46},
        {.name = "ComboBoxOKXNAClassic16",
         .caption = "16. Position and height of trick towers (W 9.11)", .kind = fkChecklist,
         .label = "16.", .fixedLine = 68, .column = 46},
        {.name = "ComboBoxOKXNAClassic24", .caption = "5 Judges", .kind = fkChecklist,
         .label = "16a.", .fixedLine = 69, .column = 16},
        {.name = "ComboBoxOKXNAClassic25",
         .caption = "1 set  of 3 Judges with immediate Video replay", .kind = fkChecklist,
         .label = "16a.", .fixedLine = 69, .column = 46},
        {.name = "ComboBoxOKXNAClassic26",
         .caption = "2 sets  of 3 Judges with immediate Video replay", .kind = fkChecklist,
         .label = "16a.", .fixedLine = 69, .column = 74},
        {.name = "ComboBoxOKXNAClassic27", .caption = "17a. Video trick timing (W 9.14)",
         .kind = fkChecklist, .label = "17a.", .fixedLine = 71, .column = 27},
        {.name = "ComboBoxOKXNAClassic28", .caption = "operator: Additional Judge",
         .kind = fkChecklist, .label = "17a.", .fixedLine = 71, .column = 55},
        {.name = "ComboBoxOKXNAClassic29", .caption = "or Chief Judge", .kind = fkChecklist,
         .label = "17a.", .fixedLine = 71, .column = 74},
        {.name = "ComboBoxOKXNAClassic18", .caption = "18. VHS video/digital tricks (W 9.17)",
         .kind = fkChecklist, .label = "18.", .fixedLine = 72, .column = 46},
        {.name = "ComboBoxVideoTricksManufacturer",
         .caption = "19. Manufacturer of Video Tricks Timing system:", .kind = fkChoice,
         .label = "19a.", .fixedLine = 74, .column = 46, .width = 30, .choices = kVideoTricks},
    });
    // Third tab, items 20 to 22. Item 21 has two rows with the same label, split by variants, so
    // each kind gets only one row under "21.". After these rows, the loop that follows walks all
    // of out and makes every row with a four-character label starting "21" classic only. That
    // covers "21a." to "21d."; "21." has three characters and keeps the variants set here.
    AddRows(out, dtChecklist3, dsLabel, {
        {.name = "ComboBoxClassicSlalomCourse", .caption = "20. Slalom course type :",
         .kind = fkChoice, .label = "20.", .fixedLine = 76, .column = 23, .width = 40,
         .choices = kSlalomCourse},
        {.name = "ComboBoxOKXNAClassic20a",
         .caption = "20a. Boat course straightness checked visually", .kind = fkChecklist,
         .label = "20a.", .fixedLine = 89, .column = 49},
        {.name = "ComboBoxOKXNAClassic21", .caption = "21. Jump Boat Path Monitoring (W 8.15)",
         .kind = fkChecklist, .label = "21.", .fixedLine = 91, .column = 46, .variants = dvClassic},
        {.name = "ComboBoxOKXNADisabled21", .caption = "21. ASSG for Disabled V skiers :",
         .kind = fkChecklist, .label = "21.", .fixedLine = 77, .column = 46,
         .variants = dvDisabled},
        {.name = "ComboBoxOKXNAClassic21a",
         .caption = "21a. Video recording is minimum 704x480 pixels @ minimum 25fps "
                    "(30fps if NTSC)",
         .kind = fkChecklist, .label = "21a.", .fixedLine = 92, .column = 83},
        {.name = "ComboBoxClassicJumpBPMSManufacturer",
         .caption = "21b. Boat Path Monitoring System Used:", .kind = fkChoice, .label = "21b.",
         .fixedLine = 93, .column = 46, .width = 20, .choices = kBpmsManufacturer},
        {.name = "ComboBoxOKXNAClassic21c1i", .caption = "(i)  Self-Check using BPMS",
         .kind = fkChecklist, .label = "21c.", .offset = 1, .fixedLine = 95, .column = 85},
        {.name = "ComboBoxOKXNAClassic21c1ii", .caption = "(ii) Comparing to Official Survey",
         .kind = fkChecklist, .label = "21c.", .offset = 2, .fixedLine = 96, .column = 85},
        {.name = "EditClassicJumpGPSValidation180", .caption = "Centerline (Axe) - 180m: (m)",
         .label = "21c.", .offset = 3, .fixedLine = 97, .column = 68, .width = 6,
         .check = dcGpsJumpCentre},
        {.name = "ComboBoxOKXNAClassic21d",
         .caption = "21d. Video of required passes or BPMS Data forwarded to Confederation",
         .kind = fkChecklist, .label = "21d.", .fixedLine = 98, .column = 74},
        {.name = "EditClassicJumpPathVideoFilename", .caption = "Filename or Method Used:",
         .label = "21d.", .offset = 1, .fixedLine = 99, .column = 33, .width = 60},
        {.name = "ComboBoxOKXNAClassic22",
         .caption = "22. The ramp surface is a flat plane (W10.02f)", .kind = fkChecklist,
         .label = "22.", .fixedLine = 78, .column = 46},
    });
    // Items 21a to 21d are the jump boat-path panel, which only the classic kind shows.
    for (TDossierFieldDef &f : out)
        if (f.label.size() == 4 && f.label.starts_with("21"))
            f.variants = dvClassic;
}

// Builds the cableski checklist in one tab, placed by label in the same way as the classic one. It
// has fewer items, and the numbering skips 6 to 8, 11, 14 and 17.
void AddCableskiChecklist(std::vector<TDossierFieldDef> &out)
{
    AddRows(out, dtCableChecklist, dsLabel, {
        {.name = "ComboBoxOKXNACable1", .caption = "1. Cable Installation (CTR 8)",
         .kind = fkChecklist, .label = "1.", .fixedLine = 41, .column = 46},
        {.name = "ComboBoxOKXNACable2", .caption = "2. Speed Control (CTR 9)", .kind = fkChecklist,
         .label = "2.", .fixedLine = 42, .column = 46},
        {.name = "EditCableSpeedControlManufacturer", .caption = "Manufacturer:", .label = "2.",
         .offset = 1, .fixedLine = 43, .column = 14, .width = 32, .noticeLine = 15,
         .noticeColumn = 28},
        {.name = "ComboBoxOKXNACable3", .caption = "3. Backup timing devices (CTR 9)",
         .kind = fkChecklist, .label = "3.", .fixedLine = 44, .column = 46},
        {.name = "ComboBoxOKXNACable41", .caption = "Slalom", .kind = fkChecklist, .label = "4.",
         .offset = 1, .fixedLine = 46, .column = 46},
        {.name = "ComboBoxOKXNACable42", .caption = "Tricks", .kind = fkChecklist, .label = "4.",
         .offset = 2, .fixedLine = 47, .column = 46},
        {.name = "ComboBoxOKXNACable43", .caption = "Jump", .kind = fkChecklist, .label = "4.",
         .offset = 3, .fixedLine = 48, .column = 46},
        {.name = "ComboBoxOKXNACable44", .caption = "Handles", .kind = fkChecklist, .label = "4.",
         .offset = 4, .fixedLine = 49, .column = 46},
        {.name = "ComboBoxOKXNACable5",
         .caption = "5. Homologation notice posted before official training", .kind = fkChecklist,
         .label = "5.", .fixedLine = 50, .column = 58},
        {.name = "ComboBoxOKXNACable9", .caption = "9. Jump distance indication (CTR 11.7)",
         .kind = fkChecklist, .label = "9.", .fixedLine = 52, .column = 46},
        {.name = "ComboBoxOKXNACable10",
         .caption = "10.Video Jump Distance measurement (CTR 11.12)", .kind = fkChecklist,
         .label = "10.", .fixedLine = 53, .column = 48},
        {.name = "EditVideoJumpManufacturer", .caption = "Manufacturer:", .label = "10.",
         .offset = 1, .fixedLine = 54, .column = 14, .width = 32},
        {.name = "ComboBoxOKXNACable12",
         .caption = "12.Position and height of slalom towers (CTR 12.9)", .kind = fkChecklist,
         .label = "12.", .fixedLine = 56, .column = 53},
        {.name = "ComboBoxCable12a", .caption = "12a. Slalom Officials (CTR 15.2) :",
         .kind = fkChoice, .label = "12a.", .fixedLine = 57, .column = 35, .width = 20,
         .choices = kCable12a},
        {.name = "ComboBoxOKXNACable13", .caption = "13.Slalom buoys (CTR 12.4)",
         .kind = fkChecklist, .label = "13.", .fixedLine = 58, .column = 46},
        {.name = "ComboBoxOKXNACable15", .caption = "15.Trick course checked (CTR diagram 11)",
         .kind = fkChecklist, .label = "15.", .fixedLine = 59, .column = 46},
        {.name = "ComboBoxCable16", .caption = "16. Tricks Judges (CTR 15.2) :", .kind = fkChoice,
         .label = "16.", .fixedLine = 60, .column = 31, .width = 40, .choices = kCable16},
        {.name = "ComboBoxOKXNACable181", .caption = "18. Video Tricks Timing", .kind = fkChecklist,
         .label = "18.", .fixedLine = 62, .column = 26},
        {.name = "ComboBoxOKXNACable182", .caption = "operator: Additional Judge",
         .kind = fkChecklist, .label = "18.", .fixedLine = 62, .column = 54},
        {.name = "ComboBoxOKXNACable183", .caption = "or Chief Judge", .kind = fkChecklist,
         .label = "18.", .fixedLine = 62, .column = 73},
        {.name = "ComboBoxOKXNACable19", .caption = "19. Digital video tricks recording",
         .kind = fkChecklist, .label = "19.", .fixedLine = 63, .column = 39},
    });
    // Item 20 has no label, so it is added in a separate dsFixed call to the same tab and is
    // placed only by its fixed line, 65.
    AddRows(out, dtCableChecklist, dsFixed, {
        {.name = "EditTricksTimingManufacturer",
         .caption = "20.Manufacturer of Video Tricks Timing system:", .fixedLine = 65, .column = 46,
         .width = 30},
    });
}

// "Top edge to 6.50m line (CTR 11.4b,h)": the cableski line captions follow its ramp table, the
// 1m65 row's shortest and the 1m80 row's longest length.
std::string CableskiLineCaption(long double length)
{
    // The fixed text of the caption is 32 characters, leaving room for the number. snprintf cuts
    // any longer result to 63 characters and ends it with a null byte.
    char caption[64];
    // %3.2f prints two decimals, so a length of 6.5 gives "Top edge to 6.50m line (CTR 11.4b,h)".
    // The value is converted to double because %f reads a double from the variadic call.
    std::snprintf(caption, sizeof caption, "Top edge to %3.2fm line (CTR 11.4b,h)", double(length));
    // The returned std::string is copied from the buffer up to its null byte.
    return caption;
}

// Builds the jump ramp block, found at offsets below the ramp heading. The cableski form gets the
// same rows, lines, columns and checks; only the captions change, naming CTR rules instead of W
// rules.
void AddJumpRamp(std::vector<TDossierFieldDef> &out, bool cableski)
{
    // Static, so the string_view taken from it in the rows below stays valid after AddJumpRamp
    // returns. It is computed once, on the first call, from the cableski ramp table, whichever
    // form that call builds.
    static const std::string kCableLine650 =
        CableskiLineCaption(RampLimits(etCableskiDossier, rr165).minLength) + ", left side (m)";
    // Same for the 7.00m caption, but built from the longest length of the 1m80 row rather than
    // the shortest of the 1m65 row.
    static const std::string kCableLine700 =
        CableskiLineCaption(RampLimits(etCableskiDossier, rr180).maxLength) + ", left side (m)";
    // The cableski captions name the cableski rules and its ramp table's line lengths.
    const bool c = cableski;
    AddRows(out, dtJump, dsJumpRamp, {
        {.name = "EditRampWidthAtTop",
         .caption = c ? "Width (CTR 11.4a) at top (m)" : "Width (W 10.02a) at top (m)", .offset = 1,
         .fixedLine = 98, .column = 54, .width = 4, .check = dcRampWidth},
        {.name = "EditRampWidthAtBottom", .caption = "at bottom (m)", .offset = 2, .fixedLine = 99,
         .column = 54, .width = 4, .check = dcRampWidth},
        {.name = "EditRampLength650Left",
         .caption = c ? std::string_view(kCableLine650)
                      : "Top edge to 6.50m line (W 10.02b,h), left side (m)",
         .offset = 3, .fixedLine = 100, .column = 54, .width = 4, .check = dcLength650},
        {.name = "EditRampLength650Right", .caption = "Right side (m)", .offset = 4,
         .fixedLine = 101, .column = 54, .width = 4, .check = dcLength650},
        {.name = "EditRampLength700Left",
         .caption = c ? std::string_view(kCableLine700)
                      : "Top edge to 7,00m line (W 10.02b,h), left side (m)",
         .offset = 3, .fixedLine = 100, .column = 84, .width = 4, .check = dcOldLength700},
        {.name = "EditRampLength700Right", .caption = "Right side (m)", .offset = 4,
         .fixedLine = 101, .column = 84, .width = 4, .check = dcOldLength700},
        {.name = "EditRampWaterLineLeft",
         .caption = c ? "Top edge to water line (CTR 11.4b,h), left side (m)"
                      : "Top edge to water line (W 10.02b,h), left side (m)",
         .offset = 5, .fixedLine = 102, .column = 84, .width = 4, .check = dcWaterLine},
        {.name = "EditRampWaterLineRight", .caption = "Right side (m)", .offset = 6,
         .fixedLine = 103, .column = 84, .width = 4, .check = dcWaterLine},
        {.name = "EditRampLengthUnderWater680",
         .caption = c ? "Length underwater from 7.00m line (CTR 11.4c)   (m)"
                      : "Length underwater from 7.00m line (W 10.02c)   (m)",
         .offset = 7, .fixedLine = 104, .column = 54, .width = 4, .check = dcUnderWater},
        {.name = "EditDiagonalDeviation", .caption = "Diagonal measurement (cm)", .offset = 10,
         .fixedLine = 107, .column = 54, .width = 3, .check = dcOldDeviation},
        {.name = "EditCenterDeviation", .caption = "Center measurement (cm)", .offset = 11,
         .fixedLine = 108, .column = 54, .width = 3, .check = dcOldDeviation},
        {.name = "EditMaxDeviationPoint", .caption = "Max deviation point from top of jump (m)",
         .offset = 12, .fixedLine = 109, .column = 54, .width = 4, .check = dcOldDeviation},
        {.name = "ComboBoxOKXNAApronUnderWater",
         .caption = c ? "Apron under water (CTR 11.4g)" : "Apron under water (W 10.02g)",
         .kind = fkChecklist, .offset = 14, .fixedLine = 111, .column = 50},
        {.name = "ComboBoxOKXNAApronFullLength",
         .caption = c ? "Apron full length (CTR 11.4g)" : "Apron full length (W 10.02g)",
         .kind = fkChecklist, .offset = 15, .fixedLine = 112, .column = 50},
        {.name = "ComboBoxOKXNASightingLine",
         .caption = c ? "Sighting line (CTR 11.4i)" : "Sighting line (W 10.02i)",
         .kind = fkChecklist, .offset = 16, .fixedLine = 113, .column = 50},
        {.name = "ComboBoxOKXNASecureAnchoring",
         .caption = c ? "Secure anchoring (CTR 11.4i)" : "Secure anchoring (W 10.02i)",
         .kind = fkChecklist, .offset = 17, .fixedLine = 114, .column = 50},
        {.name = "EditRampHeight",
         .caption = c ? "Apron Angle  (CTR 11.4k) Jump height (m)"
                      : "Apron Angle  (W 10.02k) Jump height (m)",
         .offset = 22, .fixedLine = 119, .column = 50, .width = 4, .check = dcApron},
        {.name = "EditApronLength",
         .caption = "Length of edge of apron from top corner to water (m)", .offset = 23,
         .fixedLine = 120, .column = 50, .width = 4, .check = dcApron},
        {.name = "EditApronRatio", .caption = "ratio of Length/height (min:0.5, max:0.883)",
         .offset = 25, .fixedLine = 122, .column = 20, .width = 5, .flags = ffComputed},
    });
}

// The ramp rows below "RAMP SETTING": the row, its offset and fixed line, its kinds.
struct TOlderRampRow {
    // Ramp row of the shared ramp table that this entry places.
    TRampRow row;
    // Text passed to RampSettingField along with the row, such as "150" for rr150.
    std::string_view suffix;
    // Lines below the RAMP SETTING heading. rr135 and rr100 share offset 6 and are split by
    // variants.
    int offset;
    // Line used when the heading is missing; in this table it is the offset plus 125.
    int fixedLine;
    // Kinds that show the row: both kinds, classic only, or disabled only.
    std::uint8_t variants;
};
constexpr std::array<TOlderRampRow, kRampRowCount> kOlderRampRows = {{
    {rr150, "150", 3, 128, dvBoth},
    {rr165, "165", 4, 129, dvBoth},
    {rr180, "180", 5, 130, dvBoth},
    {rr135, "135", 6, 131, dvClassic},
    {rr100, "100", 6, 131, dvDisabled},
    {rr125, "125", 7, 132, dvDisabled},
}};
// Adds the ramp setting values, one field per value index for each kept row. RampSettingField
// builds each field, with the names vector passed along.
void AddRampSetting(std::vector<TDossierFieldDef> &out, std::vector<std::string> &names,
                    bool cableski)
{
    // Reserves room for one name per row and value of the whole table, even when the cableski form
    // skips rows.
    names.reserve(kOlderRampRows.size() * kRampValueCount);
    for (const TOlderRampRow &row : kOlderRampRows) {
        // The cableski form keeps only the 1m50, 1m65 and 1m80 rows, so it gets three rows of
        // values; the classic form gets all six rows, each with its variants.
        if (cableski && row.row != rr150 && row.row != rr165 && row.row != rr180)
            continue;
        // Each value index v, from 0 to kRampValueCount - 1, becomes one field on that row's line.
        for (int v = 0; v < kRampValueCount; ++v)
            out.push_back(RampSettingField(names, row.row, row.suffix, v, row.offset,
                                           row.fixedLine, row.variants));
    }
}

// Builds the video-jump block below its heading: survey and video X and Y positions of the 40 m
// buoy, the third buoy and the 60 m buoy, then the jump system maker.
void AddVideoJump(std::vector<TDossierFieldDef> &out)
{
    AddRows(out, dtMeasurement, dsVideoJump, {
        {.name = "Edit40mSurveyX", .caption = "40 m buoy, survey X", .offset = 3, .fixedLine = 87,
         .column = 19, .width = 6},
        {.name = "Edit40mSurveyY", .caption = "40 m buoy, survey Y", .offset = 3, .fixedLine = 87,
         .column = 31, .width = 6},
        {.name = "Edit40mVideoX", .caption = "40 m buoy, video X", .offset = 4, .fixedLine = 88,
         .column = 19, .width = 6},
        {.name = "Edit40mVideoY", .caption = "40 m buoy, video Y", .offset = 4, .fixedLine = 88,
         .column = 31, .width = 6},
        {.name = "Edit3rdSurveyX", .caption = "Third buoy, survey X", .offset = 3, .fixedLine = 87,
         .column = 63, .width = 6},
        {.name = "Edit3rdSurveyY", .caption = "Third buoy, survey Y", .offset = 3, .fixedLine = 87,
         .column = 75, .width = 6},
        {.name = "Edit3rdVideoX", .caption = "Third buoy, video X", .offset = 4, .fixedLine = 88,
         .column = 63, .width = 6},
        {.name = "Edit3rdVideoY", .caption = "Third buoy, video Y", .offset = 4, .fixedLine = 88,
         .column = 75, .width = 6},
        {.name = "Edit60mSurveyX", .caption = "60 m buoy, survey X", .offset = 7, .fixedLine = 91,
         .column = 19, .width = 6},
        {.name = "Edit60mSurveyY", .caption = "60 m buoy, survey Y", .offset = 7, .fixedLine = 91,
         .column = 31, .width = 6},
        {.name = "Edit60mVideoX", .caption = "60 m buoy, video X", .offset = 8, .fixedLine = 92,
         .column = 19, .width = 6},
        {.name = "Edit60mVideoY", .caption = "60 m buoy, video Y", .offset = 8, .fixedLine = 92,
         .column = 31, .width = 6},
        {.name = "ComboBoxJumpSystem", .caption = "Jump system manufacturer :", .kind = fkChoice,
         .offset = 10, .fixedLine = 94, .column = 36, .width = 20, .choices = kJumpSystem},
    });
}

// Fills one form. The cableski flag picks the year, kinds, templates, site-code file, homologation
// list and checklist; the rows are then appended in a fixed order of sections.
TDossierFormDef MakeOlderForm(bool cableski)
{
    TDossierFormDef form;
    form.year = cableski ? 2026 : 2022;
    form.older = true;
    form.cableskiFolder = cableski;
    form.classicKind = cableski ? etCableskiDossier : etClassicDossier;
    // The cableski form has no disabled kind. Because of this etUnknown, OlderDossierFormOf
    // excludes etUnknown when it compares against disabledKind.
    form.disabledKind = cableski ? etUnknown : etDisabledDossier;
    form.classicTemplate = cableski ? "Cab2026.txt" : "Homo2022.txt";
    // No disabled template for cableski, matching its missing disabled kind.
    form.disabledTemplate = cableski ? "" : "Dis2022.txt";
    form.noticeTemplate = "Notice.txt";
    form.siteCodeFile = cableski ? "CableSiteCodes.txt" : "SiteCodes.txt";
    form.federationMark = "International Water Ski Federation";
    form.fewestLines = cableski ? 126 : 200;
    // Both branches are built as TDossierChoices so the conditional has one type. The two arrays
    // differ in size, 6 and 9 entries, so they could not be its operands directly.
    form.classicHomologation = cableski ? TDossierChoices(kHomologationCableski)
                                        : TDossierChoices(kHomologationClassic);
    form.disabledHomologation = kHomologationDisabled;
    // One names vector per form, indexed by the cableski flag. It is static so the names outlive
    // MakeOlderForm, and the two forms' names stay apart.
    static std::vector<std::string> rampNames[2];
    // Sections are appended in this order, so within form.fields the competition rows come first
    // and the video-jump rows, or the notice row, come last.
    AddCompetition(form.fields, cableski);
    if (cableski)
        AddCableskiChecklist(form.fields);
    else
        AddClassicChecklist(form.fields);
    AddJumpRamp(form.fields, cableski);
    // The cableski form uses slot 1 and the classic form slot 0.
    AddRampSetting(form.fields, rampNames[cableski ? 1 : 0], cableski);
    AddVideoJump(form.fields);
    // Only the classic form gets the notice-only speed-control row. It sets a notice position and
    // no template line.
    if (!cableski) {
        AddRows(form.fields, dtNotice, dsFixed, {
            {.name = "ComboBoxSpeedControlTrickMode",
             .caption = "Speed control mode for tricks (if applicable):", .kind = fkChoice,
             .width = 24, .choices = kTrickMode, .flags = ffNoticeOnly, .noticeLine = 19,
             .noticeColumn = 33},
        });
    }
    // The finished form is returned by value; OlderDossierFormOf stores it in its static array.
    return form;
}

// clang-format on

} // namespace

// Returns the older form that serves a dossier kind, or nullptr when neither form does.
const TDossierFormDef *OlderDossierFormOf(TElementType kind)
{
    // A local static is initialized once, on the first call, even when several threads call at
    // once. The classic form is built first, then the cableski form, and the pointers returned
    // into the array stay valid for the rest of the program.
    static const std::array<TDossierFormDef, 2> forms = {MakeOlderForm(false), MakeOlderForm(true)};
    // The classic form matches etClassicDossier and etDisabledDossier, the cableski form only
    // etCableskiDossier; for example, etDisabledDossier returns the first entry. The kind !=
    // etUnknown test keeps etUnknown from matching the cableski form's disabledKind.
    for (const TDossierFormDef &form : forms)
        if (kind == form.classicKind || (kind == form.disabledKind && kind != etUnknown))
            return &form;
    // Any other kind, etUnknown included, gets nullptr.
    return nullptr;
}

} // namespace zandavo
