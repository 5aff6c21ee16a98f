/*
 * Turns a file's raw bytes into the text that is split into lines, splits text into lines, and
 * joins lines back with CR LF after each.
 */
#include "LineText.h"

namespace zandavo {

TDecodedText DecodeText(std::string_view bytes)
{
    TDecodedText result;
    // The NUL cut comes before the byte-order-mark check, so both counts refer to raw bytes. For
    // example, 10 bytes with a NUL at 6 give nulOffset 6 and ignoredBytes 4.
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
        result.nulOffset = nul;
        result.ignoredBytes = bytes.size() - nul;
        bytes = bytes.substr(0, nul);
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        result.hadByteOrderMark = true;
        bytes.remove_prefix(3);
    }
    result.text = bytes;
    return result;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string JoinLines(const std::vector<std::string> &lines)
{
    // Two bytes per line for CR LF give the exact size, so the appends below never reallocate.
    std::size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace zandavo
