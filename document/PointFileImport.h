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
    std::array<long double, 3> reading{NoValue, NoValue, NoValue};
};

struct TPointFile {
    THomoMode mode = hmPolar;
    char separator = ';';
    std::vector<TPointFileReadings> points; // matched lines, in file order
    int skippedLines = 0;                   // point lines naming no point of the course
    std::vector<std::string> skippedNames;  // the names those lines give (trimmed)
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

// Replaces the readings of the file's points and sets the survey mode; the buoy diameters, sight
// heights and station choices stay.
void ApplyPointFile(TSurveyElement &e, const TPointFile &file);

} // namespace zandavo
