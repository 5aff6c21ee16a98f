#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DossierText.h"

// The free-text sections of a dossier: remarks and the three officials' names after the line
// "END OF HOMOLOGATION FORM", and the notice remarks after the notice's line "Remarks:".

namespace zandavo {

enum TDossierMemo : std::uint8_t {
    dmRemarks,
    dmHomologator,
    dmChiefJudge,
    dmScorer,
    dmNoticeRemarks,
    kDossierMemoCount
};

// The lines between two markers, 1-based and exclusive: the memo's lines are after..before.
struct TMemoSection {
    int after = 0;
    int before = 0;
};

// The section of a memo in its text (the dossier text, or the notice text for the notice
// remarks), searched anew each time; nothing when its markers are missing or out of order.
std::optional<TMemoSection> FindMemoSection(const TTextLines &text, TDossierMemo memo);

// The section's lines without leading and trailing empty lines.
TTextLines ReadMemo(const TTextLines &text, const TMemoSection &section);

// Replaces the section's lines by one empty line, the memo's lines without its own leading and
// trailing empty lines, and one empty line.
void WriteMemo(TTextLines &text, const TMemoSection &section, TTextLines memo);

// Changes the memo lines that the next reading would take as a marker so that they no longer
// match: a line beginning "Homologation notice" gets a leading blank, a line that reads
// "Homologator:", "Chief Judge:" or "Scorer:" a blank before its colon; the homologation file's own
// lines are kept from being taken as such too: a line "[...]" gets a leading blank, a line
// "Element=..." a leading no-break space. Whether any changed.
bool DefuseMarkerLines(TTextLines &memo);

} // namespace zandavo
