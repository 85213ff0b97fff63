#pragma once

#include "mathsim/Mesh.h"

// An infinite collision plane (the ground, or a plane the user adds), given by a point on it
// and its normal. As a mesh it is one large triangle in the plane around the point, so that
// ray picks and the collidable flag work as on any mesh. The height is the plane's offset
// along its normal: the ground through (0, 0, 0) with normal (0, 1, 0) has height 0, and
// SetHeight moves the plane along its normal.
class BoundingTriangle : public Mesh {
  public:
    // Half the side of the square that the plane's triangle covers around its point (mm).
    static constexpr float kExtent = 100000.0f;

    BoundingTriangle(const vec3& point, const vec3& normal);
    ~BoundingTriangle() override;

    float GetHeight() const;
    void SetHeight(float height);
    const vec3& GetPoint() const { return m_Point; }
    const vec3& GetNormal() const { return m_Normal; }
    // Signed distance of a point from the plane along its normal.
    float GetSignedDistance(const vec3& p) const;

  private:
    void Build();

    vec3 m_Point;
    vec3 m_Normal;
};
