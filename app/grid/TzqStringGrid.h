#pragma once

#include "grid/TStringGridModel.h"

#include <QColor>
#include <QRect>
#include <QTableView>

#include <functional>

class QLineEdit;

namespace zandavo {

// A grid of text cells with one fixed header row and column, as the editors use it: hidden columns
// and rows that the keyboard skips, a range selection drawn in its own colour, copy, cut, paste and
// clear of cell ranges through the clipboard, and one ChangeCells notification for every change
// the user makes. Coordinates are (column, row) of the whole grid, the fixed row and column
// included; the fixed row and column are shown as the view's headers, so they stay in place while
// the cells scroll.
class TzqStringGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TzqStringGrid(QWidget *parent = nullptr);

    TStringGridModel *GridModel() const { return m_model; }

    int ColCount() const { return m_model->ColCount(); }
    int RowCount() const { return m_model->RowCount(); }
    void SetColCount(int count) { m_model->SetColCount(count); }
    void SetRowCount(int count) { m_model->SetRowCount(count); }
    int FixedCols() const { return m_model->FixedCols(); }
    int FixedRows() const { return m_model->FixedRows(); }

    QString Cells(int col, int row) const { return m_model->Cells(col, row); }
    void SetCells(int col, int row, const QString &text) { m_model->SetCells(col, row, text); }

    // The editing option: without it only selecting and copying work.
    bool IsEditable() const { return m_model->IsEditable(); }
    void SetEditable(bool editable);

    // Sizes in pixels. A width or height below 1 means hidden; showing a hidden column or row again
    // gives it the default size. Column 0 and row 0 are the fixed column and row.
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    void HideColumn(int col, bool hidden);
    bool IsColumnHidden(int col) const;
    void HideRow(int row, bool hidden);
    bool IsRowHidden(int row) const;
    // Scales the default row height and every column width, rounding to whole pixels.
    void ScaleSizes(double ratio);

    // Room a cell's text needs: what the style keeps free on both sides of it and the grid line.
    int CellPadding() const;
    // Width a header section needs for its caption: a column title, or a label of the fixed
    // column (Qt::Vertical).
    int HeaderWidth(Qt::Orientation orientation, const QString &caption) const;
    // Width the column needs to show every visible cell and its title whole in the grid's font;
    // for column 0, every label of the fixed column.
    int WantedColWidth(int col) const;
    // Width one cell wants: its shown text with the padding, or the header section's caption.
    int WantedCellWidth(int col, int row) const;
    // Sets the column to the larger of minimum and what it wants (grow: only when wider).
    void FitColumn(int col, int minimum, bool growOnly = false);

    // The selected rectangle of non-fixed cells (left, top, right, bottom in grid coordinates),
    // the current cell alone when nothing is selected, a null rectangle in an empty grid.
    QRect Selection() const;
    // Selects the rectangle (clipped to the non-fixed cells) with its top-left cell current.
    void SetSelection(const QRect &cells);
    int Col() const;
    int Row() const;
    void SetCurrentCell(int col, int row);
    // The first visible cell the user may change, row by row from (col, row) on (the whole grid
    // from the top left when col and row are 0); a null point when there is none.
    QPoint NextEditableCell(int col = 0, int row = 0) const;
    // Makes the first editable cell current when the current one cannot be edited.
    void LeaveReadOnlyCell();

    QColor SelectionColor() const { return m_selectionColor; }

    // Looks at the rows of a pasted block before they are written from (left, top): it may change
    // them, and a false answer pastes nothing.
    using TPasteCheck = std::function<bool(int left, int top, QList<QStringList> &rows)>;
    void SetPasteCheck(TPasteCheck check) { m_pasteCheck = std::move(check); }

    bool IsEditing() const { return state() == EditingState; }
    // Ends an in-place edit in progress, keeping the typed text (as moving to another cell does).
    void CommitEdit();

public slots:
    // The standard edit requests; during an in-place edit they act on the edit's text.
    void copy();
    void cut();
    void paste();
    void ClearSelectedCells();

signals:
    // Cells changed by the user: typed, pasted, cut or cleared. Never sent for SetCells.
    void ChangeCells(int left, int top, int colCount, int rowCount);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    QLineEdit *ActiveEditor() const;
    void MoveDownToEditable();
    QList<QStringList> SelectedTexts(const QRect &cells) const;
    void EmitChange(const QRect &cells);
    void PaintCorner(QWidget *corner);

    TStringGridModel *m_model;
    QColor m_selectionColor{166, 202, 240};
    QWidget *m_corner = nullptr;
    QPersistentModelIndex m_rightPress; // where a right-button range drag began
    TPasteCheck m_pasteCheck;
};

} // namespace zandavo
