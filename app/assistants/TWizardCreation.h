#pragma once

#include "ElementType.h"

#include <vector>

namespace zandavo {

// What the new-file assistant was asked for.
struct TWizardChoice {
    enum TDiscipline { wdClassic, wdDisabled, wdCableski, wdBarefoot, wdCount };
    enum TContent { wcDossier, wcSlalom, wcSlalomBuoys, wcTrick, wcJump, wcCount };

    bool disciplines[wdCount] = {};
    bool contents[wcCount] = {};
};

// The element kinds to create, each once, in ascending order of their ordinals: the creation
// table over every ticked discipline and content, with the cableski rule (cableski alone with the
// 4 buoys box and without "Slalom course" gives the 4-buoy course in place of the cableski course).
std::vector<TElementType> WizardElementKinds(const TWizardChoice &choice);

// Whether the buoys box reads "4 buoys slalom course" (cableski without waterski or disabled).
bool WizardShowsFourBuoys(const TWizardChoice &choice);

} // namespace zandavo
