#pragma once

#include <string>
#include <string_view>

namespace zandavo {

// Files keep Windows-1252 bytes; the user interface works in Unicode. These convert at that edge.

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, so any byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

struct Utf8ToCp1252Result {
    std::string bytes;
    // Characters that Windows-1252 cannot hold became '?'; the first such character is kept here
    // (as UTF-8) so the caller can name it. Malformed UTF-8 counts as unmappable too.
    bool lossless = true;
    std::string firstUnmappable;
};

Utf8ToCp1252Result Utf8ToCp1252(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte, and the byte of a code point (-1 when none).
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t codePoint);

} // namespace zandavo
