#pragma once

#include <string_view>

namespace zandavo::fuzz {

// A point file dropped on a survey element, whatever it holds: it is read, or refused with a
// sentence that says why; what is read names points of the course, holds no NaN or infinity, and
// accounts for every point line; applied to a survey element, it recalculates and saves like any
// survey (see CheckRecalculation). Input: byte 0 picks the course type (meter tables take no point
// files), the rest is the file. Calls Fail when a property is broken.
void CheckPointFileInput(std::string_view input);

} // namespace zandavo::fuzz
