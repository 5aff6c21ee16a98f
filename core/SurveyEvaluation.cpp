#include "SurveyEvaluation.h"

namespace zandavo {

// Placeholder until the course evaluation lands.
TEvaluationSummary EvaluateCourse(TSurveyElement &) { return {}; }
TEvaluationSummary EvaluateMeasures(TSurveyElement &) { return {}; }

} // namespace zandavo
