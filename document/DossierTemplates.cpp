#include "DossierTemplates.h"

#include <filesystem>
#include <system_error>

#include "AsciiText.h"
#include "FileBytes.h"
#include "LineText.h"

namespace zandavo {

std::string FindDataFile(const std::string &folder, std::string_view name)
{
    const std::string exact = folder + std::string(name);
    std::error_code error;
    if (std::filesystem::exists(PathFromUtf8(exact), error))
        return exact;
    for (std::filesystem::directory_iterator it(PathFromUtf8(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::u8string utf8 = it->path().filename().u8string();
        const std::string candidate(utf8.begin(), utf8.end());
        if (EqualsNoCase(candidate, name))
            return folder + candidate;
    }
    return exact;
}

TTextLines ReadTextFileLines(const std::string &fileName)
{
    const std::string bytes = ReadFileBytes(fileName);
    return SplitLines(DecodeText(bytes).text);
}

TDossierTexts ReadDossierTemplates(const TDossierFormDef &form, TElementType kind,
                                   const std::string &classicFolder,
                                   const std::string &disabledFolder,
                                   const std::string &cableskiFolder)
{
    const bool disabled = kind == form.disabledKind;
    const std::string &folder =
        form.cableskiFolder ? cableskiFolder : disabled ? disabledFolder : classicFolder;
    TDossierTexts texts;
    texts.dossier = ReadTextFileLines(
        FindDataFile(folder, disabled ? form.disabledTemplate : form.classicTemplate));
    texts.notice = ReadTextFileLines(FindDataFile(folder, form.noticeTemplate));
    return texts;
}

} // namespace zandavo
