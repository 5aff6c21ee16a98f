/*
 * Stores the grid as one row-major list of strings covering every column and row, fixed ones
 * included, plus a sparse hash of per-cell formats and a list of column alignments. Qt's side sees
 * only the non-fixed block: IndexOf, GridCol and GridRow shift by the fixed counts, so with one
 * fixed row and column Qt index (0,0) is grid cell (1,1). Every text or format write ends in
 * NotifyChanged, which sends fixed cells to header or corner signals and either emits dataChanged
 * at once or widens a pending rectangle while BeginUpdate is open. SetColCount and SetRowCount
 * wrap Resize in Qt's insert or remove notifications so attached views stay in step with the
 * storage.
 */
#include "grid/TStringGridModel.h"

#include <algorithm>

namespace zandavo {

TStringGridModel::TStringGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Storage is sized from the member defaults, 5 × 5 = 25 cells and 5 column alignments.
    m_cells.resize(qsizetype(m_colCount) * m_rowCount);
    m_columnAlignment.resize(m_colCount);
}

// Rebuilds storage at the new size and moves the overlapping top-left block across; the row stride
// changes with the column count, so going from 5 to 3 columns moves cell (2,1) from index 1*5+2 =
// 7 to 1*3+2 = 5. Emits nothing itself: the callers wrap it in the matching notifications.
void TStringGridModel::Resize(int colCount, int rowCount)
{
    colCount = std::max(colCount, 0);
    rowCount = std::max(rowCount, 0);
    QList<QString> cells(qsizetype(colCount) * rowCount);
    const int keepCols = std::min(colCount, m_colCount);
    const int keepRows = std::min(rowCount, m_rowCount);
    for (int r = 0; r < keepRows; ++r) {
        for (int c = 0; c < keepCols; ++c)
            cells[qsizetype(r) * colCount + c] = std::move(m_cells[qsizetype(r) * m_colCount + c]);
    }
    m_cells = std::move(cells);
    // A key holds the column in its upper 32 bits and the row in its lower 32; formats of cells
    // that no longer exist are dropped, so a cell that comes back later has no format.
    for (auto it = m_formats.begin(); it != m_formats.end();) {
        const int c = int(it.key() >> 32);
        const int r = int(it.key() & 0xffffffffu);
        if (c >= colCount || r >= rowCount)
            it = m_formats.erase(it);
        else
            ++it;
    }
    // New columns get a zero alignment, which ColumnAlignment reads as the default.
    m_columnAlignment.resize(colCount);
    m_colCount = colCount;
    m_rowCount = rowCount;
}

void TStringGridModel::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == m_colCount)
        return;
    // Qt sees the columns after the fixed ones, never fewer than zero, and the old and new Qt
    // counts choose the notification. With one fixed column, going from 5 to 8 columns inserts Qt
    // columns 4 to 6. The begin call must come before Resize so views still see the old size.
    const int oldQt = columnCount();
    const int newQt = std::max(count - m_fixedCols, 0);
    if (newQt > oldQt) {
        beginInsertColumns({}, oldQt, newQt - 1);
        Resize(count, m_rowCount);
        endInsertColumns();
    } else if (newQt < oldQt) {
        beginRemoveColumns({}, newQt, oldQt - 1);
        Resize(count, m_rowCount);
        endRemoveColumns();
    } else {
        Resize(count, m_rowCount);
        emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount() - 1, 0));
    }
}

void TStringGridModel::SetRowCount(int count)
{
    count = std::max(count, 0);
    if (count == m_rowCount)
        return;
    const int oldQt = rowCount();
    const int newQt = std::max(count - m_fixedRows, 0);
    if (newQt > oldQt) {
        beginInsertRows({}, oldQt, newQt - 1);
        Resize(m_colCount, count);
        endInsertRows();
    } else if (newQt < oldQt) {
        beginRemoveRows({}, newQt, oldQt - 1);
        Resize(m_colCount, count);
        endRemoveRows();
    } else {
        // Only the fixed row changed, and that is shown by the horizontal header.
        Resize(m_colCount, count);
        emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
    }
}

bool TStringGridModel::IsInside(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_colCount && row < m_rowCount;
}

QString TStringGridModel::Cells(int col, int row) const
{
    if (!IsInside(col, row))
        return {};
    return m_cells[qsizetype(row) * m_colCount + col];
}

// Strips only leading white space, so "  12.5" shows as "12.5" while trailing blanks stay.
QString TStringGridModel::DisplayText(int col, int row) const
{
    const QString text = Cells(col, row);
    if (IsFixed(col, row))
        return text;
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks).isSpace())
        ++blanks;
    return text.mid(blanks);
}

// The cells of both the fixed row and the fixed column have neither an index nor a header section,
// so they get CornerChanged. Fixed cells are reported at once even while an update is open.
void TStringGridModel::NotifyChanged(int col, int row, const QList<int> &roles)
{
    if (row < m_fixedRows && col < m_fixedCols) {
        emit CornerChanged();
        return;
    }
    if (row < m_fixedRows) {
        // Grid column 3 with one fixed column is horizontal section 2.
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
        return;
    }
    if (col < m_fixedCols) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
        return;
    }
    if (m_updateDepth > 0) {
        // Uniting with the null starting rectangle gives the cell itself; after (2,3) and (4,1)
        // the pending rectangle runs from column 2 to 4 and row 1 to 3.
        m_pendingChange = m_pendingChange.united(QRect(col, row, 1, 1));
        return;
    }
    const QModelIndex index = IndexOf(col, row);
    // An empty role list tells views that every role may have changed.
    emit dataChanged(index, index, roles);
}

// No permission check here: program code may write fixed and read-only cells. An unchanged text
// emits nothing.
void TStringGridModel::SetCells(int col, int row, const QString &text)
{
    if (!IsInside(col, row))
        return;
    QString &cell = m_cells[qsizetype(row) * m_colCount + col];
    if (cell == text)
        return;
    cell = text;
    NotifyChanged(col, row, {Qt::DisplayRole, Qt::EditRole});
}

void TStringGridModel::BeginUpdate() { ++m_updateDepth; }

void TStringGridModel::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, and only the outermost one emits.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    if (m_pendingChange.isNull())
        return;
    const QRect r = m_pendingChange;
    m_pendingChange = QRect();
    // One dataChanged spans the bounding rectangle, which can include untouched cells between the
    // changed ones.
    emit dataChanged(IndexOf(r.left(), r.top()), IndexOf(r.right(), r.bottom()));
}

void TStringGridModel::SetEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    // With no non-fixed cells index() would be invalid, so nothing is emitted.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

const TStringGridModel::TCellFormat *TStringGridModel::FormatAt(int col, int row) const
{
    const auto it = m_formats.constFind(Key(col, row));
    // The pointer points into the hash and is good only until the hash next changes.
    return it == m_formats.constEnd() ? nullptr : &it.value();
}

template <typename Fn>
void TStringGridModel::EditFormat(int col, int row, Fn &&fn)
{
    if (!IsInside(col, row))
        return;
    // Works on a copy that starts from the stored format, or from the default one when the cell
    // has none.
    TCellFormat format;
    if (const TCellFormat *old = FormatAt(col, row))
        format = *old;
    const TCellFormat before = format;
    fn(format);
    // Each field is compared, so setting a value the cell already has emits nothing.
    if (format.background == before.background && format.text == before.text
        && format.alignment == before.alignment && format.readOnly == before.readOnly
        && format.hint == before.hint)
        return;
    // A format that is back to all defaults is removed, so the hash holds only cells with
    // something set.
    if (format.IsDefault())
        m_formats.remove(Key(col, row));
    else
        m_formats.insert(Key(col, row), format);
    NotifyChanged(col, row, {});
}

bool TStringGridModel::IsCellReadOnly(int col, int row) const
{
    const TCellFormat *f = FormatAt(col, row);
    return f && f->readOnly;
}

void TStringGridModel::SetCellReadOnly(int col, int row, bool readOnly)
{
    EditFormat(col, row, [&](TCellFormat &f) { f.readOnly = readOnly; });
}

bool TStringGridModel::CanUserChange(int col, int row) const
{
    // Fixed cells are never changeable by the user, whatever their format says.
    return m_editable && IsInside(col, row) && !IsFixed(col, row) && !IsCellReadOnly(col, row);
}

QColor TStringGridModel::CellBackground(int col, int row) const
{
    const TCellFormat *f = FormatAt(col, row);
    return f ? f->background : QColor();
}

void TStringGridModel::SetCellBackground(int col, int row, const QColor &color)
{
    EditFormat(col, row, [&](TCellFormat &f) { f.background = color; });
}

QColor TStringGridModel::CellTextColor(int col, int row) const
{
    const TCellFormat *f = FormatAt(col, row);
    return f ? f->text : QColor();
}

void TStringGridModel::SetCellTextColor(int col, int row, const QColor &color)
{
    EditFormat(col, row, [&](TCellFormat &f) { f.text = color; });
}

QString TStringGridModel::CellHint(int col, int row) const
{
    const TCellFormat *f = FormatAt(col, row);
    return f ? f->hint : QString();
}

void TStringGridModel::SetCellHint(int col, int row, const QString &hint)
{
    EditFormat(col, row, [&](TCellFormat &f) { f.hint = hint; });
}

Qt::Alignment TStringGridModel::CellAlignment(int col, int row) const
{
    // A zero cell alignment falls back to the column's, which itself falls back to left and
    // vertically centred.
    const TCellFormat *f = FormatAt(col, row);
    if (f && f->alignment != Qt::Alignment())
        return f->alignment;
    return ColumnAlignment(col);
}

void TStringGridModel::SetCellAlignment(int col, int row, Qt::Alignment alignment)
{
    EditFormat(col, row, [&](TCellFormat &f) { f.alignment = alignment; });
}

Qt::Alignment TStringGridModel::ColumnAlignment(int col) const
{
    if (col < 0 || col >= m_columnAlignment.size() || m_columnAlignment[col] == Qt::Alignment())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return m_columnAlignment[col];
}

void TStringGridModel::SetColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_colCount || m_columnAlignment[col] == alignment)
        return;
    m_columnAlignment[col] = alignment;
    // Only a non-fixed column has Qt cells to refresh; its Qt column is the grid column minus the
    // fixed count.
    if (col >= m_fixedCols && rowCount() > 0) {
        const int qtCol = col - m_fixedCols;
        emit dataChanged(index(0, qtCol), index(rowCount() - 1, qtCol), {Qt::TextAlignmentRole});
    }
}

void TStringGridModel::ClearCellFormats()
{
    if (m_formats.isEmpty())
        return;
    m_formats.clear();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    // Fixed cells show their formats through headerData, so both headers are refreshed as well.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
    emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount() - 1, 0));
}

QModelIndex TStringGridModel::IndexOf(int col, int row) const
{
    // A fixed cell gives a negative Qt row or column, and index() then returns an invalid index.
    return index(row - m_fixedRows, col - m_fixedCols);
}

int TStringGridModel::rowCount(const QModelIndex &parent) const
{
    // A table model has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : std::max(m_rowCount - m_fixedRows, 0);
}

int TStringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(m_colCount - m_fixedCols, 0);
}

QVariant TStringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = GridCol(index);
    const int row = GridRow(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The editor is also filled with the text without its leading blanks.
        return DisplayText(col, row);
    case Qt::ToolTipRole: {
        const QString hint = CellHint(col, row);
        // A null variant lets the view use its own default for the role.
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::BackgroundRole: {
        const QColor c = CellBackground(col, row);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor c = CellTextColor(col, row);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(CellAlignment(col, row));
    default:
        return {};
    }
}

bool TStringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int col = GridCol(index);
    const int row = GridRow(index);
    if (!CanUserChange(col, row))
        return false;
    // A cell holding "  7" opens its editor with "7"; committing "7" unchanged matches the display
    // text and keeps the stored blanks.
    const QString text = value.toString();
    // An edit that leaves what the cell shows as it was changes nothing.
    if (Cells(col, row) == text || DisplayText(col, row) == text)
        return true;
    SetCells(col, row, text);
    // UserChanged follows the dataChanged that SetCells emitted.
    emit UserChanged(col, row);
    return true;
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    // Without a fixed row (for the top header) or a fixed column (for the side header), Qt's
    // default section numbers are shown.
    if (horizontal ? m_fixedRows == 0 : m_fixedCols == 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Top section s reads grid cell (s + fixed columns, 0), side section s reads (0, s + fixed
    // rows); only row 0 and column 0 supply header text.
    const int col = horizontal ? section + m_fixedCols : 0;
    const int row = horizontal ? 0 : section + m_fixedRows;
    switch (role) {
    case Qt::DisplayRole:
        // Header text is the stored text, leading blanks included.
        return Cells(col, row);
    case Qt::ToolTipRole: {
        const QString hint = CellHint(col, row);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::ForegroundRole: {
        const QColor c = CellTextColor(col, row);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = CellBackground(col, row);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole: {
        const TCellFormat *f = FormatAt(col, row);
        if (f && f->alignment != Qt::Alignment())
            return QVariant::fromValue(f->alignment);
        // Without a cell alignment the top header centres its text and the side header aligns
        // left.
        return QVariant::fromValue(horizontal ? Qt::Alignment(Qt::AlignCenter)
                                              : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every non-fixed cell can be selected; only one the user may change can be edited.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CanUserChange(GridCol(index), GridRow(index)))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace zandavo
