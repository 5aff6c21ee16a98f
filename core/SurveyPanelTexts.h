#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "SurveyElement.h"
#include "UserText.h"

// The options panel of the survey editor as texts: which selectors and boxes the element's course
// type and mode show, their captions and the texts they show. The editor and the print read it.

namespace zandavo {

struct TPanelField {
    bool shown = false;
    std::string caption; // Windows-1252, in English
    std::string text;
    // The caption and the text as keys where they are words (the printout translates them);
    // Count for names and numbers.
    TTextKey captionKey = TTextKey::Count;
    TTextKey textKey = TTextKey::Count;
};

struct TSurveyPanelTexts {
    TPanelField level;           // "Homologation level"
    TPanelField calcMode;        // "Calcul mode" (direct method meter tables only)
    TPanelField mode;            // "Homologation mode"
    TPanelField unit;            // "Angle unit"
    TPanelField axis;            // "X-Axis:" and the axis status text
    bool distancesShown = false; // the "Distances" section
    // The typed station distances in the order the panel shows them: St1-St2, St2-St3, St1-St3
    // (captions "T1-T2" and "T2-T3" in the meter tables mode, where the third is hidden).
    std::array<TPanelField, 3> distances;
};

// The items of the editor's lists, as keys (the desktop program translates them).
TTextKey LevelListKey(THomoLevel level);
TTextKey CalcModeListKey(TCalcMode calcMode);
std::optional<TTextKey> ModeListKey(THomoMode mode); // Polar ... GPS coordinates
TTextKey JumpDirectionListKey(int direction);
TTextKey CableDirectionListKey(int direction);

// The panel after loading: distances written with FormatFixed(9, 3, 0), the axis text of the last
// evaluation.
TSurveyPanelTexts BuildPanelTexts(const TSurveyElement &e, char decimalSeparator = '.');

} // namespace zandavo
