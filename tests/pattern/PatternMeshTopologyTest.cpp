// The mesh topology of a pattern that the 3D cut-line tools walk over: edges numbered as first
// met, the triangles of each edge and of each vertex, the edges of each triangle, the grid
// over the 3D triangles, and what clearing and rebuilding keep.
#include "mathsim/HashTable.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;

namespace {

using Lists = std::vector<std::vector<uint32_t>>;

// A square of side 10 as triangles (0, 1, 2) and (0, 2, 3), or any other triangle list.
void MakeSquare(Pattern& pattern, std::vector<unsigned> triangles = {0, 1, 2, 0, 2, 3})
{
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    pattern.MakeMesh(positions, flat, triangles);
}

} // namespace

TEST(PatternMeshTopologyTest, TheTablesNameEdgesTrianglesAndVerticesOfTheMesh)
{
    Pattern pattern;
    MakeSquare(pattern);
    pattern.ConstructMeshTopologyInfo();
    // Edges as first met: (0,1)=0, (1,2)=1, (2,0)=2, (2,3)=3, (3,0)=4.
    EXPECT_EQ(pattern.GetMeshTopologyEdgeTable().GetItemCount(), 5u);
    EXPECT_EQ(pattern.GetMeshTopologyEdgeTable().Find(0, 2), 2);
    EXPECT_EQ(pattern.GetEdgeToTriangleList(), (Lists{{0}, {0}, {0, 1}, {1}, {1}}));
    EXPECT_EQ(pattern.GetTriangleToEdgeList(), (Lists{{0, 1, 2}, {2, 3, 4}}));
    EXPECT_EQ(pattern.GetCutLineVertexToTriangleList(), (Lists{{0, 1}, {0}, {0, 1}, {1}}));
    EXPECT_EQ(pattern.GetTriangleVoxel3D().GetMode(), 3);
    EXPECT_EQ(pattern.GetTriangleVoxel3D().GetBucketCount(), 4u);
}

TEST(PatternMeshTopologyTest, ClearingEmptiesEverythingAndABuildAfterItStartsAfresh)
{
    Pattern pattern;
    MakeSquare(pattern);
    pattern.ConstructMeshTopologyInfo();
    pattern.SetTriangleOffset(12);

    // The vertex-to-triangle list keeps its first result until the topology is cleared.
    MakeSquare(pattern, {1, 2, 3, 1, 3, 0});
    pattern.ConstructCutLineVertexToTriangle();
    EXPECT_EQ(pattern.GetCutLineVertexToTriangleList(), (Lists{{0, 1}, {0}, {0, 1}, {1}}));

    pattern.ClearMeshTopologyInfo();
    EXPECT_EQ(pattern.GetMeshTopologyEdgeTable().GetItemCount(), 0u);
    EXPECT_TRUE(pattern.GetEdgeToTriangleList().empty());
    EXPECT_TRUE(pattern.GetTriangleToEdgeList().empty());
    EXPECT_TRUE(pattern.GetCutLineVertexToTriangleList().empty());
    EXPECT_EQ(pattern.GetTriangleVoxel3D().GetMode(), 0);
    EXPECT_EQ(pattern.GetTriangleOffset(), 0u);

    pattern.ConstructMeshTopologyInfo();
    EXPECT_EQ(pattern.GetCutLineVertexToTriangleList(), (Lists{{1}, {0, 1}, {0}, {0, 1}}));
    EXPECT_EQ(pattern.GetTriangleToEdgeList(), (Lists{{0, 1, 2}, {2, 3, 4}}));
}

TEST(PatternMeshTopologyTest, APatternWithoutMeshHasEmptyTopology)
{
    Pattern pattern;
    pattern.ConstructMeshTopologyInfo();
    EXPECT_EQ(pattern.GetMeshTopologyEdgeTable().GetItemCount(), 0u);
    EXPECT_TRUE(pattern.GetEdgeToTriangleList().empty());
    EXPECT_TRUE(pattern.GetTriangleToEdgeList().empty());
    EXPECT_TRUE(pattern.GetCutLineVertexToTriangleList().empty());
}
