/*
 * Chooses the station pair that places each poorly fixed point best, in three-station mode only. A
 * compile-time visit order lists catalogue indices. For each visited point whose error circle is
 * above kMaxErrorCircle, each of the three pairs is tried: the point's position is recomputed from
 * that pair's working angles, and the whole course is run through the evaluate callback. The
 * winning pair's position is written back before the next point is visited, so later points are
 * judged with the earlier choices already in place.
 */
#include "BestStations.h"

#include "PointsHomo.h"
#include "PointsHomoNames.h"
#include "StationGeometry.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

// Appends the indices first..last to the order being built.
struct TOrderBuilder {
    // Filled during constant evaluation, so an index past 194 stops compilation; the static_assert
    // below also requires exactly 194 entries.
    std::array<int, 194> order{};
    std::size_t size = 0;
    constexpr void Range(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            order[size++] = i;
    }
    constexpr void List(std::initializer_list<int> indices)
    {
        for (int i : indices)
            order[size++] = i;
    }
};

// Range takes every index from first to last inclusive, so it follows the catalogue numbering
// between those ends; List fixes an explicit order wherever the order must differ from that
// numbering.
constexpr TOrderBuilder BuildVisitOrder()
{
    TOrderBuilder b;
    b.Range(kPointG1, kPointSlalom8Cam2); // slalom courses
    b.Range(kPointAudioG1, kPointAudioPG2);
    // Jump courses: the axis buoys first.
    b.List({kPointJump15st, kPointJump15mt, kPointJump19st, kPointJump19mt, kPointDisabledJump10st,
            kPointSkiFlying21st, kPointDisabledJump10mt, kPointSkiFlying21mt});
    b.Range(kPointDisabledJump10et, kPointJumpRSM);
    b.List({kPointJump150m, kPointJump180m, kPointJump210m, kPointJump15pg, kPointJump19pg});
    b.Range(kPointTrickG1, kPointTrickPG2);
    b.List({kPointBarefootB, kPointBarefootE, kPointBarefootA, kPointBarefootC, kPointBarefootD,
            kPointBarefootR1, kPointBarefootR2, kPointBarefootR});
    b.Range(kPointCableskiAxe1, kPointCableskiR);
    b.Range(kPointCableskiJ20m, kPointCableskiCar4);
    b.List({kPointIndirectTablesT1, kPointIndirectTablesT3, kPointIndirectTablesT2,
            kPointIndirectTablesR, kPointIndirectTables15et});
    b.List({kPointVideoJumpCam1, kPointVideoJumpCam2, kPointVideoJumpCam3, kPointVideoJump15st,
            kPointVideoJump15mt, kPointVideoJump15et, kPointVideoJumpR1, kPointVideoJumpR2,
            kPointVideoJumpR});
    b.Range(kPointVideoJumpB, kPointVideoJumpO);
    b.Range(kPointVideoJump20m, kPointVideoJump80m);
    b.List({kPointBarefootVideoCam1, kPointBarefootVideoCam2, kPointBarefootVideoCam3,
            kPointBarefootVideojcB, kPointBarefootVideojcE, kPointBarefootVideoR1,
            kPointBarefootVideoR2, kPointBarefootVideoR});
    b.Range(kPointBarefootVideoA, kPointBarefootVideoH);
    b.Range(kPointBarefootVideo10m, kPointBarefootVideo30m);
    return b;
}

constexpr TOrderBuilder kVisitOrder = BuildVisitOrder();
static_assert(kVisitOrder.size == kVisitOrder.order.size(), "every visited point listed once");

struct TCandidate {
    TStationSet set;
    int first; // station / working value index, 0-based
    int second;
};

// first and second index both the station points from kPointSt1 and each point's working angles,
// so pair 1-3 uses kPointSt1 and kPointSt1 + 2.
constexpr std::array<TCandidate, 3> kCandidates{{{TStationSet::Stations12, 0, 1},
                                                 {TStationSet::Stations13, 0, 2},
                                                 {TStationSet::Stations23, 1, 2}}};

// The candidate's position in the current course frame: the point's two working angles turned
// like the frame, from the two stations where the frame now has them.
TPlanePoint CandidatePosition(const TSurveyElement &e, const TPointData &p, const TCandidate &c)
{
    const TPointData &a = e.points[kPointSt1 + c.first];
    const TPointData &b = e.points[kPointSt1 + c.second];
    // With a missing working angle at either station, the candidate gets a default-constructed
    // TPlanePoint, which is still written into the point and evaluated.
    if (!HasValue(p.working[c.first]) || !HasValue(p.working[c.second]))
        return {};
    // Both angles are turned back by courseRotation, so the intersection lies in the frame in
    // which the station coordinates are held now.
    return IntersectLines(p.working[c.first] - e.courseRotation,
                          p.working[c.second] - e.courseRotation, TPlanePoint{a.x, a.y},
                          TPlanePoint{b.x, b.y});
}

} // namespace

const std::array<int, 194> &BestStationsVisitOrder() { return kVisitOrder.order; }

int FindBestStations(TSurveyElement &e, TEvaluateCourseFn evaluate)
{
    if (e.mode != hm3Stations)
        return 0;
    // Sets are cleared before the placement check, so a three-station element with an unplaced
    // station ends with every set None and a count of 0.
    for (TPointData &p : e.points)
        p.stations = TStationSet::None;
    if (!e.stationsPlaced[0] || !e.stationsPlaced[1] || !e.stationsPlaced[2])
        return 0;

    int searched = 0;
    for (int index : kVisitOrder.order) {
        if (!PointBelongsToCourse(index, e.courseType) || IsStationPoint(index))
            continue;
        TPointData &p = e.points[index];
        // Only a point with a known circle larger than kMaxErrorCircle is searched; a NoValue
        // circle fails HasValue and is skipped.
        if (p.stations != TStationSet::None || !(HasValue(p.circle) && p.circle > kMaxErrorCircle))
            continue;
        ++searched;
        const TCandidate *best = nullptr;
        TEvaluationSummary bestSummary;
        for (const TCandidate &c : kCandidates) {
            const TPlanePoint at = CandidatePosition(e, p, c);
            p.x = at.x;
            p.y = at.y;
            const TEvaluationSummary s = evaluate(e);
            // The strict comparisons keep the earlier pair on a tie. Example: outside counts 2, 1,
            // 1 with deviation sums 0.3, 0.5, 0.4 give best 1-2, then 1-3 (fewer outside), then
            // 2-3 (same count, smaller sum).
            if (!best || s.outsideCount < bestSummary.outsideCount
                || (s.outsideCount == bestSummary.outsideCount
                    && s.deviationSum < bestSummary.deviationSum)) {
                best = &c;
                bestSummary = s;
            }
        }
        // best is set on the first of the three candidates, so it is never null here; the position
        // is recomputed because the loop left the last candidate's position in p.
        p.stations = best->set;
        const TPlanePoint at = CandidatePosition(e, p, *best);
        p.x = at.x;
        p.y = at.y;
    }
    return searched;
}

} // namespace zandavo
