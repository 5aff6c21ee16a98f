#include "SurveyPanelTexts.h"

#include "AngleUnits.h"
#include "SurveyEvaluation.h"

namespace zandavo {

std::string_view LevelListName(THomoLevel level)
{
    return level == hlNormal ? "Normal" : "Ranking List & record";
}

std::string_view CalcModeListName(TCalcMode calcMode)
{
    return calcMode == cmBarefoot ? "Barefoot" : "Classic";
}

std::string_view ModeListName(THomoMode mode)
{
    static constexpr std::string_view kNames[] = {
        "Polar",        "3 stations",      "Stations 1,2",   "Stations 1,3",
        "Stations 2,3", "X,Y coordinates", "GPS coordinates",
    };
    return mode < std::size(kNames) ? kNames[mode] : std::string_view();
}

std::string_view JumpDirectionListName(int direction)
{
    return direction == 1 ? "----> Left to right" : "<---- Right to left";
}

std::string_view CableDirectionListName(int direction)
{
    return direction == 1 ? "Clockwise" : "Counterclockwise";
}

TSurveyPanelTexts BuildPanelTexts(const TSurveyElement &e, char decimalSeparator)
{
    TSurveyPanelTexts panel;
    const TCourseType c = e.courseType;
    const THomoMode m = e.mode;

    panel.level = {c <= ctCableski4, "Homologation level", std::string(LevelListName(e.level))};
    panel.calcMode = {c == ctDirectMethodTables, "Calcul mode",
                      std::string(CalcModeListName(e.calcMode))};
    panel.mode = {c != ctDirectMethodTables, "Homologation mode",
                  std::string(ModeListName(m))};
    panel.unit = {m != hmXY, "Angle unit", std::string(AngleUnitListName(e.unit))};
    panel.axis = {c != ctDirectMethodTables && AxisPanelShown(e), "X-Axis:", AxisText(e)};

    const bool stations = IsStationMode(m);
    panel.distancesShown = stations || m == hmTables;
    const auto distance = [&](int stored) {
        return FormatFixed(9, 3, 0, e.stationDistances[stored], decimalSeparator);
    };
    // stationDistances holds St1-St2, St1-St3, St2-St3.
    panel.distances[0] = {panel.distancesShown, m == hmTables ? "T1-T2" : "St1-St2", distance(0)};
    panel.distances[1] = {panel.distancesShown, m == hmTables ? "T2-T3" : "St2-St3", distance(2)};
    panel.distances[2] = {stations, "St1-St3", distance(1)};
    return panel;
}

} // namespace zandavo
