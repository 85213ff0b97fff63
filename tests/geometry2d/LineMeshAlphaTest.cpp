// The alphas of a line's mesh points along the 3D mesh and along the line.
#include "LineTestSupport.h"

#include <gtest/gtest.h>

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
