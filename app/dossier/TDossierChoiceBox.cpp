#include "TDossierChoiceBox.h"

#include <QAbstractItemView>
#include <QEvent>

#include <algorithm>
#include <cmath>

#include "TLateCompleter.h"

namespace zandavo {

void TDossierChoiceBox::SetTypable() { TLateCompleter::MakeEditable(this); }

QCompleter *TDossierChoiceBox::TypingCompleter() { return TLateCompleter::OwnCompleter(this); }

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
