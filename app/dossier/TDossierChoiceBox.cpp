#include "TDossierChoiceBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace zandavo {

namespace {

// Given a line edit without a completer, a combo box makes one and fills it from its choices at
// once (the most of making an editable box). Its boxes share this empty one, which completes
// nothing, until each takes the focus.
QCompleter *StandInCompleter(QWidget *window)
{
    const QString name = QStringLiteral("TDossierChoiceBoxStandIn");
    if (auto *found = window->findChild<QCompleter *>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto *standIn = new QCompleter(window);
    standIn->setObjectName(name);
    // As the boxes' own: choices match without regard to case, and no list pops up (asked for
    // its popup when it is replaced, an inline completer makes none).
    standIn->setCaseSensitivity(Qt::CaseInsensitive);
    standIn->setCompletionMode(QCompleter::InlineCompletion);
    return standIn;
}

} // namespace

void TDossierChoiceBox::SetTypable()
{
    if (isEditable())
        return;
    // What setEditable(true) does, but for the completer and the drop-down list: the list is made
    // when first needed, with the delegate an editable box takes.
    auto *line = new QLineEdit(this);
    line->setPalette(palette());
    line->setCompleter(StandInCompleter(window()));
    setLineEdit(line);
}

QCompleter *TDossierChoiceBox::TypingCompleter()
{
    if (isEditable() && !m_ownCompleter) {
        m_ownCompleter = true;
        // The completer setLineEdit makes.
        auto *own = new QCompleter(model(), lineEdit());
        own->setCaseSensitivity(Qt::CaseInsensitive);
        own->setCompletionMode(QCompleter::InlineCompletion);
        own->setCompletionColumn(modelColumn());
        setCompleter(own);
    }
    return completer();
}

QSize TDossierChoiceBox::sizeHint() const
{
    // As QComboBox sizes a box by AdjustToMinimumContentsLengthWithIcon: room for the minimum
    // contents length in 'X's and an icon, whatever the choices, or for the placeholder text.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize size(minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width()
                   + 4,
               std::max({int(std::ceil(QFontMetricsF(metrics).height())), 14, icon.height()}) + 2);
    if (!placeholderText().isEmpty())
        size.setWidth(std::max(size.width(), metrics.boundingRect(placeholderText()).width()));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize TDossierChoiceBox::minimumSizeHint() const { return sizeHint(); }

void TDossierChoiceBox::showPopup()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int c = 0; c < count(); ++c)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(c)));
    view()->setMinimumWidth(widest + 4 * metrics.horizontalAdvance(QLatin1Char('0')));
    QComboBox::showPopup();
}

bool TDossierChoiceBox::event(QEvent *event)
{
    // Typing needs the focus: the box's own completer is there before the line edit takes it.
    if (event->type() == QEvent::FocusIn)
        TypingCompleter();
    return QComboBox::event(event);
}

} // namespace zandavo
