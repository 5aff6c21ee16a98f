#pragma once

// Synthetic surveys for the tests and the benchmarks: readings generated from known positions, as
// an instrument would report them, and the positions the solver must give back in its own frame.

#include <cmath>
#include <map>
#include <vector>

#include "AngleUnits.h"
#include "PointsHomo.h"
#include "StationGeometry.h"
#include "SurveyElement.h"

namespace zandavo::synth {

// Where the instruments stand in the world and where they read their zero.
struct TScene {
    std::array<TPlanePoint, 3> station{TPlanePoint{0, 0}, TPlanePoint{0, 0}, TPlanePoint{0, 0}};
    std::array<long double, 3> zero{0, 0, 0}; // reading of each station for the world's +X
};

inline long double Direction(const TPlanePoint &from, const TPlanePoint &to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The same scene turned by angle about the world origin and shifted: a survey of the same course
// made from elsewhere.
inline TPlanePoint Move(const TPlanePoint &p, long double angle, const TPlanePoint &shift)
{
    return {p.x * std::cos(angle) - p.y * std::sin(angle) + shift.x,
            p.x * std::sin(angle) + p.y * std::cos(angle) + shift.y};
}

// World position q in the frame whose origin is `origin` and whose +X points along `xAngle`.
inline TPlanePoint ToFrame(const TPlanePoint &q, const TPlanePoint &origin, long double xAngle)
{
    const long double dx = q.x - origin.x, dy = q.y - origin.y;
    return {dx * std::cos(xAngle) + dy * std::sin(xAngle),
            -dx * std::sin(xAngle) + dy * std::cos(xAngle)};
}

// Where the rules place each stored point of a course (the sketch label for the points without a
// fixed place), stations excluded.
inline std::map<int, TPlanePoint> CourseLayout(TCourseType c)
{
    std::map<int, TPlanePoint> layout;
    for (int index : PointsOfCourse(c, false)) {
        if (IsStationPoint(index))
            continue;
        const TPointHomo &h = PointsHomo[index];
        const bool fixed = h.theoreticalX != 0 || h.theoreticalY != 0;
        layout[index] =
            fixed ? TPlanePoint{h.theoreticalX, h.theoreticalY} : TPlanePoint{h.labelX, h.labelY};
    }
    return layout;
}

inline long double Reading(TAngleUnit unit, long double radians)
{
    return FromRadians(unit, NormalizeAngle(3, radians));
}

// Angle readings of every point from the three stations, and the readings between stations.
// The element's mode, unit and distances are left to the caller.
inline void ReadFromStations(TSurveyElement &e, const TScene &s,
                             const std::map<int, TPlanePoint> &layout)
{
    for (const auto &[index, q] : layout)
        for (int j = 0; j < 3; ++j)
            e.points[index].reading[j] = Reading(e.unit, Direction(s.station[j], q) + s.zero[j]);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            e.points[k + 1].reading[j] =
                j == k ? NoValue
                       : Reading(e.unit, Direction(s.station[j], s.station[k]) + s.zero[j]);
}

inline std::array<long double, 3> StationDistances(const TScene &s)
{
    const auto d = [&](int a, int b) {
        return Distance(s.station[a].x, s.station[a].y, s.station[b].x, s.station[b].y);
    };
    return {d(0, 1), d(0, 2), d(1, 2)};
}

// The largest course, for the benchmarks: an 8-buoy slalom with every point read from three
// stations in grades, the station distances typed. Station 2 stands between the line of the two
// others and the course.
inline TSurveyElement EightBuoyThreeStationSurvey()
{
    TScene scene;
    scene.station = {TPlanePoint{-30, -60}, TPlanePoint{170, -40}, TPlanePoint{380, -55}};
    scene.zero = {0.3L, 2.0L, 4.5L};
    TSurveyElement e(ctClassicSlalom8);
    e.mode = hm3Stations;
    e.unit = auGrades;
    ReadFromStations(e, scene, CourseLayout(ctClassicSlalom8));
    e.stationDistances = StationDistances(scene);
    return e;
}

// Polar readings from station 1: angle and distance.
inline void ReadPolar(TSurveyElement &e, const TScene &s, const std::map<int, TPlanePoint> &layout)
{
    for (const auto &[index, q] : layout) {
        e.points[index].reading[0] = Reading(e.unit, Direction(s.station[0], q) + s.zero[0]);
        e.points[index].reading[1] = Distance(s.station[0].x, s.station[0].y, q.x, q.y);
    }
}

// Position of a point in the frame the solver works in, undoing the course frame's turn.
inline TPlanePoint SolverFramePosition(const TSurveyElement &e, int index)
{
    const TPointData &p = e.points[index];
    if (!HasValue(p.x) || !HasValue(p.y))
        return {};
    const long double r = e.courseRotation;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// ---- GPS ----

inline constexpr long double kE2 = 1 - (kEllipsoidB * kEllipsoidB) / (kEllipsoidA * kEllipsoidA);

// Earth-centred to latitude, longitude (radians) and altitude by fixed-point iteration.
inline std::array<long double, 3> Geodetic(const std::array<long double, 3> &p)
{
    const long double lon = std::atan2(p[1], p[0]);
    const long double r = std::sqrt(p[0] * p[0] + p[1] * p[1]);
    long double lat = std::atan2(p[2], r * (1 - kE2));
    long double h = 0;
    for (int i = 0; i < 20; ++i) {
        const long double n = kEllipsoidA / std::sqrt(1 - kE2 * std::sin(lat) * std::sin(lat));
        h = r / std::cos(lat) - n;
        lat = std::atan2(p[2], r * (1 - kE2 * n / (n + h)));
    }
    return {lat, lon, h};
}

struct TGpsReading {
    long double latDeg, lonDeg, alt;
};

// Latitude, longitude and altitude of the point east, north, up of the origin's local plane.
inline TGpsReading GpsReadingAt(const TGpsOrigin &o, long double east, long double north,
                                long double up)
{
    std::array<long double, 3> p = o.earthCentred;
    for (int i = 0; i < 3; ++i)
        p[i] += east * o.rotation[0][i] + north * o.rotation[1][i] + up * o.rotation[2][i];
    const auto g = Geodetic(p);
    return {g[0] * 180 / kPi, g[1] * 180 / kPi, g[2]};
}

} // namespace zandavo::synth
