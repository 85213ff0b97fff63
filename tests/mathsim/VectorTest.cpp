#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Vec3NormalizeCase {
    const char* name;
    vec3 input;
    vec3 expected;
    float length; // NaN: the former length is NaN
};

struct Vec2NormalizeCase {
    const char* name;
    vec2 input;
    vec2 expected;
    float length;
};

void ExpectLength(float actual, float expected)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual));
    else if (std::isinf(expected))
        EXPECT_TRUE(std::isinf(actual));
    else
        EXPECT_NEAR(actual, expected, 1e-5f * std::fmax(1.0f, expected));
}

} // namespace

TEST(Vec3, NormalizeReturnsFormerLengthAndFallsBackToXAxis)
{
    const Vec3NormalizeCase cases[] = {
        {"plain", vec3(3, 4, 0), vec3(0.6f, 0.8f, 0), 5.0f},
        {"negative", vec3(0, 0, -2), vec3(0, 0, -1), 2.0f},
        {"just long enough", vec3(0, 2e-5f, 0), vec3(0, 1, 0), 2e-5f},
        {"zero", vec3(0, 0, 0), vec3(1, 0, 0), 0.0f},
        {"shorter than 1e-5", vec3(0, 9e-6f, 0), vec3(1, 0, 0), 9e-6f},
        {"NaN component", vec3(0, kNaN, 1), vec3(1, 0, 0), kNaN},
        {"infinite component", vec3(0, kInf, 0), vec3(1, 0, 0), kInf},
        // Squares of these overflow a float; the direction must survive.
        {"large finite", vec3(0, -2e30f, 0), vec3(0, -1, 0), 2e30f},
    };
    for (const Vec3NormalizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 v = c.input;
        ExpectLength(v.normalize(), c.length);
        MathExpect::ExpectNear(v, c.expected);
    }
}

TEST(Vec2, NormalizeReturnsFormerLengthAndLeavesZeroForNoDirection)
{
    const Vec2NormalizeCase cases[] = {
        {"plain", vec2(3, 4), vec2(0.6f, 0.8f), 5.0f},
        {"zero", vec2(0, 0), vec2(0, 0), 0.0f},
        {"shorter than 1e-5", vec2(-9e-6f, 0), vec2(0, 0), 9e-6f},
        {"NaN component", vec2(kNaN, 1), vec2(0, 0), kNaN},
        {"large finite", vec2(3e30f, -4e30f), vec2(0.6f, -0.8f), 5e30f},
    };
    for (const Vec2NormalizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        vec2 v = c.input;
        ExpectLength(v.normalize(), c.length);
        MathExpect::ExpectNear(v, c.expected);
    }
}

TEST(Vec2, GetDistanceIsTheLength)
{
    EXPECT_FLOAT_EQ(vec2(-3, 4).getDistance(), 5.0f);
    EXPECT_FLOAT_EQ((vec2(1, 1) - vec2(4, 5)).getDistance(), 5.0f);
}

TEST(Vec2, Rotate90TurnsCounterClockwise)
{
    const struct {
        vec2 input;
        vec2 expected;
    } cases[] = {{vec2(1, 0), vec2(0, 1)}, {vec2(0, 1), vec2(-1, 0)}, {vec2(2, -3), vec2(3, 2)}};
    for (const auto& c : cases) {
        vec2 v = c.input;
        v.rotate90();
        EXPECT_EQ(v, c.expected);
        // Counter-clockwise: the turned vector lies to the left of the original.
        EXPECT_GT(cross(c.input, v), 0.0f);
    }
}

TEST(Vec3, TriangleCrossIsTheUnnormalisedEdgeCrossProduct)
{
    const vec3 p0(1, 1, 1), p1(3, 1, 1), p2(1, 4, 1);
    EXPECT_EQ(vec3::triangleCross(p0, p1, p2), vec3(0, 0, 6));
    EXPECT_EQ(vec3::triangleCross(p0, p2, p1), vec3(0, 0, -6));
}

TEST(Vec3, InterpolateIsLinearAndNotClamped)
{
    const vec3 from(1, 2, 3), to(3, 2, -1);
    const struct {
        float t;
        vec3 expected;
    } cases[] = {{0.0f, from},
                 {1.0f, to},
                 {0.5f, vec3(2, 2, 1)},
                 {2.0f, vec3(5, 2, -5)},
                 {-1.0f, vec3(-1, 2, 7)}};
    for (const auto& c : cases)
        MathExpect::ExpectNear(vec3::interpolate(from, to, c.t), c.expected);
}

TEST(Vec3, InvalidIsTheLargestFloatEverywhereAndAConstant)
{
    static_assert(vec3::Invalid.x == FLT_MAX && vec3::Invalid.y == FLT_MAX &&
                      vec3::Invalid.z == FLT_MAX,
                  "usable during static initialisation");
    EXPECT_EQ(vec3::Invalid, vec3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f));
}

TEST(Vec3, SetOrthogonalUpVectorProjectsAndFallsBack)
{
    const float h = std::sqrt(0.5f);
    const struct {
        const char* name;
        vec3 normal;
        vec3 up;
        vec3 expected;
    } cases[] = {
        {"projected", vec3(0, 0, 1), vec3(1, 1, 1), vec3(h, h, 0)},
        {"already orthogonal", vec3(1, 0, 0), vec3(0, 0, -2), vec3(0, 0, -1)},
        {"non-unit normal", vec3(0, 0, 5), vec3(0, 1, 1), vec3(0, 1, 0)},
        {"up along normal: z axis used", vec3(1, 0, 0), vec3(3, 0, 0), vec3(0, 0, 1)},
        {"up and z along normal: y axis used", vec3(0, 0, 1), vec3(0, 0, -1), vec3(0, 1, 0)},
        {"zero up", vec3(0, 1, 0), vec3(0, 0, 0), vec3(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const vec3 u = vec3::SetOrthogonalUpVector(c.normal, c.up);
        MathExpect::ExpectNear(u, c.expected);
        EXPECT_NEAR(dot(u, c.normal), 0.0f, 1e-5f);
    }
}

TEST(Vec3, SetOrthogonalUpVectorOfATriangleUsesItsNormal)
{
    // Counter-clockwise in the plane x = 2 seen from +x: normal +x.
    const vec3 p0(2, 0, 0), p1(2, 5, 0), p2(2, 0, 5);
    MathExpect::ExpectNear(vec3::SetOrthogonalUpVector(p0, p1, p2, vec3(4, 0, 3)), vec3(0, 0, 1));
}

TEST(Vec3, MakeValidInsideBarycentricCoordClampsAndRenormalises)
{
    const float third = 1.0f / 3.0f;
    const struct {
        const char* name;
        vec3 input;
        vec3 expected;
    } cases[] = {
        {"inside stays", vec3(0.2f, 0.3f, 0.5f), vec3(0.2f, 0.3f, 0.5f)},
        {"negative weight dropped", vec3(-0.2f, 0.6f, 0.6f), vec3(0, 0.5f, 0.5f)},
        {"beyond a corner", vec3(2, 0, 0), vec3(1, 0, 0)},
        {"sum below one", vec3(0.1f, 0.1f, 0.2f), vec3(0.25f, 0.25f, 0.5f)},
        {"NaN weight dropped", vec3(kNaN, 1, 1), vec3(0, 0.5f, 0.5f)},
        {"nothing left: centroid", vec3(-1, 0, -2), vec3(third, third, third)},
        {"infinite: centroid", vec3(kInf, 1, 0), vec3(third, third, third)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 abc = c.input;
        abc.MakeValidInsideBarycentricCoord();
        MathExpect::ExpectNear(abc, c.expected);
        EXPECT_NEAR(abc.x + abc.y + abc.z, 1.0f, 1e-6f);
    }
}

TEST(Vec2, TransformCarriesATriangleDirectionIntoThe2DFrame)
{
    const struct {
        const char* name;
        vec3 p0, p1, p2, v;
        vec2 q0, q1, q2;
        vec2 expected;
    } cases[] = {
        // 2D triangle lifted onto the plane x = 0 (2D x -> 3D y, 2D y -> 3D z), stretched 2x.
        {"stretched", vec3(0, 0, 0), vec3(0, 2, 0), vec3(0, 0, 2), vec3(0, 0, 1), vec2(0, 0),
         vec2(1, 0), vec2(0, 1), vec2(0, 1)},
        {"off-plane part dropped", vec3(0, 0, 0), vec3(0, 2, 0), vec3(0, 0, 2), vec3(7, 0, 1),
         vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1)},
        {"diagonal", vec3(0, 0, 0), vec3(0, 2, 0), vec3(0, 0, 2), vec3(0, 1, 1), vec2(0, 0),
         vec2(1, 0), vec2(0, 1), vec2(std::sqrt(0.5f), std::sqrt(0.5f))},
        // The 2D triangle is the 3D one turned by +90 degrees and moved.
        {"turned 2D frame", vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0), vec3(1, 0, 0), vec2(5, 5),
         vec2(5, 6), vec2(4, 5), vec2(0, 1)},
        {"sheared 2D triangle", vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 1, 0),
         vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(std::sqrt(0.5f), std::sqrt(0.5f))},
        {"degenerate 3D triangle", vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 0, 0), vec3(1, 0, 0),
         vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 0)},
        {"direction normal to the triangle", vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0),
         vec3(0, 0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MathExpect::ExpectNear(vec2::transform(c.p0, c.p1, c.p2, c.v, c.q0, c.q1, c.q2),
                               c.expected);
    }
}
