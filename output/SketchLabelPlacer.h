#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

namespace zandavo {

// Places the texts of a plan so that none is written over another or over a point mark: each
// text (or block of lines that belong together) is tried at its preferred place first, then at
// the candidate places around it, nearest first and along its preferred direction before the
// others; the first place that is free and inside the area is taken.
class TSketchLabelPlacer
{
public:
    // step: the distance between candidate places (pixels); reach: how far they go, in steps,
    // horizontally and vertically.
    TSketchLabelPlacer(const QRect &area, int step, QPoint reach);

    // Something no text may cover (a point mark).
    void AddObstacle(const QRect &box);

    // The offset that frees the boxes of one text block (QPoint() when its own place is free);
    // the boxes are then taken. direction: the side the block prefers to move to (each
    // coordinate -1, 0 or 1). Without a free place within reach the block stays where it is
    // and false is returned.
    bool Place(const std::vector<QRect> &boxes, QPoint direction, QPoint *offset);

private:
    bool Free(const std::vector<QRect> &boxes, QPoint offset) const;
    const std::vector<QPoint> &Candidates(QPoint direction);

    QRect m_area;
    int m_step;
    QPoint m_reach;
    std::vector<QRect> m_taken;
    std::vector<std::vector<QPoint>> m_candidates; // by direction, filled on first use
};

} // namespace zandavo
