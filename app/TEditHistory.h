#pragma once

#include "DossierSnapshot.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QUndoStack;
class QWidget;

namespace zandavo {

class TFormElement;
class THomologationDossier;
class THomologationElement;

// The undo history of the open document. A step is a memento: the lines of one element before and
// after an edit, or the whole element list before and after a list command. An edit of the shown
// editor becomes a step when it is committed (typing paused, the focus moved, a command run);
// successive commits to the same field make one step. The clean index of the stack is the saved
// state, so undoing back to it clears every modified flag.
class TEditHistory : public QObject
{
    Q_OBJECT

public:
    // Puts the element list back as a snapshot holds it (the window rebuilds its list and shows
    // the element of that name, else the first).
    using TRestoreList =
        std::function<void(const TDossierSnapshot &snapshot, const std::string &shownName)>;

    // How long typing must pause before it is committed.
    static constexpr int kTypingPauseMs = 800;

    // Shows the element at the position (stores and closes the shown editor, shows the other).
    using TShowElement = std::function<void(int index)>;

    TEditHistory(TRestoreList restoreList, QObject *parent);
    ~TEditHistory() override;

    // A step of an element that is not shown shows it first, so that no change happens unseen.
    void SetShowElement(TShowElement show) { m_showElement = std::move(show); }

    QUndoStack &Stack() const { return *m_stack; }

    // A document was opened (null: closed); the steps go. A document opened with unsaved changes
    // (recovered) has no clean state to undo back to.
    void SetDossier(THomologationDossier *dossier, bool openedModified = false);
    // The editor shown for the element, just loaded; null when the editor closes.
    void EditorShown(TFormElement *editor, THomologationElement *element);
    void EditorClosed();
    // The shown editor reported a change.
    void NoteEdit();
    // Stores the shown editor's content into its element when it differs from what the editor was
    // loaded with, as one step. Throws when the editor cannot give its content.
    void Commit();
    // Runs the delivery of an instrument reading to the shown editor as one step of its own, so
    // that a reading that went to the wrong row is undone alone.
    void RecordReading(const std::function<void()> &deliver);
    // Runs a change of the element list as one step named label; nested calls make one step.
    void Record(const QString &label, const std::function<void()> &change);
    // The document was saved: this is its clean state.
    void Saved();

    // The focused text box's own step first, else the document's (an edit being typed is committed
    // first). Throw like Commit.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // "&Undo Typing in 'Slalom'" and the like.
    QString UndoCaption() const;
    QString RedoCaption() const;

signals:
    // Steps were added, undone or redone: the window refreshes its commands and marks.
    void HistoryChanged();

private:
    friend class TElementStep;
    friend class TListStep;

    void ApplyLines(int index, const std::vector<std::string> &lines);
    void ApplySnapshot(const TDossierSnapshot &snapshot, const std::string &shownName);
    void ApplyCleanState();
    // Commits unless a grid cell is being edited (committing would close its cell editor).
    void CommitQuietly();
    // The field of the focus, and whether it is a grid cell (a committed cell is a step at once).
    QString FieldOfFocus(bool *gridCell = nullptr) const;
    QString ShownName() const;

    TRestoreList m_restoreList;
    TShowElement m_showElement;
    QUndoStack *m_stack;
    QTimer *m_pause;
    THomologationDossier *m_dossier = nullptr;
    QPointer<TFormElement> m_editor;
    THomologationElement *m_element = nullptr;
    // What the shown editor gives for its element as last loaded or committed.
    std::optional<std::vector<std::string>> m_loaded;
    QString m_field; // the field the pending edit was typed into
    bool m_pending = false;
    bool m_applying = false;
    int m_recordDepth = 0;
};

} // namespace zandavo
