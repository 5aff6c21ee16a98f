#include "DossierPrint.h"

#include "DossierCheckRules.h"
#include "DossierForm.h"
#include "DossierTemplates.h"
#include "HomologationElement.h"
#include "TFileText.h"
#include "TextPrint.h"

namespace zandavo {

QFont DossierTextFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void PrintDossierText(THomologationPrint &page, const QString &caption,
                      const std::vector<std::string> &lines, const QFont &font)
{
    TTextPrint(font, TTextPrint::DossierOptions()).Print(page, caption, lines);
}

void PrintDossierForm(THomologationPrint &page, const QString &caption, const TDossierForm &form,
                      const QFont &font)
{
    std::vector<std::string> lines = form.DossierText();
    lines.emplace_back();
    const TTextLines checks = ChecksNotMetSection(form);
    lines.insert(lines.end(), checks.begin(), checks.end());
    PrintDossierText(page, caption, lines, font);
}

void RegisterDossierPrinters(TPrintSettings &settings, const std::string &classicFolder,
                             const std::string &disabledFolder, const std::string &cableskiFolder)
{
    for (int k = 0; k < kElementTypeCount; ++k) {
        const TElementType kind = TElementType(k);
        const TDossierFormDef *def = DossierFormOf(kind);
        if (!def)
            continue;
        settings.RegisterPrinter(kind, [def, classicFolder, disabledFolder,
                                        cableskiFolder](THomologationPrint &page,
                                                        const THomologationElement &e) {
            TDossierForm form(*def, e.Kind());
            form.Load(e.Lines(), [&] {
                return ReadDossierTemplates(*def, e.Kind(), classicFolder, disabledFolder,
                                            cableskiFolder);
            });
            PrintDossierForm(page, TFileText::ToDisplay(e.ElementCaption()), form);
        });
    }
}

} // namespace zandavo
