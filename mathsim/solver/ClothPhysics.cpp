#include "mathsim/solver/ClothPhysics.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/PiecewiseFunction.h"
#include "mathsim/solver/ThreadBarrier.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr float kAirDensity = 1.2e-6f; // g/mm^3
constexpr float kMinimumMass = 1e-7f;  // g
constexpr float kMinimumHalfThickness = 0.25f;
constexpr float kContactMargin = 1.0f; // mm beyond the skin in which contacts constrain
constexpr float kDampingUnit = 1e-3f;  // internal damping is given in milliseconds

// Hessian block of a spring of stiffness k with current vector d (length L) and rest L0.
Block3 SpringBlock(const vec3& d, float length, float restLength, float k)
{
    if (restLength <= 0.0f || length <= 1e-9f)
        return Block3::Identity(k);
    const vec3 u = d / length;
    Block3 h = Block3::Outer(u, u, k);
    const float geometric = std::max(0.0f, 1.0f - restLength / length);
    if (geometric > 0.0f) {
        Block3 g = Block3::Identity(k * geometric);
        g += Block3::Outer(u, u, -k * geometric);
        h += g;
    }
    return h;
}

// Force that a spring exerts on its first end (towards the second end when stretched).
vec3 SpringForce(const vec3& d, float length, float restLength, float k)
{
    if (restLength <= 0.0f || length <= 1e-9f)
        return d * k;
    return d * (k * (length - restLength) / length);
}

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
    m_vColourStart.clear();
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
    ColourTriangles();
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

void ClothPhysics::ColourTriangles()
{
    // The triangles in index order are cut into a fixed number of runs (meshes are
    // numbered row by row or patch by patch, so a run is a band of cloth); runs that share
    // a vertex get different colours, greedily in run order. Runs of one colour can be
    // swept at the same time, each in triangle order, and the result does not depend on
    // the thread count.
    const uint32_t n = GetVertexCount();
    const uint32_t triangleCount = GetTriangleCount();
    if (n == 0 || triangleCount == 0) {
        m_vRunStart.assign(2, 0);
        m_vColourStart = {0, 1};
        m_vColourRun = {0};
        m_vVertexTriangleStart.assign(n + 1, 0);
        m_vVertexTriangle.clear();
        return;
    }
    const uint32_t runs =
        std::max<uint32_t>(1, std::min<uint32_t>(kStrainLimitRuns, triangleCount / 256));
    m_vRunStart.assign(runs + 1, 0);
    for (uint32_t r = 0; r <= runs; ++r)
        m_vRunStart[r] = uint32_t(uint64_t(triangleCount) * r / runs);
    m_vVertexTriangleStart.assign(n + 1, 0);
    for (uint32_t v : m_vTriangle)
        ++m_vVertexTriangleStart[std::min(v, n - 1) + 1];
    for (uint32_t i = 0; i < n; ++i)
        m_vVertexTriangleStart[i + 1] += m_vVertexTriangleStart[i];
    m_vVertexTriangle.assign(m_vTriangle.size(), 0);
    {
        std::vector<uint32_t> fill(m_vVertexTriangleStart.begin(),
                                   m_vVertexTriangleStart.end() - 1);
        for (std::size_t e = 0; e < m_vTriangle.size(); ++e)
            m_vVertexTriangle[fill[std::min(m_vTriangle[e], n - 1)]++] = uint32_t(e / 3);
    }
    std::vector<uint64_t> touched(n, 0); // runs at each vertex, one bit each
    for (uint32_t r = 0; r < runs; ++r)
        for (uint32_t t = m_vRunStart[r]; t < m_vRunStart[r + 1]; ++t)
            for (int k = 0; k < 3; ++k)
                touched[m_vTriangle[3 * std::size_t(t) + k]] |= uint64_t(1) << r;
    std::vector<uint64_t> conflict(runs, 0);
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t r = 0; r < runs; ++r)
            if (touched[i] >> r & 1u)
                conflict[r] |= touched[i];
    std::vector<uint32_t> colour(runs, 0);
    uint32_t colours = 0;
    for (uint32_t r = 0; r < runs; ++r) {
        uint64_t taken = 0;
        for (uint32_t q = 0; q < r; ++q)
            if (conflict[r] >> q & 1u)
                taken |= uint64_t(1) << colour[q];
        uint32_t c = 0;
        while (taken >> c & 1u)
            ++c;
        colour[r] = c;
        colours = std::max(colours, c + 1);
    }
    m_vColourStart.assign(colours + 1, 0);
    for (uint32_t r = 0; r < runs; ++r)
        ++m_vColourStart[colour[r] + 1];
    for (uint32_t c = 0; c < colours; ++c)
        m_vColourStart[c + 1] += m_vColourStart[c];
    m_vColourRun.assign(runs, 0);
    std::vector<uint32_t> fill(m_vColourStart.begin(), m_vColourStart.end() - 1);
    for (uint32_t r = 0; r < runs; ++r)
        m_vColourRun[fill[colour[r]]++] = r;
}

void ClothPhysics::LimitStrain(float h, const std::vector<vec3>& start)
{
    // Gauss-Seidel projections of each triangle's weft and warp stretch |F_u|, |F_v| back
    // to its limit, sweeping forwards and backwards over the triangles until no
    // triangle is over it (shear is left alone: draping over a curved body needs it). A
    // constraint C = |F| - L with F = sum c_k x_k and gradient g_k = c_k F / |F| moves
    // corner k by -C w_k g_k / sum w_j g_j^2 (w: inverse mass, 0 for held vertices). A
    // corner in contact with a body is not pushed into it: its move keeps to the contact
    // plane. Runs of one colour share no vertex and are swept in parallel. Velocities
    // follow the moved positions.
    const int n = int(GetVertexCount());
    const int triangleCount = int(GetTriangleCount());
    if (m_vColourStart.empty() || m_vRunStart.empty() ||
        m_vRunStart.back() != uint32_t(triangleCount))
        ColourTriangles();
    const bool parallel = triangleCount > kClothParallelThreshold;
    std::vector<float> weight(static_cast<std::size_t>(n));
    std::vector<uint8_t> moved(static_cast<std::size_t>(n), 0);
    std::vector<float> allowed(2 * static_cast<std::size_t>(triangleCount));
    const int colours = int(m_vColourStart.size()) - 1;
    std::atomic<int> changed[kStrainLimitSweeps] = {};
    ThreadBarrier barrier;
    std::vector<uint8_t> dirty(static_cast<std::size_t>(triangleCount), 1);
    auto project = [&](const uint32_t* corner, const float* c, float limit) {
        vec3 f;
        for (int k = 0; k < 3; ++k)
            f += m_vPosition[corner[k]] * c[k];
        const float length = f.norm();
        if (length <= limit * (1.0f + kStrainLimitSlack))
            return false;
        const vec3 u = f / length;
        vec3 g[3];
        float total = 0.0f;
        for (int k = 0; k < 3; ++k) {
            g[k] = u * c[k];
            const vec3& normal = m_vLimitNormal[corner[k]];
            const float into = dot(g[k], normal); // the move -g goes into the body when positive
            if (into > 0.0f)
                g[k] -= normal * into;
            total += weight[corner[k]] * dot(u * c[k], g[k]);
        }
        if (total <= 0.0f)
            return false;
        const float lambda = (length - limit) / total;
        for (int k = 0; k < 3; ++k) {
            m_vPosition[corner[k]] -= g[k] * (lambda * weight[corner[k]]);
            moved[corner[k]] = 1;
            // The triangles at a moved corner are looked at again. Only runs of other
            // colours can hold them besides this one, so the stores do not race with
            // reads; two threads may mark one triangle.
            for (uint32_t e = m_vVertexTriangleStart[corner[k]];
                 e < m_vVertexTriangleStart[corner[k] + 1]; ++e) {
#pragma omp atomic write
                dirty[m_vVertexTriangle[e]] = 1;
            }
        }
        return true;
    };
#pragma omp parallel if (parallel)
    {
#pragma omp for schedule(static)
        for (int i = 0; i < n; ++i)
            weight[i] = (m_vConstraint[i] == kCodeFixed || m_vAttachment[i].collider >= 0)
                            ? 0.0f
                            : 1.0f / m_vMass[i];
#pragma omp for schedule(static)
        for (int t = 0; t < triangleCount; ++t) {
            const DeforTessalTriangle& d = m_vTriangleData[t];
            allowed[2 * t] =
                std::max(d.m_fR0 * d.m_fShrink0, 1e-3f) * (1.0f + StrainLimit(d.m_fSuK));
            allowed[2 * t + 1] =
                std::max(d.m_fR1 * d.m_fShrink1, 1e-3f) * (1.0f + StrainLimit(d.m_fSvK));
        }
        // The runs of a colour are dealt out to the threads in turn; the threads meet at
        // a sleeping barrier (ThreadBarrier) after each colour.
        const int thread = omp_get_thread_num(), count = omp_get_num_threads();
        for (int sweep = 0; sweep < kStrainLimitSweeps; ++sweep) {
            for (int k = 0; k < colours; ++k) {
                const int colour = sweep % 2 ? colours - 1 - k : k;
                const int begin = int(m_vColourStart[colour]),
                          end = int(m_vColourStart[colour + 1]);
                bool any = false;
                for (int e = begin + thread; e < end; e += count) {
                    const uint32_t run = m_vColourRun[e];
                    const uint32_t first = m_vRunStart[run], last = m_vRunStart[run + 1];
                    for (uint32_t j = first; j < last; ++j) {
                        const uint32_t t = sweep % 2 ? last - 1 - (j - first) : j;
                        // A triangle whose corners have not moved since it was last
                        // within its limit still is.
                        if (!dirty[t])
                            continue;
                        dirty[t] = 0;
                        const DeforTessalTriangle& d = m_vTriangleData[t];
                        const uint32_t* corner = &m_vTriangle[3 * std::size_t(t)];
                        any = project(corner, d.m_fA, allowed[2 * t]) || any;
                        any = project(corner, d.m_fB, allowed[2 * t + 1]) || any;
                    }
                }
                if (any)
                    changed[sweep].store(1, std::memory_order_relaxed);
                barrier.Wait(count);
            }
            // Every thread reads the flag after the barrier that ends the last colour.
            if (!changed[sweep].load(std::memory_order_relaxed))
                break;
        }
#pragma omp for schedule(static)
        for (int i = 0; i < n; ++i)
            if (moved[i] && weight[i] > 0.0f)
                m_vVelocity[i] = (m_vPosition[i] - start[i]) / h;
    }
}

float ClothPhysics::DihedralAngle(const vec3 p[4], vec3 gradient[4])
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

void ClothPhysics::ComputeTriangle(uint32_t t, float h, const DeforTessalProperty& property,
                                   bool external, const PiecewiseFunction* const* curves)
{
    DeforTessalTriangle& d = m_vTriangleData[t];
    const uint32_t* idx = &m_vTriangle[3 * std::size_t(t)];
    const vec3 x[3] = {m_vPosition[idx[0]], m_vPosition[idx[1]], m_vPosition[idx[2]]};
    const vec3 v[3] = {m_vVelocity[idx[0]], m_vVelocity[idx[1]], m_vVelocity[idx[2]]};
    vec3 fu, fv;
    for (int k = 0; k < 3; ++k) {
        fu += x[k] * d.m_fA[k];
        fv += x[k] * d.m_fB[k];
    }
    Block3 hess[9];
    vec3 force[3];
    const bool nonlinear = property.m_bUseNonlinearStiffness;

    // Stretch along one grain direction: C = |F| - r, energy 0.5 K C^2, K = k A / r^2.
    auto stretch = [&](const float* w, const vec3& f, float rest, float k, float ratio,
                       const std::vector<NonlinearStiffness>& curve,
                       const PiecewiseFunction* fitted, float& strain) {
        const float length = f.norm();
        rest = std::max(rest, 1e-3f);
        strain = length / rest - 1.0f;
        if (fitted)
            k = fitted->GetInterpolatedValue(length / rest);
        else if (nonlinear && !curve.empty())
            k *= NonlinearStiffness::Evaluate(curve, length / rest);
        if (strain < 0.0f)
            k *= ratio;
        const float stiffness = k * d.m_fArea / (rest * rest);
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
    };
    stretch(d.m_fA, fu, d.m_fR0 * d.m_fShrink0, d.m_fSuK, d.m_fBuLR, d.m_listNonlinearSuK,
            curves ? curves[0] : nullptr, d.m_fStrain[0]);
    stretch(d.m_fB, fv, d.m_fR1 * d.m_fShrink1, d.m_fSvK, d.m_fBvLR, d.m_listNonlinearSvK,
            curves ? curves[1] : nullptr, d.m_fStrain[1]);

    // Shear: C = F_u . F_v / (r0 r1), energy 0.5 K C^2 with K = k A (Gauss-Newton Hessian).
    {
        const float scale = 1.0f / std::max(d.m_fR0 * d.m_fShrink0 * d.m_fR1 * d.m_fShrink1, 1e-6f);
        const float c = dot(fu, fv) * scale;
        d.m_fStrain[2] = c;
        float k = d.m_fHK;
        if (curves && curves[2])
            k = curves[2]->GetInterpolatedValue(1.0f + std::fabs(c));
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

    // Damping and the implicit terms of this element.
    const float beta = d.m_fIDS * kDampingUnit;
    for (int a = 0; a < 3; ++a) {
        vec3 kv;
        for (int b = 0; b < 3; ++b)
            kv += hess[3 * a + b] * v[b];
        force[a] -= kv * (beta + h);
    }
    // Explicit loads: wind on the relative velocity, and pressure along the normal.
    if (external) {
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
    const std::size_t blockBase = 9 * std::size_t(t);
    const float blockScale = h * beta + h * h;
    for (int k = 0; k < 9; ++k) {
        hess[k] *= blockScale;
        m_vElementBlock[blockBase + k] = hess[k];
    }
    for (int a = 0; a < 3; ++a)
        m_vElementForce[3 * std::size_t(t) + a] = force[a];
}

void ClothPhysics::ComputeWing(uint32_t w, float h, bool bending)
{
    const std::size_t vertexBase = m_uiWingForceBase + 4 * std::size_t(w);
    const std::size_t blockBase = m_uiWingBase + 16 * std::size_t(w);
    const BendingWing& wing = m_vWing[w];
    const uint32_t triangleCount = GetTriangleCount();
    vec3 p[4], v[4], g[4];
    for (int k = 0; k < 4; ++k) {
        p[k] = m_vPosition[m_vElementVertex[vertexBase + k]];
        v[k] = m_vVelocity[m_vElementVertex[vertexBase + k]];
    }
    const float angle = DihedralAngle(p, g);
    float k = 0.0f;
    float beta = 0.0f;
    if (bending && triangleCount > 0) {
        // Stiffness across the fold line from the grain direction of each triangle's edge.
        const uint32_t e0 = wing.m_uiVertex[2], e1 = wing.m_uiVertex[3];
        const float degrees = std::fabs(angle) * 180.0f / 3.14159265f;
        for (int side = 0; side < 2; ++side) {
            const uint32_t t = std::min(wing.m_uiTriangle[side], triangleCount - 1);
            const DeforTessalTriangle& d = m_vTriangleData[t];
            vec2 dir(1.0f, 0.0f);
            for (int c = 0; c < 3; ++c) {
                const uint32_t a = m_vTriangle[3 * t + c], b = m_vTriangle[3 * t + (c + 1) % 3];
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
            beta += 0.5f * d.m_fIDS * kDampingUnit;
        }
        k *= wing.m_fStiffnessScale * wing.m_fFactor * m_vWingRestCoefficient[w];
    }
    const float rest = std::asin(Clamp(wing.m_fRestAngle, -1.0f, 1.0f));
    const float c = angle - rest;
    Block3 hess[16];
    vec3 force[4];
    for (int a = 0; a < 4; ++a) {
        force[a] = g[a] * (-k * c);
        for (int b = 0; b < 4; ++b)
            hess[4 * a + b] = Block3::Outer(g[a], g[b], k);
    }
    for (int a = 0; a < 4; ++a) {
        vec3 kv;
        for (int b = 0; b < 4; ++b)
            kv += hess[4 * a + b] * v[b];
        m_vElementForce[vertexBase + a] = force[a] - kv * (beta + h);
    }
    const float blockScale = h * beta + h * h;
    for (int q = 0; q < 16; ++q) {
        hess[q] *= blockScale;
        m_vElementBlock[blockBase + q] = hess[q];
    }
}

void ClothPhysics::ComputeSpring(uint32_t s, float h, float seamScale)
{
    DeforTessalSpring& spring = m_vSpring[s];
    const std::size_t vertexBase = m_uiSpringForceBase + 2 * std::size_t(s);
    const std::size_t blockBase = m_uiSpringBase + 4 * std::size_t(s);
    const uint32_t i = m_vElementVertex[vertexBase], j = m_vElementVertex[vertexBase + 1];
    const vec3 d = m_vPosition[j] - m_vPosition[i];
    const float length = d.norm();
    spring.m_fLength = length;
    const bool seam = spring.m_uiKind == DeforTessalSpring::SEAM ||
                      spring.m_uiKind == DeforTessalSpring::OFFSET_SEAM;
    float k = seam ? (spring.m_fStiffness > 0.0f ? spring.m_fStiffness : kSeamStiffness) * seamScale
                   : spring.m_fStiffness;
    vec3 force = SpringForce(d, length, spring.m_fRestLength, k);
    Block3 block = k > 0.0f ? SpringBlock(d, length, spring.m_fRestLength, k) : Block3();
    if (spring.m_bRubberBand && spring.m_fRubberBandK > 0.0f &&
        length > spring.m_fRubberBandLength) {
        force += SpringForce(d, length, spring.m_fRubberBandLength, spring.m_fRubberBandK);
        block += SpringBlock(d, length, spring.m_fRubberBandLength, spring.m_fRubberBandK);
    }
    const vec3 kv = block * (m_vVelocity[i] - m_vVelocity[j]);
    m_vElementForce[vertexBase] = force - kv * h;
    m_vElementForce[vertexBase + 1] = -force + kv * h;
    block *= h * h;
    Block3 negative = block;
    negative *= -1.0f;
    m_vElementBlock[blockBase] = block;
    m_vElementBlock[blockBase + 1] = negative;
    m_vElementBlock[blockBase + 2] = negative;
    m_vElementBlock[blockBase + 3] = block;
}

void ClothPhysics::ComputeTack(uint32_t k, float h)
{
    const ClothTackElement& tack = m_vTack[k];
    const std::size_t vertexBase = m_uiTackForceBase + 6 * std::size_t(k);
    const std::size_t blockBase = m_uiTackBase + 36 * std::size_t(k);
    vec3 a, b, va, vb;
    for (int c = 0; c < 3; ++c) {
        a += m_vPosition[m_vElementVertex[vertexBase + c]] * tack.weight[c];
        b += m_vPosition[m_vElementVertex[vertexBase + 3 + c]] * tack.weight[3 + c];
        va += m_vVelocity[m_vElementVertex[vertexBase + c]] * tack.weight[c];
        vb += m_vVelocity[m_vElementVertex[vertexBase + 3 + c]] * tack.weight[3 + c];
    }
    const vec3 d = b - a;
    const float length = d.norm();
    const vec3 force = SpringForce(d, length, tack.length, kTackStiffness);
    const Block3 block = SpringBlock(d, length, tack.length, kTackStiffness);
    const vec3 onA = force - block * (va - vb) * h;
    for (int p = 0; p < 6; ++p) {
        const float sp = p < 3 ? tack.weight[p] : -tack.weight[p];
        m_vElementForce[vertexBase + p] = onA * sp;
        for (int q = 0; q < 6; ++q) {
            const float sq = q < 3 ? tack.weight[q] : -tack.weight[q];
            Block3 blk = block;
            blk *= sp * sq * h * h;
            m_vElementBlock[blockBase + 6 * p + q] = blk;
        }
    }
}

void ClothPhysics::ComputeSolidTack(uint32_t k, float h)
{
    const ClothSolidTackElement& tack = m_vSolidTack[k];
    const std::size_t vertexBase = m_uiSolidTackForceBase + 3 * std::size_t(k);
    const std::size_t blockBase = m_uiSolidTackBase + 9 * std::size_t(k);
    const vec3 target = tack.target;
    const bool valid = tack.valid;
    vec3 p, vp;
    for (int c = 0; c < 3; ++c) {
        p += m_vPosition[m_vElementVertex[vertexBase + c]] * tack.weight[c];
        vp += m_vVelocity[m_vElementVertex[vertexBase + c]] * tack.weight[c];
    }
    const vec3 d = target - p;
    const float length = d.norm();
    const float k0 = valid ? kTackStiffness : 0.0f;
    const vec3 force =
        SpringForce(d, length, tack.length, k0) - SpringBlock(d, length, tack.length, k0) * vp * h;
    const Block3 block = SpringBlock(d, length, tack.length, k0);
    for (int a = 0; a < 3; ++a) {
        m_vElementForce[vertexBase + a] = force * tack.weight[a];
        for (int b = 0; b < 3; ++b) {
            Block3 blk = block;
            blk *= tack.weight[a] * tack.weight[b] * h * h;
            m_vElementBlock[blockBase + 3 * a + b] = blk;
        }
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

void ClothPhysics::BuildColliderGrids(float margin)
{
    m_vColliderGrid.resize(m_vCollider.size());
    m_vColliderFace.resize(m_vCollider.size());
    m_vColliderBox.assign(m_vCollider.size(), ColliderFace());
    for (std::size_t c = 0; c < m_vCollider.size(); ++c) {
        const ClothCollider& body = m_vCollider[c];
        if (!body.positions || !body.collide || body.triangleCount == 0) {
            m_vColliderGrid[c] = TriangleGrid();
            m_vColliderFace[c].clear();
            continue;
        }
        double edge = 0.0;
        const uint32_t sample = std::min<uint32_t>(body.triangleCount, 2000);
        for (uint32_t t = 0; t < sample; ++t)
            edge +=
                (body.positions[body.triangles[3 * t + 1]] - body.positions[body.triangles[3 * t]])
                    .norm();
        // Triangles go into the cells of their own box; queries pad their box instead.
        const float cell = std::max(float(edge / sample) * 1.5f, 2.0f * margin);
        m_vColliderGrid[c].Build(body.positions, body.triangles, body.triangleCount, cell, 0.0f);
        std::vector<ColliderFace>& faces = m_vColliderFace[c];
        faces.resize(body.triangleCount);
        for (uint32_t t = 0; t < body.triangleCount; ++t) {
            const uint32_t* tri = &body.triangles[3 * t];
            const vec3& a = body.positions[tri[0]];
            const vec3& b = body.positions[tri[1]];
            const vec3& cc = body.positions[tri[2]];
            ColliderFace& face = faces[t];
            face.normal = cross(b - a, cc - a);
            face.valid = face.normal.normalize() >= 1e-12f;
            ColliderFace& whole = m_vColliderBox[c];
            for (int k = 0; k < 3; ++k) {
                face.low[k] = std::min(std::min(a[k], b[k]), cc[k]);
                face.high[k] = std::max(std::max(a[k], b[k]), cc[k]);
                whole.low[k] = t == 0 ? face.low[k] : std::min(whole.low[k], face.low[k]);
                whole.high[k] = t == 0 ? face.high[k] : std::max(whole.high[k], face.high[k]);
            }
        }
    }
}

ClothPhysics::Proximity ClothPhysics::FindProximity(uint32_t vertex, const vec3& from,
                                                    const vec3& to, float radius, bool ground,
                                                    float groundHeight, float h) const
{
    Proximity best;
    float bestClearance = 3.4e38f;
    const float half = HalfThickness(vertex);
    vec3 swept[2] = {to, to};
    for (int k = 0; k < 3; ++k) {
        swept[0][k] = std::min(from[k], to[k]);
        swept[1][k] = std::max(from[k], to[k]);
    }
    const vec3 motion = to - from;
    for (std::size_t c = 0; c < m_vCollider.size(); ++c) {
        const ClothCollider& body = m_vCollider[c];
        if (!body.positions || !body.collide || c >= m_vColliderGrid.size())
            continue;
        const float need = body.skinOffset + half;
        // Within radius of the skin: the search reaches radius beyond the skin offset.
        const float reach = radius + std::max(body.skinOffset, 0.0f);
        const vec3 pad(reach, reach, reach);
        const vec3 low = swept[0] - pad, high = swept[1] + pad;
        // A box clear of the whole body meets none of its faces.
        const ColliderFace& whole = m_vColliderBox[c];
        if (low.x > whole.high.x || low.y > whole.high.y || low.z > whole.high.z ||
            high.x < whole.low.x || high.y < whole.low.y || high.z < whole.low.z)
            continue;
        Proximity near;
        float nearDistance = 3.4e38f;
        float crossT = 2.0f;
        Proximity crossing;
        const std::vector<ColliderFace>& faces = m_vColliderFace[c];
        m_vColliderGrid[c].Query(low, high, [&](uint32_t t) {
            const ColliderFace& face = faces[t];
            if (!face.valid)
                return;
            const uint32_t* tri = &body.triangles[3 * t];
            const vec3& a = body.positions[tri[0]];
            const vec3& b = body.positions[tri[1]];
            const vec3& cc = body.positions[tri[2]];
            const vec3& normal = face.normal;
            const bool crosses = motion.sq_norm() > 1e-12f && dot(from - a, normal) > 0.0f &&
                                 dot(to - a, normal) < 0.0f;
            // The distance to the face's box and plane bound its distance from below: a face
            // farther than the nearest so far or than the reach can be neither.
            const float bound = std::max(face.BoxDistance(to), std::fabs(dot(to - a, normal)));
            if (!crosses && bound > std::min(nearDistance, reach) * (1.0f + 1e-5f) + 1e-4f)
                return;
            vec3 weights;
            const float distance = GetClosestDistanceBetweenTriangleAndPoint(a, b, cc, to, weights);
            if (distance < nearDistance) {
                nearDistance = distance;
                near.point = a * weights.x + b * weights.y + cc * weights.z;
                const vec3 offset = to - near.point;
                const float side = dot(offset, normal);
                near.distance = side >= 0.0f ? distance : -distance;
                near.normal = normal;
                if (side > 0.0f && distance > 1e-4f)
                    near.normal = offset / distance;
                if (body.previousPositions && h > 0.0f) {
                    const vec3 before = body.previousPositions[tri[0]] * weights.x +
                                        body.previousPositions[tri[1]] * weights.y +
                                        body.previousPositions[tri[2]] * weights.z;
                    near.bodyVelocity = (near.point - before) / h;
                }
            }
            // Crossing of the surface from its front during the step.
            if (crosses) {
                vec3 hit;
                if (DetectCollisionRayToTriangle(a, b, cc, from, motion, hit) && hit.z <= 1.0f &&
                    hit.z < crossT) {
                    crossT = hit.z;
                    crossing.point = from + motion * hit.z;
                    crossing.normal = normal;
                    crossing.distance = dot(to - crossing.point, normal);
                    crossing.bodyVelocity = vec3();
                }
            }
        });
        if (crossT <= 1.0f)
            near = crossing;
        else if (nearDistance > reach)
            continue;
        near.found = true;
        near.skin = body.skinOffset;
        near.friction = 0.5f * (body.friction + m_vVertexFriction[vertex]);
        const float clearance = near.distance - need;
        if (clearance < bestClearance) {
            bestClearance = clearance;
            best = near;
        }
    }
    if (ground) {
        const float distance = to.y - groundHeight;
        const float clearance = distance - half;
        if (distance < radius && clearance < bestClearance) {
            best.found = true;
            best.distance = distance;
            best.point = vec3(to.x, groundHeight, to.z);
            best.normal = vec3(0.0f, 1.0f, 0.0f);
            best.bodyVelocity = vec3();
            best.skin = 0.0f;
            best.friction = m_vVertexFriction[vertex];
        }
    }
    return best;
}

namespace {

// Coulomb friction on a relative velocity: the tangential part loses up to mu * normal.
vec3 ApplyFriction(const vec3& relative, const vec3& normal, float normalImpulse, float mu)
{
    const float vn = dot(relative, normal);
    vec3 tangent = relative - normal * vn;
    const float vt = tangent.norm();
    const float budget = mu * std::max(normalImpulse, 0.0f);
    if (vt <= budget)
        tangent = vec3();
    else
        tangent *= 1.0f - budget / vt;
    return tangent + normal * vn;
}

} // namespace

void ClothPhysics::ResolveCollisions(float h, const DeforTessalProperty& property,
                                     const std::vector<vec3>& start)
{
    const int n = int(GetVertexCount());
    const bool ground = property.m_bGroundCollision;
    const float groundHeight = property.m_fGroundHeight;
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        if (m_vConstraint[i] == kCodeFixed || m_vAttachment[i].collider >= 0)
            continue;
        const float half = HalfThickness(uint32_t(i));
        const float radius = half + kContactMargin;
        const Proximity p =
            FindProximity(uint32_t(i), start[i], m_vPosition[i], radius, ground, groundHeight, h);
        if (!p.found)
            continue;
        const float need = p.skin + half;
        if (p.distance >= need)
            continue;
        m_vPosition[i] = p.point + p.normal * need;
        m_vLimitNormal[i] = p.normal;
        vec3 relative = m_vVelocity[i] - p.bodyVelocity;
        const float vn = dot(relative, p.normal);
        if (vn < 0.0f) {
            relative -= p.normal * vn;
            relative = ApplyFriction(relative, p.normal, -vn, p.friction);
            m_vVelocity[i] = p.bodyVelocity + relative;
        }
    }
}

void ClothPhysics::ResolveSelfCollision(const std::vector<vec3>& start)
{
    const int n = int(GetVertexCount());
    const uint32_t triangleCount = GetTriangleCount();
    if (triangleCount < 2)
        return;
    float maxHalf = kMinimumHalfThickness;
    for (float v : m_vHalfThickness)
        maxHalf = std::max(maxHalf, v);
    // Triangles go into the cells of their box grown by the largest reach (two half
    // thicknesses), so a vertex finds every triangle it can touch in its own cell.
    TriangleGrid grid;
    grid.Build(m_vPosition.data(), m_vTriangle.data(), triangleCount,
               std::max(m_fCellSize, 4.0f * maxHalf), 2.0f * maxHalf);
    std::vector<vec3> correction(static_cast<std::size_t>(n));
    std::vector<vec3> velocityCorrection(static_cast<std::size_t>(n));
    // Boxes and mean half thicknesses of the triangles, read by every query.
    m_vSelfBox.resize(triangleCount);
#pragma omp parallel for schedule(static) if (triangleCount > kClothParallelThreshold)
    for (int t = 0; t < int(triangleCount); ++t) {
        const uint32_t* tri = &m_vTriangle[3 * std::size_t(t)];
        const vec3& a = m_vPosition[tri[0]];
        const vec3& b = m_vPosition[tri[1]];
        const vec3& c = m_vPosition[tri[2]];
        SelfBox& box = m_vSelfBox[t];
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::min(std::min(a[k], b[k]), c[k]);
            box.high[k] = std::max(std::max(a[k], b[k]), c[k]);
        }
        box.half = (HalfThickness(tri[0]) + HalfThickness(tri[1]) + HalfThickness(tri[2])) / 3.0f;
    }
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        if (m_vConstraint[i] == kCodeFixed || m_vAttachment[i].collider >= 0)
            continue;
        const vec3 x = m_vPosition[i];
        const float half = HalfThickness(uint32_t(i));
        float deepest = 0.0f;
        vec3 push, velocityPush;
        grid.Query(x, x, [&](uint32_t t) {
            // The distance to the triangle's box bounds its distance from below.
            const SelfBox& box = m_vSelfBox[t];
            const float need = half + box.half;
            vec3 outside;
            for (int k = 0; k < 3; ++k)
                outside[k] = std::max(std::max(box.low[k] - x[k], x[k] - box.high[k]), 0.0f);
            if (outside.sq_norm() > need * need * (1.0f + 1e-4f) + 1e-8f)
                return;
            const uint32_t* tri = &m_vTriangle[3 * std::size_t(t)];
            if (tri[0] == uint32_t(i) || tri[1] == uint32_t(i) || tri[2] == uint32_t(i))
                return;
            vec3 w;
            const vec3& a = m_vPosition[tri[0]];
            const vec3& b = m_vPosition[tri[1]];
            const vec3& c = m_vPosition[tri[2]];
            const float distance = GetClosestDistanceBetweenTriangleAndPoint(a, b, c, x, w);
            if (distance >= need || w.x <= 0.0f || w.y <= 0.0f || w.z <= 0.0f)
                return;
            vec3 normal = cross(b - a, c - a);
            if (normal.normalize() < 1e-12f)
                return;
            // The side the vertex was on at the start of the step.
            const vec3 before = start[tri[0]] * w.x + start[tri[1]] * w.y + start[tri[2]] * w.z;
            vec3 normalBefore = cross(start[tri[1]] - start[tri[0]], start[tri[2]] - start[tri[0]]);
            normalBefore.normalize();
            float side = dot(start[i] - before, normalBefore) >= 0.0f ? 1.0f : -1.0f;
            const vec3 point = a * w.x + b * w.y + c * w.z;
            const float s = dot(x - point, normal) * side;
            const float deficit = need - s;
            if (deficit <= deepest)
                return;
            deepest = deficit;
            push = normal * (0.5f * deficit * side);
            const vec3 vt =
                m_vVelocity[tri[0]] * w.x + m_vVelocity[tri[1]] * w.y + m_vVelocity[tri[2]] * w.z;
            const float approach = dot(m_vVelocity[i] - vt, normal) * side;
            velocityPush = approach < 0.0f ? normal * (-0.5f * approach * side) : vec3();
        });
        correction[i] = push;
        velocityCorrection[i] = velocityPush;
    }
    for (int i = 0; i < n; ++i) {
        m_vPosition[i] += correction[i];
        m_vVelocity[i] += velocityCorrection[i];
    }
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
        BuildColliderGrids(kContactMargin + 2.0f);

    // Contacts that constrain the solve: vertices within the margin of a body's skin.
    std::vector<Contact> contact(static_cast<std::size_t>(n));
    m_vLimitNormal.assign(static_cast<std::size_t>(n), vec3());
    if (drape) {
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
        for (int i = 0; i < n; ++i) {
            if (m_vConstraint[i] == kCodeFixed || m_vAttachment[i].collider >= 0 || m_vReleased[i])
                continue;
            const float half = HalfThickness(uint32_t(i));
            const Proximity p =
                FindProximity(uint32_t(i), m_vPosition[i], m_vPosition[i], half + kContactMargin,
                              property.m_bGroundCollision, property.m_fGroundHeight, h);
            if (!p.found || p.distance >= p.skin + half + kContactMargin)
                continue;
            contact[i].active = true;
            m_vLimitNormal[i] = p.normal;
            contact[i].normal = p.normal;
            contact[i].friction = p.friction;
            // Relative normal speed that ends the step on the skin (or stays on it).
            const float push = std::max(0.0f, p.skin + half - p.distance) / h;
            contact[i].bodyVelocity = p.bodyVelocity + p.normal * push;
        }
    }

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
                    ApplyFriction(v - contact[i].bodyVelocity +
                                      nc * dot(contact[i].bodyVelocity, nc),
                                  nc, impulse, contact[i].friction);
        } else {
            m_vReleased[i] = 0;
        }
        m_vVelocity[i] = v;
        m_vPosition[i] = start[i] + v * h;
    }
    LimitStrain(h, start);
    if (drape) {
        if (property.m_bSelfCollision)
            ResolveSelfCollision(start);
        ResolveCollisions(h, property, start);
        // Contacts move vertices after the limit: limit once more, and keep the vertices
        // that this moves out of the bodies.
        LimitStrain(h, start);
        ResolveCollisions(h, property, start);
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
