#include "SettingOut.h"

#include <cmath>

#include "AngleUnits.h"
#include "ExactPlaces.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"

namespace zandavo {

namespace {

// The reading of a direction (radians, survey frame) at a station whose zero lies at
// `orientation` (radians), in the unit's one turn.
long double Reading(TAngleUnit unit, long double directionRad, long double orientationRad)
{
    long double a = std::fmod(directionRad + orientationRad, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    return FromRadians(unit, a);
}

long double Direction(const TPlanePoint &from, const TPlanePoint &to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

const TSettingOutStation &StationOf(const TSettingOut &sheet, int station)
{
    for (const TSettingOutStation &s : sheet.stations)
        if (s.station == station)
            return s;
    return sheet.stations.front();
}

// Fills the sights of every station; `orientation` of a station is the reading of the sheet's
// +X direction.
void Sight(TSettingOut &sheet, const std::array<long double, 3> &orientation)
{
    for (TSettingOutStation &s : sheet.stations) {
        const long double zero = orientation[std::size_t(s.station - 1)];
        if (s.reference)
            s.referenceAngle =
                Reading(sheet.unit, Direction(s.at, StationOf(sheet, s.reference).at), zero);
        for (std::size_t k = 0; k < sheet.targets.size(); ++k) {
            const TPlanePoint &p = sheet.places[k];
            s.sights.push_back({sheet.targets[k], Reading(sheet.unit, Direction(s.at, p), zero),
                                Distance(s.at.x, s.at.y, p.x, p.y)});
        }
    }
}

int ReferenceOf(int station, const std::array<bool, 3> &present)
{
    for (int other : station == 1 ? std::array{2, 3} : std::array{1, station == 2 ? 3 : 2})
        if (present[std::size_t(other - 1)])
            return other;
    return 0;
}

// The stations that have a place, each with the station it takes its zero from.
void AddStations(TSettingOut &sheet, const std::array<std::optional<TPlanePoint>, 3> &at)
{
    std::array<bool, 3> present{};
    for (int k = 0; k < 3; ++k)
        present[std::size_t(k)] = at[std::size_t(k)].has_value();
    for (int k = 0; k < 3; ++k) {
        if (!present[std::size_t(k)])
            continue;
        TSettingOutStation s;
        s.station = k + 1;
        s.at = *at[std::size_t(k)];
        s.reference = ReferenceOf(k + 1, present);
        sheet.stations.push_back(s);
    }
}

} // namespace

TSettingOut SettingOutFromSurvey(const TSurveyElement &e)
{
    TSettingOut sheet;
    sheet.unit = e.unit;
    if (!IsStationMode(e.mode) && e.mode != hmPolar)
        return sheet;
    for (int i : CoursePointIndices(e.courseType, false)) {
        if (IsStationPoint(i))
            continue;
        if (const std::optional<TPlanePoint> place = ExactPlace(e, i)) {
            sheet.targets.push_back(i);
            sheet.places.push_back(*place);
        }
    }
    if (e.mode == hmPolar) {
        // One instrument at the survey's origin; its zero is the survey's +X.
        TSettingOutStation s;
        s.station = 1;
        s.at = {e.points[kPointSt1].x, e.points[kPointSt1].y};
        if (!HasValue(s.at.x) || !HasValue(s.at.y))
            s.at = {0, 0};
        sheet.stations.push_back(s);
        Sight(sheet, {e.courseRotation, 0, 0});
        return sheet;
    }
    std::array<std::optional<TPlanePoint>, 3> placed;
    for (int k = 0; k < 3; ++k) {
        const TPointData &p = e.points[std::size_t(k + 1)];
        if (e.stationsPlaced[std::size_t(k)] && HasValue(p.x) && HasValue(p.y)
            && HasValue(e.stationOrientations[std::size_t(k)]))
            placed[std::size_t(k)] = TPlanePoint{p.x, p.y};
    }
    AddStations(sheet, placed);
    // Stations and places are in the course frame; a station reads a course-frame direction plus
    // the turn of the course frame plus its own orientation.
    std::array<long double, 3> orientation{};
    for (const TSettingOutStation &s : sheet.stations) {
        const std::size_t k = std::size_t(s.station - 1);
        orientation[k] = e.stationOrientations[k] + e.courseRotation;
    }
    // The solution works with lines, so an orientation may be half a turn from the instrument's
    // zero; the station's own reading towards its reference station says which way it looks.
    for (const TSettingOutStation &s : sheet.stations) {
        const long double read =
            e.points[std::size_t(s.reference)].reading[std::size_t(s.station - 1)];
        if (s.reference == 0 || !HasValue(read))
            continue;
        const TPlanePoint &to = StationOf(sheet, s.reference).at;
        orientation[std::size_t(s.station - 1)] = ToRadians(e.unit, read) - Direction(s.at, to);
    }
    Sight(sheet, orientation);
    return sheet;
}

TSettingOut SettingOutFromStations(TCourseType courseType, TAngleUnit unit,
                                   const std::array<std::optional<TPlanePoint>, 3> &stations)
{
    TSettingOut sheet;
    sheet.unit = unit;
    for (int i : CoursePointIndices(courseType, false)) {
        if (IsStationPoint(i))
            continue;
        if (const std::optional<TPlanePoint> place = TheoreticalPlace(courseType, i)) {
            sheet.targets.push_back(i);
            sheet.places.push_back(*place);
        }
    }
    AddStations(sheet, stations);
    // Zero towards the reference station.
    std::array<long double, 3> orientation{};
    for (const TSettingOutStation &s : sheet.stations)
        if (s.reference)
            orientation[std::size_t(s.station - 1)] =
                -Direction(s.at, *stations[std::size_t(s.reference - 1)]);
    Sight(sheet, orientation);
    return sheet;
}

} // namespace zandavo
