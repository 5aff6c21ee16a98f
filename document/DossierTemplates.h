#pragma once

#include <string>
#include <string_view>

#include "DataFolders.h"
#include "DossierForm.h"

// Reading the dossier forms' data files: templates, notices and site codes.

namespace zandavo {

// The lines of a text file (CR, LF or CR LF). Throws TFileError when it cannot be read.
TTextLines ReadTextFileLines(const std::string &fileName);

// The data folder ("Classic/", "Disabled/", "Cableski/") of the element kind's templates and site
// codes.
std::string DossierDataFolder(const TDossierFormDef &form, TElementType kind);

// The dossier and notice templates of the element kind of the form: the dossier template from the
// classic or the disabled folder by kind, the notice from the same folder; a cableski form's
// from the cableski folder. Each file is looked up on its own, the user's first.
TDossierTexts ReadDossierTemplates(const TDossierFormDef &form, TElementType kind,
                                   const TDataFolders &data);

} // namespace zandavo
