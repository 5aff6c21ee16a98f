#pragma once

#include <QStyledItemDelegate>

namespace zandavo {

class TzqStringGrid;

// Draws the grid's cells: selected cells other than the current one in the grid's selection
// colour with their normal text colour, the current cell with its own background and a frame.
class TGridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TGridCellDelegate(TzqStringGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    TzqStringGrid *m_grid;
};

} // namespace zandavo
