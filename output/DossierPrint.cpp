#include "DossierPrint.h"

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

void RegisterDossierPrinters(TPrintSettings &settings, const TDataFolders &data)
{
    for (int k = 0; k < kElementTypeCount; ++k) {
        const TElementType kind = TElementType(k);
        const TDossierFormDef *def = DossierFormOf(kind);
        if (!def)
            continue;
        settings.RegisterPrinter(kind, [def, data](THomologationPrint &page,
                                                   const THomologationElement &e) {
            TDossierForm form(*def, e.Kind());
            form.Load(e.Lines(), [&] { return ReadDossierTemplates(*def, e.Kind(), data); });
            PrintDossierText(page, TFileText::ToDisplay(e.ElementCaption()), form.DossierText());
        });
    }
}

} // namespace zandavo
