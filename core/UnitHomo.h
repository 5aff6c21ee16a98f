#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Survey types shared by the whole survey computation: the no-value marker, the course types and
// the other survey enumerations, and the per-point and per-measure data of a survey element.

namespace zandavo {

// Marks an absent reading, distance or result. Presence is tested by exact inequality.
inline constexpr long double NoValue = -0.00001L;

inline bool HasValue(long double x) { return x != NoValue; }

inline constexpr int kPointCount =
    220; // entries of the point catalogue, index 0 belongs to no course
inline constexpr int kMesureCount = 501; // measures are numbered 1 to 501
inline constexpr int kCourseTypeCount = 16;

enum TCourseType : std::uint8_t {
    ctClassicSlalom = 0,
    ctClassicSlalom8 = 1,
    ctDisabledSlalom = 2,
    ctDisabledSlalom8 = 3,
    ctAudioSlalom = 4,
    ctClassicJump = 5,
    ctSkiFlying = 6,
    ctDisabledJump = 7,
    ctClassicTrick = 8,
    ctBarefootJump = 9,
    ctCableski = 10,
    ctCableski4 = 11,
    ctDirectMethodTables = 12,
    ctIndirectMethodTables = 13,
    ctVideoJump = 14,
    ctBarefootVideoJump = 15,
};

enum THomoMode : std::uint8_t {
    hmPolar = 0,
    hm3Stations = 1,
    hmStations12 = 2,
    hmStations13 = 3,
    hmStations23 = 4,
    hmXY = 5,
    hmGPS = 6,
    hmTables = 7,
};

inline bool IsStationMode(THomoMode m) { return m >= hm3Stations && m <= hmStations23; }

enum TAngleUnit : std::uint8_t {
    auGrades = 0,
    auDecimalDegrees = 1,
    auMinSecDegrees = 2,
    auRadians = 3,
};

enum THomoLevel : std::uint8_t {
    hlNormal = 0,
    hlRanking = 1,
};

enum TCalcMode : std::uint8_t {
    cmClassic = 0,
    cmBarefoot = 1,
};

enum TPointKind : std::uint8_t {
    pkNone = 0,
    pkRamp = 1,
    pkCamera = 2,
    pkTower = 3,
    pkGuideBuoy = 4,
    pkGateBuoy = 5,
    pkSkierBuoy = 6,
    pkJumpBoxBuoy = 7,
};

// Stations used for one point in the station modes, one bit per station. None means no choice
// (every reading the mode allows is used); the pairs are the choices a point can be given and the
// only sets stored ("12", "13", "23"). The numbers are the bits as ever: any combination read from
// a text keeps its value.
enum class TStationSet : std::int32_t {
    None = 0,
    Station1 = 1,
    Station2 = 2,
    Station3 = 4,
    Stations12 = 3,
    Stations13 = 5,
    Stations23 = 6,
};

struct TPointData {
    std::array<long double, 3> reading{NoValue, NoValue,
                                       NoValue}; // as typed, in the element's unit
    std::array<long double, 3> working{NoValue, NoValue,
                                       NoValue}; // radians, reduced by orientation
    TStationSet stations = TStationSet::None;
    long double buoyDiameter = NoValue;                // metres
    long double sightHeight = NoValue;                 // metres above the buoy's centre
    std::array<std::int32_t, 3> editCounters{0, 0, 0}; // edits of each reading cell since loading
    long double x = NoValue; // computed position (station frame, then course frame)
    long double y = NoValue;
    long double circle = NoValue; // diameter of the incircle of the error triangle
};

struct TMesureResult {
    long double value = NoValue;
    long double value2 = NoValue;
    long double value3 = NoValue;
    std::uint8_t status = 0; // 0 within tolerance or not checked, else the measure's severity
    // Kind 6 only: the expected value moved by this element's measured gate distance; its limits
    // move with it. NoValue: the catalogue's own exact value and limits apply.
    long double expected = NoValue;
};

// Origin of the local east-north plane of a GPS survey: the median of the surveyed points.
struct TGpsOrigin {
    bool valid = false;        // false while no point has both a latitude and a longitude
    long double latitude = 0;  // radians
    long double longitude = 0; // radians
    long double altitude = 0;  // metres
    std::array<long double, 3> earthCentred{0, 0, 0};     // metres
    std::array<std::array<long double, 3>, 3> rotation{}; // rows: east, north, up
};

// Defaults a survey element takes from the program settings when its lines do not say otherwise.
struct TSurveyDefaults {
    THomoLevel level = hlRanking;
    THomoMode mode = hmPolar;
    TAngleUnit unit = auGrades;
    bool useBuoyRadius = false;
};

// The stored and shown text of a station set: "12", "13" or "23"; empty for any other set.
std::string_view StationSetText(TStationSet stations);
// The stations a stored or typed text names: each of the digits 1, 2 and 3 it holds, anywhere.
TStationSet StationSetFromText(std::string_view text);

} // namespace zandavo
