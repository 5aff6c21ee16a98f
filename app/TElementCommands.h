#pragma once

#include "ElementType.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace zandavo {

class TElementListPanel;
class THomologationElement;
class TMainForm;

// The commands on the open document's elements: new, duplicate, copy, paste, delete and rename.
// The document decides what may be added, which names are its own and what text is an element;
// these commands ask it and explain a refusal. Each throws on errors and TSilentAbort on a Cancel
// (the window runs them), and records one undo step.
class TElementCommands
{
    Q_DECLARE_TR_FUNCTIONS(zandavo::TMainForm)

public:
    TElementCommands(TMainForm &window, TElementListPanel &list);

    // Adds an element of the kind (named after the proposal, made unique), focused and shown.
    THomologationElement *New(TElementType kind, const std::string &proposedName = {});
    void Duplicate();
    void Copy();
    void Paste();
    void Delete();
    // Starts editing the focused element's name in the list.
    void StartRename();
    void Rename(THomologationElement *element, const QString &typed);

    // Reads the clipboard (once per change, once the menus have entries): whether it holds
    // elements that may be pasted.
    void ClipboardChanged();
    bool ClipboardHoldsElements() const { return m_clipboardHoldsElements; }

private:
    // Selects and shows the row of the list alone.
    void FocusOnly(int row);

    TMainForm &m_window;
    TElementListPanel &m_list;
    bool m_clipboardHoldsElements = false;
};

} // namespace zandavo
