#pragma once

#include "mathsim/MeshPointOnTriangle.h"

// A point fixed on a triangle of a solid (collision) mesh. A point taken from an avatar tape
// also remembers the tape, the tape point it follows and the ratio along the segment from that
// point to the next.
class SolidPointOnTriangle : public MeshPointOnTriangle {
  public:
    SolidPointOnTriangle() = default;
    SolidPointOnTriangle(std::uint32_t mesh, std::uint32_t triangle, const vec3& abc)
        : MeshPointOnTriangle(mesh, triangle, abc)
    {
    }
    SolidPointOnTriangle(const SolidPointOnTriangle&) = default;
    SolidPointOnTriangle& operator=(const SolidPointOnTriangle&) = default;

    // Valid when it names a triangle.
    bool IsValid() const override { return m_TriIndex != kNoTriangle; }

    bool IsOnTape() const { return m_OnTape; }
    std::uint32_t GetTapeIndex() const { return m_TapeIndex; }
    std::uint32_t GetPointIndex() const { return m_PointIndex; }
    float GetRatio() const { return m_Ratio; }
    void SetTapePoint(std::uint32_t tape, std::uint32_t point, float ratio)
    {
        m_OnTape = true;
        m_TapeIndex = tape;
        m_PointIndex = point;
        m_Ratio = ratio;
    }
    void ClearTapePoint()
    {
        m_OnTape = false;
        m_TapeIndex = 0;
        m_PointIndex = 0;
        m_Ratio = 0.0f;
    }

  protected:
    bool m_OnTape = false;
    std::uint32_t m_TapeIndex = 0;
    std::uint32_t m_PointIndex = 0;
    float m_Ratio = 0.0f;
};
