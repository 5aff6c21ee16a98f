#include "SketchLabelPlacer.h"

#include <algorithm>
#include <cmath>

namespace zandavo {

namespace {

int DirectionIndex(QPoint d)
{
    return (std::clamp(d.x(), -1, 1) + 1) * 3 + std::clamp(d.y(), -1, 1) + 1;
}

} // namespace

TSketchLabelPlacer::TSketchLabelPlacer(const QRect &area, int step, QPoint reach)
    : m_area(area), m_step(std::max(1, step)), m_reach(reach), m_candidates(9)
{
}

void TSketchLabelPlacer::AddObstacle(const QRect &box)
{
    m_taken.push_back(box);
}

bool TSketchLabelPlacer::Free(const std::vector<QRect> &boxes, QPoint offset) const
{
    for (const QRect &box : boxes) {
        const QRect moved = box.translated(offset);
        if (!m_area.contains(moved))
            return false;
        for (const QRect &taken : m_taken)
            if (taken.intersects(moved))
                return false;
    }
    return true;
}

const std::vector<QPoint> &TSketchLabelPlacer::Candidates(QPoint direction)
{
    std::vector<QPoint> &list = m_candidates[DirectionIndex(direction)];
    if (!list.empty())
        return list;
    // Nearest first; a move along the preferred direction counts half its length, so that a
    // value written beside a point keeps to that side of it when it can.
    const auto cost = [&](QPoint p) {
        const double length = std::hypot(double(p.x()), double(p.y()));
        const double along = p.x() * direction.x() + p.y() * direction.y();
        const bool preferred = (direction.x() || direction.y()) && along > 0.7 * length;
        return preferred ? length / 2 : length;
    };
    for (int y = -m_reach.y(); y <= m_reach.y(); ++y)
        for (int x = -m_reach.x(); x <= m_reach.x(); ++x)
            if (x || y)
                list.emplace_back(x * m_step, y * m_step);
    std::stable_sort(list.begin(), list.end(),
                     [&](QPoint a, QPoint b) { return cost(a) < cost(b); });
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
        m_taken.push_back(box.translated(found));
    if (offset)
        *offset = found;
    return placed;
}

} // namespace zandavo
