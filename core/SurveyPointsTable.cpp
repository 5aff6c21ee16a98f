/*
 * Describes the editor's points grid for one element as texts. PointsColumns picks titles, widths
 * and hidden flags from the survey mode and the course type. The per-cell helpers format readings,
 * sight heights and circles as the editor writes them. BuildPointsTable puts a title row first and
 * then one row per course point, and it keeps rowPoint in step with rows so each row maps back to
 * its catalogue index.
 */
#include "SurveyPointsTable.h"

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "PointsHomo.h"
#include "SurveyResults.h"

namespace zandavo {

namespace {

constexpr int kLabelWidth = 68;

TPointsColumn Shown(std::string_view title, int width)
{
    return {std::string(title), width, false};
}
TPointsColumn Hidden(std::string_view title) { return {std::string(title), 0, true}; }

} // namespace

// Index 0 and indices past the catalogue are never heights in metres; only camera and tower points
// are.
bool HeightInMetres(int point)
{
    if (point <= 0 || point >= kPointCount)
        return false;
    const TPointKind kind = PointsHomo[point].kind;
    return kind == pkCamera || kind == pkTower;
}

// Camera and tower heights are written in metres with two decimals, and every other point in
// centimetres, so one column can hold both units.
std::string SightCellText(int point, long double metres, char decimalSeparator)
{
    if (HeightInMetres(point))
        return FormatFixed(4, 2, 0, metres, decimalSeparator);
    return FormatCentimetres(metres, decimalSeparator);
}

std::array<TPointsColumn, TSurveyPointsTable::kColumnCount> PointsColumns(const TSurveyElement &e)
{
    static constexpr std::string_view kBuoy = "\xD8 Buoy"; // Windows-1252
    static constexpr std::string_view kSight = "Sight Hght";
    std::array<TPointsColumn, TSurveyPointsTable::kColumnCount> c;
    // Columns 0, 6 and 7 get defaults here; only the three-station case shows 6 and 7 again, and
    // meter tables blank them.
    c[0] = Shown("", kLabelWidth);
    c[6] = Hidden("Sts");
    c[7] = Hidden("Circle");
    // The sight height matters to slalom buoys only, except where the user types it with the
    // buoy diameter (Polar, X,Y).
    const TPointsColumn sightUnlessSlalom =
        CourseTypeInfo(e.courseType).sightHeights ? Shown(kSight, 56) : Hidden(kSight);
    switch (e.mode) {
    case hmPolar:
        c[1] = Shown("Station 1", 64);
        c[2] = Shown("Distance", 64);
        c[3] = Hidden("Station 3");
        c[4] = Shown(kBuoy, 56);
        c[5] = Shown(kSight, 56);
        break;
    case hm3Stations:
    case hmStations12:
    case hmStations13:
    case hmStations23:
        c[1] = Shown("Station 1", 64);
        c[2] = Shown("Station 2", 64);
        c[3] = Shown("Station 3", 64);
        c[4] = Hidden(kBuoy);
        c[5] = sightUnlessSlalom;
        if (e.mode == hm3Stations) {
            c[6] = Shown("Sts", 28);
            c[7] = Shown("Circle", 48);
        }
        break;
    case hmXY:
        c[1] = Shown("  X", 80);
        c[2] = Shown("  Y", 80);
        c[3] = Hidden("Station 3");
        c[4] = Shown(kBuoy, 56);
        c[5] = Shown(kSight, 56);
        break;
    case hmGPS:
        c[1] = Shown("Latitude", 88);
        c[2] = Shown("Longitude", 88);
        c[3] = Shown("Altitude (m)", 60);
        c[4] = Hidden(kBuoy);
        c[5] = sightUnlessSlalom;
        break;
    // Any mode not named above, meter tables included, shows only the Up and Down readings.
    case hmTables:
    default:
        c[1] = Shown("Up", 56);
        c[2] = Shown("Down", 56);
        c[3] = Hidden("");
        c[4] = Hidden("");
        c[5] = Hidden("");
        c[6] = Hidden("");
        c[7] = Hidden("");
        break;
    }
    return c;
}

// In GPS mode column 3 is the altitude with four decimals, and latitude and longitude get nine
// decimals.
std::string ReadingCellText(THomoMode mode, int column, long double value, char decimalSeparator)
{
    if (mode == hmGPS)
        return column == 3 ? FormatFixed(9, 4, 0, value, decimalSeparator)
                           : FormatFixed(9, 9, 0, value, decimalSeparator);
    // Polar and X,Y have no third reading (the hidden "Station 3" column), so that cell stays
    // empty.
    if (column == 3 && !IsStationMode(mode) && mode != hmTables)
        return {};
    return FormatFixed(9, 4, 5, value, decimalSeparator);
}

TSurveyPointsTable BuildPointsTable(const TSurveyElement &e, char decimalSeparator)
{
    TSurveyPointsTable table;
    table.columns = PointsColumns(e);
    // Row 0 holds the titles, and its rowPoint entry is 0, which is not a point index.
    TSurveyPointsTable::TRow &titles = table.rows.emplace_back();
    for (int c = 0; c < TSurveyPointsTable::kColumnCount; ++c)
        titles[c] = table.columns[c].title;
    table.rowPoint.push_back(0);

    // A shown column shows its stored values: the camera heights of a slalom survey in the
    // station and GPS modes are typed in "Sight Hght" and used by the computation.
    const bool buoyShown = !table.columns[kPointsColumnBuoy].hidden;
    const bool sightShown = !table.columns[kPointsColumnSight].hidden;
    // Each course point adds one row, and its catalogue index goes into rowPoint in the same
    // order.
    for (const int index : PointsOfCourse(e.courseType, false)) {
        const TPointData &p = e.points[index];
        TSurveyPointsTable::TRow &row = table.rows.emplace_back();
        row[0] = PointLabel(index);
        for (int c = 1; c <= 3; ++c)
            row[c] = ReadingCellText(e.mode, c, p.reading[c - 1], decimalSeparator);
        if (buoyShown)
            row[kPointsColumnBuoy] = FormatCentimetres(p.buoyDiameter, decimalSeparator);
        if (sightShown)
            row[kPointsColumnSight] = SightCellText(index, p.sightHeight, decimalSeparator);
        // The station set is written only where stations are used; in other modes that cell stays
        // empty.
        if (IsStationMode(e.mode))
            row[kPointsColumnStations] = StationSetText(p.stations);
        // CircleText returns an empty text outside station modes, so this cell is blank there.
        row[kPointsColumnCircle] = CircleText(e, index, decimalSeparator);
        table.rowPoint.push_back(index);
    }
    return table;
}

} // namespace zandavo
