/*
 * Turns one survey element into the texts of the editor's options panel. The row of its course
 * type decides which fields show, and the element's level, calculation mode, mode, angle unit,
 * axis and station distances fill them. Fields whose text is a word keep its text key next to the
 * English text, so a reader can translate it. The list-key helpers map single enum values onto
 * those keys.
 */
#include "SurveyPanelTexts.h"

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "SurveyEvaluation.h"

namespace zandavo {

TTextKey LevelListKey(THomoLevel level)
{
    return level == hlNormal ? TTextKey::LevelNormal : TTextKey::LevelRanking;
}

TTextKey CalcModeListKey(TCalcMode calcMode)
{
    return calcMode == cmBarefoot ? TTextKey::CalcModeBarefoot : TTextKey::CalcModeClassic;
}

std::optional<TTextKey> ModeListKey(THomoMode mode)
{
    // Modes from hmPolar to hmGPS map onto consecutive keys starting at ModePolar, so the key
    // order must follow the mode order; a mode after hmGPS gets no key and leaves the field text
    // empty.
    if (mode > hmGPS)
        return std::nullopt;
    return TTextKey(int(TTextKey::ModePolar) + int(mode - hmPolar));
}

TTextKey JumpDirectionListKey(int direction)
{
    return direction == 1 ? TTextKey::JumpLeftToRight : TTextKey::JumpRightToLeft;
}

TTextKey CableDirectionListKey(int direction)
{
    return direction == 1 ? TTextKey::CableClockwise : TTextKey::CableCounterclockwise;
}

TSurveyPanelTexts BuildPanelTexts(const TSurveyElement &e, char decimalSeparator)
{
    TSurveyPanelTexts panel;
    const TCourseTypeInfo &row = CourseTypeInfo(e.courseType);
    const THomoMode m = e.mode;

    // A field of words: its caption and (where it has one) its text by key.
    const auto words = [](bool shown, TTextKey caption, std::optional<TTextKey> text) {
        // The caption key is always set; the text key stays Count when there is no text key.
        TPanelField field{shown, std::string(EnglishText(caption)), {}, caption};
        if (text) {
            field.text = EnglishText(*text);
            field.textKey = *text;
        }
        return field;
    };
    panel.level = words(row.level, TTextKey::PanelLevel, LevelListKey(e.level));
    panel.calcMode = words(row.meterTables, TTextKey::PanelCalcMode, CalcModeListKey(e.calcMode));
    panel.mode = words(!row.meterTables, TTextKey::PanelMode, ModeListKey(m));
    // X,Y readings hold no angles, so the unit selector is hidden in that mode only.
    panel.unit = words(m != hmXY, TTextKey::PanelUnit, AngleUnitListKey(e.unit));
    panel.axis = words(!row.meterTables && AxisPanelShown(e), TTextKey::PanelAxis, {});
    // The axis text is filled even when the field is hidden.
    panel.axis.text = AxisText(e); // the points' names

    const bool stations = IsStationMode(m);
    panel.distancesShown = stations || m == hmTables;
    const auto distance = [&](int stored) {
        return FormatFixed(9, 3, 0, e.stationDistances[stored], decimalSeparator);
    };
    // stationDistances holds St1-St2, St1-St3, St2-St3.
    panel.distances[0] = {panel.distancesShown, m == hmTables ? "T1-T2" : "St1-St2", distance(0)};
    // The second field shows stored entry 2 (St2-St3) and the third shows entry 1 (St1-St3); the
    // third is shown only in station modes.
    panel.distances[1] = {panel.distancesShown, m == hmTables ? "T2-T3" : "St2-St3", distance(2)};
    panel.distances[2] = {stations, "St1-St3", distance(1)};
    return panel;
}

} // namespace zandavo
