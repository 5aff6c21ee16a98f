#include "ExactPlaces.h"

#include <cmath>

#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyEvaluation.h"

namespace zandavo {

namespace {

int Sign(long double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool HasBoth(const TPointData &p) { return HasValue(p.x) && HasValue(p.y); }

} // namespace

std::pair<int, int> PlaceAxisPoints(const TSurveyElement &e)
{
    const TCoursePair axis = CourseTypeInfo(e.courseType).placeAxis;
    if (axis.first == 0)
        return {e.axisStart, e.axisEnd};
    return {axis.first, axis.second};
}

int CourseAxisSignX(const TSurveyElement &e)
{
    const auto [start, end] = PlaceAxisPoints(e);
    if (start <= 0 || end <= 0 || start >= kPointCount || end >= kPointCount)
        return 1;
    const TPointData &a = e.points[start];
    const TPointData &b = e.points[end];
    if (!HasValue(a.x) || !HasValue(b.x))
        return 1;
    const int sign =
        Sign(b.x - a.x) * Sign(PointsHomo[end].theoreticalX - PointsHomo[start].theoreticalX);
    return sign == 0 ? 1 : sign;
}

int CourseAxisSignY(const TSurveyElement &e)
{
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    switch (row.sideRule) {
    case TSideRule::Positive:
        return 1;
    case TSideRule::AsAlong:
        return CourseAxisSignX(e);
    case TSideRule::FromPoints:
        break;
    }
    const int a = row.sidePoints.first;
    const int b = row.sidePoints.second;
    const TPointData &pa = e.points[a];
    const TPointData &pb = e.points[b];
    int sign = 0;
    if (HasValue(pa.y) && HasValue(pb.y))
        sign = Sign(pb.y - pa.y) * Sign(PointsHomo[b].theoreticalY - PointsHomo[a].theoreticalY);
    return sign == 0 ? CourseAxisSignX(e) : sign;
}

std::pair<long double, long double> TheoreticalOffset(const TSurveyElement &e, int index, int signY)
{
    // The catalogue's place fits most courses. Where the course's own exact length from the
    // sketch link says otherwise (a place measured from another point, or the place of another
    // course of the family), the place comes from the course's exact length and offset, so that
    // the place is the one the measures find exact.
    const TPointHomo &h = PointsHomo[index];
    const int link = h.sketchLink;
    long double tx = h.theoreticalX, ty = h.theoreticalY;
    bool lengthFits = true;
    for (const int n : MesuresOfCourse(e.courseType)) {
        const TMesureHomo &m = MesuresHomo[n];
        if (m.kind == mkLength && m.p1 == link && m.p2 == index && HasValue(m.exact)
            && MeasureApplies(e, n) && std::fabs(std::fabs(tx) - m.exact) > 1e-6L) {
            const int along = Sign(h.labelX - PointsHomo[link].labelX);
            tx = (along == 0 ? 1 : along) * m.exact;
            lengthFits = false;
        }
    }
    if (lengthFits)
        return {tx, ty};
    for (const int n : MesuresOfCourse(e.courseType)) {
        const TMesureHomo &m = MesuresHomo[n];
        if (m.kind != mkOffset || m.p2 != index || !HasValue(m.exact) || !MeasureApplies(e, n))
            continue;
        const int from = m.p1;
        int side = Sign(h.theoreticalY);
        if (side == 0)
            side = Sign(h.labelY - PointsHomo[from].labelY);
        if (from == link) {
            ty = side * m.exact;
        } else if (HasValue(e.points[from].y) && HasValue(e.points[link].y)) {
            // Offset from another point than the link: counted from that point's place.
            ty = signY * (e.points[from].y - e.points[link].y) + side * m.exact;
        }
    }
    return {tx, ty};
}

std::optional<TPlanePoint> SlalomOrigin(const TSurveyElement &e)
{
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    if (row.family != TCourseFamily::Slalom)
        return std::nullopt;
    const auto [start, end] = PlaceAxisPoints(e);
    const TPointData &a = e.points[start];
    const TPointData &b = e.points[end];
    if (!HasBoth(a) || !HasBoth(b))
        return std::nullopt;
    return TPlanePoint{a.x + (std::fabs(b.x - a.x) - row.nominalLength) / 2 * CourseAxisSignX(e),
                       a.y};
}

std::optional<TPlanePoint> ExactPlace(const TSurveyElement &e, int index)
{
    if (index <= 0 || index >= kPointCount || !PointBelongsToCourse(index, e.courseType))
        return std::nullopt;
    const TPointHomo &h = PointsHomo[index];
    if (h.sketchLink == 0 || !HasBoth(e.points[index]))
        return std::nullopt;
    const int signX = CourseAxisSignX(e);
    const int signY = CourseAxisSignY(e);
    if (FamilyOf(e.courseType) == TCourseFamily::Slalom) {
        const std::optional<TPlanePoint> origin = SlalomOrigin(e);
        if (!origin)
            return std::nullopt;
        return TPlanePoint{origin->x + signX * h.theoreticalX, origin->y + signY * h.theoreticalY};
    }
    const TPointData &link = e.points[h.sketchLink];
    if (!HasBoth(link))
        return std::nullopt;
    const auto [tx, ty] = TheoreticalOffset(e, index, signY);
    return TPlanePoint{link.x + signX * tx, link.y + signY * ty};
}

std::optional<TPlanePoint> TheoreticalPlace(TCourseType courseType, int index)
{
    if (index <= 0 || index >= kPointCount || !PointBelongsToCourse(index, courseType)
        || IsComputedPoint(index))
        return std::nullopt;
    const TPointHomo &h = PointsHomo[index];
    if (h.sketchLink == 0)
        return std::nullopt;
    // A point at 0, 0 from another point has no fixed place of its own (the cableski's 160m and
    // 140m buoys are laid out from the measured ramp): no place rather than the other point's.
    if (h.sketchLink != index && h.theoreticalX == 0 && h.theoreticalY == 0)
        return std::nullopt;
    TPlanePoint place{h.theoreticalX, h.theoreticalY};
    const TPointHomo &link = PointsHomo[h.sketchLink];
    if (h.sketchLink != index && FamilyOf(courseType) != TCourseFamily::Slalom) {
        place.x += link.theoreticalX;
        place.y += link.theoreticalY;
    }
    return place;
}

TPlanePoint CourseToSurvey(const TSurveyElement &e, const TPlanePoint &p)
{
    // The course-frame step turned X' = X cos a + Y sin a, Y' = -X sin a + Y cos a.
    const long double c = std::cos(e.courseRotation);
    const long double s = std::sin(e.courseRotation);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

} // namespace zandavo
