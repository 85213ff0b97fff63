#include "mathsim/GeometryBarycentric.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr float kBarycentricTol = 1e-5f;

TEST(GeometryBarycentric, WeightsOfCornersInArgumentOrder)
{
    const vec2 a(0, 0), b(4, 0), c(0, 4);
    struct Case {
        const char* name;
        vec2 p;
        vec3 expected;
    };
    const Case cases[] = {
        {"inside", {1, 2}, {0.25f, 0.25f, 0.5f}}, {"corner a", {0, 0}, {1, 0, 0}},
        {"corner c", {0, 4}, {0, 0, 1}},          {"edge b-c", {2, 2}, {0, 0.5f, 0.5f}},
        {"outside", {4, 4}, {-1, 1, 1}},
    };
    for (const Case& cs : cases) {
        vec3 w;
        EXPECT_TRUE(GetSafeBarycentricCoord(a, b, c, cs.p, 1e-6f, w)) << cs.name;
        MathExpect::ExpectNear(w, cs.expected);
        MathExpect::ExpectNear(GetSafeBarycentricCoord(a, b, c, cs.p), cs.expected);
        vec3 unsafe;
        GetUnsafeBarycentricCoord(cs.p, a, b, c, unsafe); // the point comes first here
        MathExpect::ExpectNear(unsafe, cs.expected);
    }
    // A point exactly on an edge gets an exact zero, so ">= 0" tests accept it.
    vec3 w;
    GetSafeBarycentricCoord(vec2(0.3f, 0.1f), vec2(0.3f, 7.9f), vec2(5.1f, 2.2f), vec2(0.3f, 3.7f),
                            0.0f, w);
    EXPECT_EQ(w.z, 0.0f);
}

TEST(GeometryBarycentric, DegenerateTrianglesAreRefusedByTheTolerance)
{
    struct Case {
        const char* name;
        vec2 a, b, c;
        float tolerance;
        bool valid;
    };
    // The thin triangle has twice its area / longest edge squared = (10 * 1e-3) / 100 = 1e-4.
    const Case cases[] = {
        {"collinear, tolerance 0", {0, 0}, {2, 0}, {4, 0}, 0.0f, false},
        {"coincident corners", {1, 1}, {1, 1}, {1, 1}, 0.0f, false},
        {"thin, small tolerance", {0, 0}, {10, 0}, {5, 1e-3f}, 1e-6f, true},
        {"thin, larger tolerance", {0, 0}, {10, 0}, {5, 1e-3f}, 1e-3f, false},
        {"thin, tolerance 0", {0, 0}, {10, 0}, {5, 1e-3f}, 0.0f, true},
    };
    for (const Case& cs : cases) {
        vec3 w(std::nanf(""), 0, 0);
        EXPECT_EQ(GetSafeBarycentricCoord(cs.a, cs.b, cs.c, vec2(4, 2e-4f), cs.tolerance, w),
                  cs.valid)
            << cs.name;
        // Refused or not, the weights are finite and sum to 1.
        EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z)) << cs.name;
        EXPECT_NEAR(w.x + w.y + w.z, 1.0f, kBarycentricTol) << cs.name;
    }
    // The fallback: the nearest point on the longest edge, here (3, 0) on a-c.
    vec3 w;
    EXPECT_FALSE(GetSafeBarycentricCoord(vec2(0, 0), vec2(2, 0), vec2(4, 0), vec2(3, 1), 0.0f, w));
    MathExpect::ExpectNear(w, vec3(0.25f, 0, 0.75f));
    vec3 unsafe;
    GetUnsafeBarycentricCoord(vec2(3, 1), vec2(0, 0), vec2(2, 0), vec2(4, 0), unsafe);
    MathExpect::ExpectNear(unsafe, w);
}

TEST(GeometryBarycentric, ThinButValidTrianglesKeepAccurateWeights)
{
    // Height 0.01 over a 1000 long base: single-precision arithmetic would lose the weights.
    const vec2 a(0, 0), b(1000, 0), c(500, 0.01f);
    const vec2 p(500, 0.005f);
    vec3 w;
    ASSERT_TRUE(GetSafeBarycentricCoord(a, b, c, p, 1e-6f, w));
    MathExpect::ExpectNear(w, vec3(0.25f, 0.25f, 0.5f), 1e-4f);
}

TEST(GeometryBarycentric, InteriorPointsPassTheCallersSumTest)
{
    // Callers accept a point when all weights are >= 0 and their single-precision sum <= 1.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> coordinate(-500.0f, 500.0f);
    std::uniform_real_distribution<float> weight(0.01f, 1.0f);
    int checked = 0;
    for (int round = 0; round < 2000; ++round) {
        const vec2 a(coordinate(random), coordinate(random));
        const vec2 b(coordinate(random), coordinate(random));
        const vec2 c(coordinate(random), coordinate(random));
        const float wa = weight(random), wb = weight(random), wc = weight(random);
        const float sum = wa + wb + wc;
        const vec2 p = a * (wa / sum) + b * (wb / sum) + c * (wc / sum);
        vec3 w;
        if (!GetSafeBarycentricCoord(a, b, c, p, 1e-6f, w))
            continue;
        ++checked;
        EXPECT_GE(w.x, 0.0f);
        EXPECT_GE(w.y, 0.0f);
        EXPECT_GE(w.z, 0.0f);
        EXPECT_LE(w.x + w.y + w.z, 1.0f) << "round " << round;
    }
    EXPECT_GT(checked, 1900);
}

TEST(GeometryBarycentric, WeightsIn3DAreThoseOfTheProjection)
{
    const vec3 a(0, 0, 2), b(4, 0, 2), c(0, 4, 2);
    vec3 w;
    ASSERT_TRUE(GetSafeBarycentricCoord(a, b, c, vec3(1, 2, 7), 1e-6f, w));
    MathExpect::ExpectNear(w, vec3(0.25f, 0.25f, 0.5f));
    EXPECT_FALSE(GetSafeBarycentricCoord(a, b, vec3(8, 0, 2), vec3(1, 2, 7), 0.0f, w));
}

TEST(GeometryBarycentric, MakingWeightsSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float third = 1.0f / 3.0f;
    struct Case {
        const char* name;
        float eps;
        vec3 in, expected;
    };
    const Case cases[] = {
        {"already valid", 1e-6f, {0.2f, 0.3f, 0.5f}, {0.2f, 0.3f, 0.5f}},
        {"tiny negative snaps to 0", 1e-6f, {-5e-7f, 0.4f, 0.6f}, {0, 0.4f, 0.6f}},
        {"near 1 snaps to 1", 1e-6f, {1.0000005f, 3e-7f, -4e-7f}, {1, 0, 0}},
        {"sum off 1 is renormalised", 1e-6f, {0.5f, 0.5f, 1.0f}, {0.25f, 0.25f, 0.5f}},
        {"NaN", 1e-6f, {nan, 0.5f, 0.5f}, {third, third, third}},
        {"infinite", 1e-6f, {inf, -inf, 0}, {third, third, third}},
        {"zero sum", 1e-5f, {0.5f, -0.5f, 0}, {third, third, third}},
    };
    for (const Case& cs : cases) {
        vec3 w = cs.in;
        GetSafeBarycentricCoord(cs.eps, w);
        MathExpect::ExpectNear(w, cs.expected, 1e-6f);
        EXPECT_LE(w.x + w.y + w.z, 1.0f) << cs.name;
    }
    vec3 snapped(-5e-7f, 0.4f, 0.6f);
    GetSafeBarycentricCoord(1e-6f, snapped);
    EXPECT_EQ(snapped.x, 0.0f);
}

TEST(GeometryBarycentric, InsideTriangleIncludesTheBoundary)
{
    const vec3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    struct Case {
        const char* name;
        vec3 p;
        bool inside;
    };
    const Case cases[] = {
        {"interior", {1, 1, 0}, true},
        {"on an edge", {2, 2, 0}, true},
        {"on a corner", {4, 0, 0}, true},
        {"just outside", {2.01f, 2.01f, 0}, false},
        {"outside beyond a corner", {-1, -1, 0}, false},
        {"above the interior", {1, 1, 5}, true},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(InsideTriangle(cs.p, a, b, c), cs.inside) << cs.name;
    EXPECT_FALSE(InsideTriangle(vec3(1, 0, 0), a, b, vec3(2, 0, 0)));
}

TEST(GeometryBarycentric, InsideClosedPolyLineByEvenOdd)
{
    // A U shape: the notch between x = 1 and x = 3 above y = 1 is outside.
    std::vector<vec2> u = {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
    struct Case {
        const char* name;
        vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {"left arm", {0.5f, 3}, true},
        {"right arm", {3.5f, 3}, true},
        {"base", {2, 0.5f}, true},
        {"in the notch", {2, 3}, false},
        {"level with the notch floor", {0.5f, 1}, true},
        {"level with the arm tops", {2, 4}, false},
        {"outside", {5, 2}, false},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(IsInsideClosedPolyLine(u, cs.p), cs.inside) << cs.name;
    // Repeating the first point at the end changes nothing.
    u.push_back(u.front());
    for (const Case& cs : cases)
        EXPECT_EQ(IsInsideClosedPolyLine(u, cs.p), cs.inside) << cs.name << " (closed copy)";
    EXPECT_FALSE(IsInsideClosedPolyLine({{0, 0}, {4, 0}}, vec2(1, 0)));
}

TEST(GeometryBarycentric, MonotonePathsKeepOneCyclicOrder)
{
    struct Case {
        const char* name;
        std::vector<int> list;
        bool sameOrientation;
        int len;
        bool monotone;
    };
    const Case cases[] = {
        {"increasing", {1, 3, 7}, true, 10, true},
        {"increasing across the wrap", {7, 9, 1, 3}, true, 10, true},
        {"out of order", {1, 7, 3}, true, 10, false},
        {"decreasing, opposite orientation", {7, 3, 1}, false, 10, true},
        {"decreasing across the wrap", {2, 0, 8, 5}, false, 10, true},
        {"decreasing, same orientation", {7, 3, 1}, true, 10, false},
        {"two entries", {8, 2}, true, 10, true},
        {"entry beyond the outline", {1, 12}, true, 10, false},
        {"negative entry", {-1, 2, 3}, true, 10, false},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(IsMonotonePath(cs.list, cs.sameOrientation, cs.len), cs.monotone) << cs.name;
}

} // namespace
