// The dossier binding model: writing and reading rules, item lines, memos, loading and saving,
// the checks and the ramp computations.

#include <gtest/gtest.h>

#include "DossierChecks.h"
#include "DossierTestSupport.h"
#include "HomologationDossier.h"
#include "LineText.h"

#include <filesystem>
#include <set>

namespace zandavo {
namespace {

using test::NewDossier;
using test::ShippedTemplates;

// Lines and columns are 1-based: column 3 with width 5 covers "cdefg" of "abcdefghij". A span
// ending inside the line takes the value right-aligned, trailing blanks dropped. A span reaching
// or passing the line's end takes it left-aligned, leading blanks dropped, padding a short line
// with spaces up to the column: 60 characters plus 24 spaces put "OK" at column 85. A value longer
// than its span keeps only its first characters.
TEST(DossierTextTest, PutFieldAlignsBySpanPosition)
{
    struct Case {
        const char *name;
        std::string line;
        int column, width;
        const char *value;
        std::string expected;
    } cases[] = {
        {"past a short line: padded, left", std::string(60, 'a'), 85, 2, "OK",
         std::string(60, 'a') + std::string(24, ' ') + "OK"},
        {"inside a longer line: right", "abcdefghij", 3, 5, "xyz", "ab  xyzhij"},
        {"right: trailing blanks dropped", "abcdefghij", 3, 5, "xy  ", "ab   xyhij"},
        {"right: cut to the first characters", "abcdefghij", 3, 3, "12345", "ab123fghij"},
        {"span reaching the end: left", "abcde", 3, 3, "  7", "ab7  "},
        {"left: cut", "ab", 3, 2, "1234", "ab12"},
        {"empty value clears the span", "ab[  ]", 4, 2, "", "ab[  ]"},
        {"checklist X inside brackets", "ab[  ]", 4, 2, "X", "ab[ X]"},
    };
    for (const Case &c : cases) {
        TTextLines text = {"first", c.line};
        EXPECT_TRUE(PutField(text, 2, c.column, c.width, c.value)) << c.name;
        EXPECT_EQ(text[1], c.expected) << c.name;
        EXPECT_EQ(text[0], "first");
    }
    TTextLines text = {"one"};
    EXPECT_FALSE(PutField(text, 2, 1, 2, "OK"));
    EXPECT_FALSE(PutField(text, 0, 1, 2, "OK"));
    EXPECT_EQ(text, TTextLines{"one"});
}

TEST(DossierTextTest, ReadingRules)
{
    struct TextCase {
        const char *span;
        int width;
        const char *expected;
    } texts[] = {{"XXX", 5, ""},
                 {"xXx", 5, ""},
                 {"XX", 5, "XX"},
                 {"1.2x", 3, ""},
                 {"Xerxes Lake", 60, "Xerxes Lake"},
                 {"2.5", 3, "2.5"}};
    // Three X in any case read as empty, while two are kept; a span longer than its width, as
    // "1.2x" for width 3, also reads as empty.
    for (const TextCase &c : texts)
        EXPECT_EQ(ReadTextValue(c.span, c.width), c.expected) << c.span;

    const TDossierChoices homologation = DossierForm2026().classicHomologation;
    // Matching ignores case: "x" finds 7 here and "na" finds 2 in the checklist; an unknown letter
    // gives -1 and an empty span 0.
    EXPECT_EQ(MatchChoice(homologation, "R"), 1);
    EXPECT_EQ(MatchChoice(homologation, "x"), 7);
    EXPECT_EQ(MatchChoice(homologation, "Q"), -1);
    EXPECT_EQ(MatchChoice(homologation, ""), 0);
    EXPECT_EQ(MatchChoice(DossierChecklistChoices(), "ok"), 0);
    EXPECT_EQ(MatchChoice(DossierChecklistChoices(), "na"), 2);

    struct DateCase {
        const char *span;
        const char *expected; // "" for no date
    } dates[] = {
        {"03.07.2026", "2026-07-03"},
        {"2026-07-03", "2026-07-03"},
        {"3/7/26", "2026-07-03"},
        {"3-7.2026", "2026-07-03"},
        {"03\\07\\2026", "2026-07-03"},
        {"29.02.2024", "2024-02-29"},
        {"29.02.2026", ""},
        {"2026-13-01", ""},
        {"2026-07", ""},
        {"", ""},
        {"xx.yy.zzzz", ""},
        {"1.2.3.4", ""},
    };
    for (const DateCase &c : dates) {
        const auto date = ReadDossierDate(c.span, 2026);
        EXPECT_EQ(date ? FormatDossierDate(*date) : std::string(), c.expected) << c.span;
    }
}

// A field of a new dossier of the kind, by name.
int Field(const TDossierForm &form, std::string_view name)
{
    // A missing name fails the expectation, with the name shown, and returns -1 as IndexOf does.
    const int i = form.IndexOf(name);
    EXPECT_GE(i, 0) << name;
    return i;
}

std::string LineOf(const TDossierForm &form, int line)
{
    // Form lines are numbered from 1, hence the minus one.
    return form.DossierText()[std::size_t(line - 1)];
}

TEST(DossierFormTest, ChoicesListsAndDatesWriteAndReadBack)
{
    TDossierForm form = NewDossier(etClassicDossier2026);
    const int round = Field(form, "ComboBoxHomoSlalom2");
    ASSERT_TRUE(form.SetChoice(round, 1));
    EXPECT_EQ(LineOf(form, 16).substr(26, 1), "R");
    EXPECT_EQ(form.NoticeText()[23].substr(26, 1), "R");

    const int officials = Field(form, "ComboBoxSlalomOfficials");
    // c) is the third choice, index 2. Each officials choice marks one of the six lines below item
    // 9, so only the third gets "OK" at columns 85-86 and the others are blanked.
    ASSERT_TRUE(form.SetChoice(officials, 2)); // c)
    const int item9 = form.Line(officials);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(LineOf(form, item9 + k).substr(84, 2), k == 3 ? "OK" : "  ") << k;

    const int begin = Field(form, "cxDateEditBeginningCompetitionDate");
    TTextLines stored;
    form.Save(stored);
    // A date typed elsewhere in day/month/year form reads as the same date.
    PutField(stored, 6, 22, 10, "03.07.2026");
    TDossierForm reopened(DossierForm2026(), etClassicDossier2026);
    reopened.SetCurrentYear(2026);
    reopened.Load(stored, {});
    // The date reads back as year-month-day, and the choice shows its full text.
    EXPECT_EQ(reopened.Value(begin), "2026-07-03");
    EXPECT_EQ(reopened.Value(round), "R= Record Capability");
    EXPECT_EQ(reopened.ChoiceIndex(officials), 2);
    ASSERT_TRUE(reopened.SetValue(begin, "2026-07-04"));
    EXPECT_EQ(LineOf(reopened, 6).substr(21, 10), "2026-07-04");
    EXPECT_EQ(reopened.NoticeText()[5].substr(17, 10), "2026-07-04");
    // February 30 is no date, so the value is refused and the earlier one stays.
    EXPECT_FALSE(reopened.SetValue(begin, "2026-02-30"));
    EXPECT_EQ(reopened.Value(begin), "2026-07-04");
}

TEST(DossierFormTest, TemplateYearAndMissingItemsDisableTheirFields)
{
    const std::string data = test::ShippedDataFolder();
    TDossierTexts texts = ShippedTemplates(etClassicDossier2026)();
    // Writing 2023 over the start of the second template line makes TemplateYear report 2023.
    texts.dossier[1].replace(0, 4, "2023");
    // Slalom item 14 removed: its field and the lines below it are disabled, not written.
    const int item14 =
        FindLineBeginning(texts.dossier, "14.", FindWholeLine(texts.dossier, "SLALOM CHECKLIST"));
    // Blanking the number hides the item from that search, as if the template lacked it.
    texts.dossier[std::size_t(item14 - 1)][0] = ' ';
    texts.dossier[std::size_t(item14 - 1)][1] = ' ';
    TDossierForm form(DossierForm2026(), etClassicDossier2026);
    // With no stored lines, the form is built from the templates the callback returns.
    form.Load({}, [&] { return texts; });
    EXPECT_EQ(form.TemplateYear(), 2023);
    for (const char *name :
         {"EditSlalomWidthB1B11", "EditSlalomWidthB2B12", "EditJumpBPMSWidth15st19st",
          "EditJumpBPMSWidthRampCenterLine", "ComboBoxOKXNASlalom14", "EditSlalomBPMSWidthG1G2"})
        EXPECT_FALSE(form.Enabled(Field(form, name))) << name;
    // Fields that do not depend on slalom item 14 stay enabled, among them the next slalom item
    // and the jump checklist's item 14.
    for (const char *name : {"ComboBoxOKXNASlalom15", "ComboBoxOKXNAJump14", "EditRampWidthAtTop"})
        EXPECT_TRUE(form.Enabled(Field(form, name))) << name;
    // A disabled field refuses a value, so nothing is written to lines the template does not have.
    EXPECT_FALSE(form.SetValue(Field(form, "EditSlalomWidthB1B11"), "1.15"));
}

TEST(DossierFormTest, MissingHeadingsKeepFixedLinesAndMissingLinesDisable)
{
    TDossierTexts texts = ShippedTemplates(etClassicDossier2026)();
    const int tricks = FindWholeLine(texts.dossier, "TRICKS CHECKLIST");
    // Renamed, the heading no longer matches a whole line, and the tricks checklist fields keep
    // their fixed lines.
    texts.dossier[std::size_t(tricks - 1)] = "TRICKS";
    // Cut before the ramp setting: its rows' lines do not exist.
    texts.dossier.resize(std::size_t(FindWholeLine(texts.dossier, "JUMP SETUP") + 4));
    TDossierForm form(DossierForm2026(), etClassicDossier2026);
    form.Load({}, [&] { return texts; });
    const int boat1 = Field(form, "ComboBoxOKXNABoat1");
    EXPECT_EQ(form.Line(boat1), 26);
    EXPECT_TRUE(form.Enabled(boat1));
    const int rampHeight = Field(form, "EditRightHeight180");
    // The ramp rows' lines are cut off, so their fields are disabled and refuse values.
    EXPECT_FALSE(form.Enabled(rampHeight));
    EXPECT_FALSE(form.SetValue(rampHeight, "1.80"));
    EXPECT_FALSE(form.Enabled(Field(form, "ComboBoxOKXNAJumpSetup9")));
}

// One input scenario for the checks. Values are set in order, so a later value can recolour an
// earlier field; the expected colours and computed values are read afterwards.
struct CheckCase {
    const char *name;
    std::vector<std::pair<const char *, const char *>> values; // typed in this order
    std::vector<std::pair<const char *, bool>> red;            // expected colours
    std::vector<std::pair<const char *, const char *>> shown;  // expected computed values
};

class DossierCheckTest : public testing::TestWithParam<CheckCase>
{};

TEST_P(DossierCheckTest, ColoursAndComputedValues)
{
    const CheckCase &c = GetParam();
    TDossierForm form = NewDossier(etClassicDossier2026);
    for (const auto &[name, value] : c.values)
        ASSERT_TRUE(form.SetValue(Field(form, name), value)) << name;
    for (const auto &[name, red] : c.red)
        EXPECT_EQ(form.Status(Field(form, name)) == TFieldStatus::fsRed, red) << name;
    for (const auto &[name, value] : c.shown) {
        const int i = Field(form, name);
        EXPECT_EQ(form.Value(i), value) << name;
        // Computed values are written like typed ones.
        const TDossierFieldDef &f = form.Field(i);
        // ReadSpan reads the field's span from the dossier text, showing that the computed value
        // is stored as well as shown.
        EXPECT_EQ(ReadSpan(form.DossierText(), form.Line(i), f.column, f.width), value) << name;
    }
}

// Worked values: the apron ratio 1.8/2.0 is 0.900 and red, while 1.0/2.0 gives 0.500 and passes.
// The 1m80 ratio 1.80/6.80 is 0.26470..., shown as 0.2647. 1.80/6.70 shows 0.2687, with the length
// red but the ratio not. 0.25/8 is exactly 0.03125 and shows 0.0313, rounding away from zero.
// "4,31" reads its comma as a decimal point, and each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Edges, DossierCheckTest,
    testing::Values(
        CheckCase{"RampWidthLimits",
                  {{"EditRampWidthAtTop", "3.7"}, {"EditRampWidthAtBottom", "4.3"}},
                  {{"EditRampWidthAtTop", false}, {"EditRampWidthAtBottom", false}},
                  {}},
        CheckCase{"RampWidthOutside",
                  {{"EditRampWidthAtTop", "3.69"}, {"EditRampWidthAtBottom", "4,31"}},
                  {{"EditRampWidthAtTop", true}, {"EditRampWidthAtBottom", true}},
                  {}},
        CheckCase{"ApronTooSteep",
                  {{"EditApronHeight", "1.8"}, {"EditApronLength", "2.0"}},
                  {{"EditApronRatio", true}},
                  {{"EditApronRatio", "0.900"}}},
        CheckCase{"ApronAtMinimum",
                  {{"EditApronHeight", "1.0"}, {"EditApronLength", "2.0"}},
                  {{"EditApronRatio", false}},
                  {{"EditApronRatio", "0.500"}}},
        CheckCase{"ApronWithoutLength",
                  {{"EditApronHeight", "1.0"}},
                  {{"EditApronRatio", false}},
                  {{"EditApronRatio", ""}}},
        CheckCase{"Row180Normal",
                  {{"EditRightHeight180", "1.80"}, {"EditRightLength180", "6.80"}},
                  {{"EditRightHeight180", false},
                   {"EditRightLength180", false},
                   {"EditRightRatio180", false},
                   {"EditLeftLength180", true}},
                  {{"EditRightRatio180", "0.2647"}, {"EditLeftRatio180", ""}}},
        CheckCase{"Row180ShortLength",
                  {{"EditRightHeight180", "1.80"}, {"EditRightLength180", "6.70"}},
                  {{"EditRightLength180", true}, {"EditRightRatio180", false}},
                  {{"EditRightRatio180", "0.2687"}}},
        // A ratio wider than its span is rounded to the decimals that fit; the colour follows
        // the value shown.
        CheckCase{"Row135RoundedToItsSpan",
                  {{"EditRightHeight135", "1.53"},
                   {"EditRightLength135", "7.00"},
                   {"EditLeftHeight135", "1.527"},
                   {"EditLeftLength135", "7.00"}},
                  {{"EditRightRatio135", true}, {"EditLeftRatio135", false}},
                  {{"EditRightRatio135", "0.219"}, {"EditLeftRatio135", "0.218"}}},
        CheckCase{"HalfWayTieRoundsAwayFromZero",
                  {{"EditRightHeight180", "0.25"}, {"EditRightLength180", "8"}},
                  {{"EditRightRatio180", true}},
                  {{"EditRightRatio180", "0.0313"}}},
        CheckCase{"UnevenHeights",
                  {{"EditRightHeight180", "1.80"}, {"EditLeftHeight180", "1.83"}},
                  {{"EditRightHeight180", true}, {"EditLeftHeight180", true}},
                  {}},
        CheckCase{"EvenEnoughHeights",
                  {{"EditRightHeight165", "1.70"}, {"EditLeftHeight165", "1.72"}},
                  {{"EditRightHeight165", false}, {"EditLeftHeight165", false}},
                  {}},
        CheckCase{"HeightAboveRowMaximum",
                  {{"EditRightHeight135", "1.51"}},
                  {{"EditRightHeight135", true}},
                  {}},
        CheckCase{"AverageWidthsApart",
                  {{"EditSlalomWidthB1B11", "1.15"}, {"EditSlalomWidthB2B12", "1.20"}},
                  {{"EditSlalomWidthB1B11", true}, {"EditSlalomWidthB2B12", true}},
                  {}},
        CheckCase{"AverageWidthsClose",
                  {{"EditSlalomWidthB1B11", "1.15"}, {"EditSlalomWidthB2B12", "1.18"}},
                  {{"EditSlalomWidthB1B11", false}, {"EditSlalomWidthB2B12", false}},
                  {}},
        CheckCase{"AverageWidthAloneOutside",
                  {{"EditSlalomWidthB1B11", "1.30"}},
                  {{"EditSlalomWidthB1B11", true}, {"EditSlalomWidthB2B12", false}},
                  {}},
        CheckCase{"BoatPathWidthsKeepColourWhenEmptied",
                  {{"EditSlalomBPMSWidthG1G2", "1.4"},
                   {"EditSlalomBPMSWidthG1G2", ""},
                   {"EditSlalomBPMSWidthS1S3S5", "11.5"},
                   {"EditJumpBPMSWidth15st19st", "4.2"},
                   {"EditJumpBPMSWidthRampCenterLine", "15.15"}},
                  {{"EditSlalomBPMSWidthG1G2", true},
                   {"EditSlalomBPMSWidthS1S3S5", false},
                   {"EditJumpBPMSWidth15st19st", true},
                   {"EditJumpBPMSWidthRampCenterLine", false}},
                  {}},
        CheckCase{"RampMarksAndDeviation",
                  {{"EditRampLength650Left", "6.51"},
                   {"EditRampLength650Right", "6.52"},
                   {"EditJumpSetupCenterDeviation", "2.5"},
                   {"EditJumpSetupMaxDeviationPoint", "1.4"},
                   {"EditRampLength700Left", "6.99"},
                   {"EditRampLengthUnderWater700", "0.49"}},
                  {{"EditRampLength650Left", false},
                   {"EditRampLength650Right", true},
                   {"EditJumpSetupCenterDeviation", false},
                   {"EditJumpSetupMaxDeviationPoint", true},
                   {"EditRampLength700Left", false},
                   {"EditRampLengthUnderWater700", true}},
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Guards against showing and printing a stale stored ratio.
TEST(DossierFormTest, ComputedValuesAreComputedAnewOnOpening)
{
    TDossierForm form = NewDossier(etClassicDossier2026);
    // These inputs give the form two computed ratios: the apron's 1.0/2.0 and the 1m50 row's.
    ASSERT_TRUE(form.SetValue(Field(form, "EditApronHeight"), "1.0"));
    ASSERT_TRUE(form.SetValue(Field(form, "EditApronLength"), "2.0"));
    ASSERT_TRUE(form.SetValue(Field(form, "EditRightHeight150"), "1.60"));
    ASSERT_TRUE(form.SetValue(Field(form, "EditRightLength150"), "6.90"));
    TTextLines stored;
    form.Save(stored);
    // In a copy of the stored lines, each computed span is overwritten with 0.1. On opening, the
    // ratio is computed again from its inputs, and saving restores the original lines.
    for (const char *name : {"EditApronRatio", "EditRightRatio150"}) {
        const int i = Field(form, name);
        TTextLines lines = stored;
        ASSERT_TRUE(
            PutField(lines, form.Line(i), form.Field(i).column, form.Field(i).width, "0.1"));
        TDossierForm reopened(DossierForm2026(), etClassicDossier2026);
        reopened.Load(lines, {});
        EXPECT_EQ(reopened.Value(i), form.Value(i)) << name;
        TTextLines saved;
        reopened.Save(saved);
        EXPECT_EQ(saved, stored) << name;
    }
}

TEST(DossierChecksTest, RatioCaptionsPerKind)
{
    // Each caption gives the nominal ratio and the accepted range for that kind and row; the
    // cable-ski 1m65 range, 0.250 to 0.258, is not centred on 0.255.
    EXPECT_EQ(RatioToleranceCaption(etClassicDossier2026, rr180), "0.266 (0.261-0.271)");
    EXPECT_EQ(RatioToleranceCaption(etDisabledDossier2026, rr100), "0.150 (0.145-0.155)");
    EXPECT_EQ(RatioToleranceCaption(etCableskiDossier, rr180), "0.269 (0.264-0.274)");
    EXPECT_EQ(RatioToleranceCaption(etCableskiDossier, rr165), "0.255 (0.250-0.258)");
}

TEST(DossierFormTest, VariantsBindOnlyTheirKindsRows)
{
    TDossierForm classic = NewDossier(etClassicDossier2026);
    TDossierForm disabled = NewDossier(etDisabledDossier2026);
    // Shown depends on the kind: the classic form binds the 1m35 row but not the 1m25 row or the
    // disabled-only fields, and the disabled form the reverse.
    EXPECT_TRUE(classic.Shown(Field(classic, "EditRightHeight135")));
    EXPECT_FALSE(classic.Shown(Field(classic, "EditRightHeight125")));
    EXPECT_FALSE(classic.Shown(Field(classic, "ComboBoxOKXNADisabled18")));
    EXPECT_FALSE(classic.Shown(Field(classic, "ComboBoxDisabledTournamentType")));
    EXPECT_TRUE(disabled.Shown(Field(disabled, "EditRightHeight100")));
    EXPECT_FALSE(disabled.Shown(Field(disabled, "EditRightHeight135")));
    EXPECT_FALSE(disabled.Shown(Field(disabled, "ComboBoxOKXNAJump14")));
    // The disabled kind offers its own five homologation choices for the same field.
    EXPECT_EQ(disabled.Choices(Field(disabled, "ComboBoxHomoJump1")).size(), 5u);
    // Shared line of 1m35 and 1m25: the disabled kind's row writes there.
    ASSERT_TRUE(disabled.SetValue(Field(disabled, "EditRightHeight125"), "1.25"));
    ASSERT_TRUE(disabled.SetValue(Field(disabled, "EditRightLength125"), "6.60"));
    const int ratio = Field(disabled, "EditRightRatio125");
    // The 1m25 ratio span holds five characters: the ratio is rounded to three decimals.
    EXPECT_EQ(disabled.Value(ratio), "0.189");
    EXPECT_EQ(disabled.Status(ratio), TFieldStatus::fsNormal);
    EXPECT_EQ(ReadSpan(disabled.NoticeText(), 14, 26, 5), "0.189");
}

TEST(DossierFormTest, MemosWithMarkerLinesSurviveSaveAndReopen)
{
    TDossierForm form = NewDossier(etClassicDossier2026);
    ASSERT_TRUE(form.SetValue(Field(form, "EditCompetitionName"), "Lakeside Open"));
    const std::string hyphens(40, '-');
    // The leading and trailing empty lines are dropped when stored. The inner lines resemble
    // markers, a section header, a key line and a hyphen line, which stored memo text must not be
    // taken for.
    const TTextLines remarks = {"",
                                "Course laid out twice.",
                                "Scorer:",
                                "Homologation notice",
                                "  chief judge:  ",
                                "[kept]",
                                "Element=etNote",
                                hyphens,
                                ""};
    EXPECT_TRUE(form.SetMemo(dmRemarks, remarks));
    EXPECT_FALSE(form.SetMemo(dmHomologator, {"A. Homologator", "a@example.org"}));
    EXPECT_FALSE(form.SetMemo(dmChiefJudge, {"C. Judge"}));
    EXPECT_FALSE(form.SetMemo(dmScorer, {"S. Scorer"}));
    EXPECT_FALSE(form.SetMemo(dmNoticeRemarks, {"Notice remark", "second"}));
    // Only the stored copy carries the protection (the 40 hyphens would print as a page break).
    const TTextLines &text = form.DossierText();
    const int heading = FindLineBeginning(text, "HOMOLOGATOR'S REMARKS");
    // heading is 1-based, so begin() + heading is the first line after it; seven lines follow.
    const TTextLines stored(text.begin() + heading + 1, text.begin() + heading + 8);
    // Stored, each marker-like line is altered: a space before a colon, a leading space, or a
    // leading 0xA0 byte before "Element="; the plain sentence is kept.
    EXPECT_EQ(stored, (TTextLines{"Course laid out twice.", "Scorer :", " Homologation notice",
                                  "  chief judge :  ", " [kept]",
                                  "\xA0"
                                  "Element=etNote",
                                  " " + hyphens}));
    TTextLines saved;
    form.Save(saved);

    TDossierForm reopened(DossierForm2026(), etClassicDossier2026);
    reopened.Load(saved, {});
    EXPECT_FALSE(reopened.ReadOnly());
    // Reading back undoes those changes and drops the empty first and last lines.
    EXPECT_EQ(reopened.Memo(dmRemarks), TTextLines(remarks.begin() + 1, remarks.end() - 1));
    EXPECT_EQ(reopened.Memo(dmHomologator), (TTextLines{"A. Homologator", "a@example.org"}));
    EXPECT_EQ(reopened.Memo(dmChiefJudge), TTextLines{"C. Judge"});
    EXPECT_EQ(reopened.Memo(dmScorer), TTextLines{"S. Scorer"});
    EXPECT_EQ(reopened.Memo(dmNoticeRemarks), (TTextLines{"Notice remark", "second"}));
    // The remark line "Homologation notice" did not start the notice early; the notice's own title
    // is still first.
    EXPECT_EQ(reopened.NoticeText().front(), "Homologation notice");
    EXPECT_EQ(reopened.Value(Field(reopened, "EditCompetitionName")), "Lakeside Open");
    // Setting the memos as shown changes nothing.
    for (int m = 0; m < kDossierMemoCount; ++m)
        reopened.SetMemo(TDossierMemo(m), reopened.Memo(TDossierMemo(m)));
    // Saving after re-setting every memo as shown must give the same lines, so opening and saving
    // do not stack the protection.
    TTextLines again;
    reopened.Save(again);
    EXPECT_EQ(again, saved);
}

TEST(DossierFormTest, ShortStoredDossierOpensReadOnlyAndSavesUnchanged)
{
    TDossierForm full = NewDossier(etClassicDossier2026);
    ASSERT_TRUE(full.SetValue(Field(full, "EditCompetitionName"), "Short Cup"));
    TTextLines stored;
    full.Save(stored);

    // 120 lines are the fewest this form accepts: 119 opens read-only with a warning, and 120
    // opens editable.
    for (const int count : {119, 120}) {
        TTextLines lines(stored.begin(), stored.begin() + count);
        // As read from a file: the empty line that ends the section does not count.
        lines.emplace_back();
        TDossierForm form(DossierForm2026(), etClassicDossier2026);
        // A stored dossier, however short, must open from its own lines without asking for
        // templates.
        form.Load(lines, []() -> TDossierTexts {
            ADD_FAILURE() << "templates read";
            return {};
        });
        const int name = Field(form, "EditCompetitionName");
        EXPECT_EQ(form.Value(name), "Short Cup") << count;
        EXPECT_EQ(form.ReadOnly(), count < 120);
        EXPECT_EQ(form.Enabled(name), count >= 120);
        EXPECT_EQ(form.Warning().empty(), count >= 120);
        if (count < 120) {
            // A read-only form refuses values, ignores memos, and saves exactly the lines it
            // loaded, the empty line included.
            EXPECT_FALSE(form.SetValue(name, "Changed"));
            form.SetMemo(dmRemarks, {"not stored"});
            TTextLines saved;
            form.Save(saved);
            EXPECT_EQ(saved, lines);
        }
    }
}

// The earlier years are parameters of the same form.
TEST(DossierYearsTest, EarlierYearsBindTheirOwnItems)
{
    // 2025: "2 judges, 1 on each side with gate video" marks the third line below slalom item 9.
    TDossierForm y2025 = NewDossier(etClassicDossier2025);
    const int officials = Field(y2025, "ComboBoxSlalomOfficials");
    // Choice fields also accept the full text of a choice.
    ASSERT_TRUE(y2025.SetValue(officials, "2 judges, 1 on each side with gate video"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(LineOf(y2025, y2025.Line(officials) + k).substr(84, 2), k == 3 ? "OK" : "  ");
    // The 2025 table has no disabled tournament type field, so IndexOf gives -1.
    EXPECT_EQ(y2025.IndexOf("ComboBoxDisabledTournamentType"), -1);
    EXPECT_TRUE(y2025.Enabled(Field(y2025, "ComboBoxCompetType")));

    // 2024 without "JUMP CHECKLIST": every checklist field on its fixed line.
    TDossierTexts texts = ShippedTemplates(etClassicDossier2024)();
    texts.dossier[std::size_t(FindWholeLine(texts.dossier, "JUMP CHECKLIST") - 1)] = "JUMP";
    TDossierForm y2024(*DossierFormOf(etClassicDossier2024), etClassicDossier2024);
    y2024.Load({}, [&] { return texts; });
    EXPECT_EQ(y2024.Line(Field(y2024, "cxComboBoxJumpVideoMeasurementSystem")), 94);
    EXPECT_EQ(y2024.Line(Field(y2024, "ComboBoxOKXNABoat1")), 26);
    EXPECT_EQ(y2024.Line(Field(y2024, "ComboBoxOKXNATricks1")), 66);

    // 2023 without slalom item 14: its two verification methods keep lines 57 and 58.
    texts = ShippedTemplates(etClassicDossier2023)();
    const int item14 =
        FindLineBeginning(texts.dossier, "14.", FindWholeLine(texts.dossier, "SLALOM CHECKLIST"));
    // Without a "14." line, the item's verification method fields stay enabled on their fixed
    // lines.
    texts.dossier[std::size_t(item14 - 1)] = "   Satellite boat path measure in use";
    TDossierForm y2023(*DossierFormOf(etClassicDossier2023), etClassicDossier2023);
    y2023.Load({}, [&] { return texts; });
    const int self = Field(y2023, "ComboBoxOKXNASlalom14_1i");
    EXPECT_EQ(y2023.Line(self), 57);
    EXPECT_TRUE(y2023.Enabled(self));
    ASSERT_TRUE(y2023.SetChoice(self, 0));
    EXPECT_EQ(ReadSpan(y2023.DossierText(), 57, 85, 2), "OK");
    TTextLines stored;
    y2023.Save(stored);
    TDossierForm reread(*DossierFormOf(etClassicDossier2023), etClassicDossier2023);
    reread.Load(stored, {});
    EXPECT_EQ(reread.Value(self), "OK");
    // Its deviation fields stand below "JUMP SETUP" and are checked together.
    const int centre = Field(reread, "EditCenterDeviation");
    // A centre deviation of 3 is red; the field sits two lines below the JUMP SETUP heading.
    ASSERT_TRUE(reread.SetValue(centre, "3"));
    EXPECT_EQ(reread.Status(centre), TFieldStatus::fsRed);
    EXPECT_EQ(reread.Line(centre), FindWholeLine(reread.DossierText(), "JUMP SETUP") + 2);
    // The 2023 table has no ramp width field.
    EXPECT_EQ(reread.IndexOf("EditRampWidthAtTop"), -1);
}

TEST(DossierYearsTest, FewestLinesOfA2023Dossier)
{
    TDossierForm full = NewDossier(etDisabledDossier2023);
    TTextLines stored;
    full.Save(stored);
    // For the 2023 disabled form, 100 lines are the fewest; unlike the 2026 case, no empty line is
    // appended.
    for (const int count : {99, 100}) {
        const TTextLines lines(stored.begin(), stored.begin() + count);
        TDossierForm form(*DossierFormOf(etDisabledDossier2023), etDisabledDossier2023);
        form.Load(lines, {});
        EXPECT_EQ(form.ReadOnly(), count < 100) << count;
        TTextLines saved;
        form.Save(saved);
        if (count < 100) {
            // A read-only dossier saves exactly the lines it was loaded from.
            EXPECT_EQ(saved, lines);
        }
    }
}

TEST(DossierFormTest, ElementOfEmptyLinesStartsFromTheTemplates)
{
    TDossierForm form(DossierForm2026(), etDisabledDossier2026);
    // Lines holding only blanks count as no stored dossier, so the form starts from the templates
    // and is editable.
    form.Load({"", "  "}, ShippedTemplates(etDisabledDossier2026));
    EXPECT_FALSE(form.ReadOnly());
    EXPECT_EQ(form.TemplateYear(), 2026);
    EXPECT_EQ(form.NoticeText().back(), "Remarks:");
}

// Guards the split of a stored dossier at a remark that reads like the notice's title: its first
// edit used to move the officials' names and grow the file on every save.
TEST(DossierFormTest, EveryKindOpensAndSavesAsStoredAndAnEditChangesOnlyItsSpan)
{
    // Every kind a dossier form serves.
    for (int k = 0; k < kElementTypeCount; ++k) {
        const auto kind = TElementType(k);
        // Kinds without a dossier form are skipped.
        if (!DossierFormOf(kind))
            continue;
        SCOPED_TRACE(KindName(kind));
        TDossierForm filled = NewDossier(kind);
        ASSERT_TRUE(filled.SetValue(Field(filled, "EditCompetitionName"), "Lakeside Open"));
        filled.SetMemo(dmHomologator, {"A. Homologator", "a@example.org"});
        filled.SetMemo(dmNoticeRemarks, {"Posted at the start."});
        TTextLines lines;
        filled.Save(lines);
        // As another program may have stored it: the remark without its protective blank.
        const int heading = FindLineBeginning(lines, "HOMOLOGATOR'S REMARKS");
        // heading is 1-based, so the empty line and the remark go right after the heading, where
        // the remark memo starts.
        lines.insert(lines.begin() + heading, {"", "Homologation notice posted at 9:00."});

        TDossierForm form(*DossierFormOf(kind), kind);
        form.Load(lines, {});
        // The notice still starts at its own title, not at the remark that begins with the same
        // words.
        EXPECT_EQ(form.NoticeText().front().substr(0, 19), "Homologation notice");
        // The inserted empty line is not part of the memo.
        EXPECT_EQ(form.Memo(dmRemarks), TTextLines{"Homologation notice posted at 9:00."});
        EXPECT_EQ(form.Memo(dmHomologator), (TTextLines{"A. Homologator", "a@example.org"}));
        EXPECT_EQ(form.Memo(dmNoticeRemarks), TTextLines{"Posted at the start."});
        TTextLines saved;
        form.Save(saved);
        // Opening and saving untouched gives back the stored lines, the unprotected remark
        // included.
        EXPECT_EQ(saved, lines);

        // One edited field changes its span only; saving again and again keeps the lines.
        const int code = Field(form, "EditCompetitionCode");
        ASSERT_TRUE(form.SetValue(code, "C-77"));
        form.Save(saved);
        ASSERT_EQ(saved.size(), lines.size());
        // The edited field's 1-based line, turned into an index.
        const std::size_t line = std::size_t(form.Line(code) - 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i != line) {
                EXPECT_EQ(saved[i], lines[i]) << i;
            }
        }
        EXPECT_EQ(ReadSpan(saved, form.Line(code), form.Field(code).column, 10), "C-77");
        // The editor stores every memo as shown: the remark gets its protection once.
        TTextLines first;
        // Three rounds of open, re-set memos and save: the first may add the remark's protection,
        // and every later round must give the same lines.
        for (int save = 0; save < 3; ++save) {
            TDossierForm again(*DossierFormOf(kind), kind);
            again.Load(saved, {});
            for (int m = 0; m < kDossierMemoCount; ++m)
                again.SetMemo(TDossierMemo(m), again.Memo(TDossierMemo(m)));
            EXPECT_EQ(again.Memo(dmRemarks), TTextLines{"Homologation notice posted at 9:00."});
            again.Save(saved);
            if (save == 0)
                first = saved;
            EXPECT_EQ(saved, first) << save;
        }
    }
}

// Every stored dossier of the fixtures opens and saves to the same lines, the lines of its
// computed ratios aside (they are computed anew).
TEST(DossierFormTest, StoredDossierFixturesSaveAsStored)
{
    namespace fs = std::filesystem;
    // Both fixture trees are found relative to the fixtures folder, two levels up.
    const fs::path root = fs::path(ZANDAVO_TEST_FIXTURES) / ".." / "..";
    int dossiers = 0;
    for (const fs::path &folder : {root / "tests" / "fixtures", root / "bench" / "fixtures"}) {
        for (const auto &entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".hom")
                continue;
            THomologationDossier file(entry.path().string());
            for (int e = 0; e < file.Count(); ++e) {
                const THomologationElement &element = file.Element(e);
                const TDossierFormDef *def = DossierFormOf(element.Kind());
                // Elements of kinds without a form, or without lines, are skipped.
                if (!def || element.Lines().empty())
                    continue;
                SCOPED_TRACE(entry.path().string() + ": " + element.Name());
                ++dossiers;
                TDossierForm form(*def, element.Kind());
                form.Load(element.Lines(), ShippedTemplates(element.Kind()));
                TTextLines saved;
                ASSERT_TRUE(form.Save(saved));
                // Saving must keep the line count, so the lines can be compared one by one.
                ASSERT_EQ(saved.size(), element.Lines().size());
                std::set<std::size_t> computed;
                for (int i = 0; i < form.FieldCount(); ++i) {
                    const TDossierFieldDef &f = form.Field(i);
                    // Computed fields are skipped when the kind does not show them.
                    if (!(f.flags & ffComputed) || !form.Shown(i))
                        continue;
                    computed.insert(std::size_t(form.Line(i) - 1));
                    if (f.noticeLine > 0)
                        computed.insert(form.DossierText().size() + std::size_t(f.noticeLine - 1));
                }
                for (std::size_t i = 0; i < saved.size(); ++i) {
                    if (!computed.count(i)) {
                        EXPECT_EQ(saved[i], element.Lines()[i]) << i;
                    }
                }
            }
        }
    }
    // At least three dossiers must be found, so a fixture path that finds nothing fails the test.
    EXPECT_GE(dossiers, 3);
}

// Guards the officials' names of a dossier that lacks a marker: writing the homologator's memo used
// to replace the lines up to the closing line, the scorer's marker among them.
TEST(DossierFormTest, AMemoWithoutItsMarkersIsNotWritten)
{
    TTextLines lines = NewDossier(etClassicDossier2026).DossierText();
    // FindWholeLine is 1-based, so the minus one erases the Chief Judge marker line itself.
    lines.erase(lines.begin() + FindWholeLine(lines, "Chief Judge:") - 1);
    TDossierForm form(DossierForm2026(), etClassicDossier2026);
    form.Load(lines, {});
    // Without that marker, the homologator and chief judge memos have no section, while the
    // remarks and the scorer still do.
    EXPECT_TRUE(form.HasMemoSection(dmRemarks));
    EXPECT_FALSE(form.HasMemoSection(dmHomologator));
    EXPECT_FALSE(form.HasMemoSection(dmChiefJudge));
    EXPECT_TRUE(form.HasMemoSection(dmScorer));
    form.SetMemo(dmHomologator, {"A. Homologator"});
    form.SetMemo(dmChiefJudge, {"C. Judge"});
    // Setting memos that have no section changes no line.
    EXPECT_EQ(form.DossierText(), lines);
    form.SetMemo(dmScorer, {"S. Scorer"});
    const int scorer = FindWholeLine(form.DossierText(), "Scorer:");
    ASSERT_GT(scorer, 0);
    // The scorer memo's first line lies two lines below its marker: index scorer + 1 is line
    // scorer + 2.
    EXPECT_EQ(form.DossierText()[std::size_t(scorer + 1)], "S. Scorer");
}

// Guards the alignment of a value on a line cut short before its span: it was left-aligned until
// a field further right lengthened the line, right-aligned from then on, so that a dossier whose
// notice lost the end of a ramp line changed when opened and saved again.
TEST(DossierFormTest, ValuesOnAShortLineAlignTheSameWhateverIsWrittenFirst)
{
    TDossierForm form = NewDossier(etClassicDossier2026);
    // "12345" is an over-wide height; together, these four inputs make the 1m50 ratios computed.
    for (const auto &[name, value] : {std::pair{"EditRightHeight150", "12345"},
                                      {"EditRightLength150", "1"},
                                      {"EditLeftHeight150", "1.62"},
                                      {"EditLeftLength150", "6.9"}})
        ASSERT_TRUE(form.SetValue(Field(form, name), value)) << name;
    TTextLines stored;
    ASSERT_TRUE(form.Save(stored));
    const int ratio = Field(form, "EditRightRatio150");
    const std::size_t noticeLine =
        form.DossierText().size() + std::size_t(form.Field(ratio).noticeLine) - 1;
    // Cut to ten characters, the line ends before the ratio spans; rewriting them must align the
    // same way whichever field is written first.
    stored[noticeLine].resize(10);

    TTextLines saved;
    // Round 0 opens the cut lines and saves; round 1 opens that result and saves again, which must
    // leave the notice line unchanged.
    for (int round = 0; round < 2; ++round) {
        TDossierForm opened(DossierForm2026(), etClassicDossier2026);
        opened.Load(round == 0 ? stored : saved, {});
        TTextLines again;
        opened.Save(again);
        if (round == 1) {
            EXPECT_EQ(again[noticeLine], saved[noticeLine]);
        }
        saved = again;
    }
}

// Guards a user's templates that hide where the notice starts: the new dossier bound its fields
// to the template's split, the reopened one to another, and the second save changed lines.
TEST(DossierFormTest, TemplatesOpenAsTheirSavedElementReadsBack)
{
    const TDossierTexts shipped = ShippedTemplates(etClassicDossier2026)();
    struct TCase {
        const char *what;
        TDossierTexts texts;
    };
    TCase noMarker{"the dossier's Homologator: only in the notice", shipped};
    const int homologator = FindWholeLine(shipped.dossier, "Homologator:");
    ASSERT_GT(homologator, 0);
    // FindWholeLine is 1-based; the marker leaves the dossier template and is added at the end of
    // the notice.
    noMarker.texts.dossier.erase(noMarker.texts.dossier.begin() + (homologator - 1));
    noMarker.texts.notice.push_back("Homologator:");
    TCase title{"a notice title in the dossier", shipped};
    // A notice title is put at index 100 of the dossier template.
    title.texts.dossier.insert(title.texts.dossier.begin() + 100, "Homologation notice");

    for (const TCase &c : {noMarker, title}) {
        TDossierForm form(DossierForm2026(), etClassicDossier2026);
        form.SetCurrentYear(2026);
        // The form starts from these templates; its saved lines, reopened, must split the same way
        // and save unchanged.
        form.Load({}, [&] { return c.texts; });
        TTextLines saved;
        ASSERT_TRUE(form.Save(saved)) << c.what;
        TDossierForm reopened(DossierForm2026(), etClassicDossier2026);
        reopened.SetCurrentYear(2026);
        reopened.Load(saved, {});
        // Both are the saved lines' beginning: the same size is the same split.
        EXPECT_EQ(reopened.DossierText().size(), form.DossierText().size()) << c.what;
        TTextLines again;
        reopened.Save(again);
        EXPECT_EQ(again, saved) << c.what;
    }
}

TEST(DossierFormTest, NoticeOfATextWithoutTheFormsEndStartsAtItsTitle)
{
    TTextLines lines = NewDossier(etClassicDossier2026).DossierText();
    // Cut to 60 lines, the text lacks the form's end.
    lines.resize(60);
    lines[50] = "homologation NOTICE in the middle";
    lines.insert(lines.end(), {"Homologation notice", "Remarks:"});
    TDossierForm form(DossierForm2026(), etClassicDossier2026);
    form.Load(lines, {});
    // The notice starts at the first line beginning with its title, case ignored, leaving 50
    // dossier lines; the title appended at the end is not used.
    EXPECT_EQ(form.DossierText().size(), 50u);
    EXPECT_EQ(form.NoticeText().front(), "homologation NOTICE in the middle");
}

TEST(DossierFormTest, ImportChecksTheFormsFirstLines)
{
    TDossierForm form = NewDossier(etClassicDossier2026);
    TTextLines file = form.DossierText();
    file[3] = "Competition name   : Imported Cup";
    EXPECT_TRUE(form.Import(file, ShippedTemplates(etClassicDossier2026)));
    EXPECT_EQ(form.Value(Field(form, "EditCompetitionName")), "Imported Cup");
    // A first line unlike the form's makes Import fail.
    file[0] = "Some other text";
    EXPECT_FALSE(form.Import(file, ShippedTemplates(etClassicDossier2026)));
    // After the failed import, the imported name is gone and the first line is the template's
    // again.
    EXPECT_EQ(form.Value(Field(form, "EditCompetitionName")), "");
    EXPECT_EQ(form.DossierText()[0].substr(0, 23), "International Water Ski");
}

} // namespace
} // namespace zandavo
