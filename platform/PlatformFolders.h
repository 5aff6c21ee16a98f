#pragma once

#include "IniHomologation.h"

namespace zandavo {

// Where this platform keeps the program's data folder: the program file's folder, the source
// tree's data folder when the program runs from its build tree, and the generic data locations
// ".../Vantrel/Homologation" (the per-user writable one first). Needs the application object.
TDataFolderCandidates PlatformDataFolderCandidates();

} // namespace zandavo
