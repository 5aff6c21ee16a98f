#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ElementType.h"

using namespace zandavo;

TEST(ElementType, TableRows)
{
    struct Row {
        TElementType kind;
        const char *name;
        const char *defaultName;
        bool onePerFile;
        int saveGroup;
    };
    const Row rows[] = {
        {etUnknown, "etUnknown", "Unknown", false, 0},
        {etClassicDossier, "etClassicDossier", "Waterski Dossier", true, 1},
        {etDisabledDossier2026, "etDisabledDossier2026", "Disabled Dossier", true, 1},
        {etCableskiDossier, "etCableskiDossier", "Cableski Dossier", true, 1},
        {etBarefootOfficials, "etBarefootOfficials", "Officials", true, 2},
        {etClassicSlalomCourse, "etClassicSlalomCourse", "Waterski Slalom Course", false, 3},
        {etSkiFlyingCourse, "etSkiFlyingCourse", "Ski flying course", false, 3},
        {etCableskiCourse4, "etCableskiCourse4", "Cableski Course 4 buoys", false, 3},
        {etIndirectMethodTables, "etIndirectMethodTables", "Indirect Tables Method", false, 3},
        {etFormattedDossier, "etFormattedDossier", "Dossier", true, 1},
        {etNote, "etNote", "Note", false, 4},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(KindName(r.kind), r.name);
        EXPECT_EQ(DefaultElementName(r.kind), r.defaultName) << r.name;
        EXPECT_EQ(IsOnePerFile(r.kind), r.onePerFile) << r.name;
        EXPECT_EQ(SaveGroup(r.kind), r.saveGroup) << r.name;
    }
}

TEST(ElementType, EveryKindHasItsOwnNameThatReadsBack)
{
    std::set<std::string> names;
    for (int i = 0; i < kElementTypeCount; ++i) {
        const auto kind = static_cast<TElementType>(i);
        const std::string name(KindName(kind));
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(KindFromName(name), kind) << name;
        // One per file: ordinals 1 to 15 and the formatted dossier, nothing else.
        EXPECT_EQ(IsOnePerFile(kind), (i >= 1 && i <= 15) || kind == etFormattedDossier) << name;
    }
}

TEST(ElementType, KindFromNameFoldsOnlyAsciiCase)
{
    EXPECT_EQ(KindFromName("ETNOTE"), etNote);
    EXPECT_EQ(KindFromName("etclassicslalomcourse8"), etClassicSlalomCourse8);
    EXPECT_EQ(KindFromName("etNote "), etUnknown); // callers trim; the name itself must match
    EXPECT_EQ(KindFromName("etNot"), etUnknown);
    EXPECT_EQ(KindFromName(""), etUnknown);
}
