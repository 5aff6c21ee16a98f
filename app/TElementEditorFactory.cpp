/*
 * Keeps one creation function per element kind in a static array, filled with the built-in editors
 * the first time Register, Creator or HasEditor runs. Since each of these calls
 * RegisterBuiltInEditors first, an outside Register always comes after the built-ins and replaces
 * them rather than being overwritten. Create looks the kind up, builds the editor with the pane as
 * parent and passes a course type to kinds that have one.
 */
#include "TElementEditorFactory.h"

#include "DossierFormDef.h"
#include "HomologationElement.h"
#include "TFormElement.h"
#include "TFormH.h"
#include "dossier/TFormDossier.h"
#include "dossier/TFormFormattedDossier.h"
#include "dossier/TFormNote.h"
#include "officials/TFormJury.h"

#include <array>

namespace zandavo {

namespace {

// Indexed by kind ordinal; an empty function means the kind has no editor.
std::array<TElementEditorFactory::TCreate, kElementTypeCount> &Registry()
{
    static std::array<TElementEditorFactory::TCreate, kElementTypeCount> registry;
    return registry;
}

bool &BuiltInsRegistered()
{
    static bool registered = false;
    return registered;
}

} // namespace

void TElementEditorFactory::RegisterBuiltInEditors()
{
    if (BuiltInsRegistered())
        return;
    // Set before the Register calls: Register itself calls this function, and the flag ends that
    // recursion.
    BuiltInsRegistered() = true;
    // Each element editor adds its kinds here.
    Register(etNote, [](THomologationElement *e, QWidget *pane) { return new TFormNote(e, pane); });
    Register(etFormattedDossier, [](THomologationElement *e, QWidget *pane) {
        return new TFormFormattedDossier(e, pane);
    });
    for (TElementType kind :
         {etOfficials, etDisabledOfficials, etCableskiOfficials, etBarefootOfficials})
        Register(kind,
                 [](THomologationElement *e, QWidget *pane) { return new TFormJury(e, pane); });
    // The dossier forms of the rules years 2023 to 2026 share one editor; the older and cableski
    // form's editor is the same over that form.
    for (int kind = 0; kind < kElementTypeCount; ++kind)
        if (DossierFormOf(TElementType(kind)))
            Register(TElementType(kind),
                     [](THomologationElement *e, QWidget *pane) -> TFormElement * {
                         // The form is chosen per element when the editor is made; a null element
                         // is checked as etUnknown.
                         if (OlderDossierFormOf(e ? e->Kind() : etUnknown))
                             return new TFormDossier(e, pane);
                         return new TFormDossier2026(e, pane);
                     });
    // Runs last, so for a kind that also has a dossier form the survey editor replaces it; the
    // course type is captured by value.
    for (int kind = 0; kind < kElementTypeCount; ++kind) {
        if (const auto courseType = CourseTypeOf(TElementType(kind)))
            Register(TElementType(kind), [courseType](THomologationElement *e, QWidget *pane) {
                return new TFormH(e, pane, *courseType);
            });
    }
}

void TElementEditorFactory::Register(TElementType kind, TCreate create)
{
    RegisterBuiltInEditors();
    // Kinds at or beyond kElementTypeCount are ignored.
    if (int(kind) < kElementTypeCount)
        Registry()[kind] = std::move(create);
}

TElementEditorFactory::TCreate TElementEditorFactory::Creator(TElementType kind)
{
    RegisterBuiltInEditors();
    return int(kind) < kElementTypeCount ? Registry()[kind] : TCreate();
}

bool TElementEditorFactory::HasEditor(TElementType kind)
{
    RegisterBuiltInEditors();
    return int(kind) < kElementTypeCount && bool(Registry()[kind]);
}

TFormElement *TElementEditorFactory::Create(THomologationElement *element, QWidget *pane)
{
    if (!element || !HasEditor(element->Kind()))
        return nullptr;
    // HasEditor above has already filled the registry and checked the kind's range.
    TFormElement *editor = Registry()[element->Kind()](element, pane);
    if (editor) {
        // Given to every editor of a kind with a course type, including one installed by an
        // outside Register.
        if (const auto courseType = CourseTypeOf(element->Kind()))
            editor->SetCourseType(*courseType);
    }
    return editor;
}

} // namespace zandavo
