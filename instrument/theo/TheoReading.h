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

// The value of a field in a record, divided by its factor; nothing when the field is unreadable:
// no start position and a start text absent from the record, a span past the record's end, no
// digits or other characters than a sign and digits (and a full stop for decimal fields).
std::optional<long double> ExtractField(std::string_view record, const TTheoField &field);

// The reading of a record, or nothing when the record has no horizontal angle. A distance of
// exactly 0 (an angle-only shot) is absent.
std::optional<TTheoReading> ProcessRecord(std::string_view record,
                                          const TTheoConfiguration &configuration);

// A reading as one line of TAB-separated texts: point, horizontal angle, vertical angle, slope
// distance, horizontal distance, vertical mode; absent values are empty.
std::string ReadingLine(const TTheoReading &reading);

} // namespace zandavo
