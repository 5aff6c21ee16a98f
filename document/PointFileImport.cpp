/*
 * Reads a spreadsheet-style point file into per-point readings and writes them into a survey
 * element. ReadPointFile takes the first non-blank line as the header and picks the separator from
 * its ";" and "," counts. THeader and FindLayout then fix the name column, the survey mode and up
 * to three reading columns. Each later line is split by Fields, checked against the header's field
 * count, matched to a course point and parsed by FieldValue. DuplicatePoints lists repeated
 * points, ApplyPointFile keeps one line per point, replaces readings and cell marks and sets the
 * mode, and PointImportReport turns that record into texts.
 */
#include "PointFileImport.h"

#include <algorithm>
#include <map>

#include "LineText.h"
#include "NumberText.h"
#include "PointsHomo.h"

namespace zandavo {

namespace {

// Fields of a line split at the separator (no quoting), trimmed.
std::vector<std::string_view> Fields(std::string_view line, char separator)
{
    // Splits at every separator, so n separators give n + 1 fields: "A; 2;" gives "A", "2" and an
    // empty last field.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = line.find(separator, start);
        fields.push_back(
            Trimmed(line.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return fields;
}

// The header's column names: blanks and "_" removed, so "Station 1" and "station_1" both read as
// "Station1".
class THeader
{
public:
    THeader(std::string_view line, char separator)
    {
        std::string packed;
        for (const char ch : line) {
            if (ch != ' ' && ch != '_')
                packed += ch;
        }
        for (const std::string_view field : Fields(packed, separator))
            m_names.emplace_back(field);
    }

    // Empty names at the end (a separator ending the line) are no column.
    int FieldCount() const
    {
        int count = int(m_names.size());
        while (count > 0 && m_names[std::size_t(count) - 1].empty())
            --count;
        return count;
    }

    // 1-based position of the first field with that name, 0 when none.
    int Column(std::string_view name) const
    {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (EqualsNoCase(m_names[i], name))
                return int(i) + 1;
        }
        return 0;
    }

private:
    std::vector<std::string> m_names;
};

struct TLayout {
    THomoMode mode;
    std::array<int, 3> columns; // of readings 1 to 3, 0 for none
};

// Layouts are tried in a fixed priority: Station1 with Distance gives polar even when Station2 or
// Station3 also exist, then the station pairs and triple, then X and Y, then Latitude and
// Longitude. Example: "Name;Station1;Station3;Remark" gives hmStations13 with columns {2, 0, 3},
// so reading 2 has no column and stays empty.
bool FindLayout(const THeader &h, TLayout &layout)
{
    const int s1 = h.Column("Station1"), s2 = h.Column("Station2"), s3 = h.Column("Station3");
    const int distance = h.Column("Distance");
    if (s1 && distance) {
        layout = {hmPolar, {s1, distance, 0}};
        return true;
    }
    const std::array<int, 3> stations{s1, s2, s3};
    if (s1 && s2 && s3) {
        layout = {hm3Stations, stations};
        return true;
    }
    if (s1 && s2) {
        layout = {hmStations12, stations};
        return true;
    }
    if (s1 && s3) {
        layout = {hmStations13, stations};
        return true;
    }
    if (s2 && s3) {
        layout = {hmStations23, stations};
        return true;
    }
    const int x = h.Column("X"), y = h.Column("Y");
    if (x && y) {
        layout = {hmXY, {x, y, 0}};
        return true;
    }
    const int latitude = h.Column("Latitude"), longitude = h.Column("Longitude");
    if (latitude && longitude) {
        // The third GPS reading comes from Altitude, else Height, else column 0, which FieldValue
        // turns into no value.
        const int altitude = h.Column("Altitude") ? h.Column("Altitude") : h.Column("Height");
        layout = {hmGPS, {latitude, longitude, altitude}};
        return true;
    }
    return false;
}

// A reading field: minus signs written otherwise and, for a latitude or longitude, hemisphere
// letters give the sign. A text not read whole is noted for the grid.
long double FieldValue(const std::vector<std::string_view> &fields, int column, bool hemisphere,
                       TPointFileReadings &p, int readingColumn)
{
    // Column 0 (no column) or a column past the end of a short line gives no value rather than an
    // error.
    if (column < 1 || column > int(fields.size()))
        return NoValue;
    const std::string field = TypedNumberText(fields[column - 1], hemisphere);
    // "-" or "n/a" for a reading not taken is no reading, not an angle of 0.
    const TNumberText number = ParseNumberText(field);
    if (field.empty() || !number.hasDigit)
        return NoValue;
    // A partly read field still gives its parsed value; the unread text is stored with the point
    // and the 1-based reading column so the grid can mark that cell after the import.
    if (auto unread = UnreadNumberText(field))
        p.unread.push_back({p.point, readingColumn, std::move(*unread)});
    return number.value;
}

// The fields of a point line as the header counts them: empty fields after the header's last
// one (a separator at the end of the line) do not count.
int FieldCount(const std::vector<std::string_view> &fields, int headerFields)
{
    // Only empty fields beyond the header's count are dropped; an empty field inside that range
    // still counts. With 4 header fields, "G1;1;2;3;;" counts 4 and "G1;1;2;3;4" counts 5.
    int count = int(fields.size());
    while (count > headerFields && fields[std::size_t(count) - 1].empty())
        --count;
    return count;
}

// Modes that read the three readings alike: the station modes all hold the angles of stations
// 1 to 3; polar, X,Y, GPS and the meter tables each hold something else.
int ReadingKind(THomoMode mode) { return IsStationMode(mode) ? int(hm3Stations) : int(mode); }

// Items are joined with ", " and nothing before the first; an empty list gives an empty text.
std::string JoinNames(const std::vector<int> &points)
{
    std::string names;
    for (const int point : points) {
        if (!names.empty())
            names += ", ";
        names += PointLabel(point);
    }
    return names;
}

std::string JoinNumbers(const std::vector<int> &numbers)
{
    std::string text;
    for (const int n : numbers) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(n);
    }
    return text;
}

char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }

// Compares ASCII letters without case and all other bytes exactly, so "Points.CSV" ends with
// ".csv".
bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    if (text.size() < end.size())
        return false;
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (LowerAscii(tail[i]) != LowerAscii(end[i]))
            return false;
    }
    return true;
}

// The result keeps ok false and an empty file; the key carries no arguments.
TPointFileReading Refused(TTextKey why)
{
    TPointFileReading reading;
    reading.error = TText{why, {}};
    return reading;
}

} // namespace

TPointFileReading ReadPointFile(std::string_view bytes, TCourseType courseType)
{
    const std::vector<std::string> lines = SplitLines(DecodeText(bytes).text);
    std::size_t first = 0;
    // Leading blank lines are skipped; the first non-blank line must be the header.
    while (first < lines.size() && Trimmed(lines[first]).empty())
        ++first;
    if (first == lines.size())
        return Refused(TTextKey::PointFileNoText);

    // The header decides the separator: more than two ";" (and fewer ","), else three "," or more.
    std::string header;
    // Packed the same way THeader packs its line, so the counts match the columns it will find.
    for (const char ch : lines[first]) {
        if (ch != ' ' && ch != '_')
            header += ch;
    }
    int semicolons = 0, commas = 0;
    for (const char ch : header) {
        semicolons += ch == ';';
        commas += ch == ',';
    }
    char separator = 0;
    // Examples: "Name;Station1;Station2;Station3" has 3 ";" and no "," and uses ";"; "Name;X;Y"
    // has only 2 ";" and is refused; a header with 3 of each is refused too, because neither rule
    // holds.
    if (semicolons > 2 && commas < semicolons)
        separator = ';';
    else if (commas >= 3 && commas > semicolons)
        separator = ',';
    if (!separator)
        return Refused(TTextKey::PointFileNoHeader);

    const THeader names(lines[first], separator);
    // "Name" is preferred to "Buoy" when both columns exist.
    const int nameColumn = names.Column("Name") ? names.Column("Name") : names.Column("Buoy");
    if (!nameColumn)
        return Refused(TTextKey::PointFileNoNameColumn);
    TLayout layout{};
    if (!FindLayout(names, layout))
        return Refused(TTextKey::PointFileNoReadings);

    TPointFileReading reading;
    reading.file.mode = layout.mode;
    reading.file.separator = separator;
    // The trimmed count, so a header ending in a separator does not demand an extra field on every
    // line.
    reading.file.headerFields = names.FieldCount();
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty())
            continue;
        // i also counts the blank lines skipped above and below, so lineNumber is 1-based over
        // every line of the text.
        const int lineNumber = int(i) + 1;
        const std::vector<std::string_view> fields = Fields(lines[i], separator);
        const std::string_view name =
            nameColumn <= int(fields.size()) ? fields[nameColumn - 1] : std::string_view();
        // A line with more or fewer fields than the header would put its values in the wrong
        // columns ("G1,12,5,3,25" with decimal commas): it is not guessed at.
        const int count = FieldCount(fields, reading.file.headerFields);
        // A mismatched line is recorded with its name and count for the report instead of failing
        // the whole file.
        if (count != reading.file.headerFields) {
            reading.file.skipped.push_back(
                {lineNumber, std::string(name), TSkipReason::FieldCount, count});
            continue;
        }
        // An empty name is not looked up; a 0 from FindPointByName means the course has no point
        // of that name.
        const int point = name.empty() ? 0 : FindPointByName(name, courseType);
        if (!point) {
            reading.file.skipped.push_back(
                {lineNumber, std::string(name), TSkipReason::NoSuchPoint, count});
            continue;
        }
        // The reference is used only within this iteration, before the next emplace_back can move
        // the vector's elements.
        TPointFileReadings &p = reading.file.points.emplace_back();
        p.point = point;
        p.line = lineNumber;
        // Only the first two GPS readings (latitude and longitude) take hemisphere letters; r + 1
        // is the 1-based column under which an unread field is marked.
        for (int r = 0; r < 3; ++r)
            p.reading[r] =
                FieldValue(fields, layout.columns[r], layout.mode == hmGPS && r < 2, p, r + 1);
    }
    // A file whose every line was skipped is refused, and its skipped list is not returned with
    // the error.
    if (reading.file.points.empty())
        return Refused(TTextKey::PointFileNoPoint);
    reading.ok = true;
    return reading;
}

bool IsPointFileName(std::string_view fileName)
{
    return EndsWithNoCase(fileName, ".txt") || EndsWithNoCase(fileName, ".csv");
}

std::vector<TDuplicatePoint> DuplicatePoints(const TPointFile &file)
{
    // std::map keeps points in ascending catalogue index, so duplicates come out in that order,
    // each with its lines in file order.
    std::map<int, std::vector<int>> lines;
    for (const TPointFileReadings &p : file.points)
        lines[p.point].push_back(p.line);
    std::vector<TDuplicatePoint> duplicates;
    for (auto &[point, numbers] : lines) {
        if (numbers.size() > 1)
            duplicates.push_back({point, std::move(numbers)});
    }
    return duplicates;
}

std::string DuplicatePointsText(const std::vector<TDuplicatePoint> &duplicates)
{
    std::string text;
    for (const TDuplicatePoint &d : duplicates) {
        if (!text.empty())
            text += ", ";
        text += std::string(PointLabel(d.point)) + " (lines " + JoinNumbers(d.lines) + ")";
    }
    return text;
}

TPointImport ApplyPointFile(TSurveyElement &e, const TPointFile &file, TDuplicateChoice choice)
{
    TPointImport import;
    import.choice = choice;
    import.duplicates = DuplicatePoints(file);
    import.skipped = file.skipped;
    import.headerFields = file.headerFields;
    // The line of each point that is imported.
    std::map<int, const TPointFileReadings *> chosen;
    // With First, the contains test keeps the earliest line; with Last, each later line overwrites
    // the pointer, so the latest wins.
    for (const TPointFileReadings &p : file.points) {
        if (choice == TDuplicateChoice::Last || !chosen.contains(p.point))
            chosen[p.point] = &p;
    }
    // Compares reading kinds, not modes, so switching between two station modes keeps the readings
    // of points the file does not name.
    const bool sameKind = ReadingKind(e.mode) == ReadingKind(file.mode);
    // Removes only marks on reading columns 1 to 3; marks on the point's other columns stay.
    const auto forgetReadingMarks = [&e](int point) {
        std::erase_if(e.cellMarks, [point](const TCellMark &m) {
            return m.point == point && m.column >= 1 && m.column <= 3;
        });
    };
    // Points the file names are handled in the next loop; points without any reading are neither
    // cleared nor reported.
    for (const int point : PointsOfCourse(e.courseType, false)) {
        if (chosen.contains(point))
            continue;
        const TPointData &p = e.points[point];
        const bool hasReadings = std::any_of(p.reading.begin(), p.reading.end(), HasValue);
        if (!hasReadings)
            continue;
        if (sameKind) {
            import.unchanged.push_back(point);
        } else {
            for (int k = 0; k < 3; ++k)
                e.SetReading(point, k, NoValue);
            forgetReadingMarks(point);
            import.cleared.push_back(point);
        }
    }
    for (const TPointFileReadings &p : file.points) {
        // Skips every line that lost to another line of the same point, so imported lists each
        // point once, in file order; at cannot throw because the first loop entered every file
        // point.
        if (chosen.at(p.point) != &p)
            continue;
        for (int k = 0; k < 3; ++k)
            e.SetReading(p.point, k, p.reading[std::size_t(k)]);
        // Old reading marks go first, so only this file's unread marks remain on those cells.
        forgetReadingMarks(p.point);
        e.cellMarks.insert(e.cellMarks.end(), p.unread.begin(), p.unread.end());
        import.imported.push_back(p.point);
    }
    e.SetMode(file.mode);
    return import;
}

std::vector<TText> PointImportReport(const TPointImport &import)
{
    std::vector<TText> report;
    report.push_back({TTextKey::PointImportImported,
                      {std::to_string(import.imported.size()), JoinNames(import.imported)}});
    if (!import.cleared.empty())
        report.push_back({TTextKey::PointImportCleared, {JoinNames(import.cleared)}});
    if (!import.unchanged.empty())
        report.push_back({TTextKey::PointImportUnchanged, {JoinNames(import.unchanged)}});
    for (const TDuplicatePoint &d : import.duplicates) {
        const int taken =
            import.choice == TDuplicateChoice::First ? d.lines.front() : d.lines.back();
        report.push_back(
            {TTextKey::PointImportDuplicate,
             {std::string(PointLabel(d.point)), JoinNumbers(d.lines), std::to_string(taken)}});
    }
    for (const TSkippedPointLine &s : import.skipped) {
        // A field-count skip reports the line's count against the header's; any other skip is a
        // name with no matching point.
        if (s.reason == TSkipReason::FieldCount)
            report.push_back({TTextKey::PointImportFieldCount,
                              {std::to_string(s.line), std::to_string(s.fields),
                               std::to_string(import.headerFields)}});
        else
            report.push_back({TTextKey::PointImportNoPoint, {std::to_string(s.line), s.name}});
    }
    return report;
}

} // namespace zandavo
