/*
 * Loads an officials file into a list of officials and answers name lookups and typed-text
 * suggestions against it. LoadFromFile reads and decodes the bytes. ReadText then splits each line
 * into ";" fields, sets name case and turns qualification texts into table indexes, and passes
 * each official to Add, which merges a repeated name and country into the first entry. Find,
 * FindByText and Suggestions only read the list. FindByText first matches the whole suggestion
 * text and falls back to SplitNameAndCountry, so a chosen suggestion leads back to its official.
 * Every comparison ignores letter case through the Windows-1252 helpers.
 */
#include "OfficialList.h"

#include <algorithm>

#include "AsciiText.h"
#include "Cp1252Case.h"
#include "FileBytes.h"
#include "FileError.h"
#include "LineText.h"

namespace zandavo {

namespace {

// More than this many typed characters also find a text inside a name.
constexpr std::size_t kPrefixOnlyLength = 3;

// Field n (from 1) of a ";"-separated line, trimmed; empty when the line has fewer.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    // Every ";" starts a new field, so "A;B;" gives three fields, the last one empty, and a line
    // with no ";" gives one field.
    for (;;) {
        const std::size_t end = line.find(';');
        fields.push_back(Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

std::string JoinTrimmed(std::string_view a, std::string_view b)
{
    std::string joined(a);
    joined += ' ';
    joined += b;
    // Trimming after the join drops the blank when one part is empty: family "SMITH" with no first
    // name gives "SMITH".
    return std::string(Trimmed(joined));
}

bool ContainsNoCase(std::string_view text, std::string_view word)
{
    return LowerCp1252(text).find(LowerCp1252(word)) != std::string::npos;
}

} // namespace

std::string TOfficial::NameText() const { return JoinTrimmed(familyName, firstName); }

std::string TOfficial::ReversedNameText() const { return JoinTrimmed(firstName, familyName); }

TQualificationSet TOfficial::QualificationSet() const
{
    TQualificationSet set;
    // Empty slots hold 0 and are skipped, so bit 0 is never set here even though every group's
    // allowed set holds it; an official with no qualification therefore matches no group.
    for (std::uint8_t q : qualifications)
        if (q != 0)
            set.set(q);
    return set;
}

std::string TOfficial::SuggestionText() const { return NameText() + " (" + country + ")"; }

TNameAndCountry SplitNameAndCountry(std::string_view text)
{
    text = Trimmed(text);
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos)
        return {std::string(text), {}};
    // The ")" that closes the first "(", counting the ones opened inside it.
    int depth = 0;
    std::size_t close = text.size();
    // Depth counting lets a country hold parentheses: "DUPONT Jean (FRA (old))" gives country "FRA
    // (old)". With no closing ")", close stays at the end, so "DUPONT (FRA" gives "FRA".
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0) {
            close = i;
            break;
        }
    }
    return {std::string(Trimmed(text.substr(0, open))),
            std::string(Trimmed(text.substr(open + 1, close - open - 1)))};
}

void TOfficialList::LoadFromFile(const std::string &fileName)
{
    // Cleared before reading, so a missing file leaves an empty list rather than the officials of
    // an earlier file.
    Clear();
    std::string bytes;
    try {
        bytes = ReadFileBytes(fileName);
    } catch (const TFileError &) {
        return; // no officials file: no suggestions
    }
    ReadText(DecodeText(bytes).text);
}

void TOfficialList::ReadText(std::string_view text)
{
    Clear();
    ForEachLine(text, [this](std::string_view rawLine) {
        const std::string_view line = Trimmed(rawLine);
        // The "country" test looks at the whole line, case ignored, so any line holding that word
        // in any field is dropped, not only the header.
        if (line.empty() || line.front() == ';' || line.front() == '*'
            || ContainsNoCase(line, "country"))
            return;
        std::vector<std::string_view> fields = Fields(line);
        // Padding to the 11 fields (family, first, country, six qualifications, region, ID) lets
        // indexes 0 to 10 be read directly; missing trailing fields read as empty.
        fields.resize(std::max<std::size_t>(fields.size(), 11));
        TOfficial official;
        official.familyName = UpperCp1252(fields[0]);
        if (official.familyName.empty())
            return;
        official.firstName = NameCase(fields[1]);
        official.country = std::string(fields[2]);
        // Fields 3 to 8 fill the six slots; a text that is not a known code or alias becomes 0, an
        // empty slot.
        for (std::size_t slot = 0; slot < official.qualifications.size(); ++slot)
            official.qualifications[slot] =
                static_cast<std::uint8_t>(QualificationIndex(fields[3 + slot]));
        official.region = std::string(fields[9]);
        official.officialId = std::string(fields[10]);
        Add(std::move(official));
    });
}

void TOfficialList::Add(TOfficial official)
{
    // Const lookup, then a change through the index: Find keeps its one definition.
    const TOfficial *known = Find(official.NameText(), official.country);
    if (!known) {
        officials_.push_back(std::move(official));
        return;
    }
    // The pointer difference gives the index of the found official. This is valid because Find
    // points into officials_ and nothing changes the vector between the two steps.
    TOfficial &existing = officials_[static_cast<std::size_t>(known - officials_.data())];
    // Merging keeps the higher index slot by slot: J3 (16) and J2 (18) in the same slot give 18.
    // The region and ID of the later line are dropped.
    for (std::size_t slot = 0; slot < existing.qualifications.size(); ++slot)
        existing.qualifications[slot] =
            std::max(existing.qualifications[slot], official.qualifications[slot]);
}

const TOfficial *TOfficialList::Find(std::string_view name, std::string_view country) const
{
    // A linear scan where the first match wins; the name may be given in either order, "SMITH
    // Anna" or "Anna SMITH".
    for (const TOfficial &o : officials_)
        if ((EqualsNoCaseCp1252(name, o.NameText())
             || EqualsNoCaseCp1252(name, o.ReversedNameText()))
            && EqualsNoCaseCp1252(country, o.country))
            return &o;
    return nullptr;
}

const TOfficial *TOfficialList::FindByText(std::string_view text) const
{
    text = Trimmed(text);
    // The whole suggestion text is tried first, so a name holding "(" still resolves before the
    // split below would cut it wrongly.
    for (const TOfficial &o : officials_)
        if (EqualsNoCaseCp1252(text, o.SuggestionText()))
            return &o;
    const TNameAndCountry key = SplitNameAndCountry(text);
    return Find(key.name, key.country);
}

std::vector<std::string> TOfficialList::Suggestions(int group, std::string_view typed) const
{
    std::vector<std::string> list;
    const TQualificationSet allowed = PositionGroup(group).allowed;
    const std::string t = LowerCp1252(Trimmed(typed));
    for (const TOfficial &o : officials_) {
        // Groups with no ranges allow only bit 0, which no official's set holds, so those groups
        // get no suggestions.
        if ((o.QualificationSet() & allowed).none())
            continue;
        if (!t.empty()) {
            const std::size_t a = LowerCp1252(o.NameText()).find(t);
            const std::size_t b = LowerCp1252(o.ReversedNameText()).find(t);
            // Example with names "DUPONT Jean": "dup" starts the name and is kept; "pon" is found
            // inside but has only 3 characters and is dropped; "pont" (4 characters) is kept.
            const bool starts = a == 0 || b == 0;
            const bool inside = a != std::string::npos || b != std::string::npos;
            if (!starts && !(inside && t.size() > kPrefixOnlyLength))
                continue;
        }
        list.push_back(o.SuggestionText());
    }
    // The sort is on the lowered text, and being stable it keeps list order for texts that differ
    // only in case.
    std::stable_sort(list.begin(), list.end(), [](const std::string &x, const std::string &y) {
        return LowerCp1252(x) < LowerCp1252(y);
    });
    return list;
}

} // namespace zandavo
