#include "SurveyEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

// Points ahead of the ramp count from 0.1 m on; the asymmetry keeps a point on the ramp's line
// behind it.
constexpr long double kAheadOfRamp = 0.1L;

constexpr TMesureResult kNoResult{};

// Copied as bytes: the compiler stores a long double constant field by field through the x87
// unit, several times slower for the measures of a course.
static_assert(std::is_trivially_copyable_v<TMesureResult>);
void ClearResult(TMesureResult &r) { std::memcpy(&r, &kNoResult, sizeof r); }

bool OffsetsFromAxis(TCourseType c) { return CourseTypeInfo(c).offsetsFromAxis; }

bool HasX(const TPointData &p) { return HasValue(p.x); }
bool HasXY(const TPointData &p) { return HasValue(p.x) && HasValue(p.y); }

long double Sign(long double x) { return x > 0 ? 1.0L : (x < 0 ? -1.0L : 0.0L); }

long double Hypot(long double dx, long double dy) { return std::sqrt(dx * dx + dy * dy); }

// The element's copy of the point flags differs from the catalogue in the axis roles only, so the
// loops over a course walk the catalogue's list of its points.
void RotateCourse(TSurveyElement &e, long double cosA, long double sinA)
{
    for (int i : CoursePointIndices(e.courseType, true)) {
        TPointData &p = e.points[i];
        if (!HasX(p))
            continue;
        const long double x = p.x;
        const long double y = p.y;
        p.x = x * cosA + y * sinA;
        p.y = -x * sinA + y * cosA;
    }
}

// Finds the axis start and end of the element and gives the derived points (gate midpoints, ramp)
// their positions.
void FindAxisAndDerivedPoints(TSurveyElement &e)
{
    e.axisStart = 0;
    e.axisEnd = 0;
    for (int i : CoursePointIndices(e.courseType, true)) {
        const TPointFlags flags = e.pointFlags[i];
        if (e.axisStart == 0 && (flags & kPointAxisStart))
            e.axisStart = i;
        if (e.axisEnd == 0 && (flags & kPointAxisEnd))
            e.axisEnd = i;
        const auto &from = PointsHomo[i].derivedFrom;
        if ((flags & kPointAxisRoles) == 0 || from[0] == 0 || from[1] == 0)
            continue;
        TPointData &p = e.points[i];
        const TPointData &a = e.points[from[0]];
        const TPointData &b = e.points[from[1]];
        if (HasXY(a) && HasXY(b)) {
            p.x = (a.x + b.x) / 2;
            p.y = (a.y + b.y) / 2;
        } else if (from[2] != 0) {
            p.x = e.points[from[2]].x;
            p.y = e.points[from[2]].y;
        } else {
            p.x = NoValue;
            p.y = NoValue;
        }
    }
}

// The half turn of the video jump frames: the buoys are to lie ahead of the ramp.
void TurnVideoJumpFrame(TSurveyElement &e)
{
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    const TPointData &ramp = e.points[row.ramp];
    if (!HasX(ramp))
        return;
    int ahead = 0, behind = 0;
    for (const int i : row.aheadOfRamp) {
        const TPointData &p = e.points[i];
        if (!HasX(p))
            continue;
        const long double d = p.x - ramp.x;
        behind += d < kAheadOfRamp;
        ahead += d > kAheadOfRamp;
    }
    if (ahead >= behind)
        return;
    for (int i : CoursePointIndices(e.courseType, true)) {
        TPointData &p = e.points[i];
        if (!HasX(p))
            continue;
        p.x = -p.x;
        p.y = -p.y;
    }
    e.courseRotation += kPi;
}

// The course frame step; returns the axis Y the measures use.
long double BuildCourseFrame(TSurveyElement &e)
{
    ApplyAxisRoles(e);
    FindAxisAndDerivedPoints(e);
    e.axisMissing = false;
    if (e.axisStart == 0 || e.axisEnd == 0)
        return NoValue;
    const TPointData &start = e.points[e.axisStart];
    const TPointData &end = e.points[e.axisEnd];
    if (!HasXY(start) || !HasXY(end)) {
        e.axisMissing = true;
        return NoValue;
    }
    long double alpha = AtanRatio(start.y - end.y, start.x - end.x);
    if (const TAxisChoice *axis = XAxisOf(e.courseType, e.xAxisChoice); axis && axis->perpendicular)
        alpha -= kPi / 2;
    e.courseRotation += alpha;
    if (alpha != 0)
        RotateCourse(e, std::cos(alpha), std::sin(alpha));
    if (!CourseTypeInfo(e.courseType).aheadOfRamp.empty())
        TurnVideoJumpFrame(e);
    return e.points[e.axisStart].y;
}

// Mean offset of the selected points P2..P3 from P1 (the 8-buoy types: from the axis).
long double AverageOffset(const TSurveyElement &e, const TMesureHomo &m, long double fromY)
{
    long double sum = 0;
    int n = 0;
    for (int i = m.p2; i <= m.p3; ++i) {
        if (!m.selection.Contains(i))
            continue;
        const TPointData &p = e.points[i];
        if (!HasValue(p.y))
            return NoValue;
        sum += std::fabs(fromY - p.y);
        ++n;
    }
    return n > 0 ? sum / n : NoValue;
}

// Mean signed offset of the selected points P1..P2 from P3 (the 8-buoy types: from the axis).
void AverageSignedOffset(const TSurveyElement &e, const TMesureHomo &m, long double axisY,
                         TMesureResult &r)
{
    r.value2 = 0;
    const TPointData &p3 = e.points[m.p3];
    if (!HasValue(p3.y))
        return;
    const long double fromY = OffsetsFromAxis(e.courseType) ? axisY : p3.y;
    long double sum = 0;
    int n = 0;
    for (int i = m.p1; i <= m.p2; ++i) {
        if (!m.selection.Contains(i) || !HasValue(e.points[i].y))
            continue;
        sum += fromY - e.points[i].y;
        ++n;
    }
    if (n == 0)
        return;
    r.value = std::fabs(sum) / n;
    r.value2 = sum / n;
}

void CameraPosition(const TSurveyElement &e, const TPointData &p1, const TPointData &p2,
                    TMesureResult &r)
{
    r.value = Hypot(p1.x - p2.x, p1.y - p2.y);
    long double h = p2.sightHeight;
    if (e.mode == hmGPS && (!HasValue(h) || h < 0.1L)) {
        // The camera's height from its altitude above the survey's origin.
        const long double altitude = p2.reading[2];
        h = HasValue(altitude) && e.gpsOrigin.valid ? altitude - e.gpsOrigin.altitude : NoValue;
    }
    if (!HasValue(h) || h < 0)
        return;
    r.value2 = h;
    r.value3 = AtanRatio(h, r.value) * kDegreesPerRadian;
}

bool IsSigned(std::span<const TCoursePair> pairs, const TMesureHomo &m)
{
    return std::ranges::any_of(pairs,
                               [&m](TCoursePair p) { return p.first == m.p1 && p.second == m.p2; });
}

void Length(const TSurveyElement &e, const TMesureHomo &m, TMesureResult &r)
{
    const TPointData &p1 = e.points[m.p1];
    const TPointData &p2 = e.points[m.p2];
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    if (!IsSigned(row.signedLengths, m)) {
        r.value = std::fabs(p1.x - p2.x);
        return;
    }
    // Signed: positive when the buoy lies further from the ramp than 15mt.
    const TPointData &ramp = e.points[row.ramp];
    if (HasX(ramp))
        r.value = Sign(p1.x - ramp.x) * (p2.x - p1.x);
}

void Offset(const TSurveyElement &e, const TMesureHomo &m, long double axisY, TMesureResult &r)
{
    const TPointData &p1 = e.points[m.p1];
    const TPointData &p2 = e.points[m.p2];
    if (OffsetsFromAxis(e.courseType)) {
        r.value = std::fabs(axisY - p2.y);
        r.value2 = axisY - p2.y;
        return;
    }
    if (const TCourseTypeInfo &row = CourseTypeInfo(e.courseType); IsSigned(row.signedOffsets, m)) {
        // Signed like the lengths: positive away from the ramp's side of 15mt. Without the ramp
        // the side is unknown and there is no value.
        const TPointData &ramp = e.points[row.ramp];
        if (HasValue(ramp.y))
            r.value = Sign(p1.y - ramp.y) * (p2.y - p1.y);
    } else {
        r.value = std::fabs(p1.y - p2.y);
    }
    r.value2 = p1.y - p2.y;
}

void GateBuoy(const TPointData &p1, const TPointData &p2, const TPointData &p3, TMesureResult &r)
{
    r.value = std::fabs(p1.x - p2.x);
    // The expected place follows the measured gate distance; without the second gate the
    // catalogue's value stands.
    if (HasX(p3))
        r.expected = std::fabs(p1.x - p3.x) * kGateBuoyDistance / kSlalomCourseLength;
}

void RampAngle(const TSurveyElement &e, const TPointData &p1, const TPointData &p2,
               TMesureResult &r)
{
    r.value = AtanRatio(p1.x - p2.x, p1.y - p2.y) * kDegreesPerRadian;
    if (e.axisStart == 0 || e.axisEnd == 0)
        return;
    const TPointData &start = e.points[e.axisStart];
    const TPointData &end = e.points[e.axisEnd];
    if ((start.x < end.x) == (p1.y > end.y))
        r.value = -r.value;
}

void SightAngle(const TPointData &p1, const TPointData &p2, TMesureResult &r)
{
    long double a = AtanRatio(p1.y - p2.y, p1.x - p2.x) * kDegreesPerRadian;
    if (a < 0)
        a += 180;
    r.value = a;
    r.value2 = 180 - a;
}

void Coordinates(const TPointData &p1, const TPointData &p2, TMesureResult &r)
{
    r.value = Hypot(p1.x - p2.x, p1.y - p2.y);
    r.value2 = p2.x - p1.x;
    r.value3 = p2.y - p1.y;
}

// The value(s) of one measure whose points are there, by its kind.
void ComputeValue(const TSurveyElement &e, const TMesureHomo &m, long double axisY,
                  TMesureResult &r)
{
    const TPointData &p1 = e.points[m.p1];
    const TPointData &p2 = e.points[m.p2];
    const TPointData &p3 = e.points[m.p3];
    switch (m.kind) {
    case mkLength:
        Length(e, m, r);
        break;
    case mkOffset:
        Offset(e, m, axisY, r);
        break;
    case mkDistance:
        r.value = Hypot(p1.x - p2.x, p1.y - p2.y);
        break;
    case mkComposedDistance:
        if (HasValue(p3.y))
            r.value = Hypot(p1.x - p2.x, p1.y - p3.y);
        break;
    case mkAverageOffset:
        r.value = AverageOffset(e, m, OffsetsFromAxis(e.courseType) ? axisY : p1.y);
        break;
    case mkGateBuoy:
        GateBuoy(p1, p2, p3, r);
        break;
    case mkAverageSignedOffset:
        AverageSignedOffset(e, m, axisY, r);
        break;
    case mkAxisAngle:
        r.value = std::fabs(AtanRatio(p1.y - p2.y, p1.x - p2.x)) * kDegreesPerRadian;
        break;
    case mkRampAngle:
        RampAngle(e, p1, p2, r);
        break;
    case mkCoordinates:
        Coordinates(p1, p2, r);
        break;
    case mkSightAngle:
        SightAngle(p1, p2, r);
        break;
    case mkCircle:
        r.value = p2.circle;
        break;
    case mkCameraPosition:
        CameraPosition(e, p1, p2, r);
        break;
    default:
        break;
    }
}

void CountMeasure(const TSurveyElement &e, int number, TEvaluationSummary &counters)
{
    const long double value = e.mesureResults[number].value;
    ++counters.computedCount;
    counters.deviationSum += std::fabs(value - MesureExact(e, number));
    if (value < MesureMin(e, number) || value > MesureMax(e, number))
        ++counters.outsideCount;
}

// Computes one measure and counts it; a caption, or a measure missing one of its first two
// points, gets no value and is not counted.
void EvaluateMeasure(TSurveyElement &e, int number, long double axisY, TEvaluationSummary &counters)
{
    const TMesureHomo &m = MesuresHomo[number];
    TMesureResult &r = e.mesureResults[number];
    // The status stays for the verdicts.
    const std::uint8_t status = r.status;
    ClearResult(r);
    r.status = status;
    if (m.kind == mkCaption || (m.p1 != 0 && !HasX(e.points[m.p1]))
        || (m.p2 != 0 && !HasX(e.points[m.p2])))
        return;
    ComputeValue(e, m, axisY, r);
    CountMeasure(e, number, counters);
}

TEvaluationSummary MeasureStep(TSurveyElement &e, long double axisY)
{
    TEvaluationSummary counters;
    for (const int n : MesuresOfCourse(e.courseType)) {
        if (!MeasureApplies(e, n) || e.axisMissing) {
            // Nothing of an earlier evaluation stays behind (another variant or level).
            ClearResult(e.mesureResults[n]);
            continue;
        }
        EvaluateMeasure(e, n, axisY, counters);
    }
    return counters;
}

} // namespace

long double AtanRatio(long double a, long double b)
{
    if (b == 0)
        return a > 0 ? kPi / 2 : (a < 0 ? -kPi / 2 : 0.0L);
    return std::atan(a / b);
}

void ApplyAxisRoles(TSurveyElement &element)
{
    auto &flags = element.pointFlags;
    constexpr TPointFlags kEnds = kPointAxisStart | kPointAxisEnd;
    const TCourseTypeInfo &row = CourseTypeInfo(element.courseType);
    if (row.variants) {
        // The variant's ends; the other points of the variants' axes intermediate.
        for (const TCoursePair &axis : row.variantAxes) {
            for (const int i : {axis.first, axis.second})
                flags[i] = (flags[i] & ~(kEnds | kPointAxisIntermediate)) | kPointAxisIntermediate;
        }
        const TCoursePair &axis = row.variantAxes[SlalomVariantOf(element.slalomVariant)];
        flags[axis.first] = (flags[axis.first] & ~kPointAxisIntermediate) | kPointAxisStart;
        flags[axis.second] = (flags[axis.second] & ~kPointAxisIntermediate) | kPointAxisEnd;
    } else if (const TAxisChoice *axis = XAxisOf(element.courseType, element.xAxisChoice)) {
        const TPointFlags course = CourseBit(element.courseType);
        for (auto &f : flags) {
            if (f & course)
                f &= ~kEnds;
        }
        flags[axis->points.first] |= kPointAxisStart;
        flags[axis->points.second] |= kPointAxisEnd;
    }
}

TEvaluationSummary EvaluateCourse(TSurveyElement &element)
{
    const long double axisY = BuildCourseFrame(element);
    return MeasureStep(element, axisY);
}

TEvaluationSummary EvaluateMeasures(TSurveyElement &element)
{
    element.axisStart = 0;
    element.axisEnd = 0;
    element.axisMissing = false;
    return MeasureStep(element, NoValue);
}

bool AxisPanelShown(const TSurveyElement &element)
{
    return element.axisStart != 0 && element.axisEnd != 0;
}

std::string AxisText(const TSurveyElement &element)
{
    if (!AxisPanelShown(element))
        return {};
    std::string text(PointAxisLabel(element.axisStart));
    text += '-';
    text += PointAxisLabel(element.axisEnd);
    return text;
}

std::optional<TTextKey> AxisHintKey(const TSurveyElement &element)
{
    if (!AxisPanelShown(element))
        return std::nullopt;
    return element.axisMissing ? TTextKey::AxisReadingMissing : TTextKey::AxisReadingOk;
}

std::string_view AxisHint(const TSurveyElement &element)
{
    const std::optional<TTextKey> key = AxisHintKey(element);
    return key ? EnglishText(*key) : std::string_view();
}

} // namespace zandavo
