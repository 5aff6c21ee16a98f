#pragma once

#include <QPointer>

class QWidget;

namespace zandavo {

class TFormElement;
class THomologationElement;
class TMainForm;

// The editor in the main window's element pane: which element is shown, its editor (from the
// editor factory, or the view of a note too large to edit), storing its changes into the element
// and closing it.
class TShownEditor
{
public:
    TShownEditor(TMainForm &window, QWidget *pane) : m_window(window), m_pane(pane) {}

    TFormElement *Editor() const { return m_editor; }
    THomologationElement *Element() const { return m_element; }

    // Stores and closes the shown editor, then shows the element's (throws on errors).
    void Show(THomologationElement *element);
    void Store();
    void Close();

private:
    TMainForm &m_window;
    QWidget *m_pane;
    QPointer<TFormElement> m_editor;
    THomologationElement *m_element = nullptr;
};

} // namespace zandavo
