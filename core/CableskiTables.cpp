/*
 * Builds the text tables of a cableski survey from the element's cable heights and timed lengths,
 * and fills in default timed lengths. Each table is a vector of four-string rows with the titles
 * first. Numbers go through FormatFixed, so a NoValue length leaves its time cells empty.
 */
#include "CableskiTables.h"

#include <cmath>

#include "AngleUnits.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

// A length in metres times 3.6, divided by a speed in km/h, gives seconds.
constexpr long double kKmhToMs = 3.6L;
constexpr long double kHalfKmh = 0.5L;

void AddSpeedRows(std::vector<TCableskiRow> &rows, const char *caption, long double length,
                  const int *speeds, std::size_t count)
{
    rows.push_back({caption, "", "", ""});
    for (std::size_t i = 0; i < count; ++i) {
        const long double v = speeds[i];
        TCableskiRow row{std::to_string(speeds[i]), "", "", ""};
        if (HasValue(length)) {
            // Example: 259 m at 58 km/h gives 259 * 3.6 / 58 = 16.08 s; Min uses 58.5 km/h (15.94
            // s) and Max uses 57.5 km/h (16.22 s).
            row[1] = FormatFixed(5, 2, 0, length * kKmhToMs / v);
            row[2] = FormatFixed(5, 2, 0, length * kKmhToMs / (v + kHalfKmh));
            row[3] = FormatFixed(5, 2, 0, length * kKmhToMs / (v - kHalfKmh));
        }
        rows.push_back(std::move(row));
    }
}

} // namespace

long double MeanCableHeight(const std::array<long double, 3> &heights)
{
    long double sum = 0;
    int count = 0;
    for (const long double h : heights) {
        if (HasValue(h)) {
            sum += h;
            ++count;
        }
    }
    // With no height given the mean is 0, so the ropes table shows each rope's own length as its
    // exact length.
    return count ? sum / count : 0;
}

std::vector<TCableskiRow> CableskiRopesTable(const std::array<long double, 3> &heights)
{
    std::vector<TCableskiRow> rows{{"Ropes", "Exact", "Min", "Max"}};
    const long double h = MeanCableHeight(heights);
    for (const TCableskiRope &rope : kCableskiRopes) {
        // Example: an 18.25 m rope with a mean height of 3 m gives sqrt(333.0625 + 9) = 18.495,
        // with Min 18.345 and Max 18.645 at a tolerance of 0.15.
        const long double exact = std::sqrt(rope.length * rope.length + h * h);
        rows.push_back({FormatFixed(5, 2, 0, rope.length), FormatFixed(6, 3, 0, exact),
                        FormatFixed(6, 3, 0, exact - rope.tolerance),
                        FormatFixed(6, 3, 0, exact + rope.tolerance)});
    }
    return rows;
}

std::vector<TCableskiRow> CableskiSpeedsTable(const std::array<long double, 4> &lengths)
{
    std::vector<TCableskiRow> rows{{"Speeds", "Exact", "Min", "Max"}};
    // This table reads only lengths 0 to 2.
    AddSpeedRows(rows, "Slalom Axe1-Axe2", lengths[0], kCableskiSlalomSpeeds.data(),
                 kCableskiSlalomSpeeds.size());
    AddSpeedRows(rows, "Jump C1-C2", lengths[1], kCableskiJumpSpeeds.data(),
                 kCableskiJumpSpeeds.size());
    AddSpeedRows(rows, "Jump C3-C4", lengths[2], kCableskiJumpSpeeds.data(),
                 kCableskiJumpSpeeds.size());
    return rows;
}

bool ApplyCableskiLengthDefaults(TSurveyElement &e)
{
    long double &slalom = e.cableLengths[0];
    long double &jump = e.cableLengths[1];
    // NoValue is below 0 as well.
    if (!(slalom > 0)) {
        slalom = kSlalomCourseLength;
        if (!(jump > 0))
            jump = kCableskiJumpLength;
        return true;
    }
    if (!(jump > 0)) {
        jump = slalom;
        return true;
    }
    return false;
}

} // namespace zandavo
