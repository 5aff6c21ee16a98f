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
// marked: the markers on both sides were found (a section next to a missing officials' marker is
// placed by a stand-in line for reading, but never written there: it could take in a marker).
struct TMemoSection {
    int after = 0;
    int before = 0;
    bool marked = true;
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
// "Element=..." a leading no-break space; a line of 40 hyphens, which prints as a page break, a
// leading blank. Whether any changed. Only the stored copy is changed: the memo shows what was
// typed (ShownMemoLines).
bool DefuseMarkerLines(TTextLines &memo);

// The stored memo lines as the user typed them: the protection DefuseMarkerLines added is taken
// off again (defusing what this gives yields the stored lines).
TTextLines ShownMemoLines(TTextLines stored);

// Where the notice text starts in a dossier element's lines (0-based; the size when there is no
// notice): the first line beginning "Homologation notice" after the dossier's own end, its closing
// line "This homologation record..." or else its last officials' marker, so that a remark written
// like the notice's title stays in the dossier. A text without "END OF HOMOLOGATION FORM" starts
// the notice at the first such line.
std::size_t NoticeStart(const TTextLines &elementLines);

} // namespace zandavo
