/*
 * Checks the point-file reader and importer against any bytes. Byte 0 picks a course type modulo
 * kCourseTypeCount, and ReadPointFile reads the rest. A refusal must carry an error key and no
 * points. An accepted file must give a mode up to hmGPS, a ';' or ',' separator, points of the
 * course with finite readings, and one point or skipped line for each non-empty line after the
 * header. The file is then applied to a fresh TSurveyElement, and the element goes through
 * CheckRecalculation.
 */
#include "PointFileProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AsciiText.h"
#include "FuzzCheck.h"
#include "LineText.h"
#include "PointFileImport.h"
#include "PointsHomo.h"
#include "SurveyProperties.h"

namespace zandavo::fuzz {

void CheckPointFileInput(std::string_view input)
{
    if (input.empty())
        return;
    const auto courseType = TCourseType(std::uint8_t(input[0]) % kCourseTypeCount);
    if (courseType == ctDirectMethodTables) // the editor refuses point files there
        return;
    const std::string_view bytes = input.substr(1);

    const TPointFileReading reading = ReadPointFile(bytes, courseType);
    if (!reading.ok) {
        Check(reading.error.key != TTextKey::Count && reading.file.points.empty(),
              "a refused point file says nothing, or still gives points");
        return;
    }
    const TPointFile &file = reading.file;
    Check(file.mode <= hmGPS, "a point file gives a survey mode beyond GPS");
    Check(file.separator == ';' || file.separator == ',', "a point file separator is neither");
    Check(!file.points.empty(), "a point file is read without a point");

    // Each point read must be one of those PointsOfCourse lists for this course, called with its
    // second argument true.
    const std::vector<int> courseAll = PointsOfCourse(courseType, true);
    for (const TPointFileReadings &p : file.points) {
        Check(std::find(courseAll.begin(), courseAll.end(), p.point) != courseAll.end(),
              "a point file gives a point of another course");
        // NoValue marks an empty reading and is allowed; any other value must be finite.
        for (long double x : p.reading)
            Check(x == NoValue || std::isfinite(x), "a point file gives a non-finite reading");
    }

    // Every non-empty line after the header is a point or a skipped line.
    const std::vector<std::string> lines = SplitLines(DecodeText(bytes).text);
    std::size_t nonEmpty = 0;
    for (const std::string &line : lines)
        nonEmpty += !Trimmed(line).empty();
    // The + 1 is the header line, which is neither a point nor a skipped line. For example, a
    // header and three data lines, one of them skipped, give 2 + 1 + 1 == 4.
    Check(file.points.size() + file.skipped.size() + 1 == nonEmpty,
          "a point file's lines are not all accounted for");

    // An odd input length keeps the first of the points named twice and an even one keeps the
    // last, so both choices get exercised.
    TSurveyElement element(courseType);
    const TPointImport import =
        ApplyPointFile(element, file,
                       input.size() % 2 ? TDuplicateChoice::First : TDuplicateChoice::Last);
    Check(element.mode == file.mode, "the point file's mode is not applied");
    for (const TDuplicatePoint &d : DuplicatePoints(file))
        Check(d.lines.size() > 1, "a point named once is reported as named twice");
    // Each point line must end up either imported or as an extra line of a duplicate. A point
    // named on three lines counts 1 imported plus 3 - 1 = 2 repeated.
    Check(
        import.imported.size() +
                [&] {
                    std::size_t repeated = 0;
                    for (const TDuplicatePoint &d : import.duplicates)
                        repeated += d.lines.size() - 1;
                    return repeated;
                }()
            == file.points.size(),
        "an import does not account for every line of a point");
    Check(!PointImportReport(import).empty(), "an import says nothing");
    element.ApplyDefaultBuoyDiameters(); // as the editor does when it sets up the mode's columns
    CheckRecalculation(element);
}

} // namespace zandavo::fuzz
