#pragma once

#include <string_view>

namespace zandavo::fuzz {

// The readers of the dossier forms, whatever bytes they get. Byte 0 picks the reader: bits 3 to 5
// the form (2026, 2025, 2024, 2023, before 2023, cableski), its low bit the classic or disabled
// kind, bits 1 and 2 what the rest is:
// - 0: a stored dossier element's lines: it opens (read-only when short, then saved unchanged),
//   saves (or refuses a typed date that is no date, writing nothing), and opens and saves again
//   to the same lines; a memo set on it reads back as set;
// - 2: a dossier template for a new element (the notice is the rest again): it opens and saves
//   to the same lines on a second round;
// - 4: a site code list: every site has a code of at most 10 characters, sizes hold, codes sorted.
// Calls Fail when a property is broken.
void CheckDossierFormInput(std::string_view input);

} // namespace zandavo::fuzz
