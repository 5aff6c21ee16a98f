// zandavo-cli dossier: the fields and memos of dossier form elements.

#include "CliRunner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>

#include "DossierForm.h"
#include "DossierTemplates.h"
#include "LineText.h"

namespace {

using namespace zandavo;

// Tests of the tool's dossier and pdf commands on dossier form elements. Each test builds forms in
// memory from the shipped templates, fills fields and memos through TDossierForm, saves them to
// text lines and writes them as sections of a .hom file. It then runs the tool through the Cli
// fixture and checks the JSON, the tab-separated text, the PDF text read back with pdftotext, or
// the exit code. ShippedTemplates reads templates from the data folder two levels above the
// fixtures, Section frames saved lines as one element, and FieldNamed picks a field out of the
// JSON.
TDossierTexts ShippedTemplates(TElementType kind)
{
    const std::string data =
        (fs::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data").string() + "/";
    // DossierFormOf is dereferenced unchecked, so kind must be a type that has a dossier form.
    return ReadDossierTemplates(*DossierFormOf(kind), kind, TDataFolders({data}));
}

// A section of a .hom file.
std::string Section(const std::string &name, const char *kind, const TTextLines &lines)
{
    // Every part ends with CRLF, so sections can be concatenated straight into one file; with no
    // lines the section is just its header and Element line.
    return "[" + name + "]\r\nElement=" + kind + "\r\n" + JoinLines(lines) + "\r\n";
}

// Linear search of the element's "fields" array, where the first field with that name wins.
QJsonObject FieldNamed(const QJsonObject &element, const QString &name)
{
    for (const QJsonValue &f : element["fields"].toArray())
        if (f["name"].toString() == name)
            return f.toObject();
    // A missing field is a non-fatal failure: the empty object returned makes later lookups read
    // as empty, false or 0, and the test runs on.
    ADD_FAILURE() << "no field " << name.toStdString();
    return {};
}

// Adds nothing to Cli; the tests use its Run, Path, WriteAll and LineCount.
class CliDossier : public Cli
{};

TEST_F(CliDossier, ListsFieldsValuesChecksAndMemos)
{
    TDossierForm form(*DossierFormOf(etClassicDossier2026), etClassicDossier2026);
    form.Load({}, [] { return ShippedTemplates(etClassicDossier2026); });
    // The value is passed as single 0xE9 bytes, and the checks below expect it back as UTF-8 "é"
    // in both JSON and text output.
    form.SetValue(form.IndexOf("EditCompetitionName"), "Lakeside Open \xE9t\xE9");
    form.SetChoice(form.IndexOf("ComboBoxOKXNABoat1"), 0);
    form.SetValue(form.IndexOf("EditRampWidthAtTop"), "4.4");
    form.SetMemo(dmScorer, {"S. Scorer"});
    TTextLines filled;
    form.Save(filled);
    // Only the first 119 saved lines are kept; the tool then reports this element read-only with
    // its fields disabled.
    TTextLines shortLines(filled.begin(), filled.begin() + 119);

    const std::string file = Path("dossiers.hom");
    WriteAll(file, Section("Filled", "etClassicDossier2026", filled)
                       + Section("New disabled", "etDisabledDossier2026", {})
                       + Section("Short", "etClassicDossier2026", shortLines)
                       + Section("Note", "etNote", {"a note"}));

    const TRun run = Run({"dossier", file, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray elements =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["elements"].toArray();
    // Four sections are written but only three elements are expected, because the etNote section
    // is not a dossier and is not listed.
    ASSERT_EQ(elements.size(), 3);
    const QJsonObject filledJson = elements[0].toObject();
    EXPECT_EQ(filledJson["templateYear"].toInt(), 2026);
    EXPECT_FALSE(filledJson["readOnly"].toBool());
    const QJsonObject name = FieldNamed(filledJson, "EditCompetitionName");
    EXPECT_EQ(name["value"].toString(), QString::fromUtf8("Lakeside Open \u00e9t\u00e9"));
    EXPECT_EQ(name["line"].toInt(), 4);
    EXPECT_EQ(name["column"].toInt(), 22);
    EXPECT_EQ(name["width"].toInt(), 60);
    EXPECT_EQ(FieldNamed(filledJson, "ComboBoxOKXNABoat1")["value"].toString(), "OK");
    EXPECT_EQ(FieldNamed(filledJson, "EditRampWidthAtTop")["status"].toString(), "red");
    // Only the top width was set, yet the bottom width, left empty, is expected to be red as well.
    EXPECT_EQ(FieldNamed(filledJson, "EditRampWidthAtBottom")["status"].toString(), "red");
    // A field never set comes back as an empty string.
    EXPECT_EQ(FieldNamed(filledJson, "EditRightRatio180")["value"].toString(), "");
    EXPECT_EQ(filledJson["memos"]["scorer"].toArray().at(0).toString(), "S. Scorer");

    const QJsonObject disabled = elements[1].toObject();
    EXPECT_EQ(disabled["kind"].toString(), "etDisabledDossier2026");
    // A dossier section with no lines still yields enabled fields.
    EXPECT_TRUE(FieldNamed(disabled, "EditRightHeight100")["enabled"].toBool());
    const QJsonObject shortJson = elements[2].toObject();
    EXPECT_TRUE(shortJson["readOnly"].toBool());
    EXPECT_FALSE(FieldNamed(shortJson, "EditCompetitionName")["enabled"].toBool());

    // Lowercase "filled" selects the section "[Filled]", so element names match regardless of
    // case.
    const TRun text = Run({"dossier", file, "--element", "filled"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Text columns are name, line, column, width, value, enabled as yes/no, and status.
    EXPECT_NE(text.out.find(
                  "EditCompetitionName\t4\t22\t60\tLakeside Open \u00e9t\u00e9\tyes\tnormal\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("memo scorer:\n\tS. Scorer\n"), std::string::npos);
}

// The text of pages first..last of a PDF file.
std::string PdfText(const std::string &file, int first, int last)
{
    // Runs pdftotext in layout mode on pages first to last, writing to standard output ("-").
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first),
                QStringLiteral("-l"), QString::number(last), QString::fromStdString(file),
                QStringLiteral("-")});
    // On timeout or a missing pdftotext the output is empty, and every find on it then fails.
    text.waitForFinished(30000);
    return text.readAllStandardOutput().toStdString();
}

TEST_F(CliDossier, PdfPrintsTheFilledDossierOverSeveralPages)
{
    TDossierForm form(*DossierFormOf(etClassicDossier2026), etClassicDossier2026);
    form.Load({}, [] { return ShippedTemplates(etClassicDossier2026); });
    form.SetValue(form.IndexOf("EditCompetitionName"), "Lakeside Open");
    form.SetChoice(form.IndexOf("ComboBoxOKXNABoat1"), 0);
    form.SetChoice(form.IndexOf("ComboBoxOKXNAJumpSetup9"), 0);
    form.SetMemo(dmRemarks, {"Calm water all week."});
    TTextLines filled;
    form.Save(filled);
    const std::string file = Path("filled.hom");
    WriteAll(file, Section("Filled", "etClassicDossier2026", filled)
                       + Section("Empty", "etDisabledDossier2026", {}));
    const std::string pdf = Path("filled.pdf");
    const TRun run = Run({"pdf", file, "-o", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string first = PdfText(pdf, 1, 1);
    EXPECT_NE(first.find("Lakeside Open"), std::string::npos) << first;
    // "[OK]" is how the first choice of an OK/not-OK combo is printed.
    EXPECT_NE(first.find("[OK]"), std::string::npos);
    // The filled dossier runs over three pages and its checks onto a fourth; the empty one starts
    // on its own.
    const std::string third = PdfText(pdf, 3, 3);
    EXPECT_NE(third.find("Calm water all week."), std::string::npos) << third;
    // The second choice set, the jump setup one, prints on page 2 or 3.
    EXPECT_NE(PdfText(pdf, 2, 3).find("[OK]"), std::string::npos);
    // Page 5 holds the start of the empty disabled dossier, after the four pages of the filled
    // one.
    EXPECT_NE(PdfText(pdf, 5, 5).find("2026 Homologation Dossier - disabled skiers"),
              std::string::npos);
}

// The paper shows what the editor marks red: a dossier with failing ramp ratios lists each
// failing field with its value and limits after its text; a clean one says all checks are met.
// A long remark wraps onto the next lines instead of running off the page.
// Every checked field of the form filled with a value its check accepts.
void FillWithinLimits(TDossierForm &form)
{
    // Formats with three decimals, e.g. 0.5L becomes "0.500".
    const auto text = [](long double value) {
        char out[32];
        std::snprintf(out, sizeof out, "%.3Lf", value);
        return std::string(out);
    };
    // Enabled is asked again in each pass, so a field reported off in the first pass but on once
    // others were set is filled in the second.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < form.FieldCount(); ++i) {
            const TDossierFieldDef &f = form.Field(i);
            // Disabled and computed fields are never typed into.
            if (!form.Enabled(i) || (f.flags & ffComputed))
                continue;
            using C = TDossierCheck;
            std::string value;
            if (f.rampRow >= 0) {
                const TRampLimits &l = RampLimits(form.Kind(), TRampRow(f.rampRow));
                // The midpoint of the allowed lengths, e.g. limits 2 and 4 give 3; a height field
                // gets nominalRatio times it (ratio 0.266 gives "0.798"), so height over length
                // equals the nominal ratio.
                const long double length = (l.minLength + l.maxLength) / 2;
                const bool height = f.rampValue == rvRightHeight || f.rampValue == rvLeftHeight;
                value = text(height ? l.nominalRatio * length : length);
            } else if (f.check == C::dcRampWidth) {
                value = "4.00";
            } else if (f.check == C::dcUnderWater) {
                value = "0.60";
            } else if (f.check == C::dcLength650) {
                // The 6.50 length check gets the 1m65 row's minimum and the 7.00 check the 1m80
                // row's maximum.
                value = text(RampLimits(form.Kind(), rr165).minLength);
            } else if (f.check == C::dcLength700) {
                value = text(RampLimits(form.Kind(), rr180).maxLength);
            } else if (f.check == C::dcDeviation) {
                value = f.name.find("Center") != std::string_view::npos ? "1.0" : "2.0";
            } else if (f.check == C::dcAverageWidth) {
                value = "1.150";
            } else if (f.check == C::dcApron) {
                value = f.name.find("Height") != std::string_view::npos ? "1.00" : "1.50";
            } else if (f.check == C::dcWaterLine) {
                const TRampLimits &l = RampLimits(form.Kind(), rr100);
                value = text((l.minLength + l.maxLength) / 2);
            } else {
                // Fields whose check is not handled here are left as loaded.
                continue;
            }
            form.SetValue(i, value);
        }
}

TEST_F(CliDossier, PdfListsTheChecksNotMetAndWrapsLongRemarks)
{
    TDossierForm form(*DossierFormOf(etClassicDossier2026), etClassicDossier2026);
    form.Load({}, [] { return ShippedTemplates(etClassicDossier2026); });
    for (const char *row : {"180", "165"})
        for (const char *side : {"Right", "Left"}) {
            form.SetValue(form.IndexOf(std::string("Edit") + side + "Height" + row), "1.70");
            // Height and length both 1.70 give a ratio of 1.0000, far outside the 1m80 limits
            // 0.261 to 0.271 checked below.
            form.SetValue(form.IndexOf(std::string("Edit") + side + "Length" + row), "1.70");
        }
    const std::string remark =
        "The ramp was resurfaced in May and the two side boards were replaced; the surveyor "
        "checked the heights twice and the buoys were moved back; the end of this remark.";
    // At least 157 characters, so the remark cannot fit on one printed line and must wrap.
    ASSERT_GE(remark.size(), 157u);
    form.SetMemo(dmRemarks, {remark});
    TTextLines failing;
    form.Save(failing);
    const std::string file = Path("checks.hom");
    TDossierForm clean(*DossierFormOf(etDisabledDossier2026), etDisabledDossier2026);
    clean.Load({}, [] { return ShippedTemplates(etDisabledDossier2026); });
    FillWithinLimits(clean);
    // Every field is asserted normal before saving, so "All checks met." in the PDF comes from
    // this clean element alone.
    for (int i = 0; i < clean.FieldCount(); ++i)
        ASSERT_EQ(clean.Status(i), TFieldStatus::fsNormal) << clean.Field(i).name;
    TTextLines cleanLines;
    clean.Save(cleanLines);
    WriteAll(file, Section("Failing", "etClassicDossier2026", failing)
                       + Section("Clean", "etDisabledDossier2026", cleanLines));
    const std::string pdf = Path("checks.pdf");
    const TRun run = Run({"pdf", file, "-o", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = PdfText(pdf, 1, 99);
    const auto section = text.find("Checks not met");
    ASSERT_NE(section, std::string::npos) << text;
    for (const char *side : {"right", "left"})
        for (const char *row : {"1m80", "1m65"}) {
            const std::string caption =
                std::string("Ramp ") + row + ", " + side + " side, ratio: 1.0000";
            // Each failing caption is searched from the "Checks not met" heading onward, not
            // anywhere earlier in the text.
            EXPECT_NE(text.find(caption, section), std::string::npos) << caption;
        }
    EXPECT_NE(text.find("ratio: 1.0000 - allowed 0.261 to 0.271", section), std::string::npos);
    EXPECT_NE(text.find("All checks met.", section), std::string::npos);
    // With the phrase found above, first and last occurrence being equal means it is printed
    // exactly once, so the failing dossier does not print it.
    EXPECT_EQ(text.find("All checks met."), text.rfind("All checks met."));
    // Every word of the remark, in order.
    QString words = QString::fromStdString(text).simplified();
    EXPECT_TRUE(words.contains(QString::fromStdString(remark))) << remark;

    // Pictures of the pages, to look at.
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    QProcess render;
    // Renders every page as a 60 dpi PNG into the build's rendered folder; nothing checks the
    // result.
    render.start(QStringLiteral("pdftoppm"),
                 {"-r", "60", "-png", QString::fromStdString(pdf), folder + "/dossier-checks"});
    render.waitForFinished(60000);
}

// The older and cableski forms: the tool lists every kind, prints every kind, and the typed values
// of a filled legacy and cableski dossier reach the PDF.
TEST_F(CliDossier, LegacyAndCableskiDossiersListAndPrint)
{
    struct TFilled {
        TElementType kind;
        const char *name;
        const char *competition;
    };
    const TFilled filled[] = {{etClassicDossier, "Legacy", "Old Lake Trophy"},
                              {etCableskiDossier, "Cable", "Cable Park Cup"}};
    std::string text;
    for (const TFilled &f : filled) {
        TDossierForm form(*DossierFormOf(f.kind), f.kind);
        form.Load({}, [&] { return ShippedTemplates(f.kind); });
        form.SetValue(form.IndexOf("EditCompetitionName"), f.competition);
        form.SetValue(form.IndexOf("EditCompetitionDate1"), "5/3/2021");
        form.SetValue(form.IndexOf("EditRampWidthAtTop"), "4.4");
        TTextLines lines;
        ASSERT_TRUE(form.Save(lines));
        // KindName of the type is written as the Element value of the section.
        text += Section(f.name, std::string(KindName(f.kind)).c_str(), lines);
    }
    // Nine empty sections plus the two filled ones give the 11 elements expected below.
    for (const TElementType kind :
         {etClassicDossier2025, etClassicDossier2024, etClassicDossier2023, etDisabledDossier2025,
          etDisabledDossier2024, etDisabledDossier2023, etClassicDossier, etDisabledDossier,
          etCableskiDossier})
        text +=
            Section("New " + std::string(KindName(kind)), std::string(KindName(kind)).c_str(), {});
    const std::string file = Path("older.hom");
    WriteAll(file, text);

    const TRun run = Run({"dossier", file, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray elements =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["elements"].toArray();
    ASSERT_EQ(elements.size(), 11);
    for (const QJsonValue &e : elements) {
        SCOPED_TRACE(e["name"].toString().toStdString());
        EXPECT_FALSE(e["readOnly"].toBool());
        for (const QJsonValue &f : e["fields"].toArray())
            EXPECT_TRUE(f["enabled"].toBool()) << f["name"].toString().toStdString();
    }
    const QJsonObject cable = elements[1].toObject();
    EXPECT_EQ(FieldNamed(cable, "EditCompetitionName")["value"].toString(), "Cable Park Cup");
    // Typed as 5/3/2021, the date comes back with zero-padded day and month.
    EXPECT_EQ(FieldNamed(cable, "EditCompetitionDate1")["value"].toString(), "05/03/2021");
    EXPECT_EQ(FieldNamed(cable, "EditRampWidthAtTop")["status"].toString(), "red");
    EXPECT_EQ(FieldNamed(elements[0].toObject(), "EditCompetitionName")["line"].toInt(), 14);

    const std::string pdf = Path("older.pdf");
    const TRun print = Run({"pdf", file, "-o", pdf});
    ASSERT_EQ(print.exitCode, 0) << print.err;
    EXPECT_EQ(print.err, "");
    const std::string all = PdfText(pdf, 1, 1000);
    for (const char *typed :
         {"Old Lake Trophy", "Cable Park Cup", "05/03/2021", "4.4",
          "Homologation Dossier - Cableski", "Homologation Dossier - rules before 2023, disabled"})
        EXPECT_NE(all.find(typed), std::string::npos) << typed;
}

TEST_F(CliDossier, WrongElementsEndWithExitCode2)
{
    const std::string file = Path("note.hom");
    WriteAll(file, Section("Note", "etNote", {"a note"}));
    // A file with no dossier element, a non-dossier element, a missing element name and an absent
    // file each end with exit code 2, a single error line and empty stdout.
    for (const std::vector<std::string> &arguments : {std::vector<std::string>{"dossier", file},
                                                      {"dossier", file, "--element", "Note"},
                                                      {"dossier", file, "--element", "Missing"},
                                                      {"dossier", Path("absent.hom")}}) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
