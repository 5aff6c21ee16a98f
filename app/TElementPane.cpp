/*
 * Paints the program's icon faintly in the middle of the pane, but only while none of its child
 * widgets is visible; a shown editor covers it entirely.
 */
#include "TElementPane.h"

#include "TElementIcons.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zandavo {

TElementPane::TElementPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelElement"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
}

void TElementPane::paintEvent(QPaintEvent *)
{
    // Only widget children count; the layout, also a child, is filtered out by the cast.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isVisible())
            return;
    }
    QPainter painter(this);
    // The side is half the smaller dimension, capped at 128; for a 300×200 pane it is 100, and
    // below 32 nothing is drawn.
    const int side = std::min({width() / 2, height() / 2, 128});
    if (side < 32)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(0.10);
    const QRect target((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawPixmap(target, TElementIcons::AppIcon().pixmap(side, side));
}

} // namespace zandavo
