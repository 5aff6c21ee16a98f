#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "OfficialsTables.h"

namespace zandavo {

// An official read from an officials file. Texts are Windows-1252 bytes.
struct TOfficial {
    std::string familyName;                       // upper case
    std::string firstName;                        // name case
    std::string country;                          // as read, normally a three-letter code
    std::array<std::uint8_t, 6> qualifications{}; // indexes into the qualification table, 0 empty
    std::string region;
    std::string officialId;

    // "FAMILY First" and "First FAMILY", trimmed.
    std::string NameText() const;
    std::string ReversedNameText() const;
    // The non-zero qualification slots.
    TQualificationSet QualificationSet() const;
    // "FAMILY First (FRA)", as suggested.
    std::string SuggestionText() const;
};

// A suggestion or a typed lookup text split into its name and the country in its parentheses.
struct TNameAndCountry {
    std::string name;
    std::string country;
};
TNameAndCountry SplitNameAndCountry(std::string_view text);

// The officials database of an officials list: the people of an officials file, one entry per
// name and country.
class TOfficialList
{
public:
    // Reads an officials file; a file that does not exist or cannot be read gives an empty list.
    void LoadFromFile(const std::string &fileName);
    // Reads the text of an officials file: one official per line, fields separated by ";"
    // (family name; first name; country; six qualifications; region; official ID). Empty lines,
    // lines beginning with ";" or "*" and the header line (holding "country") are skipped; a
    // second line for the same name and country merges into the first.
    void ReadText(std::string_view text);
    void Clear() { officials_.clear(); }

    const std::vector<TOfficial> &Officials() const { return officials_; }
    bool Empty() const { return officials_.empty(); }

    // The first official whose name text or reversed name text is the name, and whose country is
    // the country, letter case ignored; null when none.
    const TOfficial *Find(std::string_view name, std::string_view country) const;
    // The official a lookup text names: the first whose suggestion text it is, letter case ignored
    // (so a chosen suggestion finds its official even where a parenthesis of the name or the
    // country hides the split), else Find with the text's name and the country in its parentheses.
    const TOfficial *FindByText(std::string_view text) const;

    // The suggestions for a row of the position group and a typed text, sorted: the officials
    // holding a qualification of the group whose name begins with the text, or, from four
    // characters on, holds it anywhere. An empty text suggests every such official; a group that
    // takes no qualification gets none.
    std::vector<std::string> Suggestions(int group, std::string_view typed) const;

private:
    void Add(TOfficial official);

    std::vector<TOfficial> officials_;
};

} // namespace zandavo
