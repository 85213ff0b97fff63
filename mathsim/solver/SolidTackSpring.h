#pragma once

#include "mathsim/PointOnTriangle.h"
#include "mathsim/SolidPointOnTriangle.h"

// A thread from a point on a collision mesh or an avatar tape to a point on a simulation
// triangle; its value is the thread length in mm.
class SolidTackSpring {
  public:
    SolidTackSpring() = default;
    virtual ~SolidTackSpring() = default;
    SolidTackSpring(const SolidTackSpring&) = default;
    SolidTackSpring& operator=(const SolidTackSpring&) = default;

    SolidPointOnTriangle m_SolidPoint;
    PointOnTriangle m_ClothPoint;
    float m_fValue = 0.0f;
};
