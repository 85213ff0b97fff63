#include "mathsim/GeometryCurves.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kCurveTol = 1e-4f;
constexpr double kCurvePi = 3.14159265358979323846;

// The callers' segment formula, written as they write it.
template <typename V> V hermite(const V& p, const V& x, const V& y, const V& z, float a)
{
    return p + x * (a * a * (3 - 2 * a)) + y * (a * (a - 1) * (a - 1)) + z * (a * a * (a - 1));
}

// Second derivative of a segment in its own parameter, at a = 0 and a = 1.
template <typename V> V secondDerivativeAtStart(const V& x, const V& y, const V& z)
{
    return (x * 3.0f - y * 2.0f - z) * 2.0f;
}
template <typename V> V secondDerivativeAtEnd(const V& x, const V& y, const V& z)
{
    return (y + z * 2.0f - x * 3.0f) * 2.0f;
}

// Cubic Bernstein form, valid for any t (also outside [0, 1]).
vec2 bezier(const vec2* c, float t)
{
    const float s = 1 - t;
    return c[0] * (s * s * s) + c[1] * (3 * s * s * t) + c[2] * (3 * s * t * t) +
           c[3] * (t * t * t);
}

// The documented spline conditions: through every point, C1 and C2 in the chord-length
// parameter (segment k spans h_k), natural ends unless closed, periodic when closed.
template <typename V> void expectChordLengthC2Spline(const std::vector<V>& P, bool closed)
{
    std::vector<V> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    const std::size_t segments = P.size() - 1;
    ASSERT_EQ(X.size(), segments);
    ASSERT_EQ(Y.size(), segments);
    ASSERT_EQ(Z.size(), segments);
    std::vector<float> h(segments);
    for (std::size_t k = 0; k < segments; ++k) {
        h[k] = (P[k + 1] - P[k]).norm();
        MathExpect::ExpectNear(hermite(P[k], X[k], Y[k], Z[k], 0.0f), P[k]);
        MathExpect::ExpectNear(hermite(P[k], X[k], Y[k], Z[k], 1.0f), P[k + 1]);
    }
    const std::size_t joints = closed ? segments : segments - 1;
    for (std::size_t j = 0; j < joints; ++j) {
        const std::size_t k = j;
        const std::size_t next = (j + 1) % segments;
        MathExpect::ExpectNear(Z[k] / h[k], Y[next] / h[next]);
        MathExpect::ExpectNear(secondDerivativeAtEnd(X[k], Y[k], Z[k]) / (h[k] * h[k]),
                               secondDerivativeAtStart(X[next], Y[next], Z[next]) /
                                   (h[next] * h[next]));
    }
    if (closed)
        return;
    const V zero = P[0] * 0.0f;
    MathExpect::ExpectNear(secondDerivativeAtStart(X[0], Y[0], Z[0]), zero);
    const std::size_t last = segments - 1;
    MathExpect::ExpectNear(secondDerivativeAtEnd(X[last], Y[last], Z[last]), zero);
}

TEST(GeometryCurves, CurvatureIsSignedInverseRadius)
{
    const auto onCircle = [](float degrees) {
        const float r = static_cast<float>(degrees * kCurvePi / 180.0);
        return vec2(3 + 2 * std::cos(r), -1 + 2 * std::sin(r));
    };
    struct Case {
        const char* name;
        vec2 a, b, c;
        float expected;
    };
    const Case cases[] = {
        {"counter-clockwise on radius 2", onCircle(0), onCircle(40), onCircle(100), 0.5f},
        {"clockwise on radius 2", onCircle(100), onCircle(40), onCircle(0), -0.5f},
        {"collinear", {0, 0}, {1, 1}, {3, 3}, 0.0f},
        {"collinear folding back", {0, 0}, {2, 0}, {1, 0}, 0.0f},
        {"first two coincide", {1, 1}, {1, 1}, {3, 0}, 0.0f},
        {"first and last coincide", {1, 1}, {2, 3}, {1, 1}, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetCurvature(c.a, c.b, c.c), c.expected, 1e-5f) << c.name;
}

TEST(GeometryCurves, SplineIsAChordLengthC2SplineWithNaturalEnds)
{
    expectChordLengthC2Spline<vec2>({{0, 0}, {1, 2}, {4, 2.5f}, {5, 0}, {9, -1}}, false);
    expectChordLengthC2Spline<vec2>({{0, 0}, {10, 0}, {10.5f, 0.5f}}, false); // uneven chords
    expectChordLengthC2Spline<vec3>({{0, 0, 0}, {1, 1, 1}, {0, 2, 3}, {-1, 2, 4}}, false);
    // Closed: last point equals the first; smooth through the joint.
    expectChordLengthC2Spline<vec2>({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, true);
}

TEST(GeometryCurves, SplineThroughCollinearPointsIsTheirLine)
{
    // Uneven spacing along a line: with chord-length parameters the spline is the line itself,
    // every tangent equal to its chord (a uniform parameter would overshoot here).
    const std::vector<vec2> P = {{1, 1}, {2, 2}, {6, 6}, {6.5f, 6.5f}};
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    ASSERT_EQ(X.size(), 3u);
    for (std::size_t k = 0; k < X.size(); ++k) {
        MathExpect::ExpectNear(X[k], P[k + 1] - P[k]);
        MathExpect::ExpectNear(Y[k], X[k]);
        MathExpect::ExpectNear(Z[k], X[k]);
    }
    // Two points: the straight segment.
    ComputeCubicSplineCoefficient(std::vector<vec2>{{0, 0}, {3, 4}}, X, Y, Z);
    ASSERT_EQ(Y.size(), 1u);
    MathExpect::ExpectNear(Y[0], vec2(3, 4));
    MathExpect::ExpectNear(Z[0], vec2(3, 4));
    ComputeCubicSplineCoefficient(std::vector<vec2>{{1, 1}}, X, Y, Z);
    EXPECT_TRUE(X.empty() && Y.empty() && Z.empty());
}

TEST(GeometryCurves, ClosedSplineTangentAtTheJointFollowsItsNeighbours)
{
    // A square loop: by symmetry the tangent at a corner is parallel to next - previous.
    const std::vector<vec2> P = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    ASSERT_EQ(Y.size(), 4u);
    EXPECT_NEAR(cross(Y[0], P[1] - P[3]), 0.0f, kCurveTol);
    EXPECT_GT(dot(Y[0], P[1] - P[3]), 0.0f);
    MathExpect::ExpectNear(Z[3], Y[0]);
}

TEST(GeometryCurves, RepeatedPointsGiveAFiniteSegmentOnThatPoint)
{
    const std::vector<vec2> P = {{0, 0}, {2, 1}, {2, 1}, {5, 0}};
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    ASSERT_EQ(X.size(), 3u);
    for (float a = 0.0f; a <= 1.0f; a += 0.25f)
        MathExpect::ExpectNear(hermite(P[1], X[1], Y[1], Z[1], a), P[1], 1e-3f);
    for (std::size_t k = 0; k < X.size(); ++k) {
        EXPECT_TRUE(std::isfinite(Y[k].x) && std::isfinite(Y[k].y));
        EXPECT_TRUE(std::isfinite(Z[k].x) && std::isfinite(Z[k].y));
    }
}

TEST(GeometryCurves, BezierPolygonTracesTheSameSpline)
{
    const std::vector<std::vector<vec2>> polylines = {
        {{0, 0}, {1, 2}, {4, 2.5f}, {5, 0}, {9, -1}},
        {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, // closed
        {{-2, 1}, {3, 7}},
    };
    for (const std::vector<vec2>& P : polylines) {
        std::vector<vec2> polygon;
        ComputeCubicBezierControlPoint(P, polygon);
        ASSERT_EQ(polygon.size(), 3 * (P.size() - 1) + 1);
        std::vector<vec2> X, Y, Z;
        ComputeCubicSplineCoefficient(P, X, Y, Z);
        for (std::size_t k = 0; k + 1 < P.size(); ++k) {
            EXPECT_EQ(polygon[3 * k], P[k]);
            for (const float a : {0.1f, 0.35f, 0.5f, 0.8f})
                MathExpect::ExpectNear(bezier(&polygon[3 * k], a),
                                       hermite(P[k], X[k], Y[k], Z[k], a));
        }
        EXPECT_EQ(polygon.back(), P.back());
    }
    std::vector<vec2> polygon = {{1, 1}};
    ComputeCubicBezierControlPoint({}, polygon);
    EXPECT_TRUE(polygon.empty());
    ComputeCubicBezierControlPoint({{2, 3}}, polygon);
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0], vec2(2, 3));
}

TEST(GeometryCurves, NewIntervalReproducesTheCurveAlsoBeyondItsEnds)
{
    const std::vector<vec2> C = {{0, 0}, {1, 3}, {4, 3}, {6, -1}};
    struct Case {
        float t0, t1;
    };
    const Case cases[] = {{0.25f, 0.75f}, {-0.5f, 1.0f}, {0.0f, 1.5f},
                          {-0.3f, 1.2f},  {0.8f, 0.2f},  {0.0f, 1.0f}};
    for (const Case& c : cases) {
        std::vector<vec2> result;
        ASSERT_TRUE(ComputeCubicBezierControlPointsForNewInterval(C, 12.0f, c.t0, c.t1, result));
        ASSERT_EQ(result.size(), 4u);
        for (const float s : {0.0f, 0.3f, 0.5f, 0.9f, 1.0f})
            MathExpect::ExpectNear(bezier(result.data(), s),
                                   bezier(C.data(), c.t0 + s * (c.t1 - c.t0)));
    }
    std::vector<vec2> result = {{1, 1}};
    EXPECT_FALSE(ComputeCubicBezierControlPointsForNewInterval({{0, 0}, {1, 1}}, 1, 0, 1, result));
    EXPECT_TRUE(result.empty());
}

TEST(GeometryCurves, DatasetFitIsALeastSquaresCubicWithFixedEnds)
{
    // Points of a curve that is no cubic: the handles must zero the least-squares gradient at
    // chord-length parameters.
    std::vector<vec2> points;
    for (int i = 0; i <= 12; ++i) {
        const float a = static_cast<float>(i) / 12.0f;
        points.emplace_back(10 * a, 3 * std::sin(4 * a) + a * a);
    }
    std::vector<vec2> out;
    ASSERT_TRUE(ComputeCubicBezierControlPointsForDataset(points, out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], points.front());
    EXPECT_EQ(out[3], points.back());
    std::vector<float> t(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        t[i] = t[i - 1] + (points[i] - points[i - 1]).norm();
    vec2 gradient1(0, 0), gradient2(0, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float u = t[i] / t.back();
        const vec2 residual = bezier(out.data(), u) - points[i];
        gradient1 += residual * (3 * (1 - u) * (1 - u) * u);
        gradient2 += residual * (3 * (1 - u) * u * u);
    }
    MathExpect::ExpectNear(gradient1, vec2(0, 0), 1e-3f);
    MathExpect::ExpectNear(gradient2, vec2(0, 0), 1e-3f);
}

TEST(GeometryCurves, DatasetFitOfFewOrStraightPoints)
{
    std::vector<vec2> out;
    // Evenly spaced on a line: the exact straight cubic, handles at a third and two thirds.
    ASSERT_TRUE(ComputeCubicBezierControlPointsForDataset({{0, 0}, {1, 2}, {2, 4}, {3, 6}}, out));
    MathExpect::ExpectNear(out[1], vec2(1, 2));
    MathExpect::ExpectNear(out[2], vec2(2, 4));
    // One inner point: the curve passes through it at its chord-length parameter.
    const std::vector<vec2> three = {{0, 0}, {2, 2}, {4, 0}};
    ASSERT_TRUE(ComputeCubicBezierControlPointsForDataset(three, out));
    MathExpect::ExpectNear(bezier(out.data(), 0.5f), vec2(2, 2));
    // Two points: the straight segment.
    ASSERT_TRUE(ComputeCubicBezierControlPointsForDataset({{0, 0}, {3, 0}}, out));
    MathExpect::ExpectNear(out[1], vec2(1, 0));
    MathExpect::ExpectNear(out[2], vec2(2, 0));
    EXPECT_FALSE(ComputeCubicBezierControlPointsForDataset({}, out));
    EXPECT_TRUE(out.empty());
}

TEST(GeometryCurves, AngleAtTheMiddlePointCountsCounterClockwise)
{
    struct Case {
        const char* name;
        vec2 a, b, c;
        float expected;
    };
    const Case cases[] = {
        {"quarter turn", {1, 0}, {0, 0}, {0, 1}, 90.0f},
        {"three quarters", {1, 0}, {0, 0}, {0, -1}, 270.0f},
        {"half turn", {3, 2}, {1, 2}, {-4, 2}, 180.0f},
        {"same direction", {2, 0}, {0, 0}, {5, 0}, 0.0f},
        {"first on the middle", {0, 0}, {0, 0}, {5, 0}, 0.0f},
        // Interior angle at a corner of a counter-clockwise square: (next, corner, previous).
        {"square corner", {1, 1}, {1, 0}, {0, 0}, 90.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetAngleBetweenThreePointsInDegree(c.a, c.b, c.c), c.expected, 1e-4f) << c.name;
    // Just short of a full turn stays below 360.
    const float nearlyFull =
        GetAngleBetweenThreePointsInDegree(vec2(1, 0), vec2(0, 0), vec2(1, -1e-9f));
    EXPECT_GE(nearlyFull, 0.0f);
    EXPECT_LT(nearlyFull, 360.0f);
}

TEST(GeometryCurves, InterpolatedNormalIsAUnitBlend)
{
    const vec3 x(1, 0, 0), y(0, 2, 0);
    MathExpect::ExpectNear(ComputeInterpolatedNormal(x, y, 0.0f), x);
    MathExpect::ExpectNear(ComputeInterpolatedNormal(x, y, 1.0f), vec3(0, 1, 0));
    const float h = std::sqrt(0.5f);
    MathExpect::ExpectNear(ComputeInterpolatedNormal(x, vec3(0, 1, 0), 0.5f), vec3(h, h, 0));
    // Opposite normals meet at zero half way: a unit normal still comes back.
    const vec3 opposite = ComputeInterpolatedNormal(vec3(0, 0, 1), vec3(0, 0, -1), 0.5f);
    EXPECT_NEAR(opposite.norm(), 1.0f, kCurveTol);
    MathExpect::ExpectNear(ComputeInterpolatedNormal(vec3(0, 0, 0), vec3(0, 0, 0), 0.3f),
                           vec3(1, 0, 0));
}

} // namespace
