/*
 * Imports a recorded instrument job into a survey element built from the first two bytes, and
 * checks each step. ReadRecordedJob reads or refuses the bytes, ProposedStations and PlanImport
 * decide where the sightings go, and ApplyImport writes the plan before CheckRecalculation runs.
 * Byte 0 holds three selectors: modulo 5 the element mode, divided by 5 then modulo 4 the angle
 * unit, and divided by 20 then modulo 3 the repeat choice. Byte 1 is the course type.
 */
#include "ReadingsImportProperties.h"

#include <cmath>
#include <cstdint>
#include <set>

#include "FuzzCheck.h"
#include "ReadingsImport.h"
#include "RecordedJob.h"
#include "SurveyProperties.h"

namespace zandavo::fuzz {

namespace {

// A value passes when it is empty (HasValue false) or finite, so NaN and infinities fail.
bool Sound(long double x) { return !HasValue(x) || std::isfinite(x); }

} // namespace

void CheckReadingsImportInput(std::string_view input)
{
    if (input.size() < 2)
        return;
    const auto selector = std::uint8_t(input[0]);
    const auto courseType = TCourseType(std::uint8_t(input[1]) % kCourseTypeCount);
    if (courseType == ctDirectMethodTables)
        return;
    const std::string_view bytes = input.substr(2);
    // These are the five modes an import is tried with, and selector % 5 picks one.
    constexpr THomoMode kModes[] = {hmPolar, hm3Stations, hmStations12, hmStations13, hmStations23};
    TSurveyElement element(courseType);
    // Example: selector 47 gives kModes[2] (hmStations12), unit 47 / 5 = 9, 9 % 4 = 1, and repeat
    // choice 47 / 20 = 2.
    element.mode = kModes[selector % 5];
    element.unit = TAngleUnit(selector / 5 % 4);

    const TRecordedJob job = ReadRecordedJob(bytes, element.unit);
    if (!job.Ok()) {
        Check(!job.error.empty(), "a refused job says nothing");
        return;
    }
    Check(job.format != TJobFormat::Unknown, "a job of no format is read");
    Check(job.SightingCount() > 0, "a job without a sighting is read");
    // Holds the line numbers seen so far across all setups, so that each sighting comes from its
    // own line.
    std::set<int> lines;
    for (const TJobSetup &setup : job.setups) {
        for (const TJobSighting &s : setup.sightings) {
            Check(lines.insert(s.line).second, "two sightings on one line");
            Check(!s.pointId.empty(), "a sighting without a point id");
            Check(s.horizontal.Present(), "a sighting without a horizontal angle");
            // Covers the raw values, the distance HorizontalDistance() derives, and the horizontal
            // angle converted to the element's unit.
            for (const long double x :
                 {s.horizontal.value, s.vertical.value, s.slopeDistance, s.horizontalDistance,
                  s.HorizontalDistance(), s.horizontal.In(element.unit)})
                Check(Sound(x), "a sighting holds a NaN or an infinity");
        }
    }
    for (const TJobLine &line : job.unused) {
        Check(!line.reason.empty(), "an unused line without its reason");
        // A line listed unused must not also have given a sighting.
        Check(lines.count(line.line) == 0, "a line both read and unused");
    }

    TImportChoices choices;
    choices.stations = ProposedStations(job, element.mode);
    choices.repeat = TRepeatChoice(selector / 20 % 3);
    const TImportPlan plan = PlanImport(job, element, choices);
    // The plan's used and skipped counts must add up to the job's sighting count.
    Check(std::size_t(plan.sightingsUsed + plan.sightingsSkipped) == job.SightingCount(),
          "a sighting is neither written nor listed unused");
    for (const TImportedValue &v : plan.values) {
        // Point indices must lie between 1 and kPointCount - 1, so point 0 is rejected; reading
        // indices must lie between 0 and 2.
        Check(v.point > 0 && v.point < kPointCount && v.reading >= 0 && v.reading < 3,
              "a reading outside the element");
        Check(Sound(v.value), "an imported reading is a NaN or an infinity");
    }
    for (const TImportedValue &d : plan.distances)
        Check(d.reading >= 0 && d.reading < 3 && Sound(d.value),
              "an imported station distance outside the element or not finite");
    ApplyImport(element, plan);
    element.ApplyDefaultBuoyDiameters(); // as the editor does when it shows the readings
    CheckRecalculation(element);
}

} // namespace zandavo::fuzz
