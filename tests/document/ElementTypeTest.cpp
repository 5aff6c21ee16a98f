/*
 * Checks the element-kind table. Each kind has an enum name, default name, one-per-file flag and
 * save group, and its name reads back through KindFromName. It also checks which kinds map to a
 * course type and may be copied, and when a "new element" command is offered given the kinds a
 * file already holds. Kinds are walked by casting every ordinal from 0 to kElementTypeCount - 1,
 * so these loops rely on the enum staying dense from zero.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ElementType.h"
#include "UnitHomo.h"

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
    // In these rows, save group 1 holds the dossiers, 2 the officials list, 3 courses and tables,
    // 4 notes, and 0 only the unknown kind.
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
        // insert(...).second is false on a name already seen, so two kinds sharing a name fail
        // here.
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
    // A prefix of a real name gives etUnknown, not the nearest kind, and so does the empty string.
    EXPECT_EQ(KindFromName("etNot"), etUnknown);
    EXPECT_EQ(KindFromName(""), etUnknown);
}

TEST(ElementType, CopyableKindsAndCourseTypes)
{
    // The survey kinds and only they have a course type; they and notes may be copied.
    int surveys = 0;
    for (int i = 0; i < kElementTypeCount; ++i) {
        const auto kind = static_cast<TElementType>(i);
        const auto course = CourseTypeOf(kind);
        // Adding each bool counts the kinds that have a course type, and that count must equal
        // kCourseTypeCount.
        surveys += course.has_value();
        EXPECT_EQ(IsCopyable(kind), course.has_value() || kind == etNote) << KindName(kind);
    }
    EXPECT_EQ(surveys, kCourseTypeCount);
    struct Row {
        TElementType kind;
        TCourseType course;
    };
    const Row rows[] = {
        {etClassicSlalomCourse, ctClassicSlalom},
        {etAudioSlalomCourse, ctAudioSlalom},
        {etCableskiCourse4, ctCableski4},
        // The tables kinds and the video jump kinds stand in the other order among course types.
        {etVideoJump, ctVideoJump},
        {etBarefootVideoJump, ctBarefootVideoJump},
        {etDirectMethodTables, ctDirectMethodTables},
        {etIndirectMethodTables, ctIndirectMethodTables},
    };
    for (const Row &r : rows)
        EXPECT_EQ(CourseTypeOf(r.kind), r.course) << KindName(r.kind);
    EXPECT_FALSE(CourseTypeOf(etNote));
    // An ordinal past the enum, such as 200, yields no course type.
    EXPECT_FALSE(CourseTypeOf(static_cast<TElementType>(200)));
}

TEST(ElementType, NewCommandsOfferedByTheKindsPresent)
{
    struct Row {
        const char *situation;
        TElementType kind;
        std::vector<TElementType> present;
        bool offered;
    };
    // A legacy or 2023 dossier of the same family hides the 2026 command. A 2025 or 2026 one
    // leaves it offered, and CanAdd refuses it later. A dossier or list of another discipline does
    // not block, and a course stays offered beside another course of its kind.
    const Row rows[] = {
        {"empty file", etClassicDossier2026, {}, true},
        {"a legacy classic dossier", etClassicDossier2026, {etClassicDossier}, false},
        {"a 2023 classic dossier", etClassicDossier2026, {etClassicDossier2023}, false},
        // Offered, and refused when it runs (CanAdd).
        {"a 2025 classic dossier", etClassicDossier2026, {etClassicDossier2025}, true},
        {"a 2026 classic dossier", etClassicDossier2026, {etClassicDossier2026}, true},
        {"a disabled 2023 dossier", etDisabledDossier2026, {etDisabledDossier2023}, false},
        {"a classic one beside disabled", etDisabledDossier2026, {etClassicDossier}, true},
        {"a cableski dossier", etCableskiDossier, {etCableskiDossier}, false},
        {"an officials list", etOfficials, {etOfficials}, false},
        {"another discipline's list", etBarefootOfficials, {etOfficials}, true},
        {"a course", etClassicSlalomCourse, {etClassicSlalomCourse}, true},
    };
    for (const Row &r : rows) {
        TElementKinds present;
        // Each kind the situation's file already holds is marked in the set before the query.
        for (TElementType kind : r.present)
            present.set(kind);
        EXPECT_EQ(IsNewOffered(r.kind, present), r.offered) << r.situation;
    }
}
