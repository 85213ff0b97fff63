#pragma once
// One vertex of a thick region's strip. Edges refer to it by its index in the region's point
// container, so that neighbouring edges share their end points.

#include "mathsim/vec2.h"

#include <cstdint>

namespace Tessaline {

class ThickPoint {
  public:
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

    ThickPoint() = default;
    ThickPoint(const vec2& position, bool crossing) : m_Position(position), m_bCrossing(crossing) {}
    ThickPoint(const vec2& position, std::uint32_t index, bool crossing)
        : m_Position(position), m_bCrossing(crossing), m_Index(index)
    {
    }
    ThickPoint(const ThickPoint& other) = default;
    ThickPoint& operator=(const ThickPoint& other) = default;

    // World coordinates while the strip is built, the shape's local ones afterwards.
    vec2 m_Position;
    // On another, non-neighbouring edge of the same strip, or an edge was split here.
    bool m_bCrossing = false;
    std::uint32_t m_Index = kNoIndex;
};

} // namespace Tessaline
