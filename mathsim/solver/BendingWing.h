#pragma once

#include <cstdint>

// A hinge between two simulation triangles that resists folding. Vertices: the two wing
// tips (the corner of each triangle off the shared edge) and the two ends of the edge (for
// a seam wing, the edge ends of the first side). The virtual destructor makes arrays made
// with new[] keep their element count and puts the rest angle at the third 32-bit word.
class BendingWing {
  public:
    BendingWing() = default;
    BendingWing(const BendingWing&) = default;
    BendingWing& operator=(const BendingWing&) = default;
    virtual ~BendingWing() = default;

    float m_fRestAngle = 0.0f;      // sine of the rest fold angle
    float m_fStiffnessScale = 1.0f; // bending stiffness scale
    float m_fFactor = 1.0f;         // further multiplier
    uint32_t m_uiVertex[4] = {0, 0, 0, 0};
    uint32_t m_uiTriangle[2] = {0, 0};
    bool m_bSameDirection = true; // both triangles wound the same way round the edge
};
