#pragma once

#include "TFormDossier2026.h"

namespace zandavo {

// The editor of the dossiers before 2023 (etClassicDossier, etDisabledDossier) and of the cableski
// dossier (etCableskiDossier). It is the 2026 editor over the older form's parameters: checklist
// pages "Checklist &1" to "Checklist &3" or the cableski "Chec&klist", the jump ramp with its ramp
// setting on "&Jump", the video jump on "&Measurement", typed dates and the notice's trick mode.
class TFormDossier : public TFormDossier2026
{
public:
    using TFormDossier2026::TFormDossier2026;
};

} // namespace zandavo
