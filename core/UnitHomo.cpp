/*
 * Converts a station set to its stored text and back: only the three pairs have a text, while
 * reading a text sets one station bit for each digit it finds.
 */
#include "UnitHomo.h"

#include <initializer_list>
#include <utility>

namespace zandavo {

std::string_view StationSetText(TStationSet stations)
{
    switch (stations) {
    case TStationSet::Stations12:
        return "12";
    case TStationSet::Stations13:
        return "13";
    case TStationSet::Stations23:
        return "23";
    // None, the single stations and the three-station value 7 all come here.
    default:
        return "";
    }
}

TStationSet StationSetFromText(std::string_view text)
{
    std::int32_t bits = 0;
    for (const auto &[digit, station] :
         {std::pair{'1', TStationSet::Station1}, std::pair{'2', TStationSet::Station2},
          std::pair{'3', TStationSet::Station3}}) {
        // Order and repeats do not matter: "21" and "1122" both give Stations12, and "123" gives
        // the value 7.
        if (text.find(digit) != std::string_view::npos)
            bits |= std::int32_t(station);
    }
    return TStationSet(bits);
}

} // namespace zandavo
