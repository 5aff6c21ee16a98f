#include "StationGeometry.h"

#include <cmath>

#include "AngleUnits.h"

namespace zandavo {

namespace {

constexpr int kTurnRadians = 3; // NormalizeAngle's selector for radians

} // namespace

namespace {

// Sine and cosine for the per-point hot path. The library's long double pair costs about as much
// as all the rest of a point's solution; this one reduces the angle by pi/2 in three parts (exact
// for the angles of a survey) and sums the Taylor series on [-pi/4, pi/4], whose first omitted
// term is below 1e-24. Accurate to about 1e-19, as the library.
constexpr long double kPiOver2Part1 = 0x1.921fb54442000000p0L;  // 40 bits: k * part exact
constexpr long double kPiOver2Part2 = 0x1.a308d3131a000000p-41L; // 40 bits
constexpr long double kPiOver2Part3 = -0x1.d747f23e32ed6fdcp-83L;
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
// Beyond this the quadrant count no longer fits the exact products: the library takes over.
constexpr long double kFastTrigLimit = 1e7L;

constexpr long double kSin[] = {
    -0x1.5555555555555556p-3L,  0x1.1111111111111112p-7L,  -0x1.a01a01a01a01a01ap-13L,
    0x1.71de3a556c7338fap-19L,  -0x1.ae64567f544e38fep-26L, 0x1.6124613a86d097cap-33L,
    -0x1.ae7f3e733b81f11ep-41L, 0x1.952c77030ad4a6b2p-49L,  -0x1.2f49b4681415724cp-57L,
    0x1.71b8ef6dcf5718bep-66L}; // 1/3! ... 1/21!, alternating
constexpr long double kCos[] = {
    0x1.5555555555555556p-5L,   -0x1.6c16c16c16c16c16p-10L, 0x1.a01a01a01a01a01ap-16L,
    -0x1.27e4fb7789f5c72ep-22L, 0x1.1eed8eff8d897b54p-29L,  -0x1.93974a8c07c9d20cp-37L,
    0x1.ae7f3e733b81f11ep-45L,  -0x1.6827863b97d977bcp-53L, 0x1.e542ba402022507ap-62L,
    -0x1.0ce396db7f852946p-70L}; // 1/4! ... 1/22!, alternating

} // namespace

TDirection MakeDirection(long double thetaRad)
{
    if (!(std::fabs(thetaRad) < kFastTrigLimit))
        return {std::cos(thetaRad), std::sin(thetaRad)};
    // Adding and taking away 1.5 * 2^63 rounds to the nearest integer in the 64-bit mantissa.
    constexpr long double kRound = 0x1.8p63L;
    const long double k = (thetaRad * kTwoOverPi + kRound) - kRound;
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
    switch (static_cast<long long>(k) & 3) {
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

TPlanePoint IntersectLines(const TDirection &dirA, const TDirection &dirB, const TPlanePoint &a,
                           const TPlanePoint &b)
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

TPlanePoint IntersectLines(long double thetaA, long double thetaB, const TPlanePoint &a,
                           const TPlanePoint &b)
{
    return IntersectLines(MakeDirection(thetaA), MakeDirection(thetaB), a, b);
}

long double Distance(long double x1, long double y1, long double x2, long double y2)
{
    return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

TIncircle Incircle(const TPlanePoint &p1, const TPlanePoint &p2, const TPlanePoint &p3)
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

long double HalfChord(long double sightHeight, long double diameter)
{
    // A beam below the centre (a negative height) meets the buoy as one as far above it does;
    // one further away than the radius misses it, and the root would be of a negative number.
    const long double s = HasValue(sightHeight) ? std::fabs(sightHeight) : 0;
    const long double r = diameter / 2;
    if (r >= s)
        return std::sqrt(r * r - s * s);
    return 0;
}

namespace {

struct TSideAngleSide {
    long double third = 0;  // the side opposite the known angle
    long double angleJ = 0; // at the far end of side p
    long double angleK = 0; // at the far end of side q
};

// Sides p and q meet at the known angle alpha. The two other angles come from the law of cosines
// through atan2, so that an obtuse angle stays obtuse; their sign follows alpha's.
TSideAngleSide SolveSideAngleSide(long double p, long double q, long double alpha)
{
    TSideAngleSide r;
    r.third = std::sqrt(p * p + q * q - 2 * p * q * std::cos(alpha));
    if (!(r.third > 0))
        return r;
    const long double s = std::sin(alpha);
    r.angleJ = std::atan2(s * q, (p * p + r.third * r.third - q * q) / (2 * p));
    r.angleK = std::atan2(s * p, (q * q + r.third * r.third - p * p) / (2 * q));
    return r;
}

} // namespace

TStationTriangle SolveStationTriangle(const TStationAngles &t,
                                      const std::array<long double, 3> &typed)
{
    TStationTriangle r;
    const bool h12 = HasValue(t.t12), h13 = HasValue(t.t13);
    const bool h21 = HasValue(t.t21), h23 = HasValue(t.t23);
    const bool h31 = HasValue(t.t31), h32 = HasValue(t.t32);
    if (!(h12 || h13) || !(h21 || h23) || !(h31 || h32))
        return r;

    const long double d12 = typed[0], d13 = typed[1], d23 = typed[2];
    const bool k12 = HasValue(d12) && d12 > 0;
    const bool k13 = HasValue(d13) && d13 > 0;
    const bool k23 = HasValue(d23) && d23 > 0;
    const int known = int(k12) + int(k13) + int(k23);
    const int readings = int(h12) + int(h13) + int(h21) + int(h23) + int(h31) + int(h32);

    // Measured station angles: from the line towards one station to the line towards the other.
    const bool has1 = h12 && h13, has2 = h21 && h23, has3 = h31 && h32;
    const long double a1 = has1 ? t.t12 - t.t13 : 0;
    const long double a2 = has2 ? t.t23 - t.t21 : 0;
    const long double a3 = has3 ? t.t31 - t.t32 : 0;

    r.attempted = (known == 1 && readings >= 5) || (k12 && k13 && has1)
                  || (k12 && k23 && has2) || (k13 && k23 && has3)
                  || (known == 3 && readings >= 4);
    if (!r.attempted)
        return r;

    long double A1 = 0, A2 = 0, A3 = 0;
    long double c12 = NoValue, c13 = NoValue, c23 = NoValue;
    if (known == 1) {
        A1 = (has2 && has3) ? NormalizeAngle(kTurnRadians, kPi - a2 - a3) : a1;
        A2 = has3 ? NormalizeAngle(kTurnRadians, kPi - A1 - a3) : a2;
        A3 = NormalizeAngle(kTurnRadians, kPi - A1 - A2);
        const long double s1 = std::sin(A1), s2 = std::sin(A2), s3 = std::sin(A3);
        if (k12 && s3 != 0) {
            c12 = d12;
            c23 = d12 * std::fabs(s1 / s3);
            c13 = d12 * std::fabs(s2 / s3);
        } else if (k13 && s2 != 0) {
            c13 = d13;
            c12 = d13 * std::fabs(s3 / s2);
            c23 = d13 * std::fabs(s1 / s2);
        } else if (k23 && s1 != 0) {
            c23 = d23;
            c12 = d23 * std::fabs(s3 / s1);
            c13 = d23 * std::fabs(s2 / s1);
        } else {
            return r;
        }
        // A flat triangle puts two stations on one spot: no usable frame.
        if (!(c12 > 0) || !(c13 > 0) || !(c23 > 0))
            return r;
    } else if (k12 && k13 && has1) {
        const TSideAngleSide s = SolveSideAngleSide(d12, d13, a1);
        if (!(s.third > 0))
            return r;
        c12 = d12, c13 = d13, c23 = s.third;
        A1 = a1, A2 = s.angleJ, A3 = s.angleK;
    } else if (k12 && k23 && has2) {
        const TSideAngleSide s = SolveSideAngleSide(d12, d23, a2);
        if (!(s.third > 0))
            return r;
        c12 = d12, c23 = d23, c13 = s.third;
        A2 = a2, A1 = s.angleJ, A3 = s.angleK;
    } else {
        const TSideAngleSide s = SolveSideAngleSide(d13, d23, a3);
        if (!(s.third > 0))
            return r;
        c13 = d13, c23 = d23, c12 = s.third;
        A3 = a3, A1 = s.angleJ, A2 = s.angleK;
    }
    r.solved = true;
    r.angle = {A1, A2, A3};
    r.side = {c12, c13, c23};
    return r;
}

std::array<long double, 3> EarthCentred(long double latRad, long double lonRad, long double alt)
{
    constexpr long double kAxisRatio2 = (kEllipsoidB * kEllipsoidB) / (kEllipsoidA * kEllipsoidA);
    constexpr long double kE2 = 1 - kAxisRatio2;
    const long double sinLat = std::sin(latRad), cosLat = std::cos(latRad);
    const long double n = kEllipsoidA / std::sqrt(1 - kE2 * sinLat * sinLat);
    return {(n + alt) * cosLat * std::cos(lonRad), (n + alt) * cosLat * std::sin(lonRad),
            (kAxisRatio2 * n + alt) * sinLat};
}

TGpsOrigin MakeGpsOrigin(long double latRad, long double lonRad, long double alt)
{
    TGpsOrigin o;
    o.valid = true;
    o.latitude = latRad;
    o.longitude = lonRad;
    o.altitude = alt;
    o.earthCentred = EarthCentred(latRad, lonRad, alt);
    const long double sinLat = std::sin(latRad), cosLat = std::cos(latRad);
    const long double sinLon = std::sin(lonRad), cosLon = std::cos(lonRad);
    o.rotation[0] = {-sinLon, cosLon, 0};
    o.rotation[1] = {-sinLat * cosLon, -sinLat * sinLon, cosLat};
    o.rotation[2] = {cosLat * cosLon, cosLat * sinLon, sinLat};
    return o;
}

TPlanePoint GpsToPlane(const TGpsOrigin &origin, long double latRad, long double lonRad,
                       long double alt)
{
    const std::array<long double, 3> p = EarthCentred(latRad, lonRad, alt);
    const long double dx = p[0] - origin.earthCentred[0];
    const long double dy = p[1] - origin.earthCentred[1];
    const long double dz = p[2] - origin.earthCentred[2];
    const auto &east = origin.rotation[0];
    const auto &north = origin.rotation[1];
    return {east[0] * dx + east[1] * dy + east[2] * dz,
            north[0] * dx + north[1] * dy + north[2] * dz};
}

TTableTarget SolveTableTarget(const std::array<long double, 3> &theta,
                              const std::array<TPlanePoint, 3> &t, TCalcMode calcMode)
{
    for (long double a : theta)
        if (!HasValue(a))
            return {};
    const TDirection d1 = MakeDirection(theta[0]);
    const TDirection d2 = MakeDirection(theta[1]);
    const TDirection d3 = MakeDirection(theta[2]);
    const TPlanePoint p12 = IntersectLines(d1, d2, t[0], t[1]);
    const TPlanePoint p23 = IntersectLines(d2, d3, t[1], t[2]);
    const TPlanePoint p13 = IntersectLines(d1, d3, t[0], t[2]);
    if (!HasPosition(p12) || !HasPosition(p23) || !HasPosition(p13))
        return {};
    if (calcMode == cmClassic) {
        const TIncircle c = Incircle(p12, p23, p13);
        return {c.x, c.y, c.diameter};
    }
    const long double r12 = Distance(t[0].x, t[0].y, p12.x, p12.y);
    const long double r13 = Distance(t[0].x, t[0].y, p13.x, p13.y);
    return {(p12.x + p23.x + p13.x) / 3, (p12.y + p23.y + p13.y) / 3,
            std::fabs(std::sin(theta[0] - theta[1]) * (r12 - r13))};
}

} // namespace zandavo
