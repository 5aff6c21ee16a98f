#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

#include "CorrectionsPrint.h"
#include "CourseLayouts.h"
#include "HomologationPrint.h"
#include "PointsHomoNames.h"
#include "PrintTestSupport.h"
#include "SettingOut.h"
#include "SurveyComparison.h"
#include "SurveyResults.h"
#include "SurveySketch.h"

namespace zandavo {
namespace {

// A 6-buoy slalom with S1 half a metre and B5 a quarter of a metre off their places, across the
// course.
TSurveyElement MovedSlalom()
{
    TSurveyElement e = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal, 0.6L, {30, 20});
    const long double c = std::cos(0.6L), s = std::sin(0.6L);
    e.points[kPointS1].reading[0] += -0.5L * s;
    e.points[kPointS1].reading[1] += 0.5L * c;
    e.points[kPointB5].reading[0] += 0.25L * s;
    e.points[kPointB5].reading[1] += -0.25L * c;
    CalculateResults(e);
    return e;
}

// Arrows run from a moved point's mark to its cross (its exact place), as long as the drawn
// deviation; a point at its place gets none, and the arrows are drawn only when asked for.
TEST(CorrectionArrows, FromTheMarkToTheExactPlace)
{
    const TSurveyElement e = MovedSlalom();
    QImage device(16, 16, QImage::Format_RGB32);
    device.setDotsPerMeterX(std::lround(600 / 0.0254));
    device.setDotsPerMeterY(std::lround(600 / 0.0254));
    const QRect area(280, 560, 6300, 4100);
    TSurveySketch sketch(e);
    const auto plain = sketch.PlainCourseItems(device, area, 12);
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(),
                             [](const TSketchItem &i) { return i.kind == TSketchItem::skArrow; }));
    sketch.SetCorrectionArrows(true);
    const auto items = sketch.PlainCourseItems(device, area, 12);
    const double mm = 600 / 25.4;
    std::map<int, QLineF> arrows;
    for (const TSketchItem &i : items)
        if (i.kind == TSketchItem::skArrow)
            arrows[i.index] = QLineF(i.at, i.anchor);
    ASSERT_EQ(arrows.size(), 2u);
    for (const auto &[index, drawn] : {std::pair{kPointS1, 5.0}, std::pair{kPointB5, 2.5}}) {
        ASSERT_TRUE(arrows.count(index)) << index;
        const QLineF arrow = arrows[index];
        EXPECT_NEAR(arrow.length(), drawn * mm, 1.0) << index;
        EXPECT_NEAR(arrow.dx(), 0, 1.0) << index; // across the course only
        for (const TSketchItem &i : items) {
            if (i.index == index && i.kind == TSketchItem::skMark) {
                EXPECT_EQ(i.at, arrow.p1().toPoint());
            }
            if (i.index == index && i.kind == TSketchItem::skCross) {
                EXPECT_EQ(i.at, arrow.p2().toPoint());
            }
        }
    }
}

// The Corrections page lists the moves with the measures they fix, over a sketch with arrows;
// the setting-out sheet of a typed station set-up and the comparison page print their tables.
TEST(CorrectionsPrint, PagesInAPdf)
{
    const TSurveyElement moved = MovedSlalom();
    TSurveyElement before = test::ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    before.UpdateResults();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fix.pdf"));
    std::vector<TPrintItem> recorded;
    {
        THomologationPrint page(TPrintTarget::Pdf, pdf, nullptr);
        page.SetRecorder(&recorded);
        PrintDocument(page, [&](THomologationPrint &p) {
            PrintCorrectionsPage(p, moved, QStringLiteral("Slalom"));
            PrintSettingOutSheet(p,
                                 SettingOutFromStations(ctClassicSlalom, auDecimalDegrees,
                                                        {TPlanePoint{-20, -50},
                                                         TPlanePoint{130, -40}, std::nullopt}),
                                 QStringLiteral("Slalom"));
            PrintComparisonPage(p, CompareSurveys(before, moved), QStringLiteral("2025"),
                                QStringLiteral("2026"));
        });
    }
    const std::vector<test::TPdfPage> pages = test::PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_GT(pages[1].width, pages[1].height); // the sheet is landscape
    const QString corrections = test::PdfText(pdf, 1, 1);
    EXPECT_TRUE(corrections.contains(QStringLiteral("Slalom - Corrections")));
    EXPECT_TRUE(corrections.contains(QRegularExpression(QStringLiteral("S1 +0.000 +0.500 +0.500"))))
        << corrections.toStdString();
    EXPECT_EQ(test::ItemsOfKind(recorded, TPrintItem::ikSketchMark, 1).empty(), false);
    const QString sheet = test::PdfText(pdf, 2, 2);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Station 2 at X 130.000, Y -40.000: sight station 1 "
                                              "and set the reading to 0.0000")))
        << sheet.toStdString();
    const QString comparison = test::PdfText(pdf, 3, 3);
    EXPECT_TRUE(comparison.contains(QRegularExpression(QStringLiteral("S1 +27.000 +11.500"))))
        << comparison.toStdString();
    // No text overprints another on the pages.
    const auto texts = test::ItemsOfKind(recorded, TPrintItem::ikText);
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            if (texts[a].page == texts[b].page && !texts[a].text.isEmpty()
                && !texts[b].text.isEmpty()) {
                EXPECT_FALSE(texts[a].ink.intersects(texts[b].ink))
                    << texts[a].text.toStdString() << " / " << texts[b].text.toStdString();
            }
}

} // namespace
} // namespace zandavo
