#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TheoConfiguration.h"
#include "UnitHomo.h"

namespace zandavo {

// One reading decoded from a record, in the instrument's units divided by the factors. An absent
// value is NoValue (an absent point number 0).
struct TTheoReading {
    int pointNumber = 0;
    long double horizontalAngle = NoValue;
    long double verticalAngle = NoValue;
    long double slopeDistance = NoValue;
    long double horizontalDistance = NoValue;
    char verticalMode = 'H';

    bool operator==(const TTheoReading &) const = default;
};

// What a field of a record holds. An instrument marks a value it could not measure with letters
// ("E103") or leaves it blank: the value is absent and the record may still be good. A field that
// cuts through a run of digits, runs past the record's end or mixes a number with other
// characters shows that the record is not the one the profile describes.
enum class TTheoFieldState { Absent, Value, Cut, Damaged };

struct TTheoFieldRead {
    TTheoFieldState state = TTheoFieldState::Absent;
    long double value = 0; // divided by the factor, when state is Value
};

// D..DMMSS over 10^k (k >= 4 decimals, the last k - 4 of them tenths, hundredths... of seconds)
// into decimal degrees; nothing when the factor is no such power or the minutes or seconds are 60
// or more. Shared by the profile fields and the words of recorded jobs.
std::optional<long double> DmsValue(long long raw, long double factor);

// Whether the profile says where the field stands.
bool IsDescribed(const TTheoField &field);

// Reads a field from a record's data (the record without its end text).
TTheoFieldRead ReadTheoField(std::string_view data, const TTheoField &field);

// The value of a field in a record, divided by its factor; nothing when the field is absent, cut
// or damaged.
std::optional<long double> ExtractField(std::string_view record, const TTheoField &field);

// What the receiving element needs of a reading beyond the two angles.
struct TTheoNeeds {
    bool distance = false; // a polar survey places a point by its distance
    // The element's angle unit: angles in another unit the profile states are converted to it.
    std::optional<TAngleUnit> angleUnit;
};

// The reading of a record, or the reason why the record gives none (its problem). A record gives
// a reading only when it is whole: no longer than a length configured beside the end text, no longer than the profile can
// describe, every field it holds a number or absent, both angles present (the vertical one when
// the profile describes it), its angles marked in the profile's unit where records mark it, and a
// distance when the receiver needs one. A distance of exactly 0 (an angle-only shot) is absent.
// Angles in the profile's stated unit are converted to the receiver's.
struct TTheoCheck {
    std::optional<TTheoReading> reading;
    std::string problem;
};
TTheoCheck CheckRecord(std::string_view record, const TTheoConfiguration &configuration,
                       TTheoNeeds needs = {});

// The reading of a record when it is whole (CheckRecord).
std::optional<TTheoReading> ProcessRecord(std::string_view record,
                                          const TTheoConfiguration &configuration);

// The longest record the profile can describe: its configured length (with an end text, records
// may be shorter: an optional check sum), else twice what its fields
// reach (a record may carry words no field reads, such as a check sum) and the end text.
std::size_t LongestRecord(const TTheoConfiguration &configuration);

// A reading as one line of TAB-separated texts: point, horizontal angle, vertical angle, slope
// distance, horizontal distance, vertical mode; absent values are empty.
std::string ReadingLine(const TTheoReading &reading);

} // namespace zandavo
