// The dossier form before 2023 and the cableski dossier: label and block binding, left-aligned
// writing, typed dates, the checks, and the shipped stand-in templates.

#include <gtest/gtest.h>

#include "AsciiText.h"
#include "DossierTestSupport.h"
#include "FileBytes.h"
#include "HomologationDossier.h"
#include "LineText.h"

namespace zandavo {
namespace {

using test::ShippedDataFolder;

// Reads the older-layout dossier templates for a kind from the shipped data folder only. It is
// handed to Load and Import as the template source, and the form uses it when the element has no
// lines of its own.
TDossierTexts OlderTemplates(TElementType kind)
{
    const std::string data = ShippedDataFolder();
    return ReadDossierTemplates(*OlderDossierFormOf(kind), kind, TDataFolders({data}));
}

// Builds a form on the older layout of a kind and loads the given lines. With the default empty
// lines, the saved result is the template bytes (see NewDossierStoresTheTemplatesByteForByte).
TDossierForm Open(TElementType kind, const TTextLines &lines = {})
{
    TDossierForm form(*OlderDossierFormOf(kind), kind);
    // The year is pinned to 2026 rather than taken from the clock.
    form.SetCurrentYear(2026);
    form.Load(lines, [kind] { return OlderTemplates(kind); });
    return form;
}

// A missing name records a non-fatal failure that names the field but still returns the negative
// index, so the calls that follow it may fail too.
int Index(const TDossierForm &form, std::string_view name)
{
    const int i = form.IndexOf(name);
    EXPECT_GE(i, 0) << name;
    return i;
}

// One shipped older template: its element kind, its dossier and notice files relative to the
// shipped data folder, and the fewest lines the dossier template must have.
struct TOlderCase {
    const char *name;
    TElementType kind;
    const char *dossierFile;
    const char *noticeFile;
    int fewestLines;
};

// The cableski minimum of 126 matches the tests below: a cableski dossier cut to 125 lines is
// refused on import and opens read-only, while 126 lines open editable.
const TOlderCase kOlder[] = {
    {"classic", etClassicDossier, "Classic/Homo2022.txt", "Classic/Notice.txt", 200},
    {"disabled", etDisabledDossier, "Disabled/Dis2022.txt", "Disabled/Notice.txt", 200},
    {"cableski", etCableskiDossier, "Cableski/Cab2026.txt", "Cableski/Notice.txt", 126},
};

class OlderTemplateTest : public testing::TestWithParam<TOlderCase>
{
protected:
    // Reads the raw bytes without splitting, so the CRLF check sees the file exactly as stored.
    std::string Bytes(const char *file) const { return ReadFileBytes(ShippedDataFolder() + file); }
};

// The template binds every field: labels, blocks and spans found, the spans free, the lines in
// the file's own shape.
TEST_P(OlderTemplateTest, TemplateHasTheLayoutTheFormBinds)
{
    const TOlderCase &c = GetParam();
    const std::string bytes = Bytes(c.dossierFile);
    const TTextLines lines = SplitLines(bytes);
    // Asserting the length first keeps lines[0] and lines[1] in range when the file is short or
    // missing.
    ASSERT_GE(int(lines.size()), c.fewestLines);
    EXPECT_NE(lines[0].find("International Water Ski Federation"), std::string::npos);
    EXPECT_NE(lines[1].find("Homologation Dossier"), std::string::npos);
    // Every LF must follow a CR, so the template uses CRLF throughout; an LF at byte 0 also fails.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        }
    // Line numbers here are 1-based, as the later lines[Line - 1] indexing shows. The heading must
    // exist, and label lines must come after it.
    const int checklist = FindWholeLine(lines, "HOMOLOGATOR'S CHECKLIST");
    ASSERT_GT(checklist, 0);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + lines[n]);
        // Only the first line may begin with the notice heading, because the notice is stored
        // right after the dossier and must not also sit inside it.
        EXPECT_LE(lines[n].size(), 88u);
        if (n > 0) {
            EXPECT_FALSE(BeginsNoCase(lines[n], "Homologation notice"));
        }
    }
    // The form is opened from the templates alone, and it must be editable for the binding checks
    // to mean anything.
    const TDossierForm form = Open(c.kind);
    ASSERT_FALSE(form.ReadOnly());
    int lastItemLine = checklist;
    // A shown field is enabled only when its label was found, as AMissingLabelDisablesItsFields
    // shows, so this check fails on any label the template lacks.
    for (int i = 0; i < form.FieldCount(); ++i) {
        if (!form.Shown(i))
            continue;
        const TDossierFieldDef &f = form.Field(i);
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(form.Enabled(i));
        if (f.section == TDossierSection::dsLabel && f.offset == 0) {
            // Labels in the table's order, none before the checklist heading.
            EXPECT_GT(form.Line(i), checklist);
            EXPECT_GE(form.Line(i), lastItemLine);
            lastItemLine = form.Line(i);
        }
        // Notice-only fields have no span in the dossier; their spans are checked against the
        // notice instead.
        if (f.flags & ffNoticeOnly)
            continue;
        const std::string &line = lines[std::size_t(form.Line(i) - 1)];
        // Columns are 1-based, and the span runs from column to column + width - 1. The bound col
        // <= size stops at the end of the line, so only the part of a span that lies inside the
        // line is checked.
        for (int col = f.column; col < f.column + f.width && col <= int(line.size()); ++col)
            EXPECT_EQ(line[std::size_t(col - 1)], ' ') << line;
    }
}

TEST_P(OlderTemplateTest, NewDossierStoresTheTemplatesByteForByte)
{
    const TOlderCase &c = GetParam();
    TDossierForm form = Open(c.kind);
    TTextLines stored;
    ASSERT_TRUE(form.Save(stored));
    // The notice bytes follow the dossier bytes directly, with nothing in between.
    EXPECT_EQ(JoinLines(stored), Bytes(c.dossierFile) + Bytes(c.noticeFile));
}

// Each case is named after its name field, for example
// Shipped/OlderTemplateTest.TemplateHasTheLayoutTheFormBinds/cableski.
INSTANTIATE_TEST_SUITE_P(Shipped, OlderTemplateTest, testing::ValuesIn(kOlder),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OlderDossierNotice, CableskiNoticeHasItsFreeSpans)
{
    const TTextLines lines = SplitLines(ReadFileBytes(ShippedDataFolder() + "Cableski/Notice.txt"));
    ASSERT_GE(lines.size(), 20u);
    EXPECT_TRUE(BeginsNoCase(lines.front(), "Homologation notice"));
    EXPECT_EQ(lines.back(), "Remarks:");
    const TDossierForm form = Open(etCableskiDossier);
    for (int i = 0; i < form.FieldCount(); ++i) {
        const TDossierFieldDef &f = form.Field(i);
        // A noticeLine of 0 means the field has no place on the notice. Every other shown field
        // must have a blank span of its own width at noticeColumn.
        if (!form.Shown(i) || f.noticeLine == 0)
            continue;
        const std::string &line = lines[std::size_t(f.noticeLine - 1)];
        for (int col = f.noticeColumn; col < f.noticeColumn + f.width && col <= int(line.size());
             ++col)
            EXPECT_EQ(line[std::size_t(col - 1)], ' ') << f.name << ": " << line;
    }
}

TEST(OlderDossierForm, WritesLeftAlignedKeepingTheRestOfTheLine)
{
    TTextLines text = Open(etClassicDossier).DossierText();
    // FindLineBeginning returns a 1-based line, hence item - 1 when indexing.
    const int item = FindLineBeginning(text, "1.");
    ASSERT_GT(item, 0);
    // 80 characters; the item keeps its label.
    const std::string head = "1. " + std::string(42, 'a');
    // The line is 3 + 42 = 45 characters of label and text, then two blanks, then 33 b's: 80
    // characters in all. The OK field covers the two blanks at columns 46 and 47.
    text[std::size_t(item - 1)] = head + "  " + std::string(33, 'b');
    TDossierForm form = Open(etClassicDossier, text);
    const int ok = Index(form, "ComboBoxOKXNAClassic1");
    ASSERT_TRUE(form.SetValue(ok, "OK"));
    EXPECT_EQ(form.DossierText()[std::size_t(item - 1)], head + "OK" + std::string(33, 'b'));
    // A short value is padded on the right even though the line goes on.
    ASSERT_TRUE(form.SetValue(ok, "X"));
    // "X" fills column 46, and column 47 becomes a blank, so the span keeps its width of 2 and the
    // b's do not shift.
    EXPECT_EQ(form.DossierText()[std::size_t(item - 1)], head + "X " + std::string(33, 'b'));
}

TEST(OlderDossierForm, LabelsAreFoundFromTheTopOnlyWithTheChecklistHeading)
{
    TTextLines text = Open(etClassicDossier).DossierText();
    const int found15 = FindLineBeginning(text, "15.");
    ASSERT_NE(found15, 67); // the stand-in's item 15 is not on the issued form's line
    text[5] = "3. A paragraph before the checklist that begins like an item";
    {
        const TDossierForm form = Open(etClassicDossier, text);
        EXPECT_EQ(form.Line(Index(form, "ComboBoxOKXNAClassic3")), 6);
        EXPECT_EQ(form.Line(Index(form, "ComboBoxOKXNAClassic15")), found15);
    }
    // Without the heading nothing moves: every field keeps its fixed line.
    text[std::size_t(FindWholeLine(text, "HOMOLOGATOR'S CHECKLIST") - 1)] = "CHECKLIST";
    const TDossierForm form = Open(etClassicDossier, text);
    // Here 48, 67 and 73 are the fixed lines. Since found15 is not 67, this proves that labels are
    // no longer searched for.
    EXPECT_EQ(form.Line(Index(form, "ComboBoxOKXNAClassic3")), 48);
    EXPECT_EQ(form.Line(Index(form, "ComboBoxOKXNAClassic15")), 67);
    EXPECT_EQ(form.Line(Index(form, "ComboBoxOKXNAClassic14d1ii")), 73);
}

TEST(OlderDossierForm, AMissingLabelDisablesItsFields)
{
    TTextLines text = Open(etCableskiDossier).DossierText();
    const int four = FindLineBeginning(text, "4.");
    // The line no longer begins with "4.", so item 4's label is missing.
    text[std::size_t(four - 1)] = "Lines and handles";
    const TDossierForm form = Open(etCableskiDossier, text);
    for (const char *name : {"ComboBoxOKXNACable41", "ComboBoxOKXNACable42", "ComboBoxOKXNACable43",
                             "ComboBoxOKXNACable44"}) {
        const int i = Index(form, name);
        EXPECT_FALSE(form.Enabled(i)) << name;
    }
    // Item 5 has its own label, so it stays enabled.
    EXPECT_TRUE(form.Enabled(Index(form, "ComboBoxOKXNACable5")));
}

TEST(OlderDossierForm, TypedDatesAreNormalisedOrRefused)
{
    struct TCase {
        const char *typed;
        const char *expected; // nullptr: refused
    };
    // Dates are d/m/y: one-digit parts are zero-padded, outer blanks are trimmed, and 29/02 is
    // accepted in the leap year 2024. A two-digit year such as 21 becomes 2021, while ISO order,
    // 31 February, a missing year, letters and a three-digit year are refused.
    const TCase cases[] = {{"5/3/2021", "05/03/2021"},   {" 1/2/2020 ", "01/02/2020"},
                           {"29/02/2024", "29/02/2024"}, {"2021-03-05", nullptr},
                           {"31/02/2021", nullptr},      {"5/3", nullptr},
                           {"a/b/c", nullptr},           {"5/3/21", "05/03/2021"},
                           {"7/3/202", nullptr}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.typed);
        TDossierForm form = Open(etClassicDossier);
        TTextLines before;
        ASSERT_TRUE(form.Save(before));
        const int date = Index(form, "EditCompetitionDate1");
        // SetValue takes any text; the check happens only when the date is left.
        ASSERT_TRUE(form.SetValue(date, c.typed));
        EXPECT_EQ(form.LeaveDate(date), c.expected != nullptr);
        TTextLines saved = before;
        if (c.expected) {
            EXPECT_EQ(form.Value(date), c.expected);
            EXPECT_EQ(form.DossierText()[14].substr(5, 10), c.expected);
            EXPECT_EQ(form.NoticeText()[3].substr(5, 10), c.expected);
            EXPECT_TRUE(form.Save(saved));
        } else {
            // A save with such a date leaves the element as it was.
            EXPECT_FALSE(form.Save(saved));
            EXPECT_EQ(saved, before);
        }
    }
}

TEST(OlderDossierForm, DeviationRule)
{
    struct TCase {
        const char *diagonal;
        const char *centre;
        const char *point;
        bool pointRed;
    };
    // With ramp lengths of 6.95 and 7.05, a diagonal of 1.5 and a centre of 0, a maximum deviation
    // point from 3.0 to 4.0 inclusive is normal, while 2.9 and 4.1 turn red.
    const TCase cases[] = {
        {"1.5", "0", "3.0", false}, {"1.5", "0", "4.0", false}, {"1.5", "0", "2.9", true},
        {"1.5", "0", "4.1", true},  {"1", "1", "0.5", false},   {"0", "1.2", "9", true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.diagonal) + " " + c.centre + " " + c.point);
        TDossierForm form = Open(etClassicDossier);
        // The SetValue results are ignored, because only the resulting status is under test.
        form.SetValue(Index(form, "EditRampLength700Left"), "6.95");
        form.SetValue(Index(form, "EditRampLength700Right"), "7.05");
        form.SetValue(Index(form, "EditDiagonalDeviation"), c.diagonal);
        form.SetValue(Index(form, "EditCenterDeviation"), c.centre);
        form.SetValue(Index(form, "EditMaxDeviationPoint"), c.point);
        EXPECT_EQ(form.Status(Index(form, "EditMaxDeviationPoint")) == TFieldStatus::fsRed,
                  c.pointRed);
    }
    TDossierForm form = Open(etClassicDossier);
    form.SetValue(Index(form, "EditDiagonalDeviation"), "2.1");
    // The status is recomputed on each SetValue: 2.1 alone makes the diagonal red. The water line
    // goes red at 7.1 and back to normal at 6.8.
    EXPECT_EQ(form.Status(Index(form, "EditDiagonalDeviation")), TFieldStatus::fsRed);
    form.SetValue(Index(form, "EditRampWaterLineLeft"), "7.1");
    EXPECT_EQ(form.Status(Index(form, "EditRampWaterLineLeft")), TFieldStatus::fsRed);
    form.SetValue(Index(form, "EditRampWaterLineLeft"), "6.8");
    EXPECT_EQ(form.Status(Index(form, "EditRampWaterLineLeft")), TFieldStatus::fsNormal);
}

TEST(OlderDossierForm, TrickModeWritesTheNoticeOnly)
{
    TDossierForm form = Open(etClassicDossier);
    const TTextLines dossier = form.DossierText();
    const int mode = Index(form, "ComboBoxSpeedControlTrickMode");
    ASSERT_TRUE(form.Enabled(mode));
    ASSERT_TRUE(form.SetValue(mode, "Wakeboard"));
    EXPECT_EQ(form.NoticeText()[18].substr(32, 24), "Wakeboard" + std::string(15, ' '));
    EXPECT_EQ(form.DossierText(), dossier);
    // The cableski form has no trick-mode field at all.
    EXPECT_LT(Open(etCableskiDossier).IndexOf("ComboBoxSpeedControlTrickMode"), 0);
}

TEST(OlderDossierForm, CableskiRampRowsCaptionsAndHomologationChoices)
{
    const TDossierForm form = Open(etCableskiDossier);
    EXPECT_EQ(form.RatioCaption(rr180), "0.269 (0.264-0.274)");
    // The cableski form drops the 135 and 100 right-height rows but keeps the 150 row.
    EXPECT_LT(form.IndexOf("EditRightHeight135"), 0);
    EXPECT_LT(form.IndexOf("EditRightHeight100"), 0);
    EXPECT_GE(form.IndexOf("EditRightHeight150"), 0);
    EXPECT_NE(
        form.Field(Index(form, "EditRampLength650Left")).caption.find("6.50m line (CTR 11.4b,h)"),
        std::string_view::npos);
    EXPECT_NE(
        form.Field(Index(form, "EditRampLength700Left")).caption.find("7.00m line (CTR 11.4b,h)"),
        std::string_view::npos);
    const TDossierChoices choices = form.Choices(Index(form, "ComboBoxHomoJump1"));
    EXPECT_NE(std::find(choices.begin(), choices.end(), "W=Who-beats-who"), choices.end());
}

TEST(OlderDossierForm, ImportNeedsTheFederationTheDossierAndTheFewestLines)
{
    const TTextLines cable = Open(etCableskiDossier).DossierText();
    TTextLines file = cable;
    file[13] = "Competition name:  [Imported Cup";
    TDossierForm form = Open(etCableskiDossier);
    EXPECT_TRUE(form.Import(file, [] { return OlderTemplates(etCableskiDossier); }));
    EXPECT_EQ(form.Value(Index(form, "EditCompetitionName")), "Imported Cup");
    TTextLines noFederation = file;
    noFederation[0] = "International Water Ski";
    TTextLines tooShort = file;
    // 125 lines is one fewer than the cableski minimum of 126.
    tooShort.resize(125);
    for (const TTextLines &refused : {noFederation, tooShort}) {
        EXPECT_FALSE(form.Import(refused, [] { return OlderTemplates(etCableskiDossier); }));
        // The refused files come after a successful import, so this shows that a refusal resets
        // the form to the templates rather than keeping the earlier import.
        EXPECT_EQ(form.DossierText(), cable); // the form starts from the templates
    }
}

TEST(OlderDossierForm, ShortStoredDossierIsReadOnlyAndSavedUnchanged)
{
    TTextLines lines = Open(etCableskiDossier).DossierText();
    lines.resize(125);
    TDossierForm shortForm = Open(etCableskiDossier, lines);
    EXPECT_TRUE(shortForm.ReadOnly());
    TTextLines saved;
    // A read-only form still saves, and it returns its lines exactly as loaded.
    ASSERT_TRUE(shortForm.Save(saved));
    EXPECT_EQ(saved, lines);
    // One more non-empty line reaches 126, the minimum, and the form becomes editable.
    lines.push_back("");
    lines.back() = "x";
    EXPECT_FALSE(Open(etCableskiDossier, lines).ReadOnly());
}

// A file with an empty section of each kind these forms serve: every element opens from its
// templates and, saved without edits, stores its template followed by its notice, byte for byte.
TEST(OlderDossierFile, EmptySectionsOfEveryKindStoreTheirTemplates)
{
    struct TKindFiles {
        TElementType kind;
        const char *dossierFile;
        const char *noticeFile;
    };
    // The 2023 to 2025 kinds are included as well, which is why the forms below come from
    // DossierFormOf rather than OlderDossierFormOf.
    const TKindFiles kinds[] = {
        {etClassicDossier2025, "Classic/Homo2025.txt", "Classic/Notice.txt"},
        {etClassicDossier2024, "Classic/Homo2024.txt", "Classic/Notice.txt"},
        {etClassicDossier2023, "Classic/Homo2023.txt", "Classic/Notice.txt"},
        {etDisabledDossier2025, "Disabled/Dis2025.txt", "Disabled/Notice.txt"},
        {etDisabledDossier2024, "Disabled/Dis2024.txt", "Disabled/Notice.txt"},
        {etDisabledDossier2023, "Disabled/Dis2023.txt", "Disabled/Notice.txt"},
        {etClassicDossier, "Classic/Homo2022.txt", "Classic/Notice.txt"},
        {etDisabledDossier, "Disabled/Dis2022.txt", "Disabled/Notice.txt"},
        {etCableskiDossier, "Cableski/Cab2026.txt", "Cableski/Notice.txt"},
    };
    // Each kind gets a section with a header line, an Element line and a blank line, but no
    // dossier lines, so every element starts empty.
    std::string text;
    for (const TKindFiles &k : kinds)
        text += "[" + std::string(KindName(k.kind))
                + "]\r\nElement=" + std::string(KindName(k.kind)) + "\r\n\r\n";
    THomologationDossier file;
    file.ReadText(text);
    // One element is expected per section, in the order written, which lets kinds[e] pair with
    // Element(e).
    ASSERT_EQ(file.Count(), int(std::size(kinds)));
    const std::string data = ShippedDataFolder();
    for (int e = 0; e < file.Count(); ++e) {
        const TKindFiles &k = kinds[e];
        const THomologationElement &element = file.Element(e);
        SCOPED_TRACE(KindName(k.kind));
        ASSERT_EQ(element.Kind(), k.kind);
        const TDossierFormDef &def = *DossierFormOf(k.kind);
        TDossierForm form(def, k.kind);
        // The element's lines are empty, so Load falls back to the templates read from the data
        // folder.
        form.Load(element.Lines(),
                  [&] { return ReadDossierTemplates(def, k.kind, TDataFolders({data})); });
        EXPECT_FALSE(form.ReadOnly());
        TTextLines stored;
        ASSERT_TRUE(form.Save(stored));
        EXPECT_EQ(JoinLines(stored),
                  ReadFileBytes(data + k.dossierFile) + ReadFileBytes(data + k.noticeFile));
    }
}

} // namespace
} // namespace zandavo
