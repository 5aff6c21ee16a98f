#pragma once

#include "DesignedSizes.h"

#include <QSplitter>

namespace zandavo {

// The splitter between the main window's element list panel and its element pane. It keeps the
// panel's width while the panel is hidden (no file open) and gives it that width again.
class TPanelSplitter : public QSplitter
{
public:
    TPanelSplitter(QWidget *panel, QWidget *pane, QWidget *parent);

    // The panel's width: as shown, or as it will show.
    int PanelWidth();
    // The width the panel takes when it shows next (a stored width), or now when it shows.
    void SetPanelWidth(int width);
    void ShowPanel(bool show);

private:
    QWidget *m_panel;
    int m_panelWidth = kDesignedListPanelWidth;
};

} // namespace zandavo
