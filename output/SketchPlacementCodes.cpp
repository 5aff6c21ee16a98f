/*
 * Turns the catalogue's sketch placement codes into places by looking each code up in one constant
 * table per axis, indexed by the code itself. Vertical code 7 is answered before its table is
 * read: the sign of P2's plan coordinate picks one of two fixed places. A code outside a table's
 * range yields a default-constructed place: Origin, with no offset.
 */
#include "SketchPlacementCodes.h"

#include <array>

namespace zandavo {

namespace {

using enum TSketchAnchor;

// Indexed by the code; codes 0 and 1 place nothing of their own.
constexpr std::array<TSketchPlace, 21> kHorizontal = {{
    /*  0 */ {Origin, 0, 0, 0},
    /*  1 */ {Origin, 0, 0, 0},
    /*  2 */ {One, 0, 0, 0},
    /*  3 */ {RightColumn, 0, 0, 0},
    /*  4 */ {P1P2, 0, -0.5L, 0},
    /*  5 */ {P1, 1, 0, 1},
    /*  6 */ {P2, 1, 0, 1},
    /*  7 */ {P1, -1, -1, -1},
    /*  8 */ {P2, -1, -1, -1},
    /*  9 */ {P1, 1, 1, 1},
    /* 10 */ {P2, 1, 1, 1},
    /* 11 */ {P1, 1, 2, 1},
    /* 12 */ {P2, 1, 2, 1},
    /* 13 */ {P1, -1, -2, -1},
    /* 14 */ {P2, -1, -2, -1},
    /* 15 */ {P1, -1, -3, -1},
    /* 16 */ {P2, -1, -3, -1},
    /* 17 */ {P1, 0, -0.5L, 0},
    /* 18 */ {P2, 0, -0.5L, 0},
    /* 19 */ {P1P3, 0, -0.5L, 0},
    /* 20 */ {P2P3, 0, -0.5L, 0},
}};

// Code 7 stands for one of two places, by the side of the axis P2 is on.
constexpr int kBySideOfP2 = 7;
// Chosen when p2Y is negative: P2 plus half a text height, on side 1. Its counterpart is P2 minus
// half a text height and one size, on side -1.
constexpr TSketchPlace kBelowP2 = {P2, 1, 0, 1};
constexpr TSketchPlace kAboveP2 = {P2, -1, -1, -1};

// Entry 7 is never read, because VerticalSketchPlace answers that code first; the entry only keeps
// each index equal to its code.
constexpr std::array<TSketchPlace, 32> kVertical = {{
    /*  0 */ {Origin, 0, 0, 0},
    /*  1 */ {Origin, 0, 0, 0},
    /*  2 */ {P1P2, -1, 0, 0},
    /*  3 */ {P1P2, -1, -1, -1},
    /*  4 */ {P1P2, 1, 0, 1},
    /*  5 */ {P1, -1, 0, 0},
    /*  6 */ {P2, -1, 0, 0},
    /*  7 */ {Origin, 0, 0, 0}, // kBySideOfP2
    /*  8 */ {P2, 1, 0, 1},
    /*  9 */ {P2, 1, 1, 1},
    /* 10 */ {P2, 1, 2, 1},
    /* 11 */ {P2, -1, -1, -1},
    /* 12 */ {P2, -1, -2, -1},
    /* 13 */ {P2, -1, -3, -1},
    /* 14 */ {P2, -1, -5, -1},
    /* 15 */ {P3, -1, -1, -1},
    /* 16 */ {P3, -1, -2, -1},
    /* 17 */ {P3, -1, -3, -1},
    /* 18 */ {P3, -1, -4, -1},
    /* 19 */ {P3, -1, -5, -1},
    /* 20 */ {P1S1, 1, 1, 1},
    /* 21 */ {P1S1, 1, 2, 1},
    /* 22 */ {P1S6, -1, -2, -1},
    /* 23 */ {P1S6, -1, -3, -1},
    /* 24 */ {S1, -1, 0, 0},
    /* 25 */ {S1, -1, -1, -1},
    /* 26 */ {S1, 1, 0, 1},
    /* 27 */ {Si1, -1, 0, 0},
    /* 28 */ {S6, -1, 0, 0},
    /* 29 */ {S6, -1, -1, -1},
    /* 30 */ {S6, 1, 0, 1},
    /* 31 */ {Si6, -1, 0, 0},
}};

} // namespace

TSketchPlace HorizontalSketchPlace(int code)
{
    // The check rejects negative codes as well as codes that are too large: for example, -1 and 21
    // both give TSketchPlace{}.
    return code >= 0 && code < int(kHorizontal.size()) ? kHorizontal[code] : TSketchPlace{};
}

TSketchPlace VerticalSketchPlace(int code, long double p2Y)
{
    // Zero is not negative, so p2Y = 0 takes kAboveP2.
    if (code == kBySideOfP2)
        return p2Y < 0 ? kBelowP2 : kAboveP2;
    return code >= 0 && code < int(kVertical.size()) ? kVertical[code] : TSketchPlace{};
}

} // namespace zandavo
