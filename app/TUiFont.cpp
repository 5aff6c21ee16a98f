/*
 * Adds the no-shaping preference to the application font's existing style strategy.
 */
#include "TUiFont.h"

#include <QApplication>

namespace zandavo {

void TUiFont::ApplyToApplication() { QApplication::setFont(Unshaped(QApplication::font())); }

QFont TUiFont::Unshaped(QFont font)
{
    // The OR keeps the strategy flags already set.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace zandavo
