// A pattern's welded groups as the garment leaves them: the representative of a vertex, the
// corners merged because they are welded to one garment vertex, the edges only collapsed
// triangles use, and the map of its vertices to the solver's.
#include "mathsim/PLIndex.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Tessaline;

namespace {

// Five vertices in three triangles: (0, 1, 2), (1, 3, 2), (2, 3, 4); vertices 1 and 2 are
// welded to vertex 0 of the garment's second pattern.
void MakeWeldedStrip(Pattern& pattern)
{
    std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}, {5, 20, 0}};
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 20}};
    std::vector<unsigned int> triangles = {0, 1, 2, 1, 3, 2, 2, 3, 4};
    pattern.MakeMesh(positions, flat, triangles);
    pattern.SetListIndex(0);
    auto& groups = pattern.GetSeamedVertexSets();
    groups.assign(pattern.GetVertexCount3D(), {});
    groups[1] = {PLIndex(0, 1), PLIndex(0, 2), PLIndex(1, 0)};
    groups[2] = {PLIndex(0, 1)};
}

} // namespace

TEST(PatternSeamedVerticesTest, CornersWeldedToOneVertexMergeAndTheirEdgeIsListedAsCollapsed)
{
    Pattern pattern;
    MakeWeldedStrip(pattern);
    ASSERT_EQ(pattern.GetTriangleCount3D(), 3u);
    EXPECT_EQ(pattern.GetSmallestSeamedAdjacentNeighbor(PLIndex(0, 2)), PLIndex(0, 1));
    EXPECT_EQ(pattern.GetSmallestSeamedAdjacentNeighbor(PLIndex(0, 1)), PLIndex(0, 1));
    EXPECT_EQ(pattern.GetSmallestSeamedAdjacentNeighbor(PLIndex(0, 3)), PLIndex(0, 3));
    EXPECT_EQ(pattern.GetSmallestSeamedAdjacentNeighborForSuperimpose(PLIndex(0, 2)),
              PLIndex(0, 2));

    // Triangles 0 and 1 lose a side; the edge (0, 1) of triangle 0 is used by no triangle
    // that keeps three corners, and is listed once per side of triangle 0 that names it.
    std::vector<uint32_t> first, second;
    pattern.GetCollapsedEdgeVertex(first, second);
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(second, (std::vector<uint32_t>{1, 0}));

    pattern.CreateMergedMesh();
    EXPECT_EQ(pattern.GetSmallestMergedVertexIndex(2), 1u);
    EXPECT_EQ(pattern.GetSmallestMergedVertexIndex(4), 4u);
    EXPECT_TRUE(pattern.IsIndexCollapsedTriangle(0));
    EXPECT_TRUE(pattern.IsIndexCollapsedTriangle(1));
    EXPECT_FALSE(pattern.IsIndexCollapsedTriangle(2));
}

TEST(PatternSeamedVerticesTest, TheSolverVertexMapTakesEachVertexOnce)
{
    Pattern pattern;
    MakeWeldedStrip(pattern);
    EXPECT_EQ(pattern.GetToSimVertexIndex(0), -1);
    EXPECT_FALSE(pattern.AddToSimVertexIndex(0, 7)) << "no map yet";
    pattern.CreateToSimVertexIndex();
    EXPECT_TRUE(pattern.AddToSimVertexIndex(3, 7));
    EXPECT_FALSE(pattern.AddToSimVertexIndex(3, 8));
    EXPECT_FALSE(pattern.AddToSimVertexIndex(5, 1)) << "beyond the mesh";
    EXPECT_EQ(pattern.GetToSimVertexIndex(3), 7);
    EXPECT_EQ(pattern.GetToSimVertexIndex(0), -1);
    pattern.ClearToSimVertexIndex();
    EXPECT_EQ(pattern.GetToSimVertexIndex(3), -1);
}
