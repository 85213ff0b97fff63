#pragma once
// Three consecutive outline points around a corner, ordered so that a sorted set yields the
// straightest corners first (used when an outline is simplified).

#include "mathsim/vec2.h"

#include <cstdint>

namespace Tessaline {

class ShapeWing {
  public:
    ShapeWing(const vec2& first, const vec2& corner, const vec2& last, uint32_t firstIndex,
              uint32_t cornerIndex, uint32_t lastIndex);

    // The cosine between (first - corner) and (last - corner): -1 straight on, +1 a needle.
    float GetCosAngle() const;
    uint32_t GetFirstIndex() const { return m_FirstIndex; }
    uint32_t GetCornerIndex() const { return m_CornerIndex; }
    uint32_t GetLastIndex() const { return m_LastIndex; }

    // By ascending cosine, then by ascending first index.
    bool operator<(const ShapeWing& other) const;
    bool operator>(const ShapeWing& other) const { return other < *this; }

  private:
    vec2 m_First;
    vec2 m_Corner;
    vec2 m_Last;
    uint32_t m_FirstIndex = 0;
    uint32_t m_CornerIndex = 0;
    uint32_t m_LastIndex = 0;
};

} // namespace Tessaline
