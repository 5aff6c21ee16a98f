#pragma once

#include <string_view>

namespace zandavo::fuzz {

// A recorded job imported into a survey element, whatever the file holds: it is read, or refused
// with a sentence; what is read holds no NaN or infinity; every sighting is either written or
// listed unused with a reason; the element then recalculates and saves like any survey (see
// CheckRecalculation). Input: byte 0 picks the element's mode (Polar or a station mode), angle
// unit and the choice among repeated sightings, byte 1 the course type, the rest is the job.
// Calls Fail when a property is broken.
void CheckReadingsImportInput(std::string_view input);

} // namespace zandavo::fuzz
