#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// The text of a theodolite profile in INI form. Lines end with CR, LF or CR LF and are trimmed;
// "[name]" starts a section; "key = value" defines a key (text before the first "="); other lines
// are ignored. Section and key names match without regard to letter case; the first definition of
// a key wins.
class TTheoIniText
{
public:
    explicit TTheoIniText(std::string_view text);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::string Text(std::string_view section, std::string_view key,
                     std::string_view defaultText = {}) const;
    // Decimal, or hexadecimal after "$" or "0x"; the default when absent or unreadable.
    int Integer(std::string_view section, std::string_view key, int defaultValue) const;

private:
    struct TEntry {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<TEntry> m_entries;
};

// An integer of a profile: decimal with an optional sign, or hexadecimal after "$" or "0x";
// nothing when the text is anything else or does not fit an int.
std::optional<int> ParseProfileInteger(std::string_view text);

} // namespace zandavo
