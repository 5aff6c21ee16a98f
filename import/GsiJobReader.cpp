/*
 * Turns GSI-8 or GSI-16 text into the set-ups and sightings of a recorded job, one block a line.
 * ReadGsiJob checks each line's width marker against the job's format and hands the rest to
 * ReadBlock, which cuts fixed-width words and sends each known index to PointId, ReadAngle or
 * ReadDistance. A block with a station word opens a set-up; any other block needs a point id and a
 * horizontal angle and goes to AddSighting. A problem anywhere in a block puts the whole line into
 * job.unused with its reason, so no part of a damaged block is kept.
 */
#include "GsiJobReader.h"

#include "AngleUnits.h"
#include "AsciiText.h"
#include "LineText.h"
#include "NumberText.h"
#include "TheoReading.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace zandavo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A scaled integer as a decimal text read like a typed number: 12345670 with 5 decimals is
// 123.4567, the same extended value as the typed text.
long double Scaled(long long raw, int decimals)
{
    // Pads to at least decimals+1 digits so a digit always stands before the point: raw 123 with 5
    // decimals becomes "000123", then "0.00123". The sign is taken off here and put back after
    // reading.
    std::string digits = std::to_string(raw < 0 ? -raw : raw);
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    const long double value = ReadNumberField(digits);
    return raw < 0 ? -value : value;
}

struct TGsiWord {
    int index = 0;
    char unit = ' ';
    std::string_view data; // sign included
};

struct TGsiBlock {
    std::optional<std::string> pointId;
    TJobSighting sighting;
    bool station = false;
    std::string problem;
};

// Accepts a sign followed by one or more digits only; blanks, a decimal point or a bare sign give
// nothing, and the block is then refused.
std::optional<long long> WordInteger(std::string_view data)
{
    if (data.size() < 2 || !std::all_of(data.begin() + 1, data.end(), IsDigit))
        return std::nullopt;
    return ParseDecimal(data);
}

// The point id of word 11: its data without the sign and the zeros that pad it.
std::string PointId(std::string_view data)
{
    // Leading zeros go but one character always stays: "+00000000" gives "0", "+0000A012" gives
    // "A012".
    std::string_view id = Trimmed(data.substr(1));
    while (id.size() > 1 && id.front() == '0')
        id.remove_prefix(1);
    return std::string(id);
}

// Returns an empty string on success and a reason otherwise; angle is written only on success.
std::string ReadAngle(const TGsiWord &word, TJobAngle &angle)
{
    const auto raw = WordInteger(word.data);
    if (!raw)
        return "word " + std::to_string(word.index) + " is not a number";
    switch (word.unit) {
    case '2':
        angle = {Scaled(*raw, 5), auGrades};
        return {};
    case '3':
        angle = {Scaled(*raw, 5), auDecimalDegrees};
        return {};
    case '4':
        if (const auto degrees = DmsValue(*raw, 100000)) {
            angle = {*degrees, auDecimalDegrees};
            return {};
        }
        return "word " + std::to_string(word.index) + " holds minutes or seconds of 60 or more";
    case '5':
        // Mils have 6400 to the circle and are kept as radians: raw 16000000 is 1600.0000 mil,
        // which is pi/2.
        angle = {Scaled(*raw, 4) * 2 * kPi / 6400, auRadians};
        return {};
    default:
        return "word " + std::to_string(word.index) + " has the angle unit digit '" + word.unit
               + "'";
    }
}

// The distance units of a word's unit digit: decimals of the number and metres per unit.
struct TGsiDistanceUnit {
    char digit;
    int decimals;
    long double metres;
};
constexpr long double kFoot = 0.3048L;
// Digits 0 and 1 are metres and feet in thousandths, 6 and 7 the same in ten-thousandths, 8 metres
// in hundred-thousandths; any other digit refuses the block.
constexpr TGsiDistanceUnit kDistanceUnits[] = {
    {'0', 3, 1}, {'1', 3, kFoot}, {'6', 4, 1}, {'7', 4, kFoot}, {'8', 5, 1}};

std::string ReadDistance(const TGsiWord &word, long double &metres)
{
    const auto raw = WordInteger(word.data);
    if (!raw)
        return "word " + std::to_string(word.index) + " is not a number";
    const auto unit = std::find_if(std::begin(kDistanceUnits), std::end(kDistanceUnits),
                                   [&](const TGsiDistanceUnit &u) { return u.digit == word.unit; });
    if (unit == std::end(kDistanceUnits))
        return "word " + std::to_string(word.index) + " has the distance unit digit '" + word.unit
               + "'";
    metres = Scaled(*raw, unit->decimals) * unit->metres;
    // A zero distance counts as absent, so HorizontalDistance and the Polar import see no distance
    // for the shot.
    if (metres == 0)
        metres = NoValue; // an angle-only shot
    return {};
}

TGsiBlock ReadBlock(std::string_view line, std::size_t dataSize)
{
    TGsiBlock block;
    // Index (2), information characters (4), sign and data: 15 characters a word in GSI-8, 23 in
    // GSI-16.
    const std::size_t wordSize = 7 + dataSize;
    std::size_t at = 0;
    // Blanks between words are skipped, and each word must end at the line's end or before a
    // blank. A repeated index overwrites what an earlier word of the block set.
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        if (at + wordSize > line.size()) {
            block.problem = "block cut short";
            return block;
        }
        const std::string_view text = line.substr(at, wordSize);
        at += wordSize;
        if (at < line.size() && line[at] != ' ') {
            block.problem = "a word runs into the next";
            return block;
        }
        if (!IsDigit(text[0]) || !IsDigit(text[1]) || (text[6] != '+' && text[6] != '-')) {
            block.problem = "damaged word '" + std::string(text) + "'";
            return block;
        }
        const TGsiWord word{(text[0] - '0') * 10 + (text[1] - '0'), text[5], text.substr(6)};
        std::string problem;
        switch (word.index) {
        case 11:
            block.pointId = PointId(word.data);
            break;
        case 21:
            problem = ReadAngle(word, block.sighting.horizontal);
            break;
        case 22:
            problem = ReadAngle(word, block.sighting.vertical);
            break;
        case 31:
            problem = ReadDistance(word, block.sighting.slopeDistance);
            break;
        case 32:
            problem = ReadDistance(word, block.sighting.horizontalDistance);
            break;
        // A station word only marks the block; the set-up takes its name from word 11.
        case 84:
        case 85:
        case 86:
        case 88:
            block.station = true;
            break;
        default:
            break; // codes, heights of the target, corrections: not needed
        }
        if (!problem.empty()) {
            block.problem = problem;
            return block;
        }
    }
    return block;
}

} // namespace

void ReadGsiJob(std::string_view text, TRecordedJob &job)
{
    // The format chosen by DetectJobFormat fixes the width for every line of the job.
    const bool wide = job.format == TJobFormat::Gsi16;
    int number = 0;
    ForEachLine(text, [&](std::string_view line) {
        ++number;
        std::string_view words = line;
        while (!words.empty() && IsTrimmed(words.back()))
            words.remove_suffix(1);
        if (Trimmed(words).empty())
            return;
        const auto unused = [&](std::string reason) {
            job.unused.push_back({number, JobLineText(line), std::move(reason)});
        };
        // GSI-16 blocks begin with '*'; a line whose marker disagrees with the job's format is
        // refused rather than read at the wrong width.
        if (wide != (words.front() == '*')) {
            unused(wide ? "a GSI-8 block in a GSI-16 job" : "a GSI-16 block in a GSI-8 job");
            return;
        }
        if (wide)
            words.remove_prefix(1);
        TGsiBlock block = ReadBlock(words, wide ? 16 : 8);
        if (!block.problem.empty())
            return unused("damaged block: " + block.problem);
        // Angles or distances in a station block are dropped; without word 11 the set-up has an
        // empty id.
        if (block.station) {
            job.setups.push_back({number, block.pointId.value_or(std::string()), {}});
            return;
        }
        if (!block.pointId)
            return unused("no point id (word 11)");
        if (!block.sighting.horizontal.Present())
            return unused("no horizontal angle (word 21)");
        block.sighting.line = number;
        block.sighting.text = JobLineText(line);
        block.sighting.pointId = *block.pointId;
        // GSI word 22 is a zenith angle, so every sighting read here is marked zenith.
        block.sighting.zenith = true;
        AddSighting(job, std::move(block.sighting));
    });
}

} // namespace zandavo
