#pragma once

#include <string_view>

#include "RecordedJob.h"

namespace zandavo {

// Whether a line is the header of a CSV job: comma- or semicolon-separated names among which
// "point" and "hz" (any letter case).
bool LooksLikeCsvHeader(std::string_view line);

// A CSV job: a header naming the columns "station", "point", "hz", "v", "sd", "hd" in any order
// and letter case (others are ignored), then one sighting a line. The separator is the semicolon
// when the header has one, else the comma; the decimal is the comma with semicolons, else the full
// stop. Angles are in elementUnit unless the header gives "hz [gon]", "hz [deg]" or "hz [dms]"
// (the same for "v"; v without a unit takes the one of hz); the vertical angle is a zenith
// angle; distances in metres ("[ft]": feet). Consecutive lines of one station are a set-up.
void ReadCsvJob(std::string_view text, TAngleUnit elementUnit, TRecordedJob &job);

} // namespace zandavo
