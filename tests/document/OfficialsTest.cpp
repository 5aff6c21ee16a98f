/*
 * Checks the officials feature. It covers the fixed tables of countries, positions and
 * qualifications, reading an officials text file into a merged list, and suggesting officials for
 * a position group from typed text. It also covers the rows of an officials element, loaded from
 * and saved to "Code=field;..." lines. Most list tests read kOfficialsFile through Officials(),
 * and RowOfGroup picks a blank row of the wanted group. The last test runs the suggestion rules
 * against the shipped data files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cp1252Case.h"
#include "OfficialList.h"
#include "OfficialRows.h"
#include "OfficialsTables.h"

using namespace zandavo;

namespace {

// A small officials file: a header, comments, a duplicate that merges, aliases, an accented name.
const std::string kOfficialsFile = "Family;First;Country;Q1;Q2;Q3;Q4;Q5;Q6;Region;ID\r\n"
                                   "; a comment\r\n"
                                   "* another comment\r\n"
                                   "\r\n"
                                   "  martel ; jean-PIERRE ; FRA ; H2 ;JN2;;;;;E;F-101\r\n"
                                   "MARTEL;Jean-Pierre;fra;J1;;;;;;E;F-101\r\n"
                                   "Okafor;ada;NGR;OC2\r\n"
                                   "Lindqvist;o'BRIEN;SWE;JN;HN;;;;;E;S-7\r\n"
                                   "Lindberg;Sara;SWE;D3\r\n"
                                   "\xC9lie;\xC9MILE;BEL;S2\r\n"
                                   ";no family name;GBR;J1\r\n";

// Each call reads a fresh list, so a test's pointers into it stay within its own copy.
TOfficialList Officials()
{
    TOfficialList list;
    list.ReadText(kOfficialsFile);
    return list;
}

// Loads the variant's rows with nothing stored and returns the first one of the group, or an empty
// row when none matches.
TOfficialRow RowOfGroup(TOfficialsVariant variant, int group)
{
    for (const TOfficialRow &row : LoadOfficialRows(variant, {}))
        if (row.Group() == group)
            return row;
    return {};
}

} // namespace

TEST(OfficialsTables, CountsCodesAndDisplayTexts)
{
    // These counts pin the table sizes; any change to a table must update them.
    EXPECT_EQ(Countries().size(), 125u);
    EXPECT_EQ(PositionTable(ovWaterski).size(), 30u);
    EXPECT_EQ(PositionTable(ovCableski).size(), 28u);
    EXPECT_EQ(PositionTable(ovBarefoot).size(), 24u);
    EXPECT_EQ(QualificationDisplayText(16), "J3 -  Level 3 judge (National)");
    EXPECT_EQ(QualificationDisplayText(0), "");
    // Display text and code round-trip: the display text of index 15 gives back the code "J3*".
    EXPECT_EQ(QualificationCodeOf(QualificationDisplayText(15)), "J3*");
    for (const TElementType kind : {etOfficials, etDisabledOfficials})
        EXPECT_EQ(OfficialsKindInfo(kind)->variant, ovWaterski);
    EXPECT_EQ(OfficialsKindInfo(etDisabledOfficials)->title, "Official list - Disabled");
    EXPECT_EQ(OfficialsKindInfo(etBarefootOfficials)->officialsFile, "BarefootOfficials.txt");
    EXPECT_FALSE(OfficialsKindInfo(etNote));
    // Every list starts each group with its name, on the group's first row only.
    for (TOfficialsVariant v : {ovWaterski, ovCableski, ovBarefoot}) {
        // A group's name stands on its first row only, so counting non-empty position cells counts
        // groups: 10 per list, 11 for barefoot.
        int named = 0;
        for (const TOfficialRow &row : LoadOfficialRows(v, {}))
            named += row[ocPosition].empty() ? 0 : 1;
        EXPECT_EQ(named, v == ovBarefoot ? 11 : 10);
    }
}

TEST(OfficialsTables, QualificationLookup)
{
    // Codes match without case and accept aliases: "J4*" and "jr2" share index 13, and "OC2" and
    // "O2" share 22. Unknown or partial codes give 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"H4", 1},  {"hn", 2}, {"J4*", 13}, {"jr2", 13}, {"JN", 16},  {"JN2", 15}, {"OC2", 22},
        {"O2", 22}, {"", 0},   {"X9", 0},   {"J", 0},    {"JE*", 19}, {"CH1", 4},
    };
    for (const auto &[text, index] : cases)
        EXPECT_EQ(QualificationIndex(text), index) << text;
}

TEST(OfficialsTables, CountryDisplayAndStoredCode)
{
    // A known code is upper-cased and shown with its country name. Unknown text and the empty
    // string are shown unchanged, and CountryCodeOf trims a display text back to its code.
    EXPECT_EQ(CountryDisplayText("fra"), "FRA - France");
    EXPECT_EQ(CountryDisplayText("ISR"), "ISR - Isra\xEBl");
    EXPECT_EQ(CountryDisplayText("FRANCE"), "FRANCE");
    EXPECT_EQ(CountryDisplayText(""), "");
    EXPECT_EQ(CountryCodeOf(" FRA - France "), "FRA");
    EXPECT_EQ(CountryCodeOf("FRANCE"), "FRANCE");
}

TEST(OfficialsText, NameCaseAndCp1252Case)
{
    // NameCase lowers each word and capitalises the first letter after any non-letter, accented
    // letters included, so even "2nd" becomes "2Nd".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jean-PIERRE", "Jean-Pierre"},
        {"o'BRIEN", "O'Brien"},
        {"ANNA MARIA", "Anna Maria"},
        {"\xC9MILE", "\xC9mile"},
        {"wei\xDF"
         "ENFELS",
         "Wei\xDF"
         "enfels"},
        {"2nd", "2Nd"},
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(NameCase(in), out) << in;
    EXPECT_EQ(UpperCp1252("\xE9t\xE9 \xFF\x9C"), "\xC9T\xC9 \x9F\x8C");
    EXPECT_TRUE(EqualsNoCaseCp1252("\xC9lie", "\xE9LIE"));
}

TEST(OfficialList, ReadsMergesAndSkips)
{
    const TOfficialList list = Officials();
    // Five officials come from eleven lines. The header, the ";" and "*" comments, the blank line
    // and the line without a family name are skipped, and the two MARTEL lines, equal without
    // case, merge.
    ASSERT_EQ(list.Officials().size(), 5u);
    const TOfficial &martel = list.Officials()[0];
    // Whichever line supplied them, the family name is stored upper-case, the first name in name
    // case and the country upper-case, all trimmed.
    EXPECT_EQ(martel.familyName, "MARTEL");
    EXPECT_EQ(martel.firstName, "Jean-Pierre");
    EXPECT_EQ(martel.country, "FRA");
    // Slot by slot the larger index wins: H2 (3) and J1 (20) give J1; JN2 (15) stays.
    EXPECT_EQ(martel.qualifications[0], 20);
    EXPECT_EQ(martel.qualifications[1], 15);
    EXPECT_EQ(martel.region, "E");
    EXPECT_EQ(martel.officialId, "F-101");
    EXPECT_EQ(list.Officials()[1].qualifications[0], 22); // OC2
    EXPECT_EQ(list.Officials()[4].familyName, "\xC9LIE");

    // Find accepts first then family name or the reverse, ignores case, and also requires the
    // country to match.
    EXPECT_EQ(list.Find("jean-pierre martel", "Fra"), &martel);
    EXPECT_EQ(list.Find("MARTEL Jean-Pierre", "FRA"), &martel);
    EXPECT_EQ(list.Find("MARTEL Jean-Pierre", "BEL"), nullptr);
    EXPECT_EQ(list.Find("\xE9lie \xE9mile", "BEL"), &list.Officials()[4]);

    // A file that cannot be read leaves the list empty instead of failing.
    TOfficialList missing;
    missing.LoadFromFile("/nonexistent/folder/Officials.txt");
    EXPECT_TRUE(missing.Empty());
}

TEST(OfficialList, SuggestionsByGroupAndTypedText)
{
    const TOfficialList list = Officials();
    struct TCase {
        int group;
        std::string typed;
        std::vector<std::string> expected;
    };
    // Suggestions list the officials qualified for the group, sorted by text. Typed text matches
    // the start of the family or first name, and from four characters on it also matches anywhere
    // inside a name.
    const std::vector<TCase> cases = {
        // Judges: MARTEL (J1, J3*) and LINDQVIST (J3).
        {8, "", {"LINDQVIST O'Brien (SWE)", "MARTEL Jean-Pierre (FRA)"}},
        {8, "mar", {"MARTEL Jean-Pierre (FRA)"}},
        {8, "jea", {"MARTEL Jean-Pierre (FRA)"}},
        {8, "tel", {}},                            // inside a name: only from 4 characters
        {8, "rtel", {"MARTEL Jean-Pierre (FRA)"}}, // four characters also find it inside
        {8, "lin", {"LINDQVIST O'Brien (SWE)"}},   // LINDBERG drives, judges nothing
        {2, "", {"LINDQVIST O'Brien (SWE)"}},      // HN; MARTEL's H2 gave way to J1
        {5, "", {"OKAFOR Ada (NGR)"}},
        {10, "lind", {"LINDBERG Sara (SWE)"}},
        {6, "\xE9l", {"\xC9LIE \xC9mile (BEL)"}},
        {12, "", {}}, // Computer Operators take no qualification
        {15, "mar", {}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(list.Suggestions(c.group, c.typed), c.expected)
            << "group " << c.group << " typed " << c.typed;
}

TEST(OfficialList, SplitsSuggestionTexts)
{
    // The name ends at the first "(" and the country runs to the last ")", so inner parentheses
    // stay; an unclosed one runs to the end.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"MARTEL Jean-Pierre (FRA)", "MARTEL Jean-Pierre", "FRA"},
        {" MARTEL ", "MARTEL", ""},
        {"A (B (C) D) E", "A", "B (C) D"},
        {"A (unclosed", "A", "unclosed"},
    };
    for (const auto &[text, name, country] : cases) {
        const TNameAndCountry split = SplitNameAndCountry(text);
        EXPECT_EQ(split.name, name) << text;
        EXPECT_EQ(split.country, country) << text;
    }
}

TEST(OfficialRows, StoredFormLoadsAndSaves)
{
    struct TCase {
        const char *what;
        std::vector<std::string> stored;
        std::vector<std::string> saved;
    };
    // On save the country is upper-cased and JN is stored as J3. Unknown codes and keys are
    // dropped, keys match without case or blanks, and the first of duplicate keys wins. Short
    // lines are padded to ten fields, and rows left empty are not saved.
    const std::vector<TCase> cases = {
        {"untouched list", {}, {}},
        {"a row holding only No", {"Judge3=;;;;;No;;;;"}, {"Judge3=;;;;;No;;;;"}},
        {"a full row",
         {"CJ=SMITH;Anna;gbr;J1;E;Yes;No;Yes;12345;"},
         {"CJ=SMITH;Anna;GBR;J1;E;Yes;No;Yes;12345;"}},
        {"J4* and the alias JN",
         {"ACJ=A;;;J4*;;;;;;", "Judge1=B;;;JN;;;;;;"},
         {"ACJ=A;;;J4*;;;;;;", "Judge1=B;;;J3;;;;;;"}},
        {"unknown country kept whole", {"Scorer=X;;FRANCE;;;;;;;"}, {"Scorer=X;;FRANCE;;;;;;;"}},
        {"unknown codes and keys", {"Nobody=X;;;;;;;;;", "cj = Y;;;Q7;;;;;;"}, {"CJ=Y;;;;;;;;;"}},
        {"short line and later duplicate",
         {"Driver2=Z;W", "Driver2=other;;;;;;;;;"},
         {"Driver2=Z;W;;;;;;;;"}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(SaveOfficialRows(LoadOfficialRows(ovWaterski, c.stored)), c.saved) << c.what;

    const auto rows = LoadOfficialRows(ovWaterski, {"ACJ=A;;;J4*;;;;;;", "Judge1=B;;fra;JN;;;;;;"});
    // The loaded rows follow the waterski position table, where ACJ is row 1 and Judge1 is row 5 +
    // 4.
    EXPECT_EQ(rows[1][ocQualification], QualificationDisplayText(13));
    EXPECT_EQ(rows[5 + 4][ocQualification], QualificationDisplayText(16));
    EXPECT_EQ(rows[5 + 4][ocCountry], "FRA - France");
    EXPECT_EQ(rows[5 + 4][ocCode], "Judge1");
}

TEST(OfficialRows, CellsLoseSeparatorsAndLineBreaks)
{
    auto rows = LoadOfficialRows(ovBarefoot, {});
    rows[0][ocFamilyName] = "SMI;TH";
    rows[0][ocRegion] = "E\r\nast";
    // Saving strips ";" and line breaks from cells so a cell cannot split its stored line.
    // RemoveStoredSeparators returns whether it changed anything.
    EXPECT_EQ(SaveOfficialRows(rows), std::vector<std::string>{"CJ=SMITH;;;;East;;;;;"});
    std::string typed = "a;b\nc";
    EXPECT_TRUE(RemoveStoredSeparators(typed));
    EXPECT_EQ(typed, "abc");
    EXPECT_FALSE(RemoveStoredSeparators(typed));
}

TEST(OfficialRows, ChoosingAnOfficialFillsTheRow)
{
    const TOfficialList list = Officials();
    TOfficialRow judge = RowOfGroup(ovWaterski, 8);
    judge[ocSlalom] = "Yes";
    // Choosing a suggestion fills the name, country, qualification, region and ID cells, but the
    // Slalom cell keeps its "Yes".
    const TOfficial *found =
        OfficialForNameCell(list, judge, ocFamilyName, "MARTEL Jean-Pierre (FRA)");
    ASSERT_NE(found, nullptr);
    FillRowFromOfficial(judge, *found);
    EXPECT_EQ(judge[ocFamilyName], "MARTEL");
    EXPECT_EQ(judge[ocFirstName], "Jean-Pierre");
    EXPECT_EQ(judge[ocCountry], "FRA - France");
    EXPECT_EQ(judge[ocQualification], QualificationDisplayText(15)); // J3* is lower than J1
    EXPECT_EQ(judge[ocRegion], "E");
    EXPECT_EQ(judge[ocOfficialId], "F-101");
    EXPECT_EQ(judge[ocSlalom], "Yes");

    // The first-name cell looks up family name and typed first name; the homologator row takes
    // the official's H2 from the merged slots... which J1 replaced, so no qualification is left.
    TOfficialRow homologator = RowOfGroup(ovWaterski, 2);
    homologator[ocFamilyName] = "MARTEL";
    found = OfficialForNameCell(list, homologator, ocFirstName, "jean-pierre (fra)");
    ASSERT_NE(found, nullptr);
    FillRowFromOfficial(homologator, *found);
    EXPECT_EQ(homologator[ocQualification], "");
    EXPECT_EQ(OfficialForNameCell(list, homologator, ocFamilyName, "NOBODY (FRA)"), nullptr);
    // Group 12 takes no qualification, so its only choice is the empty one; group 9 offers five.
    EXPECT_EQ(QualificationChoices(12), std::vector<std::string>{""});
    EXPECT_EQ(QualificationChoices(9).size(), 5u);
}

// Guards a chosen suggestion whose name or country holds a parenthesis: it filled nobody, or the
// official its first "(" named, and left the whole suggestion in the family-name cell.
TEST(OfficialRows, ChosenSuggestionFindsItsOfficialDespiteParentheses)
{
    TOfficialList list;
    // A parenthesis inside a family name ("SMITH (JR)") or a country ("AU)") must not stop each
    // official's own SuggestionText from finding that official.
    list.ReadText("SMITH;;JR;J1\r\nSMITH (JR);Anna;GBR;J1\r\nHOLLOWAY;Grant;AU);J1\r\n");
    const TOfficialRow judge = RowOfGroup(ovWaterski, 8);
    for (const TOfficial &official : list.Officials()) {
        const std::string chosen = official.SuggestionText();
        EXPECT_EQ(OfficialForNameCell(list, judge, ocFamilyName, chosen), &official) << chosen;
    }
    // A typed text that is no suggestion is still split at its first parenthesis.
    EXPECT_EQ(OfficialForNameCell(list, judge, ocFamilyName, "smith (jr) x"), &list.Officials()[0]);
}

// The shipped officials files: every row of every list whose position takes a qualification is
// offered someone, lines of one person merge, and aliases and accented names read.
TEST(OfficialList, ShippedFilesSuggestInEveryQualifiedRow)
{
    // The shipped lists sit two folders above the fixtures, under each kind's own data folder.
    const std::string data = std::string(ZANDAVO_TEST_FIXTURES) + "/../../data/";
    for (const TElementType kind : {etOfficials, etCableskiOfficials, etBarefootOfficials}) {
        const TOfficialsKindInfo info = *OfficialsKindInfo(kind);
        TOfficialList list;
        list.LoadFromFile(data + std::string(info.dataFolder) + "/"
                          + std::string(info.officialsFile));
        SCOPED_TRACE(std::string(info.officialsFile));
        ASSERT_GE(list.Officials().size(), 10u);
        for (const TOfficialLineData &position : PositionTable(info.variant)) {
            // More than one allowed entry marks a position that takes a qualification. Such
            // positions must get suggestions, and all others none.
            const bool qualified = PositionGroup(position.group).allowed.count() > 1;
            EXPECT_EQ(list.Suggestions(position.group, "").empty(), !qualified) << position.code;
        }
        bool accented = false;
        for (const TOfficial &o : list.Officials()) {
            // Every official read from a shipped file holds at least one qualification.
            EXPECT_NE(o.QualificationSet().none(), true) << o.familyName;
            for (char c : o.NameText())
                accented |= static_cast<unsigned char>(c) >= 0xC0;
            for (const TOfficial &other : list.Officials())
                EXPECT_TRUE(&o == &other || !EqualsNoCaseCp1252(o.NameText(), other.NameText()));
        }
        EXPECT_TRUE(accented);
    }
}
