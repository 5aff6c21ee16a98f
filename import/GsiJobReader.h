#pragma once

#include <string_view>

#include "RecordedJob.h"

namespace zandavo {

// Leica GSI-8 and GSI-16 blocks, one a line (GSI-16 blocks begin with "*"). A word is its index
// (2 digits), four information characters (the last one the unit digit), a sign and 8 or 16 data
// characters, then a blank. Words read: 11 point id, 21 Hz, 22 V (zenith), 31 slope distance, 32
// horizontal distance; a block with a station word (84, 85, 86 or 88) starts a set-up named by its
// word 11. A block whose words are not whole, or whose number holds anything but digits or whose
// unit digit is unknown, is refused whole.
void ReadGsiJob(std::string_view text, TRecordedJob &job);

} // namespace zandavo
