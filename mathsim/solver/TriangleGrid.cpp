#include "mathsim/solver/TriangleGrid.h"

#include "mathsim/solver/Block3.h"

#include <omp.h>

#include <algorithm>
#include <cmath>

void TriangleGrid::Cell(const vec3& p, int cell[3]) const
{
    for (int k = 0; k < 3; ++k) {
        const float c = std::floor(p[k] * m_fInverseCell);
        cell[k] = int(std::max(-1e8f, std::min(1e8f, std::isfinite(c) ? c : 0.0f)));
    }
}

uint32_t TriangleGrid::Hash(int x, int y, int z) const
{
    const uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u;
    return h % uint32_t(m_vStart.size() - 1);
}

void TriangleGrid::Build(const vec3* positions, const uint32_t* triangles, uint32_t triangleCount,
                         float cellSize, float margin)
{
    m_vEntry.clear();
    m_vStart.assign(std::size_t(std::max<uint32_t>(triangleCount * 2u, 64u)) + 1, 0);
    if (triangleCount == 0 || !(cellSize > 0.0f))
        return;
    m_fInverseCell = 1.0f / cellSize;
    std::vector<int> box(std::size_t(triangleCount) * 6);
    // Counting sort of the triangles into buckets: each thread counts and then fills for
    // one range of triangles, the ranges in triangle order, so every bucket lists its
    // triangles in order whatever the thread count.
    const bool parallel = triangleCount > uint32_t(kClothParallelThreshold);
    const std::size_t buckets = m_vStart.size() - 1;
    const int threads = parallel ? std::max(omp_get_max_threads(), 1) : 1;
    std::vector<std::vector<uint32_t>> offset(static_cast<std::size_t>(threads));
#pragma omp parallel num_threads(threads) if (parallel)
    {
        const int thread = omp_get_thread_num(), count = omp_get_num_threads();
        const uint32_t first = uint32_t(uint64_t(triangleCount) * thread / count),
                       last = uint32_t(uint64_t(triangleCount) * (thread + 1) / count);
        std::vector<uint32_t>& mine = offset[std::size_t(thread)];
        mine.assign(buckets, 0);
        for (uint32_t t = first; t < last; ++t)
            BoundTriangle(positions, triangles, t, margin, &box[6 * std::size_t(t)]);
        auto visit = [&](uint32_t t, auto&& action) {
            const int* c = &box[6 * std::size_t(t)];
            for (int x = c[0]; x <= c[3]; ++x)
                for (int y = c[1]; y <= c[4]; ++y)
                    for (int z = c[2]; z <= c[5]; ++z)
                        action(Hash(x, y, z));
        };
        for (uint32_t t = first; t < last; ++t)
            visit(t, [&](uint32_t bucket) { ++mine[bucket]; });
#pragma omp barrier
            // Each bucket's count becomes each thread's start within the bucket.
#pragma omp for schedule(static)
        for (int64_t bucket = 0; bucket < int64_t(buckets); ++bucket) {
            uint32_t running = 0;
            for (int k = 0; k < count; ++k) {
                const uint32_t here = offset[std::size_t(k)][std::size_t(bucket)];
                offset[std::size_t(k)][std::size_t(bucket)] = running;
                running += here;
            }
            m_vStart[std::size_t(bucket) + 1] = running;
        }
#pragma omp single
        {
            for (std::size_t bucket = 1; bucket < m_vStart.size(); ++bucket)
                m_vStart[bucket] += m_vStart[bucket - 1];
            m_vEntry.assign(m_vStart.back(), 0);
        }
        for (uint32_t t = first; t < last; ++t)
            visit(t, [&](uint32_t bucket) { m_vEntry[m_vStart[bucket] + mine[bucket]++] = t; });
    }
}

void TriangleGrid::BoundTriangle(const vec3* positions, const uint32_t* triangles, uint32_t t,
                                 float margin, int cells[6]) const
{
    vec3 low = positions[triangles[3 * std::size_t(t)]], high = low;
    for (int c = 1; c < 3; ++c) {
        const vec3& p = positions[triangles[3 * std::size_t(t) + c]];
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    }
    low -= vec3(margin, margin, margin);
    high += vec3(margin, margin, margin);
    Cell(low, cells);
    Cell(high, cells + 3);
    for (int k = 0; k < 3; ++k)
        cells[3 + k] = std::min(cells[3 + k], cells[k] + 64);
}
