#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "OfficialList.h"
#include "OfficialsTables.h"

namespace zandavo {

// The columns of an officials grid, left to right.
enum TOfficialColumn : std::uint8_t {
    ocPos,      // hidden: the position group
    ocCode,     // hidden: the position code
    ocPosition, // the group name on the first row of each group
    ocFamilyName,
    ocFirstName,
    ocCountry, // as shown: "FRA - France", or a stored text that names no country
    ocOfficialId,
    ocQualification, // as shown: "J3 -  Level 3 judge (National)"
    ocRegion,
    ocSlalom, // "Yes", "No" or empty
    ocTricks,
    ocJump,
};
constexpr int kOfficialColumnCount = 12;

// One row of an officials list as the grid shows it. Texts are Windows-1252 bytes.
struct TOfficialRow {
    std::array<std::string, kOfficialColumnCount> cells;

    int Group() const;
    std::string &operator[](TOfficialColumn c) { return cells[c]; }
    const std::string &operator[](TOfficialColumn c) const { return cells[c]; }
    // "First FAMILY", trimmed: what the report prints.
    std::string PrintedName() const;
    // The nine stored values, each followed by ";".
    std::string StoredValues() const;
};

// The rows of an officials element: one per position of the variant, filled from the element's
// lines ("CJ=SMITH;Anna;GBR;J1;E;Yes;No;Yes;12345;"). Lines of other positions are ignored.
std::vector<TOfficialRow> LoadOfficialRows(TOfficialsVariant variant,
                                           const std::vector<std::string> &lines);
// The element's lines of the rows: one per row that holds any value, in row order.
std::vector<std::string> SaveOfficialRows(const std::vector<TOfficialRow> &rows);

// The qualification choices of a row of the group: the display texts of its allowed
// qualifications in index order, the first one empty.
std::vector<std::string> QualificationChoices(int group);
// The event cells' values, in the order a three-state box steps through them.
constexpr std::array<std::string_view, 3> kEventValues{"", "Yes", "No"};

// A cell takes no ";" and no line break: the stored form has no quoting. Returns whether any
// was removed.
bool RemoveStoredSeparators(std::string &text);

// What choosing the official fills in a row of the group: family name, first name, country,
// qualification (the lowest of the official's that the group takes), region and official ID.
void FillRowFromOfficial(TOfficialRow &row, const TOfficial &official);

// The official a name cell's text names. The lookup text is the family-name editor text, or for
// the first-name cell the row's family name, a blank and the editor text (TOfficialList::FindByText).
// Null when none.
const TOfficial *OfficialForNameCell(const TOfficialList &officials, const TOfficialRow &row,
                                     TOfficialColumn column, std::string_view editorText);

} // namespace zandavo
