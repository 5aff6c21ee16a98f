#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "CourseLayouts.h"
#include "CourseTypeTable.h"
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

// The survey fixtures, each in its own course type and mode.
std::vector<std::pair<std::string, TSurveyElement>> FixtureSurveys()
{
    const std::pair<const char *, TCourseType> files[] = {
        {"classic-slalom-polar.lines", ctClassicSlalom},
        {"classic-slalom8-3stations.lines", ctClassicSlalom8},
        {"disabled-slalom-stations12.lines", ctDisabledSlalom},
        {"disabled-slalom8-stations13.lines", ctDisabledSlalom8},
        {"audio-slalom-stations23.lines", ctAudioSlalom},
        {"classic-jump-xy.lines", ctClassicJump},
        {"ski-flying-gps.lines", ctSkiFlying},
        {"disabled-jump-3stations.lines", ctDisabledJump},
        {"trick-polar.lines", ctClassicTrick},
        {"barefoot-jump-stations12.lines", ctBarefootJump},
        {"cableski-3stations.lines", ctCableski},
        {"cableski4-polar.lines", ctCableski4},
        {"direct-tables.lines", ctDirectMethodTables},
        {"indirect-tables-3stations.lines", ctIndirectMethodTables},
        {"video-jump-xy.lines", ctVideoJump},
        {"barefoot-video-jump-polar.lines", ctBarefootVideoJump},
    };
    std::vector<std::pair<std::string, TSurveyElement>> surveys;
    for (const auto &[file, course] : files) {
        std::ifstream in(std::string(ZANDAVO_TEST_FIXTURES) + "/survey/" + file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        EXPECT_FALSE(lines.empty()) << file;
        TSurveyElement e(course);
        e.LoadFromLines(lines);
        surveys.emplace_back(file, Recalculated(e));
    }
    return surveys;
}

// Every course laid out by the rules, and again with points off their places by up to a metre
// (failing measures, marks away from their crosses), in both jump and cable directions.
std::vector<std::pair<std::string, TSurveyElement>> LayoutSurveys()
{
    std::vector<std::pair<std::string, TSurveyElement>> surveys;
    for (const test::TCourseCase &c : test::EveryCourseCase()) {
        for (const bool displaced : {false, true}) {
            TSurveyElement e = ElementAtLayout(c.courseType, c.variant, hlRanking);
            if (displaced) {
                int k = 0;
                for (const int i : PointsOfCourse(c.courseType, false)) {
                    if (e.mode != hmXY || !HasValue(e.points[i].reading[0]))
                        continue;
                    const long double shift[] = {0.3L, -1.0L, 0.6L, 0, -0.15L};
                    e.points[i].reading[0] += shift[k % 5];
                    e.points[i].reading[1] += shift[(k + 2) % 5];
                    ++k;
                }
            }
            e = Recalculated(e);
            for (const int direction : {0, 1}) {
                e.jumpDirection = direction;
                e.cableDirection = direction;
                surveys.emplace_back("course " + std::to_string(c.courseType) + " variant "
                                         + std::to_string(c.variant)
                                         + (displaced ? " displaced" : "") + " direction "
                                         + std::to_string(direction),
                                     e);
            }
        }
    }
    return surveys;
}

// No text written over another text or over a point mark.
void ExpectLegible(const std::vector<TSketchItem> &items, const std::string &where,
                   bool textsExpected = true)
{
    std::vector<const TSketchItem *> texts, marks;
    for (const TSketchItem &item : items) {
        if (item.IsText())
            texts.push_back(&item);
        else if (item.kind == TSketchItem::skMark)
            marks.push_back(&item);
    }
    if (textsExpected) {
        ASSERT_FALSE(texts.empty()) << where;
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(texts[a]->box.intersects(texts[b]->box))
                << where << ": \"" << texts[a]->text.toStdString() << "\" over \""
                << texts[b]->text.toStdString() << "\"";
        for (const TSketchItem *mark : marks)
            EXPECT_FALSE(texts[a]->box.intersects(mark->box))
                << where << ": \"" << texts[a]->text.toStdString() << "\" over the mark of "
                << mark->index;
    }
}

// In the sketch window (both views), on the sketch page and at the foot of the survey print:
// whatever the course, mode, direction or deviations, no text covers another or a point mark.
TEST(Sketch, NoTextOverprintsAnotherOrAMark)
{
    const QImage screen = Device(96);
    const QImage paper = Device(600);
    struct TPlace {
        const char *name;
        const QImage *device;
        QRect area;
        int font; // 0: the sketch page's size for the course
    };
    const TPlace places[] = {
        {"window", &screen, QRect(2, 0, 898, 500), 8},
        {"sketch page", &paper, kArea, 0},
        {"survey print", &paper, QRect(236, 4252, 4488, 2362), 8},
    };
    auto surveys = FixtureSurveys();
    for (auto &layout : LayoutSurveys())
        surveys.push_back(std::move(layout));
    for (const auto &[name, e] : surveys) {
        const TCourseType c = e.courseType;
        for (const TPlace &place : places) {
            const int font = place.font ? place.font : CourseTypeInfo(c).sketchFontSize;
            ExpectLegible(TSurveySketch(e).CourseItems(*place.device, place.area, font),
                          name + " in the " + place.name);
        }
        ExpectLegible(TSurveySketch(e).PositionItems(screen, SketchFont(8), 898),
                      name + " in the position view", false);
    }
}

// Texts that had to move far keep a thin line back to what they belong to, crossing no other
// text; the legend says how deviations are drawn.
TEST(Sketch, MovedTextsHaveLeadersAndTheLegendIsThere)
{
    const QImage device = Device(600);
    const QRect printArea(236, 4252, 4488, 2362); // the foot of a portrait survey page, crowded
    int leaders = 0;
    for (const auto &[name, e] : LayoutSurveys()) {
        const auto placed = TSurveySketch(e).CourseItems(device, printArea, 8);
        int notes = 0;
        for (const TSketchItem &item : placed) {
            if (item.kind == TSketchItem::skNote) {
                ++notes;
                EXPECT_EQ(item.text, TSurveySketch::DeviationNote());
            }
            if (item.kind != TSketchItem::skLeader)
                continue;
            ++leaders;
            // A leader starts on its text's box and ends at the text's anchor.
            bool onText = false;
            for (const TSketchItem &text : placed)
                onText = onText
                         || (text.IsText() && text.index == item.index && text.anchor == item.anchor
                             && text.box.adjusted(-1, -1, 1, 1).contains(item.at));
            EXPECT_TRUE(onText) << name << " " << item.index;
            // It crosses no other text.
            const QLineF line(item.at, item.anchor);
            for (const TSketchItem &text : placed) {
                if (!text.IsText() || text.anchor == item.anchor)
                    continue;
                const QRectF r = QRectF(text.box).adjusted(0.5, 0.5, -0.5, -0.5);
                const QLineF edges[] = {{r.topLeft(), r.topRight()},
                                        {r.topRight(), r.bottomRight()},
                                        {r.bottomRight(), r.bottomLeft()},
                                        {r.bottomLeft(), r.topLeft()}};
                bool crosses = r.contains(line.p1()) || r.contains(line.p2());
                for (const QLineF &edge : edges)
                    crosses =
                        crosses || line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
                EXPECT_FALSE(crosses) << name << ": the leader of " << item.index << " crosses \""
                                      << text.text.toStdString() << "\"";
            }
        }
        EXPECT_EQ(notes, 1) << name;
    }
    EXPECT_GT(leaders, 0);
    EXPECT_TRUE(TSurveySketch::DeviationNote().contains("10 times larger"));
}

// Points laid out exactly where the course's own exact values put them stand on their crosses,
// also where the catalogue's place belongs to another course or to another reference point.
TEST(Sketch, CorrectlyPlacedPointsShowOnTheirCrosses)
{
    const QImage device = Device(600);
    for (const TCourseType c : {ctClassicSlalom, ctClassicSlalom8, ctCableski, ctCableski4}) {
        const TSurveyElement e = Recalculated(ElementAtLayout(c, 0, hlNormal));
        const auto items = TSurveySketch(e).PlainCourseItems(device, kArea, 10);
        int checked = 0;
        for (const TSketchItem &mark : items) {
            if (mark.kind != TSketchItem::skMark)
                continue;
            const TSketchItem *cross = Find(items, TSketchItem::skCross, mark.index);
            if (!cross)
                continue;
            ++checked;
            EXPECT_LE((mark.at - cross->at).manhattanLength(), 2)
                << "course " << int(c) << " point " << mark.index << " ("
                << PointsHomo[mark.index].name << ")";
        }
        EXPECT_GT(checked, 10) << int(c);
    }
}

// A value that rounds to zero is written without a sign.
TEST(Sketch, NoNegativeZero)
{
    TSurveyElement e = Recalculated(ElementAtLayout(ctClassicSlalom, 0, hlNormal));
    int drawn = 0;
    for (const int n : MesuresOfCourse(ctClassicSlalom))
        if (HasValue(e.mesureResults[n].value))
            e.mesureResults[n].value = -0.0004L;
    const QImage device = Device(600);
    for (const TSketchItem &item : TSurveySketch(e).PlainCourseItems(device, kArea, 12)) {
        if (item.kind != TSketchItem::skMeasure)
            continue;
        EXPECT_FALSE(item.text.contains("-0.000")) << item.text.toStdString();
        drawn += item.text.contains("0.000");
    }
    EXPECT_GT(drawn, 0);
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
    TSurveySketch(e).DrawCourse(painter,
                                QRect(int(10 * mm), int(10 * mm), image.width() - int(20 * mm),
                                      image.height() - int(20 * mm)),
                                9);
    painter.end();
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR) + "/rendered";
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/sketch-slalom-1m-long.png"));
}

} // namespace
} // namespace zandavo
