/*
 * Answers questions about the shared point catalogue PointsHomo by catalogue index: course
 * membership and roles from each entry's flag bits, labels with their fall-backs, kind names and
 * lookup by name. Each index is checked against kPointCount before the catalogue is read, so an
 * index out of range gives false, an empty view or no match instead of a read outside the array.
 * CoursePointIndices builds its per-course lists from PointsOfCourse once, on its first call, and
 * afterwards only hands out views of them.
 */
#include "PointsHomo.h"

#include <string>

namespace zandavo {

namespace {

bool ValidIndex(int index) { return index >= 0 && index < kPointCount; }

// Blanks and quotes are left out when point names are compared, and letter case is ignored.
std::string NameKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (char ch : text) {
        // Only ASCII A to Z are lowered and other bytes, UTF-8 sequences included, are kept as
        // they are: "B 1", "b1" and "'B1'" all give the key "b1".
        if (ch == ' ' || ch == '"' || ch == '\'')
            continue;
        key += (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch;
    }
    return key;
}

} // namespace

std::array<TPointFlags, kPointCount> CataloguePointFlags()
{
    std::array<TPointFlags, kPointCount> flags{};
    for (int i = 0; i < kPointCount; ++i)
        flags[i] = PointsHomo[i].flags;
    return flags;
}

bool PointBelongsToCourse(int index, TCourseType c)
{
    return ValidIndex(index) && (PointsHomo[index].flags & CourseBit(c)) != 0;
}

bool IsStationPoint(int index)
{
    return ValidIndex(index) && (PointsHomo[index].flags & kPointStation) != 0;
}

bool IsComputedPoint(int index)
{
    return ValidIndex(index) && (PointsHomo[index].flags & kPointComputed) != 0;
}

std::vector<int> PointsOfCourse(TCourseType c, bool includeComputed)
{
    std::vector<int> indices;
    for (int i = 0; i < kPointCount; ++i) {
        if (PointBelongsToCourse(i, c) && (includeComputed || !IsComputedPoint(i)))
            indices.push_back(i);
    }
    return indices;
}

std::span<const int> CoursePointIndices(TCourseType c, bool includeComputed)
{
    struct TCourseIndex {
        std::vector<int> all;    // computed points too
        std::vector<int> stored; // the points with readings of their own
    };
    // A function-local static filled by a lambda, so it is built on the first call and never
    // changed afterwards, which keeps every returned span valid for the rest of the program.
    static const std::array<TCourseIndex, kCourseTypeCount> kIndex = [] {
        std::array<TCourseIndex, kCourseTypeCount> index;
        for (int ct = 0; ct < kCourseTypeCount; ++ct)
            index[ct] = {PointsOfCourse(TCourseType(ct), true),
                         PointsOfCourse(TCourseType(ct), false)};
        return index;
    }();
    // A type at or beyond kCourseTypeCount gets an empty span instead of indexing past the array.
    if (int(c) >= kCourseTypeCount)
        return {};
    return includeComputed ? kIndex[c].all : kIndex[c].stored;
}

std::string_view PointLabel(int index)
{
    if (!ValidIndex(index))
        return {};
    const TPointHomo &p = PointsHomo[index];
    return p.label.empty() ? p.name : p.label;
}

std::string_view PointSketchLabel(int index)
{
    if (!ValidIndex(index))
        return {};
    const TPointHomo &p = PointsHomo[index];
    return p.sketchLabel.empty() ? PointLabel(index) : p.sketchLabel;
}

std::string_view PointAxisLabel(int index)
{
    if (!ValidIndex(index))
        return {};
    const TPointHomo &p = PointsHomo[index];
    return p.axisLabel.empty() ? p.name : p.axisLabel;
}

std::string_view PointKindName(TPointKind kind)
{
    static constexpr std::array<std::string_view, 8> kNames = {
        "", "Ramp", "Camera", "Tower", "Guide buoy", "Gate buoy", "Skier buoy", "Jump box buoy",
    };
    // Indexed by the kind's value; a kind past the table gives an empty view.
    return kind < kNames.size() ? kNames[kind] : std::string_view{};
}

std::optional<TTextKey> PointKindPluralKey(TPointKind kind)
{
    if (kind == pkNone || kind > pkJumpBoxBuoy)
        return std::nullopt;
    // Relies on the plural keys from PointsRamp onward being declared in the same order as the
    // kinds from pkRamp: a kind k steps k − pkRamp keys past PointsRamp.
    return TTextKey(int(TTextKey::PointsRamp) + int(kind - pkRamp));
}

std::string_view PointKindPluralName(TPointKind kind)
{
    const std::optional<TTextKey> key = PointKindPluralKey(kind);
    return key ? EnglishText(*key) : std::string_view{};
}

int FindPointByName(std::string_view text, TCourseType c)
{
    const std::string wanted = NameKey(text);
    // Starts at 1 because 0 is also the not-found result; the first match in catalogue order wins,
    // so a key shared by two points of the course gives the lower index.
    for (int i = 1; i < kPointCount; ++i) {
        if (PointBelongsToCourse(i, c) && NameKey(PointsHomo[i].name) == wanted)
            return i;
    }
    return 0;
}

} // namespace zandavo
