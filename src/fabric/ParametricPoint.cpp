#include "fabric/ParametricPoint.h"

#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"

namespace Tessaline {

ParametricPoint::ParametricPoint()
{
    Initialize();
}

ParametricPoint::ParametricPoint(Pattern* pattern, unsigned int triangle, const vec3& abc)
{
    Initialize();
    Set(pattern, triangle, abc);
}

ParametricPoint::~ParametricPoint() = default;

void ParametricPoint::Initialize()
{
    m_pPattern = nullptr;
    m_LocalPosition = vec2(0.0f, 0.0f);
    m_TriIndex = -1;
    m_ABC = vec3(0.0f, 0.0f, 0.0f);
}

void ParametricPoint::Set(Pattern* pattern, unsigned int triangle, const vec3& abc)
{
    m_pPattern = pattern;
    m_TriIndex = static_cast<int>(triangle);
    m_ABC = abc;
    UpdateLocalPosition();
}

bool ParametricPoint::IsValid() const
{
    return m_pPattern && !m_pPattern->IsDeactivated() && m_TriIndex >= 0 &&
           static_cast<unsigned int>(m_TriIndex) < m_pPattern->GetTriangleCount3D();
}

bool ParametricPoint::IsValidForRender() const
{
    if (!m_pPattern || m_TriIndex < 0 ||
        static_cast<unsigned int>(m_TriIndex) >= m_pPattern->GetTriangleCount3D())
        return false;
    return m_ABC.x >= 0.0f && m_ABC.y >= 0.0f && m_ABC.z >= 0.0f &&
           m_ABC.x + m_ABC.y + m_ABC.z <= 1.0f;
}

vec3 ParametricPoint::GetPositionForRender() const
{
    if (!IsValidForRender())
        return vec3(0.0f, 0.0f, 0.0f);
    return m_pPattern->GetPosition3D(static_cast<unsigned int>(m_TriIndex), m_ABC);
}

vec3 ParametricPoint::GetNormal() const
{
    if (!IsValidForRender())
        return vec3(0.0f, 1.0f, 0.0f);
    return m_pPattern->ComputeTriangleNormal(static_cast<unsigned int>(m_TriIndex));
}

vec2 ParametricPoint::GetPosition2D() const
{
    if (!m_pPattern)
        return vec2(0.0f, 0.0f);
    return m_pPattern->GetLtoW() * m_LocalPosition;
}

void ParametricPoint::UpdateLocalPosition()
{
    if (!m_pPattern || m_TriIndex < 0 || !m_pPattern->IsValidTriangle2D(m_TriIndex))
        return;
    // The 2D mesh holds window positions; the local position is in the piece's own frame.
    const vec2 world = m_pPattern->GetPosition2D(static_cast<unsigned int>(m_TriIndex), m_ABC);
    m_LocalPosition = m_pPattern->GetWtoL() * world;
}

void ParametricPoint::UpdateBarycentricCoord()
{
    if (!m_pPattern)
        return;
    m_pPattern->GetTriangleAndABC(m_pPattern->GetLtoW() * m_LocalPosition, m_TriIndex, m_ABC);
}

void ParametricPoint::Save(TSVariantMap& map) const
{
    if (m_pPattern)
        map.addKeyVal("uiPatternSelfIndex", uint32_t(m_pPattern->GetIndex()));
    map.addKeyVal("v2LocalPosition", m_LocalPosition);
    map.addKeyVal("iTriIndex", int32_t(m_TriIndex));
    map.addKeyVal("v3ABC", m_ABC);
}

bool ParametricPoint::Load(const TSVariantMap& map, const PatternList& patterns,
                           unsigned int offset)
{
    Initialize();
    map.toVec2("v2LocalPosition", m_LocalPosition);
    int32_t triangle = -1;
    if (map.toInt("iTriIndex", triangle))
        m_TriIndex = triangle;
    map.toVec3("v3ABC", m_ABC);
    uint32_t index = 0;
    if (!map.toUInt("uiPatternSelfIndex", index))
        return false;
    const uint64_t place = uint64_t(index) + offset;
    if (place >= patterns.size())
        return false;
    m_pPattern = patterns[std::size_t(place)];
    return m_pPattern != nullptr;
}

} // namespace Tessaline
