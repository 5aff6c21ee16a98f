#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SurveyElement.h"

namespace zandavo {

class THomologationElement;

// A survey element as its editor holds it once opened: its lines read with the program's survey
// defaults for the keys they lack, then fully recalculated (which also completes what the
// recalculation fills in, such as the other reading of a meter-tables target). Remarks met while
// reading go to warnings when given. Null for an element that is not a course survey.
// Every command that reads survey elements goes through here, so that they all judge and store a
// survey as the editor does.
std::unique_ptr<TSurveyElement> ReadSurveyElement(const THomologationElement &element,
                                                  const TSurveyDefaults &defaults,
                                                  std::vector<std::string> *warnings = nullptr);

} // namespace zandavo
