#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SurveyElement.h"
#include "UserText.h"

// Point files: text files with a header line of column names and one point per line, separated by
// ";" or ",", as spreadsheets, total stations and GPS receivers export them. The header decides the
// survey mode; every line whose name is a point of the course gives that point's readings.

namespace zandavo {

struct TPointFileReadings {
    int point = 0; // catalogue index
    int line = 0;  // 1-based line number in the file
    std::array<long double, 3> reading{NoValue, NoValue, NoValue};
    // Reading fields (column 1 to 3) not read whole, marked on the grid once imported.
    std::vector<TCellMark> unread;
};

enum class TSkipReason : unsigned char { NoSuchPoint, FieldCount };

struct TSkippedPointLine {
    int line = 0;     // 1-based line number in the file
    std::string name; // the line's name field, trimmed (empty when it has none)
    TSkipReason reason = TSkipReason::NoSuchPoint;
    int fields = 0; // the line's number of fields
};

struct TPointFile {
    THomoMode mode = hmPolar;
    char separator = ';';
    int headerFields = 0;                   // fields of the header line
    std::vector<TPointFileReadings> points; // matched lines in file order, repeated names too
    std::vector<TSkippedPointLine> skipped; // lines naming no point, or with another field count
};

// The file read, or why it cannot be imported (a sentence, as a key for the desktop program to
// translate).
struct TPointFileReading {
    bool ok = false;
    TPointFile file;
    TText error;
};

// Reads the text of a point file (Windows-1252 bytes, any line ends) for a course type. A reading
// field that is empty or holds no digit gives no value.
TPointFileReading ReadPointFile(std::string_view bytes, TCourseType courseType);

// Whether the file name ends in ".txt" or ".csv", in any letter case.
bool IsPointFileName(std::string_view fileName);

// A point named on more than one line of the file, with those line numbers.
struct TDuplicatePoint {
    int point = 0;
    std::vector<int> lines;
};
std::vector<TDuplicatePoint> DuplicatePoints(const TPointFile &file);
// "G1 (lines 2, 3), B 1 (lines 5, 6)", for the question or the error that names them.
std::string DuplicatePointsText(const std::vector<TDuplicatePoint> &duplicates);

// Which line of a point named more than once is imported.
enum class TDuplicateChoice : unsigned char { First, Last };

// What an import did, for its report (catalogue indices in catalogue or file order).
struct TPointImport {
    std::vector<int> imported;  // the file's points, in file order
    std::vector<int> cleared;   // not in the file: their readings belonged to the former mode
    std::vector<int> unchanged; // not in the file, readings kept (the mode reads them alike)
    std::vector<TDuplicatePoint> duplicates;
    TDuplicateChoice choice = TDuplicateChoice::Last;
    std::vector<TSkippedPointLine> skipped;
    int headerFields = 0;
};

// Replaces the readings of the file's points (the chosen line of a point named twice) and sets
// the survey mode. When the mode reads its readings otherwise than the former one (polar, the
// station modes, X,Y and GPS each have their own), the points the file does not name lose their
// readings, which would be read as something else. The buoy diameters, sight heights and station
// choices stay.
TPointImport ApplyPointFile(TSurveyElement &e, const TPointFile &file,
                            TDuplicateChoice choice = TDuplicateChoice::Last);

// The report of an import, one text per line: imported, cleared, left unchanged, duplicates,
// skipped lines.
std::vector<TText> PointImportReport(const TPointImport &import);

} // namespace zandavo
