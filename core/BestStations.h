#pragma once

#include <array>

#include "SurveyElement.h"
#include "SurveyEvaluation.h"

// The best-station search of the three-station mode: for every point whose error circle is above
// 10 cm, the pair of stations that makes the whole course evaluation best.

namespace zandavo {

using TEvaluateCourseFn = TEvaluationSummary (*)(TSurveyElement &);

// Catalogue indices in the order the search visits them; stations, slalom axis points, the
// "Ramp" points and the meter table points are not visited.
const std::array<int, 194> &BestStationsVisitOrder();

// Clears every station set, then tries the pairs 1-2, 1-3, 2-3 for each visited point with a
// circle above 0.1 m: fewer measures outside their limits win, then the smaller deviation sum,
// then the earlier pair. The chosen pair's position stays in place for the points after it.
// Works on positions as ComputePositions left them (in the frame given by courseRotation);
// ComputePositions with TComputeKind::BestStations runs it. Returns the number of points searched (0 in any mode
// but three stations).
int FindBestStations(TSurveyElement &element, TEvaluateCourseFn evaluate = &EvaluateCourse);

} // namespace zandavo
