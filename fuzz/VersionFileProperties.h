#pragma once

#include <string_view>

namespace zandavo::fuzz {

// Any answer of the update server read as its version file: the values come out trimmed, without
// line ends, and read back the same from a clean file; the version comparison is a consistent
// order over them; an accepted installer name is a plain file name. The same bytes as a proxy
// password go through the stored form and back unchanged, and as a stored form read to one byte
// per pair of key characters (an odd number of them: the unusable password, the byte 1).
// Calls Fail when a property is broken.
void CheckVersionFileInput(std::string_view input);

} // namespace zandavo::fuzz
