/*
 * Decodes the brace escapes of profile texts into bytes, and renders received bytes back in that
 * notation for display. DecodeEscapes walks the text group by group and asks GroupByte what each
 * group's content stands for. PrintableForm goes the other way with the same table of control
 * names, so any name it writes is one GroupByte reads back.
 */
#include "TheoEscapes.h"

#include "AsciiText.h"

#include <array>
#include <charconv>
#include <optional>

namespace zandavo {

namespace {

// Indexed by byte value: entry n is the name of byte n, for the 32 bytes below a blank.
constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// The byte a group's content stands for, if any.
std::optional<char> GroupByte(std::string_view content)
{
    content = Trimmed(content);
    if (content.empty())
        return std::nullopt;
    int base = 10;
    if (content.front() == '$') {
        base = 16;
        content.remove_prefix(1);
    } else if (content.front() < '0' || content.front() > '9') {
        for (std::size_t code = 0; code < kControlNames.size(); ++code) {
            if (EqualsNoCase(content, kControlNames[code]))
                return char(code);
        }
        return std::nullopt;
    }
    // Digits only, and a number that fits: the byte is its low 8 bits.
    unsigned int value = 0;
    const auto [end, ec] =
        std::from_chars(content.data(), content.data() + content.size(), value, base);
    // After "$" the content may be empty ("{$}"), which gives nothing. A value too large for
    // unsigned int makes from_chars fail, so the group stays as written; "{300}" gives byte 44,
    // its low 8 bits.
    if (content.empty() || ec != std::errc() || end != content.data() + content.size())
        return std::nullopt;
    return char(value & 0xFF);
}

} // namespace

std::string DecodeEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('}', open + 1);
        const std::size_t nextOpen = text.find('{', open + 1);
        // In "a{{CR}" the second brace opens before the first one closes, so everything from the
        // first "{" on is copied unchanged.
        if (close == std::string_view::npos || nextOpen < close)
            break;
        out.append(text.substr(pos, open - pos));
        if (const auto byte = GroupByte(text.substr(open + 1, close - open - 1)))
            out.push_back(*byte);
        else
            out.append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    if (pos < text.size())
        out.append(text.substr(pos));
    return out;
}

std::string PrintableForm(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast to unsigned char makes bytes 128 to 255 pass through as they are instead of
        // being looked up in the table.
        if (byte >= 32) {
            out.push_back(c);
            continue;
        }
        out.push_back('{');
        out.append(kControlNames[byte]);
        out.push_back('}');
        // "A\r\n" becomes "A{CR}{LF}" followed by a line break, so each received line shows on its
        // own.
        if (byte == '\n')
            out.push_back('\n');
    }
    return out;
}

} // namespace zandavo
