#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UnitHomo.h"

namespace zandavo {

enum class TTheoStopBits { One, OneAndHalf, Two };
enum class TTheoParity { None, Odd, Even };

// How a value is written in its field.
enum class TTheoFieldFormat {
    Integer, // a signed decimal integer, divided by the factor
    Decimal, // a signed decimal number with a full stop, divided by the factor
    Dms,     // D..DMMSS integer over a factor of 10^k (k >= 4), given as decimal degrees
};

// Where a value stands in a record: after the start text, or at a 1-based position counted from
// the record's first byte (pointing at the start text when there is one).
struct TTheoField {
    std::string start;
    int startPos = 0;
    int length = 0;
    long double factor = 1; // divisor; a factor of 0 reads as 1
    TTheoFieldFormat format = TTheoFieldFormat::Integer;

    bool operator==(const TTheoField &) const = default;
};

// A theodolite profile (".theo" file): line settings, record framing, acknowledgement, trigger and
// the five fields of a reading. Texts are decoded bytes.
struct TTheoConfiguration {
    int baudRate = 4800;
    int dataBits = 8;
    TTheoStopBits stopBits = TTheoStopBits::One;
    TTheoParity parity = TTheoParity::None;

    std::string start;           // starts a record; empty: a record starts at the first byte
    std::string end;             // ends a record (part of it)
    int length = 0;              // record length when there is no end text
    std::string acknowledgement; // sent after each record that gives a reading
    bool acknowledgeAll = false; // sent after every record, whole or not
    std::string triggerCommand;  // makes the instrument measure
    std::string triggerAnswer;   // what the instrument answers to the command

    TTheoField pointNumber;
    TTheoField horizontalAngle;
    TTheoField verticalAngle;
    TTheoField slopeDistance;
    TTheoField horizontalDistance;
    char verticalMode = 'H'; // 'V': zenith angle; 'H': measured from the horizontal

    // The unit of both angles as decoded ([HorzAngle] Unit); unknown when the profile does not
    // say. Where a record marks its unit, the text that stands at a 1-based position of a record
    // in that unit ([HorzAngle] UnitPos, UnitText: the "2" of a GSI word, the "g" of Topcon).
    std::optional<TAngleUnit> angleUnit;
    int angleUnitPos = 0;
    std::string angleUnitText;

    // Records can be cut: there is an end text or a positive length.
    bool CanFrame() const { return !end.empty() || length > 0; }
    bool operator==(const TTheoConfiguration &) const = default;
};

// Reads a profile's text; what is missing or unreadable takes its default.
TTheoConfiguration ReadTheoConfiguration(std::string_view text);

// "Grades" (or "Gon"), "Degrees" (decimal) or "DMS" (D.MMSS), letter case ignored; nothing else.
std::optional<TAngleUnit> ProfileAngleUnit(std::string_view text);

// The line speeds a profile may name; any other text gives 9600.
int ProfileBaudRate(std::string_view text);

} // namespace zandavo
