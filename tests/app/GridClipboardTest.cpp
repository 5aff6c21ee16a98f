/*
 * Tests TGridClipboard's paste parsing and copy formatting. A parameterized suite feeds each
 * PasteCase's text through ParsePaste and checks whether it gives one plain value or rows of
 * cells. The copy tests check how FormatCells quotes cells, and that its output parses back into
 * the same rows.
 */
#include "grid/TGridClipboard.h"

#include <gtest/gtest.h>

using zandavo::TGridClipboard;

namespace {

// One paste input with its expected result; rows is compared only when singleValue is false.
struct PasteCase {
    const char *name;
    QString text;
    bool singleValue;
    QList<QStringList> rows; // when not a single value
};

// gtest prints parameters with PrintTo, so failures show the case name rather than the struct's
// bytes.
void PrintTo(const PasteCase &c, std::ostream *out) { *out << c.name; }

class GridPasteParse : public testing::TestWithParam<PasteCase>
{};

TEST_P(GridPasteParse, SplitsAsSpreadsheetsWrite)
{
    const PasteCase &c = GetParam();
    const TGridClipboard::TPasteBlock block = TGridClipboard::ParsePaste(c.text);
    ASSERT_EQ(block.singleValue, c.singleValue);
    if (c.singleValue) {
        // A single value comes back as the whole text unchanged, blanks included, as " a b "
        // shows.
        EXPECT_EQ(block.value, c.text);
        return;
    }
    // The row count is asserted first, so the loop never indexes block.rows past its end.
    ASSERT_EQ(block.rows.size(), c.rows.size());
    for (qsizetype i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(block.rows[i], c.rows[i]) << "line " << i;
}

// A trailing line break or surrounding quotes make even one cell a block; trailing lines, even one
// holding only an empty quoted field, are dropped.
const PasteCase kPasteCases[] = {
    {"PlainValue", "12.5", true, {}},
    {"PlainValueWithBlanks", " a b ", true, {}},
    {"ValueWithTrailingLineBreakSetsOneCell", "12.5\r\n", false, {{"12.5"}}},
    {"QuotedValueIsUnquoted", "\"12.5\"", false, {{"12.5"}}},
    {"CrLfBlock", "a\tb\r\nc\td\r\n", false, {{"a", "b"}, {"c", "d"}}},
    {"LfOnlyBlock", "a\tb\nc\td\n", false, {{"a", "b"}, {"c", "d"}}},
    {"CrOnlyBlock", "a\tb\rc\td", false, {{"a", "b"}, {"c", "d"}}},
    // A spreadsheet block with an empty cell keeps the rest of its row.
    {"EmptyFieldKeepsRowGoing", "1\t\t3\r\n4\t5\t6", false, {{"1", "", "3"}, {"4", "5", "6"}}},
    {"EmptyLineInsideOneColumnBlock", "1\r\n\r\n3\r\n", false, {{"1"}, {""}, {"3"}}},
    {"TrailingEmptyLinesEndThePaste", "a\tb\r\n\"\"\r\n\r\n", false, {{"a", "b"}}},
    {"QuotesProtectTabsAndBreaks",
     "\"x\ty\"\t\"say \"\"hi\"\"\"\r\n\"one\r\ntwo\"\tz",
     false,
     {{"x\ty", "say \"hi\""}, {"one\r\ntwo", "z"}}},
    // A quote inside a value (an inch sign) is text, not the start of a quoted field.
    {"QuoteInsideUnquotedField", "5\"\t6\r\n7\t8", false, {{"5\"", "6"}, {"7", "8"}}},
};

// Each instance is named after its case, so every name must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Cases, GridPasteParse, testing::ValuesIn(kPasteCases),
                         [](const testing::TestParamInfo<PasteCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(GridCopyFormat, OneCellPlainSeveralQuoted)
{
    // One cell is written plain; with several, each is quoted with inner quotes doubled, a tab
    // between cells and CR LF between rows.
    EXPECT_EQ(TGridClipboard::FormatCells({{"say \"hi\""}}), "say \"hi\"");
    EXPECT_EQ(TGridClipboard::FormatCells({{"a", "b\"c"}, {"", "d"}}),
              "\"a\"\t\"b\"\"c\"\r\n\"\"\t\"d\"");
}

TEST(GridCopyFormat, CopiedBlockPastesBackUnchanged)
{
    // Tab, CR LF and quotes are the characters the quoting must protect for the round trip.
    const QList<QStringList> rows = {{"1.5", "tab\there", "quote \"q\""},
                                     {"", "line\r\nbreak", "x"}};
    const TGridClipboard::TPasteBlock block =
        TGridClipboard::ParsePaste(TGridClipboard::FormatCells(rows));
    ASSERT_FALSE(block.singleValue);
    EXPECT_EQ(block.rows, rows);
}

} // namespace
