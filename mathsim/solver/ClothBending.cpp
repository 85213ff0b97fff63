#include "mathsim/solver/ClothBending.h"

#include "mathsim/solver/BendingWing.h"
#include "mathsim/solver/Block3.h"
#include "mathsim/solver/ClothPhysics.h"

#include <algorithm>
#include <cmath>

float ClothBending::DihedralAngle(const vec3 p[4], vec3 gradient[4])
{
    const vec3 e = p[3] - p[2];
    const vec3 n1 = cross(e, p[0] - p[2]);
    const vec3 n2 = cross(p[2] - p[3], p[1] - p[3]);
    const float el = e.norm();
    const float n1s = n1.sq_norm(), n2s = n2.sq_norm();
    if (el < 1e-9f || n1s < 1e-18f || n2s < 1e-18f) {
        for (int k = 0; k < 4; ++k)
            gradient[k] = vec3();
        return 0.0f;
    }
    const vec3 u1 = n1 / std::sqrt(n1s), u2 = n2 / std::sqrt(n2s), eu = e / el;
    const float angle = std::atan2(dot(cross(u1, u2), eu), dot(u1, u2));
    // Tips move the angle along their triangle's normal; the edge ends share the rest so
    // that the gradient is invariant under translation and rotation.
    gradient[0] = n1 * (-el / n1s);
    gradient[1] = n2 * (-el / n2s);
    const float inv = 1.0f / (el * el);
    gradient[2] =
        gradient[0] * (dot(p[0] - p[3], e) * inv) + gradient[1] * (dot(p[1] - p[3], e) * inv);
    gradient[3] =
        -(gradient[0] * (dot(p[0] - p[2], e) * inv) + gradient[1] * (dot(p[1] - p[2], e) * inv));
    return angle;
}

void ClothBending::Compute(const ClothPhysics& cloth, const BendingWing& wing,
                           float restCoefficient, const vec3 p[4], const vec3 v[4], float h,
                           bool bending, Block3 block[16], vec3 force[4])
{
    vec3 g[4];
    const float angle = DihedralAngle(p, g);
    float k = 0.0f;
    float beta = 0.0f;
    if (bending && cloth.GetTriangleCount() > 0) {
        FoldStiffness(cloth, wing, angle, k, beta);
        k *= wing.m_fStiffnessScale * wing.m_fFactor * restCoefficient;
    }
    const float rest = std::asin(std::min(std::max(wing.m_fRestAngle, -1.0f), 1.0f));
    const float c = angle - rest;
    Block3 hess[16];
    for (int a = 0; a < 4; ++a) {
        force[a] = g[a] * (-k * c);
        for (int b = 0; b < 4; ++b)
            hess[4 * a + b] = Block3::Outer(g[a], g[b], k);
    }
    for (int a = 0; a < 4; ++a) {
        vec3 kv;
        for (int b = 0; b < 4; ++b)
            kv += hess[4 * a + b] * v[b];
        force[a] = force[a] - kv * (beta + h);
    }
    const float blockScale = h * beta + h * h;
    for (int q = 0; q < 16; ++q) {
        hess[q] *= blockScale;
        block[q] = hess[q];
    }
}

void ClothBending::FoldStiffness(const ClothPhysics& cloth, const BendingWing& wing, float angle,
                                 float& k, float& beta)
{
    // Stiffness across the fold line from the grain direction of each triangle's edge.
    const uint32_t triangleCount = cloth.GetTriangleCount();
    const uint32_t e0 = wing.m_uiVertex[2], e1 = wing.m_uiVertex[3];
    const float degrees = std::fabs(angle) * 180.0f / 3.14159265f;
    for (int side = 0; side < 2; ++side) {
        const uint32_t t = std::min(wing.m_uiTriangle[side], triangleCount - 1);
        const DeforTessalTriangle& d = cloth.m_vTriangleData[t];
        vec2 dir(1.0f, 0.0f);
        for (int c = 0; c < 3; ++c) {
            const uint32_t a = cloth.m_vTriangle[3 * t + c],
                           b = cloth.m_vTriangle[3 * t + (c + 1) % 3];
            if ((a == e0 && b == e1) || (a == e1 && b == e0))
                dir = d.m_v2EdgeDirection[c];
        }
        // Bending across a fold whose line runs along the warp curves the weft.
        const float pu = dir.y * dir.y, pv = dir.x * dir.x;
        float stiffness =
            d.m_fBuK * NonlinearBendingStiffness::Evaluate(d.m_listNonlinearBuK, degrees) * pu +
            d.m_fBvK * NonlinearBendingStiffness::Evaluate(d.m_listNonlinearBvK, degrees) * pv;
        const float across = pu * d.m_fStrain[0] + pv * d.m_fStrain[1];
        if (across < 0.0f)
            stiffness += d.m_fBuStiffness * pu + d.m_fBvStiffness * pv;
        k += 0.5f * (stiffness + d.m_fSolidify);
        beta += 0.5f * d.m_fIDS * ClothPhysics::kDampingUnit;
    }
}
