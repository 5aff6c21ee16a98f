#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

namespace zandavo {

// The cells of a string grid, addressed as (column, row) of the whole grid, the fixed header row
// and column included. Qt's side of the model shows the non-fixed cells; the fixed row and column
// become the view's header sections.
//
// Cells carry optional formats (background, text colour, alignment, read-only) kept sparse,
// so an editor can colour single cells cheaply. Programmatic changes (SetCells and friends) emit
// one dataChanged per cell, or one for the whole batch between BeginUpdate and EndUpdate. Changes
// made by the user through the view's in-place editor emit UserChanged.
class TStringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TStringGridModel(QObject *parent = nullptr);

    // Grid size including the fixed row and column. Making a grid smaller drops the cells that
    // disappear; cells that come back are empty.
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return m_fixedCols; }
    int FixedRows() const { return m_fixedRows; }

    bool IsInside(int col, int row) const;
    bool IsFixed(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    // What a cell shows: its text without the leading blanks that right-align fixed-width number
    // texts (the view aligns them itself). Fixed cells show their text as it is.
    QString DisplayText(int col, int row) const;

    // Coalesces the change notifications of many SetCells calls into one.
    void BeginUpdate();
    void EndUpdate();

    // Whether the user may change cells; a read-only cell stays unchanged even then.
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable);
    bool IsCellReadOnly(int col, int row) const;
    void SetCellReadOnly(int col, int row, bool readOnly);
    bool CanUserChange(int col, int row) const;

    // Cell formats; an invalid colour or a zero alignment falls back to the grid's default.
    QColor CellBackground(int col, int row) const;
    void SetCellBackground(int col, int row, const QColor &color);
    QColor CellTextColor(int col, int row) const;
    void SetCellTextColor(int col, int row, const QColor &color);
    Qt::Alignment CellAlignment(int col, int row) const;
    void SetCellAlignment(int col, int row, Qt::Alignment alignment);
    // The tooltip of a cell (of the fixed row and column: of its header section).
    QString CellHint(int col, int row) const;
    void SetCellHint(int col, int row, const QString &hint);
    Qt::Alignment ColumnAlignment(int col) const;
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    // Drops every cell format (column alignments stay).
    void ClearCellFormats();

    // Grid coordinates of a Qt index and back.
    int GridCol(const QModelIndex &index) const { return index.column() + m_fixedCols; }
    int GridRow(const QModelIndex &index) const { return index.row() + m_fixedRows; }
    QModelIndex IndexOf(int col, int row) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A cell was changed through the view's in-place editor to a different text.
    void UserChanged(int col, int row);
    // The top-left cell of the fixed row and column changed (views draw it in their corner).
    void CornerChanged();

private:
    struct TCellFormat {
        QColor background;
        QColor text;
        QString hint;
        Qt::Alignment alignment;
        bool readOnly = false;
        bool IsDefault() const
        {
            return !background.isValid() && !text.isValid() && alignment == Qt::Alignment()
                   && !readOnly && hint.isEmpty();
        }
    };

    static quint64 Key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    const TCellFormat *FormatAt(int col, int row) const;
    template <typename Fn>
    void EditFormat(int col, int row, Fn &&fn);
    void NotifyChanged(int col, int row, const QList<int> &roles);
    void Resize(int colCount, int rowCount);

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    bool m_editable = true;
    QList<QString> m_cells; // row-major, m_rowCount * m_colCount
    QHash<quint64, TCellFormat> m_formats;
    QList<Qt::Alignment> m_columnAlignment;

    int m_updateDepth = 0;
    QRect m_pendingChange; // grid coordinates, while an update is open
};

} // namespace zandavo
