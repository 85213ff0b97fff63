#pragma once
// Unnormalised geometric measures of the convex hull computation: they compare, so no
// length is divided out.

#include "render/quickhull/Plane.h"
#include "render/quickhull/Ray.h"
#include "render/quickhull/Vector3.h"

namespace quickhull {
namespace mathutils {

// (a - c) x (b - c): twice the triangle's area long, towards the side from which a, b, c run
// counter-clockwise.
template <typename T>
Vector3<T> getTriangleNormal(const Vector3<T>& a, const Vector3<T>& b, const Vector3<T>& c)
{
    return (a - c).crossProduct(b - c);
}

// N . v + D, not divided by the length of N.
template <typename T> T getSignedDistanceToPlane(const Vector3<T>& v, const Plane<T>& plane)
{
    return plane.m_N.dotProduct(v) + plane.m_D;
}

// The squared distance of p from the infinite line of the ray.
template <typename T> T getSquaredDistanceBetweenPointAndRay(const Vector3<T>& p, const Ray<T>& ray)
{
    const Vector3<T> s = p - ray.m_S;
    const T t = s.dotProduct(ray.m_V);
    return s.getLengthSquared() - t * t / ray.m_V.getLengthSquared();
}

} // namespace mathutils
} // namespace quickhull
