#pragma once

#include <QFont>

#include <string>
#include <vector>

#include "HomologationPrint.h"
#include "PrintSettings.h"

namespace zandavo {

class TDossierForm;
class THomologationElement;

// The font the dossier and notice texts are shown and printed in unless the user picks another:
// Courier New 10 pt, or a fixed-pitch font of the same widths.
QFont DossierTextFont();

// Prints the lines of Windows-1252 text as a dossier or notice: the text font, 10 mm margins, a
// line of 40 hyphens breaking the page, continuation pages without header.
void PrintDossierText(THomologationPrint &page, const QString &caption,
                      const std::vector<std::string> &lines, const QFont &font = DossierTextFont());

// A dossier form on paper: its dossier text, then the section of the checks it does not meet.
void PrintDossierForm(THomologationPrint &page, const QString &caption, const TDossierForm &form,
                      const QFont &font = DossierTextFont());

// Lets the dossier form elements print from their stored lines (the element's dossier text as
// the editor shows it; an element without lines prints the templates of these folders).
void RegisterDossierPrinters(TPrintSettings &settings, const std::string &classicFolder,
                             const std::string &disabledFolder, const std::string &cableskiFolder);

} // namespace zandavo
