#include "CourseLayouts.h"

#include <cmath>

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"

namespace zandavo::test {

namespace {

constexpr long double kDegree = kPi / 180;

TPlanePosition Polar(TPlanePosition from, long double distance, long double angleDeg)
{
    return {from.x + distance * std::cos(angleDeg * kDegree),
            from.y + distance * std::sin(angleDeg * kDegree)};
}

// A ramp of the given width centred at `centre`, its edge line at `angleDeg` from the course's Y
// direction; R1 (outer) on the +Y side. Also places the centre point and a shore mark 12 m out.
void PlaceRamp(std::map<int, TPlanePosition> &layout, int r1, int r2, int centre, int shoreMark,
               TPlanePosition c, long double width, long double angleDeg)
{
    const long double s = std::sin(angleDeg * kDegree) * width / 2;
    const long double k = std::cos(angleDeg * kDegree) * width / 2;
    layout[r1] = {c.x + s, c.y + k};
    layout[r2] = {c.x - s, c.y - k};
    if (centre)
        layout[centre] = c;
    if (shoreMark) {
        const long double f = 12 / (width / 2);
        layout[shoreMark] = {c.x + s * f, c.y + k * f};
    }
}

// Ramp widths a micrometre inside their maximum (4.3 m, 1.5 m), so that the last bits of a
// reading from stations cannot tip them over the limit.
constexpr long double kJumpRampWidth = 4.3L - 1e-6L;
constexpr long double kBarefootRampWidth = 1.5L - 1e-6L;

// Gate camera towers 60 m from their axis point at 44 degrees to the axis.
constexpr long double kTowerDistance = 60;
constexpr long double kTowerAngle = 44;

} // namespace

std::vector<TCourseCase> EveryCourseCase()
{
    std::vector<TCourseCase> cases;
    for (int c = 0; c < kCourseTypeCount; ++c) {
        const auto type = static_cast<TCourseType>(c);
        const int variants = CourseTypeInfo(type).variants ? 3 : 1;
        for (int v = 0; v < variants; ++v)
            cases.push_back({type, v});
    }
    return cases;
}

std::map<int, TPlanePosition> TheoreticalLayout(TCourseType courseType)
{
    std::map<int, TPlanePosition> layout;
    for (int i : PointsOfCourse(courseType, true))
        layout[i] = {PointsHomo[i].theoreticalX, PointsHomo[i].theoreticalY};

    switch (courseType) {
    case ctClassicSlalom:
    case ctDisabledSlalom:
        layout[kPointTr1] = Polar({0, 0}, kTowerDistance, kTowerAngle);
        layout[kPointTr2] = Polar({259, 0}, kTowerDistance, 180 + kTowerAngle);
        layout[kPointCam1] = {-75, 0};
        layout[kPointCam2] = {334, 0};
        break;
    case ctClassicSlalom8:
    case ctDisabledSlalom8:
        layout[kPointSlalom8Tr1] = Polar({0, 0}, kTowerDistance, kTowerAngle);
        layout[kPointSlalom8Tr2] = Polar({82, 0}, kTowerDistance, kTowerAngle);
        layout[kPointSlalom8Tr3] = Polar({259, 0}, kTowerDistance, 180 + kTowerAngle);
        layout[kPointSlalom8Tr4] = Polar({341, 0}, kTowerDistance, 180 + kTowerAngle);
        layout[kPointSlalom8Cam1] = {-20, 0};
        layout[kPointSlalom8Cam2] = {361, 0};
        break;
    case ctClassicJump:
    case ctDisabledJump:
        PlaceRamp(layout, 98, 99, 100, 101, {10, 15}, kJumpRampWidth, 2);
        break;
    case ctSkiFlying:
        PlaceRamp(layout, 98, 99, 100, 101, {10, 15}, kJumpRampWidth, 6);
        break;
    case ctCableski:
        layout[kPointCableskiAxe2] = {300, 0};
        layout[kPointCableski160m] = {25, -11.5L};
        layout[kPointCableski140m] = {45, -11.5L};
        PlaceRamp(layout, 137, 136, 138, 0, {185, -15.5L}, kJumpRampWidth, 6.5L);
        layout[kPointCableskiJ20m] = {205, -17.2L};
        layout[kPointCableskiJ40m] = {225, -17.2L};
        layout[kPointCableskiJ60m] = {245, -17.2L};
        layout[kPointCableskiT1] = {270, 1.25L};
        layout[kPointCableskiT2] = {270, -1.25L};
        layout[kPointCableskiCar1] = {-10, -20};
        layout[kPointCableskiCar2] = {30, -20};
        layout[kPointCableskiCar3] = {-10, -25};
        layout[kPointCableskiCar4] = {30, -25};
        break;
    case ctCableski4:
        layout[kPointCableskiAxe2] = {260, 0};
        layout[kPointCableskiG3] = {177, 1.25L};
        layout[kPointCableskiG4] = {177, -1.25L};
        layout[kPointCableski160m] = {0, -11.5L};
        layout[kPointCableski140m] = {20, -11.5L};
        PlaceRamp(layout, 137, 136, 138, 0, {160, -15.5L}, kJumpRampWidth, 6.5L);
        layout[kPointCableskiJ20m] = {180, -17.2L};
        layout[kPointCableskiJ40m] = {200, -17.2L};
        layout[kPointCableskiJ60m] = {220, -17.2L};
        layout[kPointCableskiT1] = {230, 1.25L};
        layout[kPointCableskiT2] = {230, -1.25L};
        layout[kPointCableskiCar1] = {-10, -20};
        layout[kPointCableskiCar2] = {30, -20};
        layout[kPointCableskiCar3] = {-10, -25};
        layout[kPointCableskiCar4] = {30, -25};
        break;
    case ctDirectMethodTables:
        // Theodolites on their line, the ramp and the 15 m end buoy in front of them.
        layout[kPointDirectTablesT1] = {0, 0};
        layout[kPointDirectTablesT2] = {25, 0};
        layout[kPointDirectTablesT3] = {50, 0};
        layout[kPointDirectTablesR] = {20, 60};
        layout[kPointDirectTables15et] = {-25, 75};
        break;
    case ctIndirectMethodTables:
    case ctVideoJump:
    case ctBarefootVideoJump:
        // No fixed places: the sketch's layout, with the ramp at its full width.
        for (int i : PointsOfCourse(courseType, true))
            layout[i] = {PointsHomo[i].labelX, PointsHomo[i].labelY};
        if (courseType == ctVideoJump)
            PlaceRamp(layout, 175, 176, 177, 0, {0, 0}, kJumpRampWidth, 0);
        if (courseType == ctBarefootVideoJump)
            PlaceRamp(layout, 200, 201, 202, 0, {0, 0}, kBarefootRampWidth, 0);
        break;
    default:
        break;
    }
    return layout;
}

std::set<int> UnreachableExactValues(TCourseType courseType)
{
    switch (courseType) {
    case ctClassicTrick:
        return {321, 322}; // the catalogue puts the pre-gates on the gate line, not 2 m off it
    case ctCableski:
        return {398}; // Axe1-Ramp 185 and Axe1-Axe2 300 leave 115 (at least 90) for Ramp-Axe2
    case ctCableski4:
        return {347}; // Axe1-Ramp 160 and Ramp-Axe2 100 make Axe1-Axe2 260 (at least 220)
    default:
        return {};
    }
}

TSurveyElement ElementAtLayout(TCourseType courseType, int variant, THomoLevel level,
                               long double rotation, TPlanePosition shift)
{
    TSurveyElement e(courseType);
    e.level = level;
    e.slalomVariant = variant;
    e.mode = courseType == ctDirectMethodTables ? hmTables : hmXY;
    const long double c = std::cos(rotation);
    const long double s = std::sin(rotation);
    for (const auto &[index, p] : TheoreticalLayout(courseType)) {
        const long double x = p.x * c - p.y * s + shift.x;
        const long double y = p.x * s + p.y * c + shift.y;
        if (courseType == ctDirectMethodTables) {
            e.points[index].x = x;
            e.points[index].y = y;
            e.points[index].circle = 0;
        } else if (!IsComputedPoint(index)) {
            e.points[index].reading = {x, y, NoValue};
        }
    }
    e.recalcNeeded = true;
    return e;
}

} // namespace zandavo::test
