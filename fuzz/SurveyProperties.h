#pragma once

#include <string_view>

namespace zandavo::fuzz {

// A survey element's stored lines, whatever they hold: loading and saving settles after one round
// (load, save, load, save gives the same lines), and neither the recalculation nor the
// best-station search lets a NaN or an infinity reach a result, a formatted number or a saved
// line. Input: byte 0 picks the course type, byte 1 the program's survey defaults (mode, unit,
// level, buoy radius), the rest are the element's lines. Calls Fail when a property is broken.
void CheckSurveyInput(std::string_view input);

} // namespace zandavo::fuzz
