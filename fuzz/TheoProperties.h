#pragma once

#include <string_view>

namespace zandavo::fuzz {

// A theodolite profile and a byte stream received with it, whatever they hold. Input: the profile's
// text, a NUL byte, the stream (without a NUL, the whole input is the stream of an empty profile).
// The profile reads into usable settings (factors finite and not 0); a profile that cannot cut
// records delivers none (and is then tried with CR LF records); the stream gives the same readings
// in one chunk, split at three positions and byte by byte; every reading comes from a whole record
// present in the stream and equals that record's reading on its own; every value read is finite,
// no distance is 0, and the receive buffer stays within its limit. Calls Fail when a property is broken.
void CheckTheoInput(std::string_view input);

} // namespace zandavo::fuzz
