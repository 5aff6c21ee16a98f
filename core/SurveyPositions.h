#pragma once

#include <string>

#include "SurveyElement.h"

// Position solving: from the readings of a survey element to a position X, Y (and an error circle
// for three-station points) of every point of its course, in the frame of the survey.

namespace zandavo {

// Call kinds of ComputePositions, numbered as they always were.
enum class TComputeKind : int {
    Normal = 0,
    BestStations = 2, // also searches the best stations (three stations)
    Listing = 3,      // also builds the station diagnostic listing
};

// Working values, station solution, GPS origin and the position of every point, then the course
// evaluation (EvaluateCourse). Meter tables go to ComputeTables. Returns the number of points whose
// stations the best-station search chose (TComputeKind::BestStations; the element is then
// modified), else 0.
int ComputePositions(TSurveyElement &element, TComputeKind callKind = TComputeKind::Normal);

// The meter tables (mode hmTables): fills a missing "Up" or "Down" reading from the other one
// (the readings change), places the theodolites T1..T3 and solves the ramp and the 15 m end buoy,
// then evaluates the measures (EvaluateMeasures).
void ComputeTables(TSurveyElement &element);

// The station diagnostic listing of ComputePositions with TComputeKind::Listing: a header line and one line
// per station with X, Y, its three working angles and its orientation. The element is not changed.
std::string StationListing(const TSurveyElement &element);

} // namespace zandavo
