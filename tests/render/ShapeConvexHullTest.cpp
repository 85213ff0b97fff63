#include "RenderTestSupport.h"

#include "mathsim/Mesh.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "render/Shape.h"
#include "render/ShapeConvexHull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using Tessaline::Shape;

namespace {

// A box [0, 2] x [0, 4] x [0, 5] with one point at its middle, which the hull must drop.
void MakeBoxWithMiddlePoint(Shape& shape)
{
    std::vector<vec3> points;
    for (int k = 0; k < 8; ++k)
        points.emplace_back(k & 1 ? 2.0f : 0.0f, k & 2 ? 4.0f : 0.0f, k & 4 ? 5.0f : 0.0f);
    points.emplace_back(1.0f, 2.0f, 2.5f);
    std::vector<unsigned int> triangles = {0, 1, 8, 1, 3, 8};
    shape.Create(9, points.data(), nullptr, nullptr, {6}, {triangles.data()});
}

float SignedVolume(const Mesh& mesh)
{
    float volume = 0.0f;
    const vec3* p = mesh.GetPositions();
    const unsigned* t = mesh.GetIndices();
    for (unsigned i = 0; i < mesh.GetTriangleCount(); ++i) {
        const vec3 &a = p[t[3 * i]], &b = p[t[3 * i + 1]], &c = p[t[3 * i + 2]];
        volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
                   a.z * (b.x * c.y - b.y * c.x)) /
                  6.0f;
    }
    return volume;
}

using ShapeConvexHullTest = RenderTestSupport::InternalCheckTest;

TEST_F(ShapeConvexHullTest, TwoPlacedBoxesGiveTheClosedHullOfBothWithoutInnerPoints)
{
    Shape first;
    Shape second;
    MakeBoxWithMiddlePoint(first);
    MakeBoxWithMiddlePoint(second);
    mat4 moved;
    moved.set_translation(vec3(10.0f, 0.0f, 0.0f));

    Mesh hull;
    Tessaline::GetConvexHull({&first, &second}, {mat4(), moved}, hull);

    // The hull is the box [0, 12] x [0, 4] x [0, 5]: its eight corners and nothing else.
    ASSERT_EQ(hull.GetVertexCount(), 8u);
    for (unsigned i = 0; i < hull.GetVertexCount(); ++i) {
        const vec3 v = hull.GetPositions()[i];
        EXPECT_TRUE(v.x == 0.0f || v.x == 12.0f) << i;
        EXPECT_TRUE(v.y == 0.0f || v.y == 4.0f) << i;
        EXPECT_TRUE(v.z == 0.0f || v.z == 5.0f) << i;
    }

    // Closed and consistently wound: every edge is used once in each direction, and the
    // signed volume is the box's.
    std::map<std::pair<unsigned, unsigned>, int> directedEdges;
    const unsigned* t = hull.GetIndices();
    for (unsigned i = 0; i < hull.GetTriangleCount(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const unsigned a = t[3 * i + k], b = t[3 * i + (k + 1) % 3];
            EXPECT_NE(a, b);
            ++directedEdges[{a, b}];
        }
    }
    for (const auto& [edge, count] : directedEdges) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(directedEdges.count({edge.second, edge.first}), 1u);
    }
    EXPECT_NEAR(std::fabs(SignedVolume(hull)), 12.0f * 4.0f * 5.0f, 1e-3f);
}

} // namespace
