/*
 * Holds one survey of a course and converts it to and from its stored "key=value" lines.
 * LoadFromLines first resets everything through ResetToDefaults, then looks up each key in a
 * case-insensitive TStoredValues map, with most readers falling back to a default when a key is
 * missing or unreadable. SaveToLines writes the keys back in the forms those readers accept. The
 * setters write through Changing, while LoadFromLines and ApplyDefaultBuoyDiameters set
 * m_resultsStale directly; UpdateResults recalculates only while that flag is set. The comma-list
 * helpers at the end quote and unquote the comments value.
 */
#include "SurveyElement.h"

#include <algorithm>
#include <unordered_map>

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "NumberText.h"
#include "SurveyDateTime.h"
#include "SurveyPointsTable.h"
#include "SurveyResults.h"
#include "SurveyRules.h"

namespace zandavo {

namespace {

// The stored lines as key -> value; keys compare without regard to ASCII letter case and the
// first line of a key wins. A line without "=" has no key.
class TStoredValues
{
public:
    // The map stores views into the strings of lines, so it must not outlive that vector. Keys are
    // upper-cased but not trimmed, so a blank before "=" stays part of the key, and values keep
    // their blanks.
    explicit TStoredValues(const std::vector<std::string> &lines)
    {
        for (const std::string &line : lines) {
            const std::size_t eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            // try_emplace ignores a later line whose key is already present, which is why the
            // first occurrence wins.
            m_values.try_emplace(UpperAscii(std::string_view(line).substr(0, eq)),
                                 std::string_view(line).substr(eq + 1));
        }
    }

    // Everything after the first "="; empty when the key is missing.
    std::string_view Raw(std::string_view key) const
    {
        const auto it = m_values.find(UpperAscii(key));
        return it == m_values.end() ? std::string_view{} : it->second;
    }
    std::string_view Trimmed(std::string_view key) const { return zandavo::Trimmed(Raw(key)); }

private:
    std::unordered_map<std::string, std::string_view> m_values;
};

// An empty text gives '\0', which matches no case in the readers below, so they return their
// fallback.
char FirstUpper(std::string_view text)
{
    if (text.empty())
        return '\0';
    const char ch = text[0];
    return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    return Contains(UpperAscii(text), UpperAscii(part));
}

// Fields of a ";" list, trimmed; a missing field is empty.
std::vector<std::string_view> SplitFields(std::string_view text, char separator = ';')
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        // Each ';' ends a field: "a;;b" gives three fields, "" gives one empty field, and "a;"
        // gives two, the last one empty.
        const std::size_t end = text.find(separator, start);
        // When no separator is left, end is npos, and substr takes the rest of the text.
        fields.push_back(Trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::string_view Field(const std::vector<std::string_view> &fields, std::size_t number)
{
    // Field numbers start at 1; 0 or a number past the last field gives an empty view, which the
    // number readers treat as missing.
    return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string_view{};
}

// SaveToLines writes kModeValues[mode], so this order has to follow THomoMode. ReadMode reads
// every entry back except "Tables": direct-method courses set hmTables themselves, and on any
// other course that text falls to the fallback.
constexpr std::array<std::string_view, 8> kModeValues = {
    "Polar", "1;2;3", "1;2", "1;3", "2;3", "XY", "GPS", "Tables",
};

template <std::size_t N>
std::string JoinStored(const std::array<long double, N> &values)
{
    // N values are joined with N-1 separators, so a value that formats as nothing leaves only its
    // separators.
    std::string text;
    for (std::size_t k = 0; k < N; ++k) {
        if (k)
            text += ';';
        text += FormatStored(values[k]);
    }
    return text;
}

THomoLevel ReadLevel(const TStoredValues &stored, THomoLevel fallback)
{
    // Only the first letter counts, so any word starting with N or R is read; anything else keeps
    // the fallback.
    switch (FirstUpper(stored.Trimmed("TypeHomo"))) {
    case 'N':
        return hlNormal;
    case 'R':
        return hlRanking;
    default:
        return fallback;
    }
}

std::uint8_t ReadJumpDirection(const TStoredValues &stored, TCourseType courseType)
{
    // "Right" gives 1 and "Left" gives 0, the same numbers SaveToLines writes back; any other text
    // takes the course's default direction.
    switch (FirstUpper(stored.Trimmed("JumpDirection"))) {
    case 'R':
        return 1;
    case 'L':
        return 0;
    default:
        return CourseTypeInfo(courseType).defaultJumpDirection;
    }
}

TAngleUnit ReadUnit(const TStoredValues &stored, TAngleUnit fallback)
{
    // The first letter picks the unit: D decimal degrees, M minute-second degrees, R radians, G
    // grades.
    switch (FirstUpper(stored.Trimmed("Unit"))) {
    case 'D':
        return auDecimalDegrees;
    case 'M':
        return auMinSecDegrees;
    case 'R':
        return auRadians;
    case 'G':
        return auGrades;
    default:
        return fallback;
    }
}

// The mode of a course other than the direct-method tables.
THomoMode ReadMode(const TStoredValues &stored, THomoMode fallback)
{
    // The digit tests come first: "XY;2;3" is stations 2 and 3.
    const std::string_view stations = stored.Trimmed("Stations");
    const bool s1 = Contains(stations, "1");
    const bool s2 = Contains(stations, "2");
    const bool s3 = Contains(stations, "3");
    // "1;2;3" holds all three digits; a text with a single digit matches no pair and falls through
    // to the words below.
    if (s1 && s2 && s3)
        return hm3Stations;
    if (s1 && s2)
        return hmStations12;
    if (s1 && s3)
        return hmStations13;
    if (s2 && s3)
        return hmStations23;
    if (ContainsNoCase(stations, "XY"))
        return hmXY;
    if (ContainsNoCase(stations, "GPS"))
        return hmGPS;
    if (ContainsNoCase(stations, "Polar"))
        return hmPolar;
    // A stored mode that names none of these keeps the default mode, with hmTables turned into
    // hmPolar because tables belong to the direct-method courses only.
    return fallback == hmTables ? hmPolar : fallback;
}

// The stored value of a point, by its catalogue name.
std::string_view PointValue(const TStoredValues &stored, std::string_view name)
{
    // Empty when the point has no stored line.
    std::string_view value = stored.Trimmed(name);
    if (value.empty() && Contains(name, " ")) { // older files: "B1" for "B 1"
        std::string joined;
        for (char ch : name) {
            if (ch != ' ')
                joined += ch;
        }
        value = stored.Trimmed(joined);
    }
    return value;
}

TPointData ReadPoint(std::string_view value, THomoMode mode, int point,
                     std::vector<TCellMark> &marks)
{
    // A point without a stored line stays value-initialised and adds no marks.
    TPointData p{};
    if (value.empty())
        return p;
    const bool stationMode = IsStationMode(mode);
    const std::vector<std::string_view> f = SplitFields(value);
    // A field that was not read whole is marked on the grid cell showing it.
    const auto read = [&](std::size_t field, int column) {
        const std::string_view text = Field(f, field);
        if (auto unread = UnreadNumberText(text))
            marks.push_back({point, column, std::move(*unread)});
        return ReadNumberField(text);
    };
    // Six or more fields is the current layout, which SaveToLines writes as five values, each
    // followed by ';', and then the station set.
    if (f.size() >= 6) {
        p.reading = {read(1, 1), read(2, 2), read(3, 3)};
        p.sightHeight = read(4, kPointsColumnSight);
        p.buoyDiameter = read(5, kPointsColumnBuoy);
        // Station sets are read only in the station modes; in other modes the sixth field is
        // ignored.
        p.stations = stationMode ? StationSetFromText(Field(f, 6)) : TStationSet::None;
    } else {
        // The earlier layout: no sight height column, diameter in the third field.
        const bool readsThird = stationMode || mode == hmGPS || mode == hmTables;
        // In polar and X,Y the third field is the buoy diameter, so reading 3 stays NoValue there.
        p.reading = {read(1, 1), read(2, 2), readsThird ? read(3, 3) : NoValue};
        p.stations = stationMode ? StationSetFromText(Field(f, 4)) : TStationSet::None;
        // In this layout only polar and X,Y carried a diameter (field 3) and a sight height (field
        // 5); GPS and tables leave both as initialised.
        if (mode == hmPolar || mode == hmXY) {
            p.buoyDiameter = read(3, kPointsColumnBuoy);
            p.sightHeight = read(5, kPointsColumnSight);
        }
    }
    return p;
}

// A ";" list of numbers; missing ones are NoValue.
template <std::size_t N>
void ReadNumberList(std::string_view text, std::array<long double, N> &values)
{
    // Fields beyond N are ignored.
    const std::vector<std::string_view> fields = SplitFields(text);
    for (std::size_t k = 0; k < N; ++k)
        values[k] = ReadNumberField(Field(fields, k + 1));
}

int ReadXAxisChoice(const TStoredValues &stored, TCourseType courseType)
{
    // SaveToLines stores the caption in English, and it is matched without regard to case, so it
    // does not depend on the display language. No match, or an empty value, selects axis 0.
    const std::string_view caption = stored.Trimmed("Axe");
    const auto captions = XAxisCaptions(courseType);
    for (std::size_t k = 0; k < captions.size() && !caption.empty(); ++k) {
        if (EqualsNoCase(captions[k], caption))
            return int(k);
    }
    return 0;
}

constexpr long double kMinimumDiameter = 0.0001L; // smaller diameters count as none

} // namespace

// courseType and defaults are initialised before ResetToDefaults runs, which reads both.
TSurveyElement::TSurveyElement(TCourseType courseType, const TSurveyDefaults &defaults)
    : courseType(courseType), defaults(defaults)
{
    ResetToDefaults();
}

void TSurveyElement::ResetToDefaults()
{
    level = hlRanking;
    mode = defaults.mode;
    // Courses with meter tables always use hmTables, whatever the default mode says.
    if (CourseTypeInfo(courseType).meterTables)
        mode = hmTables;
    else if (mode == hmTables) // meter tables belong to the direct-method tables only
        mode = hmPolar;
    calcMode = cmClassic;
    // GPS positions are always in decimal degrees, so the default unit is not used there.
    unit = mode == hmGPS ? auDecimalDegrees : defaults.unit;
    jumpDirection = CourseTypeInfo(courseType).defaultJumpDirection;
    cableDirection = 0;
    surveyDateTime = 0;
    comments.clear();
    stationDistances.fill(NoValue);
    useBuoyRadius = defaults.useBuoyRadius;
    instrumentPosition = {0, 0};
    points.fill(TPointData{});
    pointFlags = CataloguePointFlags();
    cableLengths.fill(NoValue);
    cableHeights.fill(NoValue);
    xAxisChoice = 0;
    slalomVariant = 0;
    for (auto &pair : audioRopeDeviations)
        pair = {NoValue, NoValue};

    // The marks belong to the point values just cleared, so they go too.
    cellMarks.clear();

    // From here on are calculated values, which UpdateResults fills again because m_resultsStale
    // is set at the end.
    stationOrientations.fill(NoValue);
    calculatedDistances.fill(NoValue);
    stationsPlaced.fill(false);
    gpsOrigin = TGpsOrigin{};
    courseRotation = 0;
    mesureResults.fill(TMesureResult{});
    axisStart = 0;
    axisEnd = 0;
    axisMissing = false;
    checkedCount = 0;
    failedCount = 0;
    failedSeverity1 = 0;
    failedSeverity2 = 0;
    m_resultsStale = true;
}

std::vector<TText> TSurveyElement::LoadFromLines(const std::vector<std::string> &lines)
{
    std::vector<TText> warnings;
    // Resetting first means every key missing from lines keeps its default value, and marks from
    // an earlier load are gone.
    ResetToDefaults();
    const TStoredValues stored(lines);

    // The level falls back to defaults.level, not to the hlRanking set by the reset.
    level = ReadLevel(stored, defaults.level);

    // An unreadable date leaves the date unset and the rest of the survey is read all the same:
    // stopping here would let the next save overwrite every reading with defaults.
    if (const std::string_view text = stored.Trimmed("SurveyDateTime"); !text.empty()) {
        const TDateTimeReading reading = ParseSurveyDateTime(text);
        if (reading.value)
            surveyDateTime = *reading.value;
        else
            warnings.push_back({TTextKey::InvalidDateTime, {reading.mapped}});
    }

    // The raw value, blanks included, goes to SplitCommaText, which does its own blank handling.
    comments = SplitCommaText(stored.Raw("Comments"));

    // A course stores a cable direction or a jump direction, never both. Cable direction is 1 only
    // for "CW"; any other text, "CCW" included, gives 0.
    if (CourseTypeInfo(courseType).cableDirection)
        cableDirection = EqualsNoCase(stored.Trimmed("CableDirection"), "CW") ? 1 : 0;
    else if (CourseTypeInfo(courseType).jumpDirection)
        jumpDirection = ReadJumpDirection(stored, courseType);

    // The unit is read before the mode, and GPS then overrides it.
    unit = ReadUnit(stored, defaults.unit);

    if (CourseTypeInfo(courseType).meterTables) {
        mode = hmTables;
        // A calculation mode starting with B is barefoot; anything else is classic.
        calcMode = FirstUpper(stored.Trimmed("CalcMode")) == 'B' ? cmBarefoot : cmClassic;
    } else {
        mode = ReadMode(stored, defaults.mode);
    }
    if (mode == hmGPS) // GPS latitudes and longitudes are always decimal degrees
        unit = auDecimalDegrees;

    // The three distances keep the order 1–2, 1–3, 2–3 in which SaveToLines writes them.
    stationDistances[0] = ReadNumberField(stored.Raw("Distance St1-St2"));
    stationDistances[1] = ReadNumberField(stored.Raw("Distance St1-St3"));
    stationDistances[2] = ReadNumberField(stored.Raw("Distance St2-St3"));

    const std::string_view buoyRadius = stored.Trimmed("UseBuoyRadius");
    // An empty or missing value keeps the default; any other text goes to ReadBooleanField.
    useBuoyRadius = buoyRadius.empty() ? defaults.useBuoyRadius : ReadBooleanField(buoyRadius);
    ReadNumberList(stored.Raw("InstrumentPosition"), instrumentPosition);
    // A missing coordinate becomes 0, which matches SaveToLines leaving out a position of 0;0.
    for (long double &coordinate : instrumentPosition) {
        if (!HasValue(coordinate))
            coordinate = 0;
    }

    // Only the points stored for this course type are read, and marks for their unread fields go
    // into cellMarks.
    for (int i : PointsOfCourse(courseType, false))
        points[i] = ReadPoint(PointValue(stored, PointsHomo[i].name), mode, i, cellMarks);

    if (CourseTypeInfo(courseType).cableLengths) {
        ReadNumberList(stored.Raw("Cable Length"), cableLengths);
        ReadNumberList(stored.Raw("Cable Heights"), cableHeights);
    }

    if (CourseTypeInfo(courseType).xAxisChoice)
        xAxisChoice = ReadXAxisChoice(stored, courseType);

    // slalomVariant is not among the keys SaveToLines writes, so every load starts at variant 0.
    slalomVariant = 0;

    if (CourseTypeInfo(courseType).audioRopes) {
        // Pairs are separated by ';' and the two deviations of a pair by '|'; a missing pair or
        // half reads as an empty field.
        const std::vector<std::string_view> pairs =
            SplitFields(stored.Raw("AudioSlalomRopeDeviations"));
        for (std::size_t k = 0; k < audioRopeDeviations.size(); ++k) {
            const std::vector<std::string_view> parts = SplitFields(Field(pairs, k + 1), '|');
            audioRopeDeviations[k] = {ReadNumberField(Field(parts, 1)),
                                      ReadNumberField(Field(parts, 2))};
        }
    }

    // A survey with no diameter at all gets the catalogue defaults before the results are marked
    // stale.
    ApplyDefaultBuoyDiameters();
    m_resultsStale = true;
    return warnings;
}

std::vector<std::string> TSurveyElement::SaveToLines() const
{
    std::vector<std::string> lines;
    // The reader looks keys up by name, so it does not depend on the order in which they are
    // written here.
    lines.push_back(std::string("TypeHomo=") + (level == hlNormal ? "Normal" : "Ranking"));
    // A date of 0 or less is left out, and loading then leaves surveyDateTime at 0.
    if (surveyDateTime > 0)
        lines.push_back("SurveyDateTime=" + FormatSurveyDateTime(surveyDateTime));

    std::size_t commentCount = comments.size();
    // Trailing blank comments are dropped, but blank ones between kept comments stay.
    while (commentCount > 0 && Trimmed(comments[commentCount - 1]).empty())
        --commentCount;
    if (commentCount > 0) {
        const std::vector<std::string> kept(comments.begin(), comments.begin() + commentCount);
        lines.push_back("Comments=" + JoinCommaText(kept));
    }

    if (CourseTypeInfo(courseType).cableDirection)
        lines.push_back(std::string("CableDirection=") + (cableDirection == 1 ? "CW" : "CCW"));
    else if (CourseTypeInfo(courseType).jumpDirection)
        lines.push_back(std::string("JumpDirection=") + (jumpDirection == 1 ? "Right" : "Left"));

    // A mode past the table writes an empty value, which ReadMode turns into the default mode.
    lines.push_back("Stations=" + std::string(mode < kModeValues.size() ? kModeValues[mode] : ""));
    if (CourseTypeInfo(courseType).meterTables)
        lines.push_back(std::string("CalcMode=")
                        + (calcMode == cmBarefoot ? "Barefoot" : "Classic"));
    // GPS is saved as decimal degrees whatever unit is set, matching what LoadFromLines forces.
    lines.push_back("Unit="
                    + std::string(AngleUnitStoredName(mode == hmGPS ? auDecimalDegrees : unit)));
    lines.push_back("Distance St1-St2=" + FormatStored(stationDistances[0]));
    lines.push_back("Distance St1-St3=" + FormatStored(stationDistances[1]));
    lines.push_back("Distance St2-St3=" + FormatStored(stationDistances[2]));
    lines.push_back(std::string("UseBuoyRadius=") + (useBuoyRadius ? "1" : "0"));
    // A position of 0;0 is not written; LoadFromLines turns a missing position back into 0;0.
    if (instrumentPosition[0] != 0 || instrumentPosition[1] != 0)
        lines.push_back("InstrumentPosition=" + JoinStored(instrumentPosition));

    const bool stationMode = IsStationMode(mode);
    for (int i : PointsOfCourse(courseType, false)) {
        const TPointData &p = points[i];
        std::string row;
        // Five values, each followed by ';', make six fields, so LoadFromLines reads the row with
        // the current layout. The station set, written only in the station modes, fills the sixth
        // field.
        for (long double v :
             {p.reading[0], p.reading[1], p.reading[2], p.sightHeight, p.buoyDiameter}) {
            row += FormatStored(v);
            row += ';';
        }
        if (stationMode)
            row += StationSetText(p.stations);
        // A row with every value empty and no stations is just ";;;;;" and is left out, so that
        // point reads back as empty.
        if (row != ";;;;;")
            lines.push_back(std::string(PointsHomo[i].name) + "=" + row);
    }

    if (CourseTypeInfo(courseType).cableLengths) {
        const std::string lengths = JoinStored(cableLengths);
        // A list of only separators means every length formatted as nothing, so no line is
        // written; the heights are handled the same way.
        if (lengths != ";;;")
            lines.push_back("Cable Length=" + lengths);
        const std::string heights = JoinStored(cableHeights);
        if (heights != ";;")
            lines.push_back("Cable Heights=" + heights);
    }

    // Only a valid choice for the course yields an axis, and its caption is written in English so
    // ReadXAxisChoice can match it.
    if (const TAxisChoice *axis = XAxisOf(courseType, xAxisChoice))
        lines.push_back("Axe=" + std::string(EnglishText(axis->caption)));

    if (CourseTypeInfo(courseType).audioRopes) {
        std::string pairs;
        for (std::size_t k = 0; k < audioRopeDeviations.size(); ++k) {
            if (k)
                pairs += ';';
            // Three decimals as ever, more only where a width was typed with more.
            pairs += FormatFixed(5, 3, 6, audioRopeDeviations[k][0]) + "|"
                     + FormatFixed(5, 3, 6, audioRopeDeviations[k][1]);
        }
        // This line is written for every audio-rope course, even when every deviation is empty.
        lines.push_back("AudioSlalomRopeDeviations=" + pairs);
    }
    return lines;
}

bool TSurveyElement::ApplyDefaultBuoyDiameters()
{
    // Defaults are applied only in polar and X,Y.
    if (mode != hmPolar && mode != hmXY)
        return false;
    const std::vector<int> stored = PointsOfCourse(courseType, false);
    // A single stored point with a real diameter (0.0001 m or more) means the survey already has
    // diameters, so nothing is filled in.
    for (int i : stored) {
        if (HasValue(points[i].buoyDiameter) && points[i].buoyDiameter >= kMinimumDiameter)
            return false;
    }
    bool changed = false;
    for (int i : stored) {
        const long double diameter = PointsHomo[i].defaultBuoyDiameter;
        // Points whose catalogue default is below the minimum get neither a diameter nor a sight
        // height.
        if (diameter < kMinimumDiameter)
            continue;
        TPointData &p = points[i];
        // Only empty values are filled; a value that is present but tiny stays as it is.
        if (!HasValue(p.buoyDiameter)) {
            p.buoyDiameter = diameter;
            changed = true;
        }
        if (!HasValue(p.sightHeight)) {
            p.sightHeight = kDefaultSightHeight;
            changed = true;
        }
    }
    // The flag is set directly, not through Changing.
    if (changed)
        m_resultsStale = true;
    return changed;
}

int TSurveyElement::FindPoint(std::string_view text) const
{
    return FindPointByName(text, courseType);
}

void TSurveyElement::SetLevel(THomoLevel value) { Changing(level) = value; }
void TSurveyElement::SetCalcMode(TCalcMode value) { Changing(calcMode) = value; }
void TSurveyElement::SetMode(THomoMode value) { Changing(mode) = value; }
void TSurveyElement::SetUnit(TAngleUnit value) { Changing(unit) = value; }
void TSurveyElement::SetXAxisChoice(int index) { Changing(xAxisChoice) = index; }
void TSurveyElement::SetSlalomVariant(int index) { Changing(slalomVariant) = index; }
void TSurveyElement::SetUseBuoyRadius(bool value) { Changing(useBuoyRadius) = value; }
void TSurveyElement::SetStationDistance(int slot, long double metres)
{
    // at throws std::out_of_range for a slot outside stationDistances rather than writing past it;
    // every indexed setter below behaves the same way.
    Changing(stationDistances.at(std::size_t(slot))) = metres;
}
void TSurveyElement::SetInstrumentPosition(int axis, long double metres)
{
    Changing(instrumentPosition.at(std::size_t(axis))) = metres;
}
void TSurveyElement::SetReading(int point, int k, long double value)
{
    // Both the point index and the reading index k are bounds-checked by at.
    Changing(points.at(std::size_t(point)).reading.at(std::size_t(k))) = value;
}
void TSurveyElement::SetBuoyDiameter(int point, long double metres)
{
    Changing(points.at(std::size_t(point)).buoyDiameter) = metres;
}
void TSurveyElement::SetSightHeight(int point, long double metres)
{
    Changing(points.at(std::size_t(point)).sightHeight) = metres;
}
void TSurveyElement::SetStations(int point, TStationSet stations)
{
    Changing(points.at(std::size_t(point)).stations) = stations;
}

bool TSurveyElement::UpdateResults()
{
    // Returns false without doing any work while the results are current.
    if (!m_resultsStale)
        return false;
    // The flag is cleared before CalculateResults runs, so a second call with no change in between
    // returns false.
    m_resultsStale = false;
    CalculateResults(*this);
    return true;
}

std::vector<TTextKey> XAxisCaptionKeys(TCourseType courseType)
{
    std::vector<TTextKey> keys;
    // Keys follow the order of the course's xAxes, and ReadXAxisChoice returns positions in this
    // order.
    for (const TAxisChoice &axis : CourseTypeInfo(courseType).xAxes)
        keys.push_back(axis.caption);
    return keys;
}

std::array<TTextKey, 3> SlalomVariantCaptionKeys()
{
    return {TTextKey::VariantOuterCenterLine, TTextKey::VariantLeftToRight,
            TTextKey::VariantRightToLeft};
}

std::vector<std::string_view> XAxisCaptions(TCourseType courseType)
{
    std::vector<std::string_view> captions;
    // These English captions are the ones stored in the "Axe" line.
    for (const TTextKey key : XAxisCaptionKeys(courseType))
        captions.push_back(EnglishText(key));
    return captions;
}

std::string JoinCommaText(const std::vector<std::string> &lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k)
            text += ',';
        const std::string &line = lines[k];
        // An item is quoted when it holds a blank or control character (codes 1 to 32), a quote or
        // a comma. Other items, empty ones included, are copied as they are.
        const bool quote = std::any_of(line.begin(), line.end(), [](char ch) {
            const auto code = static_cast<unsigned char>(ch);
            return (code >= 1 && code <= 32) || ch == '"' || ch == ',';
        });
        if (!quote) {
            text += line;
            continue;
        }
        // Whole runs are copied, not single characters: a comment may be megabytes long.
        text += '"';
        // Each quote is copied and then doubled, so a"b becomes "a""b".
        for (std::size_t from = 0;;) {
            const std::size_t mark = line.find('"', from);
            text.append(line, from,
                        mark == std::string::npos ? std::string::npos : mark + 1 - from);
            if (mark == std::string::npos)
                break;
            text += '"';
            from = mark + 1;
        }
        text += '"';
    }
    return text;
}

std::vector<std::string> SplitCommaText(std::string_view text)
{
    // A NUL byte ends the text, as it always has for this value.
    text = text.substr(0, text.find('\0'));
    const auto isBlank = [&](std::size_t i) {
        const auto code = static_cast<unsigned char>(text[i]);
        return code >= 1 && code <= 32;
    };
    std::vector<std::string> lines;
    std::size_t i = 0;
    // Leading blanks and control characters (codes 1 to 32) are skipped.
    while (i < text.size() && isBlank(i))
        ++i;
    while (i < text.size()) {
        std::string item;
        // In a quoted item a doubled quote gives one quote, and a single quote ends the item; an
        // item whose closing quote is missing runs to the end of the text.
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                const std::size_t mark = std::min(text.find('"', i), text.size());
                item.append(text.substr(i, mark - i));
                i = mark;
                if (i == text.size())
                    break;
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    item += '"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
        } else {
            const std::size_t start = i;
            // An unquoted item ends at a blank or a comma, so a b reads as two items;
            // JoinCommaText quotes any item holding a blank.
            while (i < text.size() && static_cast<unsigned char>(text[i]) > 32 && text[i] != ',')
                ++i;
            item.assign(text.substr(start, i - start));
        }
        lines.push_back(std::move(item));
        while (i < text.size() && isBlank(i))
            ++i;
        // A comma at the very end adds one empty item, and the unquoted branch makes an empty item
        // between two commas. For example, a, "b""c" , gives a, b"c and one empty item.
        if (i < text.size() && text[i] == ',') {
            if (i + 1 == text.size())
                lines.emplace_back();
            ++i;
            while (i < text.size() && isBlank(i))
                ++i;
        }
    }
    // Empty or all-blank text gives no items.
    return lines;
}

} // namespace zandavo
