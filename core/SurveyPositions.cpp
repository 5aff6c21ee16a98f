/*
 * Solves the plane position of every course point from its readings. The steps run in order:
 * working values from readings, then station placement and orientation, then the GPS origin, the
 * optional station listing, orientation reduction with per-point solving, and finally the
 * best-station search and course evaluation. The steps share state through the element: working
 * values on each point, station orientations and placed flags, calculated station distances and
 * the GPS origin. Meter tables skip all of this and go through ComputeTables.
 */
#include "SurveyPositions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "AngleUnits.h"
#include "BestStations.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"
#include "StationGeometry.h"
#include "SurveyEvaluation.h"

namespace zandavo {

namespace {

constexpr int kTurnRadians = 3; // NormalizeAngle's selector for radians

// A station sitting on the line of the two others: the intersection is not used.
constexpr long double kStationLineSine = 0.0001L;
// Largest difference (metres) between the intersected and the solved St1-St2 distance.
constexpr long double kStationCheckTolerance = 0.1L;

// The meter tables element: the readings "Ramp T1".."Ramp T3" and "15et T1".."15et T3" follow
// each other, and so do the computed tables "T1", "T2", "T3".
static_assert(kPointDirectTables15etT1 == kPointDirectTablesRampT1 + 3);
static_assert(kPointDirectTablesT3 == kPointDirectTablesT1 + 2);
// So do the stations.
static_assert(kPointSt2 == kPointSt1 + 1 && kPointSt3 == kPointSt1 + 2);

TPlanePoint PositionOf(const TPointData &p) { return {p.x, p.y}; }

void SetPosition(TPointData &p, const TPlanePoint &q)
{
    p.x = q.x;
    p.y = q.y;
}

// ---- 1. working values ----

void ComputeWorkingValues(TSurveyElement &e)
{
    // Rebuilds the working values of the points it visits from their readings. Later steps
    // complete them and subtract station orientations in place, so running this first keeps a
    // second computation from building on the first one's changes.
    for (int index : CoursePointIndices(e.courseType, false)) {
        TPointData &p = e.points[index];
        switch (e.mode) {
        case hmPolar:
        case hmXY: {
            p.working[0] = e.mode == hmPolar ? ToRadians(e.unit, p.reading[0]) : p.reading[0];
            p.working[1] = p.reading[1];
            // The half chord is later added to the Polar distance, or used in X,Y as the step away
            // from the instrument; without the buoy-radius option it is NoValue.
            p.working[2] = e.useBuoyRadius && HasValue(p.buoyDiameter)
                               ? HalfChord(p.sightHeight, p.buoyDiameter)
                               : NoValue;
            break;
        }
        case hmGPS:
            p.working[0] = ToRadians(auDecimalDegrees, p.reading[0]);
            p.working[1] = ToRadians(auDecimalDegrees, p.reading[1]);
            p.working[2] = p.reading[2];
            break;
        default:
            for (int j = 0; j < 3; ++j)
                p.working[j] = ToRadians(e.unit, p.reading[j]);
            break;
        }
    }
}

// ---- 2. station solution ----

struct TStationPlacement {
    // By default every station sits at the origin, unoriented and unplaced.
    std::array<TPlanePoint, 3> at{TPlanePoint{0, 0}, TPlanePoint{0, 0}, TPlanePoint{0, 0}};
    std::array<long double, 3> orientation{0, 0, 0};
    std::array<bool, 3> placed{false, false, false};
};

// Station k (0 to 2) is written to point k+1, and its circle is cleared; orientations and placed
// flags are copied whole.
void ApplyPlacement(TSurveyElement &e, const TStationPlacement &s)
{
    for (int k = 0; k < 3; ++k) {
        TPointData &station = e.points[k + 1];
        SetPosition(station, s.at[k]);
        station.circle = 0;
    }
    e.stationOrientations = s.orientation;
    e.stationsPlaced = s.placed;
}

// The three-station triangle: completes the station readings, orients the stations and places
// them. False when the triangle cannot be solved or does not close on the stations.
bool SolveThreeStations(TSurveyElement &e, TStationPlacement &out)
{
    TPointData &s1 = e.points[kPointSt1], &s2 = e.points[kPointSt2], &s3 = e.points[kPointSt3];
    // tJK: read at station J towards station K, held by station K's point as working value J.
    const TStationAngles t{s2.working[0], s3.working[0], s1.working[1],
                           s3.working[1], s1.working[2], s2.working[2]};
    // When the triangle cannot be solved, the caller falls back to a single pair of stations.
    const TStationTriangle tri = SolveStationTriangle(t, e.stationDistances);
    if (!tri.solved)
        return false;
    // These are set as soon as the triangle solves, so they stay even if the placement below does
    // not close.
    e.calculatedDistances = tri.side;
    const long double A1 = tri.angle[0], A2 = tri.angle[1], A3 = tri.angle[2];

    const auto norm = [](long double x) { return NormalizeAngle(kTurnRadians, x); };
    const bool h12 = HasValue(t.t12), h21 = HasValue(t.t21), h31 = HasValue(t.t31);
    // A missing sight is derived from the station's other sight and its triangle angle. For
    // example, with t12 missing, t13 = 0.5 and A1 = 1.0, c12 = 1.5. The sign of A differs per
    // station.
    const long double c12 = h12 ? t.t12 : norm(t.t13 + A1);
    const long double c13 = h12 ? norm(t.t12 - A1) : t.t13;
    const long double c21 = h21 ? t.t21 : norm(t.t23 - A2);
    const long double c23 = h21 ? norm(t.t21 + A2) : t.t23;
    const long double c31 = h31 ? t.t31 : norm(t.t32 + A3);
    const long double c32 = h31 ? norm(t.t31 - A3) : t.t32;
    // The completed sights go back into the points, so the listing and the reduction see them.
    s2.working[0] = c12;
    s3.working[0] = c13;
    s1.working[1] = c21;
    s3.working[1] = c23;
    s1.working[2] = c31;
    s2.working[2] = c32;

    // o1 = c13 together with St1 at the origin puts St3 on the positive x axis, at d13.
    const long double o1 = c13;
    const long double o2 = norm(c21 - A1);
    const long double o3 = norm(c31 - kPi);
    const long double d12 = tri.side[0], d13 = tri.side[1];
    out.orientation = {o1, o2, o3};
    out.at[0] = {0, 0};
    out.at[2] = {d13, 0};
    out.placed = {true, true, true};
    // When St1's and St3's sights to St2 are nearly parallel (the sine is at most 1e-4), their
    // intersection is ill-conditioned, so St2 is placed from d12 and A1 instead.
    if (std::fabs(std::sin((c12 - o1) - (c32 - o3))) <= kStationLineSine) {
        out.at[1] = {d12 * std::cos(A1), d12 * std::sin(A1)};
        return true;
    }
    // An intersection is accepted only if it lies within 0.1 m of the solved St1-St2 distance; at
    // d12 = 45.00, a point at 45.05 passes and one at 45.20 fails.
    const auto closes = [&](const TPlanePoint &p) {
        return HasPosition(p)
               && !(std::fabs(Distance(0, 0, p.x, p.y) - d12) > kStationCheckTolerance);
    };
    // The angles are first taken relative to the orientations and then in the opposite sense; if
    // neither closes, the triangle is rejected.
    out.at[1] = IntersectLines(norm(c12 - o1), norm(c32 - o3), out.at[0], out.at[2]);
    if (closes(out.at[1]))
        return true;
    out.at[1] = IntersectLines(norm(c12 + o1), norm(c32 + o3), out.at[0], out.at[2]);
    return closes(out.at[1]);
}

void SolveStations(TSurveyElement &e)
{
    // Cleared first, so that only a solved triangle shows calculated distances.
    e.calculatedDistances = {NoValue, NoValue, NoValue};
    TStationPlacement s;
    // Outside station modes all three station points are placed at the origin with orientation 0.
    if (!IsStationMode(e.mode)) {
        s.placed = {true, true, true};
        ApplyPlacement(e, s);
        return;
    }
    if (e.mode == hm3Stations && SolveThreeStations(e, s)) {
        ApplyPlacement(e, s);
        return;
    }
    // Three-station mode may fall back to any pair, and a two-station mode only to its own pair.
    // The pairs are tried as 1-2, 1-3, then 2-3, and the first with both sights and a positive
    // distance wins.
    const bool anyPair = e.mode == hm3Stations;
    const TPointData &s1 = e.points[kPointSt1], &s2 = e.points[kPointSt2],
                     &s3 = e.points[kPointSt3];
    const auto pairKnown = [&](long double tAB, long double tBA, long double d) {
        return HasValue(tAB) && HasValue(tBA) && HasValue(d) && d > 0;
    };
    // Cleared because SolveThreeStations may have filled it before failing.
    s = TStationPlacement{};
    const std::array<long double, 3> &d = e.stationDistances;
    if ((anyPair || e.mode == hmStations12) && pairKnown(s2.working[0], s1.working[1], d[0])) {
        // The first station of the pair stays at the origin, the second goes on the x axis at the
        // typed distance, and each station's orientation is its sight to the other.
        s.at[1] = {d[0], 0};
        s.orientation = {s2.working[0], s1.working[1], 0};
        s.placed = {true, true, false};
    } else if ((anyPair || e.mode == hmStations13)
               && pairKnown(s3.working[0], s1.working[2], d[1])) {
        s.at[2] = {d[1], 0};
        s.orientation = {s3.working[0], 0, s1.working[2]};
        s.placed = {true, false, true};
    } else if ((anyPair || e.mode == hmStations23)
               && pairKnown(s3.working[1], s2.working[2], d[2])) {
        s.at[2] = {d[2], 0};
        s.orientation = {0, s3.working[1], s2.working[2]};
        s.placed = {false, true, true};
    }
    // Otherwise no station is placed: no point gets a position from stations of an earlier
    // computation or from the placeholder spot.
    ApplyPlacement(e, s);
}

// ---- 3. GPS origin ----

void ComputeGpsOrigin(TSurveyElement &e)
{
    // Per reading column, the typed values of the course points are collected; each point adds at
    // most one value, so kPointCount bounds every count.
    std::array<std::array<long double, kPointCount>, 3> values;
    std::array<int, 3> counts{0, 0, 0};
    for (int index : CoursePointIndices(e.courseType, false)) {
        const TPointData &p = e.points[index];
        for (int j = 0; j < 3; ++j)
            if (HasValue(p.reading[j]))
                values[j][counts[j]++] = p.reading[j];
    }
    // The median, the upper one for an even count.
    const auto median = [&](int j) {
        auto *first = values[j].data();
        // For 4 values sorted a<b<c<d, counts/2 = 2 picks c. A median is not pulled by one stray
        // point.
        std::nth_element(first, first + counts[j] / 2, first + counts[j]);
        return first[counts[j] / 2];
    };
    // Without at least one latitude and one longitude the origin is reset to its default, and GPS
    // points get no position.
    if (counts[0] == 0 || counts[1] == 0) {
        e.gpsOrigin = TGpsOrigin{};
        return;
    }
    const long double lat = median(0), lon = median(1);
    // The altitude defaults to 0 when none was typed.
    const long double alt = counts[2] > 0 ? median(2) : 0;
    e.gpsOrigin =
        MakeGpsOrigin(ToRadians(auDecimalDegrees, lat), ToRadians(auDecimalDegrees, lon), alt);
}

// ---- 4. diagnostic listing ----

// x right-aligned in width characters with four decimals; blanks for no value.
void AppendFixed(std::string &text, int width, long double x)
{
    const std::string number = FormatFixed(width, 4, 0, x);
    // FormatFixed writes nothing for NoValue; blanks of the same width keep the columns aligned.
    text += number.empty() ? std::string(std::size_t(width), ' ') : number;
}

std::string BuildStationListing(const TSurveyElement &e)
{
    std::string text = "      X      Y   Angle st1 Angle St2 Angle St3 diff angle\n";
    for (int k = 1; k <= 3; ++k) {
        const TPointData &p = e.points[k];
        text += PointLabel(k);
        text += ':';
        AppendFixed(text, 9, p.x);
        AppendFixed(text, 10, p.y);
        for (long double w : p.working) {
            if (HasValue(w))
                AppendFixed(text, 9, FromRadians(e.unit, w));
            else
                text.append(10, ' ');
        }
        // The last column is the station's orientation in the element's angle unit.
        AppendFixed(text, 9, FromRadians(e.unit, e.stationOrientations[k - 1]));
        text += '\n';
    }
    return text;
}

// ---- 5./6. reduction and point solution ----

// The stations' positions, with whether each has one, checked once for all the points.
struct TStations {
    // Station positions are read once, before any point is solved.
    std::array<TPlanePoint, 3> at;
    std::array<bool, 3> known{false, false, false};

    // The intersection of the sights from stations i and j; none without both stations.
    TPlanePoint Intersect(const TDirection &a, const TDirection &b, int i, int j) const
    {
        return known[i] && known[j] ? IntersectLinesFromPositions(a, b, at[i], at[j])
                                    : TPlanePoint{};
    }
};

void SolvePoint(const TSurveyElement &e, TPointData &p, const TStations &st)
{
    // Cleared first, so any case below that finds nothing leaves NoValue.
    p.x = p.y = p.circle = NoValue;
    const long double w1 = p.working[0], w2 = p.working[1], w3 = p.working[2];
    const bool h1 = HasValue(w1), h2 = HasValue(w2), h3 = HasValue(w3);
    switch (e.mode) {
    case hmPolar:
        // Without a distance there is no position (not a point on the instrument).
        if (h1 && h2) {
            // In Polar the half chord lengthens the distance: 50 m with a 0.15 m half chord gives
            // 50.15 m along angle w1.
            const long double d = h3 ? std::fabs(w2 + w3) : std::fabs(w2);
            p.x = d * std::cos(w1);
            p.y = d * std::sin(w1);
        }
        break;
    case hmXY:
        if (h1 && h2) {
            p.x = w1;
            p.y = w2;
            if (h3) { // the buoy radius away from the instrument
                // beta is the direction from the instrument to the typed point, so the buoy radius
                // moves the point further away.
                const long double beta =
                    std::atan2(p.y - e.instrumentPosition[1], p.x - e.instrumentPosition[0]);
                p.x += w3 * std::cos(beta);
                p.y += w3 * std::sin(beta);
            }
        }
        break;
    case hmGPS:
        if (e.gpsOrigin.valid && h1 && h2)
            SetPosition(p, GpsToPlane(e.gpsOrigin, w1, w2, h3 ? w3 : e.gpsOrigin.altitude));
        break;
    case hm3Stations:
    case hmStations12:
    case hmStations13:
    case hmStations23: {
        const std::array<bool, 3> &placed = e.stationsPlaced;
        const bool three = e.mode == hm3Stations;
        // A pair is used only with both sights, unequal angles (equal ones give parallel lines)
        // and both stations placed.
        const bool use12 = h1 && h2 && w1 != w2 && placed[0] && placed[1];
        const bool use13 = h1 && h3 && w1 != w3 && placed[0] && placed[2];
        const bool use23 = h2 && h3 && w2 != w3 && placed[1] && placed[2];
        const TDirection d1 = h1 ? MakeDirection(w1) : TDirection{};
        const TDirection d2 = h2 ? MakeDirection(w2) : TDirection{};
        const TDirection d3 = h3 ? MakeDirection(w3) : TDirection{};
        if (three && use12 && use13 && use23) {
            const TPlanePoint p12 = st.Intersect(d1, d2, 0, 1);
            const TPlanePoint p13 = st.Intersect(d1, d3, 0, 2);
            const TPlanePoint p23 = st.Intersect(d2, d3, 1, 2);
            if (!HasPosition(p12) || !HasPosition(p13) || !HasPosition(p23))
                break;
            // The point is the incircle centre of the three pairwise intersections, and the
            // incircle's diameter is its error circle.
            const TIncircle c = Incircle(p12, p13, p23);
            p.x = c.x;
            p.y = c.y;
            p.circle = c.diameter;
            // A station set chosen for the point replaces the position with that pair's
            // intersection, but keeps the circle.
            if (p.stations == TStationSet::Stations12)
                SetPosition(p, p12);
            else if (p.stations == TStationSet::Stations13)
                SetPosition(p, p13);
            else if (p.stations == TStationSet::Stations23)
                SetPosition(p, p23);
        } else if ((three || e.mode == hmStations12) && use12) {
            SetPosition(p, st.Intersect(d1, d2, 0, 1));
        } else if ((three || e.mode == hmStations13) && use13) {
            SetPosition(p, st.Intersect(d1, d3, 0, 2));
        } else if ((three || e.mode == hmStations23) && use23) {
            SetPosition(p, st.Intersect(d2, d3, 1, 2));
        }
        break;
    }
    default:
        break;
    }
    // An arithmetic fault (a reading of absurd size) gives no position rather than a wrong one.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.circle))
        p.x = p.y = p.circle = NoValue;
}

void ReduceAndSolvePoints(TSurveyElement &e)
{
    // In station modes sight j was read at station j, so subtracting that station's orientation
    // turns it into a direction in the survey frame.
    const bool reduce = IsStationMode(e.mode);
    TStations stations;
    for (int k = 0; k < 3; ++k) {
        stations.at[k] = PositionOf(e.points[kPointSt1 + k]);
        stations.known[k] = HasPosition(stations.at[k]);
    }
    for (int index : CoursePointIndices(e.courseType, true)) {
        TPointData &p = e.points[index];
        if (reduce) {
            for (int j = 0; j < 3; ++j)
                if (HasValue(p.working[j]))
                    p.working[j] -= e.stationOrientations[j];
        }
        // Station points are reduced too, but they keep their placed positions instead of being
        // solved.
        if (index >= kPointSt1 && index <= kPointSt3)
            continue;
        SolvePoint(e, p, stations);
    }
}

int ComputePositionsImpl(TSurveyElement &e, TComputeKind callKind, std::string *listing)
{
    // Meter tables return 0: no station search runs for them.
    if (e.mode == hmTables) {
        ComputeTables(e);
        return 0;
    }
    // The search starts from every point solved with no station choice, so that running it twice
    // gives the same choices.
    if (callKind == TComputeKind::BestStations && e.mode == hm3Stations)
        for (int index : CoursePointIndices(e.courseType, true))
            e.points[index].stations = TStationSet::None;

    // Order matters: stations read the working values, reduction needs the orientations, GPS
    // points need the origin, and the listing is taken before reduction, so it shows the
    // completed, unreduced sights.
    ComputeWorkingValues(e);
    SolveStations(e);
    if (e.mode == hmGPS)
        ComputeGpsOrigin(e);
    if (listing)
        *listing = BuildStationListing(e);
    ReduceAndSolvePoints(e);

    e.courseRotation = 0;
    // Only the BestStations kind runs the search; every other kind returns 0.
    int searched = 0;
    if (callKind == TComputeKind::BestStations)
        searched = FindBestStations(e);
    EvaluateCourse(e);
    return searched;
}

} // namespace

int ComputePositions(TSurveyElement &element, TComputeKind callKind)
{
    return ComputePositionsImpl(element, callKind, nullptr);
}

std::string StationListing(const TSurveyElement &element)
{
    TSurveyElement working = element; // the computation works in place
    std::string text;
    // The Listing kind runs the full computation on the copy but no station search.
    ComputePositionsImpl(working, TComputeKind::Listing, &text);
    return text;
}

void ComputeTables(TSurveyElement &e)
{
    // Meter tables have no station triangle, so no calculated distances are shown.
    e.calculatedDistances = {NoValue, NoValue, NoValue};
    for (int index = kPointDirectTablesRampT1; index <= kPointDirectTables15etT3; ++index) {
        TPointData &p = e.points[index];
        long double &up = p.reading[0];
        long double &down = p.reading[1];
        // Each missing reading takes the other one, and the stored readings change.
        if (!HasValue(up))
            up = down;
        if (!HasValue(down))
            down = up;
        if (HasValue(up) && HasValue(down)) {
            // The mean direction of the two readings, also across the zero of the circle.
            const long double a = ToRadians(e.unit, up), b = ToRadians(e.unit, down);
            // The half difference is taken the short way round. For up 359° and down 1°, the
            // remainder of b-a by 2π is +2°, the mean is 360°, which is 0°, not 180°.
            p.working[2] = a + std::remainder(b - a, 2 * kPi) / 2;
        } else {
            p.working[2] = NoValue;
        }
        p.x = p.y = p.circle = NoValue;
    }
    // The theodolites lie on the x axis: T1 at the origin, T2 at d12 and T3 at d12+d23. A missing
    // distance leaves the later ones at a default point, and entry 1 is not used here.
    const long double d12 = e.stationDistances[0], d23 = e.stationDistances[2];
    std::array<TPlanePoint, 3> t{TPlanePoint{0, 0}, TPlanePoint{}, TPlanePoint{}};
    if (HasValue(d12)) {
        t[1] = {d12, 0};
        if (HasValue(d23))
            t[2] = {d12 + d23, 0};
    }
    for (int k = 0; k < 3; ++k)
        SetPosition(e.points[kPointDirectTablesT1 + k], t[k]);

    const auto solveTarget = [&](int firstReading, int target) {
        // A target's three readings are consecutive points, as the static_asserts require.
        const std::array<long double, 3> theta{e.points[firstReading].working[2],
                                               e.points[firstReading + 1].working[2],
                                               e.points[firstReading + 2].working[2]};
        TTableTarget r = SolveTableTarget(theta, t, e.calcMode);
        // A non-finite result is replaced by a default target, so a bad reading gives no position
        // rather than a wrong one.
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.circle))
            r = TTableTarget{};
        TPointData &p = e.points[target];
        p.x = r.x;
        p.y = r.y;
        p.circle = r.circle;
    };
    solveTarget(kPointDirectTablesRampT1, kPointDirectTablesR);
    solveTarget(kPointDirectTables15etT1, kPointDirectTables15et);
    EvaluateMeasures(e);
}

} // namespace zandavo
