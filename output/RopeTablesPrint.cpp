/*
 * Builds and draws two kinds of rope tables: the audio slalom rope-deviation grid, and the
 * cableski page with its heights, lengths, ropes table and speeds table. Cell texts are kept as
 * stored strings. Title texts are untranslated source strings marked with QT_TRANSLATE_NOOP and
 * are translated only when drawn, while data cells go through TFileText::ToDisplay. The audio
 * table is drawn into a page the caller has already started. PrintCableskiPage starts and ends its
 * own portrait page, and PrintCableskiDocument wraps that page in a whole document.
 */
#include "RopeTablesPrint.h"

#include <QCoreApplication>
#include <QPainter>

#include "AngleUnits.h"
#include "AudioSlalomRopes.h"
#include "HomologationPrint.h"
#include "PrintCommands.h"
#include "TFileText.h"
#include "TGridCaptions.h"

namespace zandavo {

namespace {

// A text of this printout in the user's language.
QString Translated(const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    return QCoreApplication::translate("zandavo::RopeTablesPrint", source);
}

} // namespace

TAudioRopeCells AudioRopeCells(const TSurveyElement &e)
{
    // Row 0 holds the titles and rows 1 to 9 the ropes. Row r reads audioRopeDeviations[r-1] and
    // kAudioRopeLengths[r-1], so both need nine entries.
    TAudioRopeCells cells;
    // The titles are translated as they are printed.
    cells[0] = {QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Ropes"),
                QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Left"),
                QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Right"),
                QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Exact"),
                QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Min"),
                QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Max")};
    for (std::size_t row = 1; row < cells.size(); ++row) {
        const auto &widths = e.audioRopeDeviations[row - 1];
        // Exact, Min and Max are the same constants in every row; only Left and Right come from
        // the element.
        cells[row] = {AudioRopeText(kAudioRopeLengths[row - 1]),
                      AudioRopeText(widths[0]),
                      AudioRopeText(widths[1]),
                      AudioRopeText(kAudioWidthExact),
                      AudioRopeText(kAudioWidthMin),
                      AudioRopeText(kAudioWidthMax)};
    }
    return cells;
}

double PrintAudioRopeTable(THomologationPrint &page, const TAudioRopeCells &cells, double x,
                           double y)
{
    // Only these two columns hold measured widths, and they are checked only below the title row.
    constexpr int kLeftColumn = 1, kRightColumn = 2;
    // In millimetres: the cell width, the row height, and the drop from the title text to the top
    // of the grid.
    constexpr double kWidth = 15, kHeight = 4.5, kGridTop = 6;
    page.TextOutMm(0, 0, x, y, page.TextFont,
                   Translated(QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Rope deviations")));
    QPainter &canvas = *page.Canvas();
    const int rows = static_cast<int>(cells.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < static_cast<int>(cells[r].size()); ++c) {
            const std::string &text = cells[r][c];
            const bool width = r >= 1 && (c == kLeftColumn || c == kRightColumn);
            const bool bad = width && !AudioWidthAcceptable(text);
            const double left = x + kWidth * c, top = y + kGridTop + kHeight * r;
            // The fill is set for the rectangle alone and cleared right after, so later shapes on
            // the canvas are not filled black.
            canvas.setBrush(bad ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            page.RectangleMm(left, top, left + kWidth, top + kHeight);
            canvas.setBrush(Qt::NoBrush);
            // Title cells hold source strings and are translated here. The text starts 1 mm inside
            // the corner and is fitted to the cell width less 0.5 mm.
            page.TextOutMmFitted(1, 1, left, top, bad ? page.InverseFont : page.SmallFont,
                                 r == 0 ? Translated(text.c_str()) : TFileText::ToDisplay(text),
                                 kWidth - 0.5);
        }
    }
    // With 10 rows and y = 100, this returns 100 + 6 + 4.5 * 9 + 10 = 156.5, which is 10 mm below
    // the top of the last row.
    return y + kGridTop + kHeight * (rows - 1) + 10;
}

TCableskiPrintContent MakeCableskiPrintContent(const TSurveyElement &e, const QString &caption)
{
    TCableskiPrintContent content;
    content.caption = caption;
    // The three heights and three lengths are formatted as the dialog shows them; the tables below
    // are derived from the raw numbers, not from these strings.
    for (int i = 0; i < 3; ++i) {
        content.heights[i] = FormatFixed(9, 3, 0, e.cableHeights[i]);
        content.lengths[i] = FormatFixed(9, 3, 0, e.cableLengths[i]);
    }
    content.ropes = CableskiRopesTable(e.cableHeights);
    content.speeds = CableskiSpeedsTable(e.cableLengths);
    return content;
}

void PrintCableskiPage(THomologationPrint &page, const TCableskiPrintContent &content)
{
    page.StartPage(TPageOrientation::Portrait);
    page.PrintHeader(content.caption);
    // Heights are translated in this file's context; lengths go through TGridCaptions::Text,
    // because they are captions of the speeds table.
    static const char *const kHeights[] = {
        QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Height A :"),
        QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Height B :"),
        QT_TRANSLATE_NOOP("zandavo::RopeTablesPrint", "Height C :")};
    // The lengths' captions are the speeds table's, translated as the dialog shows them.
    static const char *const kLengths[] = {"Slalom Axe1-Axe2", "Jump C1-C2", "Jump C3-C4"};
    for (int i = 0; i < 3; ++i) {
        // The field rows are 5 mm apart, starting 25 mm down. Labels stand at 12 and 110 mm,
        // values at 53 and 150 mm.
        const double y = 25 + 5 * i;
        page.TextOutMm(0, 0, 12, y, page.TextFont, Translated(kHeights[i]));
        page.TextOutMm(0, 0, 53, y, page.TextFont, TFileText::ToDisplay(content.heights[i]));
        page.TextOutMm(0, 0, 110, y, page.TextFont, TGridCaptions::Text(kLengths[i]));
        page.TextOutMm(0, 0, 150, y, page.TextFont, TFileText::ToDisplay(content.lengths[i]));
    }
    // Column 0 is 20 mm wide and the other three 18 mm, so a table spans 74 mm: the ropes table
    // runs from 12 to 86 mm and the speeds table from 110 to 184 mm. Each row reads four cells.
    // Rows are 4.5 mm high from 51 mm, so 27 speed rows end at 51 + 27 * 4.5 = 172.5 mm.
    const auto grid = [&](const std::vector<TCableskiRow> &rows, double x) {
        constexpr double kTop = 51, kHeight = 4.5;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            double left = x;
            for (int c = 0; c < 4; ++c) {
                const double width = c == 0 ? 20 : 18;
                const double top = kTop + kHeight * r;
                page.RectangleMm(left, top, left + width, top + kHeight);
                // Row 0 holds the titles, column 0 the lengths' captions among the ropes and
                // speeds.
                const QString text = r == 0 || c == 0 ? TGridCaptions::Text(rows[r][c])
                                                      : TFileText::ToDisplay(rows[r][c]);
                page.TextOutMmFitted(1, 1, left, top, page.SmallFont, text, width - 0.5);
                left += width;
            }
        }
    };
    grid(content.ropes, 12);
    grid(content.speeds, 110);
    page.EndPage();
}

void PrintCableskiDocument(const TPrintDestination &destination,
                           const TCableskiPrintContent &content)
{
    // The page object bounds the document, which is titled with the element caption and holds the
    // cableski page alone.
    THomologationPrint page(destination.target, destination.pdfFileName, destination.printer);
    page.SetTitle(content.caption);
    PrintDocument(page, [&](THomologationPrint &p) { PrintCableskiPage(p, content); });
}

} // namespace zandavo
