#include "RenderTestSupport.h"

#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Tessaline::IndexedMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

constexpr unsigned int kNone = 0xFFFFFFFF;

// Right triangles with legs of 10: triangle 0 in the plane z = 0, triangle 1 right behind
// it at z = -5, triangle 2 beside them at x = 20 and triangle 3 a copy of triangle 2.
const vec3 kPositions[12] = {{0, 0, 0},   {10, 0, 0},  {0, 10, 0}, {0, 0, -5},
                             {10, 0, -5}, {0, 10, -5}, {20, 0, 0}, {30, 0, 0},
                             {20, 10, 0}, {20, 0, 0},  {30, 0, 0}, {20, 10, 0}};

struct IndexedMeshPickingTest : RenderTestSupport::InternalCheckTest {
    void SetUp() override
    {
        RenderTestSupport::InternalCheckTest::SetUp();
        Indices triangles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        shape.Create(12, kPositions, nullptr, nullptr, {12}, {triangles.data()});
        mesh = shape.GetIndexedMesh(0);
    }
    Shape shape;
    IndexedMesh* mesh = nullptr;
};

struct RayCase {
    const char* what;
    vec3 origin;
    vec3 direction;
    vec3 translation; // of the mesh to the world
    unsigned int triangle;
    vec3 hit; // weights of corners 1 and 2, then the distance along the ray
};

TEST_F(IndexedMeshPickingTest, RaysPickTheNearestTriangleWithWeightsAndDistance)
{
    const vec3 down(0, 0, -1);
    const vec3 up(0, 0, 1);
    const vec3 still(0, 0, 0);
    const RayCase cases[] = {
        {"through both stacked triangles: the nearer",
         {2, 2, 10},
         down,
         still,
         0,
         {0.2f, 0.2f, 10}},
        {"starting between them: the one ahead", {2, 2, -2}, down, still, 1, {0.2f, 0.2f, 3}},
        {"from behind: the back one first", {3, 1, -10}, up, still, 1, {0.3f, 0.1f, 5}},
        {"two coincident triangles: the earlier", {22, 3, 10}, down, still, 2, {0.2f, 0.3f, 10}},
        {"a longer direction scales the distance",
         {22, 3, 10},
         vec3(0, 0, -2),
         still,
         2,
         {0.2f, 0.3f, 5}},
        {"moved to the world by the matrix", {2, 2, 10}, down, {0, 0, 1}, 0, {0.2f, 0.2f, 9}},
        {"moved behind the origin by the matrix", {2, 2, 10}, down, {0, 0, 20}, kNone, {}},
        // No face is hit: the nearest edge ahead, the left side of triangle 2 at 5 away (its
        // copy ties and loses).
        {"a miss takes the nearest edge", {15, 5, 10}, down, still, 2, {0, 0.5f, 10}},
        {"everything behind the origin", {15, 5, -10}, down, still, kNone, {}},
    };
    for (const RayCase& c : cases) {
        mat4 toWorld;
        toWorld.set_translation(c.translation);
        const vec3 untouched(-7, -7, -7);
        vec3 hit = untouched;
        const unsigned int picked =
            mesh->GetClosestCollidingTriangle(c.origin, c.direction, toWorld, hit, nullptr);
        EXPECT_EQ(picked, c.triangle) << c.what;
        const vec3 expected = c.triangle == kNone ? untouched : c.hit;
        EXPECT_NEAR(hit.x, expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(hit.y, expected.y, 1e-5f) << c.what;
        EXPECT_NEAR(hit.z, expected.z, 1e-4f) << c.what;
    }
}

TEST_F(IndexedMeshPickingTest, EdgePointWeightsFollowEachEdge)
{
    // Rays past the outside of each side of triangle 2 at one unit, a quarter along it.
    struct EdgeCase {
        const char* what;
        vec3 origin;
        vec3 hit;
    } const cases[] = {
        {"edge p0-p1 at y = -1", {22.5f, -1, 10}, {0.25f, 0, 10}},
        {"edge p0-p2 at x = 19", {19, 2.5f, 10}, {0, 0.25f, 10}},
        // A quarter from p1 (30, 0) towards p2 (20, 10), one unit out along (1, 1).
        {"edge p1-p2", {27.5f + 0.70710678f, 2.5f + 0.70710678f, 10}, {0.75f, 0.25f, 10}},
    };
    Indices one = {6, 7, 8};
    Shape single;
    single.Create(12, kPositions, nullptr, nullptr, {3}, {one.data()});
    for (const EdgeCase& c : cases) {
        vec3 hit;
        EXPECT_EQ(single.GetIndexedMesh(0)->GetClosestCollidingTriangle(c.origin, vec3(0, 0, -1),
                                                                        mat4(), hit, nullptr),
                  0u)
            << c.what;
        EXPECT_NEAR(hit.x, c.hit.x, 1e-4f) << c.what;
        EXPECT_NEAR(hit.y, c.hit.y, 1e-4f) << c.what;
        EXPECT_NEAR(hit.z, c.hit.z, 1e-4f) << c.what;
    }
}

TEST_F(IndexedMeshPickingTest, WithACameraOnlyEdgesWithinEightPixelsCount)
{
    // The default camera: perspective, at the origin looking down -z, 780 pixels high; the
    // triangle 1000 away.
    Tessaline::Camera camera;
    const vec3 far[3] = {{0, 0, -1000}, {100, 0, -1000}, {0, 100, -1000}};
    Indices triangle = {0, 1, 2};
    Shape shape1000;
    shape1000.Create(3, far, nullptr, nullptr, {3}, {triangle.data()});
    IndexedMesh* far1000 = shape1000.GetIndexedMesh(0);
    const float pixel = camera.PixelToRealIn3D(far[0], 1);
    ASSERT_GT(pixel, 0.0f);
    EXPECT_NEAR(camera.PixelToRealIn3D(far[0], 8), 8 * pixel, 1e-5f);

    struct CameraCase {
        const char* what;
        float pixelsOff;
        bool withCamera;
        unsigned int triangle;
    } const cases[] = {
        {"3 pixels off the edge", 3, true, 0},
        {"10 pixels off the edge", 10, true, kNone},
        {"10 pixels off, no camera", 10, false, 0},
    };
    for (const CameraCase& c : cases) {
        vec3 hit(-7, -7, -7);
        const vec3 origin(-c.pixelsOff * pixel, 50, 0);
        EXPECT_EQ(far1000->GetClosestCollidingTriangle(origin, vec3(0, 0, -1), mat4(), hit,
                                                       c.withCamera ? &camera : nullptr),
                  c.triangle)
            << c.what;
        if (c.triangle == 0) {
            EXPECT_NEAR(hit.x, 0.0f, 1e-5f) << c.what;
            EXPECT_NEAR(hit.y, 0.5f, 1e-4f) << c.what;
            EXPECT_NEAR(hit.z, 1000.0f, 1e-2f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(hit.x, -7.0f) << c.what;
        }
    }
}

TEST_F(IndexedMeshPickingTest, MeshesWithoutTrianglesPickNothing)
{
    vec3 hit;
    Indices lines = {0, 1, 1, 2};
    Shape lineShape;
    lineShape.Create(12, kPositions, nullptr, nullptr, {}, {});
    auto* lineMesh = new IndexedMesh(&lineShape, Tessaline::MESH_LINE, 4, lines.data(), false);
    lineShape.AddIndexedMesh(lineMesh);
    EXPECT_EQ(
        lineMesh->GetClosestCollidingTriangle(vec3(1, 0, 10), vec3(0, 0, -1), mat4(), hit, nullptr),
        kNone);

    Indices two = {0, 1};
    Shape shortShape;
    shortShape.Create(12, kPositions, nullptr, nullptr, {2}, {two.data()});
    EXPECT_EQ(shortShape.GetIndexedMesh(0)->GetClosestCollidingTriangle(
                  vec3(2, 2, 10), vec3(0, 0, -1), mat4(), hit, nullptr),
              kNone);

    IndexedMesh empty;
    EXPECT_EQ(
        empty.GetClosestCollidingTriangle(vec3(2, 2, 10), vec3(0, 0, -1), mat4(), hit, nullptr),
        kNone);
}

TEST(CameraPixelLengthTest, PixelsAtADepthGrowWithTheDepth)
{
    // The default camera: a field of view of 15 degrees, near 100, 780 pixels high.
    Tessaline::Camera camera;
    const float nearHeight = camera.GetNearHeight();
    EXPECT_NEAR(nearHeight, 2.0f * 100.0f * std::tan(7.5f * 3.14159265f / 180.0f), 1e-3f);
    // At the near plane a pixel is the near height over the viewport height.
    EXPECT_NEAR(camera.PixelToRealIn3D(vec3(5, 5, -100), 1), nearHeight / 780.0f, 1e-6f);
    EXPECT_NEAR(camera.PixelToRealIn3D(vec3(0, 0, -1000), 8), 80.0f * nearHeight / 780.0f, 1e-4f);
    // Points behind the camera measure by the absolute depth.
    EXPECT_NEAR(camera.PixelToRealIn3D(vec3(0, 0, 1000), 8), 80.0f * nearHeight / 780.0f, 1e-4f);
}

} // namespace
