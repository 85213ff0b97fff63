#include "mathsim/solver/ClothPhysics.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/solver/ClothBending.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/PiecewiseFunction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinimumMass = 1e-7f; // g

Block3 Filter(const vec3& n)
{
    Block3 s = Block3::Identity();
    s += Block3::Outer(n, n, -1.0f);
    return s;
}

float Clamp(float v, float lo, float hi)
{
    return std::min(std::max(v, lo), hi);
}

} // namespace

void ClothPhysics::Initialize(uint32_t vertexCount, const vec3* positions, uint32_t triangleCount,
                              const uint32_t* triangles)
{
    m_vPosition.assign(positions, positions + vertexCount);
    m_vVelocity.assign(vertexCount, vec3());
    m_vForce.assign(vertexCount, vec3());
    m_vMass.assign(vertexCount, 0.0f);
    m_vAddedMass.assign(vertexCount, 0.0f);
    m_vTriangle.assign(triangles, triangles + 3 * std::size_t(triangleCount));
    m_vTriangleData.assign(triangleCount, DeforTessalTriangle());
    m_vWing.clear();
    m_vSpring.clear();
    m_vTack.clear();
    m_vSolidTack.clear();
    m_vConstraint.assign(vertexCount, kCodeFree);
    m_vAttachment.assign(vertexCount, ClothAttachment());
    m_vStopped.assign(vertexCount, 0);
    m_vReleased.assign(vertexCount, 0);
    m_StrainLimiter.Clear();
    m_bStructureBuilt = false;
    FindBoundary();
}

void ClothPhysics::FindBoundary()
{
    // An edge that only one triangle has lies on the boundary, and so do its ends.
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    edges.reserve(m_vTriangle.size());
    for (std::size_t t = 0; t + 2 < m_vTriangle.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = m_vTriangle[t + k], b = m_vTriangle[t + (k + 1) % 3];
            edges.emplace_back(std::min(a, b), std::max(a, b));
        }
    std::sort(edges.begin(), edges.end());
    m_vBoundary.assign(m_vPosition.size(), 0);
    for (std::size_t e = 0; e < edges.size();) {
        std::size_t next = e + 1;
        while (next < edges.size() && edges[next] == edges[e])
            ++next;
        if (next - e == 1 && edges[e].second < m_vBoundary.size())
            m_vBoundary[edges[e].first] = m_vBoundary[edges[e].second] = 1;
        e = next;
    }
}

void ClothPhysics::ComputeMass()
{
    const std::size_t n = m_vPosition.size();
    m_vMass.assign(n, 0.0f);
    m_vHalfThickness.assign(n, 0.0f);
    m_vVertexFriction.assign(n, 0.0f);
    std::vector<float> weight(n, 0.0f);
    for (std::size_t t = 0; t < m_vTriangleData.size(); ++t) {
        const DeforTessalTriangle& d = m_vTriangleData[t];
        const float third = d.m_fDensity * d.m_fArea / 3.0f;
        for (int k = 0; k < 3; ++k) {
            const uint32_t i = m_vTriangle[3 * t + k];
            m_vMass[i] += third;
            m_vHalfThickness[i] += 0.5f * d.m_fThickness;
            m_vVertexFriction[i] += d.m_fFriction;
            weight[i] += 1.0f;
        }
    }
    m_vAddedMass.resize(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        m_vMass[i] = std::max(m_vMass[i] + std::max(m_vAddedMass[i], 0.0f), kMinimumMass);
        if (weight[i] > 0.0f) {
            m_vHalfThickness[i] /= weight[i];
            m_vVertexFriction[i] /= weight[i];
        }
        m_vHalfThickness[i] = std::max(m_vHalfThickness[i], kMinimumHalfThickness);
    }
}

void ClothPhysics::BuildStructure()
{
    const uint32_t n = GetVertexCount();
    m_Elements.Build(*this);
    if (m_vMass.size() != n || m_vHalfThickness.size() != n)
        ComputeMass();
    m_vReleased.assign(n, 0);
    m_StrainLimiter.Colour(n, m_vTriangle);
    FindBoundary();
    m_bStructureBuilt = true;
}

float ClothPhysics::StrainLimit(float stiffness)
{
    const float limit = kStrainLimitTension / std::max(stiffness, 1.0f);
    return Clamp(limit, kStrainLimitLowest, kStrainLimit);
}

float ClothPhysics::DihedralAngle(const vec3 p[4], vec3 gradient[4])
{
    return ClothBending::DihedralAngle(p, gradient);
}

void ClothPhysics::ComputeInternalForces(const PiecewiseFunction* weft,
                                         const PiecewiseFunction* warp,
                                         const PiecewiseFunction* shear)
{
    if (!m_bStructureBuilt)
        BuildStructure();
    // With h = 0 and no velocity terms the element forces are the elastic forces alone.
    std::vector<vec3> velocity;
    velocity.swap(m_vVelocity);
    m_vVelocity.assign(velocity.size(), vec3());
    DeforTessalProperty property;
    property.m_bBending = true;
    const PiecewiseFunction* curves[3] = {weft, warp, shear};
    const bool any = weft || warp || shear;
    m_Elements.Compute(*this, 0.0f, property, false, any ? curves : nullptr);
    m_Elements.Gather(GetVertexCount());
    m_vVelocity.swap(velocity);
    m_vForce = m_Elements.GetForces();
}

vec3 ClothPhysics::AttachmentTarget(const ClothAttachment& a) const
{
    const ClothCollider& body = m_vCollider[std::size_t(a.collider)];
    vec3 p;
    for (int c = 0; c < 3; ++c)
        p += body.positions[body.triangles[3 * a.triangle + c]] * a.weights[c];
    return p;
}

ClothPhysics::StepResult ClothPhysics::Step(float h, const DeforTessalProperty& property, int mode)
{
    StepResult result;
    const int n = int(GetVertexCount());
    if (n == 0 || !(h > 0.0f))
        return result;
    if (!m_bStructureBuilt)
        BuildStructure();
    const bool drape = mode != 0;
    m_bKeepBoundary = property.m_bKeepBoundary;
    for (int i = 0; i < n; ++i)
        if (m_vStopped[i]) {
            m_vVelocity[i] = vec3();
            m_vStopped[i] = 0;
        }
    const std::vector<vec3> start = m_vPosition;
    if (drape)
        m_Contacts.BuildGrids(*this, ClothContacts::kContactMargin + 2.0f);

    // Contacts that constrain the solve: vertices within the margin of a body's skin.
    std::vector<ClothContacts::Contact> contact;
    m_Contacts.FindContacts(*this, property, h, drape, contact);

    m_Elements.Compute(*this, h, property, drape, nullptr);
    m_Elements.Gather(GetVertexCount());
    std::vector<vec3> b, z, dv, residual;
    std::vector<Block3> filter;
    AssembleSystem(h, property, drape, contact, b, filter, z);
    result.cgIterations = Solve(h, property, b, filter, z, dv, residual);
    ApplyVelocityChange(h, contact, dv, residual, start);
    ResolveContacts(h, property, drape, start);
    HoldConstrained(h, start, result);
    m_vForce = m_Elements.GetForces();
    for (const DeforTessalTriangle& d : m_vTriangleData)
        result.maxStrain = std::max(result.maxStrain, std::max(d.m_fStrain[0], d.m_fStrain[1]));
    return result;
}

void ClothPhysics::AssembleSystem(float h, const DeforTessalProperty& property, bool drape,
                                  const std::vector<ClothContacts::Contact>& contact,
                                  std::vector<vec3>& b, std::vector<Block3>& filter,
                                  std::vector<vec3>& z)
{
    // Backward Euler with one Newton step for the velocity change: the matrix is the mass
    // (with air damping) plus the elements' Hessians scaled for the step, the right-hand
    // side h times the forces with gravity and drag. Held, attached, flattened and contact
    // vertices get filters, with the velocity change z they must make.
    const int n = int(GetVertexCount());
    const vec3 gravity = drape ? property.m_v3Gravity : vec3();
    const float alpha = property.m_fAirDamping;
    BlockSparseMatrix& matrix = m_Elements.GetMatrix();
    const std::vector<vec3>& force = m_Elements.GetForces();
    b.assign(static_cast<std::size_t>(n), vec3());
    z.assign(static_cast<std::size_t>(n), vec3());
    filter.assign(static_cast<std::size_t>(n), Block3::Identity());
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        const float m = m_vMass[i];
        matrix[std::size_t(matrix.GetDiagonalSlot(uint32_t(i)))] +=
            Block3::Identity((1.0f + h * alpha) * m);
        b[i] = (force[i] + gravity * m - m_vVelocity[i] * (alpha * m)) * h;
        if (IsHeld(uint32_t(i))) {
            filter[i] = Block3();
            z[i] = -m_vVelocity[i];
        } else if (m_vAttachment[i].collider >= 0 &&
                   std::size_t(m_vAttachment[i].collider) < m_vCollider.size()) {
            filter[i] = Block3();
            z[i] = (AttachmentTarget(m_vAttachment[i]) - m_vPosition[i]) / h - m_vVelocity[i];
        } else if (m_bFlatteningPlane) {
            const vec3 np = m_v3FlatteningNormal;
            filter[i] = Filter(np);
            const float off = dot(m_vPosition[i] - m_v3FlatteningPoint, np);
            z[i] = np * (-off / h - dot(m_vVelocity[i], np));
        } else if (contact[i].active) {
            const vec3 nc = contact[i].normal;
            filter[i] = Filter(nc);
            z[i] = nc * (dot(contact[i].bodyVelocity, nc) - dot(m_vVelocity[i], nc));
        }
    }
}

unsigned ClothPhysics::Solve(float h, const DeforTessalProperty& property,
                             const std::vector<vec3>& b, const std::vector<Block3>& filter,
                             const std::vector<vec3>& z, std::vector<vec3>& dv,
                             std::vector<vec3>& residual)
{
    // The solve starts from no change of velocity (within each vertex's filter). A start
    // from free fall is exact only for cloth that falls freely: for cloth that hangs or
    // rests, it stretches the stiff membrane against every held or resting vertex, and a
    // solve cut off at its iteration limit leaves parts of that stretch behind, which the
    // strain limit then has to take out. (The last step's change would start closer for
    // steady motion, but carries contact impulses and makes a cut-off solve overshoot.)
    // Every solve does a few iterations: from this start, slow motion whose correction is
    // below the tolerance would otherwise never be damped, and resting cloth would not
    // come to rest.
    // The solve is accurate enough when no vertex is off by more than the tolerance times
    // the speed one step of free fall gives (1000 mm/s^2 at least).
    const float fall = h * std::max(property.m_v3Gravity.norm(), 1000.0f);
    const float tolerance = property.m_iCGCondition == DeforTessalProperty::CG_RESIDUAL
                                ? property.m_fCGTolerance * fall
                                : 0.0f;
    return m_Elements.GetMatrix().SolveFiltered(b, filter, z, kMinimumCGIterations,
                                                std::max(property.m_uiCGIterationCount, 1u),
                                                tolerance, dv, residual);
}

void ClothPhysics::ApplyVelocityChange(float h, const std::vector<ClothContacts::Contact>& contact,
                                       const std::vector<vec3>& dv,
                                       const std::vector<vec3>& residual,
                                       const std::vector<vec3>& start)
{
    // Velocities and positions after the solve; a vertex in contact pays friction for the
    // constraint impulse, and one that the body pulled on is released for the next step.
    const int n = int(GetVertexCount());
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        vec3 v = m_vVelocity[i] + dv[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            v = vec3();
        if (contact[i].active) {
            // The constraint impulse along the normal pays for the friction.
            const vec3 nc = contact[i].normal;
            const float impulse = dot(residual[i], nc) / m_vMass[i];
            m_vReleased[i] = impulse < 0.0f ? 1 : 0;
            if (impulse > 0.0f)
                v = contact[i].bodyVelocity - nc * dot(contact[i].bodyVelocity, nc) +
                    ClothContacts::ApplyFriction(v - contact[i].bodyVelocity +
                                                     nc * dot(contact[i].bodyVelocity, nc),
                                                 nc, impulse, contact[i].friction);
        } else {
            m_vReleased[i] = 0;
        }
        m_vVelocity[i] = v;
        m_vPosition[i] = start[i] + v * h;
    }
}

void ClothPhysics::ResolveContacts(float h, const DeforTessalProperty& property, bool drape,
                                   const std::vector<vec3>& start)
{
    m_StrainLimiter.Limit(*this, m_Contacts.GetContactNormals(), h, start);
    if (drape) {
        if (property.m_bSelfCollision)
            m_SelfCollision.Resolve(*this, start);
        m_Contacts.Resolve(*this, h, property, start);
        // Contacts move vertices after the limit: limit once more, and keep the vertices
        // that this moves out of the bodies.
        m_StrainLimiter.Limit(*this, m_Contacts.GetContactNormals(), h, start);
        m_Contacts.Resolve(*this, h, property, start);
    }
}

void ClothPhysics::HoldConstrained(float h, const std::vector<vec3>& start, StepResult& result)
{
    const int n = int(GetVertexCount());
    // Held vertices end exactly where they were or where their body point is.
    for (int i = 0; i < n; ++i) {
        if (IsHeld(uint32_t(i))) {
            m_vPosition[i] = start[i];
            m_vVelocity[i] = vec3();
        } else if (m_vAttachment[i].collider >= 0 &&
                   std::size_t(m_vAttachment[i].collider) < m_vCollider.size()) {
            m_vPosition[i] = AttachmentTarget(m_vAttachment[i]);
            m_vVelocity[i] = (m_vPosition[i] - start[i]) / h;
        }
        result.maxVelocity = std::max(result.maxVelocity, m_vVelocity[i].norm());
    }
}

float ClothPhysics::ComputeMaxStrain()
{
    float strain = 0.0f;
    for (uint32_t t = 0; t < GetTriangleCount(); ++t) {
        const DeforTessalTriangle& d = m_vTriangleData[t];
        vec3 fu, fv;
        for (int k = 0; k < 3; ++k) {
            fu += m_vPosition[m_vTriangle[3 * t + k]] * d.m_fA[k];
            fv += m_vPosition[m_vTriangle[3 * t + k]] * d.m_fB[k];
        }
        strain = std::max(strain, fu.norm() / std::max(d.m_fR0 * d.m_fShrink0, 1e-3f) - 1.0f);
        strain = std::max(strain, fv.norm() / std::max(d.m_fR1 * d.m_fShrink1, 1e-3f) - 1.0f);
    }
    return strain;
}

ClothPhysics::StrainSummary ClothPhysics::SummarizeStrain() const
{
    const uint32_t triangleCount = GetTriangleCount();
    std::vector<float> values[kMeasureCount];
    for (auto& list : values)
        list.resize(triangleCount);
    for (uint32_t t = 0; t < triangleCount; ++t) {
        const DeforTessalTriangle& d = m_vTriangleData[t];
        vec3 fu, fv;
        for (int k = 0; k < 3; ++k) {
            fu += m_vPosition[m_vTriangle[3 * t + k]] * d.m_fA[k];
            fv += m_vPosition[m_vTriangle[3 * t + k]] * d.m_fB[k];
        }
        // The images of the unit weft and warp directions of the rest shape.
        fu /= std::max(d.m_fR0 * d.m_fShrink0, 1e-3f);
        fv /= std::max(d.m_fR1 * d.m_fShrink1, 1e-3f);
        const float lu = fu.norm(), lv = fv.norm();
        const float bias = std::max((fu + fv).norm(), (fu - fv).norm()) / std::sqrt(2.0f);
        const float cosine = lu > 0.0f && lv > 0.0f ? dot(fu, fv) / (lu * lv) : 0.0f;
        values[kWeftStretch][t] = lu - 1.0f;
        values[kWarpStretch][t] = lv - 1.0f;
        values[kBiasStretch][t] = bias - 1.0f;
        values[kShearAngle][t] = std::asin(Clamp(std::fabs(cosine), 0.0f, 1.0f)) * 57.2957795f;
    }
    StrainSummary summary;
    if (triangleCount == 0)
        return summary;
    const std::size_t rank = std::size_t(std::floor(0.99 * double(triangleCount - 1)));
    for (int m = 0; m < kMeasureCount; ++m) {
        std::vector<float>& list = values[m];
        summary.maximum[m] = *std::max_element(list.begin(), list.end());
        std::nth_element(list.begin(), list.begin() + std::ptrdiff_t(rank), list.end());
        summary.percentile99[m] = list[rank];
    }
    return summary;
}

unsigned ClothPhysics::CountPenetrations(float tolerance) const
{
    unsigned count = 0;
    for (uint32_t i = 0; i < GetVertexCount(); ++i) {
        for (const ClothCollider& body : m_vCollider) {
            if (!body.positions || !body.collide)
                continue;
            float best = 3.4e38f, signedDistance = 0.0f;
            for (uint32_t t = 0; t < body.triangleCount; ++t) {
                const uint32_t* tri = &body.triangles[3 * t];
                const vec3& a = body.positions[tri[0]];
                const vec3& b = body.positions[tri[1]];
                const vec3& c = body.positions[tri[2]];
                vec3 w;
                const float d =
                    GetClosestDistanceBetweenTriangleAndPoint(a, b, c, m_vPosition[i], w);
                if (d < best) {
                    best = d;
                    const vec3 point = a * w.x + b * w.y + c * w.z;
                    signedDistance =
                        dot(m_vPosition[i] - point, cross(b - a, c - a)) >= 0.0f ? d : -d;
                }
            }
            if (best < 3.4e38f && signedDistance < body.skinOffset - tolerance)
                ++count;
        }
    }
    return count;
}
