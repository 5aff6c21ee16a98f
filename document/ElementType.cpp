#include "ElementType.h"

#include <array>

#include "AsciiText.h"

namespace zandavo {

namespace {

struct TKindInfo {
    std::string_view name;
    std::string_view defaultName;
    bool onePerFile;
    int saveGroup;
};

constexpr std::array<TKindInfo, kElementTypeCount> kKinds = {{
    {"etUnknown", "Unknown", false, 0},
    {"etClassicDossier", "Waterski Dossier", true, 1},
    {"etClassicDossier2023", "Waterski Dossier", true, 1},
    {"etClassicDossier2024", "Waterski Dossier", true, 1},
    {"etClassicDossier2025", "Waterski Dossier", true, 1},
    {"etClassicDossier2026", "Waterski Dossier", true, 1},
    {"etDisabledDossier", "Disabled Dossier", true, 1},
    {"etDisabledDossier2023", "Disabled Dossier", true, 1},
    {"etDisabledDossier2024", "Disabled Dossier", true, 1},
    {"etDisabledDossier2025", "Disabled Dossier", true, 1},
    {"etDisabledDossier2026", "Disabled Dossier", true, 1},
    {"etCableskiDossier", "Cableski Dossier", true, 1},
    {"etOfficials", "Officials", true, 2},
    {"etDisabledOfficials", "Officials", true, 2},
    {"etCableskiOfficials", "Officials", true, 2},
    {"etBarefootOfficials", "Officials", true, 2},
    {"etClassicSlalomCourse", "Waterski Slalom Course", false, 3},
    {"etClassicSlalomCourse8", "Waterski Slalom Course 8 buoys", false, 3},
    {"etDisabledSlalomCourse", "Disabled Slalom Course", false, 3},
    {"etDisabledSlalomCourse8", "Disabled Slalom Course 8 buoys", false, 3},
    {"etAudioSlalomCourse", "Audio Slalom Course", false, 3},
    {"etClassicJumpCourse", "Waterski Jump Course", false, 3},
    {"etSkiFlyingCourse", "Ski flying course", false, 3},
    {"etDisabledJumpCourse", "Disabled Jump Course", false, 3},
    {"etClassicTrickCourse", "Waterski Trick Course", false, 3},
    {"etBarefootJumpCourse", "Barefoot Jump Course", false, 3},
    {"etCableskiCourse", "Cableski Course", false, 3},
    {"etCableskiCourse4", "Cableski Course 4 buoys", false, 3},
    {"etVideoJump", "Video Jump Buoys", false, 3},
    {"etBarefootVideoJump", "Barefoot Video Jump Buoys", false, 3},
    {"etDirectMethodTables", "Direct Tables Method", false, 3},
    {"etIndirectMethodTables", "Indirect Tables Method", false, 3},
    {"etFormattedDossier", "Dossier", true, 1},
    {"etNote", "Note", false, 4},
}};

const TKindInfo &Info(TElementType kind)
{
    return kKinds[kind < kElementTypeCount ? kind : etUnknown];
}

} // namespace

std::string_view KindName(TElementType kind) { return Info(kind).name; }

TElementType KindFromName(std::string_view text)
{
    for (int i = 0; i < kElementTypeCount; ++i) {
        if (EqualsNoCase(kKinds[i].name, text))
            return static_cast<TElementType>(i);
    }
    return etUnknown;
}

std::string_view DefaultElementName(TElementType kind) { return Info(kind).defaultName; }

bool IsOnePerFile(TElementType kind) { return Info(kind).onePerFile; }

int SaveGroup(TElementType kind) { return Info(kind).saveGroup; }

} // namespace zandavo
