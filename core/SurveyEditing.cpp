/*
 * Turns what a user types into a points-grid cell, or what an instrument sends, into the stored
 * values of a TSurveyElement, and decides which cells may be edited and which carry a warning.
 * EditPointCell reads the text, writes values through the element's setters, formats the cell
 * again from the stored value and keeps the element's cellMarks in step. ApplyInstrumentReading
 * uses the same setters but never touches edit counters or marks. The highlight and warning
 * functions only read the element and share the same ranges, so PointCellWarning gives text only
 * for cells that PointCellHighlighted marks. The buoy helpers walk the course's stored points of
 * one kind.
 */
#include "SurveyEditing.h"

#include <cmath>

#include "AngleUnits.h"
#include "NumberText.h"
#include "PointsHomo.h"
#include "SurveyPointsTable.h"
#include "SurveyPositions.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

// Two buoys share a value when their values differ by no more than this, in metres.
constexpr long double kSameBuoyValue = 0.001L; // one millimetre
// Upper limit of a buoy sight height in metres (12 cm); the lower limit is 0.
constexpr long double kMaxSightHeight = 0.12L;
// A camera or tower lower than a metre or higher than 30 m above the water is a typing slip (a
// height typed in centimetres, for example), not a camera.
constexpr long double kMinCameraHeight = 1;
constexpr long double kMaxCameraHeight = 30;
// No point of a course lies a kilometre from the instrument that surveyed it.
constexpr long double kFarFromInstrument = 1000;
// Polar readings are rounded to this step: 12.34567 / 0.0001 = 123456.7, which rounds to 123457
// and gives 12.3457.
constexpr long double kReadingStep = 0.0001L; // polar instrument readings are kept to this
// A horizontal distance closer to zero than this counts as absent, and the distance is then
// derived from the slope distance instead.
constexpr long double kZeroDistance = 0.0001L;

// Rows start at 1, so point 0 and kPointCount or more are rejected by every entry function here
// before any array access.
bool ValidPoint(int point) { return point > 0 && point < kPointCount; }

// The text a reading cell gets once typed: at least four decimals; GPS latitude and longitude
// with all nine.
std::string TypedReadingText(THomoMode mode, int column, long double value, char separator)
{
    // GPS columns 1 and 2 hold latitude and longitude; GPS column 3 takes the four-decimal form
    // like every other reading.
    if (mode == hmGPS && column <= 2)
        return FormatFixed(9, 9, 0, value, separator);
    return FormatFixed(9, 4, 5, value, separator);
}

// Keeps the cell's mark in step with the text just committed to it.
void UpdateCellMark(TSurveyElement &e, int point, int column, std::string_view text, bool accepted)
{
    if (!accepted)
        return; // the cell keeps its value, and with it its mark
    auto &marks = e.cellMarks;
    // Any earlier mark for this cell is dropped first, so a cell carries at most one mark, and a
    // text that was read whole leaves the cell unmarked.
    std::erase_if(marks,
                  [&](const TCellMark &m) { return m.point == point && m.column == column; });
    if (auto unread = UnreadNumberText(text))
        marks.push_back({point, column, std::move(*unread)});
}

// Used only for polar readings; kReadingStep shows a traced value.
long double RoundToStep(long double x) { return std::round(x / kReadingStep) * kReadingStep; }

} // namespace

// Returns a pointer into e.cellMarks, and adding or removing marks can invalidate it, so use it
// before the next edit.
const TCellMark *FindCellMark(const TSurveyElement &e, int point, int column)
{
    for (const TCellMark &m : e.cellMarks) {
        if (m.point == point && m.column == column)
            return &m;
    }
    return nullptr;
}

// An out-of-range number gets its own message carrying only the text as read; every other case
// carries both the value and the text.
TText UnreadNumberMessage(const TUnreadText &unread, char decimalSeparator)
{
    if (unread.outOfRange)
        return {TTextKey::NumberTooLarge, {unread.read}};
    // The value as briefly as it reads: 71.32, 1, -0.5.
    std::string value = FormatFixed(0, 0, 9, unread.value, decimalSeparator);
    // A trailing decimal separator left by the formatting is dropped, so a whole value reads as 1
    // and does not end in the separator.
    if (!value.empty() && value.back() == decimalSeparator)
        value.pop_back();
    // Ignored text on both sides gives the "around" message, and ignored text only before gives
    // "before". Every other case gives "after", including the case where neither flag is set.
    const TTextKey key = unread.before && unread.after ? TTextKey::NumberIgnoredAround
                         : unread.before               ? TTextKey::NumberIgnoredBefore
                                                       : TTextKey::NumberIgnoredAfter;
    return {key, {value, unread.read}};
}

// TypedNumberText cleans the typed text first; only an empty result, or a result that holds a
// digit, is accepted.
TTypedNumber ReadTypedNumber(std::string_view typed)
{
    const std::string text = TypedNumberText(typed);
    // Empty text is accepted and yields NoValue, which clears the stored value.
    if (text.empty())
        return {true, NoValue};
    const TNumberText number = ParseNumberText(text);
    // Text with no digit at all is refused, so the cell keeps its value.
    if (!number.hasDigit)
        return {false, NoValue};
    return {true, number.value};
}

TCellEdit EditPointCell(TSurveyElement &e, int point, int column, std::string_view typed,
                        char decimalSeparator)
{
    TCellEdit edit;
    if (!ValidPoint(point))
        return edit;
    // p is a reference into e.points, so after a setter runs, the text built from p below shows
    // the new value, or the old one when the text was refused.
    const TPointData &p = e.points[point];
    // A GPS latitude or longitude may carry its hemisphere letter.
    const bool hemisphere = e.mode == hmGPS && column <= 2;
    // Hemisphere letters are allowed only in the GPS latitude and longitude columns.
    const std::string text = TypedNumberText(typed, hemisphere);
    if (column >= 1 && column <= 3) {
        const TTypedNumber number = ReadTypedNumber(text);
        edit.accepted = number.accepted;
        // A refused text or an unchanged value writes nothing and leaves changed false, but the
        // cell text is still rebuilt from the stored reading.
        if (number.accepted && number.value != p.reading[column - 1]) {
            e.SetReading(point, column - 1, number.value);
            // Clearing a reading counts no edit; only a change to an actual value raises the
            // counter of that reading column.
            if (HasValue(number.value))
                ++e.points[point].editCounters[column - 1];
            edit.changed = true;
        }
        edit.text = TypedReadingText(e.mode, column, p.reading[column - 1], decimalSeparator);
        UpdateCellMark(e, point, column, text, edit.accepted);
    } else if (column == kPointsColumnBuoy || column == kPointsColumnSight) {
        // stored aliases the field of p that this column shows, so the text built below follows
        // any change the setter makes.
        const long double &stored = column == kPointsColumnBuoy ? p.buoyDiameter : p.sightHeight;
        // On camera and tower rows the sight column holds metres; every other value in these two
        // columns is typed in centimetres.
        const bool metres = column == kPointsColumnSight && HeightInMetres(point);
        // Empty text is not refused here; it goes on to the readers below, which turn it into the
        // cleared value.
        if (!text.empty() && !ParseNumberText(text).hasDigit) {
            edit.accepted = false;
        } else {
            const long double value = metres ? ReadTypedNumber(text).value : ParseCentimetres(text);
            if (value != stored) {
                if (column == kPointsColumnBuoy)
                    e.SetBuoyDiameter(point, value);
                else
                    e.SetSightHeight(point, value);
                edit.changed = true;
            }
        }
        // The sight column is formatted by SightCellText, which is given the point's index; the
        // buoy column is always shown as centimetres.
        edit.text = column == kPointsColumnSight ? SightCellText(point, stored, decimalSeparator)
                                                 : FormatCentimetres(stored, decimalSeparator);
        UpdateCellMark(e, point, column, text, edit.accepted);
    } else if (column == kPointsColumnStations) {
        const TStationSet set = StationSetFromText(text);
        if (set != p.stations) {
            e.SetStations(point, set);
            edit.changed = true;
        }
        edit.text = StationSetText(set);
    } else {
        // Any other column is refused, and its cell text is left empty.
        edit.accepted = false;
    }
    return edit;
}

bool PointCellEditable(const TSurveyElement &e, int point, int column)
{
    // Only columns 1 through the station column can be edited, and only on valid rows.
    if (column < 1 || column > kPointsColumnStations || !ValidPoint(point))
        return false;
    // The stations are the first rows of every course with stations: station k is point k.
    if (IsStationMode(e.mode) && IsStationPoint(point) && point == column)
        return false;
    return true;
}

TValueRange BuoyDiameterRange(TPointKind kind)
{
    // The limits are in metres; every kind not listed gets 0 to 10 cm.
    switch (kind) {
    case pkGuideBuoy:
        return {0.10L, 0.23L};
    case pkGateBuoy:
    case pkSkierBuoy:
        return {0.20L, 0.28L};
    case pkJumpBoxBuoy:
        return {0.10L, 0.28L};
    default:
        return {0, 0.10L};
    }
}

bool BuoyDiameterOutOfRange(TPointKind kind, long double diameter)
{
    // An empty diameter is never out of range, and both limits belong to the range, so exactly
    // 0.28 m on a gate buoy is not highlighted.
    return HasValue(diameter) && !BuoyDiameterRange(kind).Holds(diameter);
}

bool SightHeightOutOfRange(long double sightHeight)
{
    // 0 and 0.12 m themselves are accepted; only values strictly outside that span are flagged.
    return HasValue(sightHeight) && (sightHeight < 0 || sightHeight > kMaxSightHeight);
}

std::optional<TText> PointCellWarning(const TSurveyElement &e, int point, int column)
{
    // Only highlighted cells get a warning, so the texts below never describe a value that lies
    // inside its range.
    if (!ValidPoint(point) || !PointCellHighlighted(e, point, column))
        return std::nullopt;
    const TPointData &p = e.points[point];
    // Shows metres as centimetres: 0.15 m is multiplied to 15 before it is formatted with one
    // decimal.
    const auto centimetres = [](long double metres) { return FormatFixed(0, 1, 0, metres * 100); };
    if (column == kPointsColumnBuoy) {
        const TValueRange range = BuoyDiameterRange(PointsHomo[point].kind);
        return TText{TTextKey::BuoyDiameterOutOfRange,
                     {centimetres(p.buoyDiameter), centimetres(range.low),
                      centimetres(range.high)}};
    }
    // Camera and tower heights are reported in metres against the 1 to 30 m limits, not in
    // centimetres.
    if (column == kPointsColumnSight && HeightInMetres(point)) {
        return TText{TTextKey::HeightOutOfRange,
                     {FormatFixed(0, 2, 0, p.sightHeight), FormatFixed(0, 0, 0, kMinCameraHeight),
                      FormatFixed(0, 0, 0, kMaxCameraHeight)}};
    }
    if (column == kPointsColumnSight) {
        return TText{TTextKey::SightHeightOutOfRange,
                     {centimetres(p.sightHeight), centimetres(0), centimetres(kMaxSightHeight)}};
    }
    return std::nullopt;
}

bool PointCellHighlighted(const TSurveyElement &e, int point, int column)
{
    if (!ValidPoint(point))
        return false;
    const TPointData &p = e.points[point];
    switch (column) {
    case kPointsColumnBuoy:
        return BuoyDiameterOutOfRange(PointsHomo[point].kind, p.buoyDiameter);
    case kPointsColumnSight:
        // The column holds the heights of cameras and towers too, in metres.
        if (HeightInMetres(point))
            return HasValue(p.sightHeight)
                   && !TValueRange{kMinCameraHeight, kMaxCameraHeight}.Holds(p.sightHeight);
        // Sight heights are checked only for kinds ordered at or after pkGuideBuoy in TPointKind;
        // for earlier kinds this column is never highlighted.
        return PointsHomo[point].kind >= pkGuideBuoy && SightHeightOutOfRange(p.sightHeight);
    case kPointsColumnCircle:
        // The error circle is highlighted only in three-station mode, and only when it exceeds
        // kMaxErrorCircle.
        return e.mode == hm3Stations && HasValue(p.circle) && p.circle > kMaxErrorCircle;
    default:
        return false;
    }
}

std::optional<TText> InstrumentPositionWarning(const TSurveyElement &e)
{
    // The check applies only to X,Y with the buoy radius in use.
    if (e.mode != hmXY || !e.useBuoyRadius)
        return std::nullopt;
    bool any = false;
    // Returns as soon as one point with both coordinates lies within 1 km, so the warning needs
    // every such point to be far. Points missing X or Y are skipped.
    for (const int index : PointsOfCourse(e.courseType, false)) {
        const TPointData &p = e.points[index];
        if (!HasValue(p.reading[0]) || !HasValue(p.reading[1]))
            continue;
        any = true;
        if (std::hypot(p.reading[0] - e.instrumentPosition[0],
                       p.reading[1] - e.instrumentPosition[1])
            <= kFarFromInstrument)
            return std::nullopt;
    }
    // A course with no coordinates yet gives no warning.
    if (!any)
        return std::nullopt;
    return TText{TTextKey::InstrumentPositionFar,
                 {FormatFixed(0, 3, 0, e.instrumentPosition[0]),
                  FormatFixed(0, 3, 0, e.instrumentPosition[1])}};
}

bool CourseHasPointKind(TCourseType c, TPointKind kind)
{
    for (const int index : PointsOfCourse(c, false)) {
        if (PointsHomo[index].kind == kind)
            return true;
    }
    return false;
}

long double CommonBuoyValue(const TSurveyElement &e, TPointKind kind, bool sightHeight)
{
    bool first = true;
    // A course without any point of the kind leaves common at 0, and 0 is returned.
    long double common = 0;
    // Each value is compared with the first point of the kind, not with its neighbour. For
    // example, 0.200, 0.2009 and 0.2018 m give 0, because 0.2018 is 1.8 mm from 0.200.
    for (const int index : PointsOfCourse(e.courseType, false)) {
        if (PointsHomo[index].kind != kind)
            continue;
        const TPointData &p = e.points[index];
        const long double value = sightHeight ? p.sightHeight : p.buoyDiameter;
        if (first) {
            common = value;
            first = false;
        } else if (std::fabs(value - common) > kSameBuoyValue) {
            return 0;
        }
    }
    // Buoys that all lack the value share no value either.
    return HasValue(common) ? common : 0;
}

int SetBuoyValues(TSurveyElement &e, TPointKind kind, long double diameter, long double sightHeight)
{
    int count = 0;
    for (const int index : PointsOfCourse(e.courseType, false)) {
        if (PointsHomo[index].kind != kind)
            continue;
        // Each point of the kind gets both values, whether or not they differ from its current
        // ones.
        e.SetBuoyDiameter(index, diameter);
        e.SetSightHeight(index, sightHeight);
        ++count;
    }
    return count;
}

int ChooseBestStations(TSurveyElement &e)
{
    // Other modes return 0 without calling Edit.
    if (e.mode != hm3Stations)
        return 0;
    // The search runs inside e.Edit, and the value Edit returns is the count given back to the
    // caller.
    return e.Edit([](TSurveyElement &survey) {
        return ComputePositions(survey, TComputeKind::BestStations);
    });
}

TInstrumentCells ApplyInstrumentReading(TSurveyElement &e, int point, int column, char verticalMode,
                                        long double horizontalAngle, long double verticalAngle,
                                        long double slopeDistance, long double horizontalDistance,
                                        char decimalSeparator)
{
    TInstrumentCells cells;
    if (!ValidPoint(point))
        return cells;
    if (e.mode == hmPolar) {
        // A horizontal distance that is given and not near zero is used as it is.
        long double distance = horizontalDistance;
        if (!HasValue(distance) || std::fabs(distance) < kZeroDistance) {
            // The vertical angle is converted from the element's unit to radians. For example, a
            // slope distance of 10 m with a zenith angle of 60° gives 10·sin 60° ≈ 8.660 m, and an
            // elevation of 30° gives 10·cos 30°, the same 8.660 m. fabs keeps the distance
            // positive.
            const long double angle = ToRadians(e.unit, verticalAngle);
            // A zenith angle ("V") is 90 degrees at the horizon, an elevation ("H") 0. Without a
            // slope distance or a vertical angle there is no distance: its cell stays empty.
            distance = HasValue(slopeDistance) && HasValue(verticalAngle)
                           ? std::fabs(slopeDistance
                                       * (verticalMode == 'H' ? std::cos(angle) : std::sin(angle)))
                           : NoValue;
        }
        cells.applied = true;
        cells.set[0] = cells.set[1] = true;
        // The cell texts show the values as received, while the stored readings below are rounded
        // to kReadingStep.
        cells.text[0] = FormatFixed(9, 4, 0, horizontalAngle, decimalSeparator);
        cells.text[1] = FormatFixed(9, 4, 0, distance, decimalSeparator);
        // Both polar readings are overwritten, and an absent angle or distance clears its reading.
        e.SetReading(point, 0, HasValue(horizontalAngle) ? RoundToStep(horizontalAngle) : NoValue);
        e.SetReading(point, 1, HasValue(distance) ? RoundToStep(distance) : NoValue);
        return cells;
    }
    // Nothing is applied and no cell is set for X,Y or GPS.
    if (e.mode == hmXY || e.mode == hmGPS)
        return cells;
    // A station cannot sight itself.
    if (column >= 1 && column <= 3 && PointCellEditable(e, point, column)) {
        // In the station modes only the current column takes the horizontal angle, unrounded; the
        // vertical angle and the distances are ignored.
        cells.applied = true;
        cells.set[column - 1] = true;
        cells.text[column - 1] = FormatFixed(9, 4, 0, horizontalAngle, decimalSeparator);
        // This goes straight to the setter, so, unlike typing, it raises no edit counter.
        e.SetReading(point, column - 1, horizontalAngle);
    }
    return cells;
}

} // namespace zandavo
