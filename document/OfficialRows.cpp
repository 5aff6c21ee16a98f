/*
 * Converts between the stored lines of an officials element and the rows of the grid, and fills
 * rows from chosen officials. LoadOfficialRows builds one row per position of the variant's table.
 * It fills the stored columns from the line keyed by the position code and turns stored country
 * and qualification codes into display texts. SaveOfficialRows reverses this through StoredValues,
 * which maps display texts back to codes and strips separators. The order of kStoredColumns fixes
 * the field order in both directions. The hidden group and code cells drive group lookups and the
 * line key.
 */
#include "OfficialRows.h"

#include <algorithm>

#include "AsciiText.h"

namespace zandavo {

namespace {

// The stored values of a row, in their stored order.
constexpr std::array<TOfficialColumn, 9> kStoredColumns{
    ocFamilyName, ocFirstName, ocCountry, ocQualification, ocRegion,
    ocSlalom,     ocTricks,    ocJump,    ocOfficialId,
};

// The part before the first "=" is trimmed and compared ignoring case. The first matching line
// wins, and the value comes back untrimmed as a view into lines, valid only while lines lives.
std::string_view ValueAfterKey(const std::vector<std::string> &lines, std::string_view key)
{
    for (const std::string &line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos
            && EqualsNoCase(Trimmed(std::string_view(line).substr(0, equals)), key))
            return std::string_view(line).substr(equals + 1);
    }
    return {};
}

std::string StoredValue(const TOfficialRow &row, TOfficialColumn column)
{
    // Example: a shown "FRA - France" is stored as "FRA" and "J3 -  Level 3 judge (National)" as
    // "J3". Separators are removed last, so no value can split the stored line.
    std::string value(Trimmed(row[column]));
    if (column == ocCountry)
        value = CountryCodeOf(value);
    else if (column == ocQualification)
        value = QualificationCodeOf(value);
    RemoveStoredSeparators(value);
    return value;
}

} // namespace

int TOfficialRow::Group() const
{
    // A position cell that is empty, not a number or outside 0..15 gives group 0.
    const auto group = ParseDecimal(Trimmed(cells[ocPos]));
    return group && *group >= 0 && *group < kPositionGroupCount ? int(*group) : 0;
}

std::string TOfficialRow::PrintedName() const
{
    std::string name = cells[ocFirstName] + " " + cells[ocFamilyName];
    return std::string(Trimmed(name));
}

std::string TOfficialRow::StoredValues() const
{
    std::string line;
    // Each value is followed by ";", even the last, so a row with no values gives nine ";" and
    // nothing else.
    for (TOfficialColumn column : kStoredColumns) {
        line += StoredValue(*this, column);
        line += ';';
    }
    return line;
}

std::vector<TOfficialRow> LoadOfficialRows(TOfficialsVariant variant,
                                           const std::vector<std::string> &lines)
{
    std::vector<TOfficialRow> rows;
    for (const TOfficialLineData &position : PositionTable(variant)) {
        TOfficialRow row;
        // The hidden cells are set even when no stored line exists, so saving keeps the row's key
        // and the group lookups work.
        row[ocPos] = std::to_string(position.group);
        row[ocCode] = std::string(position.code);
        if (position.firstOfGroup)
            row[ocPosition] = std::string(PositionGroup(position.group).name);
        // Empty when no line has this code; the row then keeps only its hidden and position-name
        // cells.
        std::string_view rest = ValueAfterKey(lines, position.code);
        for (TOfficialColumn column : kStoredColumns) {
            if (rest.empty())
                break;
            // A missing ";" gives npos, which min caps so the last field runs to the end. The
            // capped remove_prefix then empties rest, so "SMITH;Anna" fills only the family and
            // first names.
            const std::size_t end = std::min(rest.find(';'), rest.size());
            std::string value(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            // Looked up as it will be stored (trimmed), so that saving and reading again gives
            // the same line.
            if (column == ocCountry)
                value = CountryDisplayText(Trimmed(value));
            else if (column == ocQualification)
                value = QualificationDisplayText(QualificationIndex(Trimmed(value)));
            // The other columns (names, region, event cells, ID) are kept exactly as read,
            // untrimmed.
            row[column] = std::move(value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> SaveOfficialRows(const std::vector<TOfficialRow> &rows)
{
    std::vector<std::string> lines;
    for (const TOfficialRow &row : rows) {
        const std::string_view code = Trimmed(row[ocCode]);
        if (code.empty())
            continue;
        const std::string values = row.StoredValues();
        // A line of only ";" means every stored value is empty, and such rows are not written.
        if (values.find_first_not_of(';') == std::string::npos)
            continue;
        lines.push_back(std::string(code) + "=" + values);
    }
    return lines;
}

std::vector<std::string> QualificationChoices(int group)
{
    std::vector<std::string> choices;
    const TQualificationSet allowed = PositionGroup(group).allowed;
    // Bit 0 is in every allowed set, so the first choice is QualificationDisplayText(0), the empty
    // text.
    for (int i = 0; i < kQualificationCount; ++i)
        if (allowed.test(static_cast<std::size_t>(i)))
            choices.push_back(QualificationDisplayText(i));
    return choices;
}

bool RemoveStoredSeparators(std::string &text)
{
    // std::erase_if returns the number of characters erased.
    const auto removed =
        std::erase_if(text, [](char c) { return c == ';' || c == '\r' || c == '\n'; });
    return removed > 0;
}

void FillRowFromOfficial(TOfficialRow &row, const TOfficial &official)
{
    row[ocFamilyName] = official.familyName;
    row[ocFirstName] = official.firstName;
    row[ocCountry] = CountryDisplayText(official.country);
    const TQualificationSet usable =
        official.QualificationSet() & PositionGroup(row.Group()).allowed;
    // Cleared first so that an earlier qualification does not remain when the official holds none
    // the group takes.
    row[ocQualification].clear();
    // Starting at 1 skips the empty index, and the first bit found is the lowest index: for the
    // Judges group, an official holding J3 (16) and J2 (18) gets J3.
    for (int i = 1; i < kQualificationCount; ++i) {
        if (usable.test(static_cast<std::size_t>(i))) {
            row[ocQualification] = QualificationDisplayText(i);
            break;
        }
    }
    row[ocRegion] = official.region;
    row[ocOfficialId] = official.officialId;
}

const TOfficial *OfficialForNameCell(const TOfficialList &officials, const TOfficialRow &row,
                                     TOfficialColumn column, std::string_view editorText)
{
    std::string lookup;
    // The family-name editor may hold a whole chosen suggestion such as "SMITH Anna (GBR)", and
    // the first-name editor "Anna (GBR)" after the stored family name. Either way, FindByText gets
    // a text it can match or split.
    if (column == ocFamilyName)
        lookup = std::string(editorText);
    else if (column == ocFirstName)
        lookup = row[ocFamilyName] + " " + std::string(editorText);
    else
        lookup = row[ocFamilyName] + " " + row[ocFirstName];
    return officials.FindByText(lookup);
}

} // namespace zandavo
