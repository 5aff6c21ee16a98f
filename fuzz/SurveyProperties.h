#pragma once

#include <string_view>

#include "SurveyElement.h"

namespace zandavo::fuzz {

// The element's recalculation and best-station search let no NaN or infinity reach a result, a
// formatted number or a saved line, and its lines settle after one load and save. Calls Fail when a
// property is broken.
void CheckRecalculation(TSurveyElement &element, const TSurveyDefaults &defaults = {});

// A survey element's stored lines, whatever they hold: loading and saving settles after one round
// (load, save, load, save gives the same lines), and neither the recalculation nor the
// best-station search lets a NaN or an infinity reach a result, a formatted number or a saved
// line. Input: byte 0 picks the course type, byte 1 the program's survey defaults (mode, unit,
// level, buoy radius), the rest are the element's lines. Calls Fail when a property is broken.
void CheckSurveyInput(std::string_view input);

} // namespace zandavo::fuzz
