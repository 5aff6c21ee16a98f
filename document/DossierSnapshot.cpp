/*
 * Copies a dossier's element list into a plain value and rebuilds the list from one, for undo.
 * Take records each element in index order with its name, kind and lines, plus the view style and
 * the active element. RestoreInto clears the list, adds new element objects in that same order,
 * then sets the view style and the active element.
 */
#include "DossierSnapshot.h"

#include "HomologationDossier.h"

#include <memory>

namespace zandavo {

TDossierSnapshot TDossierSnapshot::Take(const THomologationDossier &dossier)
{
    TDossierSnapshot snapshot;
    snapshot.elements.reserve(std::size_t(dossier.Count()));
    for (int i = 0; i < dossier.Count(); ++i) {
        const THomologationElement &element = dossier.Element(i);
        snapshot.elements.push_back({element.Name(), element.Kind(), element.Lines()});
    }
    snapshot.viewStyle = dossier.ViewStyle();
    snapshot.activeElement = dossier.ActiveElement();
    return snapshot;
}

void TDossierSnapshot::RestoreInto(THomologationDossier &dossier) const
{
    // Read before anything changes and set again last, so the flag ends as it was whatever the
    // steps in between do to it.
    const bool modified = dossier.IsModified();
    THomologationElementList &list = dossier.Elements();
    list.Clear();
    // Added directly: the one-per-file rule held when the snapshot was taken.
    for (const TElement &kept : elements) {
        THomologationElement *element =
            list.Add(std::make_unique<THomologationElement>(&dossier, kept.name));
        element->SetKind(kept.kind);
        element->Lines() = kept.lines;
    }
    dossier.SetViewStyle(viewStyle);
    dossier.SetActiveElement(activeElement);
    dossier.SetModified(modified);
}

} // namespace zandavo
