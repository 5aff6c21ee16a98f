/*
 * Splits fuzz input by its first byte between two checks. One reads a free-form officials file and
 * checks each official's fields and uniqueness, plus the suggestion lists of every position group.
 * The other loads stored position rows for one of three variants and checks that saving gives
 * lines with fixed separators that load and save back unchanged.
 */
#include "OfficialsProperties.h"

#include <algorithm>

#include "Cp1252Case.h"
#include "FuzzCheck.h"
#include "LineText.h"
#include "OfficialRows.h"

namespace zandavo::fuzz {

namespace {

bool HasBreakOrSeparator(const std::string &text)
{
    return text.find_first_of(";\r\n") != std::string::npos;
}

void CheckOfficialsFile(std::string_view text)
{
    TOfficialList list;
    list.ReadText(text);
    const std::vector<TOfficial> &officials = list.Officials();
    for (std::size_t i = 0; i < officials.size(); ++i) {
        const TOfficial &o = officials[i];
        Check(!o.familyName.empty(), "an official without family name");
        Check(o.familyName == UpperCp1252(o.familyName), "a family name not in upper case",
              o.familyName);
        for (const std::string *field :
             {&o.familyName, &o.firstName, &o.country, &o.region, &o.officialId})
            Check(!HasBreakOrSeparator(*field), "a field holds ';' or a line break", *field);
        for (std::uint8_t q : o.qualifications)
            Check(q < kQualificationCount, "an unknown qualification index");
        // Each pair is compared once, with j after i, so two officials with the same name text and
        // country in any letter case break the property.
        for (std::size_t j = i + 1; j < officials.size(); ++j)
            Check(!(EqualsNoCaseCp1252(o.NameText(), officials[j].NameText())
                    && EqualsNoCaseCp1252(o.country, officials[j].country)),
                  "one person twice", o.NameText());
    }
    for (int group = 0; group < kPositionGroupCount; ++group) {
        const std::vector<std::string> all = list.Suggestions(group, "");
        // A group whose allowed set has exactly one bit must get no suggestions, even for an empty
        // prefix.
        if (PositionGroup(group).allowed.count() == 1)
            Check(all.empty(), "suggestions for a group without qualifications");
        Check(std::is_sorted(all.begin(), all.end(),
                             [](const std::string &a, const std::string &b) {
                                 return LowerCp1252(a) < LowerCp1252(b);
                             }),
              "suggestions not sorted");
        // Chosen, a suggestion fills in the official it was made of, parentheses and all.
        for (const std::string &entry : all) {
            const TOfficial *found = list.FindByText(entry);
            Check(found != nullptr, "a suggestion finds nobody", entry);
            Check(EqualsNoCaseCp1252(found->SuggestionText(), entry),
                  "a suggestion finds another official", entry);
        }
        if (!all.empty()) {
            const std::string prefix = LowerCp1252(all.front().substr(0, 3));
            // The first suggestion's three lowercased characters are typed back, unless they hold
            // '(' or a space; the first suggestion must then be among the results.
            if (prefix.find('(') == std::string::npos && prefix.find(' ') == std::string::npos) {
                const auto typed = list.Suggestions(group, prefix);
                Check(std::find(typed.begin(), typed.end(), all.front()) != typed.end(),
                      "a typed beginning does not suggest its official", all.front());
            }
        }
    }
}

void CheckStoredLines(TOfficialsVariant variant, std::string_view text)
{
    const std::vector<TOfficialRow> rows = LoadOfficialRows(variant, SplitLines(text));
    // The row count must equal the position table's size, whatever lines the input holds.
    Check(rows.size() == PositionTable(variant).size(), "rows missing");
    const std::vector<std::string> saved = SaveOfficialRows(rows);
    for (const std::string &line : saved) {
        Check(line.find_first_of("\r\n") == std::string::npos, "a saved line holds a line break",
              line);
        // Nine semicolons means ten fields per saved line.
        Check(std::count(line.begin(), line.end(), ';') == 9, "a saved line without nine values",
              line);
    }
    // Only saved lines must round-trip; the raw input may load into rows that save differently.
    Check(SaveOfficialRows(LoadOfficialRows(variant, saved)) == saved,
          "saved lines do not read back the same");
}

} // namespace

void CheckOfficialsInput(std::string_view input)
{
    if (input.empty())
        return;
    const auto selector = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    // Even selectors go to the file check; odd ones choose the variant as selector / 2 % 3, so 7
    // gives 3 % 3 = 0 and 5 gives 2.
    if (selector % 2 == 0)
        CheckOfficialsFile(input);
    else
        CheckStoredLines(TOfficialsVariant(selector / 2 % 3), input);
}

} // namespace zandavo::fuzz
