/*
 * Implements the check command. Each chosen survey element of a file is loaded with the program's
 * survey defaults. Its load problems, cell warnings and instrument-position warning go to stderr
 * through PrintWarning. The output is either a column-aligned text report or one JSON document.
 * TCheckedElement pairs each element with its loaded survey, so both output paths read the same
 * recalculated state. Cell warnings combine the stored marks with range checks on the buoy and
 * sight columns. The JSON form also carries those warnings and a per-point correction from
 * ComputeCorrections. The exit code is 1 when any loaded survey has a failed measure, else 0.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AngleUnits.h"
#include "AsciiText.h"
#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyCorrections.h"
#include "SurveyEditing.h"
#include "SurveyElement.h"
#include "SurveyEvaluation.h"
#include "SurveyLoading.h"
#include "SurveyPointsTable.h"
#include "SurveyResults.h"
#include "TFileText.h"

namespace zandavo::cli {

namespace {

// The element pointer refers into the dossier, which must outlive this record; survey owns the
// recalculated copy.
struct TCheckedElement {
    const THomologationElement *element = nullptr;
    std::unique_ptr<TSurveyElement> survey;
};

// An absent value (HasValue false) becomes JSON null rather than a number, so a missing result
// cannot be mistaken for zero.
QJsonValue Number(long double x)
{
    return HasValue(x) ? QJsonValue(static_cast<double>(x)) : QJsonValue(QJsonValue::Null);
}

// The row and column of the editor's points grid that show a marked cell (Windows-1252).
std::string PointOf(const TCellMark &mark) { return std::string(PointLabel(mark.point)); }
// mark.column indexes the columns PointsColumns gives for this element, so it must be within that
// list.
std::string ColumnOf(const TSurveyElement &e, const TCellMark &mark)
{
    return PointsColumns(e)[std::size_t(mark.column)].title;
}
// Joins the row label and column title with a comma, e.g. "label, title"; LoadSurvey puts this in
// front of each printed cell warning.
std::string MarkPlace(const TSurveyElement &e, const TCellMark &mark)
{
    return PointOf(mark) + ", " + ColumnOf(e, mark);
}

// A cell of the points grid the editor marks: its stored text was not read whole, or its value
// lies outside the range the editor shows in yellow.
struct TCellWarning {
    TCellMark place; // unread.read is empty for a value out of range
    // LoadSurvey passes this message to ToUtf8 together with the Windows-1252 place text, so the
    // message is kept in that same encoding.
    std::string message;
};

// Collects the stored marks first, then range warnings for the buoy and sight columns of each
// course point. A column hidden for this element is skipped. A cell that already has a mark is
// also skipped, so a marked cell gets no second, range warning.
std::vector<TCellWarning> CellWarnings(const TSurveyElement &e)
{
    std::vector<TCellWarning> warnings;
    for (const TCellMark &mark : e.cellMarks)
        warnings.push_back({mark, EnglishText(UnreadNumberMessage(mark.unread))});
    const auto columns = PointsColumns(e);
    for (const int point : PointsOfCourse(e.courseType, false)) {
        for (const int column : {kPointsColumnBuoy, kPointsColumnSight}) {
            if (columns[std::size_t(column)].hidden || FindCellMark(e, point, column))
                continue;
            if (const std::optional<TText> warning = PointCellWarning(e, point, column)) {
                // A range warning leaves place.unread empty, which JsonWarnings reads as having no
                // stored text to show.
                TCellWarning &added = warnings.emplace_back();
                added.place.point = point;
                added.place.column = column;
                added.message = EnglishText(*warning);
            }
        }
    }
    return warnings;
}

// Cells of the points grid whose stored text was not read whole, or whose value is out of range,
// as the editor marks them.
QJsonArray JsonWarnings(const THomologationElement &element, const TSurveyElement &e)
{
    QJsonArray warnings;
    for (const TCellWarning &warning : CellWarnings(e)) {
        const TCellMark &mark = warning.place;
        QJsonObject w;
        w[QStringLiteral("element")] = TFileText::ToDisplay(element.Name());
        w[QStringLiteral("point")] = TFileText::ToDisplay(PointOf(mark));
        w[QStringLiteral("column")] = TFileText::ToDisplay(ColumnOf(e, mark));
        // Only cells whose text was not read whole carry that text; range warnings omit the "read"
        // key.
        if (!mark.unread.read.empty())
            w[QStringLiteral("read")] = TFileText::ToDisplay(mark.unread.read);
        w[QStringLiteral("message")] = TFileText::ToDisplay(warning.message);
        warnings.append(w);
    }
    // The instrument-position warning belongs to no cell, so its object has neither a point nor a
    // column.
    if (const std::optional<TText> warning = InstrumentPositionWarning(e)) {
        QJsonObject w;
        w[QStringLiteral("element")] = TFileText::ToDisplay(element.Name());
        w[QStringLiteral("message")] = TFileText::ToDisplay(EnglishText(*warning));
        warnings.append(w);
    }
    return warnings;
}

// The element as the editor shows it after loading: its lines read with the program's survey
// defaults, then recalculated.
std::unique_ptr<TSurveyElement> LoadSurvey(const THomologationElement &element,
                                           const TSurveyDefaults &defaults)
{
    std::vector<std::string> warnings;
    // ReadSurveyElement fills warnings with problems met in the element's lines. These are printed
    // before the cell warnings, each prefixed by the element name.
    std::unique_ptr<TSurveyElement> survey = ReadSurveyElement(element, defaults, &warnings);
    for (const std::string &warning : warnings)
        PrintWarning(TFileText::ToUtf8(element.Name() + ": " + warning));
    for (const TCellWarning &warning : CellWarnings(*survey))
        PrintWarning(TFileText::ToUtf8(element.Name() + ": " + MarkPlace(*survey, warning.place)
                                       + ": " + warning.message));
    if (const std::optional<TText> warning = InstrumentPositionWarning(*survey))
        PrintWarning(TFileText::ToUtf8(element.Name() + ": " + EnglishText(*warning)));
    // The warnings do not stop loading; the survey is returned after they are printed.
    return survey;
}

// A non-zero status is reported as a failure with its severity. Status 0 gives "ok" only for a
// checked measure; otherwise it gives an empty verdict, so the text column stays blank.
std::string Verdict(const TSurveyElement &e, int number)
{
    const int status = e.mesureResults[number].status;
    if (status != 0)
        return "FAILED (severity " + std::to_string(status) + ")";
    return MeasureIsChecked(e, number) ? "ok" : "";
}

// Pads UTF-8 text to width characters (continuation bytes take no room).
std::string Pad(std::string text, std::size_t width, bool right = false)
{
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). For example, "Éa" is
    // three bytes but two characters, so padding it to width 4 adds two spaces. Right alignment
    // puts the spaces in front. Text already at or beyond the width is left uncut.
    const std::size_t characters = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (characters < width)
        text.insert(right ? 0 : text.size(), width - characters, ' ');
    return text;
}

// Removes the padding a row ends with when its last cells are empty, so lines carry no trailing
// spaces.
void TrimRight(std::string &text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

// An absent value gives an empty cell. Other values print with the given decimals, 3 unless the
// caller asks for more, as the 4-decimal coordinates do.
std::string Fixed(long double x, int decimals = 3)
{
    if (!HasValue(x))
        return "";
    return FormatFixed(0, decimals, 0, x);
}

// Builds a header line, then the axis state when AxisPanelShown is true, then the calculated
// station distances that exist. After that come a points table and a measures table taken from
// BuildResultsTable, followed by the pass count.
std::string TextReport(const THomologationElement &element, const TSurveyElement &e)
{
    std::string out;
    out += "Element " + TFileText::ToUtf8(element.Name()) + " ("
           + std::string(KindName(element.Kind())) + "), course type "
           + std::to_string(e.courseType) + ", mode " + std::to_string(e.mode) + ", level "
           + (e.level == hlNormal ? "Normal" : "Ranking List & record") + "\n";
    if (AxisPanelShown(e))
        out += "Axis " + AxisText(e) + ": " + (e.axisMissing ? "missing" : "ok") + "\n";
    // Entry i of calculatedDistances belongs to station pair kDistances[i]; absent distances are
    // left out.
    static const char *const kDistances[3] = {"St1-St2", "St1-St3", "St2-St3"};
    for (int i = 0; i < 3; ++i) {
        if (HasValue(e.calculatedDistances[i]))
            out += std::string("Calculated ") + kDistances[i] + ": "
                   + Fixed(e.calculatedDistances[i]) + "\n";
    }

    out += "\nPoints\n";
    out += Pad("Index", 6, true) + "  " + Pad("Name", 10) + Pad("Label", 14) + Pad("X", 14, true)
           + Pad("Y", 14, true) + Pad("Circle", 10, true) + "\n";
    for (int i : PointsOfCourse(e.courseType, true)) {
        const TPointData &p = e.points[i];
        out += Pad(std::to_string(i), 6, true) + "  " + Pad(std::string(PointsHomo[i].name), 10)
               + Pad(TFileText::ToUtf8(PointLabel(i)), 14) + Pad(Fixed(p.x, 4), 14, true)
               + Pad(Fixed(p.y, 4), 14, true) + Pad(Fixed(p.circle), 10, true);
        // Trimmed on each row because the coordinates and circle of a point may be empty, leaving
        // only padding at its end.
        TrimRight(out);
        out += "\n";
    }

    out += "\nMeasures\n";
    const TResultsTable table = BuildResultsTable(e);
    // Row 0 of the results table holds the column headings. Column 0 holds the captions, so its
    // heading here is 30 blanks.
    out += Pad("No.", 5, true) + "  " + Pad("", 30);
    for (int c = 1; c < TResultsTable::kColumnCount; ++c)
        out += Pad(TFileText::ToUtf8(table.rows[0][c].text), 12, true);
    out += "  Verdict\n";
    // Data rows start at 1, and rowMesure maps each row back to the measure number its verdict
    // needs.
    for (std::size_t row = 1; row < table.rows.size(); ++row) {
        const int number = table.rowMesure[row];
        out += Pad(std::to_string(number), 5, true) + "  "
               + Pad(TFileText::ToUtf8(table.rows[row][0].text), 30);
        for (int c = 1; c < TResultsTable::kColumnCount; ++c)
            out += Pad(TFileText::ToUtf8(table.rows[row][c].text), 12, true);
        const std::string verdict = Verdict(e, number);
        if (!verdict.empty())
            out += "  " + verdict;
        TrimRight(out);
        out += "\n";
    }
    // The passed count is checked minus failed, so 12 checked with 2 failed prints "10 / 12".
    out += "\nPassed / checked: " + std::to_string(e.checkedCount - e.failedCount) + " / "
           + std::to_string(e.checkedCount) + "\n\n";
    return out;
}

// dx, dy in the course frame of the point's x, y; along, across the course axis; the failing
// measures the move is needed for.
QJsonObject JsonCorrection(const TPointCorrection &c)
{
    QJsonObject o;
    o[QStringLiteral("dx")] = Number(c.dx);
    o[QStringLiteral("dy")] = Number(c.dy);
    o[QStringLiteral("along")] = Number(c.along);
    o[QStringLiteral("across")] = Number(c.across);
    o[QStringLiteral("distance")] = Number(c.distance);
    o[QStringLiteral("bearing")] = Number(c.bearingDeg);
    QJsonArray fixes;
    for (const int n : c.fixes)
        fixes.append(n);
    o[QStringLiteral("fixes")] = fixes;
    return o;
}

// Carries more than the text report: the raw codes for mode, unit and level, and failure counts
// per severity. It also gives each point's station set and correction, and every applicable
// measure with its limits and status.
QJsonObject JsonReport(const THomologationElement &element, const TSurveyElement &e)
{
    QJsonObject o;
    o[QStringLiteral("name")] = TFileText::ToDisplay(element.Name());
    o[QStringLiteral("kind")] =
        QString::fromLatin1(KindName(element.Kind()).data(), KindName(element.Kind()).size());
    o[QStringLiteral("courseType")] = int(e.courseType);
    o[QStringLiteral("mode")] = int(e.mode);
    o[QStringLiteral("unit")] = int(e.unit);
    o[QStringLiteral("level")] = int(e.level);
    o[QStringLiteral("axis")] = e.axisMissing ? QStringLiteral("missing") : QStringLiteral("ok");
    o[QStringLiteral("checked")] = e.checkedCount;
    o[QStringLiteral("passed")] = e.checkedCount - e.failedCount;
    o[QStringLiteral("failedSeverity1")] = e.failedSeverity1;
    o[QStringLiteral("failedSeverity2")] = e.failedSeverity2;
    QJsonArray distances;
    for (long double d : e.calculatedDistances)
        distances.append(Number(d));
    o[QStringLiteral("calculatedDistances")] = distances;

    // The move that brings each point the rules place to its exact place.
    std::map<int, TPointCorrection> corrections;
    // Keying by point index lets each point row find its own correction. A point without one gets
    // no "correction" key, and a later entry for the same index replaces an earlier one.
    for (TPointCorrection &c : ComputeCorrections(e))
        corrections[c.index] = std::move(c);
    QJsonArray points;
    for (int i : PointsOfCourse(e.courseType, true)) {
        const TPointData &p = e.points[i];
        QJsonObject point;
        point[QStringLiteral("index")] = i;
        point[QStringLiteral("name")] = TFileText::ToDisplay(PointsHomo[i].name);
        point[QStringLiteral("label")] = TFileText::ToDisplay(PointLabel(i));
        point[QStringLiteral("x")] = Number(p.x);
        point[QStringLiteral("y")] = Number(p.y);
        point[QStringLiteral("circle")] = Number(p.circle);
        point[QStringLiteral("stations")] = int(p.stations);
        if (const auto c = corrections.find(i); c != corrections.end())
            point[QStringLiteral("correction")] = JsonCorrection(c->second);
        points.append(point);
    }
    o[QStringLiteral("points")] = points;

    QJsonArray measures;
    // Measures are numbered from 1 to kMesureCount; those MeasureApplies rejects for this survey
    // are left out.
    for (int n = 1; n <= kMesureCount; ++n) {
        if (!MeasureApplies(e, n))
            continue;
        const TMesureHomo &m = MesuresHomo[n];
        const TMesureResult &r = e.mesureResults[n];
        // Caption rows have no limits, so exact, min and max are written as JSON null for them.
        const bool caption = m.kind == mkCaption;
        QJsonObject measure;
        measure[QStringLiteral("number")] = n;
        measure[QStringLiteral("kind")] = int(m.kind);
        measure[QStringLiteral("caption")] = TFileText::ToDisplay(MeasureRowCaption(n));
        measure[QStringLiteral("value")] = Number(r.value);
        measure[QStringLiteral("value2")] = Number(r.value2);
        measure[QStringLiteral("value3")] = Number(r.value3);
        measure[QStringLiteral("exact")] = caption ? QJsonValue() : Number(MesureExact(e, n));
        measure[QStringLiteral("min")] = caption ? QJsonValue() : Number(MesureMin(e, n));
        measure[QStringLiteral("max")] = caption ? QJsonValue() : Number(MesureMax(e, n));
        measure[QStringLiteral("status")] = int(r.status);
        // The editor's tooltip of the coloured cell says the same.
        if (r.status != 0)
            measure[QStringLiteral("explanation")] = TFileText::ToDisplay(MeasureExplanation(e, n));
        measures.append(measure);
    }
    o[QStringLiteral("measures")] = measures;
    return o;
}

} // namespace

int CommandCheck(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("check"),
        QStringLiteral("Recomputes the survey elements of a file as the editor does (keys an "
                       "element lacks take the program's survey defaults) and prints their "
                       "results. Exit "
                       "code 0 when every checked measure is within its limits, 1 when one is "
                       "not, 2 on an error."),
        QStringLiteral("FILE.hom [--element NAME]... [--json]"));
    const QCommandLineOption jsonOption(QStringList{QStringLiteral("json")},
                                        QStringLiteral("Prints one JSON document."));
    commandLine.AddElementOption(
        QStringLiteral("Checks only the survey element NAME (may be given more than once)."));
    commandLine.AddOption(jsonOption);
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString fileName = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(fileName);

    // The elements to check, in file order; a name that is not a survey element is an error.
    const std::vector<int> chosen = SelectElements(
        *dossier, fileName, commandLine.ElementNames(),
        [](const THomologationElement &e) { return CourseTypeOf(e.Kind()).has_value(); },
        QStringLiteral("a survey element"));
    // Defaults are read once and shared, so every element lacking a key falls back to the same
    // values.
    const TSurveyDefaults defaults = ProgramSurveyDefaults();
    std::vector<TCheckedElement> checked;
    for (const int i : chosen) {
        const THomologationElement &element = dossier->Element(i);
        // All elements are loaded before any output, so their warnings reach stderr ahead of the
        // report.
        checked.push_back({&element, LoadSurvey(element, defaults)});
    }

    bool failed = false;
    // Once one survey has failed measures, failed stays true; each failedCount was computed while
    // loading.
    for (const TCheckedElement &c : checked)
        failed = failed || c.survey->failedCount != 0;

    // The warnings array gathers every element's warnings into the one document, beside the stderr
    // copies LoadSurvey already printed.
    if (commandLine.Parser().isSet(jsonOption)) {
        QJsonArray elements;
        QJsonArray warnings;
        for (const TCheckedElement &c : checked) {
            elements.append(JsonReport(*c.element, *c.survey));
            for (const QJsonValue &w : JsonWarnings(*c.element, *c.survey))
                warnings.append(w);
        }
        QJsonObject root;
        root[QStringLiteral("file")] = fileName;
        root[QStringLiteral("elements")] = elements;
        root[QStringLiteral("warnings")] = warnings;
        WriteStdout(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
    } else {
        std::string out;
        for (const TCheckedElement &c : checked)
            out += TextReport(*c.element, *c.survey);
        // With no survey element chosen, the text output is this single notice; the JSON form then
        // has empty arrays.
        if (checked.empty())
            out = "No survey element.\n";
        WriteStdout(out);
    }
    return failed ? 1 : 0;
}

} // namespace zandavo::cli
