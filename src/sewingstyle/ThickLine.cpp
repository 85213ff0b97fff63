#include "sewingstyle/ThickLine.h"

#include "core/system/Assertion.h"
#include "sewingstyle/ThickPoint.h"

namespace Tessaline {

namespace {
constexpr const char* kThickLineSourceFile = "ThickRegion";
}

ThickLine::ThickLine(std::uint32_t startIndex, std::uint32_t endIndex, Line* line)
    : m_StartIndex(startIndex), m_EndIndex(endIndex), m_pLine(line)
{
    tsAssert(startIndex != ThickPoint::kNoIndex && endIndex != ThickPoint::kNoIndex,
             kThickLineSourceFile, __LINE__);
}

ThickLine::ThickLine(std::uint32_t startIndex, std::uint32_t endIndex, const vec2& normal,
                     Line* line)
    : m_StartIndex(startIndex), m_EndIndex(endIndex), m_Normal(normal), m_pLine(line)
{
    tsAssert(startIndex != ThickPoint::kNoIndex && endIndex != ThickPoint::kNoIndex,
             kThickLineSourceFile, __LINE__);
}

vec2 ThickLine::GetStartPosition(const std::vector<ThickPoint*>& points) const
{
    return points[m_StartIndex]->m_Position;
}

vec2 ThickLine::GetEndPosition(const std::vector<ThickPoint*>& points) const
{
    return points[m_EndIndex]->m_Position;
}

} // namespace Tessaline
