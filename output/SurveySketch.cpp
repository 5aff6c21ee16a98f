/*
 * Builds and paints the sketch of a survey element, either as a plan of the course or as a view of
 * the measured positions. For the plan, PlanFrame scales the catalogue label positions of the
 * drawn points into the area. AddPointItems and AddMeasureItems then fill a vector of TSketchItem
 * with marks, crosses, arrows, labels and measure values. CourseItems shrinks the plan until these
 * fit, and PlaceTexts moves texts off occupied places, adding leaders. Paint draws the finished
 * vector by kind. RecordSketch and PrintSketchPage draw the plan on a landscape page of a
 * THomologationPrint and record its texts, marks and area in millimetres.
 */
#include "SurveySketch.h"

#include "PrintUnits.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>

#include "AngleUnits.h"
#include "CourseTypeTable.h"
#include "ExactPlaces.h"
#include "HomologationPrint.h"
#include "MesuresHomo.h"
#include "NumberText.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"
#include "SketchLabelPlacer.h"
#include "SketchPlacementCodes.h"
#include "SurveyCorrections.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"
#include "SurveyRules.h"
#include "TFileText.h"
#include "TGridCaptions.h"

namespace zandavo {

namespace {

// Multiplied by the device's pixels per millimetre in PlanFrame. Deviations are clamped to one
// metre before scaling, so a mark sits at most 10 mm of paper from its spot; a 0.3 m deviation is
// drawn 3 mm off.
constexpr long double kDrawnPerMetre = 10; // millimetres of paper for one metre of deviation

bool Contains(std::span<const int> points, int index)
{
    return std::ranges::find(points, index) != points.end();
}

// The partner of a point in the mirrored layout, 0 for none.
int MirrorPartner(std::span<const TCoursePair> pairs, int index)
{
    for (const TCoursePair &pair : pairs) {
        if (index == pair.first)
            return pair.second;
        if (index == pair.second)
            return pair.first;
    }
    return 0;
}

// std::nearbyint follows the current rounding mode; in the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Round(long double x) { return static_cast<int>(std::nearbyint(x)); }

// One coordinate is enough for HasPosition, which decides whether a mark is drawn on the plan.
// PositionItems needs HasBoth, because it places the mark by both measured values.
bool HasPosition(const TPointData &p) { return HasValue(p.x) || HasValue(p.y); }
bool HasBoth(const TPointData &p) { return HasValue(p.x) && HasValue(p.y); }

// A point is drawn only when it belongs to the course and its catalogue flags do not exclude it;
// both the plan extent and the items use this same test.
bool IsDrawnPoint(int index, TCourseType c)
{
    return PointBelongsToCourse(index, c) && (PointsHomo[index].flags & kPointNotDrawn) == 0;
}

// Pen widths of a tenth of a millimetre, at least one pixel.
int LineWidth(const QPaintDevice &device)
{
    // On a device of low resolution a tenth of a millimetre rounds to 0 pixels; the max keeps the
    // line visible.
    return std::max(1, Round(0.1L * device.logicalDpiY() / kMmPerInch));
}

// Fills only the fields every kind needs; callers set toward, anchor, colour and radius themselves
// where the kind uses them.
TSketchItem Item(TSketchItem::TKind kind, int index, QPoint at, QRect box, QString text = {})
{
    TSketchItem item;
    item.kind = kind;
    item.index = index;
    item.at = at;
    item.box = box;
    item.text = std::move(text);
    return item;
}

// The point of the rectangle nearest to p.
QPoint Nearest(const QRect &r, QPoint p)
{
    // QRect::right and bottom are inclusive, so the result lies on the rectangle's last pixel row
    // or column. A point inside the rectangle comes back unchanged.
    return QPoint(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
}

int Distance(QPoint a, QPoint b)
{
    // Rounded to whole pixels; used only to compare which box line lies nearest to an anchor.
    return Round(std::hypot(static_cast<long double>(a.x() - b.x()),
                            static_cast<long double>(a.y() - b.y())));
}

// Moves the texts whose places are taken (by another text or a point mark) to free places, each
// with a leader line back to its anchor when it went far; first adds the legend line, when there
// is one, at the foot of the area.
// spacing: the room kept free around a point mark and between texts side by side (pixels).
void PlaceTexts(std::vector<TSketchItem> &items, const QRect &area, const QFontMetrics &metrics,
                const QString &note, int spacing)
{
    // The placer searches in steps of a quarter of a text height. Padded marks and unpadded
    // crosses are its fixed obstacles; texts only move, they are never registered here as
    // obstacles.
    const int th = metrics.height();
    const int step = std::max(1, th / 4);
    TSketchLabelPlacer placer(area, step, QPoint(64, 40));
    const int room = spacing;
    for (const TSketchItem &item : items) {
        if (item.kind == TSketchItem::skMark)
            placer.AddObstacle(item.box.adjusted(-room, -room, room, room));
        else if (item.kind == TSketchItem::skCross)
            placer.AddObstacle(item.box);
    }

    QPoint offset;
    const int gap = spacing / 2;
    // The legend starts at the area's bottom-left corner, on the line that CourseItems kept free,
    // and searches to the right. It is placed before any label and is given the largest int where
    // the labels are given one text height.
    if (!note.isEmpty()) {
        const QPoint noteAt(area.left(), area.bottom() + 1 - th);
        TSketchItem legend = Item(TSketchItem::skNote, 0, noteAt,
                                  QRect(noteAt, QSize(metrics.horizontalAdvance(note), th)), note);
        legend.toward = QPoint(1, 0);
        offset = placer
                     .Place({legend.box.adjusted(-gap, 0, gap, 0)}, legend.toward, noteAt,
                            std::numeric_limits<int>::max())
                     .offset;
        legend.at += offset;
        legend.box.translate(offset);
        items.push_back(legend);
    }

    // Groups of texts that move together: a label, or a measure's value with its further lines.
    std::vector<std::vector<std::size_t>> groups;
    // All labels come first, then the measures. A measure item joins the previous group only when
    // that group is a measure group of the same index ending at the item just before. Example: a
    // coordinates measure pushed at 12, 13 and 14 forms one group, so its x and y lines move with
    // the value. A label never merges, even with the same index.
    for (const TSketchItem::TKind kind : {TSketchItem::skLabel, TSketchItem::skMeasure}) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].kind != kind)
                continue;
            const bool joins = kind == TSketchItem::skMeasure && !groups.empty()
                               && items[groups.back().front()].kind == kind
                               && items[groups.back().front()].index == items[i].index
                               && groups.back().back() + 1 == i;
            if (joins)
                groups.back().push_back(i);
            else
                groups.push_back({i});
        }
    }
    std::vector<TSketchItem> leaders;
    // Boxes are widened by half the spacing only left and right, which keeps texts side by side
    // apart while lines above one another may touch.
    for (const std::vector<std::size_t> &group : groups) {
        std::vector<QRect> boxes;
        for (const std::size_t i : group)
            boxes.push_back(items[i].box.adjusted(-gap, 0, gap, 0));
        const TSketchItem &first = items[group.front()];
        // Without a free place within reach the text stays where the rules put it. A text that
        // moved far gets a leader from its line nearest to the anchor.
        const QPoint anchor = first.anchor;
        const TSketchLabelPlacer::TPlacement placed = placer.Place(boxes, first.toward, anchor, th);
        for (const std::size_t i : group) {
            items[i].at += placed.offset;
            items[i].box.translate(placed.offset);
        }
        // No leader when the group did not move or when the placer reports that none is needed for
        // the distance moved.
        if (placed.offset.isNull() || !placed.leader)
            continue;
        // The leader starts from the group's line whose nearest box point lies closest to the
        // anchor. For a three-line measure below its anchor this is the value line, not the y
        // line.
        QPoint start = Nearest(items[group.front()].box, anchor);
        for (const std::size_t i : group)
            if (Distance(Nearest(items[i].box, anchor), anchor) < Distance(start, anchor))
                start = Nearest(items[i].box, anchor);
        TSketchItem leader =
            Item(TSketchItem::skLeader, first.index, start, QRect(start, anchor).normalized());
        leader.anchor = anchor;
        leaders.push_back(leader);
    }
    // Leaders are gathered apart and appended after the loop: `first` refers into items, and
    // appending inside the loop could reallocate the vector under it.
    items.insert(items.end(), leaders.begin(), leaders.end());
}

// A line from the item's start to its anchor with a filled head at the anchor; thin: the pen of
// a tenth of a millimetre.
void DrawArrow(QPainter &painter, const TSketchItem &item, int thin)
{
    // The shaft is three tenths of a millimetre thick. Example: length 100 px and thin 2 give head
    // = min(60, 30) = 30. The shaft ends 24 px short of the anchor, so its flat end stays inside
    // the triangle. The triangle's base lies 30 px back and is 27 px wide.
    const int lineWidth = 3 * thin;
    const QPointF from(item.at), to(item.anchor);
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // An arrow whose start equals its anchor has no direction, and dividing by its length would
    // fail; it is skipped.
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const qreal head = std::min<qreal>(0.6 * length, 15.0 * thin); // 1.5 mm at most
    painter.setPen(QPen(item.colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to - unit * head * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(item.colour);
    const QPointF base = to - unit * head;
    painter.drawPolygon(QPolygonF{to, base + normal * head * 0.45, base - normal * head * 0.45});
    painter.setBrush(Qt::NoBrush);
}

QRect Bounds(const std::vector<TSketchItem> &items)
{
    // A null QRect is ignored by |=, so an empty vector gives a null rectangle; CourseItems stops
    // shrinking on that.
    QRect bounds;
    for (const TSketchItem &item : items)
        bounds |= item.box;
    return bounds;
}

} // namespace

// The one font for all sketch texts, so that measuring in CourseItems and RecordSketch matches
// drawing in Paint.
QFont SketchFont(int pointSize) { return ArialFont(pointSize); }

TSurveySketch::TSurveySketch(const TSurveyElement &element, char decimalSeparator)
    : m_element(element), m_decimal(decimalSeparator)
{}

bool TSurveySketch::Mirrored() const
{
    return IsJumpMirrored(m_element.courseType, m_element.jumpDirection);
}

// An index outside the point table gives 0. A cable direction of 1 flips the points listed in
// cableAcross. A mirrored jump then flips the points listed in mirrorAcross, or gives a paired
// point its partner's catalogue y. That partner y replaces any cable flip made just before. X is
// mirrored separately, through flipX.
long double TSurveySketch::SketchLabelY(int index) const
{
    if (index < 0 || index >= kPointCount)
        return 0;
    const TCourseTypeInfo &row = CourseTypeInfo(m_element.courseType);
    long double y = PointsHomo[index].labelY;
    if (m_element.cableDirection == 1 && Contains(row.cableAcross, index))
        y = -y;
    if (Mirrored()) {
        if (Contains(row.mirrorAcross, index))
            y = -y;
        else if (const int partner = MirrorPartner(row.mirrorPartners, index))
            y = PointsHomo[partner].labelY;
    }
    return y;
}

int TSurveySketch::AxisSignX() const { return CourseAxisSignX(m_element); }

int TSurveySketch::AxisSignY() const { return CourseAxisSignY(m_element); }

// Any colour code not listed is drawn black. The index is not checked here; callers pass drawn
// point indices.
QColor TSurveySketch::PointColour(int index)
{
    switch (PointsHomo[index].colour) {
    case pcRed:
        return QColor(255, 0, 0);
    case pcYellow:
        return QColor(255, 255, 0);
    case pcGreen:
        return QColor(0, 128, 0);
    case pcBlue:
        return QColor(0, 0, 255);
    case pcWhite:
        return QColor(255, 255, 255);
    case pcBlack:
    default:
        return QColor(0, 0, 0);
    }
}

// Status 0 gives an invalid QColor. AddMeasureItems and Paint test validity to decide whether a
// value gets a filled frame.
QColor TSurveySketch::VerdictColour(int status)
{
    if (status == 0)
        return QColor();
    const TRgb rgb = StatusColour(status);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The plan laid into the area: where a catalogue label position falls in device pixels.
struct TSurveySketch::TPlanFrame {
    // Fx and Fy map catalogue positions to pixels relative to the plan's corner; Spot adds left
    // and top to give device pixels. sx and sy are computed independently, so the plan can be
    // stretched differently in each direction.
    int flipX = 1;
    long double minX = 0, minY = 0, sx = 0, sy = 0;
    int left = 0, top = 0;
    int th = 0, h2 = 0; // the text height and half of it
    int radius = 0;     // a point mark's radius
    long double drawnPerMetre = 0;

    long double Fx(long double x) const { return (x - minX) * sx; }
    long double Fy(long double y) const { return (y - minY) * sy; }
    QPoint Spot(long double x, long double y) const
    {
        return QPoint(left + Round(Fx(x)), top + Round(Fy(y)));
    }

    // Where the placement codes count from, in plan pixels (see SketchPlacementCodes.h).
    long double PlaceX(TSketchAnchor anchor, const long double (&xs)[3],
                       long double rightColumn) const
    {
        // One and RightColumn are already pixel columns of the plan and are not scaled; the other
        // anchors are points or midpoints of the measure's three points. An unlisted anchor gives
        // the plan's left edge.
        switch (anchor) {
        case TSketchAnchor::One:
            return 1;
        case TSketchAnchor::RightColumn:
            return rightColumn;
        case TSketchAnchor::P1:
            return Fx(xs[0]);
        case TSketchAnchor::P2:
            return Fx(xs[1]);
        case TSketchAnchor::P3:
            return Fx(xs[2]);
        case TSketchAnchor::P1P2:
            return Fx((xs[0] + xs[1]) / 2);
        case TSketchAnchor::P1P3:
            return Fx((xs[0] + xs[2]) / 2);
        case TSketchAnchor::P2P3:
            return Fx((xs[1] + xs[2]) / 2);
        default:
            return 0;
        }
    }

    long double PlaceY(TSketchAnchor anchor, const long double (&ys)[3]) const
    {
        // The S1, S6, Si1 and Si6 anchors use the raw catalogue y of those points, without the
        // cable or mirror flips that SketchLabelY applies to the measure's own points.
        const long double ys1 = PointsHomo[kPointS1].labelY, ys6 = PointsHomo[kPointS6].labelY;
        const long double ysi1 = PointsHomo[kPointDisabledSi1].labelY;
        const long double ysi6 = PointsHomo[kPointDisabledSi6].labelY;
        switch (anchor) {
        case TSketchAnchor::P1:
            return Fy(ys[0]);
        case TSketchAnchor::P2:
            return Fy(ys[1]);
        case TSketchAnchor::P3:
            return Fy(ys[2]);
        case TSketchAnchor::P1P2:
            return Fy((ys[0] + ys[1]) / 2);
        case TSketchAnchor::P1P3:
            return Fy((ys[0] + ys[2]) / 2);
        case TSketchAnchor::P2P3:
            return Fy((ys[1] + ys[2]) / 2);
        case TSketchAnchor::S1:
            return Fy(ys1);
        case TSketchAnchor::S6:
            return Fy(ys6);
        case TSketchAnchor::Si1:
            return Fy(ysi1);
        case TSketchAnchor::Si6:
            return Fy(ysi6);
        case TSketchAnchor::P1S1:
            return Fy((ys[0] + ys1) / 2);
        case TSketchAnchor::P1S6:
            return Fy((ys[0] + ys6) / 2);
        default:
            return 0;
        }
    }
};

// Returns nullopt when the course has no drawn point: then minX stays above maxX. The mark radius
// is one millimetre.
std::optional<TSurveySketch::TPlanFrame> TSurveySketch::PlanFrame(const QPaintDevice &device,
                                                                  const QRect &area,
                                                                  const QFontMetrics &metrics) const
{
    const TCourseType c = m_element.courseType;
    TPlanFrame frame;
    const long double pixelsPerMm = device.logicalDpiY() / kMmPerInch;
    frame.radius = Round(pixelsPerMm);
    frame.drawnPerMetre = kDrawnPerMetre * pixelsPerMm;
    frame.flipX = Mirrored() ? -1 : 1;

    // Extent of the plan.
    long double minX = 100000, minY = 100000, maxX = -100000, maxY = -100000;
    for (int i = 0; i < kPointCount; ++i) {
        if (!IsDrawnPoint(i, c))
            continue;
        const long double x = frame.flipX * PointsHomo[i].labelX;
        const long double y = SketchLabelY(i);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (minX > maxX)
        return std::nullopt;
    // A course with a fixed sketch half-width gets a symmetric y extent, whatever its points span.
    if (const long double half = CourseTypeInfo(c).sketchHalfWidth; half > 0) {
        minY = -half;
        maxY = half;
    }

    frame.th = std::abs(metrics.height());
    frame.h2 = frame.th / 2;
    const int lw = std::abs(metrics.horizontalAdvance(QStringLiteral("999.999m")));
    frame.minX = minX;
    frame.minY = minY;
    // A value's width is kept free left and right. Adding 1 to the span keeps the divisor positive
    // when all points share one x. Example: width 2000, lw 150 and a span of 59 give sx = 1700 /
    // 60 ≈ 28.3 pixels per unit. Two text lines are kept above the plan and one below.
    frame.sx = (area.width() - 2.0L * lw) / (maxX - minX + 1);
    frame.sy = (area.height() - 3.0L * frame.th) / (maxY - minY + 1);
    frame.left = area.left() + lw;
    frame.top = area.top() + 2 * frame.th;
    return frame;
}

// Empty when the course has no drawn point. Points come before measures, which PlaceTexts does not
// rely on, since it groups by kind.
std::vector<TSketchItem> TSurveySketch::PlainCourseItems(const QPaintDevice &device,
                                                         const QRect &area, int fontSize) const
{
    const QFontMetrics metrics(SketchFont(fontSize), &device);
    const std::optional<TPlanFrame> frame = PlanFrame(device, area, metrics);
    if (!frame)
        return {};
    std::vector<TSketchItem> items;
    AddPointItems(*frame, metrics, items);
    AddMeasureItems(*frame, metrics, area, items);
    return items;
}

void TSurveySketch::AddPointItems(const TPlanFrame &frame, const QFontMetrics &metrics,
                                  std::vector<TSketchItem> &items) const
{
    const TSurveyElement &e = m_element;
    const TCourseType c = e.courseType;
    const int radius = frame.radius;
    const int th = frame.th;
    const int h2 = frame.h2;

    // Deviations from the exact places (the slalom axis centred on its nominal length, else
    // each point's sketch link), in the axes of the rule book.
    const int signX = AxisSignX();
    const int signY = AxisSignY();
    std::vector<TSketchItem> arrows;

    for (int i = 0; i < kPointCount; ++i) {
        if (!IsDrawnPoint(i, c))
            continue;
        const TPointHomo &h = PointsHomo[i];
        const TPointData &p = e.points[i];
        const long double x = frame.flipX * h.labelX;
        const long double y = SketchLabelY(i);
        const QPoint t = frame.Spot(x, y);
        QPoint m = t;
        // Without an origin the deviation is unknown: the mark stays on its spot.
        const std::optional<TPlanePoint> exact =
            h.sketchLink != 0 ? ExactPlace(e, i) : std::optional<TPlanePoint>();
        if (exact) {
            // Each component is clamped to one metre. Example: a measured x 0.25 m above the exact
            // place with signX -1 gives dx = -0.25, so the mark moves 2.5 mm against the x
            // direction.
            const long double dx = std::clamp(signX * (p.x - exact->x), -1.0L, 1.0L);
            const long double dy = std::clamp(signY * (p.y - exact->y), -1.0L, 1.0L);
            m = QPoint(Round(dx * frame.drawnPerMetre + t.x()),
                       Round(dy * frame.drawnPerMetre + t.y()));
            // The move that brings the point to its place: from its mark to its cross.
            if (m_arrows && m != t && std::hypot(p.x - exact->x, p.y - exact->y) >= kNoMove) {
                TSketchItem arrow = Item(TSketchItem::skArrow, i, m, QRect(m, t).normalized());
                arrow.anchor = t;
                arrow.colour = QColor(200, 0, 0);
                arrows.push_back(arrow);
            }
        }
        if (HasPosition(p)) {
            TSketchItem mark =
                Item(TSketchItem::skMark, i, m,
                     QRect(m.x() - radius, m.y() - radius, 2 * radius + 1, 2 * radius + 1));
            mark.colour = PointColour(i);
            mark.radius = radius;
            items.push_back(mark);
        }
        // A cross shows the nominal spot for linked points, and for points never measured, so a
        // missing point still shows where it belongs. Its arm is twice the mark radius.
        if (h.sketchLink != 0 || !HasPosition(p)) {
            TSketchItem cross =
                Item(TSketchItem::skCross, i, t,
                     QRect(t.x() - 2 * radius, t.y() - 2 * radius, 4 * radius + 1, 4 * radius + 1));
            cross.radius = 2 * radius;
            items.push_back(cross);
        }
        const QString label = TFileText::ToDisplay(Trimmed(PointSketchLabel(i)));
        const int width = metrics.horizontalAdvance(label);
        // labelSide 2 forces the label above and 0 follows the sign of y; any other value puts it
        // below. The label is centred on the mark, half a text height away from it.
        const bool above = h.labelSide == 2 || (h.labelSide == 0 && y < 0);
        const QPoint at(m.x() - width / 2, above ? m.y() - h2 - th : m.y() + h2);
        TSketchItem text = Item(TSketchItem::skLabel, i, at, QRect(at, QSize(width, th)), label);
        text.toward = QPoint(0, above ? -1 : 1);
        text.anchor = m;
        items.push_back(text);
    }
    items.insert(items.end(), arrows.begin(), arrows.end());
}

void TSurveySketch::AddMeasureItems(const TPlanFrame &frame, const QFontMetrics &metrics,
                                    const QRect &area, std::vector<TSketchItem> &items) const
{
    const TSurveyElement &e = m_element;
    const int th = frame.th;
    const int h2 = frame.h2;
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("259.000"));
    // In plan pixels, like the PlaceX results; frame.left is added to it later with the other
    // values.
    const long double rightColumn = area.width() - 3.0L * valueWidth - 2;
    const auto valueText = [&](long double value, std::string_view unit) {
        // A value that rounds to zero is written without a sign.
        return QString::fromLatin1(FormatFixed(7, 3, 0, value, m_decimal))
               + TFileText::ToDisplay(unit);
    };
    for (const int n : MesuresOfCourse(e.courseType)) {
        const TMesureHomo &m = MesuresHomo[n];
        const TMesureResult &r = e.mesureResults[n];
        // Skipped are measures the element does not apply, measures not drawn, measures without a
        // value, and sketch codes (1, 1) or x code 0.
        if (!MeasureApplies(e, n) || !m.IsDrawn() || !HasValue(r.value)
            || (m.sketchX == 1 && m.sketchY == 1) || m.sketchX == 0)
            continue;
        const int points[3] = {m.p1, m.p2, m.p3};
        long double xs[3], ys[3];
        for (int k = 0; k < 3; ++k) {
            xs[k] = frame.flipX * PointsHomo[points[k]].labelX;
            ys[k] = SketchLabelY(points[k]);
        }
        const std::string_view unit = MeasureUnitText(n);
        const QString text = TGridCaptions::Text(m.sketchPrefix) + valueText(r.value, unit);
        const long double w = metrics.horizontalAdvance(text);

        const TSketchPlace px = HorizontalSketchPlace(m.sketchX);
        const TSketchPlace py = VerticalSketchPlace(m.sketchY, ys[1]);
        // Offsets count in half text heights and in multiples of the text's own width. Example:
        // anchor at 400, halfLines 1, h2 10, sizes -0.5 and w 120 give s = 400 + 10 - 60 = 350.
        const long double s =
            frame.PlaceX(px.anchor, xs, rightColumn) + px.halfLines * h2 + px.sizes * w;
        const long double v = frame.PlaceY(py.anchor, ys) + py.halfLines * h2 + py.sizes * th;
        const QPoint at(frame.left + Round(s), frame.top + Round(v));
        const int width = Round(w);
        TSketchItem value = Item(TSketchItem::skMeasure, n, at, QRect(at, QSize(width, th)), text);
        value.colour = VerdictColour(r.status);
        // A value with a verdict gets a box a pixel larger on each side, which Paint fills with
        // the colour and frames.
        if (value.colour.isValid())
            value.box = QRect(at.x() - 1, at.y() - 1, width + 2, th + 2);
        value.toward = QPoint(px.toward, py.toward);
        // The anchor is the value's own centre, so a moved value's leader points back to where its
        // rules put it.
        value.anchor = value.box.center();
        items.push_back(value);

        // Extra lines reuse the value's index, toward and anchor and are pushed straight after it;
        // PlaceTexts relies on this adjacency to move them as one group.
        const auto extraLine = [&](QPoint lineAt, const QString &line) {
            const QRect lineBox(lineAt, QSize(metrics.horizontalAdvance(line), th));
            TSketchItem extra = Item(TSketchItem::skMeasure, n, lineAt, lineBox, line);
            extra.toward = value.toward;
            extra.anchor = value.anchor;
            items.push_back(extra);
        };
        // Coordinates get x and y lines below the value, starting half a text height left of its
        // end. A sight angle gets its second value directly below it.
        if (m.kind == mkCoordinates) {
            extraLine(QPoint(at.x() + width - h2, at.y() + th),
                      QStringLiteral("x:") + valueText(r.value2, unit));
            extraLine(QPoint(at.x() + width - h2, at.y() + 2 * th),
                      QStringLiteral("y:") + valueText(r.value3, unit));
        } else if (m.kind == mkSightAngle) {
            extraLine(QPoint(at.x(), at.y() + th), valueText(r.value2, unit));
        }
    }
}

std::vector<TSketchItem> TSurveySketch::CourseItems(const QPaintDevice &device, const QRect &area,
                                                    int fontSize) const
{
    // Some values are placed by the rules of another course (a slalom's skier lines in a course
    // without them) and land far off the plan, where the page would never show them: they are
    // left out. Values written beside the outermost points may stick out of the area a little;
    // the plan is then drawn smaller until they fit, so that nothing runs into what surrounds
    // the sketch.
    // The plan keeps the area's last line free for the legend.
    const QFontMetrics metrics(SketchFont(fontSize), &device);
    // The reach is the plan grown by a quarter of its size on each side. Items whose box is not
    // wholly inside it are dropped, on every layout pass.
    const QRect plan = area.adjusted(0, 0, 0, -metrics.height());
    const QRect reach =
        plan.adjusted(-plan.width() / 4, -plan.height() / 4, plan.width() / 4, plan.height() / 4);
    const auto layout = [&](const QRect &target) {
        std::vector<TSketchItem> items = PlainCourseItems(device, target, fontSize);
        std::erase_if(items, [&](const TSketchItem &item) { return !reach.contains(item.box); });
        return items;
    };
    QRect target = plan;
    std::vector<TSketchItem> items = layout(target);
    // At most six passes. Each pass pulls the target in by as much as the items stick out on each
    // side, so the next layout is scaled smaller; the shrinking accumulates. Example: items 40 px
    // past the plan's right edge move the target's right edge in by 40. It stops once everything
    // fits, when no item is left, or when the target falls below a third of the plan.
    for (int pass = 0; pass < 6; ++pass) {
        const QRect bounds = Bounds(items);
        if (bounds.isNull() || plan.contains(bounds))
            break;
        target.adjust(std::max(0, plan.left() - bounds.left()),
                      std::max(0, plan.top() - bounds.top()),
                      -std::max(0, bounds.right() - plan.right()),
                      -std::max(0, bounds.bottom() - plan.bottom()));
        if (target.width() < plan.width() / 3 || target.height() < plan.height() / 3)
            break;
        items = layout(target);
    }
    // Marks keep a little room around them, so that no text touches a dot, and texts side by
    // side keep a little space between them.
    const QString note =
        m_arrows ? DeviationNote() + QLatin1Char(' ')
                       + QCoreApplication::translate("zandavo::TSurveySketch",
                                                     "Arrows: the moves to the exact places.")
                 : DeviationNote();
    // PlaceTexts gets the whole area, including the last line that the plan kept free for the
    // legend.
    PlaceTexts(items, area, metrics, note, std::max(2, metrics.height() / 8));
    return items;
}

std::vector<TSketchItem> TSurveySketch::DrawCourse(QPainter &painter, const QRect &area,
                                                   int fontSize) const
{
    // The clip intersects any clip already set, and save and restore leave the painter as it was.
    // The items are returned so that the caller can record them.
    std::vector<TSketchItem> items = CourseItems(*painter.device(), area, fontSize);
    painter.save();
    painter.setClipRect(area.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    Paint(painter, items, SketchFont(fontSize));
    painter.restore();
    return items;
}

QString TSurveySketch::DeviationNote()
{
    return QCoreApplication::translate(
        "zandavo::TSurveySketch",
        "Deviations from the theoretical places are drawn 10 times larger "
        "(1 m as 10 mm).");
}

// Built from the measured coordinates, not the catalogue places, and only for drawn points with
// both x and y. When the y sign is 0 the x sign is used.
std::vector<TSketchItem> TSurveySketch::PositionItems(const QPaintDevice &device, const QFont &font,
                                                      int width) const
{
    const TSurveyElement &e = m_element;
    const int sx = AxisSignX();
    const int sy = AxisSignY() == 0 ? sx : AxisSignY();
    long double minX = std::numeric_limits<long double>::max(), maxX = -minX;
    long double minY = minX, maxY = -minX;
    std::vector<int> shown;
    for (int i = 0; i < kPointCount; ++i) {
        if (!IsDrawnPoint(i, e.courseType) || !HasBoth(e.points[i]))
            continue;
        shown.push_back(i);
        minX = std::min(minX, sx * e.points[i].x);
        maxX = std::max(maxX, sx * e.points[i].x);
        minY = std::min(minY, sy * e.points[i].y);
        maxY = std::max(maxY, sy * e.points[i].y);
    }
    std::vector<TSketchItem> items;
    if (shown.empty())
        return items;
    // X spans width - 50, from 25 px in; a span of 0.1 or less uses k = 1. Y is drawn at twice the
    // x scale, from 20 px down. Example: x from 0 to 10 and width 550 give k = 50, so a point at x
    // 4 lands at 225 and the marks have radius 22.
    const long double k = maxX - minX <= 0.1L ? 1 : (width - 50) / (maxX - minX);
    const int radius = Round(0.4L * k) + 2;
    const QFontMetrics metrics(font, &device);
    for (const int i : shown) {
        const QPoint c(Round(k * (sx * e.points[i].x - minX)) + 25,
                       Round(2 * k * (sy * e.points[i].y - minY)) + 20);
        TSketchItem mark =
            Item(TSketchItem::skMark, i, c,
                 QRect(c.x() - radius, c.y() - radius, 2 * radius + 1, 2 * radius + 1));
        mark.colour = PointColour(i);
        mark.radius = radius;
        items.push_back(mark);
        const QString label = TFileText::ToDisplay(Trimmed(PointSketchLabel(i)));
        const int labelWidth = metrics.horizontalAdvance(label);
        // Each label ends at the left edge of its mark and is centred on it vertically.
        const QPoint at(c.x() - radius - labelWidth, c.y() - metrics.height() / 2);
        TSketchItem text = Item(TSketchItem::skLabel, i, at,
                                QRect(at, QSize(labelWidth, metrics.height())), label);
        text.toward = QPoint(-1, 0);
        text.anchor = c;
        items.push_back(text);
    }
    // Points a metre or two apart share their label's place: the labels move apart.
    // Labels stay within the width: one that would start left of the view moves in. Here a
    // label touches its mark.
    const QRect bounds = Bounds(items);
    // The reach spans the view's width and starts no lower than 0; it gives four text lines below
    // the lowest item as room for labels that move down.
    const QRect reach(QPoint(0, std::min(0, bounds.top())),
                      QPoint(width - 1, bounds.bottom() + 4 * metrics.height()));
    PlaceTexts(items, reach, metrics, QString(), 0);
    return items;
}

void TSurveySketch::DrawPositions(QPainter &painter, int width) const
{
    // Marks and labels use the painter's current font, unlike the plan, which uses SketchFont.
    Paint(painter, PositionItems(*painter.device(), painter.font(), width), painter.font());
}

void TSurveySketch::DrawPointMark(QPainter &painter, int x, int y, const QColor &colour, int radius)
{
    // The half-pixel shift centres the circles on pixel (x, y). The fill is half a pixel smaller
    // than the outline, so the outline covers its edge. The single black pixel marks the exact
    // point.
    const QPointF centre(x + 0.5, y + 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
    painter.setPen(QPen(Qt::black, LineWidth(*painter.device())));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius + 0.0, radius + 0.0);
    painter.fillRect(QRect(x, y, 1, 1), Qt::black);
}

void TSurveySketch::Paint(QPainter &painter, const std::vector<TSketchItem> &items,
                          const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int lineWidth = LineWidth(*painter.device());
    // Texts are drawn from their top-left corner, so the baseline lies one ascent lower. A measure
    // with a verdict colour first gets its filled frame and then falls through to the text
    // drawing.
    const auto draw = [&](const TSketchItem &item) {
        switch (item.kind) {
        case TSketchItem::skCross:
            painter.setPen(QPen(QColor(128, 128, 128), lineWidth));
            painter.drawLine(item.at.x() - item.radius, item.at.y(), item.at.x() + item.radius,
                             item.at.y());
            painter.drawLine(item.at.x(), item.at.y() - item.radius, item.at.x(),
                             item.at.y() + item.radius);
            break;
        case TSketchItem::skLeader:
            painter.setPen(QPen(QColor(96, 96, 96), lineWidth));
            painter.drawLine(item.at, item.anchor);
            break;
        case TSketchItem::skArrow:
            DrawArrow(painter, item, lineWidth);
            break;
        case TSketchItem::skMark:
            DrawPointMark(painter, item.at.x(), item.at.y(), item.colour, item.radius);
            break;
        case TSketchItem::skMeasure:
            if (item.colour.isValid()) {
                painter.setPen(QPen(Qt::black, lineWidth));
                painter.setBrush(item.colour);
                painter.drawRect(item.box);
            }
            [[fallthrough]];
        case TSketchItem::skLabel:
        case TSketchItem::skNote:
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawText(QPoint(item.at.x(), item.at.y() + metrics.ascent()), item.text);
            break;
        }
    };
    // Point marks last: nothing drawn hides a point's dot.
    for (const TSketchItem::TKind pass :
         {TSketchItem::skCross, TSketchItem::skLeader, TSketchItem::skArrow, TSketchItem::skMeasure,
          TSketchItem::skLabel, TSketchItem::skNote, TSketchItem::skMark})
        for (const TSketchItem &item : items)
            if (item.kind == pass)
                draw(item);
    painter.restore();
}

// Nothing is recorded without a canvas. Pixel rectangles become millimetres by dividing by
// PixelsPerMm. Texts keep both their box and the ink of their glyphs at the baseline; marks keep
// their box and colour. Crosses, leaders and arrows are not recorded.
void RecordSketch(THomologationPrint &page, const std::vector<TSketchItem> &items, int fontSize)
{
    const QPainter *canvas = page.Canvas();
    if (!canvas)
        return;
    const QFontMetrics metrics(SketchFont(fontSize), canvas->device());
    const double ppmm = page.PixelsPerMm();
    const auto mm = [&](const QRectF &r) { return QRectF(r.topLeft() / ppmm, r.size() / ppmm); };
    for (const TSketchItem &item : items) {
        TPrintItem note;
        if (item.IsText()) {
            note.kind = TPrintItem::ikSketchText;
            note.text = item.text;
            note.mm = mm(item.box);
            note.ink = mm(QRectF(metrics.tightBoundingRect(item.text))
                              .translated(item.at.x(), item.at.y() + metrics.ascent()));
        } else if (item.kind == TSketchItem::skMark) {
            note.kind = TPrintItem::ikSketchMark;
            note.mm = mm(item.box);
            note.colour = item.colour;
        } else {
            continue;
        }
        page.Record(note);
    }
}

void PrintSketchPage(THomologationPrint &page, const TSurveyElement &element,
                     const QString &caption, char decimalSeparator)
{
    // The sketch gets a landscape page of its own, begun and ended here.
    page.StartPage(TPageOrientation::Landscape);
    page.PrintHeader(caption);
    const int fontSize = CourseTypeInfo(element.courseType).sketchFontSize;
    // Inside the printable area, so that a printer's margins cannot cut the sketch.
    const QRect area(page.XPixels(12), page.YPixels(24),
                     std::min(page.PhysicalWidthPixels(), page.PrintableWidthPixels())
                         - page.XPixels(24),
                     page.YPixels(page.BodyBottomMm()) - page.YPixels(24));
    const TSurveySketch sketch(element, decimalSeparator);
    // The texts and marks are recorded first, then the sketch area itself, all in millimetres.
    RecordSketch(page, sketch.DrawCourse(*page.Canvas(), area, fontSize), fontSize);
    TPrintItem item;
    item.kind = TPrintItem::ikSketch;
    item.mm = QRectF(area.x() / page.PixelsPerMm(), area.y() / page.PixelsPerMm(),
                     area.width() / page.PixelsPerMm(), area.height() / page.PixelsPerMm());
    page.Record(item);
    page.EndPage();
}

} // namespace zandavo
