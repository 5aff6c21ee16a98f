#pragma once

#include <optional>
#include <utility>

#include "StationGeometry.h"
#include "SurveyElement.h"

// Where the rules place each point of a surveyed course, in the element's own course frame (the
// frame of its computed positions). The sketch draws the deviations from these places; the
// corrections, the setting-out sheet and the comparison of two surveys start from them.

namespace zandavo {

// The axis the sketch and the exact places measure along: the fixed gate axis of the slalom types,
// the element's own axis (of its last evaluation) for the others.
std::pair<int, int> PlaceAxisPoints(const TSurveyElement &element);

// Whether the survey runs along (+1) or against (-1) the theoretical X and Y of the course.
int CourseAxisSignX(const TSurveyElement &element);
int CourseAxisSignY(const TSurveyElement &element);

// Where the rules place a linked point relative to its sketch link, in the theoretical axes:
// the catalogue's place, or where the course's own exact length (and offset) from the link says
// otherwise, the place those give.
std::pair<long double, long double> TheoreticalOffset(const TSurveyElement &element, int index,
                                                      int signY);

// The origin of a slalom course's exact places in the course frame: the start of its gate axis
// moved so that the axis is centred on its nominal length (both end gates share the surplus).
// None for the other types or while an axis point has no position.
std::optional<TPlanePoint> SlalomOrigin(const TSurveyElement &element);

// The exact place of a point of the course in the course frame: counted from the slalom axis
// centred on its nominal length, or from the point's sketch link for the other types. None for a
// point without a sketch link or without a position, or while the origin has no position.
std::optional<TPlanePoint> ExactPlace(const TSurveyElement &element, int index);

// The rule book's place of a point in the theoretical axes of its course type, for a course not
// surveyed yet: the catalogue's place added to that of its sketch link. None for points the rules
// do not place (no sketch link) and for computed points.
std::optional<TPlanePoint> TheoreticalPlace(TCourseType courseType, int index);

// Course frame -> survey frame (the frame of the stations and readings) of a position or of a
// move: the turn the course-frame step applied, undone.
TPlanePoint CourseToSurvey(const TSurveyElement &element, const TPlanePoint &p);

} // namespace zandavo
