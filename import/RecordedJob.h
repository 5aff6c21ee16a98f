#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UnitHomo.h"

namespace zandavo {

// The formats of a job recorded in an instrument's memory.
enum class TJobFormat { Unknown, Gsi8, Gsi16, Sdr33, Csv };

std::string_view JobFormatName(TJobFormat format);

// An angle as the file gives it, in the file's unit (mils are given in radians).
struct TJobAngle {
    long double value = NoValue;
    TAngleUnit unit = auGrades;

    bool Present() const { return HasValue(value); }
    long double Radians() const;
    // The value in another unit; unchanged when the units agree.
    long double In(TAngleUnit target) const;
};

// One sighting of a point from a set-up. Distances in metres, NoValue when absent.
struct TJobSighting {
    int line = 0;     // 1-based line of the file
    std::string text; // the line, shortened for a report
    std::string pointId;
    TJobAngle horizontal;
    TJobAngle vertical;
    bool zenith = true; // the vertical angle from the zenith, else from the horizontal
    long double slopeDistance = NoValue;
    long double horizontalDistance = NoValue;

    // The horizontal distance as recorded, else reduced from the slope distance.
    long double HorizontalDistance() const;
};

// An instrument set-up and the sightings taken from it, in file order.
struct TJobSetup {
    int line = 0;
    std::string stationId; // empty when the file names none
    std::vector<TJobSighting> sightings;
};

// A line the reader did not use, and why.
struct TJobLine {
    int line = 0;
    std::string text;
    std::string reason;
    bool skipped = true; // a sighting or a damaged record; false: a record that holds none
};

struct TRecordedJob {
    TJobFormat format = TJobFormat::Unknown;
    std::vector<TJobSetup> setups;
    std::vector<TJobLine> unused;
    std::string error; // the file as a whole cannot be read

    bool Ok() const { return error.empty(); }
    std::size_t SightingCount() const;
};

// The format of a job from its content (the first line that is not blank).
TJobFormat DetectJobFormat(std::string_view bytes);

// Reads a recorded job. A damaged record is never guessed at: it is an unused line with its
// reason. Angles of a CSV file without a unit in its header are in elementUnit.
TRecordedJob ReadRecordedJob(std::string_view bytes, TAngleUnit elementUnit);

// For the readers: adds a sighting to the last set-up, opening one without a station when there
// is none yet.
void AddSighting(TRecordedJob &job, TJobSighting sighting);

// Byte-text helpers of the readers.
std::string JobLineText(std::string_view line); // shortened for a report
// A signed decimal number with a full stop (or the given decimal character); nothing otherwise.
std::optional<long double> ParseJobNumber(std::string_view text, char decimal = '.');

} // namespace zandavo
