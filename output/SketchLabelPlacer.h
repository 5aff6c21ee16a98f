#pragma once

#include <QLine>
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

    // What Place decided for a block of texts.
    struct TPlacement {
        bool placed = false; // a free place was found; otherwise the block stays where it is
        QPoint offset;       // the block's move
        bool leader = false; // the block went far from its anchor: a leader from start to it
        QPoint start;
    };

    // Frees the boxes of one text block (no move when its own place is free) and takes them.
    // direction: the side the block prefers to move to (each coordinate -1, 0 or 1). A block
    // that ends further than leaderFrom pixels from its anchor gets a leader line, and a place
    // whose leader crosses no text is preferred; where there is none, the block goes to the
    // nearest free place without a leader. Leaders are kept free of later texts.
    TPlacement Place(const std::vector<QRect> &boxes, QPoint direction, QPoint anchor,
                     int leaderFrom);

private:
    bool Free(const std::vector<QRect> &boxes, QPoint offset) const;
    // Whether a leader from start to anchor would cross a text, or an obstacle other than one
    // holding the anchor (its point's mark).
    bool LeaderCrosses(QPoint start, QPoint anchor) const;
    void Take(const QRect &box, bool text);
    // The cells of the area a box touches (column and row ranges, inclusive).
    QRect Cells(const QRect &box) const;
    const std::vector<QPoint> &Candidates(QPoint direction);

    QRect m_area;
    int m_step;
    QPoint m_reach;
    // What is taken, and by cell of the area the indices of the boxes that touch the cell: a
    // place is checked against its neighbours only.
    std::vector<QRect> m_taken;
    std::vector<bool> m_text; // whether each taken box is a text's
    std::vector<QLine> m_leaders;
    int m_cell = 1;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<int>> m_grid;
    std::vector<std::vector<QPoint>> m_candidates; // in pixels, by direction, on first use
};

} // namespace zandavo
