/*
 * Parses profile text in INI form into a flat list of section, key and value entries, then answers
 * lookups by scanning that list in file order. Text and Integer are built on Value. Integer reads
 * numbers with ParseProfileInteger, which callers that already hold a value can also use directly.
 */
#include "TheoIniText.h"

#include "AsciiText.h"

#include <charconv>
#include <limits>

namespace zandavo {

TTheoIniText::TTheoIniText(std::string_view text)
{
    std::string section;
    std::size_t pos = 0;
    // The "<=" lets a last line with no line break be read: its end is the text's size, and pos
    // then moves past the end, which stops the loop. A CR LF pair leaves an empty line between its
    // two bytes, and that line is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty())
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Entries that follow belong to this section until the next header. Entries before any
            // header have an empty section name.
            section = std::string(Trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Only the first "=" splits the line, so a value may itself hold "=": "a = b=c" gives the
        // value "b=c".
        m_entries.push_back({section, std::string(Trimmed(line.substr(0, equals))),
                             std::string(Trimmed(line.substr(equals + 1)))});
    }
}

std::optional<std::string> TTheoIniText::Value(std::string_view section, std::string_view key) const
{
    // The first matching entry in file order is returned, so a later duplicate never takes effect.
    for (const TEntry &entry : m_entries) {
        if (EqualsNoCase(entry.section, section) && EqualsNoCase(entry.key, key))
            return entry.value;
    }
    return std::nullopt;
}

std::string TTheoIniText::Text(std::string_view section, std::string_view key,
                               std::string_view defaultText) const
{
    return Value(section, key).value_or(std::string(defaultText));
}

int TTheoIniText::Integer(std::string_view section, std::string_view key, int defaultValue) const
{
    const auto value = Value(section, key);
    if (!value)
        return defaultValue;
    return ParseProfileInteger(*value).value_or(defaultValue);
}

std::optional<int> ParseProfileInteger(std::string_view text)
{
    text = Trimmed(text);
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // A sign is refused after a hexadecimal prefix: "$-1" gives nothing.
    if (base == 16 && (text.empty() || text.front() == '-' || text.front() == '+'))
        return std::nullopt;
    if (base == 10) {
        const auto value = ParseDecimal(text);
        if (!value || *value < std::numeric_limits<int>::min()
            || *value > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(*value);
    }
    unsigned int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Hexadecimal values above the int range give nothing rather than wrapping: "$7FFFFFFF" is
    // read, "$80000000" is not.
    if (ec != std::errc() || end != text.data() + text.size()
        || value > unsigned(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(value);
}

} // namespace zandavo
