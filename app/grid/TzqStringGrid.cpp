/*
 * Shows a TStringGridModel in a table view that speaks in whole-grid coordinates: the fixed column
 * is the vertical header, the fixed row is the horizontal header, and the top-left cell is painted
 * into the corner button through an event filter. Sizes, hiding, current cell and selection are
 * translated to Qt coordinates by subtracting the fixed counts. Copy, cut, paste and delete act on
 * the open in-place line editor when there is one, otherwise on the selected range through
 * TGridClipboard; they write only the cells the model lets the user change, inside one BeginUpdate
 * and EndUpdate, then emit ChangeCells. Key, mouse and cursor overrides add Enter moving down,
 * Ctrl with an arrow jumping to the edge, and right-button range dragging.
 */
#include "grid/TzqStringGrid.h"

#include "grid/TGridCellDelegate.h"
#include "grid/TGridClipboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <cmath>

namespace zandavo {

namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;

// The same keys that keyPressEvent handles itself while no editor is open; both lists must agree.
bool IsEditRequest(const QKeyEvent *e)
{
    return e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)
           || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::SelectAll)
           || (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier);
}

// Rounds to the nearest pixel: 24 × 1.25 gives 30, 64 × 1.1 gives 70.
int Scaled(int size, double ratio) { return int(std::lround(size * ratio)); }

} // namespace

TzqStringGrid::TzqStringGrid(QWidget *parent)
    : QTableView(parent), m_model(new TStringGridModel(this))
{
    setModel(m_model);
    // The delegate draws cells using the grid's selection and current-cell state.
    setItemDelegate(new TGridCellDelegate(this));
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Headers only display the fixed row and column: sections cannot be clicked or highlighted,
    // and a section can shrink to one pixel.
    QHeaderView *top = horizontalHeader();
    top->setSectionsClickable(false);
    top->setHighlightSections(false);
    top->setMinimumSectionSize(1);
    top->setDefaultSectionSize(kDefaultColWidth);
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setDefaultAlignment(Qt::AlignCenter);

    QHeaderView *left = verticalHeader();
    left->setSectionsClickable(false);
    left->setHighlightSections(false);
    left->setMinimumSectionSize(1);
    left->setDefaultSectionSize(kDefaultRowHeight);
    // Row heights cannot be dragged by the user; column widths can.
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The side header stands for fixed column 0, so it starts as wide as a default column.
    left->setFixedWidth(kDefaultColWidth);

    // The corner button's own painting is replaced by PaintCorner through eventFilter; without a
    // button the corner is left as Qt draws it.
    m_corner = findChild<QAbstractButton *>();
    if (m_corner)
        m_corner->installEventFilter(this);
    connect(m_model, &TStringGridModel::CornerChanged, this, [this] {
        if (m_corner)
            m_corner->update();
    });
    connect(m_model, &TStringGridModel::UserChanged, this,
            [this](int col, int row) { EmitChange(QRect(col, row, 1, 1)); });
}

void TzqStringGrid::SetEditable(bool editable)
{
    // An editor open on the current cell is closed before editing is forbidden, and the edit
    // triggers are switched off so none opens again.
    if (!editable && IsEditing())
        closePersistentEditor(currentIndex());
    m_model->SetEditable(editable);
    setEditTriggers(editable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : NoEditTriggers);
}

void TzqStringGrid::CommitEdit()
{
    if (!IsEditing())
        return;
    // commitData writes the editor's text through the delegate into the model; NoHint keeps
    // closeEditor from moving down afterwards.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int TzqStringGrid::DefaultColWidth() const { return horizontalHeader()->defaultSectionSize(); }

void TzqStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(std::max(width, 1));
}

int TzqStringGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TzqStringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(std::max(height, 1));
}

int TzqStringGrid::ColWidths(int col) const
{
    // Out of range gives 0 and hidden gives -1; the fixed column's width is the side header's
    // width.
    if (col < 0 || col >= ColCount())
        return 0;
    if (col < FixedCols())
        return verticalHeader()->isHidden() ? -1 : verticalHeader()->width();
    const int qtCol = col - FixedCols();
    return isColumnHidden(qtCol) ? -1 : columnWidth(qtCol);
}

void TzqStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    // A width below 1 hides the column instead of setting it.
    if (width < 1) {
        HideColumn(col, true);
        return;
    }
    if (col < FixedCols()) {
        // Setting a width also shows the side header if it was hidden.
        verticalHeader()->setVisible(true);
        verticalHeader()->setFixedWidth(width);
        return;
    }
    const int qtCol = col - FixedCols();
    setColumnHidden(qtCol, false);
    setColumnWidth(qtCol, width);
}

int TzqStringGrid::RowHeights(int row) const
{
    if (row < 0 || row >= RowCount())
        return 0;
    if (row < FixedRows())
        return horizontalHeader()->isHidden() ? -1 : horizontalHeader()->height();
    const int qtRow = row - FixedRows();
    return isRowHidden(qtRow) ? -1 : rowHeight(qtRow);
}

void TzqStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    if (height < 1) {
        HideRow(row, true);
        return;
    }
    if (row < FixedRows()) {
        horizontalHeader()->setVisible(true);
        horizontalHeader()->setFixedHeight(height);
        return;
    }
    const int qtRow = row - FixedRows();
    setRowHidden(qtRow, false);
    setRowHeight(qtRow, height);
}

void TzqStringGrid::HideColumn(int col, bool hidden)
{
    if (col < 0 || col >= ColCount())
        return;
    if (col < FixedCols()) {
        // Showing the fixed column again gives it the default width, not its earlier one.
        if (hidden == verticalHeader()->isHidden())
            return;
        verticalHeader()->setVisible(!hidden);
        if (!hidden)
            verticalHeader()->setFixedWidth(DefaultColWidth());
        return;
    }
    const int qtCol = col - FixedCols();
    if (hidden == isColumnHidden(qtCol))
        return;
    setColumnHidden(qtCol, hidden);
    // A column shown again gets the default width, not the width it had before hiding.
    if (!hidden)
        setColumnWidth(qtCol, DefaultColWidth());
}

// Also true for a column out of range, whose width reads as 0.
bool TzqStringGrid::IsColumnHidden(int col) const { return ColWidths(col) < 1; }

void TzqStringGrid::HideRow(int row, bool hidden)
{
    if (row < 0 || row >= RowCount())
        return;
    if (row < FixedRows()) {
        if (hidden == horizontalHeader()->isHidden())
            return;
        // The fixed row is shown or hidden by the top header, whose height stays as it was.
        horizontalHeader()->setVisible(!hidden);
        return;
    }
    const int qtRow = row - FixedRows();
    if (hidden == isRowHidden(qtRow))
        return;
    setRowHidden(qtRow, hidden);
    // A row shown again gets the default height.
    if (!hidden)
        setRowHeight(qtRow, DefaultRowHeight());
}

bool TzqStringGrid::IsRowHidden(int row) const { return RowHeights(row) < 1; }

void TzqStringGrid::ScaleSizes(double ratio)
{
    // A zero or negative ratio changes nothing.
    if (ratio <= 0)
        return;
    const int rowHeight = std::max(Scaled(DefaultRowHeight(), ratio), 1);
    SetDefaultRowHeight(rowHeight);
    // Every visible non-fixed row takes the new default height, so single rows of other heights
    // are not scaled but reset; the fixed row's header height is not touched.
    for (int r = FixedRows(); r < RowCount(); ++r) {
        if (!IsRowHidden(r))
            SetRowHeights(r, rowHeight);
    }
    // Widths are taken before the default changes: a new default resizes every column.
    QList<int> widths;
    for (int c = 0; c < ColCount(); ++c)
        widths << ColWidths(c);
    SetDefaultColWidth(std::max(Scaled(DefaultColWidth(), ratio), 1));
    // Each visible column, the fixed one included, is scaled from its own width: with ratio 1.5 a
    // 40-pixel column becomes 60 while the default goes from 64 to 96.
    for (int c = 0; c < ColCount(); ++c) {
        if (widths[c] >= 1)
            SetColWidths(c, std::max(Scaled(widths[c], ratio), 1));
    }
}

int TzqStringGrid::CellPadding() const
{
    // The item text keeps the focus frame's margin and one pixel free on each side; the grid line
    // takes one pixel of the column.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a focus-frame margin of 2 pixels: (2 + 1) × 2 + 1 = 7 pixels when grid lines are shown.
    return 2 * margin + (showGrid() ? 1 : 0);
}

int TzqStringGrid::HeaderWidth(Qt::Orientation orientation, const QString &caption) const
{
    const QHeaderView *header =
        orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = orientation;
    option.text = caption;
    option.fontMetrics = header->fontMetrics();
    // The header's style gives the size of a section holding the caption, so captions are measured
    // as the header draws them.
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

int TzqStringGrid::WantedCellWidth(int col, int row) const
{
    if (!m_model->IsInside(col, row))
        return 0;
    // The corner cell adds nothing; fixed-column cells are measured as side sections and fixed-row
    // cells as top sections.
    if (col < FixedCols())
        return row < FixedRows() ? 0 : HeaderWidth(Qt::Vertical, Cells(col, row));
    if (row < FixedRows())
        return HeaderWidth(Qt::Horizontal, Cells(col, row));
    const QString text = m_model->DisplayText(col, row);
    // Normal cells are measured on their display text, so stripped blanks add no width; an empty
    // cell wants 0.
    return text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + CellPadding();
}

int TzqStringGrid::WantedColWidth(int col) const
{
    int wanted = 0;
    for (int r = 0; r < RowCount(); ++r) {
        // Hidden rows are skipped, but the fixed row always counts, even with its header hidden.
        if (r < FixedRows() || !IsRowHidden(r))
            wanted = std::max(wanted, WantedCellWidth(col, r));
    }
    return wanted;
}

void TzqStringGrid::FitColumn(int col, int minimum, bool growOnly)
{
    if (IsColumnHidden(col))
        return;
    // The widest cell wins, never less than minimum; with minimum 0 and only empty cells the
    // result is 0, and SetColWidths then hides the column.
    const int wanted = std::max(minimum, WantedColWidth(col));
    // With growOnly a column never shrinks: needing 55 pixels at width 64 keeps 64, while without
    // it the column becomes 55.
    if (growOnly && wanted <= ColWidths(col))
        return;
    if (wanted != ColWidths(col))
        SetColWidths(col, wanted);
}

QRect TzqStringGrid::Selection() const
{
    QRect bounds;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        // The bounding rectangle of all ranges, in grid coordinates.
        bounds = bounds.united(
            QRect(QPoint(m_model->GridCol(range.topLeft()), m_model->GridRow(range.topLeft())),
                  QPoint(m_model->GridCol(range.bottomRight()),
                         m_model->GridRow(range.bottomRight()))));
    }
    // Without a selection the current cell stands in, so copy still works on the focused cell;
    // with neither the rectangle stays null.
    if (bounds.isNull()) {
        const QModelIndex current = currentIndex();
        if (current.isValid())
            bounds = QRect(m_model->GridCol(current), m_model->GridRow(current), 1, 1);
    }
    return bounds;
}

void TzqStringGrid::SetSelection(const QRect &cells)
{
    // Only the non-fixed block can be selected: with one fixed row and column, (0,0)–(2,2) becomes
    // (1,1)–(2,2); a reversed rectangle is normalized first.
    const QRect inner(QPoint(FixedCols(), FixedRows()), QPoint(ColCount() - 1, RowCount() - 1));
    const QRect r = cells.normalized().intersected(inner);
    if (r.isEmpty()) {
        // A rectangle wholly outside clears the selection and leaves the current cell where it
        // was.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex topLeft = m_model->IndexOf(r.left(), r.top());
    // Setting the current index goes through selectionCommand with no event, which selects that
    // cell alone; the range must therefore be selected after it.
    QTableView::setCurrentIndex(topLeft);
    selectionModel()->select(QItemSelection(topLeft, m_model->IndexOf(r.right(), r.bottom())),
                             QItemSelectionModel::ClearAndSelect);
}

int TzqStringGrid::Col() const
{
    const QModelIndex current = currentIndex();
    // -1 when there is no current cell.
    return current.isValid() ? m_model->GridCol(current) : -1;
}

int TzqStringGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->GridRow(current) : -1;
}

void TzqStringGrid::SetCurrentCell(int col, int row) { SetSelection(QRect(col, row, 1, 1)); }

QLineEdit *TzqStringGrid::ActiveEditor() const
{
    if (!IsEditing())
        return nullptr;
    // The in-place editor is the focused line edit inside the viewport; focus anywhere else gives
    // null.
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return edit && viewport()->isAncestorOf(edit) ? edit : nullptr;
}

QList<QStringList> TzqStringGrid::SelectedTexts(const QRect &cells) const
{
    QList<QStringList> rows;
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        QStringList row;
        // Stored texts are copied, leading blanks included.
        for (int c = cells.left(); c <= cells.right(); ++c)
            row << Cells(c, r);
        rows << row;
    }
    return rows;
}

void TzqStringGrid::EmitChange(const QRect &cells)
{
    // Reported as left, top, width and height in grid coordinates.
    if (!cells.isEmpty())
        emit ChangeCells(cells.left(), cells.top(), cells.width(), cells.height());
}

void TzqStringGrid::copy()
{
    if (QLineEdit *edit = ActiveEditor()) {
        edit->copy();
        return;
    }
    const QRect cells = Selection();
    if (cells.isEmpty())
        return;
    // One cell goes out as its bare text, several as the quoted TAB and CR LF block.
    QApplication::clipboard()->setText(TGridClipboard::FormatCells(SelectedTexts(cells)));
}

void TzqStringGrid::cut()
{
    if (QLineEdit *edit = ActiveEditor()) {
        edit->cut();
        return;
    }
    // On a grid the user may not change, cut does nothing at all, not even copy; cells that cannot
    // be changed are copied but kept.
    if (!IsEditable())
        return;
    copy();
    ClearSelectedCells();
}

void TzqStringGrid::ClearSelectedCells()
{
    if (QLineEdit *edit = ActiveEditor()) {
        // Delete in an open editor removes the editor's selected text instead.
        edit->del();
        return;
    }
    const QRect cells = Selection();
    if (!IsEditable() || cells.isEmpty())
        return;
    m_model->BeginUpdate();
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        for (int c = cells.left(); c <= cells.right(); ++c) {
            // Fixed and read-only cells are skipped.
            if (m_model->CanUserChange(c, r))
                m_model->SetCells(c, r, QString());
        }
    }
    m_model->EndUpdate();
    // The whole selection is reported even when some or all of its cells could not be changed.
    EmitChange(cells);
}

void TzqStringGrid::paste()
{
    if (QLineEdit *edit = ActiveEditor()) {
        edit->paste();
        return;
    }
    const QRect cells = Selection();
    if (!IsEditable() || cells.isEmpty())
        return;
    const QString text = QApplication::clipboard()->text();
    TGridClipboard::TPasteBlock block = TGridClipboard::ParsePaste(text);
    // Only a block is offered to the paste check, with its top-left grid cell and rows; false
    // cancels before anything is written.
    if (!block.singleValue && m_pasteCheck && !m_pasteCheck(cells.left(), cells.top(), block.rows))
        return;

    m_model->BeginUpdate();
    if (block.singleValue) {
        // A single value fills every changeable cell of the selection.
        for (int r = cells.top(); r <= cells.bottom(); ++r) {
            for (int c = cells.left(); c <= cells.right(); ++c) {
                if (m_model->CanUserChange(c, r))
                    m_model->SetCells(c, r, block.value);
            }
        }
        m_model->EndUpdate();
        EmitChange(cells);
        return;
    }
    int widest = 0;
    // A block is written from the selection's top-left cell whatever the selection's size; fields
    // past the grid edge fail CanUserChange and are dropped.
    for (qsizetype line = 0; line < block.rows.size(); ++line) {
        const QStringList &fields = block.rows[line];
        widest = std::max(widest, int(fields.size()));
        for (qsizetype field = 0; field < fields.size(); ++field) {
            const int c = cells.left() + int(field);
            const int r = cells.top() + int(line);
            if (m_model->CanUserChange(c, r))
                m_model->SetCells(c, r, fields[field]);
        }
    }
    m_model->EndUpdate();
    // A block with no rows writes nothing and reports nothing.
    if (block.rows.isEmpty())
        return;
    const QRect inner(QPoint(FixedCols(), FixedRows()), QPoint(ColCount() - 1, RowCount() - 1));
    // The pasted area is as wide as the longest row and clipped to the grid: 3 fields pasted at
    // column 2 of a 4-column grid select columns 2 to 3 only.
    const QRect pasted =
        QRect(cells.left(), cells.top(), widest, int(block.rows.size())).intersected(inner);
    SetSelection(pasted);
    EmitChange(pasted);
}

bool TzqStringGrid::viewportEvent(QEvent *event)
{
    // A text wider than its column shows its start; its tooltip shows the whole.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        // A model hint takes precedence; the width test uses the same padding as WantedCellWidth.
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty()
                && fontMetrics().horizontalAdvance(text) + CellPadding()
                       > columnWidth(index.column())) {
                QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
                // Returning true keeps the view from showing its own tooltip.
                return true;
            }
        }
    }
    return QTableView::viewportEvent(event);
}

bool TzqStringGrid::event(QEvent *event)
{
    // The grid answers its own edit keys before window-wide shortcuts with the same keys.
    if (event->type() == QEvent::ShortcutOverride && !IsEditing()
        && IsEditRequest(static_cast<QKeyEvent *>(event))) {
        // An accepted ShortcutOverride makes Qt deliver the key to keyPressEvent instead of firing
        // the shortcut; while an editor is open the editor keeps its own keys.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TzqStringGrid::keyPressEvent(QKeyEvent *event)
{
    // With an editor open every key goes to the base class and the editor.
    if (!IsEditing()) {
        if (event->matches(QKeySequence::Copy)) {
            copy();
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            cut();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            paste();
            return;
        }
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            ClearSelectedCells();
            return;
        }
        // Enter also leaves a cell that cannot be changed (a station's own reading).
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && event->modifiers() == Qt::NoModifier && IsEditable()) {
            // On a grid the user can change, Enter moves down instead of opening an editor.
            MoveDownToEditable();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TzqStringGrid::mousePressEvent(QMouseEvent *event)
{
    // The base class handles the press first; a right press then records the cell under the
    // pointer as the anchor for a right-button drag.
    QTableView::mousePressEvent(event);
    m_rightPress =
        event->button() == Qt::RightButton ? indexAt(event->position().toPoint()) : QModelIndex();
}

void TzqStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the right button extends the range like the left button does.
    if ((event->buttons() & Qt::RightButton) && m_rightPress.isValid()) {
        const QModelIndex here = indexAt(event->position().toPoint());
        if (here.isValid()) {
            // The current cell follows the pointer without touching the selection; the range from
            // the anchor then replaces it.
            selectionModel()->setCurrentIndex(here, QItemSelectionModel::NoUpdate);
            selectionModel()->select(QItemSelection(m_rightPress, here),
                                     QItemSelectionModel::ClearAndSelect);
        }
        // Outside any cell the move is swallowed and the selection stays.
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TzqStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_rightPress = QModelIndex();
    QTableView::mouseReleaseEvent(event);
}

QModelIndex TzqStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!(modifiers & Qt::ControlModifier) || !current.isValid())
        return QTableView::moveCursor(action, modifiers);

    // Ctrl with an arrow goes to the first or last visible column or row.
    auto firstVisibleCol = [&] {
        // Each search falls back to the current position when every column or row is hidden; fixed
        // cells are not Qt cells, so they are never a target.
        for (int c = 0; c < m_model->columnCount(); ++c)
            if (!isColumnHidden(c))
                return c;
        return current.column();
    };
    auto lastVisibleCol = [&] {
        for (int c = m_model->columnCount() - 1; c >= 0; --c)
            if (!isColumnHidden(c))
                return c;
        return current.column();
    };
    auto firstVisibleRow = [&] {
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (!isRowHidden(r))
                return r;
        return current.row();
    };
    auto lastVisibleRow = [&] {
        for (int r = m_model->rowCount() - 1; r >= 0; --r)
            if (!isRowHidden(r))
                return r;
        return current.row();
    };
    switch (action) {
    case MoveLeft:
        return m_model->index(current.row(), firstVisibleCol());
    case MoveRight:
        return m_model->index(current.row(), lastVisibleCol());
    case MoveUp:
        return m_model->index(firstVisibleRow(), current.column());
    case MoveDown:
        return m_model->index(lastVisibleRow(), current.column());
    default:
        // Other actions, Ctrl+Home and Ctrl+End among them, keep Qt's behaviour.
        return QTableView::moveCursor(action, modifiers);
    }
}

void TzqStringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter (the delegate's submit hint) commits and goes on to the next cell below that may be
    // changed, as in a list of readings typed one under the other.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        MoveDownToEditable();
}

void TzqStringGrid::MoveDownToEditable()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const int col = m_model->GridCol(current);
    // Stays in the same column and skips hidden rows and cells the user cannot change; when none
    // is left below, the current cell stays.
    for (int r = m_model->GridRow(current) + 1; r < RowCount(); ++r) {
        if (!IsRowHidden(r) && m_model->CanUserChange(col, r)) {
            SetCurrentCell(col, r);
            return;
        }
    }
}

QPoint TzqStringGrid::NextEditableCell(int col, int row) const
{
    // Searches row by row from (col, row): the first row from col on, later rows from the first
    // non-fixed column, skipping the fixed area and hidden rows and columns.
    for (int r = std::max(row, FixedRows()); r < RowCount(); ++r) {
        if (IsRowHidden(r))
            continue;
        for (int c = r == row ? std::max(col, FixedCols()) : FixedCols(); c < ColCount(); ++c) {
            if (!IsColumnHidden(c) && m_model->CanUserChange(c, r))
                return QPoint(c, r);
        }
    }
    // A null point means no cell was found.
    return {};
}

void TzqStringGrid::LeaveReadOnlyCell()
{
    // On a grid the user cannot change, the current cell stays wherever it is.
    if (!IsEditable())
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid()
        && m_model->CanUserChange(m_model->GridCol(current), m_model->GridRow(current)))
        return;
    // A current cell that is missing or cannot be changed is replaced by the first changeable cell
    // found from the default start.
    const QPoint first = NextEditableCell();
    if (!first.isNull())
        SetCurrentCell(first.x(), first.y());
}

QItemSelectionModel::SelectionFlags TzqStringGrid::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    // A programmatic move starts a new range, whatever modifier keys happen to be held.
    if (!event)
        return QItemSelectionModel::ClearAndSelect;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Shift keeps the anchor and grows the range; Ctrl only changes where the cell goes.
            if (key->modifiers() & Qt::ShiftModifier)
                return QItemSelectionModel::SelectCurrent;
            return QItemSelectionModel::ClearAndSelect;
        default:
            break;
        }
    }
    // Other keys and mouse events keep Qt's selection rules.
    return QTableView::selectionCommand(index, event);
}

bool TzqStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        PaintCorner(m_corner);
        // Returning true keeps the button from painting itself over the corner.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TzqStringGrid::PaintCorner(QWidget *corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    // The corner button is never clicked, but its text is no disabled text.
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    // The corner shows cell (0,0) only when the grid has both a fixed row and a fixed column.
    const bool fixed = FixedCols() > 0 && FixedRows() > 0;
    const QString text = fixed ? Cells(0, 0) : QString();
    const QColor fill = fixed ? m_model->CellBackground(0, 0) : QColor();
    // With a background colour the header is drawn without text, which is written after the fill.
    option.text = fill.isValid() ? QString() : text;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(corner);
    // The header drawing leaves an empty clip region behind when it had none to restore.
    painter.save();
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    painter.restore();
    if (!fill.isValid())
        return;
    // A coloured corner (a summary with a status) is filled, then written in the normal colour.
    const QRect inner = corner->rect().adjusted(0, 0, -1, -1);
    painter.fillRect(inner, fill);
    painter.setPen(corner->palette().color(QPalette::Active, QPalette::ButtonText));
    // The text keeps 3 pixels free on the left and 2 on the right of the one-pixel-smaller fill.
    painter.drawText(inner.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace zandavo
