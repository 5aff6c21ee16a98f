#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "SurveyElement.h"

class QFontMetrics;
class QPainter;
class QPaintDevice;

namespace zandavo {

class THomologationPrint;

// One thing the sketch draws, in device pixels.
struct TSketchItem {
    // skNote: the legend line; skLeader: a thin line from a moved text back to its anchor;
    // skArrow: a point's correction, from its mark to its exact place (its cross).
    enum TKind : std::uint8_t { skCross, skMark, skLabel, skMeasure, skNote, skLeader, skArrow };
    TKind kind = skLabel;
    int index = 0; // catalogue point (cross, mark, label) or measure number
    QPoint at;     // cross and mark: centre; texts: top-left corner; leader: its start
    QRect box;     // what it covers (a measure's verdict box when it has one)
    QString text;
    QColor colour;  // mark: the point's colour; measure: its verdict colour, invalid for none
    int radius = 0; // cross: half its arm; mark: its radius
    QPoint toward;  // texts: the side they move to when their place is taken (-1, 0, 1 each)
    QPoint anchor;  // texts: what they belong to (a label's mark); leader: its end

    bool IsText() const { return kind == skLabel || kind == skMeasure || kind == skNote; }
};

// The course sketch of a survey element: a schematic plan in which every catalogue point stands at
// its label position, surveyed points are moved from there by their deviation (1 m drawn as
// 10 mm, at most 1 m), and measure values are written beside them, boxed in their verdict colour.
// One routine draws the sketch window, the sketch page and the sketch of the survey print; it only
// reads the element.
class TSurveySketch
{
public:
    // decimalSeparator: the one the measure values are written with.
    explicit TSurveySketch(const TSurveyElement &element, char decimalSeparator = '.');

    // The course view in the area (device pixels of the device the painter draws on); Arial of
    // fontSize points; returns what was drawn. Items that would stick out of the area are
    // brought inside by drawing the plan smaller; a text whose place is taken by another text or
    // a point mark moves to the nearest free place, with a leader line back to its anchor.
    std::vector<TSketchItem> DrawCourse(QPainter &painter, const QRect &area, int fontSize) const;
    std::vector<TSketchItem> CourseItems(const QPaintDevice &device, const QRect &area,
                                         int fontSize) const;
    // The layout exactly as the plan's rules place it in the area, nothing brought inside.
    std::vector<TSketchItem> PlainCourseItems(const QPaintDevice &device, const QRect &area,
                                              int fontSize) const;

    // The position view: computed positions to scale (the vertical doubled), width limited only.
    void DrawPositions(QPainter &painter, int width) const;
    std::vector<TSketchItem> PositionItems(const QPaintDevice &device, const QFont &font,
                                           int width) const;

    static void Paint(QPainter &painter, const std::vector<TSketchItem> &items, const QFont &font);
    // A disc of the colour with a black ring and a black centre pixel.
    static void DrawPointMark(QPainter &painter, int x, int y, const QColor &colour, int radius);

    // Draws each point's correction as an arrow from its mark to its exact place (off unless
    // asked for).
    void SetCorrectionArrows(bool on) { m_arrows = on; }

    // Jump courses drawn from the other side: the X of every point reversed.
    bool Mirrored() const;
    // Label position Y of a point, turned over with the cable direction and in the mirrored
    // layout as the course-type row says.
    long double SketchLabelY(int index) const;
    // Whether the survey runs along (+1) or against (-1) the theoretical X and Y of the course.
    int AxisSignX() const;
    int AxisSignY() const;

    static QColor PointColour(int index);
    static QColor VerdictColour(int status);

    // The legend line under the plan.
    static QString DeviationNote();

private:
    struct TPlanFrame;
    // The plan's scale and place in the area; none when the course draws no point.
    std::optional<TPlanFrame> PlanFrame(const QPaintDevice &device, const QRect &area,
                                        const QFontMetrics &metrics) const;
    // The points' marks, crosses and labels; then the measure values with their extra lines.
    void AddPointItems(const TPlanFrame &frame, const QFontMetrics &metrics,
                       std::vector<TSketchItem> &items) const;
    void AddMeasureItems(const TPlanFrame &frame, const QFontMetrics &metrics, const QRect &area,
                         std::vector<TSketchItem> &items) const;

    const TSurveyElement &m_element;
    char m_decimal;
    bool m_arrows = false;
};

// The landscape page with the element's sketch alone.
void PrintSketchPage(THomologationPrint &page, const TSurveyElement &element,
                     const QString &caption, char decimalSeparator = '.');

// The font the sketch writes with.
QFont SketchFont(int pointSize);

// Notes what the sketch drew on a page of the page model: its texts and marks, in millimetres.
void RecordSketch(THomologationPrint &page, const std::vector<TSketchItem> &items, int fontSize);

} // namespace zandavo
