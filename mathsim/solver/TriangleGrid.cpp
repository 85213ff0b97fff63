#include "mathsim/solver/TriangleGrid.h"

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

void TriangleGrid::Build(const vec3* positions, const uint32_t* triangles, uint32_t triangleCount, float cellSize,
                         float margin)
{
    m_vEntry.clear();
    m_vStart.assign(std::size_t(std::max<uint32_t>(triangleCount * 2u, 64u)) + 1, 0);
    if (triangleCount == 0 || !(cellSize > 0.0f))
        return;
    m_fInverseCell = 1.0f / cellSize;
    std::vector<int> box(std::size_t(triangleCount) * 6);
    for (uint32_t t = 0; t < triangleCount; ++t) {
        vec3 low = positions[triangles[3 * t]], high = low;
        for (int c = 1; c < 3; ++c) {
            const vec3& p = positions[triangles[3 * t + c]];
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
        }
        low -= vec3(margin, margin, margin);
        high += vec3(margin, margin, margin);
        Cell(low, &box[6 * t]);
        Cell(high, &box[6 * t + 3]);
        for (int k = 0; k < 3; ++k)
            box[6 * t + 3 + k] = std::min(box[6 * t + 3 + k], box[6 * t + k] + 64);
    }
    // Counting pass, then a filling pass in triangle order: buckets list triangles in order.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint32_t> fill;
        if (pass == 1) {
            for (std::size_t b = 1; b < m_vStart.size(); ++b)
                m_vStart[b] += m_vStart[b - 1];
            m_vEntry.assign(m_vStart.back(), 0);
            fill.assign(m_vStart.begin(), m_vStart.end() - 1);
        }
        for (uint32_t t = 0; t < triangleCount; ++t) {
            const int* c = &box[6 * t];
            for (int x = c[0]; x <= c[3]; ++x)
                for (int y = c[1]; y <= c[4]; ++y)
                    for (int z = c[2]; z <= c[5]; ++z) {
                        const uint32_t bucket = Hash(x, y, z);
                        if (pass == 0)
                            ++m_vStart[bucket + 1];
                        else
                            m_vEntry[fill[bucket]++] = t;
                    }
        }
    }
}
