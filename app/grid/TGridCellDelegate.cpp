/*
 * Paints the cells of a TzqStringGrid. initStyleOption gives read-only cells of an editable grid
 * the window colour when they have no background of their own, and replaces the style's selection
 * look with the grid's selection colour. paint then draws a frame around the current cell, darker
 * while the grid has the focus.
 */
#include "grid/TGridCellDelegate.h"

#include "grid/TzqStringGrid.h"

#include <QPainter>

namespace zandavo {

TGridCellDelegate::TGridCellDelegate(TzqStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid)
{}

void TGridCellDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A cell the user cannot change in an editable grid looks like a read-only control.
    const TStringGridModel *model = m_grid->GridModel();
    // The model maps the view index to the grid's own column and row.
    const int col = model->GridCol(index);
    const int row = model->GridRow(index);
    if (model->IsEditable() && model->IsCellReadOnly(col, row)
        && !model->CellBackground(col, row).isValid())
        option->backgroundBrush = option->palette.brush(QPalette::Window);
    const bool selected = option->state & QStyle::State_Selected;
    // The style's selection and focus looks are dropped for every cell: selected cells other than
    // the current one get the selection brush, and the current cell gets the frame drawn in paint.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selected && index != m_grid->currentIndex())
        option->backgroundBrush = m_grid->SelectionColor();
}

void TGridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index != m_grid->currentIndex())
        return;
    painter->save();
    // darker(170) returns the colour at 1/1.7 of its brightness when the grid has the focus, and
    // darker(130) when it does not.
    QColor frame = m_grid->SelectionColor().darker(m_grid->hasFocus() ? 170 : 130);
    painter->setPen(QPen(frame, 2));
    painter->setBrush(Qt::NoBrush);
    // Inset by one pixel, so the 2-pixel pen stays inside the cell's rectangle.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace zandavo
