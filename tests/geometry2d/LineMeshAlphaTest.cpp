// The alphas of a line's mesh points along the 3D mesh and along the line.
#include "LineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

TEST(LineMeshAlphaTest, AlphasFollowTheMeshLengths)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {100, 0});
    line->GetMeshPointIndexList() = {0, 1, 2};
    line->GetMeshEdgeFlagList() = {true, true, true};
    // The 3D mesh stretched: its first edge is three times its second.
    const vec3 positions3D[] = {{0, 0, 0}, {30, 0, 0}, {40, 0, 0}};
    const vec2 onLine[] = {{0, 0}, {25, 0}, {100, 0}};
    line->UpdateAlphaFromMeshPointToMeshPoint(positions3D, onLine, mat3());
    EXPECT_EQ(line->GetMeshPointAlphaList(), (std::vector<float>{0.0f, 0.75f, 1.0f}));
    EXPECT_EQ(line->GetMeshPointMeshAlphaList(), (std::vector<float>{0.0f, 0.25f, 1.0f}));
    // A mesh that does not reach the line's end: every point is projected onto the line.
    const vec2 shortOf[] = {{0, 0}, {25, 3}, {80, -2}};
    line->UpdateAlphaFromMeshPointToMeshPoint(positions3D, shortOf, mat3());
    ASSERT_EQ(line->GetMeshPointMeshAlphaList().size(), 3u);
    EXPECT_NEAR(line->GetMeshPointMeshAlphaList()[1], 0.25f, 1e-5f);
    EXPECT_NEAR(line->GetMeshPointMeshAlphaList()[2], 0.8f, 1e-5f);
    // Without mesh points both lists are empty.
    line->GetMeshPointIndexList().clear();
    line->UpdateAlphaFromMeshPointToMeshPoint(positions3D, onLine, mat3());
    EXPECT_TRUE(line->GetMeshPointAlphaList().empty());
    EXPECT_TRUE(line->GetMeshPointMeshAlphaList().empty());
}

// A line over mesh points 1, 2, 3 between a previous line over 0, 1 and a next one over 3, 4.
class MeshNeighbourTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        previous = b.Straight({0, 0}, {10, 0});
        line = b.Straight({10, 0}, {30, 20});
        next = b.Straight({30, 20}, {30, 40});
        previous->GetMeshPointIndexList() = {0, 1};
        line->GetMeshPointIndexList() = {1, 2, 3};
        next->GetMeshPointIndexList() = {3, 4};
    }
    LineBuilder b;
    Line* previous = nullptr;
    Line* line = nullptr;
    Line* next = nullptr;
    const vec2 flat[5] = {{0, 0}, {10, 0}, {20, 10}, {30, 20}, {30, 40}};
};

TEST_F(MeshNeighbourTest, TangentsBlendTheNeighbouringEdges)
{
    const vec3 positions[5] = {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {30, 20, 0}, {30, 40, 0}};
    const float h = std::sqrt(0.5f);
    // At the first point the previous line's edge along x meets the diagonal.
    vec3 expected = vec3(1, 0, 0) + vec3(h, h, 0);
    expected.normalize();
    const vec3 t0 = line->GetPointTangent(0, previous, next, positions);
    EXPECT_NEAR(t0.x, expected.x, 1e-5f);
    EXPECT_NEAR(t0.y, expected.y, 1e-5f);
    const vec3 t1 = line->GetPointTangent(1, previous, next, positions);
    EXPECT_NEAR(t1.x, h, 1e-5f);
    EXPECT_NEAR(t1.y, h, 1e-5f);
}

TEST_F(MeshNeighbourTest, NormalsTurnLeftUnlessFlipped)
{
    const float h = std::sqrt(0.5f);
    const vec2 mid = line->GetPointNormal(1, false, previous, next, flat, true);
    EXPECT_NEAR(mid.x, -h, 1e-5f);
    EXPECT_NEAR(mid.y, h, 1e-5f);
    const vec2 flipped = line->GetPointNormal(1, true, previous, next, flat, true);
    EXPECT_NEAR(flipped.x, h, 1e-5f);
    EXPECT_NEAR(flipped.y, -h, 1e-5f);
    // Without smoothing the last point takes its own edge only; with it, the next line's.
    const vec2 own = line->GetPointNormal(2, false, previous, next, flat, false);
    EXPECT_NEAR(own.x, -h, 1e-5f);
    EXPECT_NEAR(own.y, h, 1e-5f);
    const vec2 smooth = line->GetPointNormal(2, false, previous, next, flat, true);
    EXPECT_LT(smooth.y, own.y);
}
