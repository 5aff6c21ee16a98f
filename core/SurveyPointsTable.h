#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "SurveyElement.h"

// The points grid of the survey editor as a plain table of texts: column titles, widths and
// hidden columns for the element's survey mode, and the text of every cell as the editor shows it
// after loading. The editor and the print both read it, so the paper always matches the screen.

namespace zandavo {

struct TPointsColumn {
    std::string title; // Windows-1252 ("\xD8 Buoy")
    int width = 0;     // pixels at 96 dots per inch; 0 for a hidden column
    bool hidden = false;
};

struct TSurveyPointsTable {
    static constexpr int kColumnCount = 8;
    using TRow = std::array<std::string, kColumnCount>;

    std::array<TPointsColumn, kColumnCount> columns;
    std::vector<TRow> rows;    // row 0 holds the column titles
    std::vector<int> rowPoint; // catalogue index of each row; 0 for row 0
};

// Grid columns: 0 point label, 1 to 3 readings, 4 "Ø Buoy", 5 "Sight Hght", 6 "Sts", 7 "Circle".
inline constexpr int kPointsColumnLabel = 0;
inline constexpr int kPointsColumnBuoy = 4;
inline constexpr int kPointsColumnSight = 5;
inline constexpr int kPointsColumnStations = 6;
inline constexpr int kPointsColumnCircle = 7;

// "Sight Hght" holds the height of a camera or a tower above the water in metres (used as such by
// the camera position measures), and a buoy's sight height in centimetres.
bool HeightInMetres(int point);
// The text of the "Sight Hght" cell of the point (empty for NoValue).
std::string SightCellText(int point, long double metres, char decimalSeparator = '.');

// Titles, widths and hidden state of the columns for the element's mode and course type.
std::array<TPointsColumn, TSurveyPointsTable::kColumnCount> PointsColumns(const TSurveyElement &e);

// The text of reading column 1 to 3 for a value, as the editor writes it (empty for NoValue).
std::string ReadingCellText(THomoMode mode, int column, long double value,
                            char decimalSeparator = '.');

// Every row of the grid with the texts it shows once loaded and recalculated: the readings, the
// buoy diameter and sight height (Polar and X,Y), the station set (station modes) and the circle.
TSurveyPointsTable BuildPointsTable(const TSurveyElement &e, char decimalSeparator = '.');

} // namespace zandavo
