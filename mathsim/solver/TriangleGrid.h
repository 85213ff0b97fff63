#pragma once

#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

// Spatial hash of triangles for the cloth solver's proximity queries: each triangle is
// registered in every cell that its box (grown by a margin) touches; cells are hashed
// into a fixed table. Built in one pass per step; queries are read-only and may run in
// parallel. Candidates may repeat and may be far away: callers test exactly.
class TriangleGrid {
  public:
    void Build(const vec3* positions, const uint32_t* triangles, uint32_t triangleCount,
               float cellSize, float margin);
    bool IsEmpty() const { return m_vEntry.empty(); }
    // Calls visit(triangle) for the triangles registered in the cells of the box.
    template <typename Visit> void Query(const vec3& low, const vec3& high, Visit&& visit) const
    {
        if (m_vEntry.empty())
            return;
        int lo[3], hi[3];
        Cell(low, lo);
        Cell(high, hi);
        for (int k = 0; k < 3; ++k)
            if (hi[k] - lo[k] > 64)
                hi[k] = lo[k] + 64;
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z) {
                    const uint32_t bucket = Hash(x, y, z);
                    for (uint32_t k = m_vStart[bucket]; k < m_vStart[bucket + 1]; ++k)
                        visit(m_vEntry[k]);
                }
    }

  private:
    void Cell(const vec3& p, int cell[3]) const;
    uint32_t Hash(int x, int y, int z) const;
    // The cells of triangle t's box grown by margin: low corner, then high corner.
    void BoundTriangle(const vec3* positions, const uint32_t* triangles, uint32_t t, float margin,
                       int cells[6]) const;

    float m_fInverseCell = 1.0f;
    std::vector<uint32_t> m_vStart;
    std::vector<uint32_t> m_vEntry;
};
