#pragma once

#include <string_view>
#include <vector>

#include "DossierFieldDef.h"
#include "ElementType.h"

namespace zandavo {

// One rules year's dossier form: its element kinds, templates, the fewest lines a stored dossier
// has, and its fields. The years differ only in these parameters; the binding, reading, writing,
// checks and printing are common.
struct TDossierFormDef {
    int year = 0;
    TElementType classicKind = etUnknown;
    TElementType disabledKind = etUnknown;
    std::string_view classicTemplate;                // in the classic data folder
    std::string_view disabledTemplate;               // in the disabled data folder
    std::string_view noticeTemplate;                 // in the kind's data folder
    std::string_view siteCodeFile = "SiteCodes.txt"; // in the folder of the form's templates
    std::string_view federationMark = "International Water Ski"; // line 1 of an imported file
    int fewestLines = 120;
    TDossierChoices classicHomologation;
    TDossierChoices disabledHomologation;
    std::vector<TDossierFieldDef> fields; // in reading order
    // The older forms: items found by label, values written left-aligned, dates typed as text.
    bool older = false;
    bool cableskiFolder = false; // templates in the cableski data folder
};

// The form of the element kind (the older forms included); null for a kind that is no dossier of
// these forms.
const TDossierFormDef *DossierFormOf(TElementType kind);

// The form of the dossiers before 2023 (etClassicDossier, etDisabledDossier) and of the cableski
// dossier (etCableskiDossier, its classic kind); null for other kinds.
const TDossierFormDef *OlderDossierFormOf(TElementType kind);

// The 2026 form; the forms of 2025, 2024 and 2023 are found by their kinds.
const TDossierFormDef &DossierForm2026();

// "OK", "X", "NA".
TDossierChoices DossierChecklistChoices();

// The 125 organizing countries, "FRA - France", and the choices of a ramp row's caption.
TDossierChoices DossierCountries();
std::string_view RampRowCaption(TRampRow row); // "1m80"

} // namespace zandavo
