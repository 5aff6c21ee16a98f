#include "SketchLabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace zandavo {

namespace {

int DirectionIndex(QPoint d)
{
    return (std::clamp(d.x(), -1, 1) + 1) * 3 + std::clamp(d.y(), -1, 1) + 1;
}

// The candidate moves within reach, in steps, nearest first; a move along the preferred
// direction counts half its length, so that a value written beside a point keeps to that side of
// it when it can. Every sketch asks for the same lists: they are worked out once.
const std::vector<QPoint> &CandidateSteps(QPoint reach, int directionIndex)
{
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
            const bool preferred = !direction.isNull() && along > 0.7 * length;
            ranked.emplace_back(preferred ? length / 2 : length, QPoint(x, y));
        }
    }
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
    constexpr int kStepsPerCell = 8;
    m_cell = m_step * kStepsPerCell;
    m_columns = std::max(1, area.width() / m_cell + 1);
    m_rows = std::max(1, area.height() / m_cell + 1);
    m_grid.resize(std::size_t(m_columns) * std::size_t(m_rows));
}

QRect TSketchLabelPlacer::Cells(const QRect &box) const
{
    const auto column = [&](int x) {
        return std::clamp((x - m_area.left()) / m_cell, 0, m_columns - 1);
    };
    const auto row = [&](int y) { return std::clamp((y - m_area.top()) / m_cell, 0, m_rows - 1); };
    return QRect(QPoint(column(box.left()), row(box.top())),
                 QPoint(column(box.right()), row(box.bottom())));
}

void TSketchLabelPlacer::Take(const QRect &box)
{
    // Nothing outside the area can be in the way: every place taken lies inside it.
    if (!box.intersects(m_area))
        return;
    const int index = static_cast<int>(m_taken.size());
    m_taken.push_back(box);
    const QRect cells = Cells(box);
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            m_grid[std::size_t(r) * m_columns + c].push_back(index);
}

void TSketchLabelPlacer::AddObstacle(const QRect &box)
{
    Take(box);
}

bool TSketchLabelPlacer::Free(const std::vector<QRect> &boxes, QPoint offset) const
{
    for (const QRect &box : boxes) {
        const QRect moved = box.translated(offset);
        if (!m_area.contains(moved))
            return false;
        const QRect cells = Cells(moved);
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                for (const int i : m_grid[std::size_t(r) * m_columns + c])
                    if (m_taken[i].intersects(moved))
                        return false;
    }
    return true;
}

const std::vector<QPoint> &TSketchLabelPlacer::Candidates(QPoint direction)
{
    std::vector<QPoint> &list = m_candidates[DirectionIndex(direction)];
    if (list.empty()) {
        for (const QPoint p : CandidateSteps(m_reach, DirectionIndex(direction)))
            list.push_back(p * m_step);
    }
    return list;
}

bool TSketchLabelPlacer::Place(const std::vector<QRect> &boxes, QPoint direction, QPoint *offset)
{
    QPoint found;
    bool placed = Free(boxes, found);
    if (!placed) {
        for (const QPoint candidate : Candidates(direction)) {
            if (Free(boxes, candidate)) {
                found = candidate;
                placed = true;
                break;
            }
        }
    }
    for (const QRect &box : boxes)
        Take(box.translated(found));
    if (offset)
        *offset = found;
    return placed;
}

} // namespace zandavo
