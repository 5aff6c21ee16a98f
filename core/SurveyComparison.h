#pragma once

#include <vector>

#include "StationGeometry.h"
#include "SurveyElement.h"

// The drift of a course between two surveys of it (two years of one site): how far each point
// moved, and which verdicts changed.

namespace zandavo {

// A position in the course's rule-book axes (metres): counted from the course's reference (the
// slalom axis centred on its nominal length, else the point most of the course is placed from)
// and turned so that the axes run as the rule book lays the course out. Two surveys made from
// different stations give the same coordinates for the same place.
struct TCoursePlace {
    long double x = NoValue;
    long double y = NoValue;
};

// The place of a point of a recalculated element in its course's rule-book axes; NoValue, NoValue
// without a position or a reference.
TCoursePlace PlaceInCourseAxes(const TSurveyElement &element, int index);

struct TPointDrift {
    int index = 0;
    TCoursePlace before; // first survey
    TCoursePlace after;  // second survey
    long double dx = 0;  // after - before, rule-book axes
    long double dy = 0;
    long double distance = 0;
};

struct TVerdictChange {
    int number = 0; // measure
    long double valueBefore = NoValue;
    long double valueAfter = NoValue;
    int statusBefore = 0; // 0 within its limits (or not checked), else the severity
    int statusAfter = 0;
    bool checkedBefore = false;
    bool checkedAfter = false;
};

struct TSurveyComparison {
    std::vector<TPointDrift> points;      // points placed in both, catalogue order
    std::vector<TVerdictChange> verdicts; // measures whose verdict changed, catalogue order
};

// Both elements recalculated and of the same course type; throws std::invalid_argument otherwise.
TSurveyComparison CompareSurveys(const TSurveyElement &before, const TSurveyElement &after);

} // namespace zandavo
