#pragma once

#include <QTableView>

namespace zandavo {

// The officials grid. Cut, copy and paste sent to it (the Edit menu's commands go to the widget
// with the focus) open the focused cell's editor and apply to its text.
class TOfficialsGrid : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

public slots:
    void cut();
    void copy();
    void paste();

private:
    void SendToCellEditor(const char *request);
};

} // namespace zandavo
