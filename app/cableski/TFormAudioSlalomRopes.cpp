/*
 * Shows a dialog for the audio slalom rope deviations of the edited survey element, with a drawing
 * of the boat below the grid. Each grid row holds one rope length, with typed left and right
 * widths beside the fixed exact, minimum and maximum widths. Typed cells are reformatted,
 * highlighted in yellow when AudioWidthAcceptable rejects them, and remembered by row and column.
 * When the dialog ends through done, only those remembered cells are written back into the
 * element's audioRopeDeviations; the editor is marked modified as soon as a cell changes.
 */
#include "cableski/TFormAudioSlalomRopes.h"

#include "AudioSlalomRopes.h"
#include "TFileText.h"
#include "TFormH.h"
#include "THelpWindow.h"
#include "grid/TzqStringGrid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace zandavo {

namespace {

// Designed client size; the dialog opens at this size.
constexpr int kClientWidth = 702;
constexpr int kClientHeight = 568;
constexpr int kDrawingHeight = 337;
// Width of each of the six columns and height of each data row, in pixels; the title row gets 2
// pixels more.
constexpr int kColumnWidth = 56;
constexpr int kRowHeight = 16;
// One row per entry of kAudioRopeLengths. Row 0 of the grid holds the titles, so rope i is shown
// on row i + 1.
constexpr int kRopeRows = 9;

// Formats a value through AudioRopeText and then the display conversion, so every shown length and
// width shares one rounding and format.
QString Text(long double value) { return TFileText::NumberToDisplay(AudioRopeText(value)); }

// The boat seen from above, bow to the right, with the marks of the centre width beside the
// centre line near the rope attachment and the rope length along the centre line.
class TBoatDrawing : public QWidget
{
public:
    explicit TBoatDrawing(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("PaintBoxBoat"));
        setFixedHeight(kDrawingHeight);
        setMinimumWidth(kClientWidth - 20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(225, 240, 250));
        // Geometry is in fractions of the widget size: the centre line sits at 42% of the height,
        // the stern at 8% and the bow at 92% of the width, and the half-beam is a quarter of the
        // height. With the fixed height of 337, the centre line lies at about 141.5 px and the
        // half-beam is about 84.3 px.
        const qreal w = width(), h = height();
        const qreal cy = h * 0.42;
        const qreal stern = w * 0.08, bow = w * 0.92;
        const qreal half = h * 0.25;

        QPainterPath hull;
        hull.moveTo(stern, cy - half);
        hull.lineTo(w * 0.62, cy - half);
        // The bow is two quadratic curves meeting on the centre line, running from 62% of the
        // width to the tip.
        hull.quadTo(w * 0.85, cy - half * 0.9, bow, cy);
        hull.quadTo(w * 0.85, cy + half * 0.9, w * 0.62, cy + half);
        hull.lineTo(stern, cy + half);
        hull.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(hull);

        // Centre line and rope attachment.
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashDotLine));
        p.drawLine(QPointF(stern - 20, cy), QPointF(bow + 10, cy));
        // The rope attachment sits at 55% of the width; the red rope line runs from there back to
        // 22%, with its length label centred above it.
        const qreal pylon = w * 0.55;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(pylon, cy), 5, 5);

        // Rope length from the attachment towards the stern.
        const qreal ropeEnd = w * 0.22;
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(QPointF(ropeEnd, cy), QPointF(pylon, cy));
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRectF(ropeEnd, cy - 22, pylon - ropeEnd, 18), Qt::AlignCenter,
                   QStringLiteral("1,825 m"));

        // Centre width marks on both sides, at the end of the rope length.
        struct TMark {
            qreal metres;
            QColor colour;
            Qt::PenStyle style;
        };
        const TMark marks[] = {{1.04, QColor(220, 0, 0), Qt::DashLine},
                               {1.01, QColor(0, 60, 220), Qt::SolidLine},
                               {0.98, QColor(0, 180, 200), Qt::DashLine}};
        // Pixels per metre, chosen so the 1.04 m maximum mark lands at 80% of the half-beam. With
        // half ≈ 84.3, the scale is ≈ 64.8 px/m, which puts 1.04 m at ≈ 67.4 px and 1.01 m at ≈
        // 65.5 px from the centre line.
        const qreal scale = half * 0.8 / 1.04;
        for (const TMark &m : marks) {
            p.setPen(QPen(m.colour, 2, m.style));
            // Each mark is drawn at the same distance above and below the centre line, reaching 30
            // px either side of the rope end.
            for (const int side : {-1, 1}) {
                const qreal y = cy + side * m.metres * scale;
                p.drawLine(QPointF(ropeEnd - 30, y), QPointF(ropeEnd + 30, y));
            }
        }
        p.setPen(QPen(QColor(0, 60, 220), 1, Qt::DotLine));
        // The dotted upright joins the two 1.01 m marks across the centre line.
        p.drawLine(QPointF(ropeEnd, cy - 1.01 * scale), QPointF(ropeEnd, cy + 1.01 * scale));

        // Legend.
        const qreal lx = w * 0.08, ly = h * 0.80;
        const struct {
            QColor colour;
            Qt::PenStyle style;
            const char *text;
        } legend[] = {{QColor(220, 0, 0), Qt::DashLine,
                       QT_TRANSLATE_NOOP("zandavo::TFormAudioSlalomRopes", "maximum 1,04 m")},
                      {QColor(0, 60, 220), Qt::SolidLine,
                       QT_TRANSLATE_NOOP("zandavo::TFormAudioSlalomRopes", "exact 1,01 m")},
                      {QColor(0, 180, 200), Qt::DashLine,
                       QT_TRANSLATE_NOOP("zandavo::TFormAudioSlalomRopes", "minimum 0,98 m")},
                      {QColor(200, 0, 0), Qt::SolidLine,
                       QT_TRANSLATE_NOOP("zandavo::TFormAudioSlalomRopes", "rope length 1,825 m")}};
        for (int i = 0; i < 4; ++i) {
            // Four legend entries in two columns and two rows: i % 2 picks the column, 42% of the
            // width apart, and i / 2 picks the row, 22 px apart. Entry 3, the rope, uses the
            // rope's 3 px pen.
            const qreal x = lx + (i % 2) * w * 0.42;
            const qreal y = ly + (i / 2) * 22;
            p.setPen(QPen(legend[i].colour, i == 3 ? 3 : 2, legend[i].style));
            p.drawLine(QPointF(x, y), QPointF(x + 50, y));
            p.setPen(Qt::black);
            // The texts are marked with QT_TRANSLATE_NOOP under the dialog's context and
            // translated here at paint time, so they follow the dialog's translations.
            p.drawText(QPointF(x + 60, y + 4),
                       QCoreApplication::translate("zandavo::TFormAudioSlalomRopes",
                                                   legend[i].text));
        }
    }
};

} // namespace

// The explicit flags give a title bar, system menu and close button only.
TFormAudioSlalomRopes::TFormAudioSlalomRopes(TFormH &editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("FormAudioSlalomRopes"));
    setWindowTitle(tr("Audi Slalom Ropes"));
    THelpWindow::InstallShortcut(this, THelpWindow::kReadings);

    m_grid = new TzqStringGrid(this);
    m_grid->setObjectName(QStringLiteral("StringGridRopes"));
    m_grid->SetColCount(6);
    m_grid->SetRowCount(kRopeRows + 1);
    m_grid->SetDefaultColWidth(kColumnWidth);
    m_grid->SetDefaultRowHeight(kRowHeight);
    // Row 0 is the title row, 2 px taller than the data rows.
    m_grid->SetRowHeights(0, kRowHeight + 2);
    for (int c = 0; c < 6; ++c)
        m_grid->SetColWidths(c, kColumnWidth);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TStringGridModel *model = m_grid->GridModel();
    for (int c = 1; c < 6; ++c)
        model->SetColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    const char *titles[] = {QT_TR_NOOP("Ropes"), QT_TR_NOOP("Left"), QT_TR_NOOP("Right"),
                            QT_TR_NOOP("Exact"), QT_TR_NOOP("Min"),  QT_TR_NOOP("Max")};
    for (int c = 0; c < 6; ++c)
        m_grid->SetCells(c, 0, tr(titles[c]));
    // Fills rows 1..kRopeRows. Column 0 gets the rope length, and the left and right columns get
    // the element's stored deviations (index 0 left, 1 right). Columns 3 to 5 get the fixed exact,
    // minimum and maximum widths.
    const TSurveyElement &e = editor.Survey();
    for (int r = 1; r <= kRopeRows; ++r) {
        m_grid->SetCells(0, r, Text(kAudioRopeLengths[r - 1]));
        m_grid->SetCells(kLeftColumn, r, Text(e.audioRopeDeviations[r - 1][0]));
        m_grid->SetCells(kRightColumn, r, Text(e.audioRopeDeviations[r - 1][1]));
        m_grid->SetCells(3, r, Text(kAudioWidthExact));
        m_grid->SetCells(4, r, Text(kAudioWidthMin));
        m_grid->SetCells(5, r, Text(kAudioWidthMax));
        // Only the measured widths are typed.
        for (int c = 3; c < 6; ++c)
            model->SetCellReadOnly(c, r, true);
        // Stored widths are checked at once, so a stored value that fails the check opens already
        // highlighted.
        Highlight(kLeftColumn, r);
        Highlight(kRightColumn, r);
    }
    // The fixed size fits six columns, nine data rows and the taller title row, plus 4 px: 340 by
    // 166 px. Every cell is visible, so the scroll bars are turned off.
    const int gridWidth = 6 * kColumnWidth + 4;
    const int gridHeight = kRopeRows * kRowHeight + kRowHeight + 2 + 4;
    m_grid->setFixedSize(gridWidth, gridHeight);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_grid, &TzqStringGrid::ChangeCells, this, &TFormAudioSlalomRopes::GridChangeCells);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    auto *table = new QVBoxLayout;
    table->addWidget(new QLabel(tr("Audio slalom rope deviations"), this));
    table->addWidget(m_grid);
    top->addLayout(table);
    auto *side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(close);
    top->addLayout(side);
    top->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(new TBoatDrawing(this));
    resize(kClientWidth, kClientHeight);
}

TFormAudioSlalomRopes::~TFormAudioSlalomRopes() = default;

void TFormAudioSlalomRopes::Highlight(int col, int row)
{
    // Yellow when AudioWidthAcceptable rejects the cell text; otherwise a default-constructed
    // QColor is passed.
    const bool acceptable = AudioWidthAcceptable(m_grid->Cells(col, row).toStdString());
    m_grid->GridModel()->SetCellBackground(col, row, acceptable ? QColor() : QColor(255, 255, 0));
}

void TFormAudioSlalomRopes::GridChangeCells(int left, int top, int colCount, int rowCount)
{
    // The editor is marked modified for any change, even one outside the width cells.
    m_editor.SetModified(true);
    // The changed block is clipped to the data rows and to kLeftColumn..kRightColumn, so a paste
    // spanning the title row or the fixed columns touches only the width cells.
    for (int r = std::max(top, 1); r < top + rowCount && r <= kRopeRows; ++r) {
        for (int c = std::max(left, kLeftColumn); c < left + colCount && c <= kRightColumn; ++c) {
            // The text is parsed with ReadAudioWidth and written back formatted, so the cell shows
            // the value that done will store.
            m_grid->SetCells(c, r, Text(ReadAudioWidth(m_grid->Cells(c, r).toStdString())));
            Highlight(c, r);
            // The key r * 8 + c is unique per cell because the grid has fewer than 8 columns; for
            // example, row 3, column 2 gives 26.
            m_changed.insert(r * 8 + c);
        }
    }
}

void TFormAudioSlalomRopes::done(int result)
{
    m_grid->CommitEdit();
    TSurveyElement &e = m_editor.Survey();
    // Only the typed cells are read back: a width shown rounded keeps its stored value.
    for (int r = 1; r <= kRopeRows; ++r) {
        for (int c : {kLeftColumn, kRightColumn}) {
            // done is reached by Close, Escape and the window's close button alike, so the typed
            // widths are written back whichever way the dialog ends.
            if (m_changed.contains(r * 8 + c))
                e.audioRopeDeviations[r - 1][c - kLeftColumn] =
                    ReadAudioWidth(m_grid->Cells(c, r).toStdString());
        }
    }
    QDialog::done(result);
}

} // namespace zandavo
