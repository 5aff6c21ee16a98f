#include "BestStations.h"

#include "PointsHomo.h"
#include "StationGeometry.h"

namespace zandavo {

namespace {

// Circles up to this diameter (metres) are good enough: the point keeps all three stations.
constexpr long double kSearchCircle = 0.1L;

// Appends the indices first..last to the order being built.
struct TOrderBuilder {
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

constexpr TOrderBuilder BuildVisitOrder()
{
    TOrderBuilder b;
    b.Range(4, 61);                            // slalom courses
    b.Range(68, 77);                           // audio slalom
    b.List({84, 88, 85, 89, 83, 86, 87, 90});  // jump courses: the axis buoys first
    b.Range(91, 101);
    b.List({82, 81, 80, 78, 79});
    b.Range(103, 108);                         // trick
    b.List({110, 113, 109, 111, 112, 114, 115, 116}); // barefoot jump
    b.Range(118, 138);                         // cableski
    b.Range(140, 150);
    b.List({153, 155, 154, 151, 152});         // indirect method tables
    b.List({172, 173, 174, 179, 180, 181, 175, 176, 177}); // video jump
    b.Range(156, 171);
    b.Range(182, 188);
    b.List({197, 198, 199, 204, 205, 200, 201, 202}); // barefoot video jump
    b.Range(189, 196);
    b.Range(206, 208);
    return b;
}

constexpr TOrderBuilder kVisitOrder = BuildVisitOrder();
static_assert(kVisitOrder.size == kVisitOrder.order.size(), "every visited point listed once");

struct TCandidate {
    TStationSet set;
    int first;  // station / working value index, 0-based
    int second;
};

constexpr std::array<TCandidate, 3> kCandidates{{{3, 0, 1}, {5, 0, 2}, {6, 1, 2}}};

// The candidate's position in the current course frame: the point's two working angles turned
// like the frame, from the two stations where the frame now has them.
TPlanePoint CandidatePosition(const TSurveyElement &e, const TPointData &p, const TCandidate &c)
{
    const TPointData &a = e.points[c.first + 1];
    const TPointData &b = e.points[c.second + 1];
    if (!HasValue(p.working[c.first]) || !HasValue(p.working[c.second]))
        return {};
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
    for (TPointData &p : e.points)
        p.stations = 0;
    if (!e.stationsPlaced[0] || !e.stationsPlaced[1] || !e.stationsPlaced[2])
        return 0;

    int searched = 0;
    for (int index : kVisitOrder.order) {
        if (!PointBelongsToCourse(index, e.courseType) || IsStationPoint(index))
            continue;
        TPointData &p = e.points[index];
        if (p.stations != 0 || !(HasValue(p.circle) && p.circle > kSearchCircle))
            continue;
        ++searched;
        const TCandidate *best = nullptr;
        TEvaluationSummary bestSummary;
        for (const TCandidate &c : kCandidates) {
            const TPlanePoint at = CandidatePosition(e, p, c);
            p.x = at.x;
            p.y = at.y;
            const TEvaluationSummary s = evaluate(e);
            if (!best || s.outsideCount < bestSummary.outsideCount
                || (s.outsideCount == bestSummary.outsideCount
                    && s.deviationSum < bestSummary.deviationSum)) {
                best = &c;
                bestSummary = s;
            }
        }
        p.stations = best->set;
        const TPlanePoint at = CandidatePosition(e, p, *best);
        p.x = at.x;
        p.y = at.y;
    }
    return searched;
}

} // namespace zandavo
