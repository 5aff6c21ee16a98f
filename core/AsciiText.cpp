/*
 * Byte-level text helpers: trimming of bytes 0 to 32 at both ends, case folding of ASCII letters
 * only for comparison, and a strict decimal integer parse that refuses partial or out-of-range
 * text.
 */
#include "AsciiText.h"

#include <charconv>

namespace zandavo {

std::string_view Trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    }
    return true;
}

std::optional<long long> ParseDecimal(std::string_view text)
{
    text = Trimmed(text);
    // A leading plus is removed by hand because from_chars accepts only a minus sign; "+-5" is
    // refused so that a number never carries two signs, while "-5" goes through to from_chars
    // unchanged.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with trailing bytes ("12a") is refused, and so is a value outside long long, which
    // from_chars reports as result_out_of_range.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace zandavo
