#pragma once

#include <array>
#include <optional>
#include <vector>

#include "StationGeometry.h"
#include "SurveyElement.h"

// The setting-out sheet: from each survey station, the horizontal angle to read (in the survey's
// angle unit, with the station's zero where the survey had it) and the horizontal distance to the
// exact place of every point of the course, so that a crew can lay a course out, or put a moved
// buoy back, by sighting.

namespace zandavo {

struct TSettingOutSight {
    int index = 0;                  // catalogue point
    long double angle = NoValue;    // reading, element's angle unit, in [0, one turn)
    long double distance = NoValue; // horizontal, metres
};

struct TSettingOutStation {
    int station = 0;                      // 1, 2 or 3
    TPlanePoint at;                       // in the frame of the sheet's places
    int reference = 0;                    // the station sighted for the zero direction (0 for none)
    long double referenceAngle = NoValue; // the reading towards the reference station
    std::vector<TSettingOutSight> sights; // in the order of the sheet's targets
};

struct TSettingOut {
    TAngleUnit unit = auGrades;
    std::vector<int> targets;        // catalogue points, catalogue order
    std::vector<TPlanePoint> places; // their exact places, same frame as the stations
    std::vector<TSettingOutStation> stations;
};

// From a recalculated survey in a station mode: the stations the station solution placed, their
// orientations as read in the survey, the exact places of the points the rules place (computed
// points left out). In Polar the one instrument, its zero as in the survey. Empty (no station)
// for any other mode.
TSettingOut SettingOutFromSurvey(const TSurveyElement &element);

// For a course not surveyed yet: stations typed in the course's theoretical axes (metres; the
// slalom entry gate's axis point at 0, 0 and the course along +X), the rule book's places; each
// station reads 0 towards the first other station typed (station 1 towards 2, the others
// towards 1).
TSettingOut SettingOutFromStations(TCourseType courseType, TAngleUnit unit,
                                   const std::array<std::optional<TPlanePoint>, 3> &stations);

} // namespace zandavo
