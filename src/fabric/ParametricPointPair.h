#pragma once
// Two points on the cloth joined by a thread of a length (mm): the cloth solver holds them
// together by a spring whose rest length is the thread's. Copied by value.

#include "fabric/ParametricPoint.h"

class TSVariantMap;

namespace Tessaline {

class ParametricPointPair {
  public:
    ParametricPointPair() = default;
    ParametricPointPair(const ParametricPoint& first, const ParametricPoint& second, float length)
        : m_First(first), m_Second(second), m_Length(length)
    {
    }
    virtual ~ParametricPointPair() = default;
    ParametricPointPair(const ParametricPointPair&) = default;
    ParametricPointPair& operator=(const ParametricPointPair&) = default;

    // The first point for 0, the second for any other value.
    const ParametricPoint& GetParametricPoint(unsigned which) const
    {
        return which == 0 ? m_First : m_Second;
    }
    float GetLength() const { return m_Length; }
    void SetLength(float length) { m_Length = length; }

    // Record (ParametricPointPair.cpp)
    // "mapParamPoint0" and "mapParamPoint1" (the points' records) and "fLength".
    void Save(TSVariantMap& map) const;
    // Both points find their triangles again from their local positions.
    void UpdateBarycentricCoord()
    {
        m_First.UpdateBarycentricCoord();
        m_Second.UpdateBarycentricCoord();
    }

  private:
    ParametricPoint m_First;
    ParametricPoint m_Second;
    float m_Length = 0.0f;

    // Reading the record of Save (ParametricPointPair.cpp)
  public:
    // Both points and the length; false when a point names no pattern of the list (see
    // ParametricPoint::Load).
    bool Load(const TSVariantMap& map, const PatternList& patterns, unsigned int offset);
};

} // namespace Tessaline
