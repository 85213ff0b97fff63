#include "mathsim/solver/ClothMembrane.h"

#include "mathsim/solver/Block3.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/DeforTessalTriangle.h"
#include "mathsim/solver/PiecewiseFunction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAirDensity = 1.2e-6f; // g/mm^3

} // namespace

void ClothMembrane::Compute(DeforTessalTriangle& d, const vec3 x[3], const vec3 v[3], float h,
                            const DeforTessalProperty& property, bool external,
                            const PiecewiseFunction* const* curves, Block3 block[9], vec3 force[3])
{
    vec3 fu, fv;
    for (int k = 0; k < 3; ++k) {
        fu += x[k] * d.m_fA[k];
        fv += x[k] * d.m_fB[k];
    }
    Block3 hess[9];
    for (int a = 0; a < 3; ++a)
        force[a] = vec3();
    const bool nonlinear = property.m_bUseNonlinearStiffness;
    AddStretch(d.m_fArea, d.m_fA, fu, d.m_fR0 * d.m_fShrink0, d.m_fSuK, d.m_fBuLR, nonlinear,
               d.m_listNonlinearSuK, curves ? curves[0] : nullptr, d.m_fStrain[0], hess, force);
    AddStretch(d.m_fArea, d.m_fB, fv, d.m_fR1 * d.m_fShrink1, d.m_fSvK, d.m_fBvLR, nonlinear,
               d.m_listNonlinearSvK, curves ? curves[1] : nullptr, d.m_fStrain[1], hess, force);
    AddShear(d, fu, fv, nonlinear, curves ? curves[2] : nullptr, hess, force);

    // Damping and the implicit terms of this element.
    const float beta = d.m_fIDS * ClothPhysics::kDampingUnit;
    for (int a = 0; a < 3; ++a) {
        vec3 kv;
        for (int b = 0; b < 3; ++b)
            kv += hess[3 * a + b] * v[b];
        force[a] -= kv * (beta + h);
    }
    if (external)
        AddLoads(d, x, v, property, force);
    const float blockScale = h * beta + h * h;
    for (int k = 0; k < 9; ++k) {
        hess[k] *= blockScale;
        block[k] = hess[k];
    }
}

void ClothMembrane::AddStretch(float area, const float* w, const vec3& f, float rest, float k,
                               float ratio, bool nonlinear,
                               const std::vector<NonlinearStiffness>& curve,
                               const PiecewiseFunction* fitted, float& strain, Block3 hess[9],
                               vec3 force[3])
{
    const float length = f.norm();
    rest = std::max(rest, 1e-3f);
    strain = length / rest - 1.0f;
    if (fitted)
        k = fitted->GetInterpolatedValue(length / rest);
    else if (nonlinear && !curve.empty())
        k *= NonlinearStiffness::Evaluate(curve, length / rest);
    if (strain < 0.0f)
        k *= ratio;
    const float stiffness = k * area / (rest * rest);
    if (length < 1e-9f)
        return;
    const vec3 u = f / length;
    const float c = length - rest;
    Block3 basis = Block3::Outer(u, u, 1.0f);
    if (c > 0.0f) {
        Block3 g = Block3::Identity(c / length);
        g += Block3::Outer(u, u, -c / length);
        basis += g;
    }
    for (int a = 0; a < 3; ++a) {
        force[a] -= u * (stiffness * c * w[a]);
        for (int b = 0; b < 3; ++b) {
            Block3 blk = basis;
            blk *= stiffness * w[a] * w[b];
            hess[3 * a + b] += blk;
        }
    }
}

void ClothMembrane::AddShear(DeforTessalTriangle& d, const vec3& fu, const vec3& fv, bool nonlinear,
                             const PiecewiseFunction* fitted, Block3 hess[9], vec3 force[3])
{
    const float scale = 1.0f / std::max(d.m_fR0 * d.m_fShrink0 * d.m_fR1 * d.m_fShrink1, 1e-6f);
    const float c = dot(fu, fv) * scale;
    d.m_fStrain[2] = c;
    float k = d.m_fHK;
    if (fitted)
        k = fitted->GetInterpolatedValue(1.0f + std::fabs(c));
    else if (nonlinear && !d.m_listNonlinearHK.empty())
        k *= NonlinearStiffness::Evaluate(d.m_listNonlinearHK, 1.0f + std::fabs(c));
    const float stiffness = k * d.m_fArea;
    vec3 g[3];
    for (int a = 0; a < 3; ++a)
        g[a] = (fv * d.m_fA[a] + fu * d.m_fB[a]) * scale;
    for (int a = 0; a < 3; ++a) {
        force[a] -= g[a] * (stiffness * c);
        for (int b = 0; b < 3; ++b)
            hess[3 * a + b] += Block3::Outer(g[a], g[b], stiffness);
    }
}

void ClothMembrane::AddLoads(const DeforTessalTriangle& d, const vec3 x[3], const vec3 v[3],
                             const DeforTessalProperty& property, vec3 force[3])
{
    vec3 normal = cross(x[1] - x[0], x[2] - x[0]);
    const float area = 0.5f * normal.normalize();
    vec3 load = normal * (d.m_fPressure * area);
    if (property.m_WindProperty.m_bActivate) {
        const vec3 centre = (x[0] + x[1] + x[2]) / 3.0f;
        const vec3 relative =
            property.m_WindProperty.GetWindVelocityAt(centre) - (v[0] + v[1] + v[2]) / 3.0f;
        const float un = dot(relative, normal);
        load += normal * (0.5f * kAirDensity * area * un * std::fabs(un));
    }
    for (int a = 0; a < 3; ++a)
        force[a] += load / 3.0f;
}
