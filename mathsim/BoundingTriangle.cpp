#include "mathsim/BoundingTriangle.h"

#include <vector>

BoundingTriangle::BoundingTriangle(const vec3& point, const vec3& normal)
    : m_Point(point), m_Normal(normal)
{
    m_Normal.normalize();
    Build();
}

BoundingTriangle::~BoundingTriangle() = default;

float BoundingTriangle::GetHeight() const
{
    return dot(m_Point, m_Normal);
}

void BoundingTriangle::SetHeight(float height)
{
    m_Point += m_Normal * (height - GetHeight());
    Build();
}

float BoundingTriangle::GetSignedDistance(const vec3& p) const
{
    return dot(p - m_Point, m_Normal);
}

void BoundingTriangle::Build()
{
    // Two in-plane axes; the triangle (-1, -1), (3, -1), (-1, 3) in their units holds the
    // square [-1, 1]^2, wound so that its face normal is the plane's.
    const vec3 u = vec3::SetOrthogonalUpVector(m_Normal, vec3(0.0f, 0.0f, 1.0f));
    const vec3 v = cross(m_Normal, u);
    const float e = kExtent;
    const std::vector<vec3> positions = {m_Point + u * (-e) + v * (-e),
                                         m_Point + u * (3.0f * e) + v * (-e),
                                         m_Point + u * (-e) + v * (3.0f * e)};
    const bool collidable = IsCollidable();
    Create(positions, {0, 1, 2});
    SetCollidable(collidable);
}
