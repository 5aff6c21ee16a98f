#pragma once

#include <string_view>

#include "RecordedJob.h"

namespace zandavo {

// Sokkia/Topcon SDR33 records, one a line, fields at fixed columns (1-based): the type in 1-2
// and the derivation code in 3-4. Read: 00 header (angle unit in column 41: 1 degrees, 2 gon,
// 4 mils; distance unit in 42: 1 metres, 2 feet), 01 instrument (vertical angle in column 51:
// 1 zenith, 2 horizontal), 02 station set-up (station id 5-20), 09 observation (station 5-20,
// target 21-36, slope distance 37-52, vertical angle 53-68, horizontal angle 69-84). A face 2
// observation (F2) is turned to face 1. Other records carry no sighting and are listed unused. A
// job without a whole header, or with a damaged one, is refused: its units would be guesses.
void ReadSdr33Job(std::string_view text, TRecordedJob &job);

} // namespace zandavo
