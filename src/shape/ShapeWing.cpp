#include "shape/ShapeWing.h"

namespace Tessaline {

ShapeWing::ShapeWing(const vec2& first, const vec2& corner, const vec2& last, uint32_t firstIndex,
                     uint32_t cornerIndex, uint32_t lastIndex)
    : m_First(first), m_Corner(corner), m_Last(last), m_FirstIndex(firstIndex),
      m_CornerIndex(cornerIndex), m_LastIndex(lastIndex)
{
}

float ShapeWing::GetCosAngle() const
{
    vec2 a = m_First - m_Corner;
    vec2 b = m_Last - m_Corner;
    a.normalize();
    b.normalize();
    return dot(a, b);
}

bool ShapeWing::operator<(const ShapeWing& other) const
{
    const float mine = GetCosAngle();
    const float theirs = other.GetCosAngle();
    if (mine != theirs)
        return mine < theirs;
    return m_FirstIndex < other.m_FirstIndex;
}

} // namespace Tessaline
