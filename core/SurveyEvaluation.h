#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "MesuresHomo.h"
#include "SurveyElement.h"

// Course evaluation: puts the positions of a survey element into the course frame, completes the
// derived points and computes every applicable measure of the measure catalogue.

namespace zandavo {

// What one evaluation of a course found; the best-station search compares these.
struct TEvaluationSummary {
    int computedCount = 0;        // measures that got a value
    long double deviationSum = 0; // sum of deviations from the exact values
    int outsideCount = 0;         // measures outside their limits
};

// The course-frame step followed by the measure step for every applicable measure.
TEvaluationSummary EvaluateCourse(TSurveyElement &element);

// The measure step alone (the meter tables have no course frame).
TEvaluationSummary EvaluateMeasures(TSurveyElement &element);

// Whether measure `number` (1 to 501) belongs to the element: its course type, its slalom variant,
// and no kind 6 at level Ranking (those are checked at level Normal only).
// Inline: the evaluation and the verdicts ask for every measure of the course.
inline bool MeasureApplies(const TSurveyElement &element, int number)
{
    if (number < 1 || number > kMesureCount)
        return false;
    const TMesureHomo &m = MesuresHomo[number];
    return m.HasCourse(element.courseType) && m.HasVariant(element.slalomVariant)
           && !(m.kind == mkGateBuoy && element.level == hlRanking);
}

// Sets the axis roles of the element's current choice (8-buoy variant, video-jump X axis) in the
// element's own copy of the point flags.
void ApplyAxisRoles(TSurveyElement &element);

// The exact value and the limits of the element's level that apply to a measure of this element:
// the catalogue's, or for kind 6 those moved by the element's last computation.
// Inline: the evaluation and the verdicts ask for them for every measure.
inline long double MesureExact(const TSurveyElement &element, int number)
{
    const long double moved = element.mesureResults[number].expected;
    return HasValue(moved) ? moved : MesuresHomo[number].exact;
}

inline long double MesureMin(const TSurveyElement &element, int number)
{
    const TMesureHomo &m = MesuresHomo[number];
    const long double moved = element.mesureResults[number].expected;
    // Moved limits keep their catalogue distance from the exact value.
    return HasValue(moved) ? moved - (m.exact - m.Min(element.level)) : m.Min(element.level);
}

inline long double MesureMax(const TSurveyElement &element, int number)
{
    const TMesureHomo &m = MesuresHomo[number];
    const long double moved = element.mesureResults[number].expected;
    return HasValue(moved) ? moved + (m.Max(element.level) - m.exact) : m.Max(element.level);
}

// The axis panel of the editor: shown when the course type has an axis start and end; its text is
// the two axis labels joined by "-" (for example "MG1G2-MG3G4"), its hint says whether the axis
// could be read.
bool AxisPanelShown(const TSurveyElement &element);
std::string AxisText(const TSurveyElement &element);
std::string_view AxisHint(const TSurveyElement &element);
std::optional<TTextKey> AxisHintKey(const TSurveyElement &element);

// Arc tangent of a/b; +pi/2, -pi/2 or 0 when b is 0 and a is positive, negative or 0.
long double AtanRatio(long double a, long double b);

} // namespace zandavo
