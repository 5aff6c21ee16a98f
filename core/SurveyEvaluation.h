#pragma once

#include "SurveyElement.h"

namespace zandavo {

// What one evaluation of a course found; the best-station search compares these.
struct TEvaluationSummary {
    int computedCount = 0;         // measures that got a value
    long double deviationSum = 0;  // sum of deviations from the exact values
    int outsideCount = 0;          // measures outside their limits
};

// The course-frame step followed by the measure step for every applicable measure.
TEvaluationSummary EvaluateCourse(TSurveyElement &element);

// The measure step alone (the meter tables have no course frame).
TEvaluationSummary EvaluateMeasures(TSurveyElement &element);

} // namespace zandavo
