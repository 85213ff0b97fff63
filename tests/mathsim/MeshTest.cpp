#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/Mesh.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat4.h"

#include "MathExpect.h"
#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <set>
#include <utility>

using MeshFixtures::TriangleList;

namespace {

Mesh MakeMesh(const TriangleList& list)
{
    Mesh mesh;
    EXPECT_TRUE(mesh.Create(list.vertices, list.indices));
    return mesh;
}

} // namespace

TEST(Mesh, CreateRefusesIndicesOutsideTheVertices)
{
    Mesh mesh;
    EXPECT_FALSE(mesh.Create({vec3(), vec3(1, 0, 0), vec3(0, 1, 0)}, {0, 1, 3}));
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_EQ(mesh.GetTriangleCount(), 0u);
    EXPECT_FALSE(mesh.Create({vec3(), vec3(1, 0, 0)}, {0, 1}));
    EXPECT_TRUE(mesh.Create({}, {}));
    vec2 uv;
    float distance = 0.0f;
    EXPECT_EQ(mesh.GetClosestTriangle(vec3(), uv, distance), -1);
    EXPECT_EQ(mesh.GetCenterTriangleIndex(), 0xFFFFFFFFu);
}

TEST(Mesh, NormalsOfFacesAndVertices)
{
    // Two triangles folded 90 degrees along the x axis: one in z = 0 facing +z, one in y = 0
    // facing +y (the shared edge's vertices average both).
    Mesh mesh;
    ASSERT_TRUE(mesh.Create({vec3(0, 0, 0), vec3(2, 0, 0), vec3(0, 2, 0), vec3(0, 0, -2)},
                            {0, 1, 2, 0, 1, 3}));
    MathExpect::ExpectNear(mesh.GetFaceNormals()[0], vec3(0, 0, 1));
    MathExpect::ExpectNear(mesh.GetFaceNormals()[1], vec3(0, 1, 0));
    const float h = std::sqrt(0.5f);
    MathExpect::ExpectNear(mesh.GetNormals()[0], vec3(0, h, h));
    MathExpect::ExpectNear(mesh.GetNormals()[2], vec3(0, 0, 1));
    MathExpect::ExpectNear(mesh.GetNormals()[3], vec3(0, 1, 0));
    // Moving a vertex changes nothing until the derived data are recomputed.
    mesh.GetPositions()[2] = vec3(0, 0, 2);
    MathExpect::ExpectNear(mesh.GetFaceNormals()[0], vec3(0, 0, 1));
    mesh.ComputeNormal();
    MathExpect::ExpectNear(mesh.GetFaceNormals()[0], vec3(0, -1, 0));
}

TEST(Mesh, TopologyOfAGrid)
{
    Mesh mesh = MakeMesh(MeshFixtures::Grid(2, 2)); // 9 vertices, 8 triangles
    EXPECT_FALSE(mesh.HasMeshTopologyInfo());
    mesh.ConstructMeshTopologyInfo();
    ASSERT_TRUE(mesh.HasMeshTopologyInfo());
    // V - E + F = 1 for a disc: 9 - 16 + 8.
    ASSERT_EQ(mesh.GetEdges().size(), 16u);
    const unsigned* idx = mesh.GetIndices();
    unsigned boundary = 0;
    for (std::size_t e = 0; e < mesh.GetEdges().size(); ++e) {
        const MeshEdge& edge = mesh.GetEdges()[e];
        EXPECT_LT(edge.vertex[0], edge.vertex[1]);
        const std::vector<unsigned>& triangles = mesh.GetEdgeToTriangle()[e];
        ASSERT_GE(triangles.size(), 1u);
        ASSERT_LE(triangles.size(), 2u);
        boundary += triangles.size() == 1;
        EXPECT_TRUE(std::is_sorted(triangles.begin(), triangles.end()));
        for (unsigned t : triangles) {
            const std::set<unsigned> corners(idx + 3 * t, idx + 3 * t + 3);
            EXPECT_TRUE(corners.count(edge.vertex[0]) && corners.count(edge.vertex[1]));
        }
        EXPECT_EQ(mesh.GetEdgeIndex(edge.vertex[1], edge.vertex[0]), int(e));
    }
    EXPECT_EQ(boundary, 8u);
    // Slot k of a triangle joins corners k and k + 1.
    for (unsigned t = 0; t < mesh.GetTriangleCount(); ++t)
        for (unsigned k = 0; k < 3; ++k) {
            const MeshEdge& edge = mesh.GetEdges()[mesh.GetTriangleToEdge()[3 * t + k]];
            const std::set<unsigned> ends = {idx[3 * t + k], idx[3 * t + (k + 1) % 3]};
            EXPECT_EQ(ends, (std::set<unsigned>{edge.vertex[0], edge.vertex[1]})) << t << k;
        }
    // The centre vertex 4 touches six triangles and six edges; corner vertex 2 (on no
    // diagonal) one triangle and two edges.
    EXPECT_EQ(mesh.GetVertexToTriangle()[4].size(), 6u);
    EXPECT_EQ(mesh.GetVertexToEdge()[4].size(), 6u);
    EXPECT_EQ(mesh.GetVertexToTriangle()[2].size(), 1u);
    EXPECT_EQ(mesh.GetVertexToEdge()[2].size(), 2u);
    mesh.ClearMeshTopologyInfo();
    EXPECT_FALSE(mesh.HasMeshTopologyInfo());
    EXPECT_TRUE(mesh.GetEdges().empty());
    EXPECT_EQ(mesh.GetEdgeIndex(0, 1), -1);
}

TEST(Mesh, RaysFindTheNearestAndTheFarthestHit)
{
    Mesh mesh = MakeMesh(MeshFixtures::Box(vec3(2, 2, 2)));
    vec3 hit;
    const int near = mesh.GetClosestCollidingTriangle(vec3(0.5f, 1.5f, 10), vec3(0, 0, -1), hit);
    ASSERT_GE(near, 0);
    EXPECT_NEAR(hit.z, 8.0f, 1e-5f);
    const vec3 w(1 - hit.x - hit.y, hit.x, hit.y);
    MathExpect::ExpectNear(mesh.GetPosition(unsigned(near), w), vec3(0.5f, 1.5f, 2), 1e-5f);
    const int far = mesh.GetFarthestCollidingTriangle(vec3(0.5f, 1.5f, 10), vec3(0, 0, -1), hit);
    ASSERT_GE(far, 0);
    EXPECT_NEAR(hit.z, 10.0f, 1e-5f);
    MathExpect::ExpectNear(mesh.GetFaceNormals()[unsigned(far)], vec3(0, 0, -1));
    EXPECT_EQ(mesh.GetClosestCollidingTriangle(vec3(5, 5, 10), vec3(0, 0, -1), hit), -1);
    // Behind the origin only for the whole line.
    EXPECT_EQ(mesh.GetClosestCollidingTriangle(vec3(1, 1, 10), vec3(0, 0, 1), hit), -1);
    ASSERT_GE(mesh.GetClosestCollidingTriangle(vec3(1, 1, 10), vec3(0, 0, 1), hit, true), 0);
    EXPECT_NEAR(std::fabs(hit.z), 8.0f, 1e-5f);
}

TEST(Mesh, ClosestTriangleMatchesBruteForceAndGivesThePointBack)
{
    // A bumpy grid so that faces differ, probed from both sides and from far away.
    TriangleList list = MeshFixtures::Grid(12, 9);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> bump(-0.4f, 0.4f);
    for (vec3& v : list.vertices)
        v.z = bump(random);
    const Mesh mesh = MakeMesh(list);
    std::uniform_real_distribution<float> x(-3.0f, 15.0f), y(-3.0f, 12.0f), z(-4.0f, 4.0f);
    for (int q = 0; q < 400; ++q) {
        const vec3 p = q % 50 == 0 ? vec3(x(random) * 40, y(random) * 40, z(random) * 40)
                                   : vec3(x(random), y(random), z(random));
        vec2 uv;
        float distance = 0.0f;
        const int t = mesh.GetClosestTriangle(p, uv, distance);
        ASSERT_GE(t, 0);
        float best = FLT_MAX;
        for (unsigned s = 0; s < mesh.GetTriangleCount(); ++s) {
            const unsigned* c = mesh.GetIndices() + 3 * s;
            vec3 w;
            best = std::min(
                best, GetClosestDistanceBetweenTriangleAndPoint(
                          list.vertices[c[0]], list.vertices[c[1]], list.vertices[c[2]], p, w));
        }
        const unsigned* c = mesh.GetIndices() + 3 * unsigned(t);
        vec3 w;
        const float mine = GetClosestDistanceBetweenTriangleAndPoint(
            list.vertices[c[0]], list.vertices[c[1]], list.vertices[c[2]], p, w);
        EXPECT_NEAR(mine, best, 1e-4f) << "query " << q;
        const vec3 back = mesh.GetPosition(unsigned(t), vec3(1 - uv.x - uv.y, uv.x, uv.y)) +
                          mesh.GetFaceNormals()[unsigned(t)] * distance;
        MathExpect::ExpectNear(back, p, 2e-3f * std::max(1.0f, p.norm() / 10));
    }
}

TEST(Mesh, ClosestTriangleDistanceIsSignedAlongTheFaceNormal)
{
    const Mesh mesh = MakeMesh(MeshFixtures::Grid(1, 1));
    vec2 uv;
    float distance = 0.0f;
    ASSERT_GE(mesh.GetClosestTriangle(vec3(0.7f, 0.2f, 3.0f), uv, distance), 0);
    EXPECT_FLOAT_EQ(distance, 3.0f);
    ASSERT_GE(mesh.GetClosestTriangle(vec3(0.7f, 0.2f, -2.0f), uv, distance), 0);
    EXPECT_FLOAT_EQ(distance, -2.0f);
    vec3 moved;
    mesh.MovePositionOnTriangle(moved, 0, vec3(0.5f, 0.25f, 0.25f), 1.5f);
    MathExpect::ExpectNear(moved, vec3(0.5f, 0.25f, 1.5f));
}

TEST(Mesh, ClosestTriangleFollowsMovedVerticesAfterComputeNormal)
{
    // Two unit squares 20 apart; the far one is then moved just above the near one.
    MeshFixtures::TriangleList list = MeshFixtures::Grid(1, 1);
    for (unsigned i = 0; i < 4; ++i)
        list.vertices.push_back(list.vertices[i] + vec3(20, 0, 0));
    for (unsigned i = 0; i < 6; ++i)
        list.indices.push_back(list.indices[i] + 4);
    Mesh mesh = MakeMesh(list);
    for (unsigned v = 4; v < 8; ++v)
        mesh.GetPositions()[v] += vec3(-20, 0, 0.5f);
    mesh.ComputeNormal();
    vec2 uv;
    float distance = 0.0f;
    const int t = mesh.GetClosestTriangle(vec3(0.5f, 0.4f, 0.6f), uv, distance);
    EXPECT_GE(t, 2) << "a triangle of the moved square";
    EXPECT_NEAR(distance, 0.1f, 1e-5f);
    int cell[3];
    mesh.GetProjectionVoxel().GetGridIndex(vec3(0, 0, 0.5f), cell);
    EXPECT_TRUE(mesh.GetProjectionVoxel().IsOccupied(cell[0], cell[1], cell[2]));
}

TEST(Mesh, ClosestTriangleOfAMeshWithoutFinitePositionsIsNone)
{
    Mesh mesh;
    ASSERT_TRUE(mesh.Create({vec3(NAN, 0, 0), vec3(NAN, 1, 0), vec3(NAN, 0, 1)}, {0, 1, 2}));
    vec2 uv(7, 7);
    float distance = 7.0f;
    EXPECT_EQ(mesh.GetClosestTriangle(vec3(0, 0, 0), uv, distance), -1);
    EXPECT_EQ(uv, vec2(7, 7));
    EXPECT_EQ(distance, 7.0f);
}

TEST(Mesh, CentreTriangleTransformAndMovement)
{
    Mesh mesh = MakeMesh(MeshFixtures::Grid(3, 3));
    const unsigned centre = mesh.GetCenterTriangleIndex();
    const vec3 c = mesh.GetPosition(centre, vec3(1.0f / 3, 1.0f / 3, 1.0f / 3));
    EXPECT_LT((c - vec3(1.5f, 1.5f, 0)).norm(), 0.5f);
    mat4 m;
    m[12] = 10.0f;
    m[0] = -1.0f; // mirror x: the winding flips the face normals
    mesh.Transform(m);
    MathExpect::ExpectNear(mesh.GetPositions()[1], vec3(9, 0, 0));
    MathExpect::ExpectNear(mesh.GetFaceNormals()[0], vec3(0, 0, -1));
    MathExpect::ExpectNear(mesh.GetMovement(3), vec3());
}

TEST(Mesh, RecordRoundTripsAndBadRecordsLeaveTheMesh)
{
    Mesh mesh = MakeMesh(MeshFixtures::Box(vec3(1, 2, 3)));
    mesh.SetCollidable(false);
    TSVariantMap record;
    mesh.Save(record);
    Mesh copy;
    ASSERT_TRUE(copy.Load(record, 1));
    EXPECT_EQ(copy.GetVertexCount(), 8u);
    ASSERT_EQ(copy.GetTriangleCount(), 12u);
    EXPECT_FALSE(copy.IsCollidable());
    EXPECT_TRUE(std::equal(mesh.GetIndices(), mesh.GetIndices() + 36, copy.GetIndices()));
    for (unsigned v = 0; v < 8; ++v)
        EXPECT_EQ(copy.GetPositions()[v], mesh.GetPositions()[v]);
    MathExpect::ExpectNear(copy.GetFaceNormals()[5], mesh.GetFaceNormals()[5]);

    const struct {
        const char* key;
        TSVariant value;
    } faults[] = {
        {"uiVertexCount", TSVariant(uint32_t(9))},    // positions too short
        {"uiTriangleCount", TSVariant(uint32_t(13))}, // indices too short
        {"uiVertexCount", TSVariant(int32_t(8))},     // wrong kind
    };
    for (const auto& fault : faults) {
        TSVariantMap bad = record;
        bad.addKeyVal(fault.key, fault.value);
        Mesh target = MakeMesh(MeshFixtures::Grid(1, 1));
        EXPECT_FALSE(target.Load(bad, 1)) << fault.key;
        EXPECT_EQ(target.GetVertexCount(), 4u);
    }
    // An index past the vertices.
    std::vector<unsigned> indices(mesh.GetIndices(), mesh.GetIndices() + 36);
    indices[7] = 8;
    TSVariantMap bad = record;
    bad.addKeyVal("baTriangleIndex",
                  TSVariant(reinterpret_cast<const char*>(indices.data()), indices.size() * 4));
    EXPECT_FALSE(copy.Load(bad, 1));
    EXPECT_EQ(copy.GetTriangleCount(), 12u);
}
