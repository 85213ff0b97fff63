#include "mathsim/InteractiveMesh.h"

#include "MathExpect.h"
#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <set>
#include <vector>

namespace {

class RecordingMesh : public InteractiveMesh {
  public:
    int dirtyNormals = 0;
    void MakeDirtyNormalVBO() override { ++dirtyNormals; }
};

void CreateFrom(InteractiveMesh& mesh, const MeshFixtures::TriangleList& list)
{
    ASSERT_TRUE(mesh.Create(list.VertexCount(), list.vertices.data(), list.TriangleCount(),
                            list.indices.data(), 2));
}

} // namespace

TEST(InteractiveMesh, CreateBuildsTopologyAndInitializeResetsTheState)
{
    InteractiveMesh mesh;
    CreateFrom(mesh, MeshFixtures::Grid(2, 1));
    EXPECT_TRUE(mesh.HasMeshTopologyInfo());
    EXPECT_EQ(mesh.GetTotalVertexCount(), 6u);
    mesh.SetAnimationSwitch(2);
    mesh.SetDeformedAtCurrentFrame(true);
    mesh.UpdateDeformedAtLastFrame();
    EXPECT_TRUE(mesh.IsDeformedAtLastFrame());
    mesh.ResetDeformedAtCurrentFrame();
    EXPECT_FALSE(mesh.IsDeformedAtCurrentFrame());
    mesh.UpdateDeformedAtLastFrame();
    EXPECT_FALSE(mesh.IsDeformedAtLastFrame());
    mesh.DoAfterPositionUpdate(0.1f, 3, 7.5f);
    mesh.Initialize();
    EXPECT_EQ(mesh.GetAnimationSwitch(), 0);
    EXPECT_EQ(mesh.GetUpdateRank(), 0u);
    EXPECT_EQ(mesh.GetUpdateDistance(), FLT_MAX);
    EXPECT_EQ(mesh.GetVertexCount(), 6u) << "geometry stays";
    mesh.CreateAdditional(2);
    mesh.SetHalfThickness(1.25f);
    EXPECT_EQ(mesh.GetTriangleHalfThickness(), std::vector<float>(4, 1.25f));
    EXPECT_EQ(mesh.GetVertexHalfThickness(), std::vector<float>(6, 1.25f));
}

TEST(InteractiveMesh, PositionUpdateBlendsAndRefreshesNormals)
{
    RecordingMesh mesh;
    CreateFrom(mesh, MeshFixtures::Grid(1, 1));
    // The square doubled, then turned a quarter about the y axis ((x, y, z) -> (z, y, -x)).
    const std::vector<vec3> from = {vec3(0, 0, 0), vec3(2, 0, 0), vec3(0, 2, 0), vec3(2, 2, 0)};
    const std::vector<vec3> to = {vec3(0, 0, 0), vec3(0, 0, -2), vec3(0, 2, 0), vec3(0, 2, -2)};
    mesh.UpdatePosition(from.data(), to.data(), 0.5f);
    MathExpect::ExpectNear(mesh.GetPositions()[1], vec3(1, 0, -1));
    mesh.UpdatePosition(from.data(), to.data(), 1.0f);
    mesh.DoAfterPositionUpdate(0.033f, 2, 4.0f);
    EXPECT_EQ(mesh.GetUpdateRank(), 2u);
    EXPECT_EQ(mesh.GetUpdateDistance(), 4.0f);
    EXPECT_EQ(mesh.dirtyNormals, 1);
    MathExpect::ExpectNear(mesh.GetFaceNormals()[0], vec3(1, 0, 0));
    MathExpect::ExpectNear(mesh.GetNormals()[2], vec3(1, 0, 0));
    mesh.ResetUpdatePriority();
    EXPECT_EQ(mesh.GetUpdateDistance(), FLT_MAX);
}

TEST(InteractiveMesh, LocalNormalUpdateEqualsAFullRecompute)
{
    const MeshFixtures::TriangleList list = MeshFixtures::Grid(5, 4);
    InteractiveMesh local;
    CreateFrom(local, list);
    std::mt19937 random(9);
    std::uniform_real_distribution<float> lift(-0.5f, 0.5f);
    const std::vector<unsigned> moved = {7, 8, 20};
    for (unsigned v : moved)
        local.GetPositions()[v].z = lift(random);
    InteractiveMesh full = local;
    full.ComputeNormal();
    local.UpdateNormalOnVertices({7});
    local.UpdateNormalOnVertexSet(std::set<unsigned>{8});
    local.ComputeVertexAdjacentNormal(20);
    for (unsigned v = 0; v < local.GetVertexCount(); ++v)
        MathExpect::ExpectNear(local.GetNormals()[v], full.GetNormals()[v]);
    for (unsigned t = 0; t < local.GetTriangleCount(); ++t)
        MathExpect::ExpectNear(local.GetFaceNormals()[t], full.GetFaceNormals()[t]);
}

TEST(InteractiveMesh, EdgeAndTriangleNeighbours)
{
    InteractiveMesh mesh;
    CreateFrom(mesh, MeshFixtures::Grid(1, 1)); // triangles (0, 1, 3) and (0, 3, 2)
    const int diagonal = mesh.GetEdgeIndex(3, 0);
    ASSERT_GE(diagonal, 0);
    const unsigned d = unsigned(diagonal);
    EXPECT_EQ(mesh.GetConnectedVertexIndex(d, 0), 3);
    EXPECT_EQ(mesh.GetConnectedVertexIndex(d, 3), 0);
    EXPECT_EQ(mesh.GetConnectedVertexIndex(d, 1), -1);
    EXPECT_EQ(mesh.GetTheOtherVertex(0, d), 1);
    EXPECT_EQ(mesh.GetTheOtherVertex(1, d), 2);
    EXPECT_EQ(mesh.GetTheOtherVertex(0, unsigned(mesh.GetEdgeIndex(3, 2))), -1);
    unsigned first = 99, second = 99;
    ASSERT_TRUE(mesh.GetTheOtherEdges(0, d, first, second));
    EXPECT_EQ(first, unsigned(mesh.GetEdgeIndex(0, 1)));
    EXPECT_EQ(second, unsigned(mesh.GetEdgeIndex(1, 3)));
    EXPECT_FALSE(mesh.GetTheOtherEdges(1, unsigned(mesh.GetEdgeIndex(0, 1)), first, second));
    // The vertex records list each vertex's edges.
    const std::vector<unsigned>& edgesOf0 = mesh.GetVertexToEdge()[0];
    EXPECT_EQ(std::set<unsigned>(edgesOf0.begin(), edgesOf0.end()),
              (std::set<unsigned>{unsigned(mesh.GetEdgeIndex(0, 1)), d,
                                  unsigned(mesh.GetEdgeIndex(0, 2))}));
}
