#pragma once
// Triangle meshes for the hierarchy tests, and the brute-force answers the hierarchies are
// checked against.

#include "scene/TSBVH.h"

#include "mathsim/Geometry.h"

#include <cfloat>
#include <random>
#include <vector>

namespace BVHTestMeshes {

struct TriangleMesh {
    std::vector<vec3> positions;
    std::vector<unsigned int> indices;

    int TriangleCount() const { return int(indices.size() / 3); }
    const vec3& Corner(int triangle, int k) const { return positions[indices[3 * triangle + k]]; }

    Tessaline::TSBVH::Mesh View() const
    {
        Tessaline::TSBVH::Mesh mesh;
        mesh.positions = positions.data();
        mesh.vertexCount = int(positions.size());
        mesh.triangleIndices = indices.data();
        mesh.indexCount = int(indices.size());
        return mesh;
    }

    void AddTriangle(const vec3& a, const vec3& b, const vec3& c)
    {
        const unsigned int first = unsigned(positions.size());
        positions.push_back(a);
        positions.push_back(b);
        positions.push_back(c);
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
};

// Triangles of random size and orientation scattered in the cube [-size, size]^3.
inline TriangleMesh RandomSoup(int triangles, float size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-size, size);
    std::uniform_real_distribution<float> spread(-0.08f * size, 0.08f * size);
    TriangleMesh mesh;
    for (int t = 0; t < triangles; ++t) {
        const vec3 centre(place(random), place(random), place(random));
        const auto corner = [&]() {
            return centre + vec3(spread(random), spread(random), spread(random));
        };
        const vec3 a = corner();
        const vec3 b = corner();
        const vec3 c = corner();
        mesh.AddTriangle(a, b, c);
    }
    return mesh;
}

// A (columns x rows) grid of squares of the given size in the plane z = 0, each cut into two
// triangles that share their vertices with the neighbours; heights jitter by up to jitter.
inline TriangleMesh Grid(int columns, int rows, float size, float jitter, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> height(-jitter, jitter);
    TriangleMesh mesh;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c)
            mesh.positions.push_back(
                vec3(c * size, r * size, jitter > 0.0f ? height(random) : 0.0f));
    }
    const auto vertex = [columns](int c, int r) { return unsigned(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            mesh.indices.insert(mesh.indices.end(),
                                {vertex(c, r), vertex(c + 1, r), vertex(c + 1, r + 1)});
            mesh.indices.insert(mesh.indices.end(),
                                {vertex(c, r), vertex(c + 1, r + 1), vertex(c, r + 1)});
        }
    }
    return mesh;
}

struct RayAnswer {
    int triangle = -1;
    float parameter = FLT_MAX;
};

inline RayAnswer BruteForceRay(const TriangleMesh& mesh, const vec3& origin, const vec3& direction)
{
    RayAnswer answer;
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        vec3 hit;
        if (DetectCollisionRayToTriangle(mesh.Corner(t, 0), mesh.Corner(t, 1), mesh.Corner(t, 2),
                                         origin, direction, hit) &&
            hit.z < answer.parameter) {
            answer.triangle = t;
            answer.parameter = hit.z;
        }
    }
    return answer;
}

inline float DistanceToTriangle(const TriangleMesh& mesh, int triangle, const vec3& p)
{
    vec3 weights;
    return GetClosestDistanceBetweenTriangleAndPoint(
        mesh.Corner(triangle, 0), mesh.Corner(triangle, 1), mesh.Corner(triangle, 2), p, weights);
}

inline float BruteForceNearestDistance(const TriangleMesh& mesh, const vec3& p)
{
    float best = FLT_MAX;
    for (int t = 0; t < mesh.TriangleCount(); ++t)
        best = std::min(best, DistanceToTriangle(mesh, t, p));
    return best;
}

// The point of a triangle with the weights of its second and third corners.
inline vec3 PointAt(const TriangleMesh& mesh, int triangle, const vec2& barycentric)
{
    return mesh.Corner(triangle, 0) * (1.0f - barycentric.x - barycentric.y) +
           mesh.Corner(triangle, 1) * barycentric.x + mesh.Corner(triangle, 2) * barycentric.y;
}

// Depth of the flat tree: 1 for a lone leaf.
inline int TreeDepth(const Tessaline::TSBVHFlatNode* nodes, int index = 0)
{
    const Tessaline::TSBVHFlatNode& node = nodes[index];
    if (node.rightOffset == 0)
        return 1;
    const int left = TreeDepth(nodes, index + 1);
    const int right = TreeDepth(nodes, index + int(node.rightOffset));
    return 1 + std::max(left, right);
}

} // namespace BVHTestMeshes
