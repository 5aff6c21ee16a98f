#pragma once

#include "ElementType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zandavo {

class THomologationDossier;

// What an undo step of the element list restores: every element in order with its name, kind and
// lines, the list's view style and the element shown last.
struct TDossierSnapshot {
    struct TElement {
        std::string name;
        TElementType kind = etNote;
        std::vector<std::string> lines;
        bool operator==(const TElement &) const = default;
    };
    std::vector<TElement> elements;
    std::uint8_t viewStyle = 0;
    std::string activeElement;

    bool operator==(const TDossierSnapshot &) const = default;

    static TDossierSnapshot Take(const THomologationDossier &dossier);
    // Replaces the document's elements by the snapshot's (new element objects; file name and
    // modified flags are left to the caller).
    void RestoreInto(THomologationDossier &dossier) const;
};

} // namespace zandavo
