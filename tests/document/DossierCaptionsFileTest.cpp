// The dossier forms' field captions are shown translated; the translation tool finds them in
// app/dossier/DossierFieldCaptions.h, written from the form tables. This test keeps that list
// current: it fails when a caption was added or changed, and with ZANDAVO_UPDATE_CAPTIONS=1 it
// writes the list anew.
#include "DossierFormDef.h"
#include "TranslationListFile.h"

#include <set>
#include <sstream>
#include <string>

namespace zandavo {
namespace {

std::string CaptionList()
{
    std::ostringstream out;
    out << "// Written by DossierCaptions.TheTranslationListIsCurrent from the dossier form "
           "tables\n"
           "// (ZANDAVO_UPDATE_CAPTIONS=1 build/tests/document/document_tests\n"
           "// --gtest_filter=DossierCaptions.*). Not compiled: it lists the field captions of "
           "every\n"
           "// form year for the translation files; the editor translates them in the context\n"
           "// \"DossierField\".\n"
           "// clang-format off\n"
           "#pragma once\n\n"
           "#include <QtGlobal>\n\n"
           "namespace zandavo::dossier_captions {\n\n"
           "[[maybe_unused]] inline const char *const kCaptions[] = {\n";
    std::set<std::string_view> seen;
    for (int kind = etClassicDossier; kind <= etCableskiDossier; ++kind) {
        const TDossierFormDef *form = DossierFormOf(TElementType(kind));
        if (!form)
            continue;
        for (const TDossierFieldDef &f : form->fields) {
            if (f.caption.empty() || !seen.insert(f.caption).second)
                continue;
            out << TranslateNoopLine("DossierField", f.caption);
        }
    }
    out << "};\n\n} // namespace zandavo::dossier_captions\n";
    return out.str();
}

TEST(DossierCaptions, TheTranslationListIsCurrent)
{
    ExpectListCurrent(std::filesystem::path("dossier") / "DossierFieldCaptions.h", CaptionList(),
                      "The dossier captions");
}

} // namespace
} // namespace zandavo
