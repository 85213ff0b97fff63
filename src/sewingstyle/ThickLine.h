#pragma once
// One edge of a thick region's strip: the indices of its two points in the region's point
// container, the unit normal towards the side where the strip lies, its corner flags and the
// pattern line it follows.

#include "mathsim/vec2.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class Line;
class ThickPoint;

class ThickLine {
  public:
    ThickLine() = default;
    // Both assert that neither index is unset.
    ThickLine(std::uint32_t startIndex, std::uint32_t endIndex, Line* line);
    ThickLine(std::uint32_t startIndex, std::uint32_t endIndex, const vec2& normal, Line* line);
    ThickLine(const ThickLine& other) = default;
    ThickLine& operator=(const ThickLine& other) = default;

    vec2 GetStartPosition(const std::vector<ThickPoint*>& points) const;
    vec2 GetEndPosition(const std::vector<ThickPoint*>& points) const;

    std::uint32_t m_StartIndex = 0xFFFFFFFFu;
    std::uint32_t m_EndIndex = 0xFFFFFFFFu;
    vec2 m_Normal;
    // Inserted at a right-angled corner; the validity pass never removes it.
    bool m_bCorner = false;
    // The closing edge of a cross corner of an outer seam allowance (with m_bCorner).
    bool m_bCrossCorner = false;
    // Not owned; null when not known.
    Line* m_pLine = nullptr;
};

} // namespace Tessaline
