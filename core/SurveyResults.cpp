#include "SurveyResults.h"

#include <cmath>
#include <cstdio>

#include "AngleUnits.h"
#include "AsciiText.h"
#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "MesuresHomoNames.h"
#include "PointsHomo.h"
#include "SurveyEvaluation.h"
#include "SurveyPanelTexts.h"
#include "SurveyPositions.h"

namespace zandavo {

namespace {

constexpr std::string_view kDegreeSign = "\xB0"; // Windows-1252

// A guide buoy (or the asymmetry of a pair of lines) more than this off its line's average fails
// the additional Ranking check.
constexpr long double kGuideLineTolerance = 0.04L;

// Calculated station distances within this of the typed ones keep the normal colour. The small
// allowance keeps a difference of exactly 0.100 from tipping over on the last bit.
constexpr long double kStationDistanceTolerance = 0.1L + 1e-9L;

// The axis points a guide buoy's offset may count from: "Axe" of the slalom types to "Axe2" of
// the 8-buoy types.
constexpr int kFirstAxe = kPointAxeMG1G2;
constexpr int kLastAxe = kPointSlalom8Axe2;
// The guide buoys "B 1" to "B16", odd ones on one line, even ones on the other.
constexpr int kFirstGuideBuoy = kPointB1;
constexpr int kLastGuideBuoy = kPointSlalom8B16;

struct TGuideLines {
    int odd = 0;  // entry averaging the odd guide buoys ("B 1", "B 3", ...)
    int even = 0; // entry averaging the even ones
};

// The average lines the guide buoys are compared with at level Ranking; they are computed in the
// same recalculation as the buoys (each applies to exactly the variant that uses it).
TGuideLines GuideLinesOf(const TSurveyElement &e)
{
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    const int variant = row.variants ? e.slalomVariant : 0;
    if (variant < 0 || variant >= int(row.guideLines.size()))
        return {};
    return {row.guideLines[variant].first, row.guideLines[variant].second};
}

// What the additional Ranking check found for one measure that is inside its limits.
struct TGuideLineCheck {
    bool fails = false;
    long double deviation = 0; // the buoy's distance from its line's average, or the asymmetry
    int line = 0;              // the average line the buoy was compared with (kind 7 entry)
};

TGuideLineCheck CheckGuideLine(const TSurveyElement &e, const TGuideLines &lines, int number)
{
    const TMesureHomo &m = MesuresHomo[number];
    const TMesureResult &odd = e.mesureResults[lines.odd];
    const TMesureResult &even = e.mesureResults[lines.even];
    if (m.kind == mkAverageSignedOffset) {
        if (number != lines.odd && number != lines.even)
            return {};
        if (!HasValue(odd.value) || !HasValue(even.value))
            return {};
        const long double asymmetry = std::fabs(odd.value2 + even.value2);
        return {asymmetry > kGuideLineTolerance, asymmetry, number};
    }
    if (m.kind != mkOffset || m.p1 < kFirstAxe || m.p1 > kLastAxe || m.p2 < kFirstGuideBuoy
        || m.p2 > kLastGuideBuoy)
        return {};
    const bool oddBuoy = (m.p2 - kFirstGuideBuoy) % 2 == 0;
    const int line = oddBuoy ? lines.odd : lines.even;
    // A buoy outside the lines of the variant is not checked.
    if (!MesuresHomo[line].selection.Contains(m.p2))
        return {};
    const TMesureResult &reference = oddBuoy ? odd : even;
    if (!HasValue(reference.value))
        return {};
    const long double deviation = std::fabs(e.mesureResults[number].value2 - reference.value2);
    return {deviation > kGuideLineTolerance, deviation, line};
}

TGuideLines RankingGuideLines(const TSurveyElement &e)
{
    return e.level == hlRanking ? GuideLinesOf(e) : TGuideLines{};
}

// The verdict of one checked measure with what it was compared with.
struct TVerdict {
    std::uint8_t status = 0;
    int side = 0; // -1 below the minimum, 1 above the maximum, 0 within the limits
    TGuideLineCheck guideLine;
};

TVerdict Judge(const TSurveyElement &e, const TGuideLines &lines, int number)
{
    const long double value = e.mesureResults[number].value;
    TVerdict verdict;
    if (value < MesureMin(e, number))
        verdict.side = -1;
    else if (value > MesureMax(e, number))
        verdict.side = 1;
    if (verdict.side != 0) {
        verdict.status = MesuresHomo[number].severity;
    } else if (lines.odd != 0) {
        verdict.guideLine = CheckGuideLine(e, lines, number);
        verdict.status = verdict.guideLine.fails ? 1 : 0;
    }
    return verdict;
}

// A line of guide buoys named by its first and last buoy: "B1-B11".
std::string LineName(int line)
{
    const TMesureHomo &m = MesuresHomo[line];
    return std::string(Trimmed(PointLabel(m.p1))) + "-" + std::string(Trimmed(PointLabel(m.p2)));
}

// Limits are computed and never NoValue; a limit that rounds to zero is written without a sign.
std::string Fixed93(long double x, char decimalSeparator)
{
    return FormatFixed(9, 3, 0, x, decimalSeparator);
}

std::string ValueText(long double x, std::string_view unit, char decimalSeparator)
{
    std::string text = FormatFixed(9, 3, 0, x, decimalSeparator);
    text += unit;
    return text;
}

} // namespace

void Recalculate(TSurveyElement &element)
{
    if (!element.recalcNeeded)
        return;
    element.recalcNeeded = false;
    if (element.mode == hmTables)
        ComputeTables(element);
    else
        ComputePositions(element, 0);
    FillResults(element);
}

void FillResults(TSurveyElement &element)
{
    element.checkedCount = 0;
    element.failedSeverity1 = 0;
    element.failedSeverity2 = 0;
    const TGuideLines lines = RankingGuideLines(element);
    for (const int n : MesuresOfCourse(element.courseType)) {
        if (!MeasureApplies(element, n))
            continue;
        TMesureResult &r = element.mesureResults[n];
        r.status = 0;
        if (!MeasureIsChecked(element, n))
            continue;
        ++element.checkedCount;
        const std::uint8_t status = Judge(element, lines, n).status;
        r.status = status;
        element.failedSeverity1 += status == 1;
        element.failedSeverity2 += status == 2;
    }
    element.failedCount = element.failedSeverity1 + element.failedSeverity2;
}

bool MeasureIsChecked(const TSurveyElement &element, int number)
{
    const TMesureHomo &m = MesuresHomo[number];
    return m.kind != mkCaption && m.kind != mkCoordinates && HasValue(m.exact)
           && HasValue(element.mesureResults[number].value);
}

std::vector<TText> MeasureExplanationTexts(const TSurveyElement &element, int number,
                                           char decimalSeparator)
{
    if (number < 1 || number > kMesureCount || !MeasureIsChecked(element, number))
        return {};
    const bool angle = MeasureUnitText(number) == kDegreeSign;
    auto amount = [&](long double x) {
        std::string text = FormatFixed(0, 3, 0, x, decimalSeparator);
        text += angle ? kDegreeSign : std::string_view(" m");
        return text;
    };
    auto number3 = [&](long double x) { return FormatFixed(0, 3, 0, x, decimalSeparator); };
    const TVerdict verdict = Judge(element, RankingGuideLines(element), number);
    static constexpr TTextKey kSides[3] = {TTextKey::MeasureBelowLimits,
                                           TTextKey::MeasureWithinLimits,
                                           TTextKey::MeasureAboveLimits};
    TText limits{kSides[verdict.side + 1],
                 {amount(element.mesureResults[number].value), LevelListKey(element.level),
                  number3(MesureMin(element, number)), amount(MesureMax(element, number)),
                  amount(MesureExact(element, number))}};
    const TGuideLineCheck &check = verdict.guideLine;
    if (!check.fails)
        return {std::move(limits)};
    // The measure is within its own limits: the line of guide buoys is what failed.
    const TMesureHomo &line = MesuresHomo[check.line];
    TText ranking;
    if (MesuresHomo[number].kind == mkAverageSignedOffset) {
        const TGuideLines lines = GuideLinesOf(element);
        ranking = {TTextKey::RankingSymmetry,
                   {LineName(lines.odd), LineName(lines.even), amount(check.deviation),
                    std::string(Trimmed(PointLabel(line.p3))), amount(kGuideLineTolerance)}};
    } else {
        ranking = {TTextKey::RankingLine,
                   {amount(check.deviation), LineName(check.line), amount(kGuideLineTolerance)}};
    }
    return {std::move(ranking), std::move(limits)};
}

std::string MeasureExplanation(const TSurveyElement &element, int number, char decimalSeparator)
{
    std::string text;
    for (const TText &part : MeasureExplanationTexts(element, number, decimalSeparator)) {
        if (!text.empty())
            text += "; ";
        text += EnglishText(part);
    }
    return text;
}

std::string MeasureRowCaption(int number)
{
    if (number < 1 || number > kMesureCount)
        return {};
    const TMesureHomo &m = MesuresHomo[number];
    std::string caption = m.caption.empty() ? std::string(" ") : std::string(m.caption);
    if (caption.find('%') == std::string::npos) {
        if (m.p1 != 0)
            caption += PointLabel(m.p1);
        if (m.p2 != 0 && m.p2 != m.p1) {
            if (m.p1 != 0)
                caption += " - ";
            caption += PointLabel(m.p2);
        }
        return caption;
    }
    const int points[3] = {m.p1, m.p2, m.p3};
    static constexpr std::string_view kPlaceholders[3] = {"%0:s", "%1:s", "%2:s"};
    for (int i = 0; i < 3; ++i) {
        const std::string_view label = PointLabel(points[i]);
        for (std::size_t at = caption.find(kPlaceholders[i]); at != std::string::npos;
             at = caption.find(kPlaceholders[i], at + label.size()))
            caption.replace(at, kPlaceholders[i].size(), label);
    }
    return caption;
}

std::string_view MeasureUnitText(int number)
{
    if (number < 1 || number > kMesureCount)
        return " ";
    switch (MesuresHomo[number].kind) {
    case mkAxisAngle:
    case mkRampAngle:
    case mkSightAngle:
        return kDegreeSign;
    case mkCircle:
        return "m";
    default:
        return " ";
    }
}

TRgb StatusColour(int status)
{
    switch (status) {
    case 1:
        return {.red = 255, .green = 214, .blue = 89};
    case 2:
        return {.red = 255, .green = 255, .blue = 0};
    default:
        return {};
    }
}

TResultsTable BuildResultsTable(const TSurveyElement &element, char decimalSeparator)
{
    TResultsTable table;
    table.rows.emplace_back();
    table.rowMesure.push_back(0);
    {
        TResultsTable::TRow &titles = table.rows.front();
        if (CourseTypeInfo(element.courseType).rampResults) {
            titles[1].text = "Dist ramp";
            titles[2].text = "  X";
            titles[3].text = "  Y";
        } else {
            titles[1].text = "Mesures";
            titles[2].text = "Exact";
            titles[3].text = "Tol Min";
            titles[4].text = "Tol Max";
        }
    }

    for (const int n : MesuresOfCourse(element.courseType)) {
        if (!MeasureApplies(element, n))
            continue;
        const TMesureHomo &m = MesuresHomo[n];
        const TMesureResult &r = element.mesureResults[n];
        TResultsTable::TRow row;
        row[0].text = MeasureRowCaption(n);
        if (m.kind == mkCaption) {
            for (int c = 0; c < 4; ++c)
                row[c + 1].text = m.columnCaptions[c];
        } else if (m.kind == mkCameraPosition) {
            row[1].text = ValueText(r.value, "m", decimalSeparator);
            row[2].text = ValueText(r.value2, "m", decimalSeparator);
            row[3].text = ValueText(r.value3, kDegreeSign, decimalSeparator);
        } else {
            const std::string_view unit = MeasureUnitText(n);
            row[1].text = ValueText(r.value, unit, decimalSeparator);
            if (m.kind == mkCoordinates || m.kind == mkSightAngle)
                row[2].text = ValueText(r.value2, unit, decimalSeparator);
            if (m.kind == mkCoordinates)
                row[3].text = ValueText(r.value3, unit, decimalSeparator);
        }
        if (m.kind != mkCaption && HasValue(m.exact)) {
            const std::string_view unit = MeasureUnitText(n);
            row[2].text = Fixed93(MesureExact(element, n), decimalSeparator);
            row[2].text += unit;
            row[3].text = Fixed93(MesureMin(element, n), decimalSeparator);
            row[3].text += unit;
            row[4].text = Fixed93(MesureMax(element, n), decimalSeparator);
            row[4].text += unit;
        }
        row[1].colour = r.status;
        row[1].hint = MeasureExplanationTexts(element, n, decimalSeparator);
        table.rows.push_back(std::move(row));
        table.rowMesure.push_back(n);
    }

    TResultsCell &corner = table.rows.front()[0];
    if (element.checkedCount != 0) {
        char text[48];
        std::snprintf(text, sizeof text, "%d / %d",
                      element.checkedCount - element.failedSeverity1 - element.failedSeverity2,
                      element.checkedCount);
        corner.text = text;
    }
    corner.colour = element.failedSeverity2 != 0 ? 2 : (element.failedSeverity1 != 0 ? 1 : 0);

    for (int i = 0; i < 3; ++i) {
        const long double calculated = element.calculatedDistances[i];
        const long double typed = element.stationDistances[i];
        TResultsCell &cell = table.calculatedDistances[i];
        cell.text = FormatFixed(9, 3, 0, calculated, decimalSeparator);
        // Nothing typed is nothing to disagree with.
        if (HasValue(calculated) && HasValue(typed)
            && std::fabs(calculated - typed) > kStationDistanceTolerance)
            cell.colour = 2;
    }
    return table;
}

std::string CircleText(const TSurveyElement &element, int index, char decimalSeparator)
{
    if (!IsStationMode(element.mode) || index < 0 || index >= kPointCount || IsStationPoint(index))
        return {};
    return FormatFixed(9, 3, 0, element.points[index].circle, decimalSeparator);
}

} // namespace zandavo
