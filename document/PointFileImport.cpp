#include "PointFileImport.h"

#include "LineText.h"
#include "NumberText.h"
#include "PointsHomo.h"

namespace zandavo {

namespace {

// Fields of a line split at the separator (no quoting), trimmed.
std::vector<std::string_view> Fields(std::string_view line, char separator)
{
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
        const int altitude = h.Column("Altitude") ? h.Column("Altitude") : h.Column("Height");
        layout = {hmGPS, {latitude, longitude, altitude}};
        return true;
    }
    return false;
}

long double FieldValue(const std::vector<std::string_view> &fields, int column)
{
    if (column < 1 || column > int(fields.size()))
        return NoValue;
    const std::string_view field = fields[column - 1];
    // "-" or "n/a" for a reading not taken is no reading, not an angle of 0.
    const TNumberText number = ParseNumberText(field);
    return field.empty() || !number.hasDigit ? NoValue : number.value;
}

char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }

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
    while (first < lines.size() && Trimmed(lines[first]).empty())
        ++first;
    if (first == lines.size())
        return Refused(TTextKey::PointFileNoText);

    // The header decides the separator: more than two ";" (and fewer ","), else three "," or more.
    std::string header;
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
    if (semicolons > 2 && commas < semicolons)
        separator = ';';
    else if (commas >= 3 && commas > semicolons)
        separator = ',';
    if (!separator)
        return Refused(TTextKey::PointFileNoHeader);

    const THeader names(lines[first], separator);
    const int nameColumn = names.Column("Name") ? names.Column("Name") : names.Column("Buoy");
    if (!nameColumn)
        return Refused(TTextKey::PointFileNoNameColumn);
    TLayout layout{};
    if (!FindLayout(names, layout))
        return Refused(TTextKey::PointFileNoReadings);

    TPointFileReading reading;
    reading.file.mode = layout.mode;
    reading.file.separator = separator;
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty())
            continue;
        const std::vector<std::string_view> fields = Fields(lines[i], separator);
        const int point = nameColumn <= int(fields.size())
                              ? FindPointByName(fields[nameColumn - 1], courseType)
                              : 0;
        if (!point) {
            ++reading.file.skippedLines;
            reading.file.skippedNames.emplace_back(nameColumn <= int(fields.size())
                                                       ? Trimmed(fields[nameColumn - 1])
                                                       : std::string_view());
            continue;
        }
        TPointFileReadings &p = reading.file.points.emplace_back();
        p.point = point;
        for (int r = 0; r < 3; ++r)
            p.reading[r] = FieldValue(fields, layout.columns[r]);
    }
    if (reading.file.points.empty())
        return Refused(TTextKey::PointFileNoPoint);
    reading.ok = true;
    return reading;
}

bool IsPointFileName(std::string_view fileName)
{
    return EndsWithNoCase(fileName, ".txt") || EndsWithNoCase(fileName, ".csv");
}

void ApplyPointFile(TSurveyElement &e, const TPointFile &file)
{
    for (const TPointFileReadings &p : file.points)
        e.points[p.point].reading = p.reading;
    e.mode = file.mode;
}

} // namespace zandavo
