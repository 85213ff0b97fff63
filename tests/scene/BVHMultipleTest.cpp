#include "scene/TSMultipleBVH.h"

#include "BVHTestMeshes.h"

#include <gtest/gtest.h>

#include <vector>

using BVHTestMeshes::TriangleMesh;
using Tessaline::TSBVH;
using Tessaline::TSMultipleBVH;

// Three square sheets stacked along z (at z = 0, 5 and 10) stand for three patterns, with a
// fourth copy of the middle one to make a tie.
struct BVHMultipleTest : ::testing::Test {
    void SetUp() override
    {
        for (const float z : {0.0f, 5.0f, 10.0f, 5.0f}) {
            TriangleMesh sheet = BVHTestMeshes::Grid(4, 4, 1.0f, 0.0f, 0);
            for (vec3& p : sheet.positions)
                p.z = z;
            sheets.push_back(sheet);
        }
        for (const TriangleMesh& sheet : sheets)
            meshes.push_back(sheet.View());
    }

    // Straight down onto the sheets from above.
    static TSBVH::Ray DownRay() { return TSBVH::Ray{vec3(1.25f, 2.5f, 20.0f), vec3(0, 0, -2)}; }

    std::vector<TriangleMesh> sheets;
    std::vector<TSBVH::Mesh> meshes;
};

TEST_F(BVHMultipleTest, PickTakesTheNearestShownPatternAndTheLowerOnATie)
{
    const TSMultipleBVH bvh(meshes, 4);
    ASSERT_TRUE(bvh.IsValid());
    EXPECT_EQ(bvh.GetPatternCount(), 4);

    struct Case {
        const char* name;
        std::vector<bool> shown;
        int pattern;
    };
    const Case cases[] = {
        {"all shown: the top sheet", {true, true, true, true}, 2},
        {"top hidden: the middle sheet, lower index of the tie", {true, true, false, true}, 1},
        {"only the copy of the middle sheet", {true, false, false, true}, 3},
        {"only the bottom sheet", {true, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        const TSMultipleBVH::Hit hit = bvh.FindClosestPLIndex(DownRay(), c.shown);
        ASSERT_TRUE(hit.IsValid()) << c.name;
        EXPECT_EQ(hit.pattern, c.pattern) << c.name;
        const TriangleMesh& sheet = sheets[c.pattern];
        const vec3 point = BVHTestMeshes::PointAt(sheet, hit.index, hit.barycentric);
        EXPECT_NEAR((point - vec3(1.25f, 2.5f, sheet.positions[0].z)).norm(), 0.0f, 1e-5f)
            << c.name;
    }
}

TEST_F(BVHMultipleTest, PickWithoutAnswerIsInvalid)
{
    const TSMultipleBVH bvh(meshes, 4);
    struct Case {
        const char* name;
        TSBVH::Ray ray;
        std::vector<bool> shown;
        int pattern;
    };
    const Case cases[] = {
        {"every pattern hidden", DownRay(), {false, false, false, false}, 0},
        {"a ray beside the sheets",
         TSBVH::Ray{vec3(9, 9, 20), vec3(0, 0, -1)},
         {true, true, true, true},
         0},
        {"fewer flags than patterns", DownRay(), {true, true, true}, -1},
        {"more flags than patterns", DownRay(), {true, true, true, true, true}, -1},
    };
    for (const Case& c : cases) {
        const TSMultipleBVH::Hit hit = bvh.FindClosestPLIndex(c.ray, c.shown);
        EXPECT_FALSE(hit.IsValid()) << c.name;
        EXPECT_EQ(hit.pattern, c.pattern) << c.name;
        EXPECT_EQ(hit.index, -1) << c.name;
    }

    const TSMultipleBVH none(std::vector<TSBVH::Mesh>(), 4);
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.FindClosestPLIndex(DownRay(), {}).IsValid());
}

TEST_F(BVHMultipleTest, BrushRunsOnTheListedPatternsOnly)
{
    TSMultipleBVH bvh(meshes, 4);
    // Down through all sheets at the vertex (1, 1) that six triangles of each sheet share.
    const TSBVH::Brush brush{vec3(1.0f, 1.0f, 20.0f), vec3(0.0f, 0.0f, 1.0f), 0.1f};
    bvh.Compute(brush, {2, 0, 7, -1});

    const std::vector<std::vector<int>> vertices = bvh.GetVerticesInBrush();
    const std::vector<std::vector<int>> triangles = bvh.GetTrianglesInBrush();
    ASSERT_EQ(vertices.size(), 4u);
    ASSERT_EQ(triangles.size(), 4u);
    const int sharedVertex = 1 * 5 + 1;
    for (const int pattern : {0, 2}) {
        EXPECT_EQ(vertices[pattern], std::vector<int>(6, sharedVertex)) << pattern;
        EXPECT_EQ(triangles[pattern].size(), 6u) << pattern;
    }
    for (const int pattern : {1, 3}) {
        EXPECT_TRUE(vertices[pattern].empty()) << pattern;
        EXPECT_TRUE(triangles[pattern].empty()) << pattern;
    }
}

TEST_F(BVHMultipleTest, RefitFollowsEveryPatternAndDeleteAllInvalidates)
{
    TSMultipleBVH bvh(meshes, 4);
    // Move the bottom sheet aside and above the others: only refitted boxes lead to it.
    for (vec3& p : sheets[0].positions)
        p += vec3(100.0f, 0.0f, 15.0f);
    const TSBVH::Ray aside{vec3(101.25f, 2.5f, 40.0f), vec3(0.0f, 0.0f, -1.0f)};
    const std::vector<bool> shown(4, true);
    EXPECT_FALSE(bvh.FindClosestPLIndex(aside, shown).IsValid()) << "boxes not yet refitted";
    bvh.Update();
    const TSMultipleBVH::Hit hit = bvh.FindClosestPLIndex(aside, shown);
    EXPECT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.pattern, 0);

    bvh.DeleteAll();
    EXPECT_FALSE(bvh.IsValid());
    EXPECT_EQ(bvh.GetPatternCount(), 4);
    EXPECT_FALSE(bvh.FindClosestPLIndex(DownRay(), shown).IsValid());

    // One pattern without triangles makes the whole set invalid.
    meshes[1] = TSBVH::Mesh();
    const TSMultipleBVH partly(meshes, 4);
    EXPECT_FALSE(partly.IsValid());
    EXPECT_EQ(partly.FindClosestPLIndex(DownRay(), shown).pattern, 2);
}
