#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>

#include "CourseLayouts.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyResults.h"
#include "SurveySketch.h"

namespace zandavo {
namespace {

using test::ElementAtLayout;

// A device of the resolution: only its dots per inch matter to the layout.
QImage Device(int dpi, QSize size = QSize(16, 16))
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    return image;
}

TSurveyElement Recalculated(TSurveyElement e)
{
    e.recalcNeeded = true;
    Recalculate(e);
    return e;
}

const TSketchItem *Find(const std::vector<TSketchItem> &items, TSketchItem::TKind kind, int index)
{
    for (const TSketchItem &item : items)
        if (item.kind == kind && item.index == index)
            return &item;
    return nullptr;
}

int Count(const std::vector<TSketchItem> &items, TSketchItem::TKind kind, int index)
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const TSketchItem &i) {
        return i.kind == kind && i.index == index;
    }));
}

// A landscape sheet's worth of sketch at 600 dpi.
const QRect kArea(280, 560, 6300, 4100);

TEST(Sketch, MarkRadiusIsOneMillimetre)
{
    const TSurveyElement e = Recalculated(ElementAtLayout(ctClassicSlalom, 0, hlNormal));
    for (const auto &[dpi, radius] : {std::pair{96, 4}, std::pair{600, 24}}) {
        const QImage device = Device(dpi);
        const auto items = TSurveySketch(e).PlainCourseItems(device, QRect(0, 0, 2000, 800), 8);
        const TSketchItem *mark = Find(items, TSketchItem::skMark, 4);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->radius, radius) << dpi << " dpi";
    }
}

// Deviations are drawn at 10 mm per metre from the theoretical spot, never more than 1 m; the
// same whichever way round the course was surveyed.
TEST(Sketch, DeviationsMagnifiedAndClamped)
{
    const int g1 = 4, g3 = 6, s1 = 16, s2 = 17;
    const QImage device = Device(600);
    const double mm = 600 / 25.4;
    for (const long double rotation : {0.0L, 3.14159265358979323846L, 0.7L}) {
        TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal, rotation, {40, -30});
        // The course one metre long: G3 and G4 half a metre out at each end once centred.
        const long double c = std::cos(rotation), s = std::sin(rotation);
        for (const int gate : {6, 7}) {
            e.points[gate].reading[0] += c;
            e.points[gate].reading[1] += s;
        }
        // S1 three metres and S2 one metre off across the course.
        e.points[s1].reading[0] += -3 * s;
        e.points[s1].reading[1] += 3 * c;
        e.points[s2].reading[0] += -1 * s;
        e.points[s2].reading[1] += 1 * c;
        e = Recalculated(e);
        const auto items = TSurveySketch(e).PlainCourseItems(device, kArea, 12);
        const auto offset = [&](int index) {
            const TSketchItem *mark = Find(items, TSketchItem::skMark, index);
            const TSketchItem *cross = Find(items, TSketchItem::skCross, index);
            EXPECT_TRUE(mark && cross) << index;
            return mark && cross ? mark->at - cross->at : QPoint();
        };
        SCOPED_TRACE(testing::Message() << "rotation " << double(rotation));
        EXPECT_EQ(offset(g1), QPoint(-std::lround(5 * mm), 0)); // outwards at the start
        EXPECT_EQ(offset(g3), QPoint(std::lround(5 * mm), 0));  // and at the end
        EXPECT_EQ(std::abs(offset(s1).y()), std::lround(10 * mm));
        EXPECT_EQ(offset(s1), offset(s2));
    }
}

TEST(Sketch, CrossesForLinkedOrMissingPointsOnly)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    const int camera = 58, unsurveyed = 17; // "End cam 1" has no sketch link
    ASSERT_EQ(PointsHomo[camera].sketchLink, 0);
    e.points[unsurveyed].reading = {NoValue, NoValue, NoValue};
    e = Recalculated(e);
    const QImage device = Device(600);
    const auto items = TSurveySketch(e).PlainCourseItems(device, kArea, 12);
    EXPECT_EQ(Count(items, TSketchItem::skMark, camera), 1);
    EXPECT_EQ(Count(items, TSketchItem::skCross, camera), 0);
    EXPECT_EQ(Count(items, TSketchItem::skMark, unsurveyed), 0);
    EXPECT_EQ(Count(items, TSketchItem::skCross, unsurveyed), 1);
    EXPECT_EQ(Count(items, TSketchItem::skMark, 4), 1);
    EXPECT_EQ(Count(items, TSketchItem::skCross, 4), 1);
    // The unlinked point stays on its label spot wherever it was surveyed.
    TSurveyElement moved = e;
    moved.points[camera].reading[0] += 5;
    moved = Recalculated(moved);
    const auto again = TSurveySketch(moved).PlainCourseItems(device, kArea, 12);
    EXPECT_EQ(Find(again, TSketchItem::skMark, camera)->at,
              Find(items, TSketchItem::skMark, camera)->at);
}

TEST(Sketch, TrickCourseSpansTenMetresEitherSide)
{
    const TSurveyElement e = Recalculated(ElementAtLayout(ctClassicTrick, 0, hlNormal));
    const QImage device = Device(600);
    const int th = QFontMetrics(SketchFont(12), &device).height();
    const auto items = TSurveySketch(e).PlainCourseItems(device, kArea, 12);
    const double sy = (kArea.height() - 3.0 * th) / 21;
    int checked = 0;
    for (const TSketchItem &item : items) {
        // Trick points have no sketch link: their marks stand on their label spots.
        if (item.kind != TSketchItem::skMark && item.kind != TSketchItem::skCross)
            continue;
        const double y = PointsHomo[item.index].labelY;
        EXPECT_EQ(item.at.y(), kArea.top() + 2 * th + std::lround((y + 10) * sy)) << item.index;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Sketch, VideoJumpDirectionMirrorsThePlan)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctVideoJump, 0, hlNormal));
    const QImage device = Device(600);
    e.jumpDirection = 0;
    ASSERT_FALSE(TSurveySketch(e).Mirrored());
    const auto right = TSurveySketch(e).PlainCourseItems(device, kArea, 12);
    e.jumpDirection = 1;
    ASSERT_TRUE(TSurveySketch(e).Mirrored());
    const auto left = TSurveySketch(e).PlainCourseItems(device, kArea, 12);

    // Partners take each other's side; a point of set B changes side; a camera keeps its side.
    EXPECT_EQ(TSurveySketch(e).SketchLabelY(156), PointsHomo[164].labelY);
    EXPECT_EQ(TSurveySketch(e).SketchLabelY(164), PointsHomo[156].labelY);
    const auto spot = [](const std::vector<TSketchItem> &items, int index) {
        const TSketchItem *cross = Find(items, TSketchItem::skCross, index);
        const TSketchItem *mark = Find(items, TSketchItem::skMark, index);
        return cross ? cross->at : (mark ? mark->at : QPoint(-1, -1));
    };
    const int camera = 172, setB = 180, partner = 156, onAxis = 182; // "20m" lies on Y = 0
    const int sumX = spot(right, camera).x() + spot(left, camera).x();
    for (const int index : {camera, setB, partner, 164, 175, 181})
        EXPECT_NEAR(spot(right, index).x() + spot(left, index).x(), sumX, 1) << index;
    // Sides are seen from the axis (the plan's vertical scale may change with the extent).
    const auto side = [&](const std::vector<TSketchItem> &items, int index) {
        return spot(items, index).y() < spot(items, onAxis).y() ? -1 : 1;
    };
    EXPECT_EQ(side(right, camera), side(left, camera));
    EXPECT_EQ(side(right, setB), -side(left, setB));
    EXPECT_EQ(side(left, partner), side(right, 164));
    EXPECT_EQ(side(left, 164), side(right, partner));

    // The barefoot video jump is mirrored the other way round.
    TSurveyElement barefoot(ctBarefootVideoJump);
    barefoot.jumpDirection = 0;
    EXPECT_TRUE(TSurveySketch(barefoot).Mirrored());
    barefoot.jumpDirection = 1;
    EXPECT_FALSE(TSurveySketch(barefoot).Mirrored());
}

TEST(Sketch, CableskiClockwiseMovesSkierBuoysAcross)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctCableski, 0, hlNormal));
    const QImage device = Device(600);
    const auto before = TSurveySketch(e).PlainCourseItems(device, kArea, 10);
    e.cableDirection = 1;
    const auto after = TSurveySketch(e).PlainCourseItems(device, kArea, 10);
    for (int index = 120; index <= 125; ++index) {
        EXPECT_EQ(TSurveySketch(e).SketchLabelY(index), -PointsHomo[index].labelY);
        EXPECT_NE(Find(before, TSketchItem::skLabel, index)->at.y(),
                  Find(after, TSketchItem::skLabel, index)->at.y())
            << index;
    }
    EXPECT_EQ(TSurveySketch(e).SketchLabelY(118), PointsHomo[118].labelY);
}

// The codes of a measure say where its value goes; code 0 (and 1, 1) never draws it.
TEST(Sketch, MeasureValuesAndTheirBoxes)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctCableski, 0, hlNormal));
    const QImage device = Device(600);
    const int th = QFontMetrics(SketchFont(10), &device).height();
    int hidden = 0, coordinates = 0;
    for (const int n : MesuresOfCourse(ctCableski)) {
        const TMesureHomo &m = MesuresHomo[n];
        if (m.kind == mkCaption)
            continue;
        e.mesureResults[n].value = 12.5L;
        e.mesureResults[n].value2 = 1.25L;
        e.mesureResults[n].value3 = -2.5L;
        if (m.sketchX == 0 || (m.sketchX == 1 && m.sketchY == 1))
            ++hidden;
        if (m.kind == mkCoordinates && m.sketchX != 0 && m.IsDrawn())
            coordinates = n;
    }
    ASSERT_GT(hidden, 0);
    ASSERT_NE(coordinates, 0);
    const int failed = coordinates;
    e.mesureResults[failed].status = 2;
    const auto items = TSurveySketch(e).PlainCourseItems(device, kArea, 10);
    for (const TSketchItem &item : items) {
        if (item.kind != TSketchItem::skMeasure)
            continue;
        const TMesureHomo &m = MesuresHomo[item.index];
        EXPECT_FALSE(m.sketchX == 0 || (m.sketchX == 1 && m.sketchY == 1)) << item.index;
        EXPECT_TRUE(m.IsDrawn()) << item.index;
    }

    std::vector<const TSketchItem *> lines;
    for (const TSketchItem &item : items)
        if (item.kind == TSketchItem::skMeasure && item.index == coordinates)
            lines.push_back(&item);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->text.trimmed(), "12.500");
    EXPECT_EQ(lines[1]->text, "x:  1.250 ");
    EXPECT_EQ(lines[2]->text, "y: -2.500 ");
    const int w = lines[0]->box.width() - 2; // the verdict box is a pixel wider each side
    EXPECT_EQ(lines[1]->at, lines[0]->at + QPoint(w - th / 2, th));
    EXPECT_EQ(lines[2]->at, lines[0]->at + QPoint(w - th / 2, 2 * th));
    EXPECT_EQ(lines[0]->colour, QColor(255, 255, 0));
    EXPECT_EQ(lines[0]->box, QRect(lines[0]->at - QPoint(1, 1), QSize(w + 2, th + 2)));
    EXPECT_FALSE(lines[1]->colour.isValid());
}

// What the sketch draws stays inside the area it is given, for every course.
TEST(Sketch, EveryCourseFitsItsArea)
{
    const QImage device = Device(600);
    const QRect printArea(236, 4252, 4488, 2362); // the foot of a portrait survey page
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        TSurveyElement e = Recalculated(ElementAtLayout(c.courseType, c.variant, hlNormal));
        e.cableDirection = 1;
        for (const auto &[area, font] : {std::pair{kArea, 9}, std::pair{printArea, 8}}) {
            const auto items = TSurveySketch(e).CourseItems(device, area, font);
            EXPECT_FALSE(items.empty());
            for (const TSketchItem &item : items)
                EXPECT_TRUE(area.contains(item.box))
                    << "course " << int(c.courseType) << " item " << item.index << " "
                    << item.text.toStdString();
        }
    }
}

TEST(Sketch, PositionViewToScale)
{
    const TSurveyElement e = Recalculated(ElementAtLayout(ctAudioSlalom, 0, hlNormal));
    const QImage device = Device(96);
    const int width = 700;
    const auto items = TSurveySketch(e).PositionItems(device, SketchFont(8), width);
    const TSketchItem *g1 = Find(items, TSketchItem::skMark, 68);
    const TSketchItem *g2 = Find(items, TSketchItem::skMark, 69);
    ASSERT_TRUE(g1 && g2);
    // The gates are 259 m apart and span the width less 50 pixels; the radius follows the scale.
    long double minX = 1e9, maxX = -1e9, first = 1e9, last = -1e9;
    for (const TSketchItem &item : items)
        if (item.kind == TSketchItem::skMark) {
            minX = std::min<long double>(minX, item.at.x());
            maxX = std::max<long double>(maxX, item.at.x());
            first = std::min(first, e.points[item.index].x);
            last = std::max(last, e.points[item.index].x);
        }
    EXPECT_EQ(minX, 25);
    EXPECT_EQ(maxX, width - 25);
    const long double k = (width - 50) / (last - first);
    EXPECT_NEAR(g2->at.x() - g1->at.x(), 259 * k, 1);
    EXPECT_EQ(g1->radius, std::lround(0.4L * k) + 2);
    const TSketchItem *label = Find(items, TSketchItem::skLabel, 68);
    EXPECT_EQ(label->box.right() + 1, g1->at.x() - g1->radius);
}

// The picture of a course surveyed one metre long, for a look: the gate marks stand 5 mm out.
TEST(Sketch, RenderedCourseForInspection)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlRanking);
    for (const int gate : {6, 7})
        e.points[gate].reading[0] += 1;
    e.points[36].reading[1] += 0.05L; // B5 five centimetres out
    e = Recalculated(e);
    const int dpi = 200;
    QImage image = Device(dpi, QSize(297 * dpi * 10 / 254, 180 * dpi * 10 / 254));
    QPainter painter(&image);
    const double mm = dpi / 25.4;
    TSurveySketch(e).DrawCourse(painter, QRect(int(10 * mm), int(10 * mm), image.width() - int(20 * mm),
                                               image.height() - int(20 * mm)), 9);
    painter.end();
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/sketch-slalom-1m-long.png"));
}

} // namespace
} // namespace zandavo
