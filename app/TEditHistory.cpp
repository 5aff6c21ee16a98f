#include "TEditHistory.h"

#include "HomologationDossier.h"
#include "TFileText.h"
#include "TFormElement.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace zandavo {

namespace {

constexpr int kElementStepId = 1;

// What the shown editor gives for its element, or nothing when it cannot give it now.
std::optional<std::vector<std::string>> StoredForm(TFormElement &editor)
{
    try {
        std::vector<std::string> lines;
        editor.SaveToLines(lines);
        return lines;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QLineEdit *LineEditOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->findChild<QLineEdit *>();
    return nullptr;
}

// The focused box's own undo or redo; false when it has no step that way.
bool StepFocusedBox(bool redo, bool run)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (QLineEdit *edit = LineEditOf(focus)) {
        if (edit->isReadOnly() || !(redo ? edit->isRedoAvailable() : edit->isUndoAvailable()))
            return false;
        if (run)
            redo ? edit->redo() : edit->undo();
        return true;
    }
    auto step = [&](auto *box) {
        QTextDocument *document = box->document();
        if (box->isReadOnly()
            || !(redo ? document->isRedoAvailable() : document->isUndoAvailable()))
            return false;
        if (run)
            redo ? box->redo() : box->undo();
        return true;
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return step(plain);
    if (auto *rich = qobject_cast<QTextEdit *>(focus))
        return step(rich);
    return false;
}

} // namespace

// An edit of one element: its lines before and after. The element is known by its position, which
// is the same whenever the stack stands just after (or before) this step.
class TElementStep : public QUndoCommand
{
public:
    TElementStep(TEditHistory &history, int index, QString field, const QString &text,
                 std::vector<std::string> before, std::vector<std::string> after)
        : QUndoCommand(text), m_history(history), m_index(index), m_field(std::move(field)),
          m_before(std::move(before)), m_after(std::move(after))
    {}

    int id() const override { return kElementStepId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const TElementStep *>(other);
        if (m_field.isEmpty() || next->m_index != m_index || next->m_field != m_field)
            return false;
        m_after = next->m_after;
        // Typed back to what it was: the step goes.
        setObsolete(m_after == m_before);
        return true;
    }
    void undo() override { m_history.ApplyLines(m_index, m_before); }
    void redo() override
    {
        // The edit is in the element already when the step is pushed.
        if (m_applied)
            m_history.ApplyLines(m_index, m_after);
        m_applied = true;
    }

private:
    TEditHistory &m_history;
    int m_index;
    QString m_field;
    std::vector<std::string> m_before;
    std::vector<std::string> m_after;
    bool m_applied = false;
};

// A change of the element list: the whole list before and after, and the element shown then.
class TListStep : public QUndoCommand
{
public:
    struct TState {
        TDossierSnapshot snapshot;
        std::string shown;
    };
    TListStep(TEditHistory &history, const QString &text, TState before, TState after)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)),
          m_after(std::move(after))
    {}

    void undo() override { m_history.ApplySnapshot(m_before.snapshot, m_before.shown); }
    void redo() override
    {
        if (m_applied)
            m_history.ApplySnapshot(m_after.snapshot, m_after.shown);
        m_applied = true;
    }

private:
    TEditHistory &m_history;
    TState m_before;
    TState m_after;
    bool m_applied = false;
};

TEditHistory::TEditHistory(TRestoreList restoreList, QObject *parent)
    : QObject(parent), m_restoreList(std::move(restoreList)), m_stack(new QUndoStack(this)),
      m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(kTypingPauseMs);
    connect(m_pause, &QTimer::timeout, this, &TEditHistory::CommitQuietly);
    connect(m_stack, &QUndoStack::indexChanged, this, &TEditHistory::ApplyCleanState);
    connect(m_stack, &QUndoStack::cleanChanged, this, &TEditHistory::ApplyCleanState);
    // Leaving a box commits what was typed into it, once the box is done with the change (a
    // grid's cell editor is closed).
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_pending)
            QMetaObject::invokeMethod(this, &TEditHistory::CommitQuietly, Qt::QueuedConnection);
    });
}

TEditHistory::~TEditHistory() = default;

void TEditHistory::SetDossier(THomologationDossier *dossier, bool openedModified)
{
    m_dossier = nullptr; // clearing the stack leaves the document's flags alone
    m_pending = false;
    m_pause->stop();
    m_stack->clear();
    m_dossier = dossier;
    if (dossier && openedModified)
        m_stack->resetClean();
    emit HistoryChanged();
}

void TEditHistory::EditorShown(TFormElement *editor, THomologationElement *element)
{
    EditorClosed();
    m_editor = editor;
    m_element = element;
    if (!editor)
        return;
    m_loaded = StoredForm(*editor);
    connect(editor, &TFormElement::ElementModified, this, &TEditHistory::NoteEdit);
}

void TEditHistory::EditorClosed()
{
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = nullptr;
    m_element = nullptr;
    m_loaded.reset();
    m_pending = false;
    m_pause->stop();
}

void TEditHistory::NoteEdit()
{
    if (m_applying || !m_editor)
        return;
    bool gridCell = false;
    const QString field = FieldOfFocus(&gridCell);
    // A change in another field ends the edit of the previous one.
    if (m_pending && field != m_field)
        CommitQuietly();
    m_pending = true;
    m_field = field;
    if (gridCell) {
        // A cell reports its change once its text is committed: that is one step, taken as soon
        // as the editor has finished with the change (however fast the next cell is typed).
        m_pause->stop();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_pending || QApplication::activeModalWidget())
                    return;
                try {
                    Commit();
                } catch (const std::exception &) {
                    // The editor says why when the element is stored by a command.
                }
            },
            Qt::QueuedConnection);
    } else {
        m_pause->start();
    }
    emit HistoryChanged();
}

QString TEditHistory::FieldOfFocus(bool *gridCell) const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_editor || !m_editor->isAncestorOf(focus))
        return QString();
    // A grid is one field per cell; its cell editor is a child of the grid.
    for (QWidget *w = focus; w && w != m_editor; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (gridCell)
                *gridCell = true;
            const QModelIndex cell = view->currentIndex();
            return QStringLiteral("%1:%2:%3")
                .arg(quintptr(view))
                .arg(cell.row())
                .arg(cell.column());
        }
    }
    return QString::number(quintptr(focus));
}

QString TEditHistory::ShownName() const
{
    return m_element ? TFileText::ToDisplay(m_element->Name()) : QString();
}

void TEditHistory::CommitQuietly()
{
    // A modal dialog of the editor (ropes, buoy diameters) changes the element only when it
    // closes: what the editor stores meanwhile is not the edit yet, so wait for the focus to come
    // back.
    if (QApplication::activeModalWidget())
        return;
    // A grid's cell editor stays open: its cell is committed when it closes.
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w = focus ? focus->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(w);
            view && view->viewport()->isAncestorOf(focus))
            return;
    }
    try {
        Commit();
    } catch (const std::exception &) {
        // The editor says why when the element is stored by a command.
    }
}

void TEditHistory::Commit()
{
    if (!m_dossier || !m_editor || !m_element || m_applying) {
        m_pending = false;
        return;
    }
    m_pause->stop();
    std::vector<std::string> now;
    m_editor->SaveToLines(now);
    const bool reported = std::exchange(m_pending, false);
    std::vector<std::string> &lines = m_element->Lines();
    if (m_loaded && now == *m_loaded) {
        // Nothing edited: the element takes the editor's reading of its lines, as storing always
        // did (a damaged value is written as the editor reads it), without a step.
        if (lines != now)
            lines = std::move(now);
        if (reported && m_stack->isClean())
            ApplyCleanState(); // typed back to the saved text
        return;
    }
    m_loaded = now;
    if (lines == now)
        return;
    std::vector<std::string> before = lines;
    lines = now;
    if (m_recordDepth > 0)
        return; // part of the list step being recorded
    const int index = m_dossier->Elements().IndexOf(m_element);
    m_stack->push(new TElementStep(*this, index, m_field, tr("Edit '%1'").arg(ShownName()),
                                   std::move(before), std::move(now)));
}

void TEditHistory::RecordReading(const std::function<void()> &deliver)
{
    if (m_pending)
        Commit();
    deliver();
    if (!m_pending)
        return;
    m_field.clear(); // a step without a field never merges with its neighbours
    Commit();
}

void TEditHistory::Record(const QString &label, const std::function<void()> &change)
{
    if (!m_dossier || m_applying) {
        change();
        return;
    }
    if (m_recordDepth > 0) {
        change();
        return;
    }
    // An edit being typed is a step of its own, before the list changes.
    if (m_pending)
        Commit();
    auto state = [this] {
        return TListStep::TState{TDossierSnapshot::Take(*m_dossier),
                                 m_element ? m_element->Name() : std::string()};
    };
    TListStep::TState before = state();
    auto finish = [&] {
        --m_recordDepth;
        if (!m_dossier)
            return;
        TListStep::TState after = state();
        if (after.snapshot != before.snapshot)
            m_stack->push(new TListStep(*this, label, std::move(before), std::move(after)));
    };
    ++m_recordDepth;
    try {
        change();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TEditHistory::Saved() { m_stack->setClean(); }

void TEditHistory::Undo()
{
    if (StepFocusedBox(false, true))
        return;
    Commit();
    m_stack->undo();
}

void TEditHistory::Redo()
{
    if (StepFocusedBox(true, true))
        return;
    Commit();
    m_stack->redo();
}

bool TEditHistory::CanUndo() const
{
    return m_dossier && (m_pending || m_stack->canUndo() || StepFocusedBox(false, false));
}

bool TEditHistory::CanRedo() const
{
    return m_dossier && !m_pending && (m_stack->canRedo() || StepFocusedBox(true, false));
}

QString TEditHistory::UndoCaption() const
{
    const QString step = m_pending ? tr("Edit '%1'").arg(ShownName()) : m_stack->undoText();
    return step.isEmpty() || !m_dossier ? tr("&Undo") : tr("&Undo %1").arg(step);
}

QString TEditHistory::RedoCaption() const
{
    const QString step = m_pending ? QString() : m_stack->redoText();
    return step.isEmpty() || !m_dossier ? tr("&Redo") : tr("&Redo %1").arg(step);
}

void TEditHistory::ApplyLines(int index, const std::vector<std::string> &lines)
{
    if (!m_dossier || index < 0 || index >= m_dossier->Count())
        return;
    m_applying = true;
    if (&m_dossier->Element(index) != m_element && m_showElement)
        m_showElement(index);
    THomologationElement &element = m_dossier->Element(index);
    element.Lines() = lines;
    if (&element == m_element && m_editor) {
        // The shown editor shows the step (and recalculates).
        try {
            m_editor->LoadFromLines(lines);
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
        }
        m_loaded = StoredForm(*m_editor);
    }
    m_applying = false;
}

void TEditHistory::ApplySnapshot(const TDossierSnapshot &snapshot, const std::string &shownName)
{
    if (!m_dossier)
        return;
    m_applying = true;
    try {
        m_restoreList(snapshot, shownName);
    } catch (const std::exception &error) {
        qWarning("%s", error.what());
    }
    m_applying = false;
}

void TEditHistory::ApplyCleanState()
{
    if (m_dossier) {
        if (m_stack->isClean()) {
            m_dossier->SetModified(false);
            m_dossier->SetElementsModified(false);
        } else {
            m_dossier->SetModified(true);
        }
    }
    emit HistoryChanged();
}

} // namespace zandavo
