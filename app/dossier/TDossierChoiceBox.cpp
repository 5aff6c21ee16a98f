#include "TDossierChoiceBox.h"

#include <QAbstractItemView>

#include <algorithm>

namespace zandavo {

void TDossierChoiceBox::showPopup()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int c = 0; c < count(); ++c)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(c)));
    view()->setMinimumWidth(widest + 4 * metrics.horizontalAdvance(QLatin1Char('0')));
    QComboBox::showPopup();
}

} // namespace zandavo
