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

using namespace dossier_rows;

constexpr std::array<std::string_view, 9> kHomologationClassic = {"",
                                                                  "R=Record Capability",
                                                                  "L=Ranking List",
                                                                  "M=Limited Ranking List",
                                                                  "N=Normal (Not list capable)",
                                                                  "E=Awsa standard",
                                                                  "F=Federal",
                                                                  "G=Regional",
                                                                  "X=Not homologated"};
constexpr std::array<std::string_view, 5> kHomologationDisabled = {"", "R=Record Capability",
                                                                   "L=Ranking List", "N=Normal",
                                                                   "X=Not homologated"};
constexpr std::array<std::string_view, 6> kHomologationCableski = {
    "",         "R=Record Capability", "L=Ranking List",
    "N=Normal", "W=Who-beats-who",     "X=Not homologated"};
constexpr std::array<std::string_view, 3> kCompetType = {"", "International", "National"};
constexpr std::array<std::string_view, 2> kYesNo = {"Yes", "No"};
constexpr std::array<std::string_view, 3> kSpeedControl = {"Zero Off", "Perfect Pass", "SurePath"};
constexpr std::array<std::string_view, 3> kBackupVideo = {"", "Video", "Meters"};
constexpr std::array<std::string_view, 5> kSlalomOfficials = {
    "1 boat judge + 4 judges, 2 on each side of the lake",
    "1 boat judge + 2 judges on one side + 1 judge on the other side",
    "1 boat judge + 2 judges, 1 on each side of the lake",
    "1 boat judge + 2 central tower with boat video",
    "1 boat judge + 2 central tower without boat video (E&Aa Normal Homolog.)"};
constexpr std::array<std::string_view, 5> kBpmsManufacturer = {"Video", "Sure-Path", "SplashEye",
                                                               "Corson", "Other"};
constexpr std::array<std::string_view, 5> kVideoTricks = {"Corson", "B\xF6ttcher", "Loreto",
                                                          "SplashEye", "Video Stopwatch"};
constexpr std::array<std::string_view, 5> kSlalomCourse = {"Four lines floating course",
                                                           "Single anchor buoys",
                                                           "Center Line Frame per rules",
                                                           "Cross-Wire",
                                                           "Other (expain in remarks)"};
constexpr std::array<std::string_view, 3> kCable12a = {"", "5 Judges", "3 Judges + Video"};
constexpr std::array<std::string_view, 4> kCable16 = {"", "5 Judges with immediate video review",
                                                      "3 Judges with immediate video review",
                                                      "5 Judges, no immediate video review"};
constexpr std::array<std::string_view, 5> kJumpSystem = {"Corson", "B\xF6ttcher", "Loreto",
                                                         "SplashEye", "Video Tape Measure"};
constexpr std::array<std::string_view, 2> kTrickMode = {"Classic", "Wakeboard"};

struct TRow {
    std::string_view name;
    std::string_view caption;
    K kind;
    T tab;
    S section;
    std::string_view label; // dsLabel; else unused
    int offset;
    int fixedLine;
    int column;
    int width = 2;
    TRowOptions options = {};
};

TDossierFieldDef Def(const TRow &r)
{
    TDossierFieldDef f;
    CopySharedRowFields(f, r);
    f.tab = r.tab;
    f.section = r.section;
    f.label = r.label;
    f.width = r.kind == K::fkChecklist ? 2 : r.width;
    return f;
}

void Add(std::vector<TDossierFieldDef> &out, std::initializer_list<TRow> rows)
{
    for (const TRow &r : rows)
        out.push_back(Def(r));
}

// The form tables below are laid out by hand: a row to a line where it fits, a row's options
// in its last braces.
// clang-format off

constexpr S kFix = S::dsFixed;
constexpr S kLab = S::dsLabel;
constexpr T kComp = T::dtCompetition;

void AddCompetition(std::vector<TDossierFieldDef> &out, bool cableski)
{
    Add(out, {
        {"EditCompetitionCode", "Code of competition :", K::fkText, kComp, kFix, {}, 0, 13, 21, 10},
        {"cxLookupComboBoxSiteCode", "Site code :", K::fkSiteCode, kComp, kFix, {}, 0, 13, 51, 10},
        {"EditCompetitionName", "Name of competition:", K::fkText, kComp, kFix, {}, 0, 14, 21, 60,
         {{}, C::dcNone, dvBoth, ffNone, 3, 17}},
        {"EditCompetitionDate1", "Date: From : (dd/mm/yyyy)", K::fkTypedDate, kComp, kFix, {},
         0, 15, 6, 10, {{}, C::dcNone, dvBoth, ffNone, 4, 6}},
        {"EditCompetitionDate2", "To :", K::fkTypedDate, kComp, kFix, {}, 0, 15, 20, 10,
         {{}, C::dcNone, dvBoth, ffNone, 4, 20}},
        {"EditCompetitionVenue", "Venue:", K::fkText, kComp, kFix, {}, 0, 16, 7, 60},
        {"ComboBoxOrganizingCountry", "Organizing Country:", K::fkChoice, kComp, kFix, {}, 0, 17,
         20, 60, {DossierCountries()}},
        // Hidden for the disabled kind.
        {"EditSiteGPSCoors",
         "GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :", K::fkText, kComp,
         kFix, {}, 0, 18, 23, 40, {{}, C::dcNone, dvClassic}},
        {"ComboBoxCompetType", "Type of competition:", K::fkChoice, kComp, kFix, {}, 0, 19, 24,
         32, {kCompetType}},
        {"ComboBoxCashPrizes", "Were cash prizes or merchandise awarded (Yes/No)", K::fkChoice,
         kComp, kFix, {}, 0, 20, 51, 3, {kYesNo}},
        {"EditCashPrizes", "Amount :", K::fkText, kComp, kFix, {}, 0, 20, 65, 10},
    });
    for (int event = 0; event < 3; ++event)
        for (int round = 0; round < 4; ++round)
            Add(out, {{kHomologationRoundNames[std::size_t(event * 4 + round)], "", K::fkChoice,
                       kComp, kFix, {}, 0, 26 + event, 12 + 9 * round, 1,
                       {{}, C::dcNone, dvBoth, ffHomologation, 11 + event, 11 + 9 * round}}});
    (void)cableski;
}

void AddClassicChecklist(std::vector<TDossierFieldDef> &out)
{
    constexpr T t1 = T::dtChecklist1;
    constexpr T t2 = T::dtChecklist2;
    constexpr T t3 = T::dtChecklist3;
    constexpr K ck = K::fkChecklist;
    Add(out, {
        {"ComboBoxOKXNAClassic1", "1. Boats and equipment (W 5.01)", ck, t1, kLab, "1.", 0, 41, 46},
        {"ComboBox2Manufacturer", "Manufacturer:", K::fkChoice, t1, kLab, "2.", 1, 43, 14, 30,
         {kSpeedControl, C::dcNone, dvBoth, ffNone, 15, 28}},
        {"Edit2SoftwareVersion", "Software Version:", K::fkText, t1, kLab, "2.", 2, 44, 18, 20,
         {{}, C::dcNone, dvBoth, ffNone, 17, 18}},
        {"ComboBoxOKXNAClassic2Slalom", "Slalom", ck, t1, kLab, "2.", 3, 45, 46},
        {"ComboBoxOKXNAClassic2Tricks", "Tricks", ck, t1, kLab, "2.", 4, 46, 46},
        {"ComboBoxOKXNAClassic2Jump", "Jump", ck, t1, kLab, "2.", 5, 47, 46},
        {"ComboBoxOKXNAClassic3", "3. Arrangement for checking skis (W 5.08)", ck, t1, kLab, "3.",
         0, 48, 46},
        {"ComboBoxOKXNAClassic4Slalom", "Slalom", ck, t1, kLab, "4.", 1, 50, 46},
        {"ComboBoxOKXNAClassic4Jump", "Jump", ck, t1, kLab, "4.", 2, 51, 46},
        {"ComboBoxOKXNAClassic4Handles", "Handles", ck, t1, kLab, "4.", 3, 52, 46},
        {"ComboBoxOKXNAClassic5",
         "5. Arrangement for checking of skier supplied handles (W 5.11)", ck, t1, kLab, "5.", 1,
         54, 46},
        {"ComboBoxOKXNAClassic7", "7. Homologation notice posted before start", ck, t1, kLab,
         "7.", 0, 56, 46},
        {"ComboBoxOKXNAClassic8", "8. Automatic timing-jump( W 10.05)", ck, t1, kLab, "8.", 0, 57,
         46},
        {"ComboBoxOKXNAClassic9", "9. Jump distance indication (W 10.12)", ck, t1, kLab, "9.", 0,
         58, 46},
        {"ComboBoxOKXNAClassic10", "10. Video Jump Distance measurement (W 10.12)", ck, t1, kLab,
         "10.", 0, 59, 46},
        {"ComboBoxClassic10Video", "Backup video tape", K::fkChoice, t1, kLab, "10.", 1, 60, 46, 6,
         {kBackupVideo}},
        {"ComboBoxOKXNAClassic11", "11. Automatic timing-slalom (W 8.05)", ck, t2, kLab, "11.", 0,
         62, 61},
        {"ComboBoxOKXNAClassic12",
         "12. Position and height of slalom towers (W 8.06 and W diagram 6)", ck, t2, kLab, "12.",
         0, 63, 46},
        {"ComboBoxClassicSlalomOfficials", "12a. Slalom Officials (W 8.13) :", K::fkChoice, t2,
         kLab, "12a.", 0, 64, 24, 80, {kSlalomOfficials}},
        {"ComboBoxOKXNAClassic13", "13. Slalom buoys (W 8.07)", ck, t2, kLab, "13.", 0, 65, 46},
        {"ComboBoxOKXNAClassic14", "14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)", ck,
         t2, kLab, "14.", 0, 67, 46},
        {"EditClassicSlalomVideoScreenRatio",
         "14a. Video Screen Width Ratio of Far Gates (minimum 20%)", K::fkText, t2, kLab, "14a.",
         0, 68, 61, 4, {{}, C::dcScreenRatio}},
        {"ComboBoxOKXNAClassic14b",
         "14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)", ck, t2,
         kLab, "14b.", 0, 69, 83},
        {"ComboBoxClassicSlalomBPMSManufacturer", "14c. Boat Path Monitoring System Used:",
         K::fkChoice, t2, kLab, "14c.", 0, 70, 46, 20, {kBpmsManufacturer}},
        {"ComboBoxOKXNAClassic14d1i", "(i)  Self-Check using BPMS", ck, t2, kLab, "14d.", 1, 72,
         85},
        {"ComboBoxOKXNAClassic14d1ii", "(ii) Comparing to Official Survey", ck, t2, kLab, "14d.",
         2, 73, 85},
        {"EditClassicSlalomGPSValidationS1", "Centerline (Axe) - S1: (m)", K::fkText,
         t2, kLab, "14d.", 3, 74, 68, 6, {{}, C::dcGpsSlalomWidth}},
        {"EditClassicSlalomGPSValidationS6", "Centerline (Axe) - S6: (m)", K::fkText,
         t2, kLab, "14d.", 4, 75, 68, 6, {{}, C::dcGpsSlalomWidth}},
        {"ComboBoxOKXNAClassic14e",
         "14e. Video of required passes or BPMS Data forwarded to Confederation", ck, t2, kLab,
         "14e.", 0, 76, 74},
        {"EditClassicSlalomPathVideoFilename", "Filename or Method Used:", K::fkText, t2, kLab,
         "14e.", 1, 77, 33, 60},
        {"ComboBoxOKXNAClassic15", "15. Trick course checked (W diagram 3)", ck, t2, kLab, "15.",
         0, 67, 46},
        {"ComboBoxOKXNAClassic16", "16. Position and height of trick towers (W 9.11)", ck, t2,
         kLab, "16.", 0, 68, 46},
        {"ComboBoxOKXNAClassic24", "5 Judges", ck, t2, kLab, "16a.", 0, 69, 16},
        {"ComboBoxOKXNAClassic25", "1 set  of 3 Judges with immediate Video replay", ck, t2, kLab,
         "16a.", 0, 69, 46},
        {"ComboBoxOKXNAClassic26", "2 sets  of 3 Judges with immediate Video replay", ck, t2,
         kLab, "16a.", 0, 69, 74},
        {"ComboBoxOKXNAClassic27", "17a. Video trick timing (W 9.14)", ck, t2, kLab, "17a.", 0, 71,
         27},
        {"ComboBoxOKXNAClassic28", "operator: Additional Judge", ck, t2, kLab, "17a.", 0, 71, 55},
        {"ComboBoxOKXNAClassic29", "or Chief Judge", ck, t2, kLab, "17a.", 0, 71, 74},
        {"ComboBoxOKXNAClassic18", "18. VHS video/digital tricks (W 9.17)", ck, t2, kLab, "18.", 0,
         72, 46},
        {"ComboBoxVideoTricksManufacturer", "19. Manufacturer of Video Tricks Timing system:",
         K::fkChoice, t2, kLab, "19a.", 0, 74, 46, 30, {kVideoTricks}},
        {"ComboBoxClassicSlalomCourse", "20. Slalom course type :", K::fkChoice, t3, kLab, "20.",
         0, 76, 23, 40, {kSlalomCourse}},
        {"ComboBoxOKXNAClassic20a", "20a. Boat course straightness checked visually", ck, t3, kLab,
         "20a.", 0, 89, 49},
        {"ComboBoxOKXNAClassic21", "21. Jump Boat Path Monitoring (W 8.15)", ck, t3, kLab, "21.",
         0, 91, 46, 2, {{}, C::dcNone, dvClassic}},
        {"ComboBoxOKXNADisabled21", "21. ASSG for Disabled V skiers :", ck, t3, kLab, "21.", 0,
         77, 46, 2, {{}, C::dcNone, dvDisabled}},
        {"ComboBoxOKXNAClassic21a",
         "21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)", ck, t3,
         kLab, "21a.", 0, 92, 83},
        {"ComboBoxClassicJumpBPMSManufacturer", "21b. Boat Path Monitoring System Used:",
         K::fkChoice, t3, kLab, "21b.", 0, 93, 46, 20, {kBpmsManufacturer}},
        {"ComboBoxOKXNAClassic21c1i", "(i)  Self-Check using BPMS", ck, t3, kLab, "21c.", 1, 95,
         85},
        {"ComboBoxOKXNAClassic21c1ii", "(ii) Comparing to Official Survey", ck, t3, kLab, "21c.",
         2, 96, 85},
        {"EditClassicJumpGPSValidation180", "Centerline (Axe) - 180m: (m)", K::fkText,
         t3, kLab, "21c.", 3, 97, 68, 6, {{}, C::dcGpsJumpCentre}},
        {"ComboBoxOKXNAClassic21d",
         "21d. Video of required passes or BPMS Data forwarded to Confederation", ck, t3, kLab,
         "21d.", 0, 98, 74},
        {"EditClassicJumpPathVideoFilename", "Filename or Method Used:", K::fkText, t3, kLab,
         "21d.", 1, 99, 33, 60},
        {"ComboBoxOKXNAClassic22", "22. The ramp surface is a flat plane (W10.02f)", ck, t3, kLab,
         "22.", 0, 78, 46},
    });
    // Items 21a to 21d are the jump boat-path panel, which only the classic kind shows.
    for (TDossierFieldDef &f : out)
        if (f.label.size() == 4 && f.label.starts_with("21"))
            f.variants = dvClassic;
}

void AddCableskiChecklist(std::vector<TDossierFieldDef> &out)
{
    constexpr T t = T::dtCableChecklist;
    constexpr K ck = K::fkChecklist;
    Add(out, {
        {"ComboBoxOKXNACable1", "1. Cable Installation (CTR 8)", ck, t, kLab, "1.", 0, 41, 46},
        {"ComboBoxOKXNACable2", "2. Speed Control (CTR 9)", ck, t, kLab, "2.", 0, 42, 46},
        {"EditCableSpeedControlManufacturer", "Manufacturer:", K::fkText, t, kLab, "2.", 1, 43, 14,
         32, {{}, C::dcNone, dvBoth, ffNone, 15, 28}},
        {"ComboBoxOKXNACable3", "3. Backup timing devices (CTR 9)", ck, t, kLab, "3.", 0, 44, 46},
        {"ComboBoxOKXNACable41", "Slalom", ck, t, kLab, "4.", 1, 46, 46},
        {"ComboBoxOKXNACable42", "Tricks", ck, t, kLab, "4.", 2, 47, 46},
        {"ComboBoxOKXNACable43", "Jump", ck, t, kLab, "4.", 3, 48, 46},
        {"ComboBoxOKXNACable44", "Handles", ck, t, kLab, "4.", 4, 49, 46},
        {"ComboBoxOKXNACable5", "5. Homologation notice posted before official training", ck, t,
         kLab, "5.", 0, 50, 58},
        {"ComboBoxOKXNACable9", "9. Jump distance indication (CTR 11.7)", ck, t, kLab, "9.", 0, 52,
         46},
        {"ComboBoxOKXNACable10", "10.Video Jump Distance measurement (CTR 11.12)", ck, t, kLab,
         "10.", 0, 53, 48},
        {"EditVideoJumpManufacturer", "Manufacturer:", K::fkText, t, kLab, "10.", 1, 54, 14, 32},
        {"ComboBoxOKXNACable12", "12.Position and height of slalom towers (CTR 12.9)", ck, t, kLab,
         "12.", 0, 56, 53},
        {"ComboBoxCable12a", "12a. Slalom Officials (CTR 15.2) :", K::fkChoice, t, kLab, "12a.", 0,
         57, 35, 20, {kCable12a}},
        {"ComboBoxOKXNACable13", "13.Slalom buoys (CTR 12.4)", ck, t, kLab, "13.", 0, 58, 46},
        {"ComboBoxOKXNACable15", "15.Trick course checked (CTR diagram 11)", ck, t, kLab, "15.", 0,
         59, 46},
        {"ComboBoxCable16", "16. Tricks Judges (CTR 15.2) :", K::fkChoice, t, kLab, "16.", 0, 60,
         31, 40, {kCable16}},
        {"ComboBoxOKXNACable181", "18. Video Tricks Timing", ck, t, kLab, "18.", 0, 62, 26},
        {"ComboBoxOKXNACable182", "operator: Additional Judge", ck, t, kLab, "18.", 0, 62, 54},
        {"ComboBoxOKXNACable183", "or Chief Judge", ck, t, kLab, "18.", 0, 62, 73},
        {"ComboBoxOKXNACable19", "19. Digital video tricks recording", ck, t, kLab, "19.", 0, 63,
         39},
        {"EditTricksTimingManufacturer", "20.Manufacturer of Video Tricks Timing system:",
         K::fkText, t, kFix, {}, 0, 65, 46, 30},
    });
}

// "Top edge to 6.50m line (CTR 11.4b,h)": the cableski line captions follow its ramp table, the
// 1m65 row's shortest and the 1m80 row's longest length.
std::string CableskiLineCaption(long double length)
{
    char caption[64];
    std::snprintf(caption, sizeof caption, "Top edge to %3.2fm line (CTR 11.4b,h)", double(length));
    return caption;
}

void AddJumpRamp(std::vector<TDossierFieldDef> &out, bool cableski)
{
    static const std::string kCableLine650 =
        CableskiLineCaption(RampLimits(etCableskiDossier, rr165).minLength) + ", left side (m)";
    static const std::string kCableLine700 =
        CableskiLineCaption(RampLimits(etCableskiDossier, rr180).maxLength) + ", left side (m)";
    constexpr T t = T::dtJump;
    constexpr S j = S::dsJumpRamp;
    constexpr K tx = K::fkText;
    constexpr K ck = K::fkChecklist;
    // The cableski captions name the cableski rules and its ramp table's line lengths.
    const bool c = cableski;
    Add(out, {
        {"EditRampWidthAtTop", c ? "Width (CTR 11.4a) at top (m)" : "Width (W 10.02a) at top (m)",
         tx, t, j, {}, 1, 98, 54, 4, {{}, C::dcRampWidth}},
        {"EditRampWidthAtBottom", "at bottom (m)", tx, t, j, {}, 2, 99, 54, 4,
         {{}, C::dcRampWidth}},
        {"EditRampLength650Left",
         c ? std::string_view(kCableLine650) : "Top edge to 6.50m line (W 10.02b,h), left side (m)",
         tx, t, j, {}, 3, 100, 54, 4, {{}, C::dcLength650}},
        {"EditRampLength650Right", "Right side (m)", tx, t, j, {}, 4, 101, 54, 4,
         {{}, C::dcLength650}},
        {"EditRampLength700Left",
         c ? std::string_view(kCableLine700) : "Top edge to 7,00m line (W 10.02b,h), left side (m)",
         tx, t, j, {}, 3, 100, 84, 4, {{}, C::dcOldLength700}},
        {"EditRampLength700Right", "Right side (m)", tx, t, j, {}, 4, 101, 84, 4,
         {{}, C::dcOldLength700}},
        {"EditRampWaterLineLeft",
         c ? "Top edge to water line (CTR 11.4b,h), left side (m)"
           : "Top edge to water line (W 10.02b,h), left side (m)",
         tx, t, j, {}, 5, 102, 84, 4, {{}, C::dcWaterLine}},
        {"EditRampWaterLineRight", "Right side (m)", tx, t, j, {}, 6, 103, 84, 4,
         {{}, C::dcWaterLine}},
        {"EditRampLengthUnderWater680",
         c ? "Length underwater from 7.00m line (CTR 11.4c)   (m)"
           : "Length underwater from 7.00m line (W 10.02c)   (m)",
         tx, t, j, {}, 7, 104, 54, 4, {{}, C::dcUnderWater}},
        {"EditDiagonalDeviation", "Diagonal measurement (cm)", tx, t, j, {}, 10, 107, 54, 3,
         {{}, C::dcOldDeviation}},
        {"EditCenterDeviation", "Center measurement (cm)", tx, t, j, {}, 11, 108, 54, 3,
         {{}, C::dcOldDeviation}},
        {"EditMaxDeviationPoint", "Max deviation point from top of jump (m)", tx, t, j, {}, 12,
         109, 54, 4, {{}, C::dcOldDeviation}},
        {"ComboBoxOKXNAApronUnderWater",
         c ? "Apron under water (CTR 11.4g)" : "Apron under water (W 10.02g)", ck, t, j, {}, 14,
         111, 50},
        {"ComboBoxOKXNAApronFullLength",
         c ? "Apron full length (CTR 11.4g)" : "Apron full length (W 10.02g)", ck, t, j, {}, 15,
         112, 50},
        {"ComboBoxOKXNASightingLine",
         c ? "Sighting line (CTR 11.4i)" : "Sighting line (W 10.02i)", ck, t, j, {}, 16, 113, 50},
        {"ComboBoxOKXNASecureAnchoring",
         c ? "Secure anchoring (CTR 11.4i)" : "Secure anchoring (W 10.02i)", ck, t, j, {}, 17, 114,
         50},
        {"EditRampHeight",
         c ? "Apron Angle  (CTR 11.4k) Jump height (m)" : "Apron Angle  (W 10.02k) Jump height (m)",
         tx, t, j, {}, 22, 119, 50, 4, {{}, C::dcApron}},
        {"EditApronLength", "Length of edge of apron from top corner to water (m)", tx, t, j, {},
         23, 120, 50, 4, {{}, C::dcApron}},
        {"EditApronRatio", "ratio of Length/height (min:0.5, max:0.883)", tx, t, j, {}, 25, 122,
         20, 5, {{}, C::dcNone, dvBoth, ffComputed}},
    });
}

// The ramp rows below "RAMP SETTING": the row, its offset and fixed line, its kinds.
struct TOlderRampRow {
    TRampRow row;
    std::string_view suffix;
    int offset;
    int fixedLine;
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
void AddRampSetting(std::vector<TDossierFieldDef> &out, std::vector<std::string> &names,
                    bool cableski)
{
    names.reserve(kOlderRampRows.size() * kRampValueCount);
    for (const TOlderRampRow &row : kOlderRampRows) {
        if (cableski && row.row != rr150 && row.row != rr165 && row.row != rr180)
            continue;
        for (int v = 0; v < kRampValueCount; ++v)
            out.push_back(RampSettingField(names, row.row, row.suffix, v, row.offset,
                                           row.fixedLine, row.variants));
    }
}

void AddVideoJump(std::vector<TDossierFieldDef> &out)
{
    constexpr T t = T::dtMeasurement;
    constexpr S v = S::dsVideoJump;
    constexpr K tx = K::fkText;
    Add(out, {
        {"Edit40mSurveyX", "40 m buoy, survey X", tx, t, v, {}, 3, 87, 19, 6},
        {"Edit40mSurveyY", "40 m buoy, survey Y", tx, t, v, {}, 3, 87, 31, 6},
        {"Edit40mVideoX", "40 m buoy, video X", tx, t, v, {}, 4, 88, 19, 6},
        {"Edit40mVideoY", "40 m buoy, video Y", tx, t, v, {}, 4, 88, 31, 6},
        {"Edit3rdSurveyX", "Third buoy, survey X", tx, t, v, {}, 3, 87, 63, 6},
        {"Edit3rdSurveyY", "Third buoy, survey Y", tx, t, v, {}, 3, 87, 75, 6},
        {"Edit3rdVideoX", "Third buoy, video X", tx, t, v, {}, 4, 88, 63, 6},
        {"Edit3rdVideoY", "Third buoy, video Y", tx, t, v, {}, 4, 88, 75, 6},
        {"Edit60mSurveyX", "60 m buoy, survey X", tx, t, v, {}, 7, 91, 19, 6},
        {"Edit60mSurveyY", "60 m buoy, survey Y", tx, t, v, {}, 7, 91, 31, 6},
        {"Edit60mVideoX", "60 m buoy, video X", tx, t, v, {}, 8, 92, 19, 6},
        {"Edit60mVideoY", "60 m buoy, video Y", tx, t, v, {}, 8, 92, 31, 6},
        {"ComboBoxJumpSystem", "Jump system manufacturer :", K::fkChoice, t, v, {}, 10, 94, 36,
         20, {kJumpSystem}},
    });
}

TDossierFormDef MakeOlderForm(bool cableski)
{
    TDossierFormDef form;
    form.year = cableski ? 2026 : 2022;
    form.older = true;
    form.cableskiFolder = cableski;
    form.classicKind = cableski ? etCableskiDossier : etClassicDossier;
    form.disabledKind = cableski ? etUnknown : etDisabledDossier;
    form.classicTemplate = cableski ? "Cab2026.txt" : "Homo2022.txt";
    form.disabledTemplate = cableski ? "" : "Dis2022.txt";
    form.noticeTemplate = "Notice.txt";
    form.siteCodeFile = cableski ? "CableSiteCodes.txt" : "SiteCodes.txt";
    form.federationMark = "International Water Ski Federation";
    form.fewestLines = cableski ? 126 : 200;
    form.classicHomologation = cableski ? TDossierChoices(kHomologationCableski)
                                        : TDossierChoices(kHomologationClassic);
    form.disabledHomologation = kHomologationDisabled;
    static std::vector<std::string> rampNames[2];
    AddCompetition(form.fields, cableski);
    if (cableski)
        AddCableskiChecklist(form.fields);
    else
        AddClassicChecklist(form.fields);
    AddJumpRamp(form.fields, cableski);
    AddRampSetting(form.fields, rampNames[cableski ? 1 : 0], cableski);
    AddVideoJump(form.fields);
    if (!cableski) {
        TDossierFieldDef mode = Def({"ComboBoxSpeedControlTrickMode",
                                     "Speed control mode for tricks (if applicable):",
                                     K::fkChoice, T::dtNotice, kFix, {}, 0, 0, 0, 24,
                                     {kTrickMode, C::dcNone, dvBoth, ffNoticeOnly, 19, 33}});
        form.fields.push_back(mode);
    }
    return form;
}

// clang-format on

} // namespace

const TDossierFormDef *OlderDossierFormOf(TElementType kind)
{
    static const std::array<TDossierFormDef, 2> forms = {MakeOlderForm(false), MakeOlderForm(true)};
    for (const TDossierFormDef &form : forms)
        if (kind == form.classicKind || (kind == form.disabledKind && kind != etUnknown))
            return &form;
    return nullptr;
}

} // namespace zandavo
