/*
 * Checks how format-file lines become form controls. Text outside brackets becomes labels, and
 * bracketed specifications become fields whose kind, mask or choice list comes from their text and
 * from a data section. Positions are laid out in multiples of the width kG, with fixed row
 * heights. The stored FormatFile value is reduced to a bare file name. Fields() drops labels so
 * tests can index the fields alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormatFile.h"

using namespace zandavo;

namespace {

constexpr int kG = 8; // the width of "g" the tests lay out with

std::vector<TFormatControl> Fields(const std::vector<TFormatControl> &controls)
{
    std::vector<TFormatControl> fields;
    for (const TFormatControl &c : controls)
        if (c.kind != fkLabel)
            fields.push_back(c);
    return fields;
}

} // namespace

TEST(FormatFile, LabelAndFieldWidthsAndRows)
{
    const auto controls = ReadFormatFile({"Name: [Edit      ]"}, kG);
    ASSERT_EQ(controls.size(), 3u); // the label, the field and the line's closing label
    EXPECT_EQ(controls[0].kind, fkLabel);
    EXPECT_EQ(controls[0].text, "Name: ");
    EXPECT_EQ(controls[0].width, 8 * kG);
    EXPECT_EQ(controls[1].kind, fkEdit);
    // The field starts where the label ends, and the closing label where the field ends: 8 + 12 =
    // 20 widths.
    EXPECT_EQ(controls[1].left, 8 * kG);
    EXPECT_EQ(controls[1].width, 12 * kG);
    for (int i : {0, 1}) {
        EXPECT_EQ(controls[i].top, 0);
        EXPECT_EQ(controls[i].height, 21);
    }
    EXPECT_EQ(controls[2].text, "");
    EXPECT_EQ(controls[2].left, 20 * kG);
}

TEST(FormatFile, MemoOverThreeRows)
{
    const auto fields = Fields(ReadFormatFile({"a", "b", "c", "Notes [Memo", "more", "]"}, kG));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].kind, fkMemo);
    EXPECT_EQ(fields[0].text, "Memo\nmore\n");
    EXPECT_EQ(fields[0].width, 600);
    // These numbers fit rows 25 units apart: row 3 gives top 3 × 25 = 75, and three rows give 2 ×
    // 25 + 21 = 71.
    EXPECT_EQ(fields[0].top, 75);
    EXPECT_EQ(fields[0].height, 71);
    EXPECT_EQ(fields[0].firstRow, 3);
    EXPECT_EQ(fields[0].lastRow, 5);
}

TEST(FormatFile, FieldKindsMasksAndLists)
{
    const std::vector<std::string> lines = {
        "[alpha][DATE][##.##][0000 #][Country][Boat][Nothing][]",
        "[data]",
        "Country=L|FRA;GBR",
        "Boat= e |Inboard;Outboard;",
        "[Other]",
        "Nothing=L|X;Y",
    };
    const auto fields = Fields(ReadFormatFile(lines, kG));
    ASSERT_EQ(fields.size(), 7u); // "[]" makes no field
    EXPECT_EQ(fields[0].kind, fkEdit);
    EXPECT_EQ(fields[1].kind, fkDate);
    EXPECT_EQ(fields[2].kind, fkMasked);
    EXPECT_EQ(fields[2].inputMask, "99.99");
    EXPECT_EQ(fields[3].inputMask, "9999 9");
    EXPECT_EQ(fields[4].kind, fkList);
    EXPECT_TRUE(fields[4].fixedList);
    EXPECT_EQ(fields[4].choices, (std::vector<std::string>{"FRA", "GBR"}));
    // A prefix other than L, here " e ", gives an editable list, and the empty choice after the
    // last ";" is dropped.
    EXPECT_FALSE(fields[5].fixedList);
    EXPECT_EQ(fields[5].choices, (std::vector<std::string>{"Inboard", "Outboard"}));
    // The data section ends at the next section: "Nothing" has no entry.
    EXPECT_TRUE(fields[6].choices.empty());
    // InputMaskOf escapes the mask letters "A" and "9" with a backslash and turns "#" into "9".
    EXPECT_EQ(InputMaskOf("A9-#"), "\\A\\9-9");
}

TEST(FormatFile, UnclosedSpecificationAndEmptyFile)
{
    const auto controls = ReadFormatFile({"x [Edit", "y"}, kG);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[1].kind, fkLabel);
    // An unclosed "[" makes no field: its text, joined by newlines to the end of the file, becomes
    // a label.
    EXPECT_EQ(controls[1].text, "Edit\ny\n");
    EXPECT_TRUE(ReadFormatFile({}, kG).empty());
    // A file holding only a data section yields no controls.
    EXPECT_TRUE(ReadFormatFile({"[Data]", "a=L|b"}, kG).empty());
}

TEST(FormatFile, OnlyTheFileNameOfTheStoredValueCounts)
{
    // FormatFileName trims blanks and keeps what follows the last "/" or "\", giving "" when that
    // part is empty, "." or "..".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\Old\\Homo2003 fmt.txt", "Homo2003 fmt.txt"},
        {"../../x", "x"},
        {"/etc/passwd", "passwd"},
        {"\\\\server\\share\\form.txt", "form.txt"},
        {"folder/", ""},
        {"..", ""},
        {"a/.", ""},
        {"  Homo2003 fmt.txt ", "Homo2003 fmt.txt"},
        {"", ""},
    };
    for (const auto &[value, name] : cases)
        EXPECT_EQ(FormatFileName(value), name) << value;
    EXPECT_EQ(FormatFileValue({"X=1", "formatfile = D:\\f.txt"}), "D:\\f.txt");
    // An empty or missing FormatFile key falls back to "Homo2003 fmt.txt". The key itself matches
    // without case and with blanks around "=".
    EXPECT_EQ(FormatFileValue({"FormatFile="}), "Homo2003 fmt.txt");
    EXPECT_EQ(FormatFileValue({}), "Homo2003 fmt.txt");
}
