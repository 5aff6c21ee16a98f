/*
 * Compares two surveys of one course type point by point and measure by measure. PlaceInCourseAxes
 * subtracts a reference point from each position and applies the course's axis signs. The
 * reference is the slalom origin, else the point named by the sketch link most course points
 * share, else the axis start. CompareSurveys then takes the difference of the two places of each
 * point and lists the measures whose checked state or status differs.
 */
#include "SurveyComparison.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "CourseTypeTable.h"
#include "ExactPlaces.h"
#include "PointsHomo.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

bool HasBoth(const TPointData &p) { return HasValue(p.x) && HasValue(p.y); }

// The sketch link most points of the course are placed from.
int CommonLink(TCourseType c)
{
    // Counts how many course points name each sketch link; a link of 0 is not counted.
    std::map<int, int> count;
    for (int i : CoursePointIndices(c, false))
        if (const int link = PointsHomo[i].sketchLink)
            ++count[link];
    // std::map visits links in ascending order and only a strictly larger count replaces the best,
    // so a tie goes to the smallest link. Example: counts {3:4, 7:4, 9:2} give 3. No counted link
    // gives 0.
    int best = 0, most = 0;
    for (const auto &[link, n] : count)
        if (n > most)
            best = link, most = n;
    return best;
}

std::optional<TPlanePoint> Reference(const TSurveyElement &e)
{
    if (FamilyOf(e.courseType) == TCourseFamily::Slalom)
        return SlalomOrigin(e);
    int from = CommonLink(e.courseType);
    if (from == 0)
        from = e.axisStart;
    if (from <= 0 || from >= kPointCount || !HasBoth(e.points[from]))
        return std::nullopt;
    return TPlanePoint{e.points[from].x, e.points[from].y};
}

} // namespace

TCoursePlace PlaceInCourseAxes(const TSurveyElement &e, int index)
{
    const TPointData &p = e.points[index];
    const std::optional<TPlanePoint> origin = Reference(e);
    if (!HasBoth(p) || !origin)
        return {};
    return {CourseAxisSignX(e) * (p.x - origin->x), CourseAxisSignY(e) * (p.y - origin->y)};
}

TSurveyComparison CompareSurveys(const TSurveyElement &before, const TSurveyElement &after)
{
    if (before.courseType != after.courseType)
        throw std::invalid_argument("The two surveys are of different course types.");
    TSurveyComparison out;
    for (int i : CoursePointIndices(before.courseType, false)) {
        if (IsStationPoint(i))
            continue;
        const TCoursePlace a = PlaceInCourseAxes(before, i);
        const TCoursePlace b = PlaceInCourseAxes(after, i);
        // PlaceInCourseAxes returns both coordinates or neither, so checking x is enough.
        if (!HasValue(a.x) || !HasValue(b.x))
            continue;
        TPointDrift d;
        d.index = i;
        d.before = a;
        d.after = b;
        d.dx = b.x - a.x;
        d.dy = b.y - a.y;
        d.distance = std::hypot(d.dx, d.dy);
        out.points.push_back(d);
    }
    // Status counts as 0 where a measure is unchecked, so a switch between checked and unchecked
    // or a change of severity is listed. A change of value alone is not listed.
    for (int n = 1; n <= kMesureCount; ++n) {
        if (!MeasureApplies(before, n) && !MeasureApplies(after, n))
            continue;
        TVerdictChange v;
        v.number = n;
        v.checkedBefore = MeasureApplies(before, n) && MeasureIsChecked(before, n);
        v.checkedAfter = MeasureApplies(after, n) && MeasureIsChecked(after, n);
        if (!v.checkedBefore && !v.checkedAfter)
            continue;
        v.valueBefore = before.mesureResults[n].value;
        v.valueAfter = after.mesureResults[n].value;
        v.statusBefore = v.checkedBefore ? before.mesureResults[n].status : 0;
        v.statusAfter = v.checkedAfter ? after.mesureResults[n].status : 0;
        if (v.checkedBefore != v.checkedAfter || v.statusBefore != v.statusAfter)
            out.verdicts.push_back(v);
    }
    return out;
}

} // namespace zandavo
