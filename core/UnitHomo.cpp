#include "UnitHomo.h"

namespace zandavo {

std::string_view StationSetText(TStationSet stations)
{
    switch (stations) {
    case 3:
        return "12";
    case 5:
        return "13";
    case 6:
        return "23";
    default:
        return "";
    }
}

} // namespace zandavo
