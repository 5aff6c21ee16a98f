#pragma once

#include <array>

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

// A sight direction with its sine and cosine worked out once, for the per-point hot paths.
struct TDirection {
    long double cos = 0;
    long double sin = 0;
};

TDirection MakeDirection(long double thetaRad);

// The intersection of the line through a with direction thetaA and the line through b with
// direction thetaB. Lines, not rays: turning a direction by pi changes nothing. NoValue, NoValue
// for parallel lines.
TPlanePoint IntersectLines(long double thetaA, long double thetaB, const TPlanePoint &a,
                           const TPlanePoint &b);
TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB, const TPlanePoint &a,
                           const TPlanePoint &b);

long double Distance(long double x1, long double y1, long double x2, long double y2);

struct TIncircle {
    long double x = NoValue;
    long double y = NoValue;
    long double diameter = NoValue;
};

// The circle inscribed in the triangle p1 p2 p3: its centre (the incentre) and its diameter.
// A triangle with a side of length 0 gives diameter 0 and the centroid.
TIncircle Incircle(const TPlanePoint &p1, const TPlanePoint &p2, const TPlanePoint &p3);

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
    std::array<long double, 3> angle{0, 0, 0};                    // A1, A2, A3 (signed)
    std::array<long double, 3> side{NoValue, NoValue, NoValue};   // St1-St2, St1-St3, St2-St3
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

} // namespace zandavo
