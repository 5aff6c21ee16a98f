#pragma once

#include "ElementType.h"

#include <functional>

class QWidget;

namespace zandavo {

class TFormElement;
class THomologationElement;

// Which editor serves which element kind. Each editor registers its kinds in
// RegisterBuiltInEditors; a kind without editor leaves the element pane empty.
class TElementEditorFactory
{
public:
    using TCreate = std::function<TFormElement *(THomologationElement *element, QWidget *pane)>;

    // The editor for the element's kind with the pane as parent, or nullptr when the kind has
    // none. Survey editors get their course type right after creation.
    static TFormElement *Create(THomologationElement *element, QWidget *pane);
    static bool HasEditor(TElementType kind);

    // Installs an editor for kinds (an empty function removes it).
    static void Register(TElementType kind, TCreate create);
    // The function installed for a kind (empty when none), so that it can be put back.
    static TCreate Creator(TElementType kind);

private:
    static void RegisterBuiltInEditors();
};

} // namespace zandavo
