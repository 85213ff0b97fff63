#include "avataranalysis/AvatarSubdivision.h"
#include "avataranalysis/RefinerShape.h"

#include <opensubdiv/far/topologyRefiner.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using Tessaline::RefinerShape;
using Tessaline::TopologyRefiner;

namespace {

// A unit square of two triangles.
const std::vector<vec3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<unsigned int> kTriangles = {0, 1, 2, 0, 2, 3};

std::unique_ptr<RefinerShape> SquareShape()
{
    return std::unique_ptr<RefinerShape>(
        Tessaline::GetRefinerShape(4, 0, 2, kSquare.data(), nullptr, kTriangles.data(), {}, {}));
}

} // namespace

TEST(AvatarSubdivision, ShapeOfTrianglesWithTextureIndicesInKeyOrder)
{
    const std::vector<vec2> uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    unsigned int second[] = {0, 2, 3};
    unsigned int first[] = {0, 1, 2, 9};
    const std::unique_ptr<RefinerShape> shape(
        Tessaline::GetRefinerShape(4, 4, 2, kSquare.data(), uvs.data(), kTriangles.data(),
                                   {{1, second}, {0, first}}, {{0, 3}, {1, 3}}));
    EXPECT_EQ(shape->GetNumVertices(), 4);
    EXPECT_EQ(shape->GetNumFaces(), 2);
    EXPECT_EQ(shape->faceSizes, (std::vector<int>{3, 3}));
    EXPECT_EQ(shape->faceVertices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(shape->faceUVs, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(shape->uvs.size(), 8u);
    EXPECT_EQ(shape->scheme, RefinerShape::kLoopScheme);
    EXPECT_EQ(Tessaline::CreateRefiner(nullptr), nullptr);
}

TEST(AvatarSubdivision, AddedVerticesListTheEndsOfTheirEdgeAndLaterLevelsKeepEarlierOnes)
{
    const std::unique_ptr<RefinerShape> shape = SquareShape();
    const std::unique_ptr<TopologyRefiner> refiner(Tessaline::CreateRefiner(shape.get()));
    ASSERT_NE(refiner, nullptr);
    Tessaline::RefineUniform(2, refiner.get());

    Tessaline::VertexWeightMap map;
    map[7][1] = {2}; // cleared first
    Tessaline::CreateVertexWeightMap(map, refiner.get());
    ASSERT_EQ(map.size(), 2u);
    // Level 1: one vertex per edge of the square, numbered after the four corners.
    const std::set<std::pair<int, int>> edges = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {0, 3}};
    ASSERT_EQ(map[1].size(), 5u);
    std::set<std::pair<int, int>> found;
    for (const auto& entry : map[1]) {
        EXPECT_GE(entry.first, 4);
        ASSERT_EQ(entry.second.size(), 2u);
        found.insert(std::minmax(entry.second[0], entry.second[1]));
    }
    EXPECT_EQ(found, edges);
    // Level 2 adds one vertex per edge of the 8 level-1 triangles (16 edges).
    EXPECT_EQ(map[2].size(), 5u + 16u);
    for (const auto& entry : map[1])
        EXPECT_EQ(map[2].at(entry.first), entry.second);

    // Positions: the finest level's 25 vertices, on the square's plane and inside it (the
    // boundary is smoothed along the outline; the corners are not kept sharp).
    const int total = refiner->GetNumVerticesTotal();
    std::vector<Tessaline::Vertex> buffer(static_cast<std::size_t>(total));
    Tessaline::GetVertex(shape.get(), refiner.get(), buffer.data());
    const int first = Tessaline::GetFirstVertex(refiner.get());
    EXPECT_EQ(first, 4 + 9);
    EXPECT_EQ(total - first, 25);
    const std::unique_ptr<vec3[]> positions(
        Tessaline::GetSmoothPosition(2, total, first, refiner.get(), buffer.data()));
    for (int v = 0; v < 25; ++v) {
        EXPECT_EQ(positions[v].z, 0.0f) << v;
        EXPECT_GE(positions[v].x, 0.0f) << v;
        EXPECT_LE(positions[v].x, 1.0f) << v;
        EXPECT_GE(positions[v].y, 0.0f) << v;
        EXPECT_LE(positions[v].y, 1.0f) << v;
    }
    // The corner (1, 0) has only boundary neighbours: it moves along the outline's curve,
    // to 3/4 of itself and 1/8 of each of its two neighbours at each level.
    EXPECT_NEAR(positions[1].x, 0.875f * 0.75f + 0.125f * 0.5f + 0.125f * 1.0f, 1e-5f);
    const std::unique_ptr<int[]> indices(Tessaline::GetSmoothVertexIndexes(2, refiner.get()));
    for (int i = 0; i < 3 * 32; ++i) {
        EXPECT_GE(indices[i], 0);
        EXPECT_LT(indices[i], 25);
    }
}

TEST(AvatarSubdivision, LeftHandedFacesAreStoredWithTheirOtherCornersReversed)
{
    const std::unique_ptr<RefinerShape> shape = SquareShape();
    shape->leftHanded = true;
    const std::unique_ptr<TopologyRefiner> refiner(Tessaline::CreateRefiner(shape.get()));
    ASSERT_NE(refiner, nullptr);
    const auto corners = refiner->GetLevel(0).GetFaceVertices(0);
    EXPECT_EQ((std::vector<int>{corners[0], corners[1], corners[2]}), (std::vector<int>{0, 2, 1}));
}

TEST(AvatarSubdivision, CreaseOnAMissingEdgeFailsTheBuild)
{
    const std::unique_ptr<RefinerShape> shape = SquareShape();
    shape->tags.push_back(new RefinerShape::Tag{"crease", {1, 3}, {2.0f}});
    EXPECT_EQ(Tessaline::CreateRefiner(shape.get()), nullptr);
}
