/*
 * Carries out the element commands on the open document, each change inside one History().Record
 * call so that it becomes a single undo step; a Record nested in another, as New inside Duplicate,
 * joins the outer step. List changes reach the view through the model's ElementsAppended and
 * DeleteElements, then FocusOnly selects and shows one row. Commands that read or replace elements
 * first store the shown editor, so its unstored typing is part of what they see. A refused
 * confirmation throws TSilentAbort and a refused input throws std::runtime_error carrying the
 * message.
 */
#include "TElementCommands.h"

#include "ElementSection.h"
#include "HomoDossier.h"
#include "LineText.h"
#include "TCommandTable.h"
#include "TEditHistory.h"
#include "TElementListModel.h"
#include "TElementListPanel.h"
#include "TElementListView.h"
#include "TFileText.h"
#include "TFormElement.h"
#include "TMainForm.h"
#include "TSilentAbort.h"
#include "dialogs/TDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace zandavo {

namespace {

// The first lines decide whether text is an element; the clipboard may hold megabytes.
constexpr qsizetype kClipboardHeadChars = 1024;

// Null data or data without text is never element text; only the head of the text is turned into a
// std::string and tested.
bool IsElementText(const QMimeData *data)
{
    return data && data->hasText()
           && IsElementSectionText(data->text().left(kClipboardHeadChars).toStdString());
}

} // namespace

TElementCommands::TElementCommands(TMainForm &window, TElementListPanel &list)
    : m_window(window), m_list(list)
{}

// Clearing the selection first keeps an earlier multi-row selection from lingering around the
// newly focused row.
void TElementCommands::FocusOnly(int row)
{
    m_list.View()->clearSelection();
    m_window.FocusRow(row);
}

// Returns null without a document. The lambda sets element by reference inside the step; a kind
// the document refuses throws out of Record before AddElement runs.
THomologationElement *TElementCommands::New(TElementType kind, const std::string &proposedName)
{
    THomologationDossier *dossier = m_window.Dossier();
    if (!dossier)
        return nullptr;
    THomologationElement *element = nullptr;
    m_window.History().Record(tr("New element"), [&] {
        if (!dossier->CanAdd(kind))
            throw std::runtime_error(
                tr("Only one %1 is allowed.")
                    .arg(QString::fromStdString(std::string(DefaultElementName(kind))))
                    .toStdString());
        element = dossier->AddElement(dossier->UniqueName(kind, proposedName), kind);
        // The new element is the last row once the model has been told of it, hence rowCount() -
        // 1.
        m_list.Model()->ElementsAppended();
        FocusOnly(m_list.Model()->rowCount() - 1);
    });
    return element;
}

// Does nothing without a document, a focused element or a kind that may be copied.
void TElementCommands::Duplicate()
{
    THomologationElement *source = m_list.FocusedElement();
    if (!m_window.Dossier() || !source || !IsCopyable(source->Kind()))
        return;
    const QString question =
        tr("Do you want to duplicate '%1' ?").arg(TFileText::ToDisplay(source->Name()));
    if (!m_window.Dialogs().AskOkCancel(question))
        throw TSilentAbort();
    TEditHistory &history = m_window.History();
    history.Record(tr("Duplicate element"), [&] {
        // Stored before the lines are read, so edits still in the shown editor of the source reach
        // the copy.
        m_window.StoreShownEditor();
        const std::vector<std::string> lines = source->Lines();
        // This New joins the duplicate's step and focuses the copy, which may show its editor
        // while the copy is still empty.
        THomologationElement *copy = New(source->Kind(), source->Name());
        // The copy holds the content at once, whether or not its kind has an editor yet.
        copy->Lines() = lines;
        // The editor shown for the copy was loaded empty: it is loaded again, and EditorShown
        // takes these lines as its loaded content, so they are not later seen as a pending edit.
        if (TFormElement *editor = m_window.ShownEditor();
            editor && m_window.ShownElement() == copy) {
            editor->LoadFromLines(lines);
            history.EditorShown(editor, copy);
        }
    });
}

// Changes nothing in the document, so no step is recorded; the shown editor is stored so the
// copied section holds its latest content.
void TElementCommands::Copy()
{
    THomologationElement *shown = m_window.ShownElement();
    if (!m_window.Dossier() || !shown)
        return;
    m_window.StoreShownEditor();
    std::string text;
    shown->AppendSection(text);
    QApplication::clipboard()->setText(TFileText::ToDisplay(text));
}

// Until the menus are filled the flag keeps its last value, false at start.
void TElementCommands::ClipboardChanged()
{
    // Only the menus show the answer (Paste element): not asked before they have entries. On X11
    // the first look at the clipboard loads every image format plug-in, which came before the
    // start-up's first element.
    if (m_window.Commands().MenusFilled())
        m_clipboardHoldsElements = IsElementText(QApplication::clipboard()->mimeData());
}

void TElementCommands::Paste()
{
    THomologationDossier *dossier = m_window.Dossier();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!dossier || !IsElementText(data))
        return;
    const std::string bytes = TFileText::ToFile(data->text(), tr("The pasted element"));
    m_window.History().Record(tr("Paste element"), [&] {
        m_window.StoreShownEditor();
        // Parsed elements are appended, so every element from first on is new.
        const int first = dossier->Count();
        // Option lines in the clipboard text are not the document's: they are ignored.
        dossier->ParseLines(SplitLines(bytes), olIgnore);
        // Only kinds that may be copied are taken (no second dossier or officials list).
        for (int i = dossier->Count() - 1; i >= first; --i) {
            if (!IsCopyable(dossier->Element(i).Kind()))
                dossier->Elements().Delete(i);
        }
        // Nothing copyable was pasted: no rows are announced and nothing is focused.
        if (dossier->Count() == first)
            return;
        for (int i = first; i < dossier->Count(); ++i) {
            THomologationElement &element = dossier->Element(i);
            const std::string old = element.Name();
            // Cleared first, so the element itself no longer holds the old name while a unique one
            // is sought.
            element.SetName(std::string());
            element.Rename(dossier->UniqueName(element.Kind(), old));
            element.SetModified(true);
        }
        m_list.Model()->ElementsAppended();
        dossier->SetModified(true);
        // The first pasted element is selected and shown.
        FocusOnly(first);
    });
}

void TElementCommands::Delete()
{
    THomologationDossier *dossier = m_window.Dossier();
    if (!dossier)
        return;
    TElementListView *view = m_list.View();
    TElementListModel *model = m_list.Model();
    QList<int> rows = view->SelectedRows();
    // With no selection the focused row is the one deleted.
    if (rows.isEmpty() && m_list.FocusedElement())
        rows << view->currentIndex().row();
    if (rows.isEmpty())
        return;
    const QString question =
        rows.size() == 1
            ? tr("Do you want to remove '%1' from the dossier ?")
                  .arg(model->index(rows.front()).data().toString())
            : tr("Do you want to remove %1 elements from the dossier ?").arg(rows.size());
    if (!m_window.Dialogs().AskOkCancel(question))
        throw TSilentAbort();

    m_window.History().Record(tr("Delete element"), [&] {
        // Checked before deleting, while the rows still map to their elements.
        bool shownDeleted = false;
        for (const int row : rows)
            shownDeleted |= model->ElementAt(model->index(row)) == m_window.ShownElement();
        // The shown element goes away: its editor closes without storing into it.
        if (shownDeleted)
            m_window.CloseShownEditor();
        {
            // The list's current row moves off the deleted rows without showing anything.
            const QSignalBlocker blocker(view->selectionModel());
            model->DeleteElements(rows);
        }
        // The blocked selection model does not repaint, so the viewport is asked to.
        view->viewport()->update();

        // An emptied list leaves no element to show: the editor closes and no element stays
        // active.
        if (model->rowCount() == 0) {
            m_window.CloseShownEditor();
            dossier->SetActiveElement(std::string());
            return;
        }
        // The element that took the place of the first deleted one is shown.
        if (shownDeleted)
            FocusOnly(std::min(rows.front(), model->rowCount() - 1));
    });
}

// Only a row holding an element can be renamed; the view gets the focus so the caption editor
// opens in it.
void TElementCommands::StartRename()
{
    TElementListView *view = m_list.View();
    const QModelIndex current = view->currentIndex();
    if (!m_list.Model()->ElementAt(current))
        return;
    view->setFocus();
    view->edit(current);
}

void TElementCommands::Rename(THomologationElement *element, const QString &typed)
{
    // Checked on the text as typed, before trimming would drop an ending line break: "  \n" is
    // refused for its break, not for being empty.
    if (typed.contains(QLatin1Char('\r')) || typed.contains(QLatin1Char('\n')))
        throw std::runtime_error(
            tr("The name of an element cannot contain a line break.").toStdString());
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        throw std::runtime_error(tr("The name of an element cannot be empty.").toStdString());
    // The reserved check uses the trimmed name, so " x " is tested as "x".
    if (IsReservedSectionName(trimmed.toStdString()))
        throw std::runtime_error(
            tr("'%1' cannot be the name of an element: the homologation file uses it "
               "for its own settings.")
                .arg(trimmed)
                .toStdString());
    element->Rename(TFileText::ToFile(typed, tr("The name")));
}

} // namespace zandavo
