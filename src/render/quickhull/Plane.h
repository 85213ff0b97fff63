#pragma once
// A plane N . x + D = 0 through a point, with N not normalised; its squared length is kept
// for distance tests that avoid a square root.

#include "render/quickhull/Vector3.h"

namespace quickhull {

template <typename T> class Plane {
  public:
    Vector3<T> m_N;
    T m_D = 0;
    T m_sqrNLength = 0;

    Plane() = default;
    Plane(const Vector3<T>& normal, const Vector3<T>& point)
        : m_N(normal), m_D(-normal.dotProduct(point)), m_sqrNLength(normal.getLengthSquared())
    {
    }

    bool isPointOnPositiveSide(const Vector3<T>& q) const { return m_N.dotProduct(q) + m_D >= 0; }
};

} // namespace quickhull
