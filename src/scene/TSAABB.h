#pragma once
// Axis-aligned bounding box over a vector type: vec3 boxes for picking and framing in space,
// vec2 boxes for shapes on the pattern plane. An empty box has every component of min at the
// largest float and of max at its negative, so that growing it by a point makes it that point;
// such a box is not valid. The extent (max - min) is kept current by every operation that
// grows or sets a corner, but not by Initialize: the extent of an empty box means nothing.
//
// The members that the header declares for one dimension only (marked 3D or 2D) are defined
// for that instance alone.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cfloat>

struct mat3;

namespace Tessaline {

template <typename V> class TSAABB {
  public:
    // Number of components of the vector type.
    static constexpr int kDimension = int(sizeof(V) / sizeof(float));

    V max;
    V min;
    V extent;

    TSAABB() { Initialize(); }
    // The box of one point: max = min = point, extent 0.
    explicit TSAABB(const V& point) : max(point), min(point), extent() {}
    // 3D: the box of the three vertices whose indices triangle[0..2] holds.
    TSAABB(const vec3* vertices, const int* triangle);
    TSAABB(const TSAABB&) = default;
    TSAABB& operator=(const TSAABB&) = default;

    // Makes the box empty; the extent is left as it is.
    void Initialize()
    {
        for (int i = 0; i < kDimension; ++i) {
            min[i] = FLT_MAX;
            max[i] = -FLT_MAX;
        }
    }

    // False while any component of min is still the largest float or of max its negative.
    bool IsValid() const
    {
        for (int i = 0; i < kDimension; ++i) {
            if (min[i] == FLT_MAX || max[i] == -FLT_MAX)
                return false;
        }
        return true;
    }

    const V& GetMin() const { return min; }
    const V& GetMax() const { return max; }
    V GetCenter() const { return (max + min) * 0.5f; }

    // Lowers each component of min that lies strictly above p's, then recomputes the extent.
    void UpdateMin(const V& p)
    {
        for (int i = 0; i < kDimension; ++i) {
            if (min[i] > p[i])
                min[i] = p[i];
        }
        UpdateExtent();
    }

    // Raises each component of max that lies strictly below p's, then recomputes the extent.
    void UpdateMax(const V& p)
    {
        for (int i = 0; i < kDimension; ++i) {
            if (max[i] < p[i])
                max[i] = p[i];
        }
        UpdateExtent();
    }

    void UpdateExtent() { extent = max - min; }

    // Grows the box to hold p.
    void UpdateAABB(const V& p)
    {
        UpdateMin(p);
        UpdateMax(p);
    }

    // Grows the box to hold another box (an empty one changes nothing).
    void UpdateAABB(const TSAABB& box)
    {
        UpdateMin(box.min);
        UpdateMax(box.max);
    }

    // 3D: the corner min + extent on every axis whose flag is non-zero. Corner c (0 to 7) is
    // the one with flags (c & 1, (c >> 1) & 1, (c >> 2) & 1).
    vec3 Extent(const int* flags) const;
    // 3D: min <= p <= max on every axis, bounds included.
    bool IsIncluded(const vec3& p) const;
    // 3D: whether the half-line from origin along direction enters the box (an origin inside
    // counts). A zero direction component needs the origin inside that slab.
    bool IsIntersectedWithRay(const vec3& origin, const vec3& direction) const;
    // 3D: distance from p to the box; 0 on its surface and inside.
    float ComputeDistanceWithPoint(const vec3& p) const;
    // 3D: 0 when the half-line from origin along direction enters the box, else the distance
    // between the whole line and the nearest edge of the box.
    float ComputeDistanceWithRay(const vec3& origin, const vec3& direction) const;

    // 2D: set one corner and recompute the extent.
    void SetMin(const vec2& p);
    void SetMax(const vec2& p);
    // 2D: maps min and max through m as points, then puts each axis back in order. Only the
    // two corners are mapped, so a rotation does not give the bound of the turned box.
    void Transform(const mat3& m);
    // 2D: a copy transformed as by Transform.
    TSAABB GetTransformedAABB(const mat3& m) const;
    // 2D: for a valid box, swaps min and max on every axis where min is above max, then
    // recomputes the extent. An empty box is left alone.
    void Rearrange();
};

template <> TSAABB<vec3>::TSAABB(const vec3* vertices, const int* triangle);
template <> vec3 TSAABB<vec3>::Extent(const int* flags) const;
template <> bool TSAABB<vec3>::IsIncluded(const vec3& p) const;
template <>
bool TSAABB<vec3>::IsIntersectedWithRay(const vec3& origin, const vec3& direction) const;
template <> float TSAABB<vec3>::ComputeDistanceWithPoint(const vec3& p) const;
template <>
float TSAABB<vec3>::ComputeDistanceWithRay(const vec3& origin, const vec3& direction) const;

template <> void TSAABB<vec2>::SetMin(const vec2& p);
template <> void TSAABB<vec2>::SetMax(const vec2& p);
template <> void TSAABB<vec2>::Transform(const mat3& m);
template <> TSAABB<vec2> TSAABB<vec2>::GetTransformedAABB(const mat3& m) const;
template <> void TSAABB<vec2>::Rearrange();

// The largest distance from p to the eight corners of the box.
float GetLongestDistanceBetweenPointAndAABB(const TSAABB<vec3>& box, const vec3& p);

} // namespace Tessaline
