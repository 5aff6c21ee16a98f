#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "AngleUnits.h"
#include "StationGeometry.h"

using namespace zandavo;

namespace {

constexpr long double kTight = 1e-12L;

TEST(StationGeometryTest, MakeDirectionAgreesWithTheLibrary)
{
    // Every angle a survey can produce, the quadrant edges, and angles far out of any turn.
    std::vector<long double> angles;
    for (long double a = -30; a < 30; a += 0.000731L)
        angles.push_back(a);
    for (int k = -12; k <= 12; ++k)
        for (long double d : {-1e-12L, 0.0L, 1e-12L, 0.7853981L})
            angles.push_back(k * kPi / 4 + d);
    // Either side of the edges between the table's steps of pi/32.
    for (int k = -130; k <= 130; ++k)
        for (long double d : {-1e-15L, 0.0L, 1e-15L})
            angles.push_back((k + 0.5L) * kPi / 32 + d);
    for (long double a : {123456.789L, -9999999.5L, 3e8L, 1e30L})
        angles.push_back(a);
    long double worst = 0;
    for (long double a : angles) {
        const TDirection d = MakeDirection(a);
        worst = std::max({worst, std::fabs(d.cos - std::cos(a)), std::fabs(d.sin - std::sin(a))});
    }
    // Far out the reduction's last bits count: the same is true of the library itself.
    EXPECT_LT(worst, 1e-17L);
    long double nearTurn = 0;
    for (long double a : angles)
        if (std::fabs(a) < 30) {
            const TDirection d = MakeDirection(a);
            nearTurn = std::max(
                {nearTurn, std::fabs(d.cos - std::cos(a)), std::fabs(d.sin - std::sin(a))});
        }
    EXPECT_LT(nearTurn, 4e-19L);
    EXPECT_TRUE(std::isnan(MakeDirection(std::numeric_limits<long double>::quiet_NaN()).sin));
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// With the x87 unit set to round to 53 bits (as some runtimes and emulators run it), the
// directions lose the last bits but never come out wrong.
TEST(StationGeometryTest, MakeDirectionStaysRightAtDoublePrecision)
{
    std::uint16_t saved = 0;
    asm volatile("fnstcw %0" : "=m"(saved));
    const std::uint16_t doublePrecision = (saved & ~0x300) | 0x200;
    long double worst = 0;
    for (long double a = -20; a < 20; a += 0.00917L) {
        // The angle passes through the first asm and the results through volatile stores, so
        // that the compiler keeps the computation between the two settings.
        long double angle = a;
        asm volatile("fldcw %1" : "+m"(angle) : "m"(doublePrecision));
        const TDirection d = MakeDirection(angle);
        volatile long double c = d.cos, s = d.sin;
        asm volatile("fldcw %0" : : "m"(saved));
        worst = std::max({worst, std::fabs(c - std::cos(a)), std::fabs(s - std::sin(a))});
    }
    EXPECT_LT(worst, 1e-14L);
}
#endif

struct IntersectCase {
    const char *name;
    long double thetaA, thetaB;
    TPlanePoint a, b;
    TPlanePoint expected; // NoValue: parallel lines
};

TEST(StationGeometryTest, IntersectLines)
{
    const IntersectCase cases[] = {
        {"axes through the origin", 0, kPi / 2, {0, 0}, {5, -3}, {5, 0}},
        {"general", std::atan2(4.0L, 3.0L), std::atan2(4.0L, -7.0L), {0, 0}, {10, 0}, {3, 4}},
        // Lines, not rays: the same lines read the other way round.
        {"A turned by pi",
         std::atan2(4.0L, 3.0L) + kPi,
         std::atan2(4.0L, -7.0L),
         {0, 0},
         {10, 0},
         {3, 4}},
        {"B turned by pi",
         std::atan2(4.0L, 3.0L),
         std::atan2(4.0L, -7.0L) - kPi,
         {0, 0},
         {10, 0},
         {3, 4}},
        {"both directions pointing away from the point",
         std::atan2(-4.0L, -3.0L),
         std::atan2(-4.0L, 7.0L),
         {0, 0},
         {10, 0},
         {3, 4}},
        {"parallel", 0.3L, 0.3L, {0, 0}, {10, 0}, {NoValue, NoValue}},
    };
    for (const IntersectCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TPlanePoint p = IntersectLines(c.thetaA, c.thetaB, c.a, c.b);
        if (!HasValue(c.expected.x)) {
            EXPECT_FALSE(HasPosition(p));
            continue;
        }
        EXPECT_NEAR(p.x, c.expected.x, kTight);
        EXPECT_NEAR(p.y, c.expected.y, kTight);
    }
}

TEST(StationGeometryTest, Incircle)
{
    // Right triangle 3-4-5: inscribed radius 1, centre (1, 1).
    TIncircle c = Incircle({0, 0}, {3, 0}, {0, 4});
    EXPECT_NEAR(c.diameter, 2, kTight);
    EXPECT_NEAR(c.x, 1, kTight);
    EXPECT_NEAR(c.y, 1, kTight);
    // Order of the corners does not matter.
    c = Incircle({0, 4}, {0, 0}, {3, 0});
    EXPECT_NEAR(c.x, 1, kTight);
    EXPECT_NEAR(c.y, 1, kTight);
    // Two corners on one spot: no circle, the centroid.
    c = Incircle({1, 1}, {1, 1}, {4, 7});
    EXPECT_EQ(c.diameter, 0);
    EXPECT_NEAR(c.x, 2, kTight);
    EXPECT_NEAR(c.y, 3, kTight);
    // Collinear corners: a circle of 0, never NaN.
    c = Incircle({0, 0}, {1, 1}, {3, 3});
    EXPECT_EQ(c.diameter, 0);
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

TEST(StationGeometryTest, HalfChord)
{
    EXPECT_NEAR(HalfChord(0.05L, 0.22L), std::sqrt(0.11L * 0.11L - 0.05L * 0.05L), kTight);
    EXPECT_NEAR(HalfChord(0.05L, 0.22L), 0.098L, 0.0005L);
    EXPECT_NEAR(HalfChord(NoValue, 0.22L), 0.11L, kTight); // no sight height: the full radius
    EXPECT_EQ(HalfChord(0.12L, 0.22L), 0);                 // the beam passes above the buoy
    EXPECT_EQ(HalfChord(-0.12L, 0.22L), 0);                // or below it (no NaN)
    EXPECT_EQ(HalfChord(-3, -2), 0);                       // a negative diameter (no NaN)
}

// ---- station triangle ----

struct TriangleData {
    std::array<TPlanePoint, 3> station;
    std::array<long double, 3> zero; // each station's reading for the world's +X
};

TStationAngles AnglesOf(const TriangleData &t)
{
    const auto read = [&](int j, int k) {
        return NormalizeAngle(3, std::atan2(t.station[k].y - t.station[j].y,
                                            t.station[k].x - t.station[j].x)
                                     + t.zero[j]);
    };
    return {read(0, 1), read(0, 2), read(1, 0), read(1, 2), read(2, 0), read(2, 1)};
}

std::array<long double, 3> SidesOf(const TriangleData &t)
{
    const auto d = [&](int a, int b) {
        return Distance(t.station[a].x, t.station[a].y, t.station[b].x, t.station[b].y);
    };
    return {d(0, 1), d(0, 2), d(1, 2)};
}

// Interior angle at station k, signed like the solver's angles (positive when the stations 1, 3,
// 2 run counter-clockwise).
long double InteriorAngle(const TriangleData &t, int k)
{
    const auto &p = t.station;
    const long double cross =
        (p[2].x - p[0].x) * (p[1].y - p[0].y) - (p[2].y - p[0].y) * (p[1].x - p[0].x);
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const long double ux = p[i].x - p[k].x, uy = p[i].y - p[k].y;
    const long double vx = p[j].x - p[k].x, vy = p[j].y - p[k].y;
    const long double angle = std::acos(
        (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy)));
    return cross > 0 ? angle : -angle;
}

struct TriangleCase {
    const char *name;
    TriangleData triangle;
};

const TriangleCase kTriangles[] = {
    {"acute", {{TPlanePoint{0, 0}, TPlanePoint{60, 80}, TPlanePoint{150, 0}}, {0.4L, 2.1L, 5.9L}}},
    {"obtuse at station 1",
     {{TPlanePoint{0, 0}, TPlanePoint{-40, 30}, TPlanePoint{150, 0}}, {1.0L, 0.2L, 3.0L}}},
    {"obtuse at station 2",
     {{TPlanePoint{0, 0}, TPlanePoint{75, 12}, TPlanePoint{150, 0}}, {5.0L, 0.7L, 1.3L}}},
    {"obtuse at station 3",
     {{TPlanePoint{0, 0}, TPlanePoint{200, 40}, TPlanePoint{150, 0}}, {2.2L, 4.4L, 0.1L}}},
    {"clockwise, obtuse at station 2",
     {{TPlanePoint{0, 0}, TPlanePoint{75, -12}, TPlanePoint{150, 0}}, {0.3L, 6.0L, 2.5L}}},
};

// Which distances are typed and which station readings are left out.
struct DataCase {
    const char *name;
    std::array<bool, 3> typed;
    int missingReading; // index into t12, t13, t21, t23, t31, t32; -1 none
};

const DataCase kData[] = {
    {"three distances, six readings", {true, true, true}, -1},
    {"three distances, four readings", {true, true, true}, 1},
    {"St1-St2 and St1-St3 with the angle at station 1", {true, true, false}, 2},
    {"St1-St2 and St2-St3 with the angle at station 2", {true, false, true}, 4},
    {"St1-St3 and St2-St3 with the angle at station 3", {false, true, true}, 0},
    {"St1-St2 and five readings", {true, false, false}, 5},
    {"St1-St3 and five readings", {false, true, false}, 3},
    {"St2-St3 and six readings", {false, false, true}, -1},
};

TEST(StationGeometryTest, SolveStationTriangleGivesBackTheTriangle)
{
    for (const TriangleCase &tc : kTriangles) {
        for (const DataCase &dc : kData) {
            SCOPED_TRACE(std::string(tc.name) + ", " + dc.name);
            TStationAngles angles = AnglesOf(tc.triangle);
            if (dc.missingReading >= 0)
                (&angles.t12)[dc.missingReading] = NoValue;
            const auto sides = SidesOf(tc.triangle);
            std::array<long double, 3> typed{NoValue, NoValue, NoValue};
            for (int i = 0; i < 3; ++i)
                if (dc.typed[i])
                    typed[i] = sides[i];
            const TStationTriangle r = SolveStationTriangle(angles, typed);
            ASSERT_TRUE(r.solved);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(r.side[i], sides[i], 1e-9L) << "side " << i;
            // The angles as the station completion uses them: same sine and cosine as the true
            // interior angle (obtuse angles stay obtuse).
            for (int k = 0; k < 3; ++k) {
                const long double truth = InteriorAngle(tc.triangle, k);
                EXPECT_NEAR(std::sin(r.angle[k]), std::sin(truth), 1e-12L) << "angle " << k;
                EXPECT_NEAR(std::cos(r.angle[k]), std::cos(truth), 1e-12L) << "angle " << k;
            }
        }
    }
}

TEST(StationGeometryTest, SolveStationTriangleNotAttempted)
{
    const TriangleData t = kTriangles[0].triangle;
    const auto sides = SidesOf(t);
    TStationAngles angles = AnglesOf(t);

    // One distance needs five readings.
    TStationAngles four = angles;
    four.t12 = four.t21 = NoValue;
    EXPECT_FALSE(SolveStationTriangle(four, {sides[0], NoValue, NoValue}).attempted);
    // Two distances need the angle between them.
    TStationAngles noAngle1 = angles;
    noAngle1.t13 = noAngle1.t21 = NoValue;
    EXPECT_FALSE(SolveStationTriangle(noAngle1, {sides[0], sides[1], NoValue}).attempted);
    // A station without any reading.
    TStationAngles blind3 = angles;
    blind3.t31 = blind3.t32 = NoValue;
    EXPECT_FALSE(SolveStationTriangle(blind3, sides).attempted);
    // A distance of 0 is not known.
    EXPECT_FALSE(SolveStationTriangle(angles, {0, NoValue, NoValue}).attempted);
    // Sides that close to nothing: the triangle fails.
    TStationAngles flat = angles;
    flat.t12 = flat.t13;
    const TStationTriangle r = SolveStationTriangle(flat, {50, 50, NoValue});
    EXPECT_TRUE(r.attempted);
    EXPECT_FALSE(r.solved);
}

// ---- GPS ----

TEST(StationGeometryTest, EarthCentredOnTheEllipsoid)
{
    auto p = EarthCentred(0, 0, 0);
    EXPECT_NEAR(p[0], kEllipsoidA, 1e-9L);
    EXPECT_NEAR(p[1], 0, 1e-9L);
    EXPECT_NEAR(p[2], 0, 1e-9L);
    p = EarthCentred(0, kPi / 2, 100);
    EXPECT_NEAR(p[1], kEllipsoidA + 100, 1e-9L);
    p = EarthCentred(kPi / 2, 0.7L, 10);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 0, 1e-9L);
    EXPECT_NEAR(p[2], kEllipsoidB + 10, 1e-9L);
}

TEST(StationGeometryTest, GpsPlaneAxesAndScale)
{
    const long double lat = 46.5L * kPi / 180, lon = 6.6L * kPi / 180;
    const TGpsOrigin o = MakeGpsOrigin(lat, lon, 372);
    // Meridian and prime-vertical radii of curvature give the metres of a small step.
    const long double e2 = 1 - (kEllipsoidB * kEllipsoidB) / (kEllipsoidA * kEllipsoidA);
    const long double w = std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    const long double meridian = kEllipsoidA * (1 - e2) / (w * w * w) + 372;
    const long double vertical = kEllipsoidA / w + 372;
    const long double step = 1e-6L; // radians, about 6 m

    const TPlanePoint north = GpsToPlane(o, lat + step, lon, 372);
    EXPECT_NEAR(north.x, 0, 1e-9L);
    EXPECT_NEAR(north.y, meridian * step, 1e-5L);
    const TPlanePoint east = GpsToPlane(o, lat, lon + step, 372);
    EXPECT_NEAR(east.x, vertical * std::cos(lat) * step, 1e-5L);
    EXPECT_NEAR(east.y, 0, 1e-5L);
    const TPlanePoint self = GpsToPlane(o, lat, lon, 372);
    EXPECT_NEAR(self.x, 0, 1e-9L);
    EXPECT_NEAR(self.y, 0, 1e-9L);
}

// ---- meter tables ----

TEST(StationGeometryTest, TableTarget)
{
    const std::array<TPlanePoint, 3> t{TPlanePoint{0, 0}, TPlanePoint{25, 0}, TPlanePoint{50, 0}};
    const TPlanePoint target{-12, 40};
    const std::array<long double, 3> theta{std::atan2(target.y, target.x - 0),
                                           std::atan2(target.y, target.x - 25),
                                           std::atan2(target.y, target.x - 50)};
    for (TCalcMode mode : {cmClassic, cmBarefoot}) {
        const TTableTarget r = SolveTableTarget(theta, t, mode);
        EXPECT_NEAR(r.x, target.x, 1e-9L);
        EXPECT_NEAR(r.y, target.y, 1e-9L);
        EXPECT_NEAR(r.circle, 0, 1e-9L);
    }
    // Classic: the incircle of the error triangle; Barefoot: the mean and its own error figure.
    std::array<long double, 3> off = theta;
    off[2] += 0.001L;
    const TTableTarget classic = SolveTableTarget(off, t, cmClassic);
    const TTableTarget barefoot = SolveTableTarget(off, t, cmBarefoot);
    const TPlanePoint p12 = IntersectLines(off[0], off[1], t[0], t[1]);
    const TPlanePoint p13 = IntersectLines(off[0], off[2], t[0], t[2]);
    const TPlanePoint p23 = IntersectLines(off[1], off[2], t[1], t[2]);
    const TIncircle c = Incircle(p12, p23, p13);
    EXPECT_NEAR(classic.circle, c.diameter, kTight);
    EXPECT_GT(classic.circle, 0.001L);
    EXPECT_NEAR(barefoot.x, (p12.x + p13.x + p23.x) / 3, kTight);
    EXPECT_NEAR(barefoot.circle,
                std::fabs(std::sin(off[0] - off[1])
                          * (std::hypot(p12.x, p12.y) - std::hypot(p13.x, p13.y))),
                kTight);
    // A missing direction: no target.
    off[1] = NoValue;
    EXPECT_FALSE(HasValue(SolveTableTarget(off, t, cmClassic).x));
}

} // namespace
