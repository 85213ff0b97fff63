// Triangle lists per physical property: the edge table of a meshed pattern, the flood fill
// from a seed inside an inner region that stops at the region's lines, regions too small
// for a seed, and the removal of pairs.
#include "support/PatternMeshingPreparation.h"

#include "fabric/Fabric.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/HashTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace Tessaline;
using QorTestSupport::PatternMeshingPreparation;

namespace {

// A 200 mm square piece meshed at 10 mm with a closed inner square (not a hole) of the
// given side whose lower left corner lies at corner, in the piece's coordinates.
struct PieceWithRegion {
    PieceWithRegion(float side, const vec2& corner)
        : pattern(std::vector<vec2>{{0, 0}, {200, 0}, {200, 200}, {0, 200}})
    {
        const mat3 toPiece = pattern.GetWtoL();
        std::vector<vec2> points;
        for (const vec2& p : std::vector<vec2>{corner, corner + vec2(side, 0),
                                               corner + vec2(side, side), corner + vec2(0, side)})
            points.push_back(toPiece * p);
        region = new Shape2D(points, nullptr, true, false, false);
        pattern.AddInnerShape(region);
        pattern.SetParticleDistance(10.0f);
        PatternMeshingPreparation(pattern).Prepare(10.0f);
        pattern.Meshing(false, false);
    }

    vec2 Centroid(unsigned t) const
    {
        const vec2* p = pattern.GetPosition2DArray();
        const unsigned* c = pattern.GetTriangleToVertexIndex2D() + 3 * t;
        return (p[c[0]] + p[c[1]] + p[c[2]]) * (1.0f / 3);
    }

    Pattern pattern;
    Shape2D* region = nullptr; // freed by the pattern
};

} // namespace

TEST(PatternMeshingTriangleListsTest, TheEdgeTableNumbersEdgesAsFirstMetWithTheirTriangles)
{
    PieceWithRegion piece(60, {70, 70});
    ASSERT_FALSE(piece.pattern.IsMeshingFailed());
    HashTable table;
    std::vector<std::vector<unsigned>> edgeTriangles;
    piece.pattern.CreateEdgeHashTableAndEdgeToTriangleInfo(table, edgeTriangles, false);
    const unsigned* c = piece.pattern.GetTriangleToVertexIndex2D();
    EXPECT_EQ(table.Find(c[0], c[1]), 0);
    EXPECT_EQ(table.Find(c[2], c[1]), 1);
    EXPECT_EQ(table.Find(c[0], c[2]), 2);
    // Euler: V - E + F = 1 for a disc.
    const unsigned v = piece.pattern.GetVertexCount2D();
    const unsigned f = piece.pattern.GetTriangleCount2D();
    EXPECT_EQ(int(v) - int(table.GetItemCount()) + int(f), 1);
    ASSERT_EQ(edgeTriangles.size(), table.GetItemCount());
    size_t uses = 0;
    for (const auto& triangles : edgeTriangles) {
        ASSERT_GE(triangles.size(), 1u);
        ASSERT_LE(triangles.size(), 2u);
        EXPECT_TRUE(triangles.size() < 2 || triangles[0] < triangles[1]);
        uses += triangles.size();
    }
    EXPECT_EQ(uses, 3u * f);
}

TEST(PatternMeshingTriangleListsTest, AGuideRegionFloodsExactlyTheTrianglesInsideIt)
{
    PieceWithRegion piece(60, {70, 70});
    ASSERT_FALSE(piece.pattern.IsMeshingFailed());
    PatternPhysicalProperty property;
    piece.pattern.GetGuideThickRegionTriangleIndex({0}, {&property}, {}, {});
    ASSERT_EQ(piece.pattern.GetTriangleListPairs().size(), 1u);
    const Pattern::TriangleListPair& pair = piece.pattern.GetTriangleListPairs()[0];
    EXPECT_EQ(pair.first, &property);
    const std::set<unsigned> inside(pair.second.begin(), pair.second.end());
    EXPECT_EQ(inside.size(), pair.second.size()) << "each triangle once";
    double area = 0.0;
    for (unsigned t = 0; t < piece.pattern.GetTriangleCount2D(); ++t) {
        const vec2 c = piece.Centroid(t);
        const bool inRegion = c.x > 70 && c.x < 130 && c.y > 70 && c.y < 130;
        EXPECT_EQ(inside.count(t) != 0, inRegion) << "triangle " << t;
    }
    for (unsigned t : pair.second) {
        const vec2* p = piece.pattern.GetPosition2DArray();
        const unsigned* c = piece.pattern.GetTriangleToVertexIndex2D() + 3 * t;
        const vec2 u = p[c[1]] - p[c[0]];
        const vec2 w = p[c[2]] - p[c[0]];
        area += 0.5 * (double(u.x) * w.y - double(u.y) * w.x);
    }
    EXPECT_NEAR(area, 3600.0, 1e-2);
    // The 2D index list of the pair holds the three corners of each of its triangles.
    ASSERT_EQ(piece.pattern.GetTriangleListPairVertexLists().size(), 1u);
    EXPECT_EQ(piece.pattern.GetTriangleListPairVertexLists()[0].size(), 3 * pair.second.size());
}

TEST(PatternMeshingTriangleListsTest, RegionsWithoutASeedOrPropertyGetNoPair)
{
    struct Case {
        const char* name;
        float side;
        bool withProperty;
    };
    // The triangles of a square of 0.7 mm have sides below 0.8 mm: none can be a seed.
    const Case cases[] = {{"smaller than a seed", 0.7f, true}, {"no property", 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PieceWithRegion piece(c.side, {70, 70});
        ASSERT_FALSE(piece.pattern.IsMeshingFailed());
        PatternPhysicalProperty property;
        piece.pattern.GetGuideThickRegionTriangleIndex({0}, {c.withProperty ? &property : nullptr},
                                                       {}, {});
        EXPECT_TRUE(piece.pattern.GetTriangleListPairs().empty());
    }
}

TEST(PatternMeshingTriangleListsTest, PairsAreErasedOneByOneOrByFabric)
{
    PieceWithRegion piece(60, {70, 70});
    auto fabric = std::make_shared<Fabric>();
    PatternPhysicalProperty other;
    PatternPhysicalProperty* const own = fabric.get();
    piece.pattern.AddTriangleListPair({own, {0, 1}});
    piece.pattern.AddTriangleListPair({&other, {2}});
    piece.pattern.AddTriangleListPair({own, {3}});
    piece.pattern.DeleteTriangleListPairWithGivenFabric(fabric);
    ASSERT_EQ(piece.pattern.GetTriangleListPairs().size(), 1u);
    EXPECT_EQ(piece.pattern.GetTriangleListPairs()[0].first, &other);

    std::vector<Pattern::TriangleListPair>& pairs = piece.pattern.GetTriangleListPairs();
    ASSERT_EQ(piece.pattern.GetTriangleListPairVertexLists().size(), 1u);
    EXPECT_EQ(piece.pattern.GetTriangleListPairVertexLists()[0].size(), 3u) << "triangle 2's";
    const auto next = piece.pattern.EraseTriangleListPair(pairs.begin());
    EXPECT_EQ(next, pairs.end());
    EXPECT_TRUE(pairs.empty());
    EXPECT_TRUE(piece.pattern.GetTriangleListPairVertexLists().empty());
}

TEST(PatternMeshingTriangleListsTest, TheMergedTableLeavesOutCollapsedTrianglesAndTheirOwnEdges)
{
    struct Case {
        const char* name;
        unsigned a, b;
        unsigned edges;
        std::vector<std::vector<unsigned>> edgeTriangles;
    };
    // Triangles (0, 1, 2) and (0, 2, 3): merging 1 and 2 collapses the first; merging 0 and
    // 2 collapses both, and the edges only they used leave the table.
    const Case cases[] = {
        {"one collapsed", 1, 2, 3, {{1}, {1}, {1}}},
        {"both collapsed", 0, 2, 0, {{}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern pattern;
        std::vector<vec2> flat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        std::vector<vec3> positions(4, vec3(0, 0, 0));
        std::vector<unsigned int> triangles = {0, 1, 2, 0, 2, 3};
        pattern.MakeMesh(positions, flat, triangles);
        pattern.MergeVertex(c.a, c.b);
        HashTable table;
        std::vector<std::vector<unsigned>> edgeTriangles;
        pattern.CreateEdgeHashTableAndEdgeToTriangleInfo(table, edgeTriangles, true);
        EXPECT_EQ(table.GetItemCount(), c.edges);
        EXPECT_EQ(edgeTriangles, c.edgeTriangles);
    }
}
