#pragma once
// The shift of a pasted or cloned pattern: x and y move its 2D shape, the whole vector its
// 3D arrangement. A plain value, zero when built.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class OffsetForPastePattern {
  public:
    OffsetForPastePattern() = default;

    // (x, y, 0): a 2D step leaves the 3D height alone.
    void SetOffset(const vec2& offset);
    void SetOffset(const vec3& offset);

    const vec3& GetOffset() const { return m_Offset; }
    vec2 GetOffset2D() const { return vec2(m_Offset.x, m_Offset.y); }

  private:
    vec3 m_Offset{0.0f, 0.0f, 0.0f};
};

} // namespace Tessaline
