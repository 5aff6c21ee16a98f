#pragma once

#include <string>

#include "DossierForm.h"

// The checks of a dossier form in words, for the paper: what a field marked red breaks, and the
// section listing every such field after the printed dossier.

namespace zandavo {

// The limits or the rule the field's check compares it with ("allowed 0.261 to 0.271"); empty
// for a field without check. Plain ASCII.
std::string CheckRule(const TDossierForm &form, int field);

// The caption of a field as the paper names it: its form caption without the closing colon, or
// for a ramp setting field its row, side and value ("Ramp 1m80, right side, ratio"). UTF-8.
std::string FieldPaperCaption(const TDossierForm &form, int field);

// "Checks not met", then one line per shown field marked red: its caption, its value and its
// rule; or "All checks met.". Windows-1252 lines.
TTextLines ChecksNotMetSection(const TDossierForm &form);

} // namespace zandavo
