#pragma once

#include <array>
#include <cmath>

#include "FastTrig.h"
#include "UnitHomo.h"

// Plane geometry of a survey: intersections of sight lines, the error circle of three lines, the
// triangle of the three survey stations, the local plane of a GPS survey and the meter tables.
// Angles are radians, counter-clockwise from +X; lengths are metres; NoValue marks what is absent.

namespace zandavo {

struct TPlanePoint {
    long double x = NoValue;
    long double y = NoValue;
};

inline bool HasPosition(const TPlanePoint &p) { return HasValue(p.x) && HasValue(p.y); }

// The intersection of the line through a with direction thetaA and the line through b with
// direction thetaB. Lines, not rays: turning a direction by pi changes nothing. NoValue, NoValue
// for parallel lines.
TPlanePoint IntersectLines(long double thetaA, long double thetaB, const TPlanePoint &a,
                           const TPlanePoint &b);
inline TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB,
                                  const TPlanePoint &a, const TPlanePoint &b);
// The same for a and b known to have positions: a loop over the points checks its stations once.
inline TPlanePoint IntersectLinesFromPositions(const TDirection &dirA, const TDirection &dirB,
                                               const TPlanePoint &a, const TPlanePoint &b);

inline long double Distance(long double x1, long double y1, long double x2, long double y2);

struct TIncircle {
    long double x = NoValue;
    long double y = NoValue;
    long double diameter = NoValue;
};

// The circle inscribed in the triangle p1 p2 p3: its centre (the incentre) and its diameter.
// A triangle with a side of length 0 gives diameter 0 and the centroid.
inline TIncircle Incircle(const TPlanePoint &p1, const TPlanePoint &p2, const TPlanePoint &p3);

// Horizontal radius of a buoy of the given diameter where a beam hits it sightHeight above its
// centre (NoValue height counts as 0, a negative one is below the centre); 0 when the beam passes
// above or below the buoy.
long double HalfChord(long double sightHeight, long double diameter);

// ---- the triangle of the three survey stations ----

// Station working values: tJK is the angle read at station J towards station K (NoValue if absent).
struct TStationAngles {
    long double t12 = NoValue, t13 = NoValue;
    long double t21 = NoValue, t23 = NoValue;
    long double t31 = NoValue, t32 = NoValue;
};

struct TStationTriangle {
    bool attempted = false; // the readings and distances allowed a try
    bool solved = false;
    std::array<long double, 3> angle{0, 0, 0};                  // A1, A2, A3 (signed)
    std::array<long double, 3> side{NoValue, NoValue, NoValue}; // St1-St2, St1-St3, St2-St3
};

// Solves the station triangle from the station readings and the typed distances (St1-St2,
// St1-St3, St2-St3; a distance is known when greater than 0): from one distance and five or six
// readings by the angles, or from two sides and the angle between them.
TStationTriangle SolveStationTriangle(const TStationAngles &angles,
                                      const std::array<long double, 3> &typedDistances);

// ---- GPS: ellipsoid and local east-north plane ----

// The ellipsoid's axes; the eccentricity is worked out from these two values on purpose, so that
// positions agree with surveys computed the same way.
inline constexpr long double kEllipsoidA = 6378137.0L;
inline constexpr long double kEllipsoidB = 6356752.3L;

// Earth-centred position (metres) of a latitude and longitude (radians) and altitude (metres).
std::array<long double, 3> EarthCentred(long double latRad, long double lonRad, long double alt);

TGpsOrigin MakeGpsOrigin(long double latRad, long double lonRad, long double alt);

// East (x) and north (y) of a point relative to the origin; the up component is dropped.
TPlanePoint GpsToPlane(const TGpsOrigin &origin, long double latRad, long double lonRad,
                       long double alt);

// ---- meter tables ----

struct TTableTarget {
    long double x = NoValue;
    long double y = NoValue;
    long double circle = NoValue;
};

// A target sighted from the three table theodolites (directions theta, NoValue when absent):
// Classic takes the incircle of the three intersections, Barefoot their mean.
TTableTarget SolveTableTarget(const std::array<long double, 3> &thetaRad,
                              const std::array<TPlanePoint, 3> &theodolites, TCalcMode calcMode);

// ---- the per-point hot path ----
// Defined here so that the loops over the points inline them: across a call, every long double
// argument and result goes through memory, and 80-bit loads and stores are slow.

inline TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB,
                                  const TPlanePoint &a, const TPlanePoint &b)
{
    if (!HasPosition(a) || !HasPosition(b))
        return {};
    return IntersectLinesFromPositions(dirA, dirB, a, b);
}

inline TPlanePoint IntersectLinesFromPositions(const TDirection &dirA, const TDirection &dirB,
                                               const TPlanePoint &a, const TPlanePoint &b)
{
    // sin(thetaB - thetaA), exactly 0 for equal directions.
    const long double s = dirB.sin * dirA.cos - dirB.cos * dirA.sin;
    if (s == 0)
        return {};
    const long double h = (dirB.sin * (b.x - a.x) - dirB.cos * (b.y - a.y)) / s;
    return {a.x + h * dirA.cos, a.y + h * dirA.sin};
}

inline long double Distance(long double x1, long double y1, long double x2, long double y2)
{
    return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

inline TIncircle Incircle(const TPlanePoint &p1, const TPlanePoint &p2, const TPlanePoint &p3)
{
    const long double a = Distance(p2.x, p2.y, p3.x, p3.y); // opposite p1
    const long double b = Distance(p1.x, p1.y, p3.x, p3.y); // opposite p2
    const long double c = Distance(p1.x, p1.y, p2.x, p2.y); // opposite p3
    if (!(a > 0) || !(b > 0) || !(c > 0))
        return {(p1.x + p2.x + p3.x) / 3, (p1.y + p2.y + p3.y) / 3, 0};
    const long double perimeter = a + b + c;
    // Nearly collinear points may leave a product a hair below 0: the circle is then 0.
    const long double product = (a + b - c) * (a + c - b) * (b + c - a);
    const long double diameter = product > 0 ? std::sqrt(product / perimeter) : 0;
    // The incentre: the vertices weighted by the opposite sides.
    return {(a * p1.x + b * p2.x + c * p3.x) / perimeter,
            (a * p1.y + b * p2.y + c * p3.y) / perimeter, diameter};
}

} // namespace zandavo
