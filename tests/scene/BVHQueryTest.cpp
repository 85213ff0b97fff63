#include "scene/TSBVH.h"

#include "BVHTestMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <utility>
#include <vector>

using BVHTestMeshes::TriangleMesh;
using Tessaline::TSBVH;

namespace {

constexpr int kQueries = 3000;

vec3 RandomPoint(std::mt19937& random, float size)
{
    std::uniform_real_distribution<float> place(-size, size);
    return vec3(place(random), place(random), place(random));
}

// A ray from outside or inside the mesh's cube aimed at a random point of it; directions of
// length 0.2 to 5, so that the ray parameter is not the distance.
TSBVH::Ray RandomRay(std::mt19937& random, float size)
{
    std::uniform_real_distribution<float> length(0.2f, 5.0f);
    const vec3 origin = RandomPoint(random, 1.5f * size);
    vec3 direction = RandomPoint(random, size) - origin;
    direction.normalize();
    return TSBVH::Ray{origin, direction * length(random)};
}

void ExpectRayPicksLikeBruteForce(const TSBVH& bvh, const TriangleMesh& mesh, float size,
                                  unsigned seed)
{
    std::mt19937 random(seed);
    int hits = 0;
    for (int q = 0; q < kQueries; ++q) {
        const TSBVH::Ray ray = RandomRay(random, size);
        vec2 barycentric;
        float parameter = 0.0f;
        const int triangle = bvh.FindClosestCollidedTriangle(ray, barycentric, parameter);
        const BVHTestMeshes::RayAnswer expected =
            BVHTestMeshes::BruteForceRay(mesh, ray.origin, ray.direction);
        if (expected.triangle < 0) {
            ASSERT_EQ(triangle, -1) << "query " << q;
            EXPECT_EQ(parameter, FLT_MAX);
            continue;
        }
        ++hits;
        ASSERT_GE(triangle, 0) << "query " << q << " misses triangle " << expected.triangle;
        if (triangle != expected.triangle)
            ASSERT_NEAR(parameter, expected.parameter, 1e-5f * (1.0f + expected.parameter))
                << "query " << q;
        else
            EXPECT_EQ(parameter, expected.parameter);
        // The weights locate the hit point on the triangle.
        const vec3 onRay = ray.origin + ray.direction * parameter;
        const vec3 onTriangle = BVHTestMeshes::PointAt(mesh, triangle, barycentric);
        EXPECT_NEAR((onRay - onTriangle).norm(), 0.0f, 1e-3f) << "query " << q;
    }
    EXPECT_GT(hits, kQueries / 4) << "the rays should mostly hit";
}

void ExpectNearestLikeBruteForce(const TSBVH& bvh, const TriangleMesh& mesh, float size,
                                 unsigned seed)
{
    std::mt19937 random(seed);
    for (int q = 0; q < kQueries; ++q) {
        const vec3 p = RandomPoint(random, 1.5f * size);
        vec2 barycentric;
        int triangle = -1;
        bvh.FindClosestTriangleWith(p, barycentric, triangle);
        ASSERT_GE(triangle, 0) << "query " << q;
        const float expected = BVHTestMeshes::BruteForceNearestDistance(mesh, p);
        const float found = BVHTestMeshes::DistanceToTriangle(mesh, triangle, p);
        ASSERT_NEAR(found, expected, 1e-5f * (1.0f + expected)) << "query " << q;
        const vec3 nearest = BVHTestMeshes::PointAt(mesh, triangle, barycentric);
        EXPECT_NEAR((nearest - p).norm(), found, 1e-3f) << "query " << q;
    }
}

using CornerList = std::vector<std::pair<int, int>>;

// Each (triangle, vertex) corner within the radius of the brush line.
CornerList BruteForceBrush(const TriangleMesh& mesh, const TSBVH::Brush& brush)
{
    CornerList corners;
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const unsigned int vertex = mesh.indices[3 * t + k];
            float parameter = 0.0f;
            if (GetPointToLineDistance(mesh.positions[vertex], brush.position, -brush.direction,
                                       parameter) <= brush.radius)
                corners.emplace_back(t, int(vertex));
        }
    }
    std::sort(corners.begin(), corners.end());
    return corners;
}

CornerList BrushCorners(const TSBVH& bvh)
{
    const std::vector<int>& triangles = bvh.GetTrianglesInBrush();
    const std::vector<int>& vertices = bvh.GetVerticesInBrush();
    EXPECT_EQ(triangles.size(), vertices.size());
    CornerList corners;
    for (std::size_t i = 0; i < triangles.size() && i < vertices.size(); ++i)
        corners.emplace_back(triangles[i], vertices[i]);
    std::sort(corners.begin(), corners.end());
    return corners;
}

} // namespace

TEST(BVHQueryTest, RayPicksMatchBruteForceOnARandomMesh)
{
    const float size = 10.0f;
    const TriangleMesh mesh = BVHTestMeshes::RandomSoup(4000, size, 17);
    for (const int leafSize : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "leaf size " << leafSize);
        const TSBVH bvh(mesh.View(), leafSize);
        ExpectRayPicksLikeBruteForce(bvh, mesh, size, 100 + leafSize);
    }
}

TEST(BVHQueryTest, NearestTrianglesMatchBruteForceOnARandomMesh)
{
    const float size = 10.0f;
    const TriangleMesh mesh = BVHTestMeshes::RandomSoup(4000, size, 19);
    const TSBVH bvh(mesh.View(), 4);
    ExpectNearestLikeBruteForce(bvh, mesh, size, 200);
}

TEST(BVHQueryTest, QueriesFollowTheMeshAfterARefit)
{
    const float size = 10.0f;
    TriangleMesh mesh = BVHTestMeshes::RandomSoup(2000, size, 23);
    TSBVH bvh(mesh.View(), 4);

    // Stretch and bend the mesh in place: the hierarchy reads the same arrays.
    for (vec3& p : mesh.positions)
        p = vec3(1.5f * p.x, p.y + 0.05f * p.x * p.x, -p.z + 2.0f);
    bvh.Update();
    ExpectRayPicksLikeBruteForce(bvh, mesh, size, 300);
    ExpectNearestLikeBruteForce(bvh, mesh, size, 301);
}

TEST(BVHQueryTest, BrushSelectsTheCornersNearItsLine)
{
    // A rough sheet about the plane z = 0, brushed along its normal: the culling half-line
    // starts just above the sheet and runs down through it, so every corner near the line is
    // found.
    TriangleMesh mesh = BVHTestMeshes::Grid(60, 50, 1.0f, 0.05f, 29);
    TSBVH bvh(mesh.View(), 4);
    std::mt19937 random(31);
    std::uniform_real_distribution<float> x(-5.0f, 65.0f);
    std::uniform_real_distribution<float> y(-5.0f, 55.0f);
    std::uniform_real_distribution<float> radius(0.2f, 6.0f);
    std::size_t selected = 0;
    for (int q = 0; q < 300; ++q) {
        const TSBVH::Brush brush{vec3(x(random), y(random), 0.0f), vec3(0.0f, 0.0f, 1.0f),
                                 radius(random)};
        bvh.Compute(brush);
        const CornerList expected = BruteForceBrush(mesh, brush);
        ASSERT_EQ(BrushCorners(bvh), expected) << "brush " << q;
        selected += expected.size();
    }
    EXPECT_GT(selected, 1000u);
}

TEST(BVHQueryTest, BrushListsASharedVertexOncePerTriangle)
{
    TriangleMesh mesh;
    mesh.positions = {vec3(0.0f, 0.0f, 0.0f), vec3(10.0f, 0.0f, 0.0f), vec3(10.0f, 10.0f, 0.0f),
                      vec3(0.0f, 10.0f, 0.0f)};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    TSBVH bvh(mesh.View(), 1);
    bvh.Compute(TSBVH::Brush{vec3(0.5f, 0.5f, 0.0f), vec3(0.0f, 0.0f, 1.0f), 1.0f});
    std::vector<int> vertices = bvh.GetVerticesInBrush();
    std::vector<int> triangles = bvh.GetTrianglesInBrush();
    std::sort(vertices.begin(), vertices.end());
    std::sort(triangles.begin(), triangles.end());
    EXPECT_EQ(vertices, (std::vector<int>{0, 0}));
    EXPECT_EQ(triangles, (std::vector<int>{0, 1}));

    // A second brush replaces the lists.
    bvh.Compute(TSBVH::Brush{vec3(10.0f, 10.0f, 0.0f), vec3(0.0f, 0.0f, 1.0f), 0.5f});
    EXPECT_EQ(bvh.GetVerticesInBrush(), (std::vector<int>{2, 2}));
    bvh.Compute(TSBVH::Brush{vec3(50.0f, 50.0f, 0.0f), vec3(0.0f, 0.0f, 1.0f), 0.5f});
    EXPECT_TRUE(bvh.GetVerticesInBrush().empty());
    EXPECT_TRUE(bvh.GetTrianglesInBrush().empty());
}
