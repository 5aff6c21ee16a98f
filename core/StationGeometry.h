#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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

inline TDirection MakeDirection(long double thetaRad);

// The intersection of the line through a with direction thetaA and the line through b with
// direction thetaB. Lines, not rays: turning a direction by pi changes nothing. NoValue, NoValue
// for parallel lines.
TPlanePoint IntersectLines(long double thetaA, long double thetaB, const TPlanePoint &a,
                           const TPlanePoint &b);
inline TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB,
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

// ---- the per-point hot path ----
// Defined here so that the loops over the points inline them: across a call, every long double
// argument and result goes through memory, and 80-bit loads and stores are slow.

namespace detail {

// Sine and cosine for the per-point hot path. The library's long double pair costs about as much
// as all the rest of a point's solution; this one reduces the angle by pi/2 in three parts (exact
// for the angles of a survey) and sums the Taylor series on [-pi/4, pi/4], whose first omitted
// term is below 1e-24. Accurate to about 1e-19, as the library.
inline constexpr long double kPiOver2Part1 = 0x1.921fb54442000000p0L;   // 40 bits: k * part exact
inline constexpr long double kPiOver2Part2 = 0x1.a308d3131a000000p-41L; // 40 bits
inline constexpr long double kPiOver2Part3 = -0x1.d747f23e32ed6fdcp-83L;
inline constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
// Beyond this the quadrant count no longer fits the exact products: the library takes over.
inline constexpr long double kFastTrigLimit = 1e7L;

inline constexpr long double kSin[] = {
    -0x1.5555555555555556p-3L,  0x1.1111111111111112p-7L,   -0x1.a01a01a01a01a01ap-13L,
    0x1.71de3a556c7338fap-19L,  -0x1.ae64567f544e38fep-26L, 0x1.6124613a86d097cap-33L,
    -0x1.ae7f3e733b81f11ep-41L, 0x1.952c77030ad4a6b2p-49L,  -0x1.2f49b4681415724cp-57L,
    0x1.71b8ef6dcf5718bep-66L}; // 1/3! ... 1/21!, alternating
inline constexpr long double kCos[] = {
    0x1.5555555555555556p-5L,   -0x1.6c16c16c16c16c16p-10L, 0x1.a01a01a01a01a01ap-16L,
    -0x1.27e4fb7789f5c72ep-22L, 0x1.1eed8eff8d897b54p-29L,  -0x1.93974a8c07c9d20cp-37L,
    0x1.ae7f3e733b81f11ep-45L,  -0x1.6827863b97d977bcp-53L, 0x1.e542ba402022507ap-62L,
    -0x1.0ce396db7f852946p-70L}; // 1/4! ... 1/22!, alternating

} // namespace detail

inline TDirection MakeDirection(long double thetaRad)
{
    using namespace detail;
    // The reduction below rounds through the 64-bit mantissa of the x87 format; where long double
    // is a plain double (some compilers and processors), the library pair is the exact answer.
    if constexpr (std::numeric_limits<long double>::digits != 64)
        return {std::cos(thetaRad), std::sin(thetaRad)};
    if (!(std::fabs(thetaRad) < kFastTrigLimit))
        return {std::cos(thetaRad), std::sin(thetaRad)};
    // Adding and taking away 1.5 * 2^63 rounds to the nearest integer in the 64-bit mantissa.
    constexpr long double kRound = 0x1.8p63L;
    const long double shifted = thetaRad * kTwoOverPi + kRound;
    const long double k = shifted - kRound;
    const long double r = ((thetaRad - k * kPiOver2Part1) - k * kPiOver2Part2) - k * kPiOver2Part3;
    const long double z = r * r;
    // Estrin's scheme: short chains of dependent operations.
    const long double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const auto series = [&](const long double *a) {
        return ((a[0] + a[1] * z) + z2 * (a[2] + a[3] * z))
               + z4 * ((a[4] + a[5] * z) + z2 * (a[6] + a[7] * z)) + z8 * (a[8] + a[9] * z);
    };
    const long double s = r + r * z * series(kSin);
    const long double c = 1 - z / 2 + z2 * series(kCos);
    // The quadrant is k's lowest two bits, the lowest of the shifted sum's 64-bit mantissa: read
    // there, it needs no conversion to an integer (which changes the x87 rounding mode, a pipeline
    // stall costing as much as the series).
    std::uint64_t quadrant = 0;
    std::memcpy(&quadrant, &shifted, sizeof quadrant); // x87: the mantissa's low half first
    switch (quadrant & 3) {
    case 0:
        return {c, s};
    case 1:
        return {-s, c};
    case 2:
        return {-c, -s};
    default:
        return {s, -c};
    }
}

inline TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB,
                                  const TPlanePoint &a, const TPlanePoint &b)
{
    if (!HasPosition(a) || !HasPosition(b))
        return {};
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
