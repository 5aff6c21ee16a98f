#pragma once

#include "IniHomologation.h"

namespace zandavo {

// Where this platform keeps the program's data folders: the program file's folder, the source
// tree's data folder when the program runs from its build tree, the per-user writable
// ".../Vantrel/Homologation", then the shared ones: "<program>/../share/Vantrel/Homologation" (an
// install into any prefix) and the system's generic data locations. Needs the application object.
TDataFolderCandidates PlatformDataFolderCandidates();

} // namespace zandavo
