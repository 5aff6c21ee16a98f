/*
 * Reads a recorded job written as CSV text: a header line naming the columns, then one sighting
 * per line. ReadHeader turns the header into a TCsvLayout holding each known column's field index,
 * its angle units and a metre factor for distances, or else a problem that refuses the whole job.
 * ReadCsvJob parses each later line with that layout and adds a sighting through AddSighting. It
 * opens a new setup whenever the station field changes, and it lists each line it cannot use in
 * job.unused with a reason. LooksLikeCsvHeader runs the same header reading to tell whether a line
 * could start such a file.
 */
#include "CsvJobReader.h"

#include "AsciiText.h"
#include "LineText.h"
#include "NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zandavo {

namespace {

// These column values also index kColumnNames, TCsvLayout's at and metres arrays, and the values
// array in ReadCsvJob.
enum TColumn { kStation, kPoint, kHz, kV, kSd, kHd, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {"STATION", "POINT", "HZ",
                                                                     "V",       "SD",    "HD"};

// Splits at every separator and trims each field, keeping empty ones. "a;;b" gives three fields,
// and an empty line gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = line.find(separator, from);
        fields.push_back(Trimmed(line.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos)
            return fields;
        from = at + 1;
    }
}

// A ';' anywhere in the header picks ';', otherwise ','. ReadCsvJob also derives the decimal mark
// from this choice.
char SeparatorOf(std::string_view header)
{
    return header.find(';') != std::string_view::npos ? ';' : ',';
}

// A header name and its unit in brackets ("hz [gon]"), both in upper case.
struct THeaderName {
    std::string name;
    std::string unit;
};

// Example: " hz [gon] " gives the name "HZ" and the unit "GON". Without a ']' the unit runs to the
// end of the field, and without a '[' it is empty.
THeaderName SplitHeaderName(std::string_view field)
{
    const std::size_t open = field.find('[');
    if (open == std::string_view::npos)
        return {UpperAscii(Trimmed(field)), {}};
    const std::size_t close = field.find(']', open);
    const std::string_view unit =
        field.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    return {UpperAscii(Trimmed(field.substr(0, open))), UpperAscii(Trimmed(unit))};
}

// Returns the TColumn of an exact upper-case name, or -1 for a column the reader ignores.
int ColumnOf(const std::string &name)
{
    for (int c = 0; c < kColumnCount; ++c) {
        if (name == kColumnNames[std::size_t(c)])
            return c;
    }
    return -1;
}

// at holds each column's field index, or -1 when absent. metres holds the factor that turns a
// distance into metres, which stays 1 unless the unit is FT. A non-empty problem stops the header
// reading.
struct TCsvLayout {
    std::array<int, kColumnCount> at{-1, -1, -1, -1, -1, -1};
    std::optional<TAngleUnit> hzUnit;
    std::optional<TAngleUnit> vUnit;
    std::array<long double, kColumnCount> metres{1, 1, 1, 1, 1, 1};
    std::string problem;
};

// An empty unit gives neither a unit nor a problem, which leaves the choice to the caller's
// fallbacks. An unknown unit sets problem.
std::optional<TAngleUnit> AngleUnitOf(const std::string &unit, std::string &problem)
{
    if (unit.empty())
        return std::nullopt;
    if (unit == "GON" || unit == "GRADES")
        return auGrades;
    if (unit == "DEG")
        return auDecimalDegrees;
    if (unit == "DMS")
        return auMinSecDegrees;
    problem = "unknown angle unit [" + unit + "]";
    return std::nullopt;
}

TCsvLayout ReadHeader(std::string_view header, char separator)
{
    TCsvLayout layout;
    const std::vector<std::string_view> fields = SplitFields(header, separator);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const THeaderName name = SplitHeaderName(fields[i]);
        const int column = ColumnOf(name.name);
        if (column < 0)
            continue;
        // A column named twice is refused at once, before its unit is looked at.
        if (layout.at[std::size_t(column)] >= 0) {
            layout.problem = "the column " + name.name + " is named twice";
            return layout;
        }
        layout.at[std::size_t(column)] = int(i);
        // Angle columns get an optional unit; distance columns take FT (factor 0.3048), M or no
        // unit, and any other unit is a problem.
        if (column == kHz)
            layout.hzUnit = AngleUnitOf(name.unit, layout.problem);
        else if (column == kV)
            layout.vUnit = AngleUnitOf(name.unit, layout.problem);
        else if ((column == kSd || column == kHd) && name.unit == "FT")
            layout.metres[std::size_t(column)] = 0.3048L;
        else if ((column == kSd || column == kHd) && !name.unit.empty() && name.unit != "M")
            layout.problem = "unknown distance unit [" + name.unit + "]";
        if (!layout.problem.empty())
            return layout;
    }
    // Point and hz are the only required columns; station, v, sd and hd may be missing.
    if (layout.at[kPoint] < 0 || layout.at[kHz] < 0)
        layout.problem = "the header names no point or no hz column";
    return layout;
}

// Minutes and seconds of a D.MMSS text below 60.
bool IsDmsText(std::string_view text, char decimal)
{
    const std::size_t at = text.find(decimal);
    if (at == std::string_view::npos)
        return true;
    std::string fraction(text.substr(at + 1));
    // Pads the fraction with zeros to at least four digits. "12.5" then checks minutes 50 and
    // seconds 00, while "12.3075" fails on seconds 75. A text without the decimal mark is whole
    // degrees and passes.
    fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
    return (fraction[0] - '0') * 10 + (fraction[1] - '0') < 60
           && (fraction[2] - '0') * 10 + (fraction[3] - '0') < 60;
}

} // namespace

bool LooksLikeCsvHeader(std::string_view line)
{
    const TCsvLayout layout = ReadHeader(line, SeparatorOf(line));
    return layout.at[kPoint] >= 0 && layout.at[kHz] >= 0;
}

void ReadCsvJob(std::string_view text, TAngleUnit elementUnit, TRecordedJob &job)
{
    std::optional<TCsvLayout> layout;
    char separator = ',';
    int number = 0;
    ForEachLine(text, [&](std::string_view line) {
        ++number;
        // After an error, every remaining line is ignored. Blank lines still advance the line
        // number but are neither header nor data.
        if (!job.Ok() || Trimmed(line).empty())
            return;
        // The first non-blank line is the header, and its separator holds for the whole file.
        if (!layout) {
            separator = SeparatorOf(line);
            layout = ReadHeader(line, separator);
            if (!layout->problem.empty())
                job.error = "CSV header: " + layout->problem;
            return;
        }
        const auto unused = [&](std::string reason) {
            job.unused.push_back({number, JobLineText(line), std::move(reason)});
        };
        // A semicolon file takes ',' as its decimal mark, and a comma file takes '.'.
        const char decimal = separator == ';' ? ',' : '.';
        const std::vector<std::string_view> fields = SplitFields(line, separator);
        const auto field = [&](TColumn column) {
            const int at = layout->at[std::size_t(column)];
            // A column absent from the header, or beyond this line's fields, reads as empty, which
            // counts as no value.
            return at >= 0 && std::size_t(at) < fields.size() ? fields[std::size_t(at)]
                                                              : std::string_view();
        };
        std::array<long double, kColumnCount> values{NoValue, NoValue, NoValue,
                                                     NoValue, NoValue, NoValue};
        for (const TColumn column : {kHz, kV, kSd, kHd}) {
            const std::string_view textValue = field(column);
            if (textValue.empty())
                continue;
            const auto value = ParseJobNumber(textValue, decimal);
            // A V value is read as D.MMSS when its own unit is DMS, or, failing that, the hz unit,
            // or, failing that, the element's unit. An hz value is read that way only when its
            // header unit says DMS.
            const bool dms = (column == kHz && layout->hzUnit == auMinSecDegrees)
                             || (column == kV
                                 && layout->vUnit.value_or(layout->hzUnit.value_or(elementUnit))
                                        == auMinSecDegrees);
            // The first unreadable value makes the whole line unused. For example, hz "12.75" in a
            // DMS column fails, since its minutes read 75.
            if (!value || (dms && !IsDmsText(textValue, decimal)))
                return unused("damaged line: the " + std::string(kColumnNames[column]) + " value '"
                              + std::string(textValue) + "' is not a number");
            // Distances are scaled to metres, while angles keep their factor of 1.
            values[column] = *value * layout->metres[column];
        }
        TJobSighting sighting;
        sighting.line = number;
        sighting.text = JobLineText(line);
        sighting.pointId = std::string(field(kPoint));
        // The point id is checked before the angle, so a line missing both is listed for its point
        // id.
        if (sighting.pointId.empty())
            return unused("no point id");
        if (!HasValue(values[kHz]))
            return unused("no horizontal angle");
        const TAngleUnit hzUnit = layout->hzUnit.value_or(elementUnit);
        sighting.horizontal = {values[kHz], hzUnit};
        sighting.vertical = {values[kV], layout->vUnit.value_or(hzUnit)};
        // Vertical angles read from CSV are always marked as zenith angles.
        sighting.zenith = true;
        // A distance of 0 is stored as no distance.
        sighting.slopeDistance = values[kSd] == 0 ? NoValue : values[kSd];
        sighting.horizontalDistance = values[kHd] == 0 ? NoValue : values[kHd];
        const std::string station(field(kStation));
        // A new setup starts when the station text differs from the last setup's, or when there is
        // no setup yet. Without a station column, no setup is opened here.
        if (layout->at[kStation] >= 0
            && (job.setups.empty() || job.setups.back().stationId != station))
            job.setups.push_back({number, station, {}});
        AddSighting(job, std::move(sighting));
    });
    // A file with only blank lines, or with nothing at all, is refused.
    if (job.Ok() && !layout)
        job.error = "the CSV file has no header";
}

} // namespace zandavo
