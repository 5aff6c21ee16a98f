/*
 * Builds the cableski dialog around six line edits that read and write the survey element's
 * cableHeights and cableLengths through Value, with a ropes grid filled from the heights and a
 * speeds grid filled from the lengths. Typing in a field marks the editor modified at once;
 * leaving a changed field parses the text, stores it, rewrites the field from the stored value and
 * refills both grids. Printing and closing first run FieldExit on every field, so text still being
 * typed is taken in. The window geometry is restored from the places settings in the constructor
 * and saved back in done.
 */
#include "cableski/TFormTsk.h"

#include "AngleUnits.h"
#include "AppSettingsKeys.h"
#include "CableskiTables.h"
#include "PrintCommands.h"
#include "PrintSettings.h"
#include "RopeTablesPrint.h"
#include "SurveyEditing.h"
#include "TBusyCursor.h"
#include "TFileText.h"
#include "TFormH.h"
#include "TGridCaptions.h"
#include "THelpWindow.h"
#include "TUserTexts.h"
#include "dialogs/TDialogs.h"
#include "grid/TzqStringGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace zandavo {

namespace {

// Initial client size; a geometry saved in the places settings replaces it when restoreGeometry
// succeeds.
constexpr int kClientWidth = 705;
constexpr int kClientHeight = 470;
constexpr int kColumnWidth = 56;
// Wide enough for the captions of the timed lengths, which stand in the first column.
constexpr int kSpeedCaptionWidth = 112;
constexpr int kRowHeight = 16;

// Both arrays are indexed by field number and must keep the order of the fields: the first three
// are heights and the last three timed lengths, split at index 3 by the constructor and Value.
// QT_TRANSLATE_NOOP only marks the captions; tr() translates them in the constructor under the
// same context.
constexpr std::array<const char *, TFormTsk::kFieldCount> kCaptions{
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Height A :"),
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Height B :"),
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Height C :"),
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Slalom Axe1-Axe2"),
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Jump C1-C2"),
    QT_TRANSLATE_NOOP("zandavo::TFormTsk", "Jump C3-C4")};
constexpr std::array<const char *, TFormTsk::kFieldCount> kNames{
    "EditHeightA",      "EditHeightB",      "EditHeightC",
    "EditSlalomLength", "EditJumpLength12", "EditJumpLength34"};

// Builds a read-only grid of four columns: a label column of labelWidth and three right-aligned
// value columns. Its fixed size shows every cell with no scrolling, e.g. the ropes grid with 12
// rows and a label width of 56 is 56 + 3 * 56 = 224 wide and 18 + 11 * 16 = 194 high, each plus
// the frame.
TzqStringGrid *ReadOnlyGrid(QWidget *parent, const char *name, int rows, int labelWidth)
{
    auto *grid = new TzqStringGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetEditable(false);
    grid->SetColCount(4);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(kColumnWidth);
    grid->SetDefaultRowHeight(kRowHeight);
    grid->SetRowHeights(0, kRowHeight + 2);
    grid->SetColWidths(0, labelWidth);
    for (int c = 1; c < 4; ++c) {
        grid->SetColWidths(c, kColumnWidth);
        grid->GridModel()->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every row and column in view: the tables are short and read at a glance.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is counted on both sides, hence twice its width.
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(labelWidth + 3 * kColumnWidth + frame,
                       kRowHeight + 2 + (rows - 1) * kRowHeight + frame);
    return grid;
}

// Each column as wide as its texts want (a translated caption may be longer than the designed
// width), and the grid as wide as its columns.
void FitGridWidth(TzqStringGrid *grid)
{
    // The width starts with both frame edges and adds each column after it has been fitted, so the
    // fixed width matches the fitted columns exactly.
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->ColCount(); ++c) {
        grid->FitColumn(c, grid->ColWidths(c), true);
        width += grid->ColWidths(c);
    }
    grid->setFixedWidth(width);
}

void FillGrid(TzqStringGrid *grid, const std::vector<TCableskiRow> &rows)
{
    TStringGridModel *model = grid->GridModel();
    // All cell writes of one fill are bracketed by BeginUpdate and EndUpdate.
    model->BeginUpdate();
    // Table rows beyond the grid's row count are dropped; a shorter table leaves the grid's
    // remaining cells as they were.
    for (std::size_t r = 0; r < rows.size() && int(r) < grid->RowCount(); ++r) {
        // Row 0 holds the titles, column 0 the lengths' captions among the ropes and speeds.
        for (int c = 0; c < 4; ++c) {
            const std::string &cell = rows[r][c];
            // Only a cell in the title row or the caption column that holds a letter is a caption
            // for TGridCaptions; any other cell, including a numeric caption in column 0 such as
            // "12.5", is shown as a number.
            const bool words = std::any_of(cell.begin(), cell.end(),
                                           [](unsigned char ch) { return std::isalpha(ch) != 0; });
            model->SetCells(c, int(r),
                            (r == 0 || c == 0) && words ? TGridCaptions::Text(cell)
                                                        : TFileText::NumberToDisplay(cell));
        }
    }
    model->EndUpdate();
}

} // namespace

TFormTsk::TFormTsk(TFormH &editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("FormTsk"));
    setWindowTitle(TFormH::Caption());
    THelpWindow::InstallShortcut(this, THelpWindow::kReadings);

    auto *left = new QVBoxLayout;
    auto *heights = new QGridLayout;
    auto *middle = new QVBoxLayout;
    auto *lengths = new QGridLayout;
    middle->addWidget(new QLabel(tr("Distances :"), this));
    // Fields 0 to 2 go into the heights layout and 3 to 5 into the lengths layout, each at row i %
    // 3 beside its caption.
    for (int i = 0; i < kFieldCount; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(kNames[i]));
        m_fields[i]->setAlignment(Qt::AlignRight);
        m_fields[i]->setFixedWidth(72);
        QGridLayout *grid = i < 3 ? heights : lengths;
        grid->addWidget(new QLabel(tr(kCaptions[i]), this), i % 3, 0);
        grid->addWidget(m_fields[i], i % 3, 1);
        // textEdited is emitted only for the user's typing, so the setText calls below and in
        // FieldExit do not mark the editor modified.
        connect(m_fields[i], &QLineEdit::textEdited, this, &TFormTsk::FieldChange);
        connect(m_fields[i], &QLineEdit::editingFinished, this, [this, i] { FieldExit(i); });
    }
    heights->setColumnStretch(2, 1);
    lengths->setColumnStretch(2, 1);
    left->addLayout(heights);
    m_ropes = ReadOnlyGrid(this, "StringGridRopes", 12, kColumnWidth);
    left->addWidget(m_ropes);
    left->addStretch(1);
    auto *buttons = new QHBoxLayout;
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    auto *print = new QPushButton(tr("Print"), this);
    print->setObjectName(QStringLiteral("ButtonPrint"));
    connect(print, &QPushButton::clicked, this, [this] { PrintTables(false); });
    buttons->addWidget(print);
    auto *pdf = new QPushButton(tr("PDF..."), this);
    pdf->setObjectName(QStringLiteral("ButtonPdf"));
    connect(pdf, &QPushButton::clicked, this, [this] { PrintTables(true); });
    buttons->addWidget(pdf);
    buttons->addStretch(1);
    left->addLayout(buttons);
    middle->addLayout(lengths);
    middle->addStretch(1);
    // The speeds grid has 27 rows and a wider label column for the captions of the timed lengths.
    m_speeds = ReadOnlyGrid(this, "StringGridSpeeds", 27, kSpeedCaptionWidth);
    // The captions of the timed lengths stand apart from the speeds below them.
    for (const int row : {1, 11, 19})
        m_speeds->GridModel()->SetCellAlignment(0, row, Qt::AlignLeft | Qt::AlignVCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);
    layout->addLayout(left, 0);
    layout->addLayout(middle, 0);
    layout->addWidget(m_speeds, 0, Qt::AlignTop);
    // With no places settings the dialog keeps this default size.
    resize(kClientWidth, kClientHeight);
    if (QSettings *places = editor.Services().places)
        restoreGeometry(places->value(kSettingCableskiPlace).toByteArray());

    // Opening: the default lengths are the element's from now on, but only the user's changes
    // mark it modified.
    const bool modified = editor.GetModified();
    ApplyCableskiLengthDefaults(editor.Survey());
    for (int i = 0; i < kFieldCount; ++i)
        m_fields[i]->setText(TFileText::NumberToDisplay(FormatFixed(9, 3, 0, Value(i))));
    FillTables();
    FitGridWidth(m_ropes);
    FitGridWidth(m_speeds);
    // SetModified is called only when the defaults changed the flag, putting back the state from
    // before opening.
    if (editor.GetModified() != modified)
        editor.SetModified(modified);
}

TFormTsk::~TFormTsk() = default;

// Returns a writable reference into the editor's survey element, which is why a const method can
// serve for writing: fields 0 to 2 are cableHeights[0..2], fields 3 to 5 cableLengths[0..2], e.g.
// field 4 (Jump C1-C2) is cableLengths[1].
long double &TFormTsk::Value(int field) const
{
    TSurveyElement &e = m_editor.Survey();
    return field < 3 ? e.cableHeights[field] : e.cableLengths[field - 3];
}

void TFormTsk::FieldChange() { m_editor.SetModified(true); }

void TFormTsk::FieldExit(int field)
{
    QLineEdit *edit = m_fields[field];
    // Only a changed text is read back: passing through keeps the stored value as it was.
    if (!edit->isModified())
        return;
    // A rejected text only beeps; either way the field is rewritten from the stored value, so
    // invalid input reverts to the last accepted number.
    const TTypedNumber number = ReadTypedNumber(edit->text().toStdString());
    if (number.accepted)
        Value(field) = number.value;
    else
        QApplication::beep();
    edit->setText(TFileText::NumberToDisplay(FormatFixed(9, 3, 0, Value(field))));
    // Clearing the modified flag stops a later FieldExit, such as the ones in done or PrintTables
    // after editingFinished, from reading the same text again.
    edit->setModified(false);
    // Both grids are refilled even when the text was rejected.
    FillTables();
}

void TFormTsk::FillTables()
{
    const TSurveyElement &e = m_editor.Survey();
    FillGrid(m_ropes, CableskiRopesTable(e.cableHeights));
    FillGrid(m_speeds, CableskiSpeedsTable(e.cableLengths));
}

void TFormTsk::PrintTables(bool toPdf)
{
    // A field still being typed in counts as left.
    for (int i = 0; i < kFieldCount; ++i)
        FieldExit(i);
    // The same printer settings serve both targets; the PDF target also gets the chosen file name.
    TPrintDestination destination;
    destination.printer = &m_editor.PrintSettings().Printer();
    destination.target = toPdf ? TPrintTarget::Pdf : TPrintTarget::Printer;
    if (toPdf) {
        TFileDialogOptions options;
        options.title = tr("PDF...");
        options.filter = tr("PDF files (*.pdf)");
        options.defaultSuffix = QStringLiteral("pdf");
        destination.pdfFileName = m_editor.Dialogs().AskSaveFileName(options);
        // An empty name means the save dialog was cancelled, and nothing is printed.
        if (destination.pdfFileName.isEmpty())
            return;
    }
    try {
        // Every text handed to the printing, from the fields and the grids, goes through
        // TFileText::ToFile.
        const auto bytes = [](const QString &text) {
            return TFileText::ToFile(text, tr("The ropes and speeds"));
        };
        TCableskiPrintContent content;
        // Without an element the dialog's own caption titles the printout.
        content.caption = m_editor.Element()
                              ? TFileText::ToDisplay(m_editor.Element()->ElementCaption())
                              : TFormH::Caption();
        for (int i = 0; i < 3; ++i) {
            content.heights[i] = bytes(m_fields[i]->text());
            content.lengths[i] = bytes(m_fields[i + 3]->text());
        }
        // Copies each grid cell by cell as shown, so the printout carries the translated captions
        // and displayed numbers.
        const auto rows = [&](const TzqStringGrid *grid) {
            std::vector<TCableskiRow> out(grid->RowCount());
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    out[r][c] = bytes(grid->Cells(c, r));
            return out;
        };
        content.ropes = rows(m_ropes);
        content.speeds = rows(m_speeds);
        // The busy cursor lasts until printing returns or throws.
        TBusyCursor busy;
        PrintCableskiDocument(destination, content);
    } catch (const std::exception &error) {
        m_editor.Dialogs().ShowError(TUserTexts::ErrorText(error));
    }
}

// done runs for both accept and reject, so values being typed are kept and the geometry is saved
// however the dialog closes.
void TFormTsk::done(int result)
{
    // A field still being typed in counts as left.
    for (int i = 0; i < kFieldCount; ++i)
        FieldExit(i);
    if (QSettings *places = m_editor.Services().places)
        places->setValue(kSettingCableskiPlace, saveGeometry());
    QDialog::done(result);
}

} // namespace zandavo
