/*
 * Reads an SDR33 job text record by record into a TRecordedJob, keeping the angle and distance
 * units from the 00 and 01 records in a TSdrUnits that later 09 observations are read with. Fields
 * are cut by fixed 1-based columns through Field, numbers parsed by Number, and angles tagged with
 * their unit by Angle, with mils turned to radians. Each observation becomes a sighting added
 * through AddSighting, after turning face 2 readings to face 1 and opening a new set-up when the
 * observing station changes. A bad unit or a missing header stores an error with the line number,
 * and the job's later lines are skipped once it is no longer Ok.
 */
#include "Sdr33JobReader.h"

#include "AngleUnits.h"
#include "AsciiText.h"
#include "LineText.h"

#include <optional>
#include <string>

namespace zandavo {

namespace {

// Metres in one international foot, so 100 feet read as 30.48 m.
constexpr long double kFoot = 0.3048L;

// Columns first to last (1-based) of a record, trimmed; empty beyond the record's end.
std::string_view Field(std::string_view record, std::size_t first, std::size_t last)
{
    // A record that ends before the field gives an empty field, while substr clips a field the
    // record only partly covers: for a 41-character record, Field(41, 42) holds just column 41.
    if (record.size() < first)
        return {};
    return Trimmed(record.substr(first - 1, last - first + 1));
}

// Starts as degrees, metres and zenith angles; record 00 sets the first two and record 01 the
// vertical mode, so a job without record 01 is read as zenith angles.
struct TSdrUnits {
    TAngleUnit angle = auDecimalDegrees;
    bool mils = false;
    long double metresPerUnit = 1;
    bool zenith = true;
};

// A number field: absent when blank, nothing when it is not a number.
std::optional<long double> Number(std::string_view field, bool &damaged)
{
    // A blank field is absent, not damaged, and the caller then tests it with HasValue.
    if (field.empty())
        return NoValue;
    const auto value = ParseJobNumber(field);
    // The flag stays set across calls, so one bad field of three marks the whole observation
    // damaged.
    if (!value)
        damaged = true;
    return value;
}

TJobAngle Angle(long double value, const TSdrUnits &units)
{
    if (!HasValue(value))
        return {};
    // 6400 mils make a turn, so 1600 mils become π/2 in radians.
    if (units.mils)
        return {value * 2 * kPi / 6400, auRadians};
    return {value, units.angle};
}

} // namespace

void ReadSdr33Job(std::string_view text, TRecordedJob &job)
{
    TSdrUnits units;
    bool header = false;
    int number = 0;
    ForEachLine(text, [&](std::string_view record) {
        ++number;
        // Blank lines are skipped but still counted, so the numbers given in errors and unused
        // entries match the text's lines.
        if (!job.Ok() || Trimmed(record).empty())
            return;
        // Units are never guessed: without them no value of the job can be read.
        const auto refuse = [&](const std::string &problem) {
            job.error = "line " + std::to_string(number) + ": " + problem;
        };
        const auto unused = [&](std::string reason) {
            job.unused.push_back({number, JobLineText(record), std::move(reason)});
        };
        // Four columns are needed for the type and the derivation code.
        if (record.size() < 4)
            return unused("damaged record: too short");
        const std::string type(record.substr(0, 2));
        const std::string code(record.substr(2, 2));
        if (type == "00") {
            const std::string_view angle = Field(record, 41, 41);
            const std::string_view distance = Field(record, 42, 42);
            // Both units are checked before any is kept, so a header with one bad unit leaves
            // header false and the units unchanged.
            if (angle != "1" && angle != "2" && angle != "4")
                return refuse("damaged header: angle unit '" + std::string(angle) + "'");
            if (distance != "1" && distance != "2")
                return refuse("damaged header: distance unit '" + std::string(distance) + "'");
            header = true;
            units.mils = angle == "4";
            units.angle = angle == "2" ? auGrades : auDecimalDegrees;
            units.metresPerUnit = distance == "2" ? kFoot : 1;
            return;
        }
        if (type == "01") {
            // A blank vertical-mode column counts as zenith, the default.
            const std::string_view mode = Field(record, 51, 51);
            if (mode == "2")
                units.zenith = false;
            else if (mode == "1" || mode.empty())
                units.zenith = true;
            else
                return refuse("damaged instrument record: vertical angle mode '" + std::string(mode)
                              + "'");
            return;
        }
        if (type == "02") {
            const std::string_view station = Field(record, 5, 20);
            if (station.empty())
                return unused("damaged station record: no station id");
            job.setups.push_back({number, std::string(station), {}});
            return;
        }
        // Returns without adding an unused entry, unlike the other unread types.
        if (type == "03")
            return; // height of the target: not needed
        if (type != "09") {
            job.unused.push_back(
                {number, JobLineText(record), "record " + type + " holds no sighting", false});
            return;
        }
        // Units only become known at record 00, so an observation before it refuses the job rather
        // than being read in default units.
        if (!header)
            return refuse("an observation before the header (record 00) that gives the units");
        // The horizontal angle field ends at column 84, so a shorter record cannot hold it whole.
        if (record.size() < 84)
            return unused("damaged observation: cut short");
        bool damaged = false;
        const auto slope = Number(Field(record, 37, 52), damaged);
        const auto vertical = Number(Field(record, 53, 68), damaged);
        const auto horizontal = Number(Field(record, 69, 84), damaged);
        if (damaged)
            return unused("damaged observation: a value is not a number");
        TJobSighting sighting;
        sighting.line = number;
        sighting.text = JobLineText(record);
        sighting.pointId = std::string(Field(record, 21, 36));
        if (sighting.pointId.empty())
            return unused("no target point id");
        if (!HasValue(*horizontal))
            return unused("no horizontal angle");
        sighting.zenith = units.zenith;
        sighting.horizontal = Angle(*horizontal, units);
        sighting.vertical = Angle(*vertical, units);
        // A zero slope distance is treated as no distance; 100 in feet becomes 30.48.
        if (HasValue(*slope) && *slope != 0)
            sighting.slopeDistance = *slope * units.metresPerUnit;
        if (code == "F2") {
            // The telescope turned over: half a turn on the horizontal circle, the vertical
            // angle mirrored.
            const TAngleUnit unit = sighting.horizontal.unit;
            // Adds half a turn and normalizes: a face 2 horizontal of 10° becomes 190°.
            sighting.horizontal.value =
                FromRadians(unit, NormalizeAngle(3, sighting.horizontal.Radians() + kPi));
            if (sighting.vertical.Present()) {
                const long double v = sighting.vertical.Radians();
                // A zenith angle is mirrored about the full turn, 270° becoming 90°, while a
                // horizontal-mode vertical angle only changes sign, 5° becoming −5°; both angles
                // came from Angle with the same units, so the horizontal unit fits the vertical
                // too.
                sighting.vertical.value =
                    FromRadians(unit, units.zenith ? NormalizeAngle(3, 2 * kPi - v) : -v);
            }
        }
        // An observation from another station than the set-up's starts a set-up of its own.
        const std::string_view from = Field(record, 5, 20);
        // With a 02 record for station A, a 09 from station B opens a set-up B at this line; a
        // blank station column adds the sighting to the last set-up.
        if (!from.empty() && (job.setups.empty() || job.setups.back().stationId != from))
            job.setups.push_back({number, std::string(from), {}});
        AddSighting(job, std::move(sighting));
    });
}

} // namespace zandavo
