#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The binding of a dossier form's controls to spans of the dossier and notice texts, as data.
// A form (a rules year) is a list of field tables; the editor builds its controls from them and
// the binding model reads and writes through them.

namespace zandavo {

enum class TDossierFieldKind : std::uint8_t {
    fkText,       // an edit box of at most Width characters
    fkChoice,     // a drop-down list; the shown text is written, cut to Width
    fkChecklist,  // "OK", "X" or "NA"
    fkListChoice, // one line per choice below the item's line, the chosen one marked "OK"
    fkDate,       // "yyyy-mm-dd" or blank
    fkSiteCode,   // a code of the site code list, or a typed one
    fkTypedDate,  // a date typed as text, "dd/mm/yyyy" once normalised
};

// Where a field's line is found: fixed, or relative to an item of a checklist section, the jump
// set-up section or the ramp setting heading.
enum class TDossierSection : std::uint8_t {
    dsFixed,
    dsBoat,
    dsSlalom,
    dsTricks,
    dsJump,
    dsJumpSetup,
    dsRampSetting, // offset below the whole line "RAMP SETTING"
    dsLabel,       // below the first line beginning with the field's label (older forms)
    dsJumpRamp,    // offset below the first line beginning "JUMP RAMP"
    dsVideoJump,   // offset below the whole line "VIDEO JUMP"
};
inline constexpr int kChecklistSectionCount = 4; // boat, slalom, tricks, jump

// The tab page that holds a field's control.
enum class TDossierTab : std::uint8_t {
    dtCompetition,
    dtBoat,
    dtSlalom,
    dtTricks,
    dtJump,
    dtJumpSetup,
    dtRampSetting,
    dtChecklist1, // the older forms' checklist, in three pages
    dtChecklist2,
    dtChecklist3,
    dtCableChecklist,
    dtMeasurement,
    dtNotice,
};

// The measured-value checks; each colours its fields red or normal.
enum class TDossierCheck : std::uint8_t {
    dcNone,
    dcRampWidth,       // 3.7 to 4.3
    dcUnderWater,      // at least 0.5
    dcLength650,       // 1m65 row's minimum length +- 0.01
    dcLength700,       // 1m80 row's maximum length +- 0.01, then the deviation check
    dcDeviation,       // centre deviation at most 2.5, deviation point at least 1.5
    dcAverageWidth,    // slalom average side widths
    dcBpmsGateWidth,   // 1.188 to 1.313, unchanged while empty
    dcBpmsSideWidth,   // 11.48 to 11.54, unchanged while empty
    dcJumpCourseWidth, // 3.9 to 4.1, unchanged while empty
    dcJumpRampCentre,  // 14.85 to 15.15, unchanged while empty
    dcApron,           // height and length: compute the apron ratio
    dcRampRow,         // height and length of a ramp row: compute its ratios
    dcWaterLine,       // the 1m00 row's lengths
    dcOldDeviation,    // diagonal and centre at most 2, the point near half the 7.00 m line
    dcOldLength700,    // as dcLength700, then the older deviation check
    dcScreenRatio,     // 20 to 100, unchanged while empty
    dcGpsSlalomWidth,  // 11.385 to 11.615, unchanged while empty
    dcGpsJumpCentre,   // 14.5 to 15.5, unchanged while empty
};

// Which element kinds of a form show the field.
enum TDossierVariant : std::uint8_t {
    dvClassic = 1,
    dvDisabled = 2,
    dvBoth = dvClassic | dvDisabled,
};

enum TDossierFieldFlag : std::uint8_t {
    ffNone = 0,
    ffNewWidth = 1,     // a measured width enabled only when the template year is after 2023
    ffComputed = 2,     // written by the form, read-only for the user (the ratios)
    ffKeepsFixed = 4,   // an item's sub-line that keeps its fixed line when the item is missing
    ffHomologation = 8, // offers the homologation choices of the element's kind
    ffNoticeOnly = 16,  // bound to the notice span alone
};

// The ramp height rows, in the order of the ramp table.
enum TRampRow : std::uint8_t { rr100, rr125, rr135, rr150, rr165, rr180, kRampRowCount };

// Ramp row fields, in the order of their columns.
enum TRampValue : std::uint8_t {
    rvRightHeight,
    rvRightLength,
    rvRightRatio,
    rvLeftHeight,
    rvLeftLength,
    rvLeftRatio,
    kRampValueCount
};

// A choice list; texts are Windows-1252 bytes, as written into the dossier.
using TDossierChoices = std::span<const std::string_view>;

struct TDossierFieldDef {
    std::string_view name = {};    // the control's name, also the key of the CLI listing
    std::string_view caption = {}; // UTF-8; empty for controls captioned by their group
    TDossierFieldKind kind = TDossierFieldKind::fkText;
    TDossierTab tab = TDossierTab::dtCompetition;
    TDossierSection section = TDossierSection::dsFixed;
    int item = 0;                // item number in the section (0: the section's heading line)
    std::string_view label = {}; // the item label of a dsLabel field, "14d."
    int offset = 0;              // lines below the item
    int fixedLine = 0;           // 1-based line in the form as issued
    int column = 0;              // 1-based
    int width = 0;
    TDossierChoices choices = {};
    TDossierCheck check = TDossierCheck::dcNone;
    std::uint8_t variants = dvBoth;
    std::uint8_t flags = ffNone;
    int noticeLine = 0; // 0: not copied into the notice
    int noticeColumn = 0;
    std::int8_t rampRow = -1;   // TRampRow of a ramp row field
    std::int8_t rampValue = -1; // TRampValue of a ramp row field
};

using TDossierFieldTable = std::span<const TDossierFieldDef>;

} // namespace zandavo
