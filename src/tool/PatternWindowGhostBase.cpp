#include "tool/PatternWindowGhostBase.h"

#include "core/system/Assertion.h"

namespace Tessaline {

PatternWindowGhostBase::~PatternWindowGhostBase() = default;

void PatternWindowGhostBase::SetGhostPoint(std::size_t index, const vec2& point)
{
    tsAssert(index < m_GhostPoints.size(), __FILE__, __LINE__);
    if (index < m_GhostPoints.size())
        m_GhostPoints[index] = point;
}

void PatternWindowGhostBase::SetGhostTypes(std::size_t index, int type)
{
    tsAssert(index < m_GhostTypes.size(), __FILE__, __LINE__);
    if (index < m_GhostTypes.size())
        m_GhostTypes[index] = type;
}

void PatternWindowGhostBase::Reset()
{
    m_GhostPoints.clear();
    m_GhostTypes.clear();
}

} // namespace Tessaline
