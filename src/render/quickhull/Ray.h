#pragma once
// A line through a start point along a direction that is not normalised.

#include "render/quickhull/Vector3.h"

namespace quickhull {

template <typename T> struct Ray {
    Vector3<T> m_S;
    Vector3<T> m_V;

    Ray(const Vector3<T>& start, const Vector3<T>& direction) : m_S(start), m_V(direction) {}
};

} // namespace quickhull
