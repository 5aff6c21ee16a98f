#pragma once

#include <filesystem>
#include <string>

#include "DossierForm.h"
#include "DossierTemplates.h"

namespace zandavo::test {

// The data folder the program ships, with a trailing slash.
inline std::string ShippedDataFolder()
{
    return (std::filesystem::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data")
               .lexically_normal()
               .string()
           + "/";
}

inline TDossierTemplateSource ShippedTemplates(TElementType kind)
{
    return [kind] {
        const std::string data = ShippedDataFolder();
        return ReadDossierTemplates(*DossierFormOf(kind), kind, TDataFolders({data}));
    };
}

// A form of the kind opened on a new element (the shipped templates).
inline TDossierForm NewDossier(TElementType kind)
{
    TDossierForm form(*DossierFormOf(kind), kind);
    form.SetCurrentYear(2026);
    form.Load({}, ShippedTemplates(kind));
    return form;
}

} // namespace zandavo::test
