#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ElementType.h"

namespace zandavo {

// The fixed tables of an officials list: qualifications, position groups, the positions of each
// discipline and the countries. Texts are Windows-1252 bytes.

// One qualification an official may hold; index 0 is none.
struct TQualificationInfo {
    std::string_view code;
    std::string_view aliases; // ";"-separated, the code among them where a file may use it
    std::string_view description;
};

constexpr int kQualificationCount = 24;
using TQualificationSet = std::bitset<kQualificationCount>;

// "J3 -  Level 3 judge (National)"; empty for 0.
std::string QualificationDisplayText(int index);
// The lowest index whose code or one of whose aliases is the text, letter case ignored; 0 when
// none (an empty text included).
int QualificationIndex(std::string_view text);
// The code part of a shown qualification: the trimmed text before the first "-".
std::string QualificationCodeOf(std::string_view displayText);

// A group of positions: its name in the grid and on the report, and the qualifications it takes.
struct TPositionGroup {
    std::string_view name;
    TQualificationSet allowed; // always holds 0
};

constexpr int kPositionGroupCount = 16;
const TPositionGroup &PositionGroup(int group); // group in 0..15

// One row of an officials list: the position code is the key its row is stored under.
struct TOfficialLineData {
    bool firstOfGroup = false;
    std::uint8_t group = 0;
    std::string_view code;
};

enum TOfficialsVariant : std::uint8_t { ovWaterski, ovCableski, ovBarefoot };

std::span<const TOfficialLineData> PositionTable(TOfficialsVariant variant);

// What an officials element kind shows and reads.
struct TOfficialsKindInfo {
    TOfficialsVariant variant = ovWaterski;
    std::string_view title;         // "Official list - Waterski"
    std::string_view dataFolder;    // "Classic", below the data folder
    std::string_view officialsFile; // "Officials.txt"
};

// Nothing for a kind that is not an officials list.
std::optional<TOfficialsKindInfo> OfficialsKindInfo(TElementType kind);

// The country list, "FRA - France", in its order (125 items).
std::span<const std::string_view> Countries();
// The first item whose first three characters are the code (letter case ignored); the code itself
// when none is.
std::string CountryDisplayText(std::string_view code);
// What a country cell stores: the code of a list item, any other text unchanged (trimmed).
std::string CountryCodeOf(std::string_view cellText);

} // namespace zandavo
