// The dossier forms' field captions are shown translated; the translation tool finds them in
// app/dossier/DossierFieldCaptions.h, written from the form tables. This test keeps that list
// current: it fails when a caption was added or changed, and with ZANDAVO_UPDATE_CAPTIONS=1 it
// writes the list anew.
#include "DossierFormDef.h"
#include "TranslationListFile.h"

#include <set>
#include <string>
#include <vector>

namespace zandavo {
namespace {

std::string CaptionList()
{
    std::vector<std::string> texts;
    std::set<std::string_view> seen;
    for (int kind = etClassicDossier; kind <= etCableskiDossier; ++kind) {
        const TDossierFormDef *form = DossierFormOf(TElementType(kind));
        if (!form)
            continue;
        for (const TDossierFieldDef &f : form->fields) {
            if (f.caption.empty() || !seen.insert(f.caption).second)
                continue;
            texts.emplace_back(f.caption);
        }
    }
    return TranslationList(
        "// Written by DossierCaptions.TheTranslationListIsCurrent from the dossier form tables\n"
        "// (ZANDAVO_UPDATE_CAPTIONS=1 build/tests/document/document_tests\n"
        "// --gtest_filter=DossierCaptions.*). Not compiled: it lists the field captions of every\n"
        "// form year for the translation files; the editor translates them in the context\n"
        "// \"DossierField\".\n",
        "dossier_captions", "DossierField", texts);
}

TEST(DossierCaptions, TheTranslationListIsCurrent)
{
    ExpectListCurrent(std::filesystem::path("dossier") / "DossierFieldCaptions.h", CaptionList(),
                      "The dossier captions");
}

} // namespace
} // namespace zandavo
