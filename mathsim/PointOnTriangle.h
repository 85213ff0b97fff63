#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cmath>
#include <cstdint>

// A point given by a triangle index and the barycentric weights (a, b, c) of the triangle's
// corners 0, 1, 2. Corner k of triangle t is vertex list[3t + k]; edge slot k runs from
// corner k to corner (k + 1) mod 3. Triangle 0xFFFFFFFF means none.
//
// The state queries of this base read the weights: the point is on corner k when weight k is
// 1 within 1e-5, on edge slot (k + 1) mod 3 when weight k is 0 within 1e-5 (and it is on no
// corner), and inside otherwise. Derived points that track their state themselves override
// them.
class PointOnTriangle {
  public:
    static constexpr std::uint32_t kNoTriangle = 0xFFFFFFFFu;
    static constexpr float kStateTolerance = 1e-5f;

    PointOnTriangle() = default;
    PointOnTriangle(std::uint32_t triangle, const vec3& abc) { Set(triangle, abc); }
    virtual ~PointOnTriangle() = default;
    PointOnTriangle(const PointOnTriangle&) = default;
    PointOnTriangle& operator=(const PointOnTriangle&) = default;

    std::uint32_t GetTriIndex() const { return m_TriIndex; }
    void SetTriIndex(std::uint32_t triangle) { m_TriIndex = triangle; }
    const vec3& GetABC() const { return m_ABC; }
    // Stores the weights and makes them a point inside the triangle (negative weights to 0,
    // the rest scaled to sum 1; the centroid when nothing is left).
    void SetABC(const vec3& abc)
    {
        m_ABC = abc;
        m_ABC.MakeValidInsideBarycentricCoord();
    }
    void Set(std::uint32_t triangle, const vec3& abc)
    {
        SetTriIndex(triangle);
        SetABC(abc);
    }

    // a P[i0] + b P[i1] + c P[i2] with i_k = list[3 triangle + k].
    vec3 GetPosition(const vec3* positions, const unsigned* list) const
    {
        const unsigned* corner = list + 3 * std::size_t(m_TriIndex);
        return positions[corner[0]] * m_ABC.x + positions[corner[1]] * m_ABC.y +
               positions[corner[2]] * m_ABC.z;
    }
    vec2 GetPosition(const vec2* positions, const unsigned* list) const
    {
        const unsigned* corner = list + 3 * std::size_t(m_TriIndex);
        return positions[corner[0]] * m_ABC.x + positions[corner[1]] * m_ABC.y +
               positions[corner[2]] * m_ABC.z;
    }

    virtual bool IsOnPoint() const { return GetPointTh() >= 0; }
    virtual bool IsInsideTriangle() const { return !IsOnPoint() && !IsOnEdge(); }
    virtual bool IsOnEdge() const { return GetEdgeTh() >= 0; }
    // The edge slot the point lies on, -1 when on none (or on a corner).
    virtual int GetEdgeTh() const
    {
        if (GetPointTh() >= 0)
            return -1;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(m_ABC[k]) <= kStateTolerance)
                return (k + 1) % 3;
        }
        return -1;
    }
    // The corner the point lies on, -1 when on none.
    virtual int GetPointTh() const
    {
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(m_ABC[k] - 1.0f) <= kStateTolerance)
                return k;
        }
        return -1;
    }

  protected:
    std::uint32_t m_TriIndex = kNoTriangle;
    vec3 m_ABC = vec3(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
};
