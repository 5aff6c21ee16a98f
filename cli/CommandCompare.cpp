/*
 * Implements the compare command. It loads two named survey elements of one file and requires them
 * to share a course type. CompareSurveys then computes how far each point drifted and which
 * measures changed verdict. With -o the result is printed to a PDF through WritePdf. The text or
 * JSON form follows, unless that PDF went to the standard output. The first --element is treated
 * as the earlier survey and the second as the later one.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "AngleUnits.h"
#include "CliSupport.h"
#include "Commands.h"
#include "CorrectionsPrint.h"
#include "PointsHomo.h"
#include "SurveyCommandSupport.h"
#include "SurveyComparison.h"
#include "SurveyResults.h"
#include "TFileText.h"

namespace zandavo::cli {

namespace {

// Three decimals, or an empty cell when the value is absent.
std::string Fixed(long double x) { return HasValue(x) ? FormatFixed(0, 3, 0, x) : std::string(); }

// An unchecked measure reads "not checked" whatever its status; a checked one is "ok" only at
// status 0.
std::string Verdict(bool checked, int status)
{
    if (!checked)
        return "not checked";
    return status == 0 ? "ok" : "FAILED (severity " + std::to_string(status) + ")";
}

// Each drift row gives the earlier coordinates and the change. Each verdict row reads before ->
// after, e.g. "ok -> FAILED (severity 2)".
std::string TextComparison(const QString &a, const QString &b, const TSurveyComparison &d)
{
    std::string out = "Drift from " + a.toStdString() + " to " + b.toStdString()
                      + " in the course's axes (m)\nPoint\tX before\tY before\tdX\tdY\tDistance\n";
    for (const TPointDrift &p : d.points)
        out += TFileText::ToUtf8(PointLabel(p.index)) + "\t" + Fixed(p.before.x) + "\t"
               + Fixed(p.before.y) + "\t" + Fixed(p.dx) + "\t" + Fixed(p.dy) + "\t"
               + Fixed(p.distance) + "\n";
    out += "\nVerdicts that changed\n";
    // An empty list prints "none", so the section is not left blank.
    if (d.verdicts.empty())
        out += "none\n";
    for (const TVerdictChange &v : d.verdicts)
        out += std::to_string(v.number) + "\t" + TFileText::ToUtf8(MeasureRowCaption(v.number))
               + "\t" + Fixed(v.valueBefore) + "\t" + Fixed(v.valueAfter) + "\t"
               + Verdict(v.checkedBefore, v.statusBefore) + " -> "
               + Verdict(v.checkedAfter, v.statusAfter) + "\n";
    return out;
}

// Unlike the text form, the JSON also gives the later coordinates and the raw checked flags and
// statuses on both sides.
QJsonObject JsonComparison(const QString &a, const QString &b, const TSurveyComparison &d)
{
    QJsonObject o;
    o[QStringLiteral("before")] = a;
    o[QStringLiteral("after")] = b;
    QJsonArray points;
    for (const TPointDrift &p : d.points) {
        QJsonObject j;
        j[QStringLiteral("index")] = p.index;
        j[QStringLiteral("label")] = TFileText::ToDisplay(PointLabel(p.index));
        j[QStringLiteral("xBefore")] = JsonNumber(p.before.x);
        j[QStringLiteral("yBefore")] = JsonNumber(p.before.y);
        j[QStringLiteral("xAfter")] = JsonNumber(p.after.x);
        j[QStringLiteral("yAfter")] = JsonNumber(p.after.y);
        j[QStringLiteral("dx")] = JsonNumber(p.dx);
        j[QStringLiteral("dy")] = JsonNumber(p.dy);
        j[QStringLiteral("distance")] = JsonNumber(p.distance);
        points.append(j);
    }
    o[QStringLiteral("points")] = points;
    QJsonArray verdicts;
    for (const TVerdictChange &v : d.verdicts) {
        QJsonObject j;
        j[QStringLiteral("number")] = v.number;
        j[QStringLiteral("caption")] = TFileText::ToDisplay(MeasureRowCaption(v.number));
        j[QStringLiteral("valueBefore")] = JsonNumber(v.valueBefore);
        j[QStringLiteral("valueAfter")] = JsonNumber(v.valueAfter);
        j[QStringLiteral("checkedBefore")] = v.checkedBefore;
        j[QStringLiteral("checkedAfter")] = v.checkedAfter;
        j[QStringLiteral("statusBefore")] = v.statusBefore;
        j[QStringLiteral("statusAfter")] = v.statusAfter;
        verdicts.append(j);
    }
    o[QStringLiteral("verdicts")] = verdicts;
    return o;
}

} // namespace

int CommandCompare(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("compare"),
        QStringLiteral("Compares two survey elements of the same course type (two surveys of one "
                       "site): how far each point moved in the course's axes, and the measures "
                       "whose verdict changed. -o writes the printed comparison as a PDF file."),
        QStringLiteral("FILE.hom --element A --element B [--json] [-o OUT.pdf]"));
    const QCommandLineOption jsonOption(QStringList{QStringLiteral("json")},
                                        QStringLiteral("Prints one JSON document."));
    commandLine.AddElementOption(
        QStringLiteral("The earlier survey, then the later one (given twice)."));
    commandLine.AddOption(jsonOption);
    commandLine.AddOutputOption(QStringLiteral("The PDF file of the printed comparison."),
                                QStringLiteral("OUT.pdf"));
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QStringList names = commandLine.ElementNames();
    // Exactly two names are needed, and their order fixes which survey counts as before.
    if (names.size() != 2)
        throw TCliError(QStringLiteral("compare needs two elements: --element A --element B"));
    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    const TNamedSurvey a = LoadNamedSurvey(*dossier, source, names[0]);
    const TNamedSurvey b = LoadNamedSurvey(*dossier, source, names[1]);
    // Drift is computed only between surveys of one course type, so the point indices of both
    // match.
    if (a.survey->courseType != b.survey->courseType)
        throw TCliError(QStringLiteral("\"%1\" and \"%2\" are surveys of different course types")
                            .arg(a.name, b.name));
    const TSurveyComparison d = CompareSurveys(*a.survey, *b.survey);

    // -o is detected by its long name "output"; giving it is what selects PDF output.
    const bool pdf = commandLine.Parser().isSet(QStringLiteral("output"));
    if (pdf)
        WritePdf(commandLine.Output(), a.name + QStringLiteral(" / ") + b.name,
                 [&](THomologationPrint &page) { PrintComparisonPage(page, d, a.name, b.name); });
    // A PDF written to the standard output is the whole output, so no text or JSON follows it. A
    // PDF written to a file is followed by the usual report.
    if (pdf && commandLine.Output() == kStandardStream)
        return 0;
    if (commandLine.Parser().isSet(jsonOption))
        WriteStdout(QJsonDocument(JsonComparison(a.name, b.name, d))
                        .toJson(QJsonDocument::Indented)
                        .toStdString());
    else
        WriteStdout(TextComparison(a.name, b.name, d));
    return 0;
}

} // namespace zandavo::cli
