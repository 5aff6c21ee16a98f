#include "TElementListView.h"

#include "TElementItemDelegate.h"

#include <algorithm>

namespace zandavo {

TElementListView::TElementListView(QWidget *parent) : QListView(parent)
{
    setObjectName(QStringLiteral("ListViewElements"));
    setSelectionMode(ExtendedSelection);
    // Renaming starts by F2 or the menu only: a click on the selected element must not turn the
    // next typed readings into its name.
    setEditTriggers(NoEditTriggers);
    setMinimumWidth(30);
    setMovement(Static);
    setResizeMode(Adjust);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    // A file of many thousands of elements is laid out a batch at a time between events, so the
    // window paints and answers at once.
    setLayoutMode(Batched);
    setBatchSize(200);
    setItemDelegate(new TElementItemDelegate(this));
    SetIconStyle(0);
}

void TElementListView::SetCurrentRow(int row)
{
    if (!model() || !selectionModel())
        return;
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::SelectCurrent);
}

QList<int> TElementListView::SelectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TElementListView::SetIconStyle(int style)
{
    const int normalized = (style == 1 || style == 2) ? 1 : 0;
    if (normalized == m_style)
        return;
    m_style = normalized;
    if (m_style == 0) {
        setViewMode(IconMode);
        setFlow(LeftToRight);
        setWrapping(true);
        setIconSize(QSize(32, 32));
        setGridSize(QSize(86, 80)); // three lines of caption under the picture
        setSpacing(2);
    } else {
        setViewMode(ListMode);
        setFlow(TopToBottom);
        setWrapping(false);
        setIconSize(QSize(16, 16));
        setGridSize(QSize());
        setSpacing(1);
    }
    setMovement(Static);
    setResizeMode(Adjust);
    setWordWrap(m_style == 0);
    // Small icons keep a size per row: the list scrolls as wide as its longest caption.
    setUniformItemSizes(m_style == 0);
    doItemsLayout();
}

} // namespace zandavo
