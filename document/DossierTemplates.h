#pragma once

#include <string>
#include <string_view>

#include "DossierForm.h"

// Reading the dossier forms' data files: templates, notices and site codes.

namespace zandavo {

// The file of the folder whose name equals the name, letter case ignored (data files are often
// authored on Windows); the folder and the name as given when none matches.
std::string FindDataFile(const std::string &folder, std::string_view name);

// The lines of a text file (CR, LF or CR LF). Throws TFileError when it cannot be read.
TTextLines ReadTextFileLines(const std::string &fileName);

// The dossier and notice templates of the element kind of the form: the dossier template from the
// classic or the disabled folder by kind, the notice from the same folder; a cableski form's
// from the cableski folder.
TDossierTexts ReadDossierTemplates(const TDossierFormDef &form, TElementType kind,
                                   const std::string &classicFolder,
                                   const std::string &disabledFolder,
                                   const std::string &cableskiFolder = {});

} // namespace zandavo
