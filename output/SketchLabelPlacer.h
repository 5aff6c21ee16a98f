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
    void Take(const QRect &box);
    // The cells of the area a box touches (column and row ranges, inclusive).
    QRect Cells(const QRect &box) const;
    const std::vector<QPoint> &Candidates(QPoint direction);

    QRect m_area;
    int m_step;
    QPoint m_reach;
    // What is taken, and by cell of the area the indices of the boxes that touch the cell: a
    // place is checked against its neighbours only.
    std::vector<QRect> m_taken;
    int m_cell = 1;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<int>> m_grid;
    std::vector<std::vector<QPoint>> m_candidates; // in pixels, by direction, on first use
};

} // namespace zandavo
