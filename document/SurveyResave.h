#pragma once

#include <string>
#include <vector>

#include "UnitHomo.h"

namespace zandavo {

class THomologationDossier;

// Reads every survey element (kinds 16 to 31) of the document into its data, recalculates it and
// stores it back as the survey editor does after opening and saving it (ReadSurveyElement); other
// elements keep their lines. Returns the problems met while
// reading, each prefixed with the element's name ("Slalom: '...' is not a valid date and time");
// the caller decides whether the document may be written with them.
std::vector<std::string> ResaveSurveyElements(THomologationDossier &dossier,
                                              const TSurveyDefaults &defaults);

} // namespace zandavo
