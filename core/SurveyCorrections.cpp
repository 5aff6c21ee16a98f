/*
 * Works out, for each course point with an exact place, the move from its computed position to
 * that place. The move is given in the course frame and along and across the course axis. When the
 * element has failing measures, each move is tried alone on a copy of the element, which is
 * evaluated again. This shows which failing measures the move puts right or brings closer. The
 * corrections are then ordered, and DescribeCorrection turns one into text.
 */
#include "SurveyCorrections.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "AngleUnits.h"
#include "ExactPlaces.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"

namespace zandavo {

namespace {

// Failing measures of the element (status not 0).
std::vector<int> FailingMeasures(const TSurveyElement &e)
{
    std::vector<int> failing;
    for (int n = 1; n <= kMesureCount; ++n)
        if (MeasureApplies(e, n) && e.mesureResults[n].status != 0)
            failing.push_back(n);
    return failing;
}

// Absolute distance of the measure's value from its exact value; NoValue when the measure has no
// value.
long double Deviation(const TSurveyElement &e, int n)
{
    const long double value = e.mesureResults[n].value;
    return HasValue(value) ? std::fabs(value - MesureExact(e, n)) : NoValue;
}

void SetAlongAcross(const TSurveyElement &e, TPointCorrection &c)
{
    // The axis direction comes from the x order of the axis start and end points. Both indices
    // must lie inside the point array, the points need positions and their x must differ.
    // Otherwise +X is assumed and there is no axis line.
    const auto [start, end] = PlaceAxisPoints(e);
    long double axisDir = 1; // +X of the course frame runs towards the axis end
    long double axisY = 0;
    bool axis = false;
    if (start > 0 && end > 0 && start < kPointCount && end < kPointCount) {
        const TPointData &a = e.points[start];
        const TPointData &b = e.points[end];
        if (HasValue(a.x) && HasValue(b.x) && HasValue(a.y) && b.x != a.x) {
            axisDir = b.x > a.x ? 1 : -1;
            axisY = a.y;
            axis = true;
        }
    }
    c.along = axisDir * c.dx;
    // Left of the axis direction is +Y when the axis runs along +X.
    const long double left = axisDir * c.dy;
    const long double offset = axis ? c.y - axisY : 0;
    // A point off the axis line, by more than 1e-9 m, gets across positive when it moves towards
    // the line. Example: axis at y 0, point at y 2, dy -0.04 gives across 0.04. A point on the
    // line falls back to the left of the axis direction.
    c.across = std::fabs(offset) > 1e-9L ? (offset > 0 ? -c.dy : c.dy) : left;
    // Measured from the axis direction and folded into [0, 360): along 0 and left 1 give 90. A
    // move shorter than kNoMove gets 0.
    long double bearing = std::atan2(left, c.along) * 180 / kPi;
    if (bearing < 0)
        bearing += 360;
    c.bearingDeg = c.distance < kNoMove ? 0 : bearing;
}

} // namespace

std::vector<TPointCorrection> ComputeCorrections(const TSurveyElement &e)
{
    std::vector<TPointCorrection> out;
    for (int i : CoursePointIndices(e.courseType, false)) {
        if (IsStationPoint(i))
            continue;
        const std::optional<TPlanePoint> place = ExactPlace(e, i);
        if (!place)
            continue;
        TPointCorrection c;
        c.index = i;
        c.x = e.points[i].x;
        c.y = e.points[i].y;
        c.toX = place->x;
        c.toY = place->y;
        c.dx = place->x - c.x;
        c.dy = place->y - c.y;
        c.distance = std::hypot(c.dx, c.dy);
        SetAlongAcross(e, c);
        out.push_back(c);
    }

    // Which failing verdicts each move puts right: the course evaluated again with that point
    // alone at its exact place.
    const std::vector<int> failing = FailingMeasures(e);
    if (!failing.empty()) {
        // Allocated once and reset from e before each trial, so each evaluation sees only that one
        // point moved. Moves below kNoMove are not tried.
        auto trial = std::make_unique<TSurveyElement>(e);
        std::vector<std::vector<int>> improves(out.size());
        std::vector<bool> fixedAlone(kMesureCount + 1, false);
        for (std::size_t k = 0; k < out.size(); ++k) {
            TPointCorrection &c = out[k];
            if (c.distance < kNoMove)
                continue;
            *trial = e;
            trial->points[c.index].x = c.toX;
            trial->points[c.index].y = c.toY;
            EvaluateCourse(*trial);
            FillResults(*trial);
            for (const int n : failing) {
                // A measure counts as fixed only when it is checked and its status is 0 after the
                // move. Otherwise the move is noted as an improvement when the measure's deviation
                // shrinks by more than 1e-6.
                if (trial->mesureResults[n].status == 0 && MeasureIsChecked(*trial, n)) {
                    c.fixes.push_back(n);
                    fixedAlone[n] = true;
                } else {
                    const long double before = Deviation(e, n);
                    const long double after = Deviation(*trial, n);
                    if (HasValue(before) && HasValue(after) && after < before - 1e-6L)
                        improves[k].push_back(n);
                }
            }
        }
        // An improvement is kept only for a measure that no single move fixes. A measure that some
        // move fixes alone therefore lists only those moves. Each fixes list ends up in ascending
        // order.
        for (std::size_t k = 0; k < out.size(); ++k) {
            for (const int n : improves[k])
                if (!fixedAlone[n])
                    out[k].fixes.push_back(n);
            std::sort(out[k].fixes.begin(), out[k].fixes.end());
        }
    }

    // Corrections with any fix come first, then longer moves before shorter ones. The stable sort
    // keeps catalogue order among equal entries.
    std::stable_sort(out.begin(), out.end(),
                     [](const TPointCorrection &a, const TPointCorrection &b) {
                         if (a.fixes.empty() != b.fixes.empty())
                             return !a.fixes.empty();
                         return a.distance > b.distance;
                     });
    return out;
}

std::string DescribeCorrection(const TPointCorrection &c, char decimalSeparator)
{
    if (c.distance < kNoMove)
        return "at its place";
    // Magnitudes have three decimals; the words carry the sign.
    const auto metres = [&](long double x) {
        return FormatFixed(0, 3, 0, std::fabs(x), decimalSeparator) + " m";
    };
    std::string text;
    // Each component shorter than kNoMove is left out, so a move purely across the axis gives only
    // the boat-path part.
    if (std::fabs(c.along) >= kNoMove)
        text += std::string(c.along > 0 ? "along the axis towards the end "
                                        : "along the axis towards the start ")
                + metres(c.along);
    if (std::fabs(c.across) >= kNoMove) {
        if (!text.empty())
            text += ", ";
        text += std::string(c.across > 0 ? "towards the boat path " : "away from the boat path ")
                + metres(c.across);
    }
    return text;
}

} // namespace zandavo
