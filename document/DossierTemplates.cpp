/*
 * Reads a dossier form's template files. ReadDossierTemplates takes the folder from
 * DossierDataFolder, resolves the dossier template (disabled or classic by kind) and the notice
 * template separately through the data folders, and decodes each into lines with
 * ReadTextFileLines.
 */
#include "DossierTemplates.h"

#include "FileBytes.h"
#include "LineText.h"

namespace zandavo {

TTextLines ReadTextFileLines(const std::string &fileName)
{
    const std::string bytes = ReadFileBytes(fileName);
    return SplitLines(DecodeText(bytes).text);
}

std::string DossierDataFolder(const TDossierFormDef &form, TElementType kind)
{
    // A cableski form's folder wins over the element kind.
    if (form.cableskiFolder)
        return "Cableski/";
    return kind == form.disabledKind ? "Disabled/" : "Classic/";
}

TDossierTexts ReadDossierTemplates(const TDossierFormDef &form, TElementType kind,
                                   const TDataFolders &data)
{
    const std::string folder = DossierDataFolder(form, kind);
    const bool disabled = kind == form.disabledKind;
    TDossierTexts texts;
    texts.dossier = ReadTextFileLines(
        data.Find(folder + std::string(disabled ? form.disabledTemplate : form.classicTemplate)));
    texts.notice = ReadTextFileLines(data.Find(folder + std::string(form.noticeTemplate)));
    return texts;
}

} // namespace zandavo
