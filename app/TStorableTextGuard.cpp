#include "TStorableTextGuard.h"

#include "TFileText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <utility>

namespace zandavo {

namespace {

// A line box refuses a change that brings in a character the file cannot hold.
class TStorableValidator : public QValidator
{
public:
    TStorableValidator(QObject *parent, std::function<void(const QString &)> refused)
        : QValidator(parent), m_refused(std::move(refused))
    {}

    State validate(QString &input, int &) const override
    {
        const QString unstorable = TFileText::FirstUnstorable(input);
        if (unstorable.isEmpty())
            return Acceptable;
        m_refused(unstorable);
        return Invalid;
    }

private:
    std::function<void(const QString &)> m_refused;
};

} // namespace

TStorableTextGuard::TStorableTextGuard(QWidget *box) : QObject(box) {}

TStorableTextGuard *TStorableTextGuard::Guard(QWidget *box)
{
    auto *guard = new TStorableTextGuard(box);
    const auto refused = [guard](const QString &character) { guard->Report(character); };
    QLineEdit *line = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        line = combo->lineEdit();
    if (line) {
        line->setValidator(new TStorableValidator(guard, refused));
        return guard;
    }
    auto *memo = qobject_cast<QPlainTextEdit *>(box);
    if (!memo)
        return guard;
    // What one edit inserted; taken out again, whole, once the edit is done (textChanged follows
    // the document's contentsChange). Connected before the editor's own handlers: they see the
    // text as it stays.
    connect(memo->document(), &QTextDocument::contentsChange, guard,
            [guard](int position, int, int added) {
                if (guard->m_fixing || added <= 0)
                    return;
                if (guard->m_insertedEnd < 0) {
                    guard->m_insertedStart = position;
                    guard->m_insertedEnd = position + added;
                } else {
                    guard->m_insertedStart = std::min(guard->m_insertedStart, position);
                    guard->m_insertedEnd = std::max(guard->m_insertedEnd, position + added);
                }
            });
    connect(memo, &QPlainTextEdit::textChanged, guard, [guard, memo] {
        const int start = std::exchange(guard->m_insertedStart, -1);
        const int end = std::exchange(guard->m_insertedEnd, -1);
        if (guard->m_fixing || end < 0)
            return;
        QTextCursor inserted(memo->document());
        inserted.setPosition(start);
        inserted.setPosition(std::min(end, memo->document()->characterCount() - 1),
                             QTextCursor::KeepAnchor);
        // The paragraph separator of a selection is no character of the text.
        const QString text = inserted.selectedText().replace(QChar::ParagraphSeparator, u'\n');
        const QString unstorable = TFileText::FirstUnstorable(text);
        if (unstorable.isEmpty())
            return;
        guard->m_fixing = true;
        inserted.removeSelectedText();
        guard->m_fixing = false;
        guard->Report(unstorable);
    });
    return guard;
}
void TStorableTextGuard::Report(const QString &character)
{
    // After the change is done: a message box must not open inside the box's own editing. One
    // change reports once, however often the box checks it.
    if (m_reportPending)
        return;
    m_reportPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, character] {
            m_reportPending = false;
            emit Refused(character);
        },
        Qt::QueuedConnection);
}

} // namespace zandavo
