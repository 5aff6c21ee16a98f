/*
 * Detects a job's format from its first non-blank line and hands the text to the GSI, SDR33 or CSV
 * reader, which all fill one TRecordedJob through AddSighting, JobLineText and ParseJobNumber.
 * ReadRecordedJob turns an unknown format or a job without sightings into a whole-file error. The
 * angle and distance conversions of sightings are here too.
 */
#include "RecordedJob.h"

#include "AngleUnits.h"
#include "AsciiText.h"
#include "CsvJobReader.h"
#include "GsiJobReader.h"
#include "LineText.h"
#include "NumberText.h"
#include "Sdr33JobReader.h"

#include <charconv>
#include <cmath>

namespace zandavo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string_view FirstLine(std::string_view text)
{
    // Empty when the text has no non-blank line.
    std::string_view first;
    ForEachLine(text, [&first](std::string_view line) {
        if (first.empty() && !Trimmed(line).empty())
            first = line;
    });
    return first;
}

// "11" to "88", four index or unit characters, a sign: the first word of a GSI block.
bool StartsGsiWord(std::string_view line)
{
    // Example: "110001+0000A012" passes: two digits, "0001", then the sign.
    if (line.size() < 7 || !IsDigit(line[0]) || !IsDigit(line[1]))
        return false;
    for (std::size_t i = 2; i < 6; ++i) {
        if (!IsDigit(line[i]) && line[i] != '.' && line[i] != ' ')
            return false;
    }
    return line[6] == '+' || line[6] == '-';
}

} // namespace

std::string_view JobFormatName(TJobFormat format)
{
    switch (format) {
    case TJobFormat::Gsi8:
        return "GSI-8";
    case TJobFormat::Gsi16:
        return "GSI-16";
    case TJobFormat::Sdr33:
        return "SDR33";
    case TJobFormat::Csv:
        return "CSV";
    case TJobFormat::Unknown:
        break;
    }
    return "unknown";
}

long double TJobAngle::Radians() const { return Present() ? ToRadians(unit, value) : NoValue; }

long double TJobAngle::In(TAngleUnit target) const
{
    // NoValue passes through, and equal units skip a round trip through radians.
    if (!Present() || unit == target)
        return value;
    return FromRadians(target, Radians());
}

long double TJobSighting::HorizontalDistance() const
{
    // A recorded horizontal distance wins over one reduced from the slope distance.
    if (HasValue(horizontalDistance))
        return horizontalDistance;
    if (!HasValue(slopeDistance) || !vertical.Present())
        return NoValue;
    const long double v = vertical.Radians();
    // Example: slope 100 m at zenith 100 gon gives 100 m, at zenith 60 degrees 86.603 m; an angle
    // from the horizontal takes the cosine.
    return slopeDistance * (zenith ? std::sin(v) : std::cos(v));
}

std::size_t TRecordedJob::SightingCount() const
{
    std::size_t count = 0;
    for (const TJobSetup &setup : setups)
        count += setup.sightings.size();
    return count;
}

TJobFormat DetectJobFormat(std::string_view bytes)
{
    const std::string_view first = FirstLine(DecodeText(bytes).text);
    // GSI words have digits, dots or blanks where SDR records have capitals, so the tests cannot
    // both match; a CSV header is tried only when neither does.
    if (first.size() > 1 && first[0] == '*' && StartsGsiWord(first.substr(1)))
        return TJobFormat::Gsi16;
    if (StartsGsiWord(first))
        return TJobFormat::Gsi8;
    // SDR records begin with their type (two digits) and a derivation code ("NM", "F1").
    if (first.size() >= 4 && IsDigit(first[0]) && IsDigit(first[1]) && IsUpper(first[2])
        && (IsUpper(first[3]) || IsDigit(first[3])))
        return TJobFormat::Sdr33;
    if (LooksLikeCsvHeader(first))
        return TJobFormat::Csv;
    return TJobFormat::Unknown;
}

TRecordedJob ReadRecordedJob(std::string_view bytes, TAngleUnit elementUnit)
{
    TRecordedJob job;
    job.format = DetectJobFormat(bytes);
    const std::string_view text = DecodeText(bytes).text;
    switch (job.format) {
    case TJobFormat::Gsi8:
    case TJobFormat::Gsi16:
        ReadGsiJob(text, job);
        break;
    case TJobFormat::Sdr33:
        ReadSdr33Job(text, job);
        break;
    case TJobFormat::Csv:
        ReadCsvJob(text, elementUnit, job);
        break;
    case TJobFormat::Unknown:
        job.error = "not a recorded job: neither GSI blocks, SDR33 records nor a CSV header "
                    "naming the columns point and hz";
        return job;
    }
    // A reader's error stays; a readable job without sightings still fails.
    if (job.Ok() && job.SightingCount() == 0)
        job.error = "the job holds no sighting";
    return job;
}

void AddSighting(TRecordedJob &job, TJobSighting sighting)
{
    // A file with no set-up yet gets one at the first sighting's line, with no station id.
    if (job.setups.empty())
        job.setups.push_back({sighting.line, {}, {}});
    job.setups.back().sightings.push_back(std::move(sighting));
}

std::string JobLineText(std::string_view line)
{
    constexpr std::size_t kLongest = 100;
    line = Trimmed(line);
    if (line.size() <= kLongest)
        return std::string(line);
    return std::string(line.substr(0, kLongest)) + "...";
}

std::optional<long double> ParseJobNumber(std::string_view text, char decimal)
{
    text = Trimmed(text);
    bool negative = false;
    // Only one sign is taken; a second one fails the first-character test.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !(IsDigit(text.front()) || text.front() == decimal))
        return std::nullopt;
    std::string plain(text);
    // Example with decimal ',': "-12,5" becomes 12.5, then -12.5; "1.234,5" is refused.
    for (char &c : plain) {
        if (c == decimal)
            c = '.';
        else if (c == '.')
            return std::nullopt; // a full stop where the decimal is a comma: a grouped number
    }
    double value = 0;
    // The whole text must be one fixed-format number, without exponent, and finite.
    const auto [end, ec] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    // Checked whole; read as a typed number is, so that both give the same extended value.
    const long double exact = ReadNumberField(plain);
    return negative ? -exact : exact;
}

} // namespace zandavo
