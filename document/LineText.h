#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// The text of a file as its lines are read: a leading UTF-8 byte-order mark is skipped (a file
// saved by a text editor would otherwise lose its first section) and the text ends at the first NUL
// byte.
struct TDecodedText
{
    std::string_view text;
    bool hadByteOrderMark = false;
    // Position of the first NUL byte in the raw bytes and how many bytes it cut off; npos when
    // none.
    std::size_t nulOffset = std::string_view::npos;
    std::size_t ignoredBytes = 0;
};

TDecodedText DecodeText(std::string_view bytes);

// Calls f(std::string_view line) for every line: lines end at CR LF, a lone CR or a lone LF; a last
// line without terminator is a line; nothing after the last terminator adds one.
template <class F> void ForEachLine(std::string_view text, F &&f)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        const char *q = p;
        while (q < end && *q != '\r' && *q != '\n')
            ++q;
        f(std::string_view(p, static_cast<std::size_t>(q - p)));
        if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n')
            ++q;
        p = q + 1;
    }
}

std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string> &lines);

} // namespace zandavo
