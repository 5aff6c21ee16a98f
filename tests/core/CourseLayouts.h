#pragma once

#include <map>
#include <set>
#include <vector>

#include "SurveyElement.h"

// Courses laid out where the rules place their points, for the evaluation tests.

namespace zandavo::test {

struct TPlanePosition {
    long double x = 0;
    long double y = 0;
};

// Every course type, and each 8-buoy type once per slalom variant.
struct TCourseCase {
    TCourseType courseType;
    int variant;
};
std::vector<TCourseCase> EveryCourseCase();

// Position of every point of the course type (stored and computed) in the course frame: the
// catalogue's theoretical place, or for points the catalogue gives no place (towers, cameras,
// ramps, cableski jump buoys, video jump buoys) a place that meets the rule book.
std::map<int, TPlanePosition> TheoreticalLayout(TCourseType courseType);

// Measures whose exact values cannot all hold at once in one layout (or whose catalogue places
// do not meet them); they are still to lie within their limits.
std::set<int> UnreachableExactValues(TCourseType courseType);

// A new element of the course type at the given level and variant, its stored points read in
// X,Y mode at the layout's places moved by a rotation (radians, counter-clockwise) about the
// origin and a translation. Meter tables (type 12) get their positions directly instead.
TSurveyElement ElementAtLayout(TCourseType courseType, int variant, THomoLevel level,
                               long double rotation = 0, TPlanePosition shift = {});

} // namespace zandavo::test
