/*
 * Checks the list side of THomologationDossier: how UniqueName derives a free element name, how
 * adding, deleting, renaming, view-style changes and element flags drive IsModified, and how file
 * titles come from a file name or from a TNewFileCounter shared between dossiers. Table tests
 * build a fresh dossier for every row, so no row sees another row's elements, and each row's name
 * goes into the failure message.
 */
#include <gtest/gtest.h>

#include <string>

#include "HomoDossier.h"

using namespace zandavo;

TEST(DossierOperations, UniqueName)
{
    struct Row {
        const char *name;
        std::vector<std::string> taken;
        TElementType kind;
        std::string proposed;
        std::string expected;
    };
    // Worked rows: with "Jump 2" and "Jump 3" taken, the proposal "Jump 2" loses its number and
    // continues after the highest taken one, giving "Jump 4". A lower-case taken name still blocks
    // the default, so matching ignores case. "10" has an empty base, so the result is a blank and
    // 11. A 20-digit suffix does not fit a number, so counting restarts and gives "N 1".
    const Row rows[] = {
        {"free default name", {}, etClassicSlalomCourse, "", "Waterski Slalom Course"},
        {"second default",
         {"waterski slalom course"},
         etClassicSlalomCourse,
         "",
         "Waterski Slalom Course 2"},
        {"free proposal kept", {"Note"}, etNote, "Site plan", "Site plan"},
        {"numbered proposal continues after the taken ones",
         {"Jump 2", "Jump 3"},
         etClassicJumpCourse,
         "Jump 2",
         "Jump 4"},
        {"name ending in a letter",
         {"Cableski Course 4 buoys"},
         etCableskiCourse4,
         "Cableski Course 4 buoys",
         "Cableski Course 4 buoys 2"},
        {"digits only: empty base", {"10"}, etNote, "10", " 11"},
        {"digits too long for a number count from 0",
         {"N 99999999999999999999"},
         etNote,
         "N 99999999999999999999",
         "N 1"},
    };
    for (const Row &r : rows) {
        THomologationDossier dossier;
        // Every taken name is added as a note whatever the row's kind, so a clash depends on the
        // name alone.
        for (const std::string &name : r.taken)
            dossier.AddElement(name, etNote);
        EXPECT_EQ(dossier.UniqueName(r.kind, r.proposed), r.expected) << r.name;
    }
}

TEST(DossierOperations, ListOperationsAndModifiedState)
{
    THomologationDossier dossier;
    EXPECT_FALSE(dossier.IsModified());
    EXPECT_EQ(dossier.Count(), 0);
    EXPECT_EQ(dossier.ViewStyle(), 0);

    ASSERT_NE(dossier.AddElement("Officials", etOfficials), nullptr);
    EXPECT_TRUE(dossier.IsModified());
    // A second etOfficials is refused with nullptr while one is listed; etCableskiOfficials is a
    // separate kind and is accepted.
    EXPECT_EQ(dossier.AddElement("Officials 2", etOfficials), nullptr); // one per file
    EXPECT_NE(dossier.AddElement("Other officials", etCableskiOfficials), nullptr);
    EXPECT_NE(dossier.AddElement("Note", etNote), nullptr);
    EXPECT_NE(dossier.AddElement("Note", etNote), nullptr); // the caller picks names
    EXPECT_EQ(dossier.Count(), 4);
    // The list is Officials, Other officials, Note, Note, so the lookup, which ignores case,
    // returns the first Note at index 2; a longer name is no match.
    EXPECT_EQ(dossier.IndexOfName("NOTE"), 2);
    EXPECT_EQ(dossier.IndexOfName("Notes"), -1);
    EXPECT_TRUE(dossier.HasKind(etCableskiOfficials));
    EXPECT_FALSE(dossier.HasKind(etBarefootOfficials));

    dossier.SetModified(false);
    // Deleting marks the dossier modified and frees the one-per-file kind that the element held.
    dossier.DeleteElement(0);
    EXPECT_TRUE(dossier.IsModified());
    EXPECT_NE(dossier.AddElement("Officials", etOfficials), nullptr); // allowed again

    dossier.SetModified(false);
    dossier.SetViewStyle(0);
    EXPECT_FALSE(dossier.IsModified()); // unchanged style
    dossier.SetViewStyle(2);
    EXPECT_TRUE(dossier.IsModified());

    dossier.SetModified(false);
    // IsModified also reports an element's flag, so clearing the dossier's own flag is not enough;
    // SetElementsModified clears the elements.
    dossier.Element(1).SetModified(true);
    EXPECT_TRUE(dossier.IsModified());
    dossier.SetElementsModified(false);
    EXPECT_FALSE(dossier.IsModified());

    dossier.SetActiveElement("Note");
    // Clear empties the list and the modified state but keeps the view style and the active
    // element name.
    dossier.Clear();
    EXPECT_EQ(dossier.Count(), 0);
    EXPECT_FALSE(dossier.IsModified());
    EXPECT_EQ(dossier.ViewStyle(), 2);
    EXPECT_EQ(dossier.ActiveElement(), "Note");
}

TEST(DossierOperations, Rename)
{
    struct Row {
        const char *typed;
        bool changes;
        const char *name;
    };
    // A typed name equal to the current one after trimming blanks counts as no change; any other
    // text, whether it differs only in case or is empty, is stored exactly as typed.
    const Row rows[] = {
        {"Note", false, "Note"}, {"  Note ", false, "Note"},
        {"note", true, "note"},  {" Other ", true, " Other "},
        {"", true, ""},
    };
    for (const Row &r : rows) {
        THomologationDossier dossier;
        THomologationElement *element = dossier.AddElement("Note", etNote);
        element->SetModified(false);
        EXPECT_EQ(element->Rename(r.typed), r.changes) << r.typed;
        EXPECT_EQ(element->IsModified(), r.changes) << r.typed;
        EXPECT_EQ(element->Name(), r.name) << r.typed;
    }
}

TEST(DossierOperations, RenamedNameWithBlanksIsWrittenAndReadsBackTrimmed)
{
    THomologationDossier dossier;
    // The written header keeps the blanks of the stored name (ten bytes with its CR LF), while
    // reading trims them inside the brackets.
    dossier.AddElement("Note", etNote)->Rename(" Site ");
    const std::string text = dossier.WriteText();
    EXPECT_EQ(text.substr(0, 10), "[ Site ]\r\n");
    THomologationDossier reread;
    reread.ReadText(text);
    EXPECT_EQ(reread.Element(0).Name(), "Site");
}

TEST(DossierOperations, TitlesAndTheNewFileCounter)
{
    // Two dossiers sharing one counter are numbered 1 and 2 in creation order; a dossier built
    // without a counter is titled 1 here.
    TNewFileCounter newFiles;
    THomologationDossier first("", &newFiles);
    THomologationDossier second("", &newFiles);
    EXPECT_EQ(first.FileTitle(), "Homologation 1");
    EXPECT_EQ(second.FileTitleName(), "Homologation 2");
    EXPECT_EQ(newFiles.Count(), 2);
    EXPECT_EQ(THomologationDossier().FileTitle(), "Homologation 1"); // without a counter

    const THomologationElement *note = first.AddElement("Note", etNote);
    // The caption joins the file title and the element name with " - "; the settings key is the
    // kind's enumerator name.
    EXPECT_EQ(note->ElementCaption(), "Homologation 1 - Note");
    EXPECT_EQ(note->SettingsKey(), "etNote");

    struct Row {
        const char *fileName;
        const char *titleName;
    };
    const Row rows[] = {
        {"/home/u/site.hom", "site.hom"},
        {"C:\\Sites\\Lac.hom", "Lac.hom"},
        {"D:lac.hom", "lac.hom"},
        {"plain.hom", "plain.hom"},
    };
    for (const Row &r : rows) {
        // A name of a file that does not exist starts a new document with that name.
        THomologationDossier dossier(std::string("/nonexistent-folder-zandavo/") + r.titleName);
        EXPECT_EQ(dossier.Count(), 0);
        // Loading a path that does not exist still takes that path as the title; FileTitleName
        // keeps what follows the last '/', '\' or drive colon.
        dossier.LoadFromFile(r.fileName);
        EXPECT_EQ(dossier.FileTitle(), r.fileName);
        EXPECT_EQ(dossier.FileTitleName(), r.titleName);
    }
}
