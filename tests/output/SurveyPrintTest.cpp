#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>

#include "CourseLayouts.h"
#include "HomologationPrint.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "PrintTestSupport.h"
#include "SurveyDateTime.h"
#include "SurveyPrint.h"
#include "SurveySketch.h"
#include "TGridCaptions.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace zandavo {
namespace {

using test::ElementAtLayout;
using test::ItemsOfKind;

TSurveyElement Recalculated(TSurveyElement e)
{
    CalculateResults(e);
    return e;
}

// The survey printed alone into a PDF; what was drawn, in millimetres.
std::vector<TPrintItem> Printed(const TSurveyPrintContent &content, int *pages = nullptr)
{
    QTemporaryDir folder;
    std::vector<TPrintItem> items;
    THomologationPrint page(TPrintTarget::Pdf, folder.filePath("survey.pdf"), nullptr);
    page.SetRecorder(&items);
    page.BeginDoc();
    PrintSurvey(page, content);
    EXPECT_FALSE(page.PageOpen()) << "the layout ends its pages";
    page.EndDoc();
    if (pages)
        *pages = static_cast<int>(test::PdfPages(folder.filePath("survey.pdf")).size());
    return items;
}

std::vector<TPrintItem> Printed(const TSurveyElement &e)
{
    return Printed(MakeSurveyPrintContent(e, "file.hom - element"));
}

const TPrintItem *Text(const std::vector<TPrintItem> &items, const QString &text, int page = 0)
{
    for (const TPrintItem &item : items)
        if (item.kind == TPrintItem::ikText && item.text == text
            && (page == 0 || item.page == page))
            return &item;
    return nullptr;
}

constexpr double kPixel = 25.4 / 600;

// Where TextOutMm puts the text written at mm: the nearest pixel, then one pixel on.
double At(double mm) { return (std::nearbyint(mm / kPixel) + 1) * kPixel; }
// Table cells write their texts one more pixel right and down.
double InCell(double mm) { return At(mm) + kPixel; }

// How far the overall result under the title moves page 1 down, in whole millimetres: where
// "Survey date & time" stands below 19 mm.
double ShiftOf(const std::vector<TPrintItem> &items)
{
    const TPrintItem *date = Text(items, "Survey date & time");
    EXPECT_NE(date, nullptr);
    return date ? std::nearbyint(date->mm.top() - At(19)) : 0;
}

TEST(SurveyPrint, SettingsBlock)
{
    TSurveyElement slalom = Recalculated(ElementAtLayout(ctClassicSlalom, 0, hlNormal));
    slalom.mode = hm3Stations;
    slalom.stationDistances = {120.5L, 240.25L, 119.75L};
    auto items = Printed(slalom);
    // No survey date: the caption alone.
    const double shift = ShiftOf(items);
    EXPECT_GE(shift, 6); // the overall result in the title's size
    const TPrintItem *date = Text(items, "Survey date & time");
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->mm.left(), At(12), 1e-6);
    EXPECT_NEAR(date->mm.top(), At(19 + shift), 1e-6);
    for (const TPrintItem &item : ItemsOfKind(items, TPrintItem::ikText))
        EXPECT_FALSE(std::abs(item.mm.top() - At(19 + shift)) < 1e-6
                     && std::abs(item.mm.left() - At(46)) < 1e-6)
            << item.text.toStdString();
    const std::pair<QString, QPointF> expected[] = {
        {"Homologation level", {12, 23}},
        {"Normal", {46, 23}},
        {"Homologation mode", {12, 27}},
        {"3 stations", {46, 27}},
        {"Angle unit", {12, 31}},
        {"Grades", {46, 31}},
        {"X-Axis:", {12, 35}},
        {"MG1G2-MG3G4", {46, 35}},
        {"Distances", {81, 19}},
        {"St1-St2", {81, 23}},
        {"  120.500", {92, 23}},
        {"St2-St3", {81, 27}},
        {"  119.750", {92, 27}},
        {"St1-St3", {81, 31}},
        {"  240.250", {92, 31}},
    };
    for (const auto &[text, at] : expected) {
        const TPrintItem *item = Text(items, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        EXPECT_NEAR(item->mm.left(), At(at.x()), 1e-6) << text.toStdString();
        EXPECT_NEAR(item->mm.top(), At(at.y() + shift), 1e-6) << text.toStdString();
    }

    slalom.surveyDateTime = EncodeDateTime(2025, 7, 14, 9, 5);
    items = Printed(slalom);
    int atValue = 0;
    for (const TPrintItem &item : ItemsOfKind(items, TPrintItem::ikText))
        atValue += std::abs(item.mm.top() - At(19 + shift)) < 1e-6
                   && std::abs(item.mm.left() - At(46)) < 1e-6;
    EXPECT_EQ(atValue, 1);

    // The meter tables: calculation mode, theodolite distances, no St1-St3.
    TSurveyElement tables = Recalculated(ElementAtLayout(ctDirectMethodTables, 0, hlNormal));
    tables.stationDistances = {20, NoValue, 20};
    items = Printed(tables);
    EXPECT_NE(Text(items, "Calcul mode"), nullptr);
    EXPECT_NE(Text(items, "T1-T2"), nullptr);
    EXPECT_NE(Text(items, "T2-T3"), nullptr);
    EXPECT_EQ(Text(items, "St1-St3"), nullptr);
    EXPECT_EQ(Text(items, "Homologation mode"), nullptr);
}

TEST(SurveyPrint, EditBarsAndCircleMarks)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctClassicSlalom, 0, hlNormal));
    e.mode = hm3Stations;
    const int g1 = 4;
    e.points[g1].editCounters = {3, 1, 0}; // changed three times, once, never
    e.points[g1].circle = 0.15L;
    const TSurveyPrintContent content = MakeSurveyPrintContent(e, "f - e");
    int row = 0;
    while (content.points.rowPoint[row] != g1)
        ++row;
    const auto items = Printed(content);
    const double top = 40 + ShiftOf(items) + 4 * row;
    int bars = 0;
    for (const TPrintItem &line : ItemsOfKind(items, TPrintItem::ikLine)) {
        if (std::abs(line.mm.top() - (top + 3.8)) > 1e-9)
            continue;
        ++bars;
        EXPECT_NEAR(line.mm.left(), 28, 1e-9); // the left edge of "Station 1"
        EXPECT_NEAR(line.mm.width(), 1.0, 1e-9);
    }
    EXPECT_EQ(bars, 1);

    const TPrintItem *mark = nullptr;
    const TPrintItem *circle = nullptr;
    // Kept in a variable: the pointers below must outlive the loop.
    const std::vector<TPrintItem> texts = ItemsOfKind(items, TPrintItem::ikText);
    for (const TPrintItem &text : texts) {
        if (std::abs(text.mm.top() - InCell(top)) > 1e-6)
            continue;
        if (text.text == "XX")
            mark = &text;
        if (text.text == "    0.150")
            circle = &text;
    }
    ASSERT_TRUE(mark && circle);
    EXPECT_NEAR(mark->mm.right(), At(103) - 3 * kPixel, 1e-6); // two pixels inside the table
    EXPECT_LT(circle->mm.right(), mark->mm.left());
}

// The points table is written in one size, the smallest any of its cells needs; the meter
// tables give the room of the columns they do not show to "Up" and "Down".
TEST(SurveyPrint, PointsTableInOneSizeAndTablesColumns)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctClassicSlalom, 0, hlNormal));
    e.mode = hm3Stations;
    e.points[4].reading[0] = 1234567.891L; // one long reading needs a smaller size
    const TSurveyPrintContent content = MakeSurveyPrintContent(e, "f - e");
    const auto items = Printed(content);
    const double top = 40 + ShiftOf(items);
    const double bottom = top + 4 * double(content.points.rows.size());
    std::set<long> heights;
    int cells = 0;
    for (const TPrintItem &text : ItemsOfKind(items, TPrintItem::ikText, 1)) {
        if (text.mm.left() < 12 || text.mm.right() > 103 || text.mm.top() < top
            || text.mm.top() > bottom || text.text.isEmpty())
            continue;
        ++cells;
        heights.insert(std::lround(text.mm.height() * 1000));
    }
    EXPECT_GT(cells, 100);
    EXPECT_EQ(heights.size(), 1u);
    const TPrintItem *station = Text(items, "Station 1 (gon)"); // with the element's angle unit
    ASSERT_NE(station, nullptr);
    EXPECT_LT(station->mm.height(), 3.4); // smaller than Arial 8 (3.7 mm)

    const auto cellWidths = [](const std::vector<TPrintItem> &printed, double top) {
        std::vector<double> widths;
        for (const TPrintItem &cell : ItemsOfKind(printed, TPrintItem::ikRectangle, 1))
            if (std::abs(cell.mm.top() - top) < 1e-6 && cell.mm.left() < 100)
                widths.push_back(cell.mm.width());
        return widths;
    };
    const TSurveyElement tables = Recalculated(ElementAtLayout(ctDirectMethodTables, 0, hlNormal));
    const auto printedTables = Printed(tables);
    const std::vector<double> widths = cellWidths(printedTables, 44 + ShiftOf(printedTables));
    ASSERT_EQ(widths.size(), 3u); // point, Up, Down
    EXPECT_NEAR(widths[1], widths[2], 1e-6);
    EXPECT_NEAR(widths[0] + widths[1] + widths[2], 105 - 2 - 12, 1e-6);
}

// A measures grid of n rows with texts naming each row (rows of no measure of the catalogue).
TSurveyPrintContent WithMeasureRows(int n)
{
    static const TSurveyElement e = Recalculated(ElementAtLayout(ctClassicTrick, 0, hlNormal));
    TSurveyPrintContent content = MakeSurveyPrintContent(e, "f - e");
    content.measures.rows.resize(n);
    content.measures.rowMesure.assign(std::size_t(n), 0);
    for (int r = 0; r < n; ++r)
        content.measures.rows[r][0].text = "row " + std::to_string(r);
    return content;
}

// However long, the measures keep every column (value, exact, limits) in one block that continues
// on the next pages under its header row; nothing is left out.
TEST(SurveyPrint, LongMeasuresGridKeepsEveryColumnOverPages)
{
    for (const int n : {35, 37, 100}) {
        TSurveyPrintContent content = WithMeasureRows(n);
        for (int r = 1; r < n; ++r)
            for (int c = 1; c < 5; ++c)
                content.measures.rows[r][c].text = std::to_string(r * 10 + c);
        const auto items = Printed(content);
        const double shift = ShiftOf(items);
        int page = 1;
        double lastTop = 0;
        for (int r = 1; r < n; ++r) {
            const TPrintItem *item = Text(items, QString("row %1").arg(r));
            ASSERT_NE(item, nullptr) << n << " rows, row " << r;
            EXPECT_NEAR(item->mm.left(), InCell(105), 1e-6) << n << " rows, row " << r;
            if (item->page == 1) {
                EXPECT_NEAR(item->mm.top(), InCell(20 + shift + 4 * r), 1e-6) << n << ", " << r;
            } else if (item->page != page) {
                // A continued block starts under its header row again.
                EXPECT_NEAR(item->mm.top(), InCell(24), 1e-6) << n << " rows, row " << r;
                EXPECT_NE(Text(items, "Mesures (m)", item->page), nullptr);
            } else {
                EXPECT_NEAR(item->mm.top(), lastTop + 4, 2 * kPixel);
            }
            page = item->page;
            lastTop = item->mm.top();
            for (int c = 1; c < 5; ++c)
                EXPECT_NE(Text(items, QString::number(r * 10 + c), page), nullptr) << r << "," << c;
        }
        EXPECT_EQ(page > 1, n == 100);
    }

    // A group caption near the foot of a page goes over with its first two rows.
    int caption = 1;
    while (MesuresHomo[std::size_t(caption)].kind != mkCaption)
        ++caption;
    int lastOnFirst = 0;
    for (const TPrintItem &t : ItemsOfKind(Printed(WithMeasureRows(100)), TPrintItem::ikText, 1))
        if (t.text.startsWith("row "))
            lastOnFirst = std::max(lastOnFirst, t.text.mid(4).toInt());
    for (int at = lastOnFirst - 2; at <= lastOnFirst; ++at) {
        TSurveyPrintContent content = WithMeasureRows(100);
        content.measures.rowMesure[std::size_t(at)] = caption;
        const auto items = Printed(content);
        const TPrintItem *heading =
            Text(items, TGridCaptions::MeasureCell(content.measures, at, 0));
        ASSERT_NE(heading, nullptr) << at;
        for (const int r : {at + 1, at + 2}) {
            const TPrintItem *row = Text(items, QString("row %1").arg(r));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->page, heading->page) << "caption at " << at << ", row " << r;
        }
        EXPECT_EQ(heading->page, at == lastOnFirst - 2 ? 1 : 2) << at;
    }
}

double SketchTop(const std::vector<TPrintItem> &items, int *page = nullptr)
{
    const auto sketches = ItemsOfKind(items, TPrintItem::ikSketch);
    EXPECT_EQ(sketches.size(), 1u);
    if (page && !sketches.empty())
        *page = sketches[0].page;
    return sketches.empty() ? 0 : sketches[0].mm.top();
}

TEST(SurveyPrint, SketchBelowTheTablesOrOnItsOwnPage)
{
    // A short survey: the sketch at 180 mm.
    int page = 0;
    EXPECT_NEAR(SketchTop(Printed(WithMeasureRows(20)), &page), 180, 0.05);
    EXPECT_EQ(page, 1);
    // Tables and notes reaching lower push it down to just under them, or to the next page.
    for (const int rows : {42, 100}) {
        const auto items = Printed(WithMeasureRows(rows));
        const double top = SketchTop(items, &page);
        double lowest = 0;
        for (const TPrintItem &item : items)
            if (item.page == page && item.kind != TPrintItem::ikPage
                && item.kind != TPrintItem::ikFooter && item.kind != TPrintItem::ikSketch
                && item.kind != TPrintItem::ikSketchText && item.kind != TPrintItem::ikSketchMark)
                lowest = std::max(lowest, item.mm.bottom());
        EXPECT_GT(top, 180) << rows;
        EXPECT_NEAR(top, lowest + 1, 0.5) << rows;
        EXPECT_EQ(page, rows == 42 ? 1 : 2) << rows;
    }

    struct TCase {
        TCourseType course;
        int sketchPage;
        bool landscape;
    };
    // The tables of these courses run over two pages; the sketch follows them.
    for (const TCase c : {TCase{ctCableski4, 2, false}, TCase{ctCableski, 3, true},
                          TCase{ctClassicSlalom8, 3, true}, TCase{ctDisabledSlalom8, 0, true}}) {
        const auto printed = Printed(Recalculated(ElementAtLayout(c.course, 0, hlNormal)));
        SketchTop(printed, &page);
        const auto pages = ItemsOfKind(printed, TPrintItem::ikPage);
        ASSERT_FALSE(pages.empty());
        if (c.sketchPage) {
            EXPECT_EQ(page, c.sketchPage) << int(c.course);
        }
        EXPECT_EQ(page, int(pages.size())) << "the sketch comes last";
        EXPECT_EQ(pages.back().orientation == TPageOrientation::Landscape, c.landscape)
            << int(c.course);
    }
}

// The disabled 8-buoy slalom's measures run past the sheet: they continue on a page of their own
// under the page header and the grid's header row.
TEST(SurveyPrint, LongTableContinuesOnTheNextPage)
{
    const TSurveyElement e = Recalculated(ElementAtLayout(ctDisabledSlalom8, 0, hlNormal));
    const TSurveyPrintContent content = MakeSurveyPrintContent(e, "f - e");
    int pdfPages = 0;
    const auto items = Printed(content, &pdfPages);
    const auto pages = ItemsOfKind(items, TPrintItem::ikPage);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pdfPages, int(pages.size()));
    EXPECT_EQ(pages[1].orientation, TPageOrientation::Portrait);
    EXPECT_NE(Text(items, "Zandavo - f - e", 2), nullptr);
    EXPECT_NE(Text(items, "Mesures (m)", 2), nullptr);
    EXPECT_EQ(pages.back().orientation, TPageOrientation::Landscape);
    // Every row is printed once, and nothing below the bottom margin.
    for (std::size_t r = 1; r < content.measures.rows.size(); ++r) {
        const std::string &caption = content.measures.rows[r][0].text;
        int found = 0;
        for (const TPrintItem &item : ItemsOfKind(items, TPrintItem::ikText))
            found += item.text.toStdString() == caption;
        EXPECT_GE(found, 1) << caption;
    }
    // No page's measures end with a group caption: it goes over with its rows.
    std::set<QString> captions;
    for (int r = 1; r < int(content.measures.rows.size()); ++r)
        if (MesuresHomo[std::size_t(content.measures.rowMesure[std::size_t(r)])].kind == mkCaption)
            captions.insert(TGridCaptions::MeasureCell(content.measures, r, 0));
    ASSERT_FALSE(captions.empty());
    for (int p = 1; p < int(pages.size()); ++p) {
        // The items of the page are kept while the last one is looked at after the loop.
        const std::vector<TPrintItem> texts = ItemsOfKind(items, TPrintItem::ikText, p);
        const TPrintItem *last = nullptr;
        for (const TPrintItem &item : texts)
            if (std::abs(item.mm.left() - InCell(105)) < 1e-6
                && (!last || item.mm.top() > last->mm.top()))
                last = &item;
        if (last) {
            EXPECT_FALSE(captions.count(last->text))
                << "page " << p << ": " << last->text.toStdString();
        }
    }
    for (const TPrintItem &item : items)
        if (item.kind != TPrintItem::ikPage && item.kind != TPrintItem::ikFooter) {
            EXPECT_LE(item.mm.bottom(), pages[item.page - 1].mm.height() - 12 + 2 * kPixel)
                << item.text.toStdString();
        }
}

// Every course type prints each measure's value, exact value and limits (the video jump its
// buoys' X and Y), and says how many measures are within tolerance under the title.
TEST(SurveyPrint, EveryCourseTypePrintsItsValuesAndLimits)
{
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        SCOPED_TRACE(testing::Message()
                     << "course " << int(c.courseType) << " variant " << c.variant);
        TSurveyElement e = Recalculated(ElementAtLayout(c.courseType, c.variant, hlNormal));
        const TSurveyPrintContent content = MakeSurveyPrintContent(e, "f - e");
        const auto items = Printed(content);
        std::multiset<QString> printed;
        for (const TPrintItem &t : ItemsOfKind(items, TPrintItem::ikText))
            printed.insert(t.text);
        for (int r = 1; r < int(content.measures.rows.size()); ++r)
            for (int col = 1; col < TResultsTable::kColumnCount; ++col) {
                const QString cell = TGridCaptions::MeasureCell(content.measures, r, col);
                if (!cell.trimmed().isEmpty()) {
                    EXPECT_TRUE(printed.count(cell))
                        << "row " << r << " column " << col << " [" << cell.toStdString() << "]";
                }
            }
        if (e.checkedCount > 0) {
            const QString result = QStringLiteral("%1 of %2 measures within tolerance")
                                       .arg(e.checkedCount - e.failedSeverity1 - e.failedSeverity2)
                                       .arg(e.checkedCount);
            const auto first = ItemsOfKind(items, TPrintItem::ikText, 1);
            ASSERT_GE(first.size(), 3u);
            EXPECT_TRUE(first[2].text.startsWith(result)) << first[2].text.toStdString();
            EXPECT_NEAR(first[2].mm.height(), first[0].mm.height(), 1e-6); // the title's size
        }
    }
}

// Containment that also holds for lines and empty texts (rectangles without area).
bool Inside(const QRectF &outer, const QRectF &inner)
{
    const QRectF r = inner.normalized();
    return r.left() >= outer.left() - 1e-6 && r.top() >= outer.top() - 1e-6
           && r.right() <= outer.right() + 1e-6 && r.bottom() <= outer.bottom() + 1e-6;
}

// Whether the glyphs of two texts touch.
bool Overlap(const TPrintItem &a, const TPrintItem &b) { return a.ink.intersects(b.ink); }

// Whatever the course and mode: nothing runs off the page, no text is written over another, the
// tables leave each other and the sketch alone.
TEST(SurveyPrint, NothingOffThePageOrOverprinted)
{
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        const TSurveyElement base =
            Recalculated(ElementAtLayout(c.courseType, c.variant, hlNormal));
        std::vector<THomoMode> modes = {base.mode};
        if (c.courseType != ctDirectMethodTables)
            modes = {hmPolar, hm3Stations, hmStations12, hmXY, hmGPS};
        for (const THomoMode mode : modes) {
            TSurveyElement e = base;
            e.mode = mode;
            e.surveyDateTime = EncodeDateTime(2025, 12, 24, 23, 59, 59);
            e.stationDistances = {1234.5678L, 2345.678L, 999.999L};
            for (const int i : PointsOfCourse(e.courseType, false))
                e.points[i].circle = i % 3 ? 0.25L : NoValue;
            const auto items = Printed(e);
            SCOPED_TRACE(testing::Message() << "course " << int(c.courseType) << " variant "
                                            << c.variant << " mode " << int(mode));
            const auto pages = ItemsOfKind(items, TPrintItem::ikPage);
            for (const TPrintItem &item : items) {
                if (item.kind == TPrintItem::ikPage)
                    continue;
                const QRectF page = pages[item.page - 1].mm;
                EXPECT_TRUE(Inside(page, item.mm))
                    << item.text.toStdString() << " kind " << int(item.kind) << " at "
                    << item.mm.left() << "," << item.mm.top() << " " << item.mm.width() << "x"
                    << item.mm.height();
            }
            // The sketch's texts count too: none over another text or over a point mark.
            auto texts = ItemsOfKind(items, TPrintItem::ikText);
            const auto sketchTexts = ItemsOfKind(items, TPrintItem::ikSketchText);
            texts.insert(texts.end(), sketchTexts.begin(), sketchTexts.end());
            EXPECT_FALSE(sketchTexts.empty());
            for (const TPrintItem &mark : ItemsOfKind(items, TPrintItem::ikSketchMark))
                for (const TPrintItem &text : texts) {
                    if (text.page == mark.page) {
                        EXPECT_FALSE(text.mm.intersects(mark.mm)) << text.text.toStdString();
                    }
                }
            for (std::size_t a = 0; a < texts.size(); ++a)
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    if (texts[a].page == texts[b].page) {
                        EXPECT_FALSE(Overlap(texts[a], texts[b]))
                            << texts[a].text.toStdString() << " / " << texts[b].text.toStdString();
                    }
            for (const TPrintItem &sketch : ItemsOfKind(items, TPrintItem::ikSketch))
                for (const TPrintItem &item : items)
                    if (item.page == sketch.page && item.kind != TPrintItem::ikPage
                        && item.kind != TPrintItem::ikSketch
                        && item.kind != TPrintItem::ikSketchText
                        && item.kind != TPrintItem::ikSketchMark && item.mm.top() > 18.5) {
                        EXPECT_FALSE(sketch.mm.intersects(item.mm.normalized()))
                            << item.text.toStdString();
                    }
            // The points table ends before the measures begin.
            double pointsRight = 0, measuresLeft = 1000;
            for (const TPrintItem &cell : ItemsOfKind(items, TPrintItem::ikRectangle, 1)) {
                if (cell.mm.left() < 100)
                    pointsRight = std::max(pointsRight, cell.mm.right());
                else
                    measuresLeft = std::min(measuresLeft, cell.mm.left());
            }
            EXPECT_LT(pointsRight, measuresLeft);
        }
    }
}

// The words of a page as pdftotext -bbox finds them, in millimetres.
std::vector<std::pair<QString, QRectF>> PdfWords(const QString &pdf, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)<"));
    std::vector<std::pair<QString, QRectF>> words;
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    constexpr double kMmPerPoint = 25.4 / 72;
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        words.emplace_back(m.captured(5),
                           QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
        QRectF &r = words.back().second;
        r = QRectF(r.topLeft() * kMmPerPoint, r.size() * kMmPerPoint);
    }
    return words;
}

// The sketch pages of the classic slalom, the 8-buoy slalom and the cableski course, with points
// off their places and failing measures, rendered for a look (build/rendered). In the PDF no two
// words overlap (pdftotext -bbox), and every coloured dot of a surveyed point can be seen on the
// rendered page: no verdict box or text hides it.
TEST(SurveyPrint, SketchPagesLegibleAndRendered)
{
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    const std::pair<TCourseType, const char *> courses[] = {{ctClassicSlalom, "slalom"},
                                                            {ctClassicSlalom8, "slalom8"},
                                                            {ctCableski, "cableski"}};
    for (const auto &[course, name] : courses) {
        TSurveyElement e = ElementAtLayout(course, 0, hlRanking);
        // Buoys off their places: a skier buoy a metre across, guide buoys a little along.
        int k = 0;
        for (const int i : PointsOfCourse(course, false)) {
            if (PointsHomo[i].kind == pkSkierBuoy && k++ < 2)
                e.points[i].reading[1] += k == 1 ? 1.0L : -0.4L;
            else if (PointsHomo[i].kind == pkGuideBuoy && k++ < 6)
                e.points[i].reading[0] += 0.3L;
        }
        e = Recalculated(e);
        ASSERT_GT(e.failedCount, 0) << name;
        const QString pdf = folder + QStringLiteral("/sketch-page-%1.pdf").arg(name);
        std::vector<TPrintItem> items;
        {
            THomologationPrint page(TPrintTarget::Pdf, pdf, nullptr);
            page.SetRecorder(&items);
            page.BeginDoc();
            PrintSketchPage(page, e, QStringLiteral("courses.hom - ") + name);
            page.EndDoc();
        }
        SCOPED_TRACE(name);
        const auto words = PdfWords(pdf, 1);
        ASSERT_GT(words.size(), 20u);
        for (std::size_t a = 0; a < words.size(); ++a)
            for (std::size_t b = a + 1; b < words.size(); ++b) {
                // Font boxes reach above and below the glyphs: lines of a block touch.
                const QRectF ra = words[a].second.adjusted(0, 0.3, 0, -0.3);
                const QRectF rb = words[b].second.adjusted(0, 0.3, 0, -0.3);
                EXPECT_FALSE(ra.intersects(rb))
                    << words[a].first.toStdString() << " / " << words[b].first.toStdString();
            }

        constexpr int kDpi = 100;
        const QString png = folder + QStringLiteral("/sketch-page-%1").arg(name);
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, png});
        ASSERT_TRUE(render.waitForFinished(60000));
        const QImage image(png + ".png");
        ASSERT_FALSE(image.isNull());
        int marks = 0;
        for (const TPrintItem &mark : ItemsOfKind(items, TPrintItem::ikSketchMark)) {
            const QColor colour = mark.colour;
            if (colour == QColor(Qt::white) || colour == QColor(Qt::black))
                continue;
            ++marks;
            const QRect box((mark.mm.topLeft() * kDpi / 25.4).toPoint(),
                            (mark.mm.bottomRight() * kDpi / 25.4).toPoint());
            int seen = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const int difference = std::abs(c.red() - colour.red())
                                           + std::abs(c.green() - colour.green())
                                           + std::abs(c.blue() - colour.blue());
                    seen += difference < 90;
                }
            EXPECT_GE(seen, 4) << "the dot at " << mark.mm.left() << "," << mark.mm.top();
        }
        EXPECT_GT(marks, 10);
    }
}

TEST(SurveyPrint, AudioSlalomRopeTableMarksBadWidths)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctAudioSlalom, 0, hlNormal));
    for (auto &widths : e.audioRopeDeviations)
        widths = {1.01L, 1.0L};
    e.audioRopeDeviations[2][0] = 0.975L;
    e.audioRopeDeviations[6][1] = 1.045L;
    const auto items = Printed(e);
    const TPrintItem *title = Text(items, "Rope deviations");
    ASSERT_NE(title, nullptr);
    const double x = title->mm.left() - kPixel, y = title->mm.top() - kPixel;
    EXPECT_NEAR(x, 105, kPixel);
    int filled = 0;
    for (const TPrintItem &cell : ItemsOfKind(items, TPrintItem::ikRectangle)) {
        if (!cell.filled || cell.mm.left() < x - 1e-6 || cell.mm.top() < y)
            continue;
        ++filled;
        EXPECT_EQ(cell.colour, QColor(Qt::black));
    }
    EXPECT_EQ(filled, 2);
    int white = 0;
    for (const TPrintItem &text : ItemsOfKind(items, TPrintItem::ikText))
        if (text.colour == QColor(Qt::white) && text.mm.top() > y)
            white += text.text == " 0.975" || text.text == " 1.045" ? 1 : 100;
    EXPECT_EQ(white, 2);
}

} // namespace
} // namespace zandavo

#include "RopeTablesPrint.h"

namespace zandavo {
namespace {

TEST(CableskiPrint, FieldsAndTablesWhereTheDialogPrintsThem)
{
    TSurveyElement e(ctCableski);
    e.cableHeights = {6, 6, 6};
    e.cableLengths = {259, 82, NoValue, NoValue};
    const TCableskiPrintContent content = MakeCableskiPrintContent(e, "f.hom - Cableski");
    QTemporaryDir folder;
    std::vector<TPrintItem> items;
    {
        THomologationPrint page(TPrintTarget::Pdf, folder.filePath("c.pdf"), nullptr);
        page.SetRecorder(&items);
        page.BeginDoc();
        PrintCableskiPage(page, content);
        page.EndDoc();
    }
    EXPECT_EQ(test::PageCountOf(items), 1);
    const std::tuple<QString, double, double> texts[] = {
        {"Zandavo - f.hom - Cableski", 12, 12},
        {"Height A :", 12, 25},
        {"Height C :", 12, 35},
        {"    6.000", 53, 25},
        {"Slalom Axe1-Axe2", 110, 25},
        {"  259.000", 150, 25},
        {"Jump C3-C4", 110, 35},
    };
    // Whether the text stands at (x, y) (a text may occur more than once).
    const auto standsAt = [&](const QString &text, double x, double y) {
        for (const TPrintItem &item : ItemsOfKind(items, TPrintItem::ikText))
            if (item.text == text && std::abs(item.mm.left() - x) < 1e-6
                && std::abs(item.mm.top() - y) < 1e-6)
                return true;
        return false;
    };
    for (const auto &[text, x, y] : texts)
        EXPECT_TRUE(standsAt(text, At(x), At(y))) << text.toStdString();
    // Row r of each grid from 51 + 4.5 r, columns 20, 18, 18, 18 mm wide.
    const std::tuple<QString, double, double> cells[] = {
        {"Ropes", 12, 51},          {"23.770", 32, 55.5}, {"24.070", 68, 55.5},
        {"Speeds", 110, 51},        {"16.08", 130, 60},   {"Jump C3-C4", 110, 51 + 4.5 * 19},
        {"39", 110, 51 + 4.5 * 26},
    };
    for (const auto &[text, x, y] : cells)
        EXPECT_TRUE(standsAt(text, InCell(x), InCell(y))) << text.toStdString();
    EXPECT_EQ(ItemsOfKind(items, TPrintItem::ikRectangle).size(), (12u + 27u) * 4u);
    // Kept in the build tree, to look at.
    const QString rendered = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(rendered);
    QFile::remove(rendered + "/cableski-tables.pdf");
    QFile::copy(folder.filePath("c.pdf"), rendered + "/cableski-tables.pdf");
}

} // namespace
} // namespace zandavo
