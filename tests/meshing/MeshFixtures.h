#pragma once
// Small flat meshes for the meshing tests.

#include "meshing/Mesh2D.h"

#include <vector>

namespace MeshFixtures {

// An n x n grid of unit-spaced squares from (x0, y0), each cut into two counter-clockwise
// triangles along its rising diagonal.
inline Tessaline::Mesh2D GridMesh(unsigned n, float x0 = 0.0f, float y0 = 0.0f, float step = 1.0f)
{
    const unsigned side = n + 1;
    auto* positions = new vec2[side * side];
    for (unsigned j = 0; j < side; ++j)
        for (unsigned i = 0; i < side; ++i)
            positions[j * side + i] = vec2(x0 + step * i, y0 + step * j);
    auto* indices = new unsigned[6 * n * n];
    unsigned* out = indices;
    for (unsigned j = 0; j < n; ++j)
        for (unsigned i = 0; i < n; ++i) {
            const unsigned a = j * side + i, b = a + 1, c = a + side + 1, d = a + side;
            for (unsigned v : {a, b, c, a, c, d})
                *out++ = v;
        }
    return Tessaline::Mesh2D(side * side, positions, 2 * n * n, indices);
}

} // namespace MeshFixtures
