// The shipped stand-in templates against what the dossier forms require of a template.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AsciiText.h"
#include "DossierTestSupport.h"
#include "FileBytes.h"
#include "LineText.h"
#include "NumberText.h"
#include "SiteCodes.h"

#include <map>

namespace zandavo {
namespace {

using test::NewDossier;
using test::ShippedDataFolder;

// One template generation of one form variant: its kind and the paths of its dossier and notice
// templates below the shipped data folder.
struct TTemplateCase {
    const char *name;
    TElementType kind;
    const char *dossierFile;
    const char *noticeFile;
};

// The case names become the instance suffixes; every variant shares one notice file across its
// years.
const TTemplateCase kTemplates[] = {
    {"classic2026", etClassicDossier2026, "Classic/Homo2026.txt", "Classic/Notice.txt"},
    {"disabled2026", etDisabledDossier2026, "Disabled/Dis2026.txt", "Disabled/Notice.txt"},
    {"classic2025", etClassicDossier2025, "Classic/Homo2025.txt", "Classic/Notice.txt"},
    {"disabled2025", etDisabledDossier2025, "Disabled/Dis2025.txt", "Disabled/Notice.txt"},
    {"classic2024", etClassicDossier2024, "Classic/Homo2024.txt", "Classic/Notice.txt"},
    {"disabled2024", etDisabledDossier2024, "Disabled/Dis2024.txt", "Disabled/Notice.txt"},
    {"classic2023", etClassicDossier2023, "Classic/Homo2023.txt", "Classic/Notice.txt"},
    {"disabled2023", etDisabledDossier2023, "Disabled/Dis2023.txt", "Disabled/Notice.txt"},
};

class DossierTemplateTest : public testing::TestWithParam<TTemplateCase>
{
protected:
    // Reads a shipped file whole, as bytes; Lines splits those bytes into lines.
    std::string Bytes(const char *file) const { return ReadFileBytes(ShippedDataFolder() + file); }
    TTextLines Lines(const char *file) const { return SplitLines(Bytes(file)); }
};

// Columns are 1-based, and only columns up to the line's end are examined, so a span reaching past
// the end counts as blank and width 0 is always blank. Example: "ab  c" with column 3 and width 2
// tests the bytes at 3 and 4, both blanks, giving true.
bool IsBlank(const std::string &line, int column, int width)
{
    for (int c = column; c < column + width && c <= int(line.size()); ++c)
        if (line[std::size_t(c - 1)] != ' ')
            return false;
    return true;
}

// Every line of a shipped file: CR LF, printable Windows-1252, at most 88 characters, none that
// another reader would take for its own.
void CheckFileLines(const std::string &bytes, const char *file)
{
    SCOPED_TRACE(file);
    ASSERT_FALSE(bytes.empty());
    // The assertion above returns before substr runs on an empty text, which would throw on a
    // one-byte text.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Every LF must follow a CR and every CR must precede an LF; bytes below 32 other than those
    // fail, while bytes from 128 up pass as Windows-1252 because they are read unsigned.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        }
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        EXPECT_TRUE(c >= 32 || c == '\r' || c == '\n') << "control byte at " << i;
    }
    const TTextLines lines = SplitLines(bytes);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        EXPECT_LE(line.size(), 88u);
        // A whole line in brackets would read as a section header, and a key "Element", compared
        // after trimming and regardless of case, would read as a kind line.
        EXPECT_FALSE(line.size() >= 2 && line.front() == '[' && line.back() == ']');
        const std::size_t equals = line.find('=');
        EXPECT_FALSE(equals != std::string::npos
                     && EqualsNoCase(Trimmed(std::string_view(line).substr(0, equals)), "Element"));
        EXPECT_FALSE(line.size() >= 40 && line.substr(0, 40) == std::string(40, '-'));
        // The first line is exempt, since a notice template begins with that phrase.
        if (n > 0) {
            EXPECT_FALSE(BeginsNoCase(line, "Homologation notice"));
        }
    }
}

TEST_P(DossierTemplateTest, DossierTemplateHasTheLayoutTheFormBinds)
{
    const TTemplateCase &c = GetParam();
    const std::string bytes = Bytes(c.dossierFile);
    CheckFileLines(bytes, c.dossierFile);
    const TTextLines lines = SplitLines(bytes);
    const TDossierFormDef &def = *DossierFormOf(c.kind);
    // Every bracketed fixed line exists.
    int lastFixed = 0;
    // The highest fixed line any field binds; the file must reach it and def.fewestLines.
    for (const TDossierFieldDef &f : def.fields)
        lastFixed = std::max(lastFixed, f.fixedLine);
    ASSERT_GE(int(lines.size()), std::max(lastFixed, def.fewestLines));
    EXPECT_FALSE(BeginsNoCase(lines[0], "Homologation notice"));
    EXPECT_NE(UpperAscii(lines[0]).find("INTERNATIONAL WATER SKI"), std::string::npos);
    // The second line begins with the form's four-digit year.
    EXPECT_EQ(lines[1].substr(0, 4), std::to_string(def.year));
    EXPECT_NE(UpperAscii(lines[1]).find("HOMOLOGATION DOSSIER"), std::string::npos);

    // Headings alone on their lines, once each, in order.
    int previous = 0;
    for (const char *heading :
         {"BOAT CHECKLIST", "SLALOM CHECKLIST", "TRICKS CHECKLIST", "JUMP CHECKLIST", "JUMP SETUP",
          "RAMP SETTING", "END OF HOMOLOGATION FORM"}) {
        // FindWholeLine returns a 1-based line number and 0 when absent, so each heading must come
        // after the one before it and must not recur after itself.
        const int at = FindWholeLine(lines, heading);
        EXPECT_GT(at, previous) << heading;
        EXPECT_EQ(FindWholeLine(lines, heading, at + 1), 0) << heading << " twice";
        previous = at;
    }

    // A form built from this kind's template must be editable and report the template's year.
    TDossierForm form = NewDossier(c.kind);
    EXPECT_FALSE(form.ReadOnly());
    EXPECT_EQ(form.TemplateYear(), def.year);
    // Every field the kind shows finds its line and item, and holds no value.
    std::map<TDossierSection, std::set<int>> boundItems;
    // Hidden fields are skipped; each shown field must be enabled and its span in the template
    // blank, and only computed fields may already hold a value.
    for (int i = 0; i < form.FieldCount(); ++i) {
        const TDossierFieldDef &f = form.Field(i);
        if (!form.Shown(i))
            continue;
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(form.Enabled(i));
        const bool computed = f.flags & ffComputed;
        if (!computed) {
            EXPECT_EQ(form.Value(i), "");
        }
        // Line is 1-based, hence the minus one.
        const std::string &line = lines[std::size_t(form.Line(i) - 1)];
        // A list choice marks its choices on their own lines, so the field line itself is not
        // tested here.
        const int width = f.kind == TDossierFieldKind::fkListChoice ? 0 : f.width;
        EXPECT_TRUE(IsBlank(line, f.column, width)) << line;
        if (f.section == TDossierSection::dsFixed) {
            // A label ends before the span.
            EXPECT_GE(form.Line(i), 4);
            EXPECT_LE(form.Line(i), 18);
            EXPECT_FALSE(
                Trimmed(std::string_view(line).substr(0, std::size_t(f.column - 1))).empty());
        }
        if (computed) {
            // Written at every opening: the span exists in full, so the line stays as it is.
            EXPECT_GE(int(line.size()), f.column + f.width - 1) << line;
        }
        if (f.kind == TDossierFieldKind::fkListChoice) {
            // k from 1 covers the field line itself and one line per further choice, each needing
            // two blank columns at the field's column.
            for (int k = 1; k <= int(f.choices.size()); ++k)
                EXPECT_TRUE(IsBlank(lines[std::size_t(form.Line(i) + k - 1)], f.column, 2));
        }
        // Only checklist items are collected, leaving out fixed fields, ramp settings and item 0.
        if (f.section != TDossierSection::dsFixed && f.section != TDossierSection::dsRampSetting
            && f.item > 0)
            boundItems[f.section].insert(f.item);
    }
    // No other line of a section begins with an item number.
    const int boat = FindWholeLine(lines, "BOAT CHECKLIST");
    const int setup = FindWholeLine(lines, "JUMP SETUP");
    const int ramp = FindWholeLine(lines, "RAMP SETTING");
    const std::vector<std::pair<TDossierSection, int>> starts = {
        {TDossierSection::dsBoat, boat},
        {TDossierSection::dsSlalom, FindWholeLine(lines, "SLALOM CHECKLIST")},
        {TDossierSection::dsTricks, FindWholeLine(lines, "TRICKS CHECKLIST")},
        {TDossierSection::dsJump, FindWholeLine(lines, "JUMP CHECKLIST")},
        {TDossierSection::dsJumpSetup, setup},
        {TDossierSection::dsRampSetting, ramp}};
    // The last start, RAMP SETTING, only closes the JUMP SETUP range and is never scanned itself.
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
        std::set<int> numbered;
        for (int n = starts[s].second + 1; n < starts[s + 1].second; ++n) {
            const std::string_view t = Trimmed(lines[std::size_t(n - 1)]);
            const std::size_t digits = t.find_first_not_of("0123456789");
            // A numbered item is a trimmed line of leading digits then '.', such as "12. text"
            // giving 12; digits > 0 skips lines not starting with a digit, and npos skips lines
            // that are only digits.
            if (digits > 0 && digits != std::string_view::npos && t[digits] == '.') {
                const int item = std::stoi(std::string(t.substr(0, digits)));
                EXPECT_TRUE(numbered.insert(item).second) << "item " << item << " twice";
            }
        }
        // Numbered lines in the template and bound items of the form must match exactly, each way.
        EXPECT_EQ(numbered, boundItems[starts[s].first]) << "section " << s;
    }

    // The memo sections in the shape the editor writes: each two empty lines.
    for (int m = dmRemarks; m <= dmScorer; ++m) {
        const auto section = FindMemoSection(lines, TDossierMemo(m));
        ASSERT_TRUE(section) << m;
        EXPECT_EQ(section->before - section->after, 3) << m;
        EXPECT_TRUE(form.Memo(TDossierMemo(m)).empty());
    }
    EXPECT_TRUE(BeginsNoCase(lines.back(), "This homologation record"));
}

TEST_P(DossierTemplateTest, NoticeTemplateIsOnePageWithFreeSpans)
{
    const TTemplateCase &c = GetParam();
    const std::string bytes = Bytes(c.noticeFile);
    CheckFileLines(bytes, c.noticeFile);
    const TTextLines lines = SplitLines(bytes);
    ASSERT_FALSE(lines.empty());
    // The notice starts with the phrase barred from later lines and ends with the "Remarks:" line.
    EXPECT_TRUE(BeginsNoCase(lines.front(), "Homologation notice"));
    EXPECT_EQ(lines.back(), "Remarks:");
    EXPECT_LE(lines.size(), 60u); // one page in Courier 10 pt below the header
    const TDossierForm form = NewDossier(c.kind);
    std::set<int> noticeLines;
    for (int i = 0; i < form.FieldCount(); ++i) {
        const TDossierFieldDef &f = form.Field(i);
        // A noticeLine of 0 means the field has no place on the notice.
        if (!form.Shown(i) || f.noticeLine == 0)
            continue;
        SCOPED_TRACE(std::string(f.name));
        ASSERT_LE(f.noticeLine, int(lines.size()));
        const std::string &line = lines[std::size_t(f.noticeLine - 1)];
        EXPECT_TRUE(IsBlank(line, f.noticeColumn, f.width)) << line;
        if (f.flags & ffComputed) {
            EXPECT_GE(int(line.size()), f.noticeColumn + f.width - 1) << line;
        }
        noticeLines.insert(f.noticeLine);
    }
    const std::set<int> expected =
        c.kind == DossierFormOf(c.kind)->classicKind
            ? std::set<int>{5, 6, 11, 12, 13, 14, 17, 18, 19, 24, 25, 26}
            : std::set<int>{5, 6, 11, 12, 13, 14, 15, 17, 18, 19, 24, 25, 26};
    EXPECT_EQ(noticeLines, expected);
}

TEST_P(DossierTemplateTest, NewDossierStoresTheTemplatesByteForByte)
{
    const TTemplateCase &c = GetParam();
    TDossierForm form = NewDossier(c.kind);
    TTextLines stored;
    // Save stores the dossier template then the notice template unchanged, so the joined lines
    // equal the two files' bytes concatenated.
    form.Save(stored);
    EXPECT_EQ(JoinLines(stored), Bytes(c.dossierFile) + Bytes(c.noticeFile));
}

// Each instance takes the name field of its case as its suffix.
INSTANTIATE_TEST_SUITE_P(Shipped, DossierTemplateTest, testing::ValuesIn(kTemplates),
                         [](const auto &info) { return std::string(info.param.name); });

// The stand-ins of the dossiers before 2023 and of the cableski dossier keep the same file rules,
// the memo sections in the written shape, a one-page notice and a readable site code list; their
// bindings are checked with their form (OlderTemplateTest).
TEST(OlderTemplatesTest, FileRulesMemoShapeNoticeAndSiteCodes)
{
    // For these files only the line rules and the memo shape are checked here.
    for (const char *file :
         {"Classic/Homo2022.txt", "Disabled/Dis2022.txt", "Cableski/Cab2026.txt"}) {
        const std::string bytes = ReadFileBytes(ShippedDataFolder() + file);
        CheckFileLines(bytes, file);
        const TTextLines lines = SplitLines(bytes);
        for (int m = dmRemarks; m <= dmScorer; ++m) {
            const auto section = FindMemoSection(lines, TDossierMemo(m));
            ASSERT_TRUE(section) << file << " " << m;
            EXPECT_EQ(section->before - section->after, 3) << file << " " << m;
        }
    }
    const std::string notice = ReadFileBytes(ShippedDataFolder() + "Cableski/Notice.txt");
    CheckFileLines(notice, "Cableski/Notice.txt");
    EXPECT_LE(SplitLines(notice).size(), 60u);
    const std::string codes = ReadFileBytes(ShippedDataFolder() + "Cableski/CableSiteCodes.txt");
    CheckFileLines(codes, "Cableski/CableSiteCodes.txt");
    // The code list must read at least three entries, sorted by code in upper-case ASCII order.
    const auto sites = ReadSiteCodes(codes);
    ASSERT_GE(sites.size(), 3u);
    EXPECT_TRUE(std::is_sorted(sites.begin(), sites.end(), [](const auto &a, const auto &b) {
        return UpperAscii(a.code) < UpperAscii(b.code);
    }));
}

TEST(SiteCodesTest, ShippedListReadsSortedWithQuotedAndAccentedNames)
{
    // The shipped list needs at least ten entries, sorted by code regardless of ASCII case.
    const auto sites = ReadSiteCodes(ReadFileBytes(ShippedDataFolder() + "Classic/SiteCodes.txt"));
    ASSERT_GE(sites.size(), 10u);
    EXPECT_TRUE(std::is_sorted(sites.begin(), sites.end(), [](const auto &a, const auto &b) {
        return UpperAscii(a.code) < UpperAscii(b.code);
    }));
    // A ';' inside a name shows a quoted field was read whole; Venue joins that name and the later
    // place fields with ", ".
    const auto quoted = std::find_if(sites.begin(), sites.end(), [](const auto &s) {
        return s.name.find(';') != std::string::npos;
    });
    ASSERT_NE(quoted, sites.end());
    EXPECT_EQ(quoted->Venue(), "Cedar Pond; north basin, Cedarville, Ontario");
    EXPECT_TRUE(std::any_of(sites.begin(), sites.end(), [](const auto &s) {
        return s.name.find('\xEA') != std::string::npos; // "ê" in Windows-1252
    }));
}

TEST(SiteCodesTest, FieldsQuotesAndSizes)
{
    // Blank lines are skipped and LF-only lines accepted, and the result comes sorted by code
    // ignoring case: AB…, q, zz1. A doubled quote inside quotes reads as one quote, fields are
    // trimmed, empty ones are left out of Venue, codes are cut to 10 bytes and the country to 3.
    const auto sites =
        ReadSiteCodes("  \r\nzz1;\"A \"\"B\"\"\"; C ;;X\r\nAB12345678901;N;;S;FRANCE\nq;;;;\n");
    ASSERT_EQ(sites.size(), 3u);
    EXPECT_EQ(sites[0].code, "AB12345678"); // cut to 10
    EXPECT_EQ(sites[0].Venue(), "N, S");
    EXPECT_EQ(sites[0].country, "FRA");
    EXPECT_EQ(sites[1].code, "q");
    EXPECT_EQ(sites[1].Venue(), "");
    EXPECT_EQ(sites[2].name, "A \"B\"");
    EXPECT_EQ(sites[2].Venue(), "A \"B\", C");
}

} // namespace
} // namespace zandavo
