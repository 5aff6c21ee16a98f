/*
 * Places sketch labels so they avoid each other, fixed obstacles, and leader lines already drawn.
 * Every taken box goes into m_taken and into a coarse grid of cells eight steps wide, so Free
 * tests only the boxes that share a cell. Place first tries the label where it stands, then moves
 * it by candidate offsets for its preferred direction, nearest first, and prefers a spot whose
 * leader back to the anchor crosses nothing. The chosen boxes are then taken, so the order of
 * Place calls decides which labels get the nearer spots.
 */
#include "SketchLabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace zandavo {

namespace {

// Whether the segment from a to b meets the rectangle.
bool SegmentMeets(QPoint a, QPoint b, const QRect &r)
{
    // An endpoint inside the rectangle counts as a hit. QRect's right() and bottom() lie one pixel
    // short of the far edge, so the corners are pushed out by one to test the rectangle's full
    // pixel area.
    if (r.contains(a) || r.contains(b))
        return true;
    const QLineF segment(a, b);
    const QPointF corners[4] = {r.topLeft(), r.topRight() + QPointF(1, 0),
                                r.bottomRight() + QPointF(1, 1), r.bottomLeft() + QPointF(0, 1)};
    for (int k = 0; k < 4; ++k)
        if (segment.intersects(QLineF(corners[k], corners[(k + 1) % 4]), nullptr)
            == QLineF::BoundedIntersection)
            return true;
    return false;
}

// The point of the boxes nearest to p.
QPoint NearestOf(const std::vector<QRect> &boxes, QPoint offset, QPoint p)
{
    // For each box the clamped point is its nearest point. Squared distances are taken in long
    // long so that large coordinates cannot overflow int, and on a tie the first box wins.
    QPoint best;
    long long bestDistance = -1;
    for (const QRect &box : boxes) {
        const QRect r = box.translated(offset);
        const QPoint q(std::clamp(p.x(), r.left(), r.right()),
                       std::clamp(p.y(), r.top(), r.bottom()));
        const long long d =
            1LL * (q.x() - p.x()) * (q.x() - p.x()) + 1LL * (q.y() - p.y()) * (q.y() - p.y());
        if (bestDistance < 0 || d < bestDistance) {
            best = q;
            bestDistance = d;
        }
    }
    return best;
}

int DirectionIndex(QPoint d)
{
    // Each component is clamped to -1..1 and shifted to 0..2, giving indexes 0 to 8. For example,
    // (1, -1) gives 2 * 3 + 0 = 6, and CandidateSteps turns 6 back into (6/3 - 1, 6%3 - 1) = (1,
    // -1).
    return (std::clamp(d.x(), -1, 1) + 1) * 3 + std::clamp(d.y(), -1, 1) + 1;
}

// The candidate moves within reach, in steps, nearest first; a move along the preferred
// direction counts half its length, so that a value written beside a point keeps to that side of
// it when it can. Every sketch asks for the same lists: they are worked out once.
const std::vector<QPoint> &CandidateSteps(QPoint reach, int directionIndex)
{
    // The map is shared by every placer and guarded by the mutex. Its nodes stay put when other
    // keys are inserted, and a list is not changed once it is filled, so the returned reference
    // stays usable after the lock is released.
    static std::mutex guard;
    static std::map<std::tuple<int, int, int>, std::vector<QPoint>> lists;
    const std::lock_guard<std::mutex> lock(guard);
    std::vector<QPoint> &list = lists[{reach.x(), reach.y(), directionIndex}];
    if (!list.empty())
        return list;
    const QPoint direction(directionIndex / 3 - 1, directionIndex % 3 - 1);
    std::vector<std::pair<double, QPoint>> ranked;
    for (int y = -reach.y(); y <= reach.y(); ++y) {
        for (int x = -reach.x(); x <= reach.x(); ++x) {
            if (x == 0 && y == 0)
                continue;
            const double length = std::hypot(double(x), double(y));
            const double along = x * direction.x() + y * direction.y();
            // Because direction is not normalised, a diagonal's "along" is larger than its cosine.
            // With direction (1, 0), the step (2, 1) has length 2.236 and along 2 > 1.565, so its
            // cost is 1.118; it ranks ahead of (-1, -1) at 1.414 but behind (0, -1) at 1.
            const bool preferred = !direction.isNull() && along > 0.7 * length;
            ranked.emplace_back(preferred ? length / 2 : length, QPoint(x, y));
        }
    }
    // The stable sort keeps the row-by-row scan order among equal costs, so the list is the same
    // on every run.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    list.reserve(ranked.size());
    for (const auto &[cost, p] : ranked)
        list.push_back(p);
    return list;
}

} // namespace

TSketchLabelPlacer::TSketchLabelPlacer(const QRect &area, int step, QPoint reach)
    : m_area(area), m_step(std::max(1, step)), m_reach(reach), m_candidates(9)
{
    // Each grid cell spans eight steps, and the extra column and row cover the remainder. For
    // example, a width of 500 with step 5 gives cells of 40 and 13 columns; max(1, ...) keeps the
    // grid non-empty for a tiny area.
    constexpr int kStepsPerCell = 8;
    m_cell = m_step * kStepsPerCell;
    m_columns = std::max(1, area.width() / m_cell + 1);
    m_rows = std::max(1, area.height() / m_cell + 1);
    m_grid.resize(std::size_t(m_columns) * std::size_t(m_rows));
}

QRect TSketchLabelPlacer::Cells(const QRect &box) const
{
    const auto column = [&](int x) {
        // Clamping maps any part of a box beyond the area onto the border cells, so a box that is
        // only partly inside still indexes the grid.
        return std::clamp((x - m_area.left()) / m_cell, 0, m_columns - 1);
    };
    const auto row = [&](int y) { return std::clamp((y - m_area.top()) / m_cell, 0, m_rows - 1); };
    return QRect(QPoint(column(box.left()), row(box.top())),
                 QPoint(column(box.right()), row(box.bottom())));
}

void TSketchLabelPlacer::Take(const QRect &box, bool text)
{
    // Nothing outside the area can be in the way: every place taken lies inside it.
    if (!box.intersects(m_area))
        return;
    // m_taken and m_text stay parallel, and the grid cells store indices into them.
    const int index = static_cast<int>(m_taken.size());
    m_taken.push_back(box);
    m_text.push_back(text);
    const QRect cells = Cells(box);
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            m_grid[std::size_t(r) * m_columns + c].push_back(index);
}

void TSketchLabelPlacer::AddObstacle(const QRect &box) { Take(box, false); }

bool TSketchLabelPlacer::Free(const std::vector<QRect> &boxes, QPoint offset) const
{
    for (const QRect &box : boxes) {
        const QRect moved = box.translated(offset);
        // A box must lie wholly inside the area; one that reaches outside is never free.
        if (!m_area.contains(moved))
            return false;
        const QRect cells = Cells(moved);
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                for (const int i : m_grid[std::size_t(r) * m_columns + c])
                    if (m_taken[i].intersects(moved))
                        return false;
        // Leaders are few and unindexed, so every box is tested against each of them.
        for (const QLine &leader : m_leaders)
            if (SegmentMeets(leader.p1(), leader.p2(), moved))
                return false;
    }
    return true;
}

bool TSketchLabelPlacer::LeaderCrosses(QPoint start, QPoint anchor) const
{
    // A leader may pass through a non-text obstacle that contains its own anchor, but never
    // through a text box.
    for (std::size_t i = 0; i < m_taken.size(); ++i)
        if ((m_text[i] || !m_taken[i].contains(anchor)) && SegmentMeets(start, anchor, m_taken[i]))
            return true;
    return false;
}

const std::vector<QPoint> &TSketchLabelPlacer::Candidates(QPoint direction)
{
    // This is the placer's own cache of steps scaled to pixels, with one slot per direction index
    // (nine in all), filled on first use.
    std::vector<QPoint> &list = m_candidates[DirectionIndex(direction)];
    if (list.empty()) {
        for (const QPoint p : CandidateSteps(m_reach, DirectionIndex(direction)))
            list.push_back(p * m_step);
    }
    return list;
}

TSketchLabelPlacer::TPlacement TSketchLabelPlacer::Place(const std::vector<QRect> &boxes,
                                                         QPoint direction, QPoint anchor,
                                                         int leaderFrom)
{
    // How many further free places are looked at for a leader that crosses nothing, once a
    // free place is known.
    constexpr int kFurtherTries = 400;
    // A leader is wanted only when the boxes' nearest point lies more than leaderFrom pixels from
    // the anchor.
    const auto placement = [&](QPoint offset) {
        TPlacement p;
        p.placed = true;
        p.offset = offset;
        p.start = NearestOf(boxes, offset, anchor);
        p.leader = std::hypot(double(p.start.x() - anchor.x()), double(p.start.y() - anchor.y()))
                   > leaderFrom;
        return p;
    };
    TPlacement chosen;
    // The label keeps its given spot whenever that spot is free, without any leader test.
    if (Free(boxes, QPoint())) {
        chosen = placement(QPoint());
    } else {
        TPlacement fallback;
        int tries = 0;
        for (const QPoint candidate : Candidates(direction)) {
            // Once a free spot with a crossing leader is known, at most 400 further candidates are
            // examined in search of a leader that crosses nothing.
            if (fallback.placed && ++tries > kFurtherTries)
                break;
            if (!Free(boxes, candidate))
                continue;
            const TPlacement p = placement(candidate);
            if (!p.leader || !LeaderCrosses(p.start, anchor)) {
                chosen = p;
                break;
            }
            if (!fallback.placed)
                fallback = p;
        }
        // With no crossing-free leader found, the first free spot is used and its leader is
        // dropped, so no crossing line is drawn.
        if (!chosen.placed) {
            chosen = fallback;
            chosen.leader = false;
        }
    }
    // The boxes are taken as text, so later leaders may not cross them.
    for (const QRect &box : boxes)
        Take(box.translated(chosen.offset), true);
    // The leader is recorded so that later labels keep clear of it.
    if (chosen.leader)
        m_leaders.emplace_back(chosen.start, anchor);
    return chosen;
}

} // namespace zandavo
