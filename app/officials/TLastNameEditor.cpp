#include "TLastNameEditor.h"

#include "DesignedSizes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>

namespace zandavo {

namespace {

constexpr int kDropDownWidth = 240; // pixels at 96 dots per inch

} // namespace

TLastNameEditor::TLastNameEditor(TSuggest suggest, QWidget *parent)
    : QComboBox(parent), m_suggest(std::move(suggest)), m_typed(new QStringListModel(this)),
      m_completer(new QCompleter(m_typed, this))
{
    setObjectName(QStringLiteral("LastNameEditor"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(m_suggest(QString()));
    view()->setMinimumWidth(kDropDownWidth * logicalDpiX() / kLogicalDotsPerInch);
    // Every suggestion the typed text brings is shown as it is: the list does its own matching.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(m_completer);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TLastNameEditor::LastNameChange);
    // Reported once the line edit has taken the chosen text, so that the row's filling comes last.
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &TLastNameEditor::SuggestionChosen, Qt::QueuedConnection);
    connect(
        this, &QComboBox::activated, this,
        [this](int index) { emit SuggestionChosen(itemText(index)); }, Qt::QueuedConnection);
}

QStringList TLastNameEditor::TypedSuggestions() const { return m_typed->stringList(); }

void TLastNameEditor::LastNameChange(const QString &text)
{
    QString kept = text;
    kept.remove(QLatin1Char(';')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (kept != text) {
        lineEdit()->setText(kept);
        emit TextRefused();
    }
    // After the line edit has finished with this change (it starts its own completion).
    QMetaObject::invokeMethod(this, &TLastNameEditor::RefillSuggestions, Qt::QueuedConnection);
}

void TLastNameEditor::RefillSuggestions()
{
    const QString typed = lineEdit()->text();
    m_typed->setStringList(m_suggest(typed));
    if (m_typed->rowCount() == 0 || typed.trimmed().isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(typed);
    // As wide as the longest suggestion, and at least as the drop-down.
    QAbstractItemView *list = m_completer->popup();
    int width = view()->minimumWidth();
    for (const QString &entry : m_typed->stringList())
        width = std::max(width, list->fontMetrics().horizontalAdvance(entry));
    width += list->verticalScrollBar()->sizeHint().width() + 4 * list->frameWidth();
    m_completer->complete(QRect(0, 0, std::max(width, this->width()), height()));
}

} // namespace zandavo
