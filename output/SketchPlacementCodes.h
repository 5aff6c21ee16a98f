#pragma once

#include <cstdint>

// The sketch placement codes of the measure catalogue (TMesureHomo::sketchX and sketchY) as data:
// where the sketch writes a measure's value, relative to the label positions of the measure's
// points P1, P2 and P3 in the plan.

namespace zandavo {

enum class TSketchAnchor : std::uint8_t {
    Origin,      // the plan's left or top edge
    One,         // one pixel right of the plan's left edge
    RightColumn, // the column of values right of the plan
    P1,          // the label position of the measure's points
    P2,
    P3,
    P1P2, // half-way between two of them
    P1P3,
    P2P3,
    S1, // the lines of the slalom skier buoys S1 and S6, and of the disabled ones Si1 and Si6
    S6,
    Si1,
    Si6,
    P1S1, // half-way between P1 and the line of S1 or S6
    P1S6,
};

// s = anchor + halfLines * (half a text height) + sizes * (the value's width, or a text height)
struct TSketchPlace {
    TSketchAnchor anchor = TSketchAnchor::Origin;
    int halfLines = 0;
    long double sizes = 0;
    int toward = 0; // the side the text stands on, seen from its anchor: -1, 0 or 1
};

// The place of a horizontal code; an unknown code is the plan's left edge.
TSketchPlace HorizontalSketchPlace(int code);
// The place of a vertical code; one code depends on the side of the axis P2 is on (p2Y, plan
// units). An unknown code is the plan's top edge.
TSketchPlace VerticalSketchPlace(int code, long double p2Y);

} // namespace zandavo
