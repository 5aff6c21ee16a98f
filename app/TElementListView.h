#pragma once

#include <QList>
#include <QListView>

namespace zandavo {

// The main window's element list: a view over the document's elements (TElementListModel), shown
// as normal icons in a grid or as small icons in a column.
class TElementListView : public QListView
{
    Q_OBJECT

public:
    explicit TElementListView(QWidget *parent = nullptr);

    // Whether a caption is being edited in place.
    bool IsEditing() const { return state() == EditingState; }

    // Makes the row current and selects it, keeping the other selected rows.
    void SetCurrentRow(int row);
    // The selected rows, in order.
    QList<int> SelectedRows() const;

    // 0 normal icons, 1 small icons; the list style 2 shows as small icons, other values as normal.
    void SetIconStyle(int style);
    int IconStyle() const { return m_style; }

    // Places the rows now instead of at the view's next idle moment, so a list filled before the
    // window first paints is painted once, with its final scroll bars.
    void PlaceRowsNow() { executeDelayedItemsLayout(); }

private:
    int m_style = -1;
};

} // namespace zandavo
