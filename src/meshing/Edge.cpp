#include "meshing/Edge.h"

#include <algorithm>

namespace Tessaline {

Edge::Edge(const vec2& start, const vec2& end, unsigned index, bool)
{
    Create(start, end, index);
}

Edge::~Edge() = default;

void Edge::Create(const vec2& start, const vec2& end, unsigned index)
{
    m_StartPosition = start;
    m_EndPosition = end;
    m_Index = index;
}

bool Edge::IsInsideBox(const vec2& p) const
{
    return p.x >= m_CornerMin.x && p.x <= m_CornerMax.x && p.y >= m_CornerMin.y &&
           p.y <= m_CornerMax.y;
}

bool Edge::IsBoxOverlapping(const Edge& other) const
{
    return m_CornerMin.x <= other.m_CornerMax.x && other.m_CornerMin.x <= m_CornerMax.x &&
           m_CornerMin.y <= other.m_CornerMax.y && other.m_CornerMin.y <= m_CornerMax.y;
}

void Edge::UpdateCornerXY(float margin)
{
    const vec2 a = GetStartPosition();
    const vec2 b = GetEndPosition();
    const float widen = margin + 0.00001f;
    m_CornerMin = vec2(std::min(a.x, b.x) - widen, std::min(a.y, b.y) - widen);
    m_CornerMax = vec2(std::max(a.x, b.x) + widen, std::max(a.y, b.y) + widen);
}

} // namespace Tessaline
