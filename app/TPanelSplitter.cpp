#include "TPanelSplitter.h"

#include <algorithm>

namespace zandavo {

TPanelSplitter::TPanelSplitter(QWidget *panel, QWidget *pane, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent), m_panel(panel)
{
    setObjectName(QStringLiteral("Splitter"));
    setHandleWidth(6);
    setChildrenCollapsible(false);
    addWidget(panel);
    addWidget(pane);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (m_panel->isVisible())
            m_panelWidth = m_panel->width();
    });
}

int TPanelSplitter::PanelWidth()
{
    if (m_panel->isVisible())
        m_panelWidth = m_panel->width();
    return m_panelWidth;
}

void TPanelSplitter::SetPanelWidth(int width)
{
    m_panelWidth = width;
    if (m_panel->isVisible()) {
        const int total = this->width() - handleWidth();
        setSizes({m_panelWidth, std::max(total - m_panelWidth, 1)});
    }
}

void TPanelSplitter::ShowPanel(bool show)
{
    if (show == m_panel->isVisible() && show == !m_panel->isHidden())
        return;
    m_panel->setVisible(show);
    // The splitter shows or hides the panel's handle now rather than at its next layout pass,
    // which would come after the window's first paint and paint it all again.
    refresh();
    if (show) {
        const int total = std::max(width() - handleWidth(), m_panelWidth + 1);
        setSizes({m_panelWidth, total - m_panelWidth});
    }
}

} // namespace zandavo
