#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "RecordedJob.h"
#include "SurveyElement.h"

namespace zandavo {

// Which sighting of a point seen more than once from one station is kept.
enum class TRepeatChoice { First, Last, Mean };

// The user's choices for mapping a job onto a survey element.
struct TImportChoices {
    // Per set-up of the job: the station it was (1 to 3; in Polar 1 is the instrument), 0 not
    // imported.
    std::vector<int> stations;
    TRepeatChoice repeat = TRepeatChoice::First;
    // Point ids that name no point of the course, assigned by hand: catalogue index, 0 skipped.
    std::map<std::string, int> points;
};

// Whether readings can be imported into an element of this mode (stations and Polar), else why not.
std::string ImportRefusal(THomoMode mode, TCourseType courseType);

// The stations of the set-ups in file order: 1, 2, 3 in the station modes (later set-ups not
// imported); the first set-up only in Polar.
std::vector<int> ProposedStations(const TRecordedJob &job, THomoMode mode);

// The catalogue index of the point of the course an id names, 0 when none: the name or label of
// a point that takes readings, ignoring letter case, blanks, quotes and leading zeros of numbers
// ("b01" is "B 1", "gate cam 1" is "Tr1").
int MatchPointId(std::string_view id, TCourseType courseType);

// One reading cell the import writes: Reading 1 to 3 (reading 0 to 2) of a point, or a station
// distance (point 0, reading 0 St1-St2, 1 St1-St3, 2 St2-St3).
struct TImportedValue {
    int point = 0;
    int reading = 0;
    long double value = NoValue;
    std::vector<int> lines; // the sightings it comes from
};

struct TImportPlan {
    std::vector<TImportedValue> values;
    std::vector<TImportedValue> distances;
    std::vector<TJobLine> unused;        // the reader's, then the sightings not used, by line
    std::vector<std::string> unknownIds; // ids that name no point, in file order, once each
    int sightingsUsed = 0;
    int sightingsSkipped = 0;
};

// What the job gives the element with these choices. Nothing of the element changes.
TImportPlan PlanImport(const TRecordedJob &job, const TSurveyElement &element,
                       const TImportChoices &choices);

// Writes the plan's readings and distances and asks for a recalculation.
void ApplyImport(TSurveyElement &element, const TImportPlan &plan);

} // namespace zandavo
