#include "mathsim/Mesh.h"
#include "mathsim/MeshBoundary.h"
#include "mathsim/PointOnTriangle.h"

#include "MathExpect.h"
#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The pieces of a cut, released with the fixture.
struct CutResult {
    std::vector<Mesh*> pieces;
    std::vector<MeshBoundary> boundaries;
    std::map<PLIndex, int> indexMap;
    std::vector<int> pointVertices;
    bool ok = false;
    ~CutResult()
    {
        for (Mesh* piece : pieces)
            delete piece;
    }
    int Shared(unsigned piece, unsigned vertex) const
    {
        const auto found = indexMap.find(PLIndex(int(piece), int(vertex)));
        return found == indexMap.end() ? -1 : found->second;
    }
    std::vector<int> SharedLoop(unsigned piece, const MeshBoundary& loop) const
    {
        std::vector<int> result;
        for (unsigned v : loop.GetVertexIndexList())
            result.push_back(Shared(piece, v));
        return result;
    }
};

// A point exactly on vertex v of the mesh (through the first triangle that uses it).
PointOnTriangle AtVertex(const Mesh& mesh, unsigned v)
{
    for (unsigned t = 0; t < mesh.GetTriangleCount(); ++t)
        for (int k = 0; k < 3; ++k)
            if (mesh.GetIndices()[3 * t + k] == v) {
                vec3 abc;
                abc[k] = 1.0f;
                return PointOnTriangle(t, abc);
            }
    return PointOnTriangle();
}

// A point at position p of the mesh's surface.
PointOnTriangle PointAt(const Mesh& mesh, const vec3& p)
{
    vec2 uv;
    float distance = 0.0f;
    const int t = mesh.GetClosestTriangle(p, uv, distance);
    EXPECT_NEAR(distance, 0.0f, 1e-5f);
    return PointOnTriangle(unsigned(t), vec3(1 - uv.x - uv.y, uv.x, uv.y));
}

void RunCut(const Mesh& mesh, const std::vector<PointOnTriangle>& points,
            const std::vector<bool>& corners, const std::vector<std::vector<unsigned>>& lines,
            CutResult& result)
{
    int unused = 7;
    result.ok = mesh.Cut(points, corners, lines, result.pieces, result.boundaries, result.indexMap,
                         result.pointVertices, unused);
    EXPECT_EQ(unused, 0);
    EXPECT_EQ(result.pieces.size(), result.boundaries.size());
}

float Area(const Mesh& mesh)
{
    float area = 0.0f;
    for (unsigned t = 0; t < mesh.GetTriangleCount(); ++t) {
        const unsigned* c = mesh.GetIndices() + 3 * t;
        const vec3* p = mesh.GetPositions();
        area += 0.5f * vec3::triangleCross(p[c[0]], p[c[1]], p[c[2]]).norm();
    }
    return area;
}

} // namespace

TEST(MeshCut, StraightCutAlongVerticesGivesTwoPiecesSharingTheCutVertices)
{
    Mesh mesh;
    const MeshFixtures::TriangleList grid = MeshFixtures::Grid(4, 4);
    ASSERT_TRUE(mesh.Create(grid.vertices, grid.indices));
    std::vector<PointOnTriangle> points;
    for (unsigned v = 10; v <= 14; ++v) // the row y = 2
        points.push_back(AtVertex(mesh, v));
    CutResult cut;
    RunCut(mesh, points, {true, false, false, false, true}, {{0, 1, 2, 3, 4}}, cut);
    ASSERT_TRUE(cut.ok);
    ASSERT_EQ(cut.pieces.size(), 2u);
    EXPECT_EQ(cut.pointVertices, (std::vector<int>{10, 11, 12, 13, 14}));
    for (unsigned p = 0; p < 2; ++p) {
        EXPECT_EQ(cut.pieces[p]->GetVertexCount(), 15u);
        EXPECT_EQ(cut.pieces[p]->GetTriangleCount(), 16u);
        EXPECT_NEAR(Area(*cut.pieces[p]), 8.0f, 1e-4f);
        const MeshBoundary& b = cut.boundaries[p];
        ASSERT_EQ(b.GetVertexCount(), 12u);
        EXPECT_TRUE(b.GetChildList().empty());
        // Starts at the corner of smallest shared number, (0, 2).
        EXPECT_EQ(cut.Shared(p, b.GetVertexIndexList()[0]), 10);
        EXPECT_EQ(b.GetSegmentPointOffsetList().size(), 2u);
        int cutEdges = 0;
        for (int line : b.GetCutLineIndexList())
            cutEdges += line == 0;
        EXPECT_EQ(cutEdges, 4);
        // Every piece vertex maps to the grid vertex at the same place.
        for (unsigned v = 0; v < cut.pieces[p]->GetVertexCount(); ++v)
            EXPECT_EQ(cut.pieces[p]->GetPositions()[v], grid.vertices[unsigned(cut.Shared(p, v))]);
    }
    // The two loops run along the cut in opposite directions over the same shared vertices.
    const std::vector<int> a = cut.SharedLoop(0, cut.boundaries[0]);
    const std::vector<int> b = cut.SharedLoop(1, cut.boundaries[1]);
    std::set<int> common;
    for (int v : a)
        if (std::find(b.begin(), b.end(), v) != b.end())
            common.insert(v);
    EXPECT_EQ(common, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST(MeshCut, CutThroughTriangleInteriorsSplitsTheCrossedEdges)
{
    // The unit square (triangles (0, 1, 3), (0, 3, 2)); a point inside triangle 0, on no
    // line, splits it first, so that the cut from the bottom edge to the diagonal crosses two
    // of the new inner edges (new vertices 8 and 9). The cut goes on to the top edge: left
    // and right halves.
    Mesh mesh;
    const MeshFixtures::TriangleList grid = MeshFixtures::Grid(1, 1);
    ASSERT_TRUE(mesh.Create(grid.vertices, grid.indices));
    const std::vector<PointOnTriangle> points = {
        PointOnTriangle(0, vec3(0.6f, 0.2f, 0.2f)), // (0.4, 0.2), inside
        PointOnTriangle(0, vec3(0.5f, 0.5f, 0.0f)), // (0.5, 0) on edge 0-1
        PointOnTriangle(0, vec3(0.5f, 0.0f, 0.5f)), // (0.5, 0.5) on the diagonal
        PointOnTriangle(1, vec3(0.0f, 0.5f, 0.5f)), // (0.5, 1) on edge 3-2
    };
    CutResult cut;
    RunCut(mesh, points, {false, true, false, true}, {{1, 2, 3}}, cut);
    ASSERT_EQ(cut.pieces.size(), 2u);
    EXPECT_EQ(cut.pointVertices, (std::vector<int>{4, 5, 6, 7}))
        << "new vertices follow the mesh's, in point order";
    std::set<int> onCut;
    for (unsigned p = 0; p < 2; ++p) {
        EXPECT_NEAR(Area(*cut.pieces[p]), 0.5f, 1e-5f);
        const MeshBoundary& b = cut.boundaries[p];
        const std::vector<int>& lines = b.GetCutLineIndexList();
        for (std::size_t i = 0; i < b.GetVertexCount(); ++i) {
            if (lines[i] != 0)
                continue;
            // Cut edges run along x = 0.5, at both of their ends.
            const vec3 from = cut.pieces[p]->GetPositions()[b.GetVertexIndexList()[i]];
            const vec3 to =
                cut.pieces[p]->GetPositions()[b.GetVertexIndexList()[(i + 1) % b.GetVertexCount()]];
            EXPECT_NEAR(from.x, 0.5f, 1e-6f);
            EXPECT_NEAR(to.x, 0.5f, 1e-6f);
            onCut.insert(cut.Shared(p, b.GetVertexIndexList()[i]));
        }
        EXPECT_EQ(b.GetSegmentPointOffsetList().size(), 2u);
    }
    EXPECT_EQ(onCut, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST(MeshCut, BeltRoundABoxCutsItIntoTwoHalves)
{
    // The cut runs round the box at half height over four faces, through the vertical
    // edges and across each face's diagonal, as a traced cut line gives it.
    Mesh box;
    const MeshFixtures::TriangleList list = MeshFixtures::Box(vec3(2, 2, 2));
    ASSERT_TRUE(box.Create(list.vertices, list.indices));
    const vec3 belt[] = {vec3(0, 0, 1), vec3(1, 0, 1), vec3(2, 0, 1), vec3(2, 1, 1),
                         vec3(2, 2, 1), vec3(1, 2, 1), vec3(0, 2, 1), vec3(0, 1, 1)};
    std::vector<PointOnTriangle> points;
    for (const vec3& p : belt)
        points.push_back(PointAt(box, p));
    CutResult cut;
    RunCut(box, points, {true, false, false, false, false, false, false, false},
           {{0, 1, 2, 3, 4, 5, 6, 7, 0}}, cut);
    ASSERT_EQ(cut.pieces.size(), 2u);
    for (unsigned p = 0; p < 2; ++p) {
        EXPECT_NEAR(Area(*cut.pieces[p]), 12.0f, 1e-4f);
        EXPECT_EQ(cut.pieces[p]->GetVertexCount(), 12u);
        const MeshBoundary& b = cut.boundaries[p];
        ASSERT_EQ(b.GetVertexCount(), 8u);
        EXPECT_EQ(b.GetCutLineIndexList(), std::vector<int>(8, 0));
        EXPECT_EQ(b.GetSegmentPointOffsetList(), std::vector<unsigned>{0});
        for (unsigned v : b.GetVertexIndexList())
            EXPECT_NEAR(cut.pieces[p]->GetPositions()[v].z, 1.0f, 1e-5f);
    }
    // Piece 0 holds the bottom face (triangle 0).
    for (unsigned v = 0; v < 12; ++v)
        EXPECT_LE(cut.pieces[0]->GetPositions()[v].z, 1.0f + 1e-5f);
    const std::vector<int> a = cut.SharedLoop(0, cut.boundaries[0]);
    const std::vector<int> b = cut.SharedLoop(1, cut.boundaries[1]);
    EXPECT_EQ(std::set<int>(a.begin(), a.end()), std::set<int>(b.begin(), b.end()));
    EXPECT_EQ(a[0], cut.pointVertices[0]);
}

TEST(MeshCut, ClosedLoopCutsOutAnInnerPieceAndLeavesAHole)
{
    Mesh mesh;
    const MeshFixtures::TriangleList grid = MeshFixtures::Grid(4, 4);
    ASSERT_TRUE(mesh.Create(grid.vertices, grid.indices));
    // Around the square (1, 1)-(3, 3): only its corners are given; the cut follows the
    // shortest chains of mesh edges between them.
    const std::vector<PointOnTriangle> points = {AtVertex(mesh, 6), AtVertex(mesh, 8),
                                                 AtVertex(mesh, 18), AtVertex(mesh, 16)};
    CutResult cut;
    RunCut(mesh, points, {true, false, false, false}, {{0, 1, 2, 3, 0}}, cut);
    ASSERT_EQ(cut.pieces.size(), 2u);
    // Piece 0 holds triangle 0 (the outer ring), piece 1 the inside.
    EXPECT_EQ(cut.pieces[0]->GetVertexCount(), 24u);
    EXPECT_EQ(cut.pieces[1]->GetVertexCount(), 9u);
    ASSERT_EQ(cut.boundaries[0].GetChildList().size(), 1u);
    const MeshBoundary& outer = cut.boundaries[0];
    const MeshBoundary& hole = outer.GetChildList()[0];
    EXPECT_EQ(outer.GetVertexCount(), 16u);
    EXPECT_TRUE(outer.GetSegmentPointOffsetList().empty());
    EXPECT_EQ(hole.GetVertexCount(), 8u);
    const MeshBoundary& inner = cut.boundaries[1];
    EXPECT_EQ(inner.GetVertexCount(), 8u);
    // One segment point, at position 0, on both sides of the loop.
    EXPECT_EQ(inner.GetSegmentPointOffsetList(), std::vector<unsigned>{0});
    EXPECT_EQ(hole.GetSegmentPointOffsetList(), std::vector<unsigned>{0});
    EXPECT_EQ(cut.Shared(1, inner.GetVertexIndexList()[0]), 6);
    std::vector<int> a = cut.SharedLoop(1, inner), b = cut.SharedLoop(0, hole);
    EXPECT_EQ(a[0], b[0]);
    std::reverse(b.begin() + 1, b.end());
    EXPECT_EQ(a, b) << "the hole runs the other way round";
    std::vector<MeshBoundary> collapsed;
    outer.GetCollapsedMeshBoundary(collapsed);
    ASSERT_EQ(collapsed.size(), 2u);
    EXPECT_TRUE(collapsed[0].GetChildList().empty());
    EXPECT_EQ(collapsed[1].GetVertexIndexList(), hole.GetVertexIndexList());
}

TEST(MeshCut, CutEndingInsideOpensASlit)
{
    Mesh mesh;
    const MeshFixtures::TriangleList grid = MeshFixtures::Grid(4, 2);
    ASSERT_TRUE(mesh.Create(grid.vertices, grid.indices));
    // From the boundary vertex (0, 1) to the inner vertex (2, 1).
    const std::vector<PointOnTriangle> points = {AtVertex(mesh, 5), AtVertex(mesh, 6),
                                                 AtVertex(mesh, 7)};
    CutResult cut;
    RunCut(mesh, points, {true, false, true}, {{0, 1, 2}}, cut);
    ASSERT_EQ(cut.pieces.size(), 1u);
    // Vertices 5 and 6 get a second copy; the tip 7 stays one vertex.
    EXPECT_EQ(cut.pieces[0]->GetVertexCount(), 17u);
    const MeshBoundary& b = cut.boundaries[0];
    EXPECT_TRUE(b.GetChildList().empty());
    EXPECT_EQ(b.GetVertexCount(), 12u + 4u);
    std::multiset<int> shared;
    for (int v : cut.SharedLoop(0, b))
        shared.insert(v);
    EXPECT_EQ(shared.count(5), 2u);
    EXPECT_EQ(shared.count(6), 2u);
    EXPECT_EQ(shared.count(7), 1u);
}

TEST(MeshCut, NoCutKeepsComponentsAndSkipsBadInput)
{
    Mesh mesh;
    MeshFixtures::TriangleList two = MeshFixtures::Grid(1, 1);
    for (unsigned i = 0; i < 4; ++i)
        two.vertices.push_back(two.vertices[i] + vec3(5, 0, 0));
    for (unsigned i = 0; i < 6; ++i)
        two.indices.push_back(two.indices[i] + 4);
    ASSERT_TRUE(mesh.Create(two.vertices, two.indices));
    CutResult cut;
    RunCut(mesh, {PointOnTriangle(99, vec3(1, 0, 0))}, {true}, {{0, 5}}, cut);
    ASSERT_EQ(cut.pieces.size(), 2u);
    EXPECT_EQ(cut.pointVertices, std::vector<int>{-1});
    EXPECT_EQ(cut.boundaries[0].GetVertexCount(), 4u);
    EXPECT_EQ(cut.Shared(1, 0), 4);
    // A closed mesh without cuts: one piece, no boundary.
    Mesh box;
    const MeshFixtures::TriangleList boxList = MeshFixtures::Box(vec3(1, 1, 1));
    ASSERT_TRUE(box.Create(boxList.vertices, boxList.indices));
    CutResult whole;
    RunCut(box, {}, {}, {}, whole);
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_EQ(whole.boundaries[0].GetVertexCount(), 0u);
    Mesh empty;
    CutResult none;
    RunCut(empty, {}, {}, {}, none);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.pieces.empty());
}

TEST(MeshCut, ValidMeshDropsDegenerateTrianglesAndLooseVertices)
{
    Mesh mesh;
    ASSERT_TRUE(mesh.Create(
        {vec3(0, 0, 0), vec3(9, 9, 9), vec3(1, 0, 0), vec3(0, 1, 0), vec3(2, 0, 0), vec3(5, 5, 5)},
        {0, 2, 3, 2, 4, 2, 0, 2, 4, 5, 5, 1}));
    std::vector<std::vector<int>> newIndices;
    std::vector<int> oldToNew;
    std::unique_ptr<Mesh> clean(
        mesh.GetValidMesh({{0, 1, 2, 3}}, {{true, false, false, true}}, newIndices, oldToNew));
    ASSERT_TRUE(clean);
    EXPECT_EQ(clean->GetTriangleCount(), 1u);
    EXPECT_EQ(clean->GetVertexCount(), 3u);
    EXPECT_EQ(oldToNew, (std::vector<int>{0, -1, 1, 2, -1, -1}));
    EXPECT_EQ(newIndices, (std::vector<std::vector<int>>{{0, -1, 1, 2}}));
}
