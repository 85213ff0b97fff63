#pragma once
// Small triangle meshes shared by the mesh, grid and cut tests.

#include "mathsim/vec3.h"

#include <vector>

namespace MeshFixtures {

struct TriangleList {
    std::vector<vec3> vertices;
    std::vector<unsigned> indices;
    unsigned VertexCount() const { return unsigned(vertices.size()); }
    unsigned TriangleCount() const { return unsigned(indices.size() / 3); }
};

// A closed axis-aligned box surface from (0, 0, 0) to size, two triangles per face, wound so
// that the face normals point outwards.
inline TriangleList Box(const vec3& size)
{
    TriangleList box;
    for (int i = 0; i < 8; ++i)
        box.vertices.push_back(
            vec3(i & 1 ? size.x : 0.0f, i & 2 ? size.y : 0.0f, i & 4 ? size.z : 0.0f));
    const unsigned faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        box.indices.insert(box.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return box;
}

// A flat grid of columns x rows unit squares in the z = 0 plane, vertex (i, j) at (i, j, 0)
// with number j (columns + 1) + i; each square split along its diagonal from (i, j) to
// (i + 1, j + 1) into two triangles facing +z.
inline TriangleList Grid(unsigned columns, unsigned rows)
{
    TriangleList grid;
    for (unsigned j = 0; j <= rows; ++j)
        for (unsigned i = 0; i <= columns; ++i)
            grid.vertices.push_back(vec3(float(i), float(j), 0.0f));
    const unsigned stride = columns + 1;
    for (unsigned j = 0; j < rows; ++j)
        for (unsigned i = 0; i < columns; ++i) {
            const unsigned a = j * stride + i, b = a + 1, c = a + stride + 1, d = a + stride;
            grid.indices.insert(grid.indices.end(), {a, b, c, a, c, d});
        }
    return grid;
}

} // namespace MeshFixtures
