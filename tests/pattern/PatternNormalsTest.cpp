// Normals on a pattern's 3D mesh: per triangle, per vertex and blended inside a triangle.
#include "PatternFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using namespace PatternFixtures;

namespace {

void ExpectNear3(const vec3& actual, const vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A square folded along its diagonal 1-2: triangle 0 lies flat, triangle 1 rises to
// vertex 3.
struct FoldedSquare {
    FoldedSquare()
    {
        std::vector<vec2> positions = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        std::vector<vec3> positions3D = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
        std::vector<unsigned> triangles = {0, 1, 2, 1, 3, 2};
        piece.MakeMesh(positions3D, positions, triangles);
        piece.GetVertexTriangleLists() = {{0}, {0, 1}, {0, 1}, {1}};
    }
    Pattern piece{Rectangle(1, 1).points};
};

const float kThird = 1.0f / std::sqrt(3.0f);

} // namespace

TEST(PatternNormalsTest, TriangleAndVertexNormals)
{
    const FoldedSquare square;
    const vec3 flat(0, 0, 1);
    const vec3 raised(-kThird, -kThird, kThird);
    ExpectNear3(square.piece.ComputeTriangleNormal(0), flat, 1e-6f);
    ExpectNear3(square.piece.ComputeTriangleNormal(1), raised, 1e-6f);
    ExpectNear3(square.piece.ComputeTriangleNormal(2), vec3(), 0.0f);

    vec3 shared = flat + raised;
    shared.normalize();
    const struct {
        int vertex;
        vec3 normal;
    } cases[] = {{0, flat}, {1, shared}, {2, shared}, {3, raised}, {4, vec3()}, {-1, vec3()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertex);
        ExpectNear3(square.piece.ComputeVertexNormal(c.vertex), c.normal, 1e-6f);
    }
}

TEST(PatternNormalsTest, InterpolatedNormalBlendsTheCornersInTriangleOrder)
{
    const FoldedSquare square;
    // Triangle 1 runs 1, 3, 2: weight x belongs to vertex 3, weight y to vertex 2.
    ExpectNear3(square.piece.ComputeInterpolatedNormal(1, vec2(0, 0)),
                square.piece.ComputeVertexNormal(1), 1e-6f);
    ExpectNear3(square.piece.ComputeInterpolatedNormal(1, vec2(1, 0)),
                square.piece.ComputeVertexNormal(3), 1e-6f);
    ExpectNear3(square.piece.ComputeInterpolatedNormal(1, vec2(0, 1)),
                square.piece.ComputeVertexNormal(2), 1e-6f);
    vec3 middle = square.piece.ComputeVertexNormal(1) + square.piece.ComputeVertexNormal(3);
    middle.normalize();
    const vec3 blended = square.piece.ComputeInterpolatedNormal(1, vec2(0.5f, 0));
    ExpectNear3(blended, middle, 1e-6f);
    EXPECT_NEAR(blended.norm(), 1.0f, 1e-6f);
    ExpectNear3(square.piece.ComputeInterpolatedNormal(2, vec2(0, 0)), vec3(), 0.0f);
}
