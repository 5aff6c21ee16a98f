#pragma once

#include <string_view>

namespace zandavo::fuzz {

// The officials readers, whatever bytes they get. Byte 0 picks the reader: an even byte reads the
// rest as an officials file (every official has an upper-case family name, fields without ";" or
// line breaks, known qualifications, one entry per name and country; suggestions are sorted, find
// their official again and never come for a group that takes no qualification); an odd byte reads
// the rest as the stored lines of an officials element of the variant (byte 0 / 2) % 3, whose
// saved lines hold no line break and read back to the same lines.
// Calls Fail when a property is broken.
void CheckOfficialsInput(std::string_view input);

} // namespace zandavo::fuzz
