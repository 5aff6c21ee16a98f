#pragma once

#include <string>
#include <vector>

#include "DossierForm.h"
#include "UserText.h"

// The checks of a dossier form in words, for the paper: what a field marked red breaks, and the
// section listing every such field after the printed dossier.

namespace zandavo {

// The limits or the rule the field's check compares it with, as a text key with its numbers and
// units ("allowed %1 to %2": "0.261", "0.271"); no key (TTextKey::Count) for a field without
// check.
TText CheckRuleText(const TDossierForm &form, int field);
// The same in English ("allowed 0.261 to 0.271"); empty for a field without check. Plain ASCII.
std::string CheckRule(const TDossierForm &form, int field);

// A ramp setting field's caption as a key with its row ("Ramp %1, right side, ratio": "1m80");
// no key for any other field, whose caption is the form's.
TText RampFieldCaption(const TDossierForm &form, int field);

// The caption of a field as the paper names it: its form caption without the closing colon, or
// for a ramp setting field its row, side and value ("Ramp 1m80, right side, ratio"). UTF-8.
std::string FieldPaperCaption(const TDossierForm &form, int field);

// The shown fields marked red, in the form's order.
std::vector<int> FieldsNotMet(const TDossierForm &form);

// "Checks not met", then one line per shown field marked red: its caption, its value and its
// rule; or "All checks met.". Windows-1252 lines in English.
TTextLines ChecksNotMetSection(const TDossierForm &form);

} // namespace zandavo
