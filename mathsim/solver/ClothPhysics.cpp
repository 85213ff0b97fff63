#include "mathsim/solver/ClothPhysics.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/solver/ClothBending.h"
#include "mathsim/solver/ClothMembrane.h"
#include "mathsim/solver/ClothSprings.h"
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
    const uint32_t triangleCount = GetTriangleCount();
    m_vElementVertex.clear();
    m_vElementVertex.insert(m_vElementVertex.end(), m_vTriangle.begin(), m_vTriangle.end());
    m_uiWingForceBase = m_vElementVertex.size();
    for (const BendingWing& w : m_vWing)
        for (uint32_t v : w.m_uiVertex)
            m_vElementVertex.push_back(v);
    m_uiSpringForceBase = m_vElementVertex.size();
    for (const DeforTessalSpring& s : m_vSpring) {
        m_vElementVertex.push_back(s.m_uiVertex[0]);
        m_vElementVertex.push_back(s.m_uiVertex[1]);
    }
    m_uiTackForceBase = m_vElementVertex.size();
    for (const ClothTackElement& t : m_vTack)
        for (uint32_t v : t.vertex)
            m_vElementVertex.push_back(v);
    m_uiSolidTackForceBase = m_vElementVertex.size();
    for (const ClothSolidTackElement& t : m_vSolidTack)
        for (uint32_t v : t.vertex)
            m_vElementVertex.push_back(v);
    for (uint32_t& v : m_vElementVertex)
        v = std::min(v, n > 0 ? n - 1 : 0);

    // Element sizes in element order: triangles 3, wings 4, springs 2, tacks 6, solid tacks 3.
    std::vector<std::pair<std::size_t, int>> elements; // (first vertex entry, vertex count)
    elements.reserve(triangleCount + m_vWing.size() + m_vSpring.size() + m_vTack.size() +
                     m_vSolidTack.size());
    for (uint32_t t = 0; t < triangleCount; ++t)
        elements.emplace_back(3 * std::size_t(t), 3);
    for (std::size_t w = 0; w < m_vWing.size(); ++w)
        elements.emplace_back(m_uiWingForceBase + 4 * w, 4);
    for (std::size_t s = 0; s < m_vSpring.size(); ++s)
        elements.emplace_back(m_uiSpringForceBase + 2 * s, 2);
    for (std::size_t k = 0; k < m_vTack.size(); ++k)
        elements.emplace_back(m_uiTackForceBase + 6 * k, 6);
    for (std::size_t k = 0; k < m_vSolidTack.size(); ++k)
        elements.emplace_back(m_uiSolidTackForceBase + 3 * k, 3);

    std::vector<std::vector<uint32_t>> adjacency(n);
    for (const auto& e : elements)
        for (int a = 0; a < e.second; ++a)
            for (int b = 0; b < e.second; ++b)
                adjacency[m_vElementVertex[e.first + a]].push_back(m_vElementVertex[e.first + b]);
    m_Matrix.Build(adjacency);
    BuildAggregates();

    m_vElementSlot.clear();
    std::size_t blockOffset = 0;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        if (k == triangleCount)
            m_uiWingBase = blockOffset;
        if (k == triangleCount + m_vWing.size())
            m_uiSpringBase = blockOffset;
        if (k == triangleCount + m_vWing.size() + m_vSpring.size())
            m_uiTackBase = blockOffset;
        if (k == triangleCount + m_vWing.size() + m_vSpring.size() + m_vTack.size())
            m_uiSolidTackBase = blockOffset;
        const auto& e = elements[k];
        for (int a = 0; a < e.second; ++a)
            for (int b = 0; b < e.second; ++b)
                m_vElementSlot.push_back(m_Matrix.FindSlot(m_vElementVertex[e.first + a],
                                                           m_vElementVertex[e.first + b]));
        blockOffset += std::size_t(e.second) * e.second;
    }
    // Bases of lists that are empty still point at the end.
    if (m_vWing.empty())
        m_uiWingBase = triangleCount * 9u;
    if (m_vSpring.empty())
        m_uiSpringBase = m_uiWingBase + 16 * m_vWing.size();
    if (m_vTack.empty())
        m_uiTackBase = m_uiSpringBase + 4 * m_vSpring.size();
    if (m_vSolidTack.empty())
        m_uiSolidTackBase = m_uiTackBase + 36 * m_vTack.size();
    m_vElementBlock.assign(m_vElementSlot.size(), Block3());
    m_vElementForce.assign(m_vElementVertex.size(), vec3());

    // Per slot and per vertex: the buffer entries that sum into it, in element order.
    auto invert = [](const auto& target, std::size_t count, std::vector<uint32_t>& start,
                     std::vector<uint32_t>& source) {
        start.assign(count + 1, 0);
        for (auto t : target)
            if (t >= 0)
                ++start[std::size_t(t) + 1];
        for (std::size_t k = 1; k <= count; ++k)
            start[k] += start[k - 1];
        source.assign(start.back(), 0);
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < target.size(); ++k)
            if (target[k] >= 0)
                source[fill[std::size_t(target[k])]++] = uint32_t(k);
    };
    invert(m_vElementSlot, m_Matrix.GetBlockCount(), m_vSlotSourceStart, m_vSlotSource);
    std::vector<int64_t> vertexTarget(m_vElementVertex.begin(), m_vElementVertex.end());
    invert(vertexTarget, n, m_vVertexSourceStart, m_vVertexSource);

    // Wing stiffness scale of discrete shells: 3 |e|^2 / (A0 + A1) at the build shape.
    m_vWingRestCoefficient.assign(m_vWing.size(), 0.0f);
    double edgeSum = 0.0;
    for (uint32_t t = 0; t < triangleCount; ++t)
        edgeSum += (m_vPosition[m_vTriangle[3 * t + 1]] - m_vPosition[m_vTriangle[3 * t]]).norm();
    m_fCellSize = triangleCount > 0 ? float(std::max(edgeSum / triangleCount, 0.5)) : 10.0f;
    for (std::size_t w = 0; w < m_vWing.size(); ++w) {
        const BendingWing& wing = m_vWing[w];
        const uint32_t t0 = std::min(wing.m_uiTriangle[0], triangleCount - 1);
        const uint32_t t1 = std::min(wing.m_uiTriangle[1], triangleCount - 1);
        const float area = m_vTriangleData[t0].m_fArea + m_vTriangleData[t1].m_fArea;
        const vec3 e = m_vPosition[m_vElementVertex[m_uiWingForceBase + 4 * w + 3]] -
                       m_vPosition[m_vElementVertex[m_uiWingForceBase + 4 * w + 2]];
        m_vWingRestCoefficient[w] = area > 0.0f ? 3.0f * e.sq_norm() / area : 0.0f;
    }
    if (m_vMass.size() != n || m_vHalfThickness.size() != n)
        ComputeMass();
    m_vReleased.assign(n, 0);
    m_StrainLimiter.Colour(n, m_vTriangle);
    m_bStructureBuilt = true;
}

void ClothPhysics::BuildAggregates()
{
    // Vertices in Morton order of their positions, cut into runs of about equal size: each
    // run is a compact patch of cloth. At most 384 patches: the coarse solve is serial, and
    // more patches cost more in its factorisation and solve than they gain in accuracy.
    const uint32_t n = GetVertexCount();
    const uint32_t count = std::min<uint32_t>(std::max<uint32_t>(n / 16, 1), 384);
    vec3 low = n > 0 ? m_vPosition[0] : vec3(), high = low;
    for (const vec3& p : m_vPosition)
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    float extent = 1e-6f;
    for (int k = 0; k < 3; ++k)
        extent = std::max(extent, high[k] - low[k]);
    auto spread = [](uint32_t v) {
        uint64_t x = v & 0x1fffff;
        x = (x | x << 32) & 0x1f00000000ffffULL;
        x = (x | x << 16) & 0x1f0000ff0000ffULL;
        x = (x | x << 8) & 0x100f00f00f00f00fULL;
        x = (x | x << 4) & 0x10c30c30c30c30c3ULL;
        x = (x | x << 2) & 0x1249249249249249ULL;
        return x;
    };
    std::vector<std::pair<uint64_t, uint32_t>> order(n);
    for (uint32_t i = 0; i < n; ++i) {
        uint64_t code = 0;
        for (int k = 0; k < 3; ++k) {
            const float t = (m_vPosition[i][k] - low[k]) / extent;
            code |= spread(uint32_t(std::min(std::max(t, 0.0f), 1.0f) * 1048575.0f)) << k;
        }
        order[i] = {code, i};
    }
    std::sort(order.begin(), order.end());
    std::vector<uint32_t> aggregate(n, 0);
    for (uint32_t k = 0; k < n; ++k)
        aggregate[order[k].second] = uint32_t(uint64_t(k) * count / std::max<uint32_t>(n, 1));
    m_Matrix.SetAggregates(aggregate, count);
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

void ClothPhysics::ComputeTriangle(uint32_t t, float h, const DeforTessalProperty& property,
                                   bool external, const PiecewiseFunction* const* curves)
{
    const uint32_t* idx = &m_vTriangle[3 * std::size_t(t)];
    const vec3 x[3] = {m_vPosition[idx[0]], m_vPosition[idx[1]], m_vPosition[idx[2]]};
    const vec3 v[3] = {m_vVelocity[idx[0]], m_vVelocity[idx[1]], m_vVelocity[idx[2]]};
    ClothMembrane::Compute(m_vTriangleData[t], x, v, h, property, external, curves,
                           &m_vElementBlock[9 * std::size_t(t)],
                           &m_vElementForce[3 * std::size_t(t)]);
}

void ClothPhysics::ComputeWing(uint32_t w, float h, bool bending)
{
    const std::size_t vertexBase = m_uiWingForceBase + 4 * std::size_t(w);
    vec3 p[4], v[4];
    GatherElementState(vertexBase, 4, p, v);
    ClothBending::Compute(*this, m_vWing[w], m_vWingRestCoefficient[w], p, v, h, bending,
                          &m_vElementBlock[m_uiWingBase + 16 * std::size_t(w)],
                          &m_vElementForce[vertexBase]);
}

void ClothPhysics::ComputeSpring(uint32_t s, float h, float seamScale)
{
    const std::size_t vertexBase = m_uiSpringForceBase + 2 * std::size_t(s);
    vec3 x[2], v[2];
    GatherElementState(vertexBase, 2, x, v);
    ClothSprings::ComputeSpring(m_vSpring[s], x, v, h, seamScale,
                                &m_vElementBlock[m_uiSpringBase + 4 * std::size_t(s)],
                                &m_vElementForce[vertexBase]);
}

void ClothPhysics::ComputeTack(uint32_t k, float h)
{
    const std::size_t vertexBase = m_uiTackForceBase + 6 * std::size_t(k);
    vec3 x[6], v[6];
    GatherElementState(vertexBase, 6, x, v);
    ClothSprings::ComputeTack(m_vTack[k], x, v, h,
                              &m_vElementBlock[m_uiTackBase + 36 * std::size_t(k)],
                              &m_vElementForce[vertexBase]);
}

void ClothPhysics::ComputeSolidTack(uint32_t k, float h)
{
    const std::size_t vertexBase = m_uiSolidTackForceBase + 3 * std::size_t(k);
    vec3 x[3], v[3];
    GatherElementState(vertexBase, 3, x, v);
    ClothSprings::ComputeSolidTack(m_vSolidTack[k], x, v, h,
                                   &m_vElementBlock[m_uiSolidTackBase + 9 * std::size_t(k)],
                                   &m_vElementForce[vertexBase]);
}

void ClothPhysics::GatherElementState(std::size_t vertexBase, int count, vec3* x, vec3* v) const
{
    for (int k = 0; k < count; ++k) {
        x[k] = m_vPosition[m_vElementVertex[vertexBase + k]];
        v[k] = m_vVelocity[m_vElementVertex[vertexBase + k]];
    }
}

void ClothPhysics::ComputeElements(float h, const DeforTessalProperty& property, bool external,
                                   const PiecewiseFunction* const* curves)
{
    const int triangleCount = int(GetTriangleCount());
    const int wingCount = int(m_vWing.size());
    const int springCount = int(m_vSpring.size());
    const float seamScale = property.m_fDrapingSeamScale;
    const bool bending = property.m_bBending;
#pragma omp parallel if (triangleCount > kClothParallelThreshold)
    {
        // Wings read the strains of their triangles: the triangle loop ends with a barrier.
#pragma omp for schedule(static)
        for (int t = 0; t < triangleCount; ++t)
            ComputeTriangle(uint32_t(t), h, property, external, curves);
#pragma omp for schedule(static) nowait
        for (int w = 0; w < wingCount; ++w)
            ComputeWing(uint32_t(w), h, bending);
#pragma omp for schedule(static) nowait
        for (int s = 0; s < springCount; ++s)
            ComputeSpring(uint32_t(s), h, seamScale);
    }
    // Tacks are few: they run on the calling thread.
    for (uint32_t k = 0; k < m_vTack.size(); ++k)
        ComputeTack(k, h);
    for (uint32_t k = 0; k < m_vSolidTack.size(); ++k)
        ComputeSolidTack(k, h);
}

void ClothPhysics::Gather()
{
    const int64_t slots = int64_t(m_Matrix.GetBlockCount());
#pragma omp parallel for schedule(static) if (slots > kClothParallelThreshold)
    for (int64_t s = 0; s < slots; ++s) {
        Block3 sum;
        for (uint32_t k = m_vSlotSourceStart[s]; k < m_vSlotSourceStart[s + 1]; ++k)
            sum += m_vElementBlock[m_vSlotSource[k]];
        m_Matrix[std::size_t(s)] = sum;
    }
    const int n = int(GetVertexCount());
    m_vGatheredForce.resize(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        vec3 sum;
        for (uint32_t k = m_vVertexSourceStart[i]; k < m_vVertexSourceStart[i + 1]; ++k)
            sum += m_vElementForce[m_vVertexSource[k]];
        m_vGatheredForce[i] = sum;
    }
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
    ComputeElements(0.0f, property, false, any ? curves : nullptr);
    Gather();
    m_vVelocity.swap(velocity);
    m_vForce = m_vGatheredForce;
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
    const vec3 gravity = drape ? property.m_v3Gravity : vec3();
    const float alpha = property.m_fAirDamping;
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

    ComputeElements(h, property, drape, nullptr);
    Gather();

    std::vector<vec3> b(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n), vec3());
    std::vector<Block3> filter(static_cast<std::size_t>(n), Block3::Identity());
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        const float m = m_vMass[i];
        m_Matrix[std::size_t(m_Matrix.GetDiagonalSlot(uint32_t(i)))] +=
            Block3::Identity((1.0f + h * alpha) * m);
        b[i] = (m_vGatheredForce[i] + gravity * m - m_vVelocity[i] * (alpha * m)) * h;
        if (m_vConstraint[i] == kCodeFixed) {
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
    std::vector<vec3> dv, residual;
    const float tolerance = property.m_iCGCondition == DeforTessalProperty::CG_RESIDUAL
                                ? property.m_fCGTolerance * fall
                                : 0.0f;
    result.cgIterations = m_Matrix.SolveFiltered(b, filter, z, kMinimumCGIterations,
                                                 std::max(property.m_uiCGIterationCount, 1u),
                                                 tolerance, dv, residual);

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
    // Held vertices end exactly where they were or where their body point is.
    for (int i = 0; i < n; ++i) {
        if (m_vConstraint[i] == kCodeFixed) {
            m_vPosition[i] = start[i];
            m_vVelocity[i] = vec3();
        } else if (m_vAttachment[i].collider >= 0 &&
                   std::size_t(m_vAttachment[i].collider) < m_vCollider.size()) {
            m_vPosition[i] = AttachmentTarget(m_vAttachment[i]);
            m_vVelocity[i] = (m_vPosition[i] - start[i]) / h;
        }
        result.maxVelocity = std::max(result.maxVelocity, m_vVelocity[i].norm());
    }
    m_vForce = m_vGatheredForce;
    for (const DeforTessalTriangle& d : m_vTriangleData)
        result.maxStrain = std::max(result.maxStrain, std::max(d.m_fStrain[0], d.m_fStrain[1]));
    return result;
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
