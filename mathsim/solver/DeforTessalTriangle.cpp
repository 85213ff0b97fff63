#include "mathsim/solver/DeforTessalTriangle.h"

#include "mathsim/solver/PhysicalProperty.h"

#include <cmath>

DeforTessalTriangle::DeforTessalTriangle()
    : m_fA{0, 0, 0}, m_fB{0, 0, 0}, m_fArea(0), m_fR0(1), m_fR1(1), m_fShrink0(1),
      m_fShrink1(1), m_fStrain{0, 0, 0}
{
    SetPhysicalProperty(PhysicalProperty());
    m_fSolidify = 0.0f;
    m_uiLayer = 1;
}

bool DeforTessalTriangle::ComputeABCD(const vec2& p0, const vec2& p1, const vec2& p2,
                                      float grainAngle)
{
    const float angle = grainAngle * 3.14159265f / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Corners in the grain frame: u along the weft, v along the warp.
    auto toGrain = [c, s](const vec2& p) { return vec2(c * p.x + s * p.y, -s * p.x + c * p.y); };
    const vec2 q[3] = {toGrain(p0), toGrain(p1), toGrain(p2)};
    const float d00 = q[1].x - q[0].x, d01 = q[2].x - q[0].x;
    const float d10 = q[1].y - q[0].y, d11 = q[2].y - q[0].y;
    const float det = d00 * d11 - d01 * d10;
    if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det))
        return false;
    // Inverse of the rest edge matrix [[d00, d01], [d10, d11]].
    const float i00 = d11 / det, i01 = -d01 / det, i10 = -d10 / det, i11 = d00 / det;
    m_fA[1] = i00;
    m_fA[2] = i10;
    m_fA[0] = -(i00 + i10);
    m_fB[1] = i01;
    m_fB[2] = i11;
    m_fB[0] = -(i01 + i11);
    m_fArea = 0.5f * std::fabs(det);
    for (int k = 0; k < 3; ++k) {
        vec2 e = q[(k + 1) % 3] - q[k];
        const float length = std::sqrt(e.x * e.x + e.y * e.y);
        m_v2EdgeDirection[k] = length > 0.0f ? vec2(e.x / length, e.y / length) : vec2(1.0f, 0.0f);
    }
    return true;
}

bool DeforTessalTriangle::ComputeABCD(const vec3& p0, const vec3& p1, const vec3& p2,
                                      float grainAngle)
{
    vec3 normal = cross(p1 - p0, p2 - p0);
    if (normal.normalize() < 1e-12f)
        return false;
    vec3 xAxis = vec3(1, 0, 0) - normal * normal.x;
    if (xAxis.norm() < 0.1f)
        xAxis = p1 - p0;
    xAxis.normalize();
    const vec3 yAxis = cross(normal, xAxis);
    auto flat = [&](const vec3& p) { return vec2(dot(p - p0, xAxis), dot(p - p0, yAxis)); };
    return ComputeABCD(flat(p0), flat(p1), flat(p2), grainAngle);
}

float DeforTessalTriangle::GetLayerStiffness(int direction, bool, int, bool) const
{
    switch (direction) {
    case 0:
        return m_fSuK;
    case 1:
        return m_fSvK;
    default:
        return m_fHK;
    }
}

void DeforTessalTriangle::SetPhysicalProperty(const PhysicalProperty& p)
{
    m_fDensity = p.m_fDensity;
    m_fSuK = p.m_fSuK;
    m_fSvK = p.m_fSvK;
    m_fHK = p.m_fHK;
    m_listNonlinearSuK = p.m_listNonlinearSuK;
    m_listNonlinearSvK = p.m_listNonlinearSvK;
    m_listNonlinearHK = p.m_listNonlinearHK;
    m_listNonlinearBuK = p.m_listNonlinearBuK;
    m_listNonlinearBvK = p.m_listNonlinearBvK;
    m_fBuK = p.m_fBuK;
    m_fBvK = p.m_fBvK;
    m_fBuLR = p.m_fBuLR;
    m_fBvLR = p.m_fBvLR;
    m_fIDS = p.m_fIDS;
    m_fFriction = p.m_fFriction;
    m_fPressure = p.m_fPressure;
    m_fBuStiffness = p.m_fBucklingStiffnessU;
    m_fBvStiffness = p.m_fBucklingStiffnessV;
    m_fThickness = p.m_fThickness;
}
