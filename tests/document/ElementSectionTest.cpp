/*
 * Checks the text grammar of element sections and which sections a dossier will read, paste or
 * add. Header and kind lines are recognised one line at a time, pasted text must form one complete
 * element, and reserved or one-per-file kinds are kept out. Each test uses free functions or a
 * fresh THomologationDossier, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "ElementSection.h"
#include "HomologationDossier.h"

using namespace zandavo;

TEST(ElementSection, LinesOfTheSectionGrammar)
{
    EXPECT_TRUE(IsSectionHeader("[]"));
    EXPECT_TRUE(IsSectionHeader("[Note]"));
    EXPECT_FALSE(IsSectionHeader("[Note] "));
    EXPECT_FALSE(IsSectionHeader("["));
    EXPECT_TRUE(IsKindLine("Element=etNote"));
    // The kind line allows blanks around the key and "=", and a numeric value, unlike the paste
    // check below.
    EXPECT_TRUE(IsKindLine(" element = 3"));
    EXPECT_FALSE(IsKindLine("Elements=etNote"));
    EXPECT_FALSE(IsKindLine("Element"));
    EXPECT_TRUE(IsReservedSectionName("OPTIONS"));
    EXPECT_TRUE(IsReservedSectionName("software"));
    EXPECT_FALSE(IsReservedSectionName("Options 2"));
}

TEST(ElementSection, PasteAcceptance)
{
    struct Case {
        const char *text;
        bool accepted;
    };
    // Paste is stricter: it needs a named header followed by an exact "Element=" line, and dossier
    // and officials kinds are refused.
    const Case cases[] = {
        {"[Note]\r\nElement=etNote\r\n", true},
        {"[Course]\nelement=etDirectMethodTables", true},
        {"[Note]\r\nElement = etNote\r\n", false}, // blanks around "=" are refused here
        {"[Note]\r\nElement=etNote \r\n", false},
        {"[Dossier]\r\nElement=etClassicDossier2026\r\n", false},
        {"[Officials]\r\nElement=etOfficials\r\n", false},
        {"[]\r\nElement=etNote\r\n", false},
        {"[Note]", false},
        {"Note\r\nElement=etNote\r\n", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsElementSectionText(c.text), c.accepted) << c.text;
}

TEST(ElementSection, ReservedSectionsAreNoElementsAndOnePerFileKindsAreRefused)
{
    THomologationDossier dossier;
    // "[options]" is reserved, so its kind line makes no element and only "[Note]" is counted.
    dossier.ReadLines({"[options]", "Element=etNote", "[Note]", "Element=etNote"});
    ASSERT_EQ(dossier.Count(), 1);
    EXPECT_EQ(dossier.Element(0).Name(), "Note");

    EXPECT_TRUE(dossier.CanAdd(etOfficials));
    ASSERT_NE(dossier.AddElement("Officials", etOfficials), nullptr);
    EXPECT_FALSE(dossier.CanAdd(etOfficials));
    EXPECT_EQ(dossier.AddElement("Officials 2", etOfficials), nullptr);
    EXPECT_TRUE(dossier.CanAdd(etNote));
}
