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

void Edge::UpdateCornerXY(float margin)
{
    const vec2 a = GetStartPosition();
    const vec2 b = GetEndPosition();
    const float widen = margin + 0.00001f;
    m_CornerMin = vec2(std::min(a.x, b.x) - widen, std::min(a.y, b.y) - widen);
    m_CornerMax = vec2(std::max(a.x, b.x) + widen, std::max(a.y, b.y) + widen);
}

} // namespace Tessaline
