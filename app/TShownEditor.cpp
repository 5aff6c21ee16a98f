/*
 * Switches the editor pane from one dossier element to another. Show stores the current element
 * and closes its editor. It then opens a read-only large note view, or an editor from the factory,
 * for the new element. Store commits the edit history and marks the element active in the dossier.
 * Close detaches the history and schedules the editor's deletion.
 */
#include "TShownEditor.h"

#include "HomoDossier.h"
#include "TBusyCursor.h"
#include "TEditHistory.h"
#include "TElementEditorFactory.h"
#include "TFormElement.h"
#include "TMainForm.h"
#include "dossier/TLargeNoteView.h"

#include <QLayout>
#include <QStatusBar>

namespace zandavo {

void TShownEditor::Show(THomologationElement *element)
{
    // Showing the same element again, null included, does nothing: no commit and no reload.
    if (element == m_element)
        return;
    Store();
    Close();
    m_element = element;
    if (!element)
        return;
    TBusyCursor busy;
    // A note too large to edit is only viewed: its lines stay as read, with no undo steps.
    const bool large = TLargeNoteView::IsLarge(*element);
    TFormElement *editor = large ? new TLargeNoteView(element, m_pane)
                                 : TElementEditorFactory::Create(element, m_pane);
    // The element type has no editor: the element stays current, with an empty pane.
    if (!editor) {
        m_pane->update();
        return;
    }
    m_editor = editor;
    editor->SetServices({&m_window.Ini(), &m_window.Places(), &m_window.Dialogs(),
                         &m_window.PrintSettings(), m_window.Dossier()});
    QObject::connect(editor, &TFormElement::ElementModified, &m_window, &TMainForm::UpdateActions);
    QStatusBar *bar = m_window.statusBar();
    QObject::connect(editor, &TFormElement::StatusMessage, bar,
                     [bar](const QString &text) { bar->showMessage(text); });
    try {
        if (!large)
            editor->LoadFromLines(element->Lines());
    } catch (...) {
        Close();
        m_element = element;
        throw;
    }
    if (!large)
        m_window.History().EditorShown(editor, element);
    editor->show();
}

void TShownEditor::Store()
{
    THomologationDossier *dossier = m_window.Dossier();
    if (!dossier || !m_element)
        return;
    // Only a changed content replaces the element's lines, which stay as read otherwise.
    if (m_editor)
        m_window.History().Commit();
    dossier->SetActiveElement(m_element->Name());
}

void TShownEditor::Close()
{
    m_window.History().EditorClosed();
    m_element = nullptr;
    if (!m_editor)
        return;
    TFormElement *editor = m_editor;
    m_editor = nullptr;
    // Only the connections to the main window are cut here; the status bar lambda ends when the
    // editor is destroyed.
    QObject::disconnect(editor, nullptr, &m_window, nullptr);
    editor->hide();
    if (m_pane->layout())
        m_pane->layout()->removeWidget(editor);
    // Destruction is deferred to the event loop, so the editor stays valid for code still running
    // on the stack.
    editor->deleteLater();
    m_pane->update();
}

} // namespace zandavo
