#include "scene/TSAABB.h"

#include "mathsim/Geometry.h"
#include "mathsim/mat3.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr int kCornerCount = 8;

// The twelve edges of a box as pairs of corner numbers.
constexpr int kBoxEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                  {7, 6}, {6, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};

vec3 boxCorner(const TSAABB<vec3>& box, int corner)
{
    const int flags[3] = {corner & 1, (corner >> 1) & 1, (corner >> 2) & 1};
    return box.Extent(flags);
}

} // namespace

template <> TSAABB<vec3>::TSAABB(const vec3* vertices, const int* triangle)
{
    Initialize();
    for (int k = 0; k < 3; ++k)
        UpdateAABB(vertices[triangle[k]]);
}

template <> vec3 TSAABB<vec3>::Extent(const int* flags) const
{
    vec3 corner = min;
    for (int i = 0; i < 3; ++i) {
        if (flags[i] != 0)
            corner[i] += extent[i];
    }
    return corner;
}

template <> bool TSAABB<vec3>::IsIncluded(const vec3& p) const
{
    for (int i = 0; i < 3; ++i) {
        if (!(min[i] <= p[i] && p[i] <= max[i]))
            return false;
    }
    return true;
}

template <> bool TSAABB<vec3>::IsIntersectedWithRay(const vec3& origin, const vec3& direction) const
{
    float tMin = -FLT_MAX;
    float tMax = FLT_MAX;
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0.0f) {
            if (min[i] > origin[i] || origin[i] > max[i])
                return false;
            continue;
        }
        float t1 = (min[i] - origin[i]) / direction[i];
        float t2 = (max[i] - origin[i]) / direction[i];
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tMin)
            tMin = t1;
        if (t2 < tMax)
            tMax = t2;
        if (tMin > tMax || tMax < 0.0f)
            return false;
    }
    return true;
}

// The distance to the solid box, taken from the point's clamp onto it: outside the box this is
// the smallest distance to the triangles of its six faces, without building them.
template <> float TSAABB<vec3>::ComputeDistanceWithPoint(const vec3& p) const
{
    if (IsIncluded(p))
        return 0.0f;
    double squared = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double value = p[i];
        const double nearest = std::max(double(min[i]), std::min(value, double(max[i])));
        squared += (value - nearest) * (value - nearest);
    }
    return float(std::sqrt(squared));
}

// Where a line misses the box, its nearest point on the box lies on an edge (a line that comes
// nearest over a face runs parallel to it and is as near to the face's edges).
template <>
float TSAABB<vec3>::ComputeDistanceWithRay(const vec3& origin, const vec3& direction) const
{
    if (IsIntersectedWithRay(origin, direction))
        return 0.0f;
    vec3 corners[kCornerCount];
    for (int c = 0; c < kCornerCount; ++c)
        corners[c] = boxCorner(*this, c);
    float best = FLT_MAX;
    for (const auto& edge : kBoxEdges) {
        vec2 parameters;
        const float distance = GetLineToSegmentDistance(origin, direction, corners[edge[0]],
                                                        corners[edge[1]], parameters);
        best = std::min(best, distance);
    }
    return best;
}

template <> void TSAABB<vec2>::SetMin(const vec2& p)
{
    min = p;
    UpdateExtent();
}

template <> void TSAABB<vec2>::SetMax(const vec2& p)
{
    max = p;
    UpdateExtent();
}

template <> void TSAABB<vec2>::Transform(const mat3& m)
{
    const vec2 mappedMin = m * min;
    const vec2 mappedMax = m * max;
    SetMin(mappedMin);
    SetMax(mappedMax);
    Rearrange();
}

template <> TSAABB<vec2> TSAABB<vec2>::GetTransformedAABB(const mat3& m) const
{
    TSAABB<vec2> copy(*this);
    copy.Transform(m);
    return copy;
}

template <> void TSAABB<vec2>::Rearrange()
{
    if (!IsValid())
        return;
    for (int i = 0; i < 2; ++i) {
        if (min[i] > max[i])
            std::swap(min[i], max[i]);
    }
    UpdateExtent();
}

float GetLongestDistanceBetweenPointAndAABB(const TSAABB<vec3>& box, const vec3& p)
{
    float longest = 0.0f;
    for (int c = 0; c < kCornerCount; ++c)
        longest = std::max(longest, (boxCorner(box, c) - p).norm());
    return longest;
}

} // namespace Tessaline
