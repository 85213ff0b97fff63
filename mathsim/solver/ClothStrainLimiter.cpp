#include "mathsim/solver/ClothStrainLimiter.h"

#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/ThreadBarrier.h"

#include <omp.h>

#include <algorithm>
#include <atomic>

bool ClothStrainLimiter::IsColouredFor(uint32_t triangleCount) const
{
    return !m_vColourStart.empty() && !m_vRunStart.empty() && m_vRunStart.back() == triangleCount;
}

void ClothStrainLimiter::Colour(uint32_t vertexCount, const std::vector<uint32_t>& triangles)
{
    // The triangles in index order are cut into a fixed number of runs (meshes are
    // numbered row by row or patch by patch, so a run is a band of cloth); runs that share
    // a vertex get different colours, greedily in run order. Runs of one colour can be
    // swept at the same time, each in triangle order, and the result does not depend on
    // the thread count.
    const uint32_t n = vertexCount;
    const uint32_t triangleCount = uint32_t(triangles.size() / 3);
    if (n == 0 || triangleCount == 0) {
        m_vRunStart.assign(2, 0);
        m_vColourStart = {0, 1};
        m_vColourRun = {0};
        m_vVertexTriangleStart.assign(n + 1, 0);
        m_vVertexTriangle.clear();
        return;
    }
    const uint32_t runs = std::max<uint32_t>(
        1, std::min<uint32_t>(ClothPhysics::kStrainLimitRuns, triangleCount / 256));
    m_vRunStart.assign(runs + 1, 0);
    for (uint32_t r = 0; r <= runs; ++r)
        m_vRunStart[r] = uint32_t(uint64_t(triangleCount) * r / runs);
    ListVertexTriangles(n, triangles);
    const std::vector<uint32_t> colour = ColourRuns(n, triangles);
    uint32_t colours = 0;
    for (uint32_t c : colour)
        colours = std::max(colours, c + 1);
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

void ClothStrainLimiter::ListVertexTriangles(uint32_t n, const std::vector<uint32_t>& triangles)
{
    m_vVertexTriangleStart.assign(n + 1, 0);
    for (uint32_t v : triangles)
        ++m_vVertexTriangleStart[std::min(v, n - 1) + 1];
    for (uint32_t i = 0; i < n; ++i)
        m_vVertexTriangleStart[i + 1] += m_vVertexTriangleStart[i];
    m_vVertexTriangle.assign(triangles.size(), 0);
    std::vector<uint32_t> fill(m_vVertexTriangleStart.begin(), m_vVertexTriangleStart.end() - 1);
    for (std::size_t e = 0; e < triangles.size(); ++e)
        m_vVertexTriangle[fill[std::min(triangles[e], n - 1)]++] = uint32_t(e / 3);
}

std::vector<uint32_t> ClothStrainLimiter::ColourRuns(uint32_t n,
                                                     const std::vector<uint32_t>& triangles) const
{
    const uint32_t runs = uint32_t(m_vRunStart.size() - 1);
    std::vector<uint64_t> touched(n, 0); // runs at each vertex, one bit each
    for (uint32_t r = 0; r < runs; ++r)
        for (uint32_t t = m_vRunStart[r]; t < m_vRunStart[r + 1]; ++t)
            for (int k = 0; k < 3; ++k)
                touched[triangles[3 * std::size_t(t) + k]] |= uint64_t(1) << r;
    std::vector<uint64_t> conflict(runs, 0);
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t r = 0; r < runs; ++r)
            if (touched[i] >> r & 1u)
                conflict[r] |= touched[i];
    std::vector<uint32_t> colour(runs, 0);
    for (uint32_t r = 0; r < runs; ++r) {
        uint64_t taken = 0;
        for (uint32_t q = 0; q < r; ++q)
            if (conflict[r] >> q & 1u)
                taken |= uint64_t(1) << colour[q];
        uint32_t c = 0;
        while (taken >> c & 1u)
            ++c;
        colour[r] = c;
    }
    return colour;
}

void ClothStrainLimiter::Limit(ClothPhysics& cloth, const std::vector<vec3>& contactNormal, float h,
                               const std::vector<vec3>& start)
{
    // Gauss-Seidel projections of each triangle's weft and warp stretch |F_u|, |F_v| back
    // to its limit, sweeping forwards and backwards over the triangles until no
    // triangle is over it (shear is left alone: draping over a curved body needs it). A
    // constraint C = |F| - L with F = sum c_k x_k and gradient g_k = c_k F / |F| moves
    // corner k by -C w_k g_k / sum w_j g_j^2 (w: inverse mass, 0 for held vertices). A
    // corner in contact with a body is not pushed into it: its move keeps to the contact
    // plane. Runs of one colour share no vertex and are swept in parallel. Velocities
    // follow the moved positions.
    const int n = int(cloth.GetVertexCount());
    const int triangleCount = int(cloth.GetTriangleCount());
    if (!IsColouredFor(uint32_t(triangleCount)))
        Colour(uint32_t(n), cloth.m_vTriangle);
    std::vector<vec3>& position = cloth.m_vPosition;
    const bool parallel = triangleCount > kClothParallelThreshold;
    std::vector<float> weight(static_cast<std::size_t>(n));
    std::vector<uint8_t> moved(static_cast<std::size_t>(n), 0);
    std::vector<float> allowed(2 * static_cast<std::size_t>(triangleCount));
    const int colours = int(m_vColourStart.size()) - 1;
    std::atomic<int> changed[ClothPhysics::kStrainLimitSweeps] = {};
    ThreadBarrier barrier;
    std::vector<uint8_t> dirty(static_cast<std::size_t>(triangleCount), 1);
    auto project = [&](const uint32_t* corner, const float* c, float limit) {
        vec3 f;
        for (int k = 0; k < 3; ++k)
            f += position[corner[k]] * c[k];
        const float length = f.norm();
        if (length <= limit * (1.0f + ClothPhysics::kStrainLimitSlack))
            return false;
        const vec3 u = f / length;
        vec3 g[3];
        float total = 0.0f;
        for (int k = 0; k < 3; ++k) {
            g[k] = u * c[k];
            const vec3& normal = contactNormal[corner[k]];
            const float into = dot(g[k], normal); // the move -g goes into the body when positive
            if (into > 0.0f)
                g[k] -= normal * into;
            total += weight[corner[k]] * dot(u * c[k], g[k]);
        }
        if (total <= 0.0f)
            return false;
        const float lambda = (length - limit) / total;
        for (int k = 0; k < 3; ++k) {
            position[corner[k]] -= g[k] * (lambda * weight[corner[k]]);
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
            weight[i] = (cloth.IsHeld(uint32_t(i)) || cloth.m_vAttachment[i].collider >= 0)
                            ? 0.0f
                            : 1.0f / cloth.m_vMass[i];
#pragma omp for schedule(static)
        for (int t = 0; t < triangleCount; ++t) {
            const DeforTessalTriangle& d = cloth.m_vTriangleData[t];
            allowed[2 * t] = std::max(d.m_fR0 * d.m_fShrink0, 1e-3f) *
                             (1.0f + ClothPhysics::StrainLimit(d.m_fSuK));
            allowed[2 * t + 1] = std::max(d.m_fR1 * d.m_fShrink1, 1e-3f) *
                                 (1.0f + ClothPhysics::StrainLimit(d.m_fSvK));
        }
        // The runs of a colour are dealt out to the threads in turn; the threads meet at
        // a sleeping barrier (ThreadBarrier) after each colour.
        const int thread = omp_get_thread_num(), count = omp_get_num_threads();
        for (int sweep = 0; sweep < ClothPhysics::kStrainLimitSweeps; ++sweep) {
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
                        const DeforTessalTriangle& d = cloth.m_vTriangleData[t];
                        const uint32_t* corner = &cloth.m_vTriangle[3 * std::size_t(t)];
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
                cloth.m_vVelocity[i] = (position[i] - start[i]) / h;
    }
}
