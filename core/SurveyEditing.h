#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "SurveyElement.h"
#include "UserText.h"

// What the survey editor does with a typed value: how a cell of the points grid is read into the
// element and shown again, which cells may be edited or are highlighted, the buoy values common to
// a kind of buoy, and where an instrument reading goes. Plain functions over the element, so the
// editor keeps no data of its own.

namespace zandavo {

// The result of committing the text of one points-grid cell.
struct TCellEdit {
    bool accepted = true; // false: the text held no digit; the stored value stays as it was
    bool changed = false; // the stored value changed (the element's results are then stale)
    std::string text;     // what the cell shows afterwards
};

// Reads the typed text of column 1 to 6 of the point's row into the element: readings (1 to 3),
// buoy diameter (4) and sight height (5) in centimetres, station set (6). Empty text clears the
// value; text without any digit is refused. A reading that changes to a value counts an edit.
// The cell's mark follows the text: set when it was not read whole, cleared otherwise.
TCellEdit EditPointCell(TSurveyElement &e, int point, int column, std::string_view typed,
                        char decimalSeparator = '.');

// The mark of a points-grid cell whose text was not read whole, or nullptr.
const TCellMark *FindCellMark(const TSurveyElement &e, int point, int column);
// Why a marked text reads as it does: "Read as 71.32: the text after '71.32' was ignored".
TText UnreadNumberMessage(const TUnreadText &unread, char decimalSeparator = '.');

// A typed station distance, or a length of the cableski and audio dialogs: empty text gives
// NoValue, text without any digit gives nothing (refused), anything else the tolerant number.
struct TTypedNumber {
    bool accepted = true;
    long double value = NoValue;
};
TTypedNumber ReadTypedNumber(std::string_view typed);

// Whether the cell of a data row may be edited: not the label and "Circle" columns, and in the
// station modes not the reading a station would take of itself (column k of station k's row).
bool PointCellEditable(const TSurveyElement &e, int point, int column);

// Warning highlight of a points-grid cell: a buoy diameter outside the range of the point's kind,
// a sight height below 0 or above 12 cm, a three-station circle above 10 cm.
struct TValueRange {
    long double low = 0; // metres; both limits belong to the range
    long double high = 0;
    bool Holds(long double x) const { return x >= low && x <= high; }
};
TValueRange BuoyDiameterRange(TPointKind kind);
bool BuoyDiameterOutOfRange(TPointKind kind, long double diameter);
bool SightHeightOutOfRange(long double sightHeight);
// A camera or tower height (metres, in "Sight Hght") below 1 m or above 30 m.
bool PointCellHighlighted(const TSurveyElement &e, int point, int column);
// Why a highlighted buoy diameter or sight height is highlighted ("Buoy diameter 15.0 cm:
// expected from 20.0 to 28.0 cm"); nothing for any other cell.
std::optional<TText> PointCellWarning(const TSurveyElement &e, int point, int column);

// X,Y with "Add buoy radius": every point with coordinates lies more than 1 km from the
// instrument's position, which is then probably missing (map coordinates with the position left
// at 0;0). Nothing otherwise.
std::optional<TText> InstrumentPositionWarning(const TSurveyElement &e);

// Whether the course has a stored point of that kind (the buoy diameter buttons).
bool CourseHasPointKind(TCourseType c, TPointKind kind);

// The buoy diameter (or sight height) that every stored point of the kind shares within a
// millimetre, in metres; 0 when they differ, when the course has no such point and when the
// shared value is empty.
long double CommonBuoyValue(const TSurveyElement &e, TPointKind kind, bool sightHeight);

// Sets the diameter and sight height (metres) of every stored point of the kind; returns how many
// points it set.
int SetBuoyValues(TSurveyElement &e, TPointKind kind, long double diameter,
                  long double sightHeight);

// Three stations: the best-station search chooses the station pair of every point whose error
// circle is above 10 cm (ComputePositions with TComputeKind::BestStations). The chosen sets are an
// edit: the results are recalculated from them when next read. Returns the number of points
// searched; nothing happens in any other mode.
int ChooseBestStations(TSurveyElement &e);

// A reading from the instrument for the point of a grid row whose current column is `column`.
// Polar: angle and horizontal distance (computed from the slope distance when it is 0) into
// readings 1 and 2, rounded to 0.0001. X,Y and GPS take no instrument reading. Other modes: the
// horizontal angle into the reading of the current column 1 to 3. Edit counters do not change.
struct TInstrumentCells {
    bool applied = false;
    std::array<bool, 3> set{false, false, false}; // reading columns 1 to 3 written
    std::array<std::string, 3> text;
};
TInstrumentCells ApplyInstrumentReading(TSurveyElement &e, int point, int column, char verticalMode,
                                        long double horizontalAngle, long double verticalAngle,
                                        long double slopeDistance, long double horizontalDistance,
                                        char decimalSeparator = '.');

} // namespace zandavo
