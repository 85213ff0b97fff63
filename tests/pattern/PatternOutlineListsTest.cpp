// Rest and interpolated positions on a pattern's meshes, and its render-object name.
#include "PatternFixtures.h"

#include "mathsim/Triangle2D.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tessaline;
using namespace PatternFixtures;

namespace {

// A piece whose 2D mesh is the triangle (0, 0), (10, 0), (0, 20).
struct OneTrianglePiece {
    OneTrianglePiece()
    {
        std::vector<vec2> positions = {{0, 0}, {10, 0}, {0, 20}};
        std::vector<vec3> positions3D = {{0, 0, 0}, {10, 0, 0}, {0, 0, 20}};
        std::vector<unsigned> triangles = {0, 1, 2};
        piece.MakeMesh(positions3D, positions, triangles);
    }
    Pattern piece{Rectangle(10, 20).points};
};

} // namespace

TEST(PatternOutlineListsTest, RestPositionWeighsTheEdgesFromTheFirstCorner)
{
    const OneTrianglePiece mesh;
    struct Case {
        vec2 w;
        vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}}, {{1, 0}, {10, 0}}, {{0, 1}, {0, 20}}, {{0.25f, 0.5f}, {2.5f, 10}}};
    for (const Case& c : cases) {
        const vec2 p = mesh.piece.GetRestPosition(0, c.w);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
    const vec2 outside = mesh.piece.GetRestPosition(1, vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(outside.x, 0.0f) << "a triangle the mesh lacks gives the origin";
    EXPECT_FLOAT_EQ(outside.y, 0.0f);
}

// The 2D point's barycentric weights carry over to the triangle's 3D corners; the
// triangle's vertex ids pick the corners.
TEST(PatternOutlineListsTest, InterpolatedPositionCarriesTheWeightsToThe3DCorners)
{
    const std::vector<vec2> positions2D = {{100, 100}, {0, 0}, {10, 0}, {0, 10}};
    const vec3 positions3D[] = {{9, 9, 9}, {0, 0, 0}, {0, 0, 10}, {20, 0, 0}};
    Triangle2D t;
    t.vertexIndex[0] = 1;
    t.vertexIndex[1] = 2;
    t.vertexIndex[2] = 3;
    const vec3 corner = Pattern::GetInterpolated3DPosition(positions3D, positions2D, t, {10, 0});
    EXPECT_NEAR(corner.z, 10.0f, 1e-5f);
    EXPECT_NEAR(corner.x, 0.0f, 1e-5f);
    const vec3 inside =
        Pattern::GetInterpolated3DPosition(positions3D, positions2D, t, {2.5f, 5.0f});
    // Weights (0.25, 0.25, 0.5): x = 0.5 * 20, z = 0.25 * 10.
    EXPECT_NEAR(inside.x, 10.0f, 1e-4f);
    EXPECT_NEAR(inside.y, 0.0f, 1e-4f);
    EXPECT_NEAR(inside.z, 2.5f, 1e-4f);
}

TEST(PatternOutlineListsTest, RenderObjectNameIsKeptAsACString)
{
    Pattern piece;
    piece.SetRenderObjectName("Pattern12");
    const char* name = piece.GetRenderObjectName();
    EXPECT_EQ(std::string(name), "Pattern12");
    EXPECT_EQ(piece.GetRenderObjectName(), name) << "stays valid while the name is unchanged";
    piece.SetRenderObjectName("Vorderteil \xc3\xa4");
    EXPECT_EQ(std::string(piece.GetRenderObjectName()), "Vorderteil \xc3\xa4");
    piece.SetRenderObjectName(nullptr);
    EXPECT_EQ(std::string(piece.GetRenderObjectName()), "");
}
