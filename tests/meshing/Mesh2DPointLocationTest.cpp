// Finding the triangle under a point: the hint, the grid, the nearest-triangle retry,
// points outside the mesh, and the grid after the mesh moved.
#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace Tessaline;
using MeshFixtures::GridMesh;

namespace {

vec2 PointOf(const Mesh2D& mesh, int triangle, const vec3& abc)
{
    const unsigned* c = mesh.GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* p = mesh.GetPosition2DArray();
    return p[c[0]] * abc.x + p[c[1]] * abc.y + p[c[2]] * abc.z;
}

} // namespace

TEST(Mesh2DPointLocationTest, RandomInsidePointsAreFoundWithWeightsThatRebuildThem)
{
    Mesh2D mesh = GridMesh(10, -3.0f, 7.0f, 2.5f);
    mesh.CreateGrid();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.01f, 24.99f);
    for (int i = 0; i < 500; ++i) {
        const vec2 point(-3.0f + along(random), 7.0f + along(random));
        int triangle = -1;
        vec3 abc;
        mesh.GetTriangleAndABC(point, triangle, abc);
        ASSERT_GE(triangle, 0) << point.x << ", " << point.y;
        EXPECT_NEAR(abc.x + abc.y + abc.z, 1.0f, 1e-5f);
        const vec2 back = PointOf(mesh, triangle, abc);
        EXPECT_NEAR(back.x, point.x, 1e-4f);
        EXPECT_NEAR(back.y, point.y, 1e-4f);
    }
    // Outside points: -1 and the weights untouched.
    for (const vec2& outside : {vec2(-3.5f, 10), vec2(10, 32.2f), vec2(100, 100)}) {
        int triangle = 3;
        vec3 abc(9, 9, 9);
        mesh.GetTriangleAndABC(outside, triangle, abc);
        EXPECT_EQ(triangle, -1);
        EXPECT_EQ(abc, vec3(9, 9, 9));
    }
}

TEST(Mesh2DPointLocationTest, HintIsTrustedWhenItHoldsThePointAndIgnoredOutOfRange)
{
    Mesh2D mesh = GridMesh(3);
    mesh.CreateGrid();
    const vec2 point(1.7f, 1.2f); // below the diagonal of square (1, 1): triangle 8
    for (int hint : {8, -1, int(mesh.GetTriangleCount2D()), 0}) {
        SCOPED_TRACE(hint);
        int triangle = hint;
        vec3 abc;
        mesh.GetTriangleAndABC(point, triangle, abc);
        EXPECT_EQ(triangle, 8);
    }
}

TEST(Mesh2DPointLocationTest, PointInABoxButInNoTriangleIsNotFound)
{
    Mesh2D mesh(3, new vec2[3]{{0, 0}, {10, 0}, {0, 10}}, 1, new unsigned[3]{0, 1, 2});
    mesh.CreateGrid();
    const vec2 justOutside(5.02f, 5.02f); // beyond the long edge, inside the grown box
    for (bool retry : {false, true}) {
        int triangle = -1;
        vec3 abc(9, 9, 9);
        mesh.GetTriangleAndABC(justOutside, triangle, abc, retry, 0.0f);
        EXPECT_EQ(triangle, -1);
        EXPECT_EQ(abc, vec3(9, 9, 9));
    }
}

TEST(Mesh2DPointLocationTest, NearestRetryAcceptsASliverUnderItsOwnTolerance)
{
    // Height over length 5e-7: degenerate under the default tolerance, not under 0.
    Mesh2D sliver(3, new vec2[3]{{0, 0}, {1000, 0}, {500, 0.0005f}}, 1, new unsigned[3]{0, 1, 2});
    sliver.CreateGrid();
    const vec2 inside(500.0f, 0.0001f);
    int triangle = -1;
    vec3 abc;
    sliver.GetTriangleAndABC(inside, triangle, abc);
    EXPECT_EQ(triangle, -1);
    sliver.GetTriangleAndABC(inside, triangle, abc, true, 0.0f);
    EXPECT_EQ(triangle, 0);
    EXPECT_NEAR(abc.x + abc.y + abc.z, 1.0f, 1e-5f);
}

TEST(Mesh2DPointLocationTest, OutsidePointsGetTheClosestEdgePoint)
{
    Mesh2D mesh = GridMesh(2);
    mesh.CreateGrid();
    int triangle = -1;
    vec3 abc;
    // 2 to the left of the left boundary edge, a quarter of the way up the lower square.
    const float distance =
        mesh.GetTriangleAndABCIncludeOutside(vec2(-2.0f, 0.25f), triangle, abc, 0);
    EXPECT_FLOAT_EQ(distance, 2.0f);
    ASSERT_GE(triangle, 0);
    const vec2 onEdge = PointOf(mesh, triangle, abc);
    EXPECT_NEAR(onEdge.x, 0.0f, 1e-6f);
    EXPECT_NEAR(onEdge.y, 0.25f, 1e-6f);
    // Beyond a corner the corner itself is closest, not the edge's line.
    EXPECT_FLOAT_EQ(mesh.GetTriangleAndABCIncludeOutside(vec2(-3, -4), triangle, abc, 0), 5.0f);
    EXPECT_EQ(PointOf(mesh, triangle, abc), vec2(0, 0));
    EXPECT_EQ(mesh.GetTriangleAndABCIncludeOutside(vec2(1.5f, 0.5f), triangle, abc, 0), 0.0f);

    Mesh2D empty(3, new vec2[3]{{0, 0}, {1, 0}, {0, 1}}, 0, nullptr);
    empty.CreateGrid();
    EXPECT_TRUE(empty.GetTriangleRecords().empty());
    triangle = 5;
    EXPECT_EQ(empty.GetTriangleAndABCIncludeOutside(vec2(0.2f, 0.2f), triangle, abc, 0),
              std::numeric_limits<float>::max());
    EXPECT_EQ(triangle, -1);
    EXPECT_EQ(abc, vec3(0, 0, 0));
}

TEST(Mesh2DPointLocationTest, TranslatedMeshAnswersAsBeforeAfterTheCornerMoves)
{
    Mesh2D mesh = GridMesh(6);
    mesh.CreateGrid();
    const vec2 shift(123.0f, -45.0f);
    std::vector<vec2> moved;
    for (unsigned i = 0; i < mesh.GetVertexCount2D(); ++i) {
        mesh.GetPosition2DArray()[i] = mesh.GetPosition2DArray()[i] + shift;
        moved.push_back(mesh.GetPosition2DArray()[i]);
    }
    mesh.UpdateTriangleAndVoxelCorner(moved);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> along(0.01f, 5.99f);
    for (int i = 0; i < 200; ++i) {
        const vec2 point(along(random), along(random));
        Mesh2D reference = GridMesh(6);
        reference.CreateGrid();
        int before = -1, after = -1;
        vec3 abcBefore, abcAfter;
        reference.GetTriangleAndABCFromGrid(point, before, abcBefore, 1e-6f);
        mesh.GetTriangleAndABCFromGrid(point + shift, after, abcAfter, 1e-6f);
        ASSERT_GE(before, 0);
        EXPECT_EQ(after, before);
        EXPECT_NEAR(abcAfter.x, abcBefore.x, 1e-3f);
        EXPECT_NEAR(abcAfter.y, abcBefore.y, 1e-3f);
    }
}
