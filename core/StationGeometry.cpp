/*
 * Plane geometry for surveying: intersecting two sight lines, the half chord of a buoy cut by a
 * beam, solving the triangle of three stations from their readings and typed distances, turning
 * GPS positions into a local east-north plane, and placing a target sighted along three lines.
 * Angles are in radians and NoValue marks an absent reading or distance. Failure comes back as a
 * default result (solved false, or an empty target), not as an exception. GpsToPlane reads the
 * earth-centred point and rotation rows that MakeGpsOrigin stores, so an origin must be made
 * first.
 */
#include "StationGeometry.h"

#include <cmath>

#include "AngleUnits.h"

namespace zandavo {

namespace {

constexpr int kTurnRadians = 3; // NormalizeAngle's selector for radians

} // namespace

TPlanePoint IntersectLines(long double thetaA, long double thetaB, const TPlanePoint &a,
                           const TPlanePoint &b)
{
    return IntersectLines(MakeDirection(thetaA), MakeDirection(thetaB), a, b);
}

long double HalfChord(long double sightHeight, long double diameter)
{
    // A beam below the centre (a negative height) meets the buoy as one as far above it does;
    // one further away than the radius misses it, and the root would be of a negative number.
    const long double s = HasValue(sightHeight) ? std::fabs(sightHeight) : 0;
    const long double r = diameter / 2;
    // An absent height counts as 0, a beam through the centre, which gives the full radius.
    // Example: diameter 0.4 and height 0.12 give r = 0.2 and sqrt(0.04 − 0.0144) = 0.16.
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
    // A zero or NaN third side means two stations on one spot; the angles are left at 0 and
    // callers test third.
    if (!(r.third > 0))
        return r;
    const long double s = std::sin(alpha);
    // Example: p = 3, q = 4, alpha = 90° give third 5, angleJ = atan2(4, 3) ≈ 53.13° and angleK =
    // atan2(3, 4) ≈ 36.87°.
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
    // Every station needs at least one reading towards another station, or the result stays
    // neither attempted nor solved.
    if (!(h12 || h13) || !(h21 || h23) || !(h31 || h32))
        return r;

    const long double d12 = typed[0], d13 = typed[1], d23 = typed[2];
    // A typed distance counts only when present and positive; zero or negative values are treated
    // as not typed.
    const bool k12 = HasValue(d12) && d12 > 0;
    const bool k13 = HasValue(d13) && d13 > 0;
    const bool k23 = HasValue(d23) && d23 > 0;
    const int known = int(k12) + int(k13) + int(k23);
    const int readings = int(h12) + int(h13) + int(h21) + int(h23) + int(h31) + int(h32);

    // Measured station angles: from the line towards one station to the line towards the other.
    const bool has1 = h12 && h13, has2 = h21 && h23, has3 = h31 && h32;
    // Each station angle is the difference of that station's two readings, sign kept; it is 0 when
    // either reading is absent.
    const long double a1 = has1 ? t.t12 - t.t13 : 0;
    const long double a2 = has2 ? t.t23 - t.t21 : 0;
    const long double a3 = has3 ? t.t31 - t.t32 : 0;

    // Attempted with one known side and at least five of the six readings, with two known sides
    // and both readings at the station where they meet, or with all three sides and at least four
    // readings.
    r.attempted = (known == 1 && readings >= 5) || (k12 && k13 && has1) || (k12 && k23 && has2)
                  || (k13 && k23 && has3) || (known == 3 && readings >= 4);
    if (!r.attempted)
        return r;

    long double A1 = 0, A2 = 0, A3 = 0;
    long double c12 = NoValue, c13 = NoValue, c23 = NoValue;
    if (known == 1) {
        // With one side known the angles come from the readings: A1 is the rest of the half turn
        // after a2 and a3 when both are measured, A2 the rest after A1 and a3, and A3 always
        // closes the sum to pi.
        A1 = (has2 && has3) ? NormalizeAngle(kTurnRadians, kPi - a2 - a3) : a1;
        A2 = has3 ? NormalizeAngle(kTurnRadians, kPi - A1 - a3) : a2;
        A3 = NormalizeAngle(kTurnRadians, kPi - A1 - A2);
        const long double s1 = std::sin(A1), s2 = std::sin(A2), s3 = std::sin(A3);
        // Law of sines scaled by the known side, each side facing the angle at the third station;
        // fabs drops the sign the readings' turn direction gives. Example: d12 = 100 with all
        // three angles at 60° gives c13 = c23 = 100.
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
            // No known side faces a nonzero sine: attempted, but not solved.
            return r;
        }
        // A flat triangle puts two stations on one spot: no usable frame.
        if (!(c12 > 0) || !(c13 > 0) || !(c23 > 0))
            return r;
    } else if (k12 && k13 && has1) {
        // Sides 1–2 and 1–3 meet at station 1, so J falls at station 2 and K at station 3. With
        // all three sides typed, the first station with both readings chooses the branch and the
        // remaining typed side is replaced by the computed one.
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
        // The attempted test leaves only k13, k23 and has3 here, or three known sides where only
        // station 3 has both readings.
        const TSideAngleSide s = SolveSideAngleSide(d13, d23, a3);
        if (!(s.third > 0))
            return r;
        c13 = d13, c23 = d23, c12 = s.third;
        A3 = a3, A1 = s.angleJ, A2 = s.angleK;
    }
    r.solved = true;
    r.angle = {A1, A2, A3};
    // Angles in station order 1, 2, 3; sides in the order 1–2, 1–3, 2–3.
    r.side = {c12, c13, c23};
    return r;
}

std::array<long double, 3> EarthCentred(long double latRad, long double lonRad, long double alt)
{
    // Geodetic to earth-centred coordinates: n is the prime vertical radius, and the Z term uses
    // (b²/a²)·n, which equals (1 − e²)·n.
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
    // Rows turning earth-centred offsets into local east, north and up at the origin; GpsToPlane
    // uses only east and north, so height differences never reach the plane point.
    o.rotation[0] = {-sinLon, cosLon, 0};
    o.rotation[1] = {-sinLat * cosLon, -sinLat * sinLon, cosLat};
    o.rotation[2] = {cosLat * cosLon, cosLat * sinLon, sinLat};
    return o;
}

TPlanePoint GpsToPlane(const TGpsOrigin &origin, long double latRad, long double lonRad,
                       long double alt)
{
    const std::array<long double, 3> p = EarthCentred(latRad, lonRad, alt);
    // Example: a position at the origin itself gives differences of 0 and the plane point 0, 0.
    // The origin's valid flag is not read here.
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
    // Any absent direction gives the empty target.
    for (long double a : theta)
        if (!HasValue(a))
            return {};
    const TDirection d1 = MakeDirection(theta[0]);
    const TDirection d2 = MakeDirection(theta[1]);
    const TDirection d3 = MakeDirection(theta[2]);
    // The three pairwise crossings of the sight lines; with exact readings they coincide,
    // otherwise they form the error triangle.
    const TPlanePoint p12 = IntersectLines(d1, d2, t[0], t[1]);
    const TPlanePoint p23 = IntersectLines(d2, d3, t[1], t[2]);
    const TPlanePoint p13 = IntersectLines(d1, d3, t[0], t[2]);
    if (!HasPosition(p12) || !HasPosition(p23) || !HasPosition(p13))
        return {};
    // Classic mode places the target at the incircle's centre and reports its diameter as the
    // spread.
    if (calcMode == cmClassic) {
        const TIncircle c = Incircle(p12, p23, p13);
        return {c.x, c.y, c.diameter};
    }
    // Other modes take the centroid; the spread is |sin(theta0 − theta1)| times the difference of
    // the distances from the first sight point to its two crossings. Example: 90° between the
    // lines, r12 = 50.2 and r13 = 50.0 give 0.2.
    const long double r12 = Distance(t[0].x, t[0].y, p12.x, p12.y);
    const long double r13 = Distance(t[0].x, t[0].y, p13.x, p13.y);
    return {(p12.x + p23.x + p13.x) / 3, (p12.y + p23.y + p13.y) / 3,
            std::fabs(std::sin(theta[0] - theta[1]) * (r12 - r13))};
}

} // namespace zandavo
