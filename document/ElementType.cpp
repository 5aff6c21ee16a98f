/*
 * Maps each element kind to fixed properties through one table indexed by the enum value: the name
 * used in files, the default name of a new element, the one-per-file rule, the save group, whether
 * it may be copied, and its course type if any. The lookups read one row each; KindFromName scans
 * the name column, and IsNewOffered adds the rule for which kinds can still be added to a file.
 */
#include "ElementType.h"

#include <array>

#include "AsciiText.h"
#include "UnitHomo.h"

namespace zandavo {

namespace {

constexpr std::optional<TCourseType> kNoCourse = std::nullopt;

// One row per kind; rows must stay in the enum's order, since Info indexes kKinds by the kind's
// value.
struct TKindInfo {
    std::string_view name;
    std::string_view defaultName;
    bool onePerFile;
    // As the table gives it: 0 for unknown, 1 for dossiers, 2 for officials, 3 for courses and
    // tables, 4 for notes.
    int saveGroup;
    bool copyable; // may be duplicated, copied and pasted
    std::optional<TCourseType> courseType;
};

// clang-format off
constexpr std::array<TKindInfo, kElementTypeCount> kKinds = {{
    {"etUnknown", "Unknown", false, 0, false, kNoCourse},
    {"etClassicDossier", "Waterski Dossier", true, 1, false, kNoCourse},
    {"etClassicDossier2023", "Waterski Dossier", true, 1, false, kNoCourse},
    {"etClassicDossier2024", "Waterski Dossier", true, 1, false, kNoCourse},
    {"etClassicDossier2025", "Waterski Dossier", true, 1, false, kNoCourse},
    {"etClassicDossier2026", "Waterski Dossier", true, 1, false, kNoCourse},
    {"etDisabledDossier", "Disabled Dossier", true, 1, false, kNoCourse},
    {"etDisabledDossier2023", "Disabled Dossier", true, 1, false, kNoCourse},
    {"etDisabledDossier2024", "Disabled Dossier", true, 1, false, kNoCourse},
    {"etDisabledDossier2025", "Disabled Dossier", true, 1, false, kNoCourse},
    {"etDisabledDossier2026", "Disabled Dossier", true, 1, false, kNoCourse},
    {"etCableskiDossier", "Cableski Dossier", true, 1, false, kNoCourse},
    {"etOfficials", "Officials", true, 2, false, kNoCourse},
    {"etDisabledOfficials", "Officials", true, 2, false, kNoCourse},
    {"etCableskiOfficials", "Officials", true, 2, false, kNoCourse},
    {"etBarefootOfficials", "Officials", true, 2, false, kNoCourse},
    {"etClassicSlalomCourse", "Waterski Slalom Course", false, 3, true, ctClassicSlalom},
    {"etClassicSlalomCourse8", "Waterski Slalom Course 8 buoys", false, 3, true, ctClassicSlalom8},
    {"etDisabledSlalomCourse", "Disabled Slalom Course", false, 3, true, ctDisabledSlalom},
    {"etDisabledSlalomCourse8", "Disabled Slalom Course 8 buoys", false, 3, true, ctDisabledSlalom8},
    {"etAudioSlalomCourse", "Audio Slalom Course", false, 3, true, ctAudioSlalom},
    {"etClassicJumpCourse", "Waterski Jump Course", false, 3, true, ctClassicJump},
    {"etSkiFlyingCourse", "Ski flying course", false, 3, true, ctSkiFlying},
    {"etDisabledJumpCourse", "Disabled Jump Course", false, 3, true, ctDisabledJump},
    {"etClassicTrickCourse", "Waterski Trick Course", false, 3, true, ctClassicTrick},
    {"etBarefootJumpCourse", "Barefoot Jump Course", false, 3, true, ctBarefootJump},
    {"etCableskiCourse", "Cableski Course", false, 3, true, ctCableski},
    {"etCableskiCourse4", "Cableski Course 4 buoys", false, 3, true, ctCableski4},
    {"etVideoJump", "Video Jump Buoys", false, 3, true, ctVideoJump},
    {"etBarefootVideoJump", "Barefoot Video Jump Buoys", false, 3, true, ctBarefootVideoJump},
    {"etDirectMethodTables", "Direct Tables Method", false, 3, true, ctDirectMethodTables},
    {"etIndirectMethodTables", "Indirect Tables Method", false, 3, true, ctIndirectMethodTables},
    {"etFormattedDossier", "Dossier", true, 1, false, kNoCourse},
    {"etNote", "Note", false, 4, true, kNoCourse},
}};
// clang-format on

const TKindInfo &Info(TElementType kind)
{
    // A value outside the enum falls back to the etUnknown row instead of reading past the table.
    return kKinds[kind < kElementTypeCount ? kind : etUnknown];
}

} // namespace

std::string_view KindName(TElementType kind) { return Info(kind).name; }

TElementType KindFromName(std::string_view text)
{
    // The text is compared untrimmed, case ignored, so " etNote" gives etUnknown, as does the name
    // "etUnknown" itself.
    for (int i = 0; i < kElementTypeCount; ++i) {
        if (EqualsNoCase(kKinds[i].name, text))
            return static_cast<TElementType>(i);
    }
    return etUnknown;
}

std::string_view DefaultElementName(TElementType kind) { return Info(kind).defaultName; }

bool IsOnePerFile(TElementType kind) { return Info(kind).onePerFile; }

int SaveGroup(TElementType kind) { return Info(kind).saveGroup; }

bool IsCopyable(TElementType kind) { return Info(kind).copyable; }

std::optional<TCourseType> CourseTypeOf(TElementType kind) { return Info(kind).courseType; }

bool IsNewOffered(TElementType kind, const TElementKinds &present)
{
    // A 2026 dossier is offered beside the 2024 and 2025 forms of its discipline (adding it where
    // one of 2026 exists is refused when it runs), never beside the older forms.
    switch (kind) {
    case etClassicDossier2026:
        // A 2024 or 2025 dossier already present does not block it; only the two oldest forms do.
        return !present.test(etClassicDossier) && !present.test(etClassicDossier2023);
    case etDisabledDossier2026:
        return !present.test(etDisabledDossier) && !present.test(etDisabledDossier2023);
    default:
        // Kinds that may repeat are always offered, a one-per-file kind only while absent: etNote
        // always, etOfficials only until one exists.
        return !IsOnePerFile(kind) || !present.test(kind);
    }
}

} // namespace zandavo
