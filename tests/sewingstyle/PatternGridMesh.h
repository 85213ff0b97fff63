#pragma once
// A pattern mesh of right triangles over a box, set as the pattern's 2D mesh, with the
// triangle records and hashed grid that the rest-position step of thick regions reads.

#include "mathsim/Triangle2D.h"
#include "mathsim/Voxel.h"
#include "mathsim/vec2.h"
#include "meshing/Mesh2D.h"
#include "pattern/Pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ParametricLineTestSupport {

using namespace Tessaline;

// A pattern mesh of right triangles of the given size over a box, with its hashed grid.
struct GridMesh {
    GridMesh(Pattern& pattern, vec2 low, vec2 high, float size)
    {
        const int nx = int(std::ceil((high.x - low.x) / size));
        const int ny = int(std::ceil((high.y - low.y) / size));
        std::vector<vec2> positions;
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                positions.push_back(low + vec2(i * size, j * size));
        const auto at = [nx](int i, int j) { return unsigned(j * (nx + 1) + i); };
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                Add(positions, at(i, j), at(i + 1, j), at(i + 1, j + 1));
                Add(positions, at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
        auto* array = new vec2[positions.size()];
        std::copy(positions.begin(), positions.end(), array);
        auto* indices = new unsigned[3 * triangles.size()];
        for (size_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k)
                indices[3 * t + size_t(k)] = triangles[t].vertexIndex[k];
        static_cast<Mesh2D&>(pattern).SetMeshArrays(unsigned(positions.size()), array,
                                                    unsigned(triangles.size()), indices);
        voxel.Create(unsigned(triangles.size()), 8);
        voxel.SetVoxelLength(2.0f * size);
        voxel.RegisterTriangle(triangles);
    }

    void Add(const std::vector<vec2>& positions, unsigned a, unsigned b, unsigned c)
    {
        Triangle2D t;
        t.index = std::uint32_t(triangles.size());
        t.vertexIndex[0] = a;
        t.vertexIndex[1] = b;
        t.vertexIndex[2] = c;
        const vec2 p[3] = {positions[a], positions[b], positions[c]};
        t.boxMin = vec2(std::min({p[0].x, p[1].x, p[2].x}), std::min({p[0].y, p[1].y, p[2].y}));
        t.boxMax = vec2(std::max({p[0].x, p[1].x, p[2].x}), std::max({p[0].y, p[1].y, p[2].y}));
        t.center = (p[0] + p[1] + p[2]) / 3.0f;
        triangles.push_back(t);
    }

    std::vector<Triangle2D> triangles;
    Voxel voxel;
};

} // namespace ParametricLineTestSupport
