#include "mathsim/GeometryTriangles.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTriangleTol = 1e-4f;

// A rigid placement of the plane z = 0 in space: rotation about the unit axis (1,2,2)/3 by 0.7
// radians (Rodrigues), then a translation.
vec3 place(const vec2& p)
{
    const vec3 axis(1.0f / 3, 2.0f / 3, 2.0f / 3);
    const float angle = 0.7f;
    const vec3 v(p.x, p.y, 0);
    const vec3 rotated = v * std::cos(angle) + cross(axis, v) * std::sin(angle) +
                         axis * (dot(axis, v) * (1 - std::cos(angle)));
    return rotated + vec3(10, -4, 7);
}

TEST(GeometryTriangles, FlatteningKeepsEdgeLengthsAndWindsCounterClockwise)
{
    struct Case {
        const char* name;
        vec3 a, b, c;
    };
    const Case cases[] = {
        {"tilted", {1, 2, 3}, {4, -1, 5}, {0, 0, 8}},
        {"obtuse", {0, 0, 0}, {10, 0, 0}, {-3, 1, 2}},
        {"collinear", {0, 0, 0}, {1, 1, 1}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        vec2 o0, o1, o2;
        ComputeFlattenPosition(c.a, c.b, c.c, o0, o1, o2);
        EXPECT_EQ(o0, vec2(0, 0)) << c.name;
        EXPECT_EQ(o1.y, 0.0f) << c.name;
        EXPECT_GE(o2.y, 0.0f) << c.name;
        EXPECT_NEAR((o1 - o0).norm(), (c.b - c.a).norm(), kTriangleTol) << c.name;
        EXPECT_NEAR((o2 - o1).norm(), (c.c - c.b).norm(), kTriangleTol) << c.name;
        EXPECT_NEAR((o0 - o2).norm(), (c.a - c.c).norm(), kTriangleTol) << c.name;
    }
    vec2 o0, o1, o2;
    ComputeFlattenPosition(vec3(1, 1, 1), vec3(1, 1, 1), vec3(4, 5, 1), o0, o1, o2);
    MathExpect::ExpectNear(o1, vec2(0, 0));
    MathExpect::ExpectNear(o2, vec2(5, 0));
}

TEST(GeometryTriangles, LengthConservativePositionCarriesTheVertexRigidly)
{
    const vec2 a(0, 0), b(3, 0), c(1, 2);
    const vec2 vertices[] = {vec2(1, 0.5f), vec2(-2, 5), vec2(6, -1)}; // inside and outside
    for (const vec2& v : vertices) {
        const vec3 result =
            GetLengthConservativePosition(place(a), place(b), place(c), v, a, b, c, vec3(0, 0, 0));
        MathExpect::ExpectNear(result, place(v));
    }
    // A rest triangle winding the other way is the mirror image: distances still hold.
    const vec2 ma(0, 0), mb(3, 0), mc(1, -2);
    const vec2 v(-2, -5);
    const vec3 result =
        GetLengthConservativePosition(place(a), place(b), place(c), v, ma, mb, mc, vec3(0, 0, 0));
    EXPECT_NEAR((result - place(a)).norm(), (v - ma).norm(), kTriangleTol);
    EXPECT_NEAR((result - place(b)).norm(), (v - mb).norm(), kTriangleTol);
    EXPECT_NEAR((result - place(c)).norm(), (v - mc).norm(), kTriangleTol);
    // A flat current triangle falls back to the barycentric point.
    MathExpect::ExpectNear(GetLengthConservativePosition(vec3(0, 0, 0), vec3(2, 0, 0),
                                                         vec3(4, 0, 0), v, a, b, c,
                                                         vec3(0.5f, 0.25f, 0.25f)),
                           vec3(1.5f, 0, 0));
}

TEST(GeometryTriangles, PositionWithABGOffsetsAlongTheUnitNormal)
{
    const vec3 p0(0, 0, 0), p1(2, 0, 0), p2(0, 2, 0);
    MathExpect::ExpectNear(GetPositionWithABG(p0, p1, p2, vec3(0.25f, 0.5f, 3)), vec3(0.5f, 1, 3));
    // Swapping the corners reverses the normal.
    MathExpect::ExpectNear(GetPositionWithABG(p0, p2, p1, vec3(0.5f, 0.25f, 3)), vec3(0.5f, 1, -3));
    MathExpect::ExpectNear(
        GetPositionWithABG(vec3(1, 1, 1), vec3(4, 1, 1), vec3(1, 1, 5), vec3(0, 0, 2)),
        vec3(1, -1, 1));
    // No normal for a flat triangle: no offset.
    MathExpect::ExpectNear(GetPositionWithABG(p0, p1, vec3(4, 0, 0), vec3(0.5f, 0, 3)),
                           vec3(1, 0, 0));
}

TEST(GeometryTriangles, CircumcentreIsEquidistantOrFails)
{
    const vec2 a(1, -2), b(7, 3), c(-2, 4);
    vec2 centre;
    ASSERT_TRUE(ComputeCircumcenter(a, b, c, centre));
    const float r = (centre - a).norm();
    EXPECT_NEAR((centre - b).norm(), r, kTriangleTol);
    EXPECT_NEAR((centre - c).norm(), r, kTriangleTol);
    // A right triangle's circumcentre is the middle of its hypotenuse.
    ASSERT_TRUE(ComputeCircumcenter(vec2(0, 0), vec2(4, 0), vec2(0, 2), centre));
    MathExpect::ExpectNear(centre, vec2(2, 1));
    vec2 untouched(9, 9);
    EXPECT_FALSE(ComputeCircumcenter(vec2(0, 0), vec2(1, 1), vec2(3, 3), untouched));
    EXPECT_EQ(untouched, vec2(9, 9));
    MathExpect::ExpectNear(ComputeBarycenter(vec2(0, 0), vec2(3, 0), vec2(0, 6)), vec2(1, 2));
}

TEST(GeometryTriangles, DeformationIsTheStretchAlongEachRestAxis)
{
    const vec2 q0(0, 0), q1(2, 0), q2(0, 1);
    struct Case {
        const char* name;
        vec3 p0, p1, p2;
        vec2 expected;
    };
    const Case cases[] = {
        {"undeformed, moved", place(q0), place(q1), place(q2), {1, 1}},
        {"stretched 2 by 3", place({0, 0}), place({4, 0}), place({0, 3}), {2, 3}},
        {"sheared", {0, 0, 0}, {2, 0, 0}, {0.5f, 1, 0}, {1, std::sqrt(1.25f)}},
        {"rest axes mixed", {0, 0, 0}, {0, 0, 2}, {1, 0, 0}, {1, 1}},
    };
    for (const Case& c : cases)
        MathExpect::ExpectNear(ComputeDeformation2D(q0, q1, q2, c.p0, c.p1, c.p2), c.expected);
    // A rest triangle not aligned with the axes: a rotated rest shape laid flat is undeformed.
    const vec2 r0(1, 1), r1(3, 2), r2(0, 4);
    MathExpect::ExpectNear(ComputeDeformation2D(r0, r1, r2, place(r0), place(r1), place(r2)),
                           vec2(1, 1));
    MathExpect::ExpectNear(
        ComputeDeformation2D(q0, q1, vec2(4, 0), place(q0), place(q1), place(q2)), vec2(0, 0));
}

} // namespace
