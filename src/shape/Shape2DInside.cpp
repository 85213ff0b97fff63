// Whether a position lies inside a shape's outline or on it.

#include "shape/Shape2D.h"

namespace Tessaline {

bool Shape2D::IsInside(const vec2& local) const
{
    if (!m_LineList.IsClosed())
        return false;
    bool ambiguous = false;
    int crossings = 0;
    for (const Line* line : m_LineList)
        crossings += line->GetOneSidedCrossingXCount(local, ambiguous);
    if (ambiguous) {
        // The ray along x ran along an edge or through a vertex: count along y instead.
        ambiguous = false;
        crossings = 0;
        for (const Line* line : m_LineList)
            crossings += line->GetOneSidedCrossingYCount(local, ambiguous);
    }
    return crossings % 2 == 1;
}

bool Shape2D::IsOnBoundary(const vec2& local, float tolerance) const
{
    return tolerance > m_LineList.GetDistanceFromPoint(local, GetLtoW());
}

} // namespace Tessaline
