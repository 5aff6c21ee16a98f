/*
 * Pins the file format by reading texts into THomologationDossier and writing them back: CR LF
 * line ends, each section as "[name]" then its "Element=<kind>" line and content, one empty line
 * after each section, and a trailer of the [Software] and [Options] headers. Resaved runs ReadText
 * then WriteText on a fresh dossier, so each row compares the normalised form. The other tests
 * check what reading leaves in memory, the layout without sections, warnings for NUL bytes, and
 * how content lines that look like headers or carry line breaks are written so they read back as
 * the same element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomoDossier.h"
#include "LineText.h"
#include "ProductInfo.h"

using namespace zandavo;
using namespace std::string_literals;

namespace {

// The eight header lines every written file ends with.
std::string Trailer(int viewStyle = 0, const std::string &active = "")
{
    // The version comes from ProductVersion, so expected texts follow the build; viewStyle and
    // active fill the two [Options] lines.
    return "[Software]\r\nSoftware=Zandavo\r\nVersion=" + ProductVersion()
           + "\r\n\r\n[Options]\r\nViewStyle=" + std::to_string(viewStyle)
           + "\r\nActiveElement=" + active + "\r\n\r\n";
}

// A new dossier for every call, so no element or option carries over between rows.
std::string Resaved(const std::string &bytes)
{
    THomologationDossier dossier;
    dossier.ReadText(bytes);
    return dossier.WriteText();
}

// Numbered lines that contain no section header or option key, used on both sides of the 40-line
// threshold of the sectionless layout.
std::string Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    return text;
}

} // namespace

TEST(DossierReadWrite, FileIsRewrittenAsTheFormatPrescribes)
{
    struct Row {
        const char *name;
        std::string input;
        std::string expected;
    };
    // The smallest section that is written, placed last in many rows so that earlier lines have a
    // section to run into.
    const std::string note = "[N]\r\nElement=etNote\r\n";
    // Reading trims blanks around option keys and values and splits at the first '=', so " a=b "
    // gives "a=b"; other lines before the first section are lost. A section without a kind, or
    // with a kind like etNothing, is not written, but option lines inside it still apply. Header
    // names match regardless of case. A NUL byte ends the text, and a byte-order mark is skipped.
    // More than 40 sectionless lines become one etClassicDossier section named "Waterski Dossier";
    // 40 yield nothing.
    const Row rows[] = {
        {"empty text", "", Trailer()},
        {"written form stays byte for byte",
         "[Course]\r\nElement=etClassicSlalomCourse\r\na=1\r\n\r\n" + note + "x\r\n\r\n"
             + Trailer(1, "Course"),
         "[Course]\r\nElement=etClassicSlalomCourse\r\na=1\r\n\r\n" + note + "x\r\n\r\n"
             + Trailer(1, "Course")},
        {"LF and lone CR line ends, last line without end", "[N]\nElement=etNote\ra\r\rb\nc",
         note + "a\r\n\r\nb\r\nc\r\n\r\n" + Trailer()},
        {"trailing empty lines go, blank-only lines stay", note + "a\r\n  \r\n\r\n\r\n",
         note + "a\r\n  \r\n\r\n" + Trailer()},
        {"section without kind is not written", "[Loose]\r\nfoo\r\n" + note,
         note + "\r\n" + Trailer()},
        {"unknown kind drops the section; an option line after it applies",
         "[U]\r\nElement=etNothing\r\nsecret\r\nViewStyle=2\r\n" + note,
         note + "\r\n" + Trailer(2)},
        {"option lines before the first section; other lines there are lost",
         "ViewStyle = 1\r\nActiveElement= a=b \r\nJunk\r\nOther=3\r\n" + note,
         note + "\r\n" + Trailer(1, "a=b")},
        {"header sections read first are written last with this version",
         "[Software]\r\nSoftware=Other\r\nVersion=1.0\r\n[OPTIONS]\r\nviewstyle=1\r\n" + note,
         note + "\r\n" + Trailer(1)},
        {"ViewStyle that is no number reads as 0", "ViewStyle=x\r\n" + note,
         note + "\r\n" + Trailer(0)},
        {"sections regrouped: dossiers, officials, courses, notes",
         note
             + "[C]\r\nElement=etVideoJump\r\n[O]\r\nElement=etOfficials\r\n"
               "[D]\r\nElement=etClassicDossier2026\r\n",
         "[D]\r\nElement=etClassicDossier2026\r\n\r\n[O]\r\nElement=etOfficials\r\n\r\n"
         "[C]\r\nElement=etVideoJump\r\n\r\n"
             + note + "\r\n" + Trailer()},
        {"blanks inside brackets are trimmed; a blank before '[' makes a content line",
         "[  N  ]\r\nElement=etNote\r\n [B]\r\n[\r\n", note + " [B]\r\n[\r\n\r\n" + Trailer()},
        {"kind line in lower case with blanks; a second kind line is a content line",
         "[N]\r\n element = etnote \r\nElement=etVideoJump\r\nx\r\n",
         note + "Element=etVideoJump\r\nx\r\n\r\n" + Trailer()},
        {"a content line keyed Element after the kind line is kept",
         note + "a\r\nElement = 3\r\n ELEMENT=\r\nb\r\n",
         note + "a\r\nElement = 3\r\n ELEMENT=\r\nb\r\n\r\n" + Trailer()},
        {"CR LF lines, then other line ends", note + "a\r\nb\nc\rd\r\n",
         note + "a\r\nb\r\nc\r\nd\r\n\r\n" + Trailer()},
        {"only empty content lines", note + "\r\n\r\n", note + "\r\n" + Trailer()},
        {"last line without end", note + "a\r\nb", note + "a\r\nb\r\n\r\n" + Trailer()},
        {"the first NUL byte ends the text", note + "a\r\nb\0c\r\n[M]\r\nElement=etNote\r\n"s,
         note + "a\r\nb\r\n\r\n" + Trailer()},
        {"a leading UTF-8 byte-order mark is skipped", "\xEF\xBB\xBF" + note + "a\r\n",
         note + "a\r\n\r\n" + Trailer()},
        {"Windows-1252 bytes survive", "[Caf\xE9 \xD8]\r\nElement=etNote\r\n\xE9t\xE9\r\n",
         "[Caf\xE9 \xD8]\r\nElement=etNote\r\n\xE9t\xE9\r\n\r\n" + Trailer()},
        {"legacy file: more than 40 lines without a section", Lines(41),
         "[Waterski Dossier]\r\nElement=etClassicDossier\r\n" + Lines(41) + "\r\n" + Trailer()},
        {"40 lines without a section open empty", Lines(40), Trailer()},
    };
    // The row name tags each failure, as the table holds many cases in one test.
    for (const Row &r : rows)
        EXPECT_EQ(Resaved(r.input), r.expected) << r.name;
}

TEST(DossierReadWrite, WhatReadingKeepsInMemory)
{
    THomologationDossier dossier;
    // Four sections are read, but the etNothing one is not listed, which leaves three.
    dossier.ReadText("[Loose]\r\nx\r\n"
                     "[D]\r\nElement=etClassicDossier\r\n[d]\r\nElement=etClassicDossier\r\n"
                     "[Gone]\r\nElement=etNothing\r\n");
    // A kindless section stays listed; duplicate names and one-per-file kinds are both kept.
    ASSERT_EQ(dossier.Count(), 3);
    EXPECT_EQ(dossier.Element(0).Kind(), etUnknown);
    EXPECT_EQ(dossier.Element(0).Lines(), std::vector<std::string>{"x"});
    EXPECT_EQ(dossier.Element(1).Name(), "D");
    EXPECT_EQ(dossier.Element(2).Name(), "d");
    // The one-per-file rule still holds after reading, because an etClassicDossier is already
    // listed.
    EXPECT_EQ(dossier.AddElement("E", etClassicDossier), nullptr);
    EXPECT_TRUE(dossier.Warnings().empty());
    EXPECT_FALSE(dossier.IsModified());
}

TEST(DossierReadWrite, EditedLinesOfAReadElementAreWritten)
{
    THomologationDossier dossier;
    dossier.ReadText("[A]\r\nElement=etNote\r\na\r\n\r\n[B]\r\nElement=etNote\r\nb\r\n");
    // A const reference reaches the const overload of Lines for the check before the edits.
    const THomologationDossier &reading = dossier;
    // The empty line before the next header stays in memory as a content line of the earlier
    // section.
    EXPECT_EQ(reading.Element(0).Lines(), (std::vector<std::string>{"a", ""}));
    dossier.Element(0).Lines().push_back("[added]");
    dossier.Element(1).Lines() = {"new b"};
    // The added "[added]" is written with a trailing blank so it cannot read back as a header, and
    // the empty line stays because it is no longer trailing.
    EXPECT_EQ(dossier.WriteText(), "[A]\r\nElement=etNote\r\na\r\n\r\n[added] \r\n\r\n"
                                   "[B]\r\nElement=etNote\r\nnew b\r\n\r\n"
                                       + Trailer());
}

TEST(DossierReadWrite, LegacyDossierTakesEveryLineUnchanged)
{
    // Forty-one lines, the first an unclosed bracket and the last empty; the sectionless layout
    // keeps all of them, the "value = 1" lines are not taken as options, and the trailing empty
    // line is not dropped.
    std::vector<std::string> lines(41, "value = 1");
    lines[0] = "[not a header";
    lines[40] = "";
    THomologationDossier dossier;
    dossier.ReadLines(lines);
    ASSERT_EQ(dossier.Count(), 1);
    EXPECT_EQ(dossier.Element(0).Name(), "Waterski Dossier");
    EXPECT_EQ(dossier.Element(0).Kind(), etClassicDossier);
    EXPECT_EQ(dossier.Element(0).Lines(), lines);
}

TEST(DossierReadWrite, NulByteLeavesAWarning)
{
    THomologationDossier dossier;
    // The NUL byte sits at zero-based offset 23: 5 bytes of "[N]\r\n", 16 of "Element=etNote\r\n",
    // then "ab". The warning quotes the file name and reading stops at that byte.
    dossier.ReadText("[N]\r\nElement=etNote\r\nab\0cd"s, "site.hom");
    ASSERT_EQ(dossier.Warnings().size(), 1u);
    EXPECT_NE(dossier.Warnings()[0].find("\"site.hom\""), std::string::npos);
    EXPECT_NE(dossier.Warnings()[0].find("offset 23"), std::string::npos);
    EXPECT_EQ(dossier.Element(0).Lines(), std::vector<std::string>{"ab"});

    dossier.ReadText("[N]\r\nElement=etNote\r\n");
    EXPECT_TRUE(dossier.Warnings().empty()); // each read starts afresh
}

// Guards against a note line like "[Photos]" splitting its element at the next save.
TEST(DossierReadWrite, ContentLinesReadBackAsTheSameElement)
{
    THomologationDossier dossier;
    THomologationElement *note = dossier.AddElement("N", etNote);
    // Writing appends a blank to "[Photos]" so it cannot read as a header, leaves "[" and "[x] "
    // alone since they cannot, and turns the NUL and the CR into blanks. The extra "" is the empty
    // line written after the section, which reads back as content.
    note->Lines() = {"[Photos]", "after", "[", "[x] ", "bad\0byte"s, "split\rhere"};
    THomologationDossier reread;
    reread.ReadText(dossier.WriteText());
    ASSERT_EQ(reread.Count(), 1);
    EXPECT_EQ(reread.Element(0).Lines(),
              (std::vector<std::string>{"[Photos] ", "after", "[", "[x] ", "bad byte", "split here",
                                        ""}));
    // The element in memory keeps its lines as its editor stored them.
    EXPECT_EQ(note->Lines()[0], "[Photos]");
}

TEST(DossierReadWrite, NameWithLineBreakCannotBreakTheFile)
{
    THomologationDossier dossier;
    // Writing turns the CR and the LF of the name into blanks, so the header stays on one line and
    // there are still two elements.
    dossier.AddElement("A\r\n[B]", etNote)->Lines() = {"a"};
    dossier.AddElement("C", etNote)->Lines() = {"c"};
    THomologationDossier reread;
    reread.ReadText(dossier.WriteText());
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Element(0).Name(), "A  [B]");
    // The empty line written after the section reads back as the last content line.
    EXPECT_EQ(reread.Element(1).Lines(), (std::vector<std::string>{"c", ""}));
}

TEST(DossierReadWrite, WriteLinesMatchesWriteTextAndDropsTrailingEmptyLines)
{
    THomologationDossier dossier;
    // The etVideoJump section comes before the note when written, since courses go before notes.
    // Writing also drops the trailing empty line of "S" from its lines in memory.
    dossier.ReadText("[N]\r\nElement=etNote\r\na\r\n[S]\r\nElement=etVideoJump\r\nb\r\n\r\n");
    dossier.SetActiveElement("S");
    std::vector<std::string> lines;
    dossier.WriteLines(lines);
    EXPECT_EQ(JoinLines(lines), dossier.WriteText());
    EXPECT_EQ(lines.front(), "[S]");
    EXPECT_EQ(dossier.Element(1).Lines(), std::vector<std::string>{"b"});
    // Saving does not reorder the list in memory.
    EXPECT_EQ(dossier.Element(0).Name(), "N");
}

TEST(DossierReadWrite, ParseLinesAppendsAndMayIgnoreOptions)
{
    THomologationDossier dossier;
    dossier.AddElement("A", etNote);
    // With olIgnore the two option lines are skipped, while the section is appended after the
    // element already listed; the second call uses the default, which applies them.
    dossier.ParseLines({"ViewStyle=2", "ActiveElement=X", "[B]", "Element=etNote", "b"}, olIgnore);
    ASSERT_EQ(dossier.Count(), 2);
    EXPECT_EQ(dossier.Element(1).Lines(), std::vector<std::string>{"b"});
    EXPECT_EQ(dossier.ViewStyle(), 0);
    EXPECT_EQ(dossier.ActiveElement(), "");
    dossier.ParseLines({"ViewStyle=2", "ActiveElement=X"});
    EXPECT_EQ(dossier.ViewStyle(), 2);
    EXPECT_EQ(dossier.ActiveElement(), "X");
}
