/*
 * Maps the sightings of a recorded job onto the reading cells of a survey element. PlanImport goes
 * through the set-ups in file order, gives each its chosen station, finds each sighting's point by
 * hand assignment or MatchPointId, and gathers horizontal angles per point and reading, and
 * horizontal distances per pair of stations. It keeps one value per cell by the repeat choice and
 * lists every sighting it did not use with its reason. ApplyImport writes such a plan into the
 * element; PlanImport only reads the element.
 */
#include "ReadingsImport.h"

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace zandavo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Upper case without blanks and quotes, numbers without their leading zeros.
std::string IdKey(std::string_view text)
{
    // Examples: "b01" and "B 1" both give "B1", "007" gives "7", "100" keeps its zeros, a lone "0"
    // stays "0". A zero is dropped only when it begins a number and a digit follows. Only ASCII
    // letters are raised.
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '"' || c == '\'' || c == '\t')
            continue;
        const bool startsNumber = key.empty() || !IsDigit(key.back());
        if (c == '0' && startsNumber && i + 1 < text.size() && IsDigit(text[i + 1]))
            continue;
        key += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return key;
}

// 0 for a point that is not one of the three stations.
int StationOfPoint(int point)
{
    if (point == kPointSt1)
        return 1;
    if (point == kPointSt2)
        return 2;
    if (point == kPointSt3)
        return 3;
    return 0;
}

// The slot of the distance between two different stations in either order: 1-2 is 0, 1-3 is 1, 2-3
// is 2.
int DistanceSlot(int a, int b)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    return low == 1 ? (high == 2 ? 0 : 1) : 2;
}

// The sightings met for one cell, in file order.
struct TCollected {
    int point = 0;
    int reading = 0;
    bool angle = true;
    std::vector<long double> values; // element unit (angles) or metres
    // values, radians and lines run in parallel, one entry per sighting; radians feed the circular
    // mean chosen when angle is set.
    std::vector<long double> radians;
    std::vector<int> lines;
    std::string what; // for the report: "G1 from station 2"
};

long double CircleMean(const TCollected &c, TAngleUnit unit)
{
    // Equal values are returned as they are, so a single sighting or identical repeats keep their
    // exact value instead of a round trip through radians.
    if (std::all_of(c.values.begin(), c.values.end(),
                    [&](long double x) { return x == c.values.front(); }))
        return c.values.front();
    // Angles are averaged as unit vectors: 399 gon and 1 gon give 0 gon, where a plain mean would
    // give 200 gon.
    long double s = 0;
    long double k = 0;
    for (const long double r : c.radians) {
        s += std::sin(r);
        k += std::cos(r);
    }
    return FromRadians(unit, NormalizeAngle(3, std::atan2(s, k)));
}

long double Mean(const std::vector<long double> &values)
{
    long double sum = 0;
    for (const long double x : values)
        sum += x;
    // Every gathered cell holds at least one value, so the size is never zero here.
    return sum / (long double)(values.size());
}

} // namespace

std::string ImportRefusal(THomoMode mode, TCourseType courseType)
{
    // An empty result means the import is allowed.
    if (CourseTypeInfo(courseType).meterTables || mode == hmTables)
        return "readings of a recorded job cannot be imported into meter tables";
    if (mode == hmXY || mode == hmGPS)
        return "the element takes coordinates, not the angles of a recorded job";
    return {};
}

std::vector<int> ProposedStations(const TRecordedJob &job, THomoMode mode)
{
    std::vector<int> stations(job.setups.size(), 0);
    // Example: five set-ups in a station mode give 1, 2, 3, 0, 0; in Polar 1, 0, 0, 0, 0.
    const int count = mode == hmPolar ? 1 : 3;
    for (std::size_t i = 0; i < stations.size() && int(i) < count; ++i)
        stations[i] = int(i) + 1;
    return stations;
}

int MatchPointId(std::string_view id, TCourseType courseType)
{
    // An id that keys to nothing matches no point, even one whose name also keys to nothing.
    const std::string wanted = IdKey(id);
    if (wanted.empty())
        return 0;
    for (const int point : PointsOfCourse(courseType, false)) {
        if (IdKey(PointsHomo[std::size_t(point)].name) == wanted
            || (!PointsHomo[std::size_t(point)].label.empty()
                && IdKey(PointsHomo[std::size_t(point)].label) == wanted))
            return point;
    }
    return 0;
}

TImportPlan PlanImport(const TRecordedJob &job, const TSurveyElement &element,
                       const TImportChoices &choices)
{
    TImportPlan plan;
    plan.unused = job.unused;
    const std::string refusal = ImportRefusal(element.mode, element.courseType);
    const bool polar = element.mode == hmPolar;
    std::vector<TCollected> cells;
    std::vector<TCollected> distances;
    std::vector<std::pair<int, std::string>> skipped; // line, reason
    std::vector<int> collectedLines;
    // Appends a sighting to the cell of point and reading, opening the cell the first time; what
    // is stored only then.
    const auto collect = [](std::vector<TCollected> &list, int point, int reading, bool angle,
                            long double value, long double radians, int line,
                            const std::string &what) {
        auto it = std::find_if(list.begin(), list.end(), [&](const TCollected &c) {
            return c.point == point && c.reading == reading;
        });
        if (it == list.end()) {
            list.push_back({point, reading, angle, {}, {}, {}, what});
            it = list.end() - 1;
        }
        it->values.push_back(value);
        it->radians.push_back(radians);
        it->lines.push_back(line);
    };

    for (std::size_t i = 0; i < job.setups.size(); ++i) {
        const TJobSetup &setup = job.setups[i];
        // Set-ups beyond the choices are not imported.
        const int station = i < choices.stations.size() ? choices.stations[i] : 0;
        for (const TJobSighting &s : setup.sightings) {
            const auto skip = [&](std::string reason) { skipped.push_back({s.line, reason}); };
            // With a refusal every sighting is reported with it and nothing is gathered.
            if (!refusal.empty()) {
                skip(refusal);
                continue;
            }
            if (station < 1 || station > 3 || (polar && station != 1)) {
                skip("set-up '" + setup.stationId + "' not imported");
                continue;
            }
            // Hand assignments are looked up by the exact id and win over matching; an assignment
            // of 0 or out of range skips the point without listing its id as unknown.
            const auto byHand = choices.points.find(s.pointId);
            const int point = byHand != choices.points.end()
                                  ? byHand->second
                                  : MatchPointId(s.pointId, element.courseType);
            if (point <= 0 || point >= kPointCount) {
                if (byHand == choices.points.end()
                    && std::find(plan.unknownIds.begin(), plan.unknownIds.end(), s.pointId)
                           == plan.unknownIds.end())
                    plan.unknownIds.push_back(s.pointId);
                skip(byHand != choices.points.end()
                         ? "point '" + s.pointId + "' skipped"
                         : "no point of the course is named '" + s.pointId + "'");
                continue;
            }
            const std::string name(PointLabel(point));
            const long double hz = s.horizontal.In(element.unit);
            const long double hd = s.HorizontalDistance();
            // In Polar reading 0 takes the horizontal angle and reading 1 the horizontal distance,
            // so a sighting without a distance is not used at all.
            if (polar) {
                if (!HasValue(hd)) {
                    skip("no distance: a Polar survey places a point by its distance");
                    continue;
                }
                collect(cells, point, 0, true, hz, s.horizontal.Radians(), s.line, name);
                collect(cells, point, 1, false, hd, 0, s.line, name);
                collectedLines.push_back(s.line);
                continue;
            }
            const int target = StationOfPoint(point);
            if (target == station) {
                skip("station " + std::to_string(station) + " sighting itself");
                continue;
            }
            const std::string what = name + " from station " + std::to_string(station);
            // The reading is the station less one: a sighting from station 2 fills reading 1.
            collect(cells, point, station - 1, true, hz, s.horizontal.Radians(), s.line, what);
            // Direction is ignored: station 1 sighting St2 and station 2 sighting St1 both fill
            // slot 0 and are repeats of one cell.
            if (target != 0 && HasValue(hd))
                collect(distances, 0, DistanceSlot(station, target), false, hd, 0, s.line,
                        "St" + std::to_string(std::min(station, target)) + "-St"
                            + std::to_string(std::max(station, target)));
            collectedLines.push_back(s.line);
        }
    }

    std::set<int> usedLines;
    const auto choose = [&](const std::vector<TCollected> &list, std::vector<TImportedValue> &out) {
        for (const TCollected &c : list) {
            // Mean keeps every line of a cell; First and Last keep one, so only they leave
            // repeated sightings unused.
            TImportedValue value{c.point, c.reading, NoValue, {}};
            switch (choices.repeat) {
            case TRepeatChoice::First:
                value.value = c.values.front();
                value.lines = {c.lines.front()};
                break;
            case TRepeatChoice::Last:
                value.value = c.values.back();
                value.lines = {c.lines.back()};
                break;
            case TRepeatChoice::Mean:
                value.value = c.angle ? CircleMean(c, element.unit) : Mean(c.values);
                value.lines = c.lines;
                break;
            }
            usedLines.insert(value.lines.begin(), value.lines.end());
            out.push_back(std::move(value));
        }
    };
    choose(cells, plan.values);
    choose(distances, plan.distances);

    // Each line looked up here was taken from a sighting's line, so the search finds it.
    const auto sightingOn = [&job](int line) -> const TJobSighting & {
        for (const TJobSetup &setup : job.setups) {
            for (const TJobSighting &s : setup.sightings) {
                if (s.line == line)
                    return s;
            }
        }
        throw std::logic_error("no sighting on the line");
    };
    // A sighting is used when any kept value lists its line; with Mean every gathered line is, so
    // the message names only first or last.
    for (const int line : collectedLines) {
        if (usedLines.count(line) != 0) {
            ++plan.sightingsUsed;
            continue;
        }
        skipped.push_back({line, "repeated sighting of " + sightingOn(line).pointId + ": the "
                                     + (choices.repeat == TRepeatChoice::First ? "first" : "last")
                                     + " is kept"});
    }
    // Counts only the sightings skipped here, not the reader's unused lines.
    plan.sightingsSkipped = int(skipped.size());
    for (const auto &[line, reason] : skipped)
        plan.unused.push_back({line, sightingOn(line).text, reason});
    // Stable, so on a shared line the reader's entry stays before the plan's.
    std::stable_sort(plan.unused.begin(), plan.unused.end(),
                     [](const TJobLine &a, const TJobLine &b) { return a.line < b.line; });
    return plan;
}

void ApplyImport(TSurveyElement &element, const TImportPlan &plan)
{
    for (const TImportedValue &v : plan.values) {
        // No range check: the plan must come from PlanImport for this element, whose points,
        // readings and slots lie in range.
        TPointData &point = element.points[std::size_t(v.point)];
        point.reading[std::size_t(v.reading)] = v.value;
    }
    for (const TImportedValue &d : plan.distances)
        element.stationDistances[std::size_t(d.reading)] = d.value;
    element.recalcNeeded = true;
}

} // namespace zandavo
