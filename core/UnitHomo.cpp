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

int CourseTypeOfElementOrdinal(int elementOrdinal)
{
    // Element kinds 16..31; the two tables kinds and the two video jump kinds run the other way.
    static constexpr std::array<int, 16> kCourse = {
        ctClassicSlalom, ctClassicSlalom8,    ctDisabledSlalom,     ctDisabledSlalom8,
        ctAudioSlalom,   ctClassicJump,       ctSkiFlying,          ctDisabledJump,
        ctClassicTrick,  ctBarefootJump,      ctCableski,           ctCableski4,
        ctVideoJump,     ctBarefootVideoJump, ctDirectMethodTables, ctIndirectMethodTables,
    };
    if (elementOrdinal < 16 || elementOrdinal > 31)
        return -1;
    return kCourse[elementOrdinal - 16];
}

} // namespace zandavo
