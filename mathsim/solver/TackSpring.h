#pragma once

#include "mathsim/PointOnTriangle.h"

// A thread between two points on simulation triangles; its value is the thread length (or
// the head height offset of a button), the spring's rest length in mm.
class TackSpring {
  public:
    TackSpring() = default;
    virtual ~TackSpring() = default;
    TackSpring(const TackSpring&) = default;
    TackSpring& operator=(const TackSpring&) = default;

    PointOnTriangle m_PointA;
    PointOnTriangle m_PointB;
    float m_fLength = 0.0f;
};
