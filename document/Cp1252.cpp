/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte becomes one code point, through kHigh
 * for 0x80..0x9F and unchanged otherwise, and AppendUtf8 encodes it. The reverse direction decodes
 * one UTF-8 sequence at a time with NextCodePoint and maps it back with CodePointToCp1252.
 * Anything malformed or outside the code page becomes '?', and only the first such piece is
 * remembered.
 */
#include "Cp1252.h"

#include <array>

namespace zandavo {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Encodes one code point in one to four bytes, chosen by its range. For 0xE9 that is
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; returns false (and advances one byte) when it is malformed.
bool NextCodePoint(std::string_view s, size_t &pos, char32_t &cp)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // Only one byte is skipped, so the bytes after it are decoded afresh, and each stray
        // continuation byte then fails on its own.
        ++pos;
        return false;
    }
    if (pos + len > s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below the 0x80 minimum), values past 0x10FFFF and
    // surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += len;
    return true;
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char32_t(byte);
}

int CodePointToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // Only 0x80..0x9F and values above 0xFF are left here. A linear search of the 32 entries finds
    // the byte, and anything absent from the table gives -1.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Reserves an eighth more than the input for bytes that expand to several; the string still
    // grows if more are needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

Utf8ToCp1252Result Utf8ToCp1252(std::string_view utf8)
{
    Utf8ToCp1252Result result;
    result.bytes.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        char32_t cp = 0;
        const int byte = NextCodePoint(utf8, pos, cp) ? CodePointToCp1252(cp) : -1;
        if (byte >= 0) {
            result.bytes += static_cast<char>(byte);
            continue;
        }
        result.bytes += '?';
        if (result.lossless) {
            result.lossless = false;
            // For a malformed sequence this is the single byte that was skipped; for a valid
            // character outside the code page, it is its whole sequence.
            result.firstUnmappable = std::string(utf8.substr(start, pos - start));
        }
    }
    return result;
}

} // namespace zandavo
