#include "SurveyPrint.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "CourseTypeTable.h"
#include "HomologationPrint.h"
#include "LocaleTexts.h"
#include "MesuresHomo.h"
#include "RopeTablesPrint.h"
#include "SurveyRules.h"
#include "SurveySketch.h"
#include "TFileText.h"
#include "TGridCaptions.h"
#include "TUserTexts.h"
#include "TextPrint.h"

namespace zandavo {

namespace {

constexpr double kRowHeight = 4;
constexpr double kLeft = 12;
constexpr double kPointsTop = 40; // first page, under the settings
constexpr double kMeasuresTop = 20;
constexpr double kContinuedTop = 20; // tables continued on a following page
constexpr double kMeasuresLeft = 105;
constexpr double kTableGap = 2; // kept free between the points and the measures
constexpr double kSketchTop = 180;
constexpr double kSketchHeight = 100;
constexpr int kSketchFontSize = 8;     // points
constexpr double kSmallestSketch = 40; // a sketch lower than this goes to a page of its own
constexpr double kOwnPageSketchTop = 24;
constexpr double kRopeTableLeft = 105;
constexpr double kRopeTableTop = 80;
constexpr double kRopeTableHeight = 51;

using TWidths = std::array<double, TSurveyPointsTable::kColumnCount>;

TWidths PointsWidths(THomoMode mode)
{
    switch (mode) {
    case hmPolar:
    case hmXY:
        return {16, 20, 20, 0, 15, 15, 0, 0};
    case hm3Stations:
    case hmStations12:
    case hmStations13:
    case hmStations23:
        return {16, 20, 20, 20, 0, 0, 8, 18};
    case hmGPS:
        return {16, 25, 25, 25, 0, 0, 0, 0};
    case hmTables:
    default:
        return {16, 20, 20, 20, 8, 18, 0, 0};
    }
}

constexpr std::array<double, TResultsTable::kColumnCount> kMeasuresWidths = {27, 18, 16, 16, 16};

// A text of the options in the user's language where it is words, as written where it is a name
// or a number.
QString Shown(TTextKey key, const std::string &written)
{
    return key != TTextKey::Count ? TUserTexts::Text(key) : TFileText::ToDisplay(written);
}
QString Caption(const TPanelField &field) { return Shown(field.captionKey, field.caption); }
QString Value(const TPanelField &field) { return Shown(field.textKey, field.text); }

// A text of this printout in the user's language; each is marked with QT_TRANSLATE_NOOP, which lupdate
// lists (it does not know this function).
QString Tr(const char *text) { return QCoreApplication::translate("zandavo::SurveyPrint", text); }

// The unit a points column's values are in, by its title, or empty.
QString PointsUnit(const std::string &title, TAngleUnit unit)
{
    if (title.starts_with("Station"))
        return unit == auGrades ? QStringLiteral("gon") : QStringLiteral("\u00B0");
    if (title == "Distance" || title == "  X" || title == "  Y" || title == "Circle")
        return QStringLiteral("m");
    if (title == "\xD8 Buoy" || title == "Sight Hght")
        return QStringLiteral("cm");
    return {};
}

// A row of a table placed on a page.
struct TPlacedRow {
    int page = 1;
    double x = 0;
    double y = 0;
    int row = 0; // 0 is the header row
};

// Rows 1..count-1 of a table under its header row, page after page: the first block starts at
// firstTop on page 1, every further block at kContinuedTop of the next page (or of the next
// block position when there are several blocks on a page).
// A heading row (a group caption of the measures) does not end a block: it moves to the next
// block with its first two rows.
std::vector<TPlacedRow> FlowRows(int count, double firstTop, double bottom,
                                 const std::vector<double> &blockLefts,
                                 const std::function<bool(int)> &isHeading = {})
{
    std::vector<TPlacedRow> placed;
    int next = 1;
    int page = 1;
    std::size_t block = 0;
    double top = firstTop;
    while (next < count) {
        const int capacity = std::max(2, static_cast<int>((bottom - top) / kRowHeight));
        const double x = blockLefts[block];
        placed.push_back({page, x, top, 0});
        for (int k = 1; k < capacity && next < count; ++k, ++next) {
            const int keep = std::min(3, count - next);
            if (k > 1 && isHeading && isHeading(next) && capacity - k < keep)
                break;
            placed.push_back({page, x, top + kRowHeight * k, next});
        }
        if (++block == blockLefts.size()) {
            block = 0;
            ++page;
            top = kContinuedTop;
        }
    }
    if (count == 1)
        placed.push_back({1, blockLefts[0], firstTop, 0});
    return placed;
}

class TSurveyLayout
{
public:
    TSurveyLayout(THomologationPrint &page, const TSurveyPrintContent &content)
        : m_page(page), m_content(content), m_element(*content.element)
    {}

    void Run();

private:
    void Result();
    void Settings();
    void PlaceTables();
    // The key of the marks, the options that change the result and the comments, under the
    // tables.
    void Notes();
    // Lines of text from the left margin across the page, wrapped; the top of the next line.
    double WriteWrapped(double y, const TPrintFont &font, const QString &text);
    // Where the text of a points cell whose left edge is at left is written (negative:
    // right-aligned to end there), and how wide it may be.
    struct TCellPlace {
        double x = 0;
        double room = 0;
    };
    TCellPlace PointsCell(int row, int column, double left) const;
    // The text of a points cell: the column titles translated, the rows as the editor shows them.
    QString PointsText(int row, int column) const;
    TPrintFont PointsFont() const;
    void DrawPointsRow(const TPlacedRow &placed);
    void DrawMeasuresRow(const TPlacedRow &placed, int columns);
    void PlaceRopeTable(int lastPage);
    void Sketch();
    void GoToPage(int page);
    double LowestOnPage(int page) const;
    void FittedText(int dx, int dy, double x, double y, const TPrintFont &font, const QString &text,
                    double maxWidth)
    {
        m_page.TextOutMmFitted(dx, dy, x, y, font, text, maxWidth);
    }

    THomologationPrint &m_page;
    const TSurveyPrintContent &m_content;
    const TSurveyElement &m_element;
    double m_bottom = 285;
    TWidths m_widths{};
    TPrintFont m_pointsFont;
    std::vector<TPlacedRow> m_points;
    std::vector<TPlacedRow> m_measures;
    int m_measureColumns = TResultsTable::kColumnCount;
    int m_currentPage = 1;
    int m_ropePage = 0;
    double m_ropeTop = 0;
    double m_shift = 0; // page 1: the overall result under the title moves the rest down
    int m_notesPage = 0;
    double m_notesBottom = 0;
};

void TSurveyLayout::Run()
{
    m_page.StartPage(TPageOrientation::Portrait);
    m_page.PrintHeader(m_content.caption);
    m_bottom = m_page.BodyBottomMm();
    Result();
    Settings();
    PlaceTables();

    int lastPage = 1;
    for (const auto *rows : {&m_points, &m_measures})
        for (const TPlacedRow &r : *rows)
            lastPage = std::max(lastPage, r.page);
    if (CourseTypeInfo(m_element.courseType).audioRopes)
        PlaceRopeTable(lastPage);
    for (int page = 1; page <= std::max(lastPage, m_ropePage); ++page) {
        GoToPage(page);
        for (const TPlacedRow &r : m_points)
            if (r.page == page)
                DrawPointsRow(r);
        for (const TPlacedRow &r : m_measures)
            if (r.page == page)
                DrawMeasuresRow(r, m_measureColumns);
        if (page == m_ropePage)
            PrintAudioRopeTable(m_page, AudioRopeCells(m_element), kRopeTableLeft, m_ropeTop);
    }
    Notes();
    m_page.Canvas()->setFont(m_page.SmallFont.font);
    Sketch();
}

void TSurveyLayout::GoToPage(int page)
{
    while (m_currentPage < page) {
        m_page.NewPage();
        m_page.PrintHeader(m_content.caption);
        ++m_currentPage;
    }
}

void TSurveyLayout::Settings()
{
    const TSurveyPanelTexts &panel = m_content.panel;
    // Values stop short of the distances when those are shown, else of the measures.
    const double valueEnd = panel.distancesShown ? 80 : kMeasuresLeft - 1;
    const auto pair = [&](double y, const QString &caption, const QString &value) {
        y += m_shift;
        FittedText(0, 0, 12, y, m_page.TextFont, caption, 46 - 12 - 1);
        if (!value.isEmpty())
            FittedText(0, 0, 46, y, m_page.TextFont, value, valueEnd - 46);
    };
    pair(19, QCoreApplication::translate("zandavo::SurveyPrint", "Survey date & time"),
         m_content.surveyDateTime);
    if (panel.level.shown)
        pair(23, Caption(panel.level), Value(panel.level));
    if (panel.mode.shown)
        pair(27, Caption(panel.mode), Value(panel.mode));
    else if (panel.calcMode.shown)
        pair(27, Caption(panel.calcMode), Value(panel.calcMode));
    if (panel.unit.shown)
        pair(31, Caption(panel.unit), Value(panel.unit));
    if (panel.axis.shown) {
        FittedText(0, 0, 12, 35 + m_shift, m_page.TextFont, Caption(panel.axis), 46 - 12 - 1);
        FittedText(0, 0, 46, 35 + m_shift, m_page.TextFont, Value(panel.axis),
                   kMeasuresLeft - 1 - 46);
    }

    if (panel.distancesShown)
        FittedText(0, 0, 81, 19 + m_shift, m_page.SmallFont,
                   QCoreApplication::translate("zandavo::SurveyPrint", "Distances"),
                   kMeasuresLeft - 1 - 81);
    const double rows[3] = {23, 27, 31};
    for (int i = 0; i < 3; ++i) {
        const TPanelField &d = panel.distances[i];
        if (!d.shown)
            continue;
        const double y = rows[i] + m_shift;
        FittedText(0, 0, 81, y, m_page.SmallFont, TFileText::ToDisplay(d.caption), 92 - 81 - 0.5);
        FittedText(0, 0, 92, y, m_page.SmallFont, TFileText::ToDisplay(d.text),
                   kMeasuresLeft - 92 - 0.5);
    }
}

void TSurveyLayout::PlaceTables()
{
    // In the station modes and the meter tables the points table would reach under the measures:
    // its reading columns are narrowed until it ends before them.
    m_widths = PointsWidths(m_element.mode);
    // Columns the editor hides (the meter tables show only "Up" and "Down") give their width to
    // the readings shown.
    double freed = 0;
    int readings = 0;
    for (int c = 1; c < TSurveyPointsTable::kColumnCount; ++c) {
        if (m_content.points.columns[c].hidden) {
            freed += m_widths[c];
            m_widths[c] = 0;
        } else if (c <= 3 && m_widths[c] > 0) {
            ++readings;
        }
    }
    for (int c = 1; c <= 3 && readings > 0; ++c)
        if (m_widths[c] > 0)
            m_widths[c] += freed / readings;
    const double total = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
    const double limit = kMeasuresLeft - kTableGap - kLeft;
    if (total > limit) {
        const double factor = (limit - m_widths[0]) / (total - m_widths[0]);
        for (std::size_t c = 1; c < m_widths.size(); ++c)
            m_widths[c] *= factor;
    }
    const int pointRows = static_cast<int>(m_content.points.rows.size());
    m_points = FlowRows(pointRows, kPointsTop + m_shift, m_bottom, {kLeft});
    m_pointsFont = PointsFont();

    // Every column, value, exact and limits, over as many pages as the rows need.
    const int n = static_cast<int>(m_content.measures.rows.size());
    m_measureColumns = TResultsTable::kColumnCount;
    const TResultsTable &table = m_content.measures;
    m_measures = FlowRows(n, kMeasuresTop + m_shift, m_bottom, {kMeasuresLeft}, [&](int row) {
        const int number = std::size_t(row) < table.rowMesure.size() ? table.rowMesure[row] : 0;
        return number >= 1 && number <= kMesureCount && MesuresHomo[number].kind == mkCaption;
    });
}

TSurveyLayout::TCellPlace TSurveyLayout::PointsCell(int row, int column, double left) const
{
    const double right = left + m_widths[column];
    if (column == 0)
        return {left, right - left - 0.5};
    // A circle marked "XX" ends before the mark.
    double end = right - 2;
    const int index = row == 0 ? 0 : m_content.points.rowPoint[row];
    if (row >= 1 && column == kPointsColumnCircle
        && m_element.points[index].circle > kMaxErrorCircle) {
        const double mark =
            (m_page.TextWidth(m_page.SmallFont, QStringLiteral("XX")) + 2) / m_page.PixelsPerMm();
        end = std::min(end, right - mark - 0.6);
    }
    return {-end, end - left - 0.5};
}

QString TSurveyLayout::PointsText(int row, int column) const
{
    if (row == 0) {
        const std::string &title = m_content.points.columns[std::size_t(column)].title;
        const QString unit = PointsUnit(title, m_element.unit);
        const QString text = TGridCaptions::Text(title).trimmed();
        return unit.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, unit);
    }
    return TFileText::ToDisplay(m_content.points.rows[std::size_t(row)][std::size_t(column)]);
}

TPrintFont TSurveyLayout::PointsFont() const
{
    // One size for the whole table: the smallest any of its cells needs, the titles as the core
    // writes them. A translated title longer than its column is made smaller on its own, not the
    // whole table.
    TPrintFont font = m_page.SmallFont;
    for (int r = 0; r < static_cast<int>(m_content.points.rows.size()); ++r) {
        double left = kLeft;
        for (int c = 0; c < TSurveyPointsTable::kColumnCount; ++c) {
            if (m_widths[c] <= 0)
                continue;
            const TCellPlace place = PointsCell(r, c, left);
            const TPrintFont fitted =
                m_page.FittedFont(m_page.SmallFont,
                                  TFileText::ToDisplay(m_content.points.rows[r][c]), place.room);
            if (fitted.font.pointSizeF() < font.font.pointSizeF())
                font = fitted;
            left += m_widths[c];
        }
    }
    return font;
}

void TSurveyLayout::DrawPointsRow(const TPlacedRow &placed)
{
    const int index = placed.row == 0 ? 0 : m_content.points.rowPoint[placed.row];
    const TPointData &point = m_element.points[index];
    QPainter &canvas = *m_page.Canvas();
    canvas.setBrush(Qt::NoBrush);
    const double y = placed.y;
    double left = placed.x;
    for (int c = 0; c < TSurveyPointsTable::kColumnCount; ++c) {
        const double width = m_widths[c];
        if (width <= 0)
            continue;
        const double right = left + width;
        m_page.RectangleMm(left, y, right, y + kRowHeight);
        const TCellPlace place = PointsCell(placed.row, c, left);
        if (placed.row == 0)
            FittedText(1, 1, place.x, y, m_pointsFont, PointsText(0, c), place.room);
        else
            m_page.TextOutMm(1, 1, place.x, y, m_pointsFont, PointsText(placed.row, c));
        if (placed.row >= 1 && c >= 1 && c <= 3) {
            // A bar of 0.5 mm for every change of the reading after the first.
            const int changes = point.editCounters[c - 1] - 1;
            if (changes > 0)
                m_page.LineMm(left, y + 3.8, std::min(right, left + 0.5 * changes), y + 3.8);
        }
        if (placed.row >= 1 && c == kPointsColumnCircle && point.circle > kMaxErrorCircle)
            m_page.TextOutMm(-1, 1, -right, y, m_page.SmallFont, QStringLiteral("XX"));
        left = right;
    }
}

void TSurveyLayout::DrawMeasuresRow(const TPlacedRow &placed, int columns)
{
    const TResultsTable::TRow &row = m_content.measures.rows[placed.row];
    const int status = placed.row == 0 ? 0 : row[1].colour;
    QPainter &canvas = *m_page.Canvas();
    if (status != 0)
        canvas.setBrush(status == 1 ? QColor(128, 128, 128) : QColor(Qt::black));
    else
        canvas.setBrush(Qt::NoBrush);
    const TPrintFont &font = status != 0 ? m_page.InverseFont : m_page.SmallFont;
    const double y = placed.y;
    double left = placed.x;
    for (int c = 0; c < columns; ++c) {
        const double width = kMeasuresWidths[c];
        const double right = left + width;
        m_page.RectangleMm(left, y, right, y + kRowHeight);
        double room = width - 0.5;
        const bool marked = status != 0 && c == 1;
        const double mark =
            (m_page.TextWidth(font, QStringLiteral("XX")) + 2) / m_page.PixelsPerMm();
        if (marked)
            room = width - mark - 0.6;
        QString text = TGridCaptions::MeasureCell(m_content.measures, placed.row, c);
        // Lengths are metres; the angles carry their degree sign in the cells.
        if (placed.row == 0 && c >= 1 && !text.trimmed().isEmpty())
            text = QStringLiteral("%1 (m)").arg(text.trimmed());
        FittedText(1, 1, left, y, font, text, room);
        if (marked)
            m_page.TextOutMm(-1, 1, -right, y, font, QStringLiteral("XX"));
        left = right;
    }
    canvas.setBrush(Qt::NoBrush);
}

void TSurveyLayout::PlaceRopeTable(int lastPage)
{
    // Beside the measures where they leave room, else under their last rows, else on a page of
    // its own after the tables.
    int page = 1;
    for (const TPlacedRow &r : m_measures)
        page = std::max(page, r.page);
    double lowest = 0;
    for (const TPlacedRow &r : m_measures)
        if (r.page == page)
            lowest = std::max(lowest, r.y + kRowHeight);
    double top = kRopeTableTop;
    if (page > 1 || lowest + 1 > kRopeTableTop)
        top = lowest + 4;
    if (top + kRopeTableHeight > m_bottom) {
        page = lastPage + 1;
        top = kOwnPageSketchTop;
    }
    m_ropePage = page;
    m_ropeTop = top;
}

double TSurveyLayout::LowestOnPage(int page) const
{
    double lowest = page == 1 ? 39 + m_shift : 19; // under the settings, or the page header
    for (const auto *rows : {&m_points, &m_measures})
        for (const TPlacedRow &r : *rows)
            if (r.page == page)
                lowest = std::max(lowest, r.y + kRowHeight);
    if (m_ropePage == page)
        lowest = std::max(lowest, m_ropeTop + kRopeTableHeight);
    if (m_notesPage == page)
        lowest = std::max(lowest, m_notesBottom);
    return lowest;
}

double TSurveyLayout::WriteWrapped(double y, const TPrintFont &font, const QString &text)
{
    const double right = std::min(m_page.PrintableWidthMm(), 210.0) - kLeft;
    const double height = m_page.TextHeight(font) / m_page.PixelsPerMm();
    const QStringList rows =
        TTextPrint::WrappedRows(text, m_page.XPixels(right) - m_page.XPixels(kLeft) - 2,
                                [&](const QString &t) { return m_page.TextWidth(font, t); });
    for (const QString &row : rows) {
        m_page.TextOutMm(0, 0, kLeft, y, font, row);
        y += height;
    }
    return y;
}

void TSurveyLayout::Result()
{
    const int checked = m_element.checkedCount;
    if (checked == 0)
        return;
    const int failed = m_element.failedSeverity1 + m_element.failedSeverity2;
    QString line =
        Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "%1 of %2 measures within tolerance"))
            .arg(checked - failed)
            .arg(checked);
    QStringList outside;
    const TResultsTable &table = m_content.measures;
    for (std::size_t r = 1; r < table.rows.size(); ++r)
        if (table.rows[r][1].colour != 0)
            outside << TGridCaptions::MeasureCell(table, int(r), 0).trimmed();
    if (failed > 0)
        line += Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "; %1 outside:")).arg(failed);
    double y = 19;
    y = WriteWrapped(y, m_page.TitleFont, line);
    if (!outside.isEmpty())
        y = WriteWrapped(y, m_page.TextFont, outside.join(QStringLiteral(", ")));
    m_shift = std::ceil(y + 1 - 19); // whole millimetres keep the layout on its grid
}

void TSurveyLayout::Notes()
{
    QStringList notes;
    notes << Tr(QT_TRANSLATE_NOOP(
        "zandavo::SurveyPrint",
        "Key: XX beside a measure: outside its limits; grey row: outside, of severity 1 "
        "(orange on screen); black row: outside, of severity 2 (yellow on screen). XX "
        "beside a circle: error circle above 0.10 m. A bar under a reading: 0.5 mm for "
        "every change after the first. Lengths in metres; angles in degrees (\u00B0) "
        "unless the column says otherwise."));
    const TCourseTypeInfo &row = CourseTypeInfo(m_element.courseType);
    QStringList options;
    if (row.jumpDirection)
        options << Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "Jump direction: %1"))
                       .arg(TUserTexts::Text(JumpDirectionListKey(m_element.jumpDirection)));
    if (row.cableDirection)
        options << Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "Cable direction: %1"))
                       .arg(TUserTexts::Text(CableDirectionListKey(m_element.cableDirection)));
    if (m_element.mode == hmPolar || m_element.mode == hmXY)
        options << Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint",
                                        "Add buoy radius to polar distance: %1"))
                       .arg(m_element.useBuoyRadius
                                ? Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "yes"))
                                : Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "no")));
    if (!options.isEmpty())
        notes << Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "Options: %1"))
                     .arg(options.join(QStringLiteral("; ")));
    QStringList comments;
    for (const std::string &comment : m_element.comments)
        if (const QString text = TFileText::ToDisplay(comment).trimmed(); !text.isEmpty())
            comments << text;
    if (!comments.isEmpty())
        notes << Tr(QT_TRANSLATE_NOOP("zandavo::SurveyPrint", "Comments: %1"))
                     .arg(comments.join(QStringLiteral(" / ")));

    const TPrintFont &font = m_page.SmallFont;
    const double lineHeight = m_page.TextHeight(font) / m_page.PixelsPerMm();
    // Lines needed, at most: the wrapped rows of every note.
    int rows = 0;
    const double width = m_page.XPixels(std::min(m_page.PrintableWidthMm(), 210.0) - 2 * kLeft);
    for (const QString &note : notes)
        rows += int(TTextPrint::WrappedRows(note, int(width) - 2, [&](const QString &t) {
                        return m_page.TextWidth(font, t);
                    }).size());
    double y = LowestOnPage(m_currentPage) + 1.5;
    if (y + rows * lineHeight > m_bottom) {
        GoToPage(m_currentPage + 1);
        y = kContinuedTop;
    }
    for (const QString &note : notes)
        y = WriteWrapped(y, font, note);
    m_notesPage = m_currentPage;
    m_notesBottom = y;
}

void TSurveyLayout::Sketch()
{
    if (CourseTypeInfo(m_element.courseType).sketchPage == TSketchPage::LandscapePage) {
        m_page.EndPage();
        PrintSketchPage(m_page, m_element, m_content.caption, m_content.decimalSeparator);
        return;
    }
    const double below = LowestOnPage(m_currentPage) + 1;
    double top = below > kSketchTop ? below : kSketchTop;
    if (std::min(kSketchHeight, m_bottom - top) < kSmallestSketch) {
        GoToPage(m_currentPage + 1);
        top = kOwnPageSketchTop;
    }
    const int left = m_page.XPixels(10);
    const int topPixels = m_page.YPixels(top);
    const int width =
        std::min(m_page.PhysicalWidthPixels(), m_page.PrintableWidthPixels()) - 2 * left;
    const int height =
        std::min(m_page.YPixels(kSketchHeight), m_page.YPixels(m_bottom) - topPixels);
    const QRect area(left, topPixels, width, height);
    RecordSketch(m_page,
                 TSurveySketch(m_element, m_content.decimalSeparator)
                     .DrawCourse(*m_page.Canvas(), area, kSketchFontSize),
                 kSketchFontSize);
    TPrintItem item;
    item.kind = TPrintItem::ikSketch;
    const double ppmm = m_page.PixelsPerMm();
    item.mm = QRectF(area.x() / ppmm, area.y() / ppmm, area.width() / ppmm, area.height() / ppmm);
    m_page.Record(item);
    m_page.EndPage();
}

} // namespace

TSurveyPrintContent MakeSurveyPrintContent(const TSurveyElement &e, const QString &caption,
                                           char decimalSeparator)
{
    TSurveyPrintContent content;
    content.caption = caption;
    if (e.surveyDateTime > 0)
        content.surveyDateTime =
            ShortDateLongTime(SurveyDateTimeToQt(e.surveyDateTime), QStringLiteral(" "));
    content.panel = BuildPanelTexts(e, decimalSeparator);
    content.points = BuildPointsTable(e, decimalSeparator);
    content.measures = BuildResultsTable(e, decimalSeparator);
    content.element = &e;
    content.decimalSeparator = decimalSeparator;
    return content;
}

void PrintSurvey(THomologationPrint &page, const TSurveyPrintContent &content)
{
    if (!content.element)
        return;
    TSurveyLayout(page, content).Run();
}

} // namespace zandavo
