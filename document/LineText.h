#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// The text of a file as its lines are read: a leading UTF-8 byte-order mark is skipped (a file
// saved by a text editor would otherwise lose its first section) and the text ends at the first NUL
// byte.
struct TDecodedText {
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
template <class F>
void ForEachLine(std::string_view text, F &&f)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    // The next CR and LF at or after p, found with memchr and kept until passed, so that a file
    // with only one kind of line end is not searched again for the other one at every line.
    const auto next = [end](const char *from, char c) {
        const void *at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char *>(at) : end;
    };
    const char *cr = next(p, '\r');
    const char *lf = next(p, '\n');
    while (p < end) {
        if (cr < p)
            cr = next(p, '\r');
        if (lf < p)
            lf = next(p, '\n');
        const char *q = cr < lf ? cr : lf;
        f(std::string_view(p, static_cast<std::size_t>(q - p)));
        if (q == cr && q + 1 == lf)
            ++q;
        p = q + 1;
    }
}

std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string> &lines);

} // namespace zandavo
