/*
 * Holds the fixed officials tables and the lookups between stored codes and shown texts.
 * Qualifications are indexed 0 to 23, with 0 empty. Each group row lists allowed index ranges,
 * which PositionGroup expands once into bit sets. The position tables give each discipline's grid
 * rows in order, with their group and stored key, and kKinds maps element kinds to a variant,
 * title, data folder and officials file. Country items begin with a three-letter code, which
 * CountryDisplayText and CountryCodeOf map in both directions.
 */
#include "OfficialsTables.h"

#include <algorithm>

#include "AsciiText.h"

namespace zandavo {

namespace {

// Indexes are positional: the group ranges below refer to them, QualificationIndex returns the
// lowest matching one, and a merge or a fill compares them. Reordering entries changes what stored
// files and merges mean.
constexpr std::array<TQualificationInfo, kQualificationCount> kQualifications{{
    {"", "", ""},
    {"H4", "H4;HR;RH;HC4;CH4", "Level 4 homologator (Regional)"},
    {"H3", "H3;HN;NH;HC3;CH3", "Level 3 homologator (National)"},
    {"H2", "H2;HS;SH;HC2;CH2", "Level 2 homologator"},
    {"H1", "H1;HI;IH;HE;EH;HC1;CH1", "Level 1 homologator"},
    {"S4", "S4;CR;SR;SC4;CS4", "Level 4 scorer (Regional)"},
    {"S3", "S3;CN;SN;SC3;CS3", "Level 3 scorer (National)"},
    {"S2", "S2;SC2;CS2", "Level 2 scorer"},
    {"S1", "S1;CI;SI;SC1;CS1", "Level 1 scorer"},
    {"D4", "D4;DR;PR", "Level 4 driver (Regional)"},
    {"D3", "D3;DN;PN", "Level 3 driver (National)"},
    {"D2", "D2", "Level 2 driver"},
    {"D1", "D1;DI;PI", "Level 1 driver"},
    {"J4*", "J4*;JR2;RJ2;JC4*;CJ4*", "Level 4 judge (Regional, 2 events)"},
    {"J4", "J4;JR;RJ;JC4;CJ4", "Level 4 judge (Regional)"},
    {"J3*", "J3*;JN2;NJ2;JC3*;CJ3*", "Level 3 judge (National, 2 events)"},
    {"J3", "J3;JN;NJ;JC3;CJ3", "Level 3 judge (National)"},
    {"J2*", "J2*;SJ2;JS2;JC2*;CJ2*", "Level 2 judge (2 events)"},
    {"J2", "J2;SJ;JS;JC2;CJ2", "Level 2 judge"},
    {"J1*", "J1*;JE*;EJ*;JC1*;CJ1*", "Level 1 judge (2 events)"},
    {"J1", "J1;JE;EJ;JC1;CJ1", "Level 1 judge"},
    {"O3", "OC3;CO3", "Level 3 operation officer"},
    {"O2", "OC2;CO2", "Level 2 operation officer"},
    {"O1", "OC1;CO1", "Level 1 operation officer"},
}};

// Allowed qualifications as index ranges; index 0 is added to every group.
struct TGroupRow {
    std::string_view name;
    // Inclusive index pairs: for the Calculator, {5, 8} takes S4 to S1, and {16, 16}, {18, 18} and
    // {20, 20} add J3, J2 and J1 alone.
    std::initializer_list<std::pair<int, int>> ranges;
};

// The entry order is the group number used by the position tables and the hidden position cell. An
// entry with {} allows only index 0.
const std::array<TGroupRow, kPositionGroupCount> kGroupRows{{
    {"Chief Judge", {{13, 18}, {20, 20}}},
    {"Assistant Chief Judge", {{13, 18}, {20, 20}}},
    {"Homologator", {{1, 4}}},
    {"Assistant Homologator", {{1, 4}}},
    {"Technical Officer", {{1, 4}}},
    {"Operation officer", {{21, 23}}},
    {"Calculator", {{5, 8}, {16, 16}, {18, 18}, {20, 20}}},
    {"Assistant Calculator", {{5, 8}, {16, 16}, {18, 18}, {20, 20}}},
    {"Judges", {{13, 18}, {20, 20}}},
    {"Chief Driver", {{9, 12}}},
    {"Drivers", {{9, 12}}},
    {"Video Trick Timers", {}},
    {"Computer Operators", {}},
    {"Video Operators", {}},
    {"Cable Operators", {}},
    {"Safety director", {}},
}};

// Positions of each discipline, in grid order ("Techician" is the stored spelling).
constexpr std::array<TOfficialLineData, 30> kWaterskiPositions{{
    {true, 0, "CJ"},        {true, 1, "ACJ"},       {true, 2, "Homolog"},   {true, 3, "AHomolog"},
    {true, 4, "Techician"}, {true, 6, "Scorer"},    {true, 7, "AScorer"},   {false, 7, "AScorer2"},
    {false, 7, "AScorer3"}, {true, 8, "Judge1"},    {false, 8, "Judge2"},   {false, 8, "Judge3"},
    {false, 8, "Judge4"},   {false, 8, "Judge5"},   {false, 8, "Judge6"},   {false, 8, "Judge7"},
    {false, 8, "Judge8"},   {false, 8, "Judge9"},   {false, 8, "Judge10"},  {false, 8, "Judge11"},
    {false, 8, "Judge12"},  {false, 8, "Judge13"},  {false, 8, "Judge14"},  {false, 8, "Judge15"},
    {true, 9, "Driver1"},   {true, 10, "Driver2"},  {false, 10, "Driver3"}, {false, 10, "Driver4"},
    {false, 10, "Driver5"}, {false, 10, "Driver6"},
}};
// Cableski has no AHomolog or Techician rows and uses groups 5, 12, 13 and 14, which waterski does
// not. In each group, firstOfGroup marks the row that shows the group name.
constexpr std::array<TOfficialLineData, 28> kCableskiPositions{{
    {true, 0, "CJ"},
    {true, 1, "ACJ"},
    {true, 2, "Homolog"},
    {true, 5, "Operator"},
    {true, 6, "Scorer"},
    {true, 7, "AScorer"},
    {false, 7, "AScorer2"},
    {true, 8, "Judge1"},
    {false, 8, "Judge2"},
    {false, 8, "Judge3"},
    {false, 8, "Judge4"},
    {false, 8, "Judge5"},
    {false, 8, "Judge6"},
    {false, 8, "Judge7"},
    {false, 8, "Judge8"},
    {false, 8, "Judge9"},
    {false, 8, "Judge10"},
    {false, 8, "Judge11"},
    {false, 8, "Judge12"},
    {true, 12, "ComputerOp1"},
    {false, 12, "ComputerOp2"},
    {false, 12, "ComputerOp3"},
    {true, 13, "VideoOp1"},
    {false, 13, "VideoOp2"},
    {false, 13, "VideoOp3"},
    {true, 14, "CableOp1"},
    {false, 14, "CableOp2"},
    {false, 14, "CableOp3"},
}};
// Barefoot puts its Safety row (group 15) before the scorers, so the rows are in grid order and
// not in group order.
constexpr std::array<TOfficialLineData, 24> kBarefootPositions{{
    {true, 0, "CJ"},        {true, 1, "ACJ"},       {true, 2, "Homolog"},   {true, 3, "AHomolog"},
    {true, 4, "Techician"}, {true, 15, "Safety"},   {true, 6, "Scorer"},    {true, 7, "AScorer"},
    {false, 7, "AScorer2"}, {false, 7, "AScorer3"}, {true, 8, "Judge1"},    {false, 8, "Judge2"},
    {false, 8, "Judge3"},   {false, 8, "Judge4"},   {false, 8, "Judge5"},   {false, 8, "Judge6"},
    {false, 8, "Judge7"},   {false, 8, "Judge8"},   {false, 8, "Judge9"},   {false, 8, "Judge10"},
    {true, 9, "Driver1"},   {true, 10, "Driver2"},  {false, 10, "Driver3"}, {false, 10, "Driver4"},
}};

// Both country lookups rely on each item starting with its three-letter code; CountryCodeOf also
// needs the whole item to match exactly.
constexpr std::array<std::string_view, 125> kCountries{
    "AFG - Afghanistan",
    "AHO - Netherlands Antilles",
    "ALB - Albania",
    "ALG - Algeria",
    "AND - Andorra",
    "ANG - Angola",
    "ANT - Antigua & Barbuda",
    "ARG - Argentina",
    "ARM - Armenia",
    "ARU - Aruba",
    "ASA - American Samoa",
    "AUS - Australia",
    "AUT - Austria",
    "AZE - Azerbaijan",
    "BAH - Bahamas",
    "BAN - Bangladesh",
    "BAR - Barbados",
    "BDI - Burundi",
    "BEL - Belgium",
    "BEN - Benin",
    "BER - Bermuda",
    "BHU - Bhutan",
    "BIH - Bosnia - Herzegovina",
    "BIZ - Belize",
    "BLR - Belarus",
    "BOL - Bolivia",
    "BOT - Botswana",
    "BRA - Brasil",
    "BRN - Bahrain",
    "BRU - Brunei Darussalam",
    "BUL - Bulgaria",
    "BUR - Burkina Faso",
    "CAN - Canada",
    "CHI - Chile",
    "CHN - China",
    "COL - Colombia",
    "CRO - Croatia",
    "CYP - Cyprus",
    "CZE - Czech Rep.",
    "DEN - Denmark",
    "DJI - Djibouti",
    "DMA - Dominica",
    "DOM - Dominican Republic",
    "ECU - Ecuador",
    "EGY - Egypt",
    "ERI - Eritrea",
    "ESA - El Salvador",
    "ESP - Spain",
    "EST - Estonia",
    "ETH - Ethiopia",
    "FIN - Finland",
    "FRA - France",
    "GAB - Gabon",
    "GBR - Great Britain",
    "GEO - Georgia",
    "GER - Germany",
    "GRE - Greece",
    "GUA - Guatemala",
    "HKG - Hong-Kong",
    "HUN - Hungary",
    "INA - Indonesia",
    "IND - India",
    "IRI - Islamic Republic of Iran",
    "IRL - Ireland",
    "IRQ - Iraq",
    "ISL - Iceland",
    "ISR - Isra\xEB"
    "l",
    "ITA - Italy",
    "JAM - Jamaica",
    "JOR - Jordan",
    "JPN - Japan",
    "KAZ - Kazakhstan",
    "KOR - Korea",
    "KSA - Saudi Arabia",
    "KUW - Kuwait",
    "LAT - Latvia",
    "LIB - Lebanon",
    "LIE - Liechtenstein",
    "LTU - Lithuania",
    "LUX - Luxembourg",
    "MAD - Madagascar",
    "MAR - Morocco",
    "MAS - Malaysia",
    "MEX - Mexico",
    "MLT - Malta",
    "MON - Monaco",
    "MRI - Mauritius",
    "NAM - Namibia",
    "NED - Netherlands",
    "NOR - Norway",
    "NZL - New Zealand",
    "OMA - Oman",
    "PAN - Panama",
    "PAR - Paraguay",
    "PER - Peru",
    "PHI - Philippines",
    "POL - Poland",
    "POR - Portugal",
    "PUR - Puerto-Rico",
    "QAT - Qatar",
    "ROM - Romania",
    "RSA - South Africa",
    "RUS - Russia",
    "SEN - Senegal",
    "SEY - Seychelles",
    "SIN - Singapore",
    "SLO - Slovenia",
    "SRB - Serbia",
    "SUI - Switzerland",
    "SVK - Slovakia",
    "SWE - Sweden",
    "SYR - Syrian Arab Republic",
    "THA - Thailand",
    "TPE - Chinese Taipei",
    "TUN - Tunisia",
    "TUR - Turkey",
    "UAE - United Arab Emirates",
    "UKR - Ukraine",
    "URU - Uruguay",
    "USA - United States of America",
    "VEN - Venezuela",
    "VIE - Vietnam",
    "YUG - Yougoslavia",
    "ZAM - Zambia",
    "ZIM - Zimbabwe",
};

// The disabled list shares the waterski variant, data folder and officials file and differs only
// in title.
constexpr std::array<std::pair<TElementType, TOfficialsKindInfo>, 4> kKinds{{
    {etOfficials, {ovWaterski, "Official list - Waterski", "Classic", "Officials.txt"}},
    {etDisabledOfficials, {ovWaterski, "Official list - Disabled", "Classic", "Officials.txt"}},
    {etCableskiOfficials,
     {ovCableski, "Official list - Cableski", "Cableski", "CableskiOfficials.txt"}},
    {etBarefootOfficials,
     {ovBarefoot, "Official list - Barefoot", "Barefoot", "BarefootOfficials.txt"}},
}};

// The code length used to cut the code from a country item and to compare it.
constexpr int kCountryCodeLength = 3;

} // namespace

std::string QualificationDisplayText(int index)
{
    // Out-of-range indexes give the same empty text as 0.
    if (index <= 0 || index >= kQualificationCount)
        return {};
    const TQualificationInfo &q = kQualifications[static_cast<std::size_t>(index)];
    // QualificationCodeOf cuts at the first "-" and trims, so this text gives back "J3" for J3. No
    // code in the table holds a "-".
    return std::string(q.code) + " -  " + std::string(q.description);
}

int QualificationIndex(std::string_view text)
{
    // An empty text stops here and never reaches the alias scan.
    if (text.empty())
        return 0;
    for (int i = 1; i < kQualificationCount; ++i) {
        const TQualificationInfo &q = kQualifications[static_cast<std::size_t>(i)];
        // Each entry's code is tried first, then its aliases in order. Example: "sh" misses "H2"
        // and the aliases "H2" and "HS", then matches "SH" and gives 3.
        if (EqualsNoCase(q.code, text))
            return i;
        std::string_view rest = q.aliases;
        while (!rest.empty()) {
            // A missing ";" makes the last alias run to the end, and the capped remove_prefix then
            // empties rest and ends the loop.
            const std::size_t end = std::min(rest.find(';'), rest.size());
            if (EqualsNoCase(rest.substr(0, end), text))
                return i;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return 0;
}

std::string QualificationCodeOf(std::string_view displayText)
{
    // Text with no "-" is kept whole after trimming, so a cell holding just "J3", or a text naming
    // no qualification, is stored as it is.
    return std::string(Trimmed(displayText.substr(0, displayText.find('-'))));
}

const TPositionGroup &PositionGroup(int group)
{
    // Built once, on the first call, as a function-local static. Bit 0 is set for every group
    // before its ranges are added.
    static const std::array<TPositionGroup, kPositionGroupCount> groups = [] {
        std::array<TPositionGroup, kPositionGroupCount> made;
        for (std::size_t g = 0; g < made.size(); ++g) {
            made[g].name = kGroupRows[g].name;
            made[g].allowed.set(0);
            for (const auto &[from, to] : kGroupRows[g].ranges)
                for (int i = from; i <= to; ++i)
                    made[g].allowed.set(static_cast<std::size_t>(i));
        }
        return made;
    }();
    // Out-of-range groups are clamped: -1 reads group 0 and 99 reads group 15.
    return groups[static_cast<std::size_t>(std::clamp(group, 0, kPositionGroupCount - 1))];
}

std::span<const TOfficialLineData> PositionTable(TOfficialsVariant variant)
{
    // ovWaterski, and any value not listed, falls through to the waterski table.
    switch (variant) {
    case ovCableski:
        return kCableskiPositions;
    case ovBarefoot:
        return kBarefootPositions;
    case ovWaterski:
        break;
    }
    return kWaterskiPositions;
}

std::optional<TOfficialsKindInfo> OfficialsKindInfo(TElementType kind)
{
    // A linear scan over the four kinds; any other kind gives nullopt.
    for (const auto &[k, info] : kKinds)
        if (k == kind)
            return info;
    return std::nullopt;
}

std::span<const std::string_view> Countries() { return kCountries; }

std::string CountryDisplayText(std::string_view code)
{
    // The prefix is compared ignoring case: "fra" gives "FRA - France". A code matching no item,
    // such as "XYZ", is returned unchanged, so loading keeps texts that name no country.
    for (std::string_view item : kCountries)
        if (EqualsNoCase(item.substr(0, kCountryCodeLength), code))
            return std::string(item);
    return std::string(code);
}

std::string CountryCodeOf(std::string_view cellText)
{
    const std::string_view text = Trimmed(cellText);
    // Only an exact, case-sensitive match of the whole trimmed text is cut to its code, so an
    // edited item such as "fra - france" is stored as typed.
    for (std::string_view item : kCountries)
        if (item == text)
            return std::string(text.substr(0, kCountryCodeLength));
    return std::string(text);
}

} // namespace zandavo
