#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NumberText.h"
#include "PointsHomo.h"
#include "UnitHomo.h"
#include "UserText.h"

namespace zandavo {

// A points-grid cell (column 1 to 5) whose typed or stored number text was not read whole.
struct TCellMark {
    int point = 0; // catalogue index
    int column = 0;
    TUnreadText unread;
};

// One survey element: the data of one course survey and, once recalculated, its results.
// This is the data half of the survey editor; it owns no widget. Texts are Windows-1252 bytes.
class TSurveyElement
{
public:
    explicit TSurveyElement(TCourseType courseType, const TSurveyDefaults &defaults = {});

    // The state of a new element before its lines are read: the defaults of the program settings,
    // level Ranking, no readings, no results.
    void ResetToDefaults();

    // Stored form: the content lines of the element's section in a .hom file.
    // Returns the warnings met while reading (for example an unreadable survey date); the element
    // is fully loaded in any case.
    std::vector<TText> LoadFromLines(const std::vector<std::string> &lines);
    // Saving never changes the element: trailing blank comment lines are left out of the
    // written value only.
    std::vector<std::string> SaveToLines() const;

    // In Polar and X,Y, while no point of the course has a buoy diameter, every stored point with
    // a catalogue default diameter gets it, and a sight height of 0.05 m; only empty values are
    // filled (a typed sight height is kept). Returns whether anything was filled.
    bool ApplyDefaultBuoyDiameters();

    // Catalogue index of the point of this course named text (blanks and quotes ignored, any
    // letter case), 0 when none.
    int FindPoint(std::string_view text) const;

    // ---- editing ----
    // Every change of what the results depend on goes through these: they mark the results
    // stale, and the next Results() or UpdateResults() recalculates them. The survey date, the
    // comments, the jump and cable directions, the cable lengths and heights, the audio rope
    // deviations and the cell marks feed no result and are set directly.
    void SetLevel(THomoLevel value);
    void SetCalcMode(TCalcMode value);
    void SetMode(THomoMode value);
    void SetUnit(TAngleUnit value);
    void SetXAxisChoice(int index);
    void SetSlalomVariant(int index);
    void SetUseBuoyRadius(bool value);
    void SetStationDistance(int slot, long double metres); // slot as in stationDistances
    void SetInstrumentPosition(int axis, long double metres);
    void SetReading(int point, int k, long double value); // k 0..2, in the element's unit
    void SetBuoyDiameter(int point, long double metres);
    void SetSightHeight(int point, long double metres);
    void SetStations(int point, TStationSet stations);
    // Any other change of what the results depend on (a whole point file, the best-station
    // search): `change` edits the element and its return value is passed on.
    template <class TChange>
    decltype(auto) Edit(TChange &&change)
    {
        m_resultsStale = true;
        return std::forward<TChange>(change)(*this);
    }

    // ---- reading the results ----
    // Recalculates the results when the data changed since they were last calculated (after an
    // edit, a load, a reset); returns whether it did.
    bool UpdateResults();
    // The element with its results up to date.
    const TSurveyElement &Results()
    {
        UpdateResults();
        return *this;
    }

    // ---- data (stored; what the results depend on is changed through the edit API) ----
    TCourseType courseType;
    TSurveyDefaults defaults;
    THomoLevel level = hlRanking;
    THomoMode mode = hmPolar;
    TCalcMode calcMode = cmClassic;
    TAngleUnit unit = auGrades;
    std::uint8_t jumpDirection = 0;  // 0 right to left ("Left"), 1 left to right ("Right")
    std::uint8_t cableDirection = 0; // 0 counterclockwise ("CCW"), 1 clockwise ("CW")
    double surveyDateTime = 0;       // days since 30 December 1899, time as fraction; 0 = not set
    std::vector<std::string> comments;
    std::array<long double, 3> stationDistances{NoValue, NoValue,
                                                NoValue}; // St1-St2, St1-St3, St2-St3
    bool useBuoyRadius = false;
    // X,Y: where the instrument stood, in metres in the frame of the typed coordinates; "Add buoy
    // radius" adds the radius away from it. Stored ("InstrumentPosition=X;Y") only when not 0;0.
    std::array<long double, 2> instrumentPosition{0, 0};
    std::array<TPointData, kPointCount> points{};
    // This element's copy of the catalogue flags: the course evaluation sets the axis roles of
    // the element's current choice here, never in the shared catalogue.
    std::array<TPointFlags, kPointCount> pointFlags = CataloguePointFlags();
    std::array<long double, 4> cableLengths{NoValue, NoValue, NoValue, NoValue};
    std::array<long double, 3> cableHeights{NoValue, NoValue, NoValue};
    int xAxisChoice = 0;   // video jump types: index into the X-axis list
    int slalomVariant = 0; // 8-buoy slalom types; never stored
    std::array<std::array<long double, 2>, 9> audioRopeDeviations{}; // filled with NoValue

    // ---- reading marks (never stored: the stored form keeps only the value read) ----
    // Cells whose text was not read whole, from the lines loaded and the texts typed since, in
    // the order met; a corrected cell loses its mark.
    std::vector<TCellMark> cellMarks;

    // ---- results (never stored; Results() brings them up to date first) ----
    std::array<long double, 3> stationOrientations{NoValue, NoValue, NoValue};
    std::array<long double, 3> calculatedDistances{NoValue, NoValue, NoValue};
    // Stations the last station solution placed (1, 2, 3); a station left at its placeholder
    // spot is never used to intersect a point.
    std::array<bool, 3> stationsPlaced{false, false, false};
    TGpsOrigin gpsOrigin; // of this element only: two GPS elements never share an origin
    // Sum of the rotations (radians, half turns included) that the course frame steps applied to
    // the positions since ComputePositions solved them: ComputePositions sets it to 0, every
    // EvaluateCourse adds what it turns. The best-station search reduces angles by it.
    long double courseRotation = 0;
    std::array<TMesureResult, kMesureCount + 1> mesureResults{}; // index 1..501
    // Axis of the last evaluation: catalogue indices of its start and end (0 when the course type
    // has none) and whether one of them lacked a position.
    int axisStart = 0;
    int axisEnd = 0;
    bool axisMissing = false;
    int checkedCount = 0; // measures compared with their limits in the last recalculation
    int failedCount = 0;  // of which outside (or failing the Ranking guide-buoy check)
    int failedSeverity1 = 0;
    int failedSeverity2 = 0;

private:
    // A field about to be changed by an edit: the results are stale from now on.
    template <class T>
    T &Changing(T &field)
    {
        m_resultsStale = true;
        return field;
    }

    bool m_resultsStale = true; // the data changed since the results were calculated
};

// Captions of the X-axis choices of the video jump types, stored by caption; none for the other
// types.
std::vector<std::string_view> XAxisCaptions(TCourseType courseType);
std::vector<TTextKey> XAxisCaptionKeys(TCourseType courseType);

// Captions of the slalom variants of the 8-buoy slalom types.
std::array<TTextKey, 3> SlalomVariantCaptionKeys();

// Lines of a comment list joined as one comma text, and split back.
std::string JoinCommaText(const std::vector<std::string> &lines);
std::vector<std::string> SplitCommaText(std::string_view text);

} // namespace zandavo
