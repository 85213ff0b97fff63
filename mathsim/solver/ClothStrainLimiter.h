#pragma once

#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

class ClothPhysics;

// The safeguard of the cloth step against over-stretched triangles: Gauss-Seidel
// projections of each triangle's weft and warp stretch back to its limit
// (ClothPhysics::StrainLimit). The triangles are cut into runs that are coloured so that
// runs of one colour share no vertex and can be swept at the same time.
class ClothStrainLimiter {
  public:
    // Forgets the colouring: the next Limit colours the triangles again.
    void Clear() { m_vColourStart.clear(); }
    // Cuts the triangles into runs and colours them; also lists the triangles at each vertex.
    void Colour(uint32_t vertexCount, const std::vector<uint32_t>& triangles);
    // Shortens the triangles of the cloth beyond their limit, keeping corners in contact
    // (contactNormal not zero) out of the body; velocities follow the moved positions.
    void Limit(ClothPhysics& cloth, const std::vector<vec3>& contactNormal, float h,
               const std::vector<vec3>& start);

  private:
    bool IsColouredFor(uint32_t triangleCount) const;
    void ListVertexTriangles(uint32_t vertexCount, const std::vector<uint32_t>& triangles);
    // Colour of each run: the smallest not taken by an earlier run that shares a vertex.
    std::vector<uint32_t> ColourRuns(uint32_t vertexCount,
                                     const std::vector<uint32_t>& triangles) const;

    // Runs of consecutive triangles (first triangle of each), grouped by colour.
    std::vector<uint32_t> m_vRunStart, m_vColourStart, m_vColourRun;
    std::vector<uint32_t> m_vVertexTriangleStart, m_vVertexTriangle; // triangles at each vertex
};
