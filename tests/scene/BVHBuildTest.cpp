#include "scene/TSBVH.h"

#include "BVHTestMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <numeric>

using BVHTestMeshes::TriangleMesh;
using Tessaline::TSAABB;
using Tessaline::TSBVH;
using Tessaline::TSBVHFlatNode;

namespace {

TSAABB<vec3> BoxOfTriangles(const TriangleMesh& mesh, const std::vector<int>& order,
                            std::uint32_t start, std::uint32_t count)
{
    TSAABB<vec3> box;
    for (std::uint32_t k = start; k < start + count; ++k) {
        for (int corner = 0; corner < 3; ++corner)
            box.UpdateAABB(mesh.Corner(order[k], corner));
    }
    return box;
}

void ExpectSameBox(const TSAABB<vec3>& actual, const TSAABB<vec3>& expected, int node)
{
    EXPECT_EQ(actual.GetMin(), expected.GetMin()) << "node " << node;
    EXPECT_EQ(actual.GetMax(), expected.GetMax()) << "node " << node;
}

// Checks the subtree at index and returns its node count: ranges of children split the
// parent's, each left child follows its parent, boxes are exactly the union of their
// triangles.
int CheckSubtree(const TSBVH& bvh, const TriangleMesh& mesh, int index)
{
    const TSBVHFlatNode* nodes = bvh.GetNodes();
    const TSBVHFlatNode& node = nodes[index];
    EXPECT_GE(node.primitiveCount, 1u) << "node " << index;
    ExpectSameBox(node.box,
                  BoxOfTriangles(mesh, bvh.GetTriangleOrder(), node.start, node.primitiveCount),
                  index);
    if (node.rightOffset == 0) {
        EXPECT_LE(node.primitiveCount, std::uint32_t(bvh.GetLeafSize())) << "node " << index;
        return 1;
    }
    EXPECT_GT(node.primitiveCount, std::uint32_t(bvh.GetLeafSize())) << "node " << index;
    const int left = index + 1;
    const int right = index + int(node.rightOffset);
    EXPECT_LT(right, bvh.GetNodeCount());
    const int leftNodes = CheckSubtree(bvh, mesh, left);
    EXPECT_EQ(right, left + leftNodes) << "the right child follows the left subtree";
    EXPECT_EQ(nodes[left].start, node.start);
    EXPECT_EQ(nodes[right].start, node.start + nodes[left].primitiveCount);
    EXPECT_EQ(nodes[left].primitiveCount + nodes[right].primitiveCount, node.primitiveCount);
    return 1 + leftNodes + CheckSubtree(bvh, mesh, right);
}

void ExpectSoundTree(const TSBVH& bvh, const TriangleMesh& mesh)
{
    ASSERT_TRUE(bvh.IsValid());
    std::vector<int> order = bvh.GetTriangleOrder();
    std::sort(order.begin(), order.end());
    std::vector<int> all(mesh.TriangleCount());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all) << "every triangle once in the order";

    const TSBVHFlatNode* nodes = bvh.GetNodes();
    EXPECT_EQ(nodes[0].start, 0u);
    EXPECT_EQ(nodes[0].primitiveCount, std::uint32_t(mesh.TriangleCount()));
    EXPECT_EQ(CheckSubtree(bvh, mesh, 0), bvh.GetNodeCount());
    const int leaves =
        int(std::count_if(nodes, nodes + bvh.GetNodeCount(),
                          [](const TSBVHFlatNode& n) { return n.rightOffset == 0; }));
    EXPECT_EQ(bvh.GetLeafCount(), leaves);
    EXPECT_EQ(bvh.GetNodeCount(), 2 * leaves - 1);
}

// Triangles whose centres sit on the three axes at halving distances, each one a Morton cell
// with a higher bit than the next, so that every split peels one of them off; a heap of
// coincident triangles at the origin adds a balanced subtree at the bottom.
TriangleMesh DeepChain(int coincident)
{
    TriangleMesh mesh;
    const float e = 1e-4f;
    const auto smallTriangle = [&mesh, e](const vec3& centre) {
        mesh.AddTriangle(centre + vec3(-e, -e, -e), centre + vec3(e, -e, e),
                         centre + vec3(-e, e, e));
    };
    for (int k = 1; k <= 10; ++k) {
        const float at = 1.5f * std::ldexp(1.0f, -k);
        smallTriangle(vec3(at, 0.0f, 0.0f));
        smallTriangle(vec3(0.0f, at, 0.0f));
        smallTriangle(vec3(0.0f, 0.0f, at));
    }
    for (int i = 0; i < coincident; ++i)
        smallTriangle(vec3(0.0f, 0.0f, 0.0f));
    // Fixes the scene box to about the unit cube.
    mesh.AddTriangle(vec3(0.0f, 0.0f, 0.0f), vec3(1.0f, 0.0f, 0.0f), vec3(1.0f, 1.0f, 1.0f));
    return mesh;
}

} // namespace

TEST(BVHBuildTest, LeafSizeDecidesBetweenOneLeafAndTwoChildren)
{
    TriangleMesh four = BVHTestMeshes::RandomSoup(4, 1.0f, 3);
    const TSBVH single(four.View(), 4);
    ASSERT_TRUE(single.IsValid());
    EXPECT_EQ(single.GetNodeCount(), 1);
    EXPECT_EQ(single.GetLeafCount(), 1);
    EXPECT_EQ(single.GetNodes()[0].rightOffset, 0u);
    EXPECT_EQ(single.GetNodes()[0].primitiveCount, 4u);

    TriangleMesh five = BVHTestMeshes::RandomSoup(5, 1.0f, 3);
    const TSBVH split(five.View(), 4);
    ASSERT_TRUE(split.IsValid());
    EXPECT_EQ(split.GetNodeCount(), 3);
    EXPECT_EQ(split.GetLeafCount(), 2);
    const TSBVHFlatNode* nodes = split.GetNodes();
    EXPECT_EQ(nodes[0].rightOffset, 2u) << "left child next, right child after it";
    EXPECT_EQ(nodes[1].start, 0u);
    EXPECT_EQ(nodes[2].start, nodes[1].primitiveCount);
    ExpectSoundTree(split, five);
}

TEST(BVHBuildTest, TreesOverRandomMeshesAreSoundForEveryLeafSize)
{
    const TriangleMesh soup = BVHTestMeshes::RandomSoup(3000, 10.0f, 21);
    const TriangleMesh grid = BVHTestMeshes::Grid(40, 30, 1.0f, 0.0f, 1);
    for (const int leafSize : {1, 4, 16}) {
        SCOPED_TRACE(testing::Message() << "leaf size " << leafSize);
        const TSBVH soupBVH(soup.View(), leafSize);
        ExpectSoundTree(soupBVH, soup);
        // A flat mesh has no extent in z.
        const TSBVH gridBVH(grid.View(), leafSize);
        ExpectSoundTree(gridBVH, grid);
    }
}

TEST(BVHBuildTest, CoincidentTrianglesSplitInTheMiddle)
{
    TriangleMesh mesh;
    for (int i = 0; i < 64; ++i)
        mesh.AddTriangle(vec3(0.0f, 0.0f, 0.0f), vec3(1.0f, 0.0f, 0.0f), vec3(0.0f, 1.0f, 0.0f));
    const TSBVH bvh(mesh.View(), 1);
    ExpectSoundTree(bvh, mesh);
    EXPECT_EQ(BVHTestMeshes::TreeDepth(bvh.GetNodes()), 7) << "a balanced tree of 64 leaves";
}

TEST(BVHBuildTest, LeafSizeBelowOneStillEnds)
{
    const TriangleMesh mesh = BVHTestMeshes::RandomSoup(50, 1.0f, 8);
    for (const int leafSize : {0, -3}) {
        const TSBVH bvh(mesh.View(), leafSize);
        EXPECT_EQ(bvh.GetLeafSize(), 1);
        EXPECT_EQ(bvh.GetLeafCount(), 50);
        ExpectSoundTree(bvh, mesh);
    }
}

TEST(BVHBuildTest, MeshesWithoutUsableTrianglesGiveNoNodes)
{
    TriangleMesh broken = BVHTestMeshes::RandomSoup(10, 1.0f, 4);
    broken.indices[7] = unsigned(broken.positions.size()); // one past the last vertex

    TSBVH::Mesh tooFewIndices = broken.View();
    tooFewIndices.indexCount = 2;
    TSBVH::Mesh noPositions = broken.View();
    noPositions.positions = nullptr;

    const TSBVH::Mesh meshes[] = {TSBVH::Mesh(), tooFewIndices, noPositions, broken.View()};
    for (const TSBVH::Mesh& mesh : meshes) {
        TSBVH bvh(mesh, 4);
        EXPECT_FALSE(bvh.IsValid());
        EXPECT_EQ(bvh.GetNodes(), nullptr);
        EXPECT_TRUE(bvh.GetTriangleOrder().empty());

        // Queries answer nothing and leave their outputs alone.
        vec2 barycentric(7.0f, 7.0f);
        float distance = 42.0f;
        EXPECT_EQ(
            bvh.FindClosestCollidedTriangle(
                TSBVH::Ray{vec3(0.0f, 0.0f, -5.0f), vec3(0.0f, 0.0f, 1.0f)}, barycentric, distance),
            -1);
        EXPECT_EQ(distance, 42.0f);
        int triangle = 13;
        bvh.FindClosestTriangleWith(vec3(0.0f, 0.0f, 0.0f), barycentric, triangle);
        EXPECT_EQ(triangle, 13);
        EXPECT_EQ(barycentric, vec2(7.0f, 7.0f));
        bvh.Compute(TSBVH::Brush{vec3(0.0f, 0.0f, 0.0f), vec3(0.0f, 0.0f, -1.0f), 100.0f});
        EXPECT_TRUE(bvh.GetVerticesInBrush().empty());
        EXPECT_TRUE(bvh.GetTrianglesInBrush().empty());
        bvh.Update();
        EXPECT_FALSE(bvh.IsValid());
    }
}

TEST(BVHBuildTest, DeleteAllDropsTheTreeAndARebuildReplacesIt)
{
    const TriangleMesh first = BVHTestMeshes::RandomSoup(200, 1.0f, 9);
    TSBVH bvh(first.View(), 4);
    ASSERT_TRUE(bvh.IsValid());
    bvh.DeleteAll();
    EXPECT_FALSE(bvh.IsValid());
    EXPECT_TRUE(bvh.GetTriangleOrder().empty());

    const TriangleMesh second = BVHTestMeshes::RandomSoup(37, 1.0f, 10);
    bvh.Create(second.View(), 2);
    ExpectSoundTree(bvh, second);

    bvh.Create(TSBVH::Mesh(), 2);
    EXPECT_FALSE(bvh.IsValid()) << "a build over nothing leaves no nodes of the earlier one";
}

// Deeper than 32 levels: a post-order refit keeps up to two entries per level pending, more
// than a 64-entry stack holds.
TEST(BVHBuildTest, DeepDegenerateTreeIsBuiltRefittedAndSearched)
{
    TriangleMesh mesh = DeepChain(1024);
    TSBVH bvh(mesh.View(), 1);
    ExpectSoundTree(bvh, mesh);
    const int depth = BVHTestMeshes::TreeDepth(bvh.GetNodes());
    // At most one level per code bit along the chain, then the balanced heap of 1024.
    EXPECT_GE(depth, 38);
    EXPECT_LE(depth, 42);

    // Refit after every vertex moved: the boxes follow, the order stays.
    const std::vector<int> order = bvh.GetTriangleOrder();
    for (std::size_t v = 0; v < mesh.positions.size(); ++v)
        mesh.positions[v] += vec3(0.5f, -0.25f, float(v % 7) * 1e-3f);
    bvh.Update();
    EXPECT_EQ(bvh.GetTriangleOrder(), order);
    ExpectSoundTree(bvh, mesh);

    // Every small triangle is found again from just above its centre.
    for (int t = 0; t < mesh.TriangleCount() - 1; t += 7) {
        const vec3 centre = (mesh.Corner(t, 0) + mesh.Corner(t, 1) + mesh.Corner(t, 2)) / 3.0f;
        vec2 barycentric;
        int triangle = -1;
        bvh.FindClosestTriangleWith(centre, barycentric, triangle);
        ASSERT_GE(triangle, 0);
        EXPECT_NEAR(BVHTestMeshes::DistanceToTriangle(mesh, triangle, centre), 0.0f, 1e-6f);

        const vec3 origin = centre + vec3(0.0f, 0.0f, -0.5f);
        const vec3 direction(0.0f, 0.0f, 1.0f);
        float distance = 0.0f;
        const int hit =
            bvh.FindClosestCollidedTriangle(TSBVH::Ray{origin, direction}, barycentric, distance);
        const BVHTestMeshes::RayAnswer expected =
            BVHTestMeshes::BruteForceRay(mesh, origin, direction);
        ASSERT_GE(hit, 0);
        EXPECT_NEAR(distance, expected.parameter, 1e-5f);
    }

    // A brush over the heap at the origin finds all of its corners.
    bvh.Compute(TSBVH::Brush{vec3(0.5f, -0.25f, 0.0f), vec3(0.0f, 0.0f, 1.0f), 0.01f});
    EXPECT_GE(bvh.GetTrianglesInBrush().size(), 3u * 1024u);
}
