#include "mathsim/GeometryClosestPoints.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kClosestPointTol = 1e-5f;

TEST(GeometryClosestPoints, DistanceToSegmentIncludesEndsAndClampsBeyondThem)
{
    struct Case {
        vec2 a, b, p;
        float expected;
    };
    const Case cases[] = {
        {{0, 0}, {4, 0}, {7, 4}, 5.0f},   // beyond b: 3-4-5 from b, not 4 from the line
        {{0, 0}, {4, 0}, {-3, -4}, 5.0f}, // before a
        {{0, 0}, {4, 0}, {2, 3}, 3.0f},   // over the middle
        {{0, 0}, {4, 0}, {4, 0}, 0.0f},   // on an end
        {{0, 0}, {4, 0}, {1, 0}, 0.0f},   // on the segment
        {{1, 1}, {1, 1}, {4, 5}, 5.0f},   // zero-length segment: distance to its point
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetClosestDistanceOnLine(c.a, c.b, c.p), c.expected, kClosestPointTol);
}

TEST(GeometryClosestPoints, PositionOnLineIsTheInfiniteLinePointWithRawParameter)
{
    struct Case {
        vec2 a, b, p, point;
        float t;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {-2, 1}, {-2, 0}, -1.0f}, // before a: not clamped
        {{0, 0}, {2, 0}, {4, -1}, {4, 0}, 2.0f},   // beyond b
        {{1, 1}, {3, 3}, {3, 1}, {2, 2}, 0.5f},
        {{1, 1}, {1, 1}, {5, 5}, {1, 1}, 0.0f}, // zero length: the point a
    };
    for (const Case& c : cases) {
        float t = 99.0f;
        MathExpect::ExpectNear(GetClosestPositionOnLine(c.a, c.b, c.p, t), c.point);
        EXPECT_NEAR(t, c.t, kClosestPointTol);
    }
    // The ends give exactly 0 and 1, so callers' strict "0 < t < 1" tests are reliable.
    const vec2 a(0.3f, 7.1f), b(-4.7f, 2.9f);
    float t = -1.0f;
    GetClosestPositionOnLine(a, b, a, t);
    EXPECT_EQ(t, 0.0f);
    GetClosestPositionOnLine(a, b, b, t);
    EXPECT_EQ(t, 1.0f);
}

TEST(GeometryClosestPoints, PositionOnRayProjectsOntoTheWholeLine)
{
    // Behind the origin the projection is not clamped, so mirroring c + (c - p) works.
    const vec2 origin(1, 1), direction(1, 0), p(-3, 5);
    const vec2 c = GetClosestPositionOnRay(origin, direction, p);
    MathExpect::ExpectNear(c, vec2(-3, 1));
    MathExpect::ExpectNear(c + (c - p), vec2(-3, -3));
    // The direction's length does not matter.
    MathExpect::ExpectNear(GetClosestPositionOnRay(vec2(0, 0), vec2(0, 5), vec2(3, 4)), vec2(0, 4));
    MathExpect::ExpectNear(GetClosestPositionOnRay(vec2(2, 3), vec2(0, 0), vec2(9, 9)), vec2(2, 3));
}

TEST(GeometryClosestPoints, PointOnSegmentClampsAndPointOnLineDoesNot)
{
    const vec3 a(1, 2, 3), b(5, 2, 3);
    struct Case {
        vec3 q, onSegment;
        float tSegment;
        vec3 onLine;
        float rLine;
    };
    const Case cases[] = {
        {{-1, 4, 3}, {1, 2, 3}, 0.0f, {-1, 2, 3}, -0.5f},
        {{3, 2, 9}, {3, 2, 3}, 0.5f, {3, 2, 3}, 0.5f},
        {{7, 0, 3}, {5, 2, 3}, 1.0f, {7, 2, 3}, 1.5f},
    };
    for (const Case& c : cases) {
        float t = -9.0f;
        float r = -9.0f;
        MathExpect::ExpectNear(GetClosestPointOnSegment(a, b, c.q, t), c.onSegment);
        EXPECT_NEAR(t, c.tSegment, kClosestPointTol);
        MathExpect::ExpectNear(GetClosestPointOnLine(a, b, c.q, r), c.onLine);
        EXPECT_NEAR(r, c.rLine, kClosestPointTol);
    }
    float t = -9.0f;
    MathExpect::ExpectNear(GetClosestPointOnSegment(a, a, b, t), a);
    EXPECT_EQ(t, 0.0f);
}

TEST(GeometryClosestPoints, DistanceBetweenSegments)
{
    struct Case {
        const char* name;
        vec2 a, b, c, d;
        float expected;
    };
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 0.0f},
        {"parallel", {0, 0}, {4, 0}, {1, 2}, {3, 2}, 2.0f},
        {"collinear with a gap", {0, 0}, {1, 0}, {4, 0}, {6, 0}, 3.0f},
        {"collinear overlapping", {0, 0}, {3, 0}, {2, 0}, {6, 0}, 0.0f},
        {"touching T", {0, 0}, {4, 0}, {2, 0}, {2, 3}, 0.0f},
        {"lines cross outside", {0, 0}, {2, 0}, {3, 1}, {3, 5}, std::sqrt(2.0f)},
        {"zero-length second", {0, 0}, {4, 0}, {2, 3}, {2, 3}, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetClosestDistanceBetweenLines(c.a, c.b, c.c, c.d), c.expected,
                    kClosestPointTol)
            << c.name;
        EXPECT_NEAR(GetClosestDistanceBetweenLines(c.c, c.d, c.a, c.b), c.expected,
                    kClosestPointTol)
            << c.name << " (swapped)";
    }
}

TEST(GeometryClosestPoints, DistanceToTriangleWithWeightsOfTheClosestPoint)
{
    const vec3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    struct Case {
        const char* name;
        vec3 p;
        float distance;
        vec3 weights;
    };
    const Case cases[] = {
        {"above the face", {1, 2, 3}, 3.0f, {0.25f, 0.25f, 0.5f}},
        {"below the face", {1, 1, -2}, 2.0f, {0.5f, 0.25f, 0.25f}},
        {"beyond corner b", {6, -1, 0}, std::sqrt(5.0f), {0, 1, 0}},
        {"beyond edge b-c", {3, 3, 0}, std::sqrt(2.0f), {0, 0.5f, 0.5f}},
        {"beyond edge a-b", {1, -2, 1}, std::sqrt(5.0f), {0.75f, 0.25f, 0}},
        {"on corner a", {0, 0, 0}, 0.0f, {1, 0, 0}},
    };
    for (const Case& cs : cases) {
        vec3 weights;
        EXPECT_NEAR(GetClosestDistanceBetweenTriangleAndPoint(a, b, c, cs.p, weights), cs.distance,
                    kClosestPointTol)
            << cs.name;
        MathExpect::ExpectNear(weights, cs.weights);
    }
}

TEST(GeometryClosestPoints, DistanceToDegenerateTriangleUsesItsEdges)
{
    // Three collinear corners: the triangle is the segment from (0,0,0) to (4,0,0).
    const vec3 a(0, 0, 0), b(2, 0, 0), c(4, 0, 0);
    vec3 weights;
    const float distance =
        GetClosestDistanceBetweenTriangleAndPoint(a, b, c, vec3(3, 2, 0), weights);
    EXPECT_NEAR(distance, 2.0f, kClosestPointTol);
    const vec3 closest = a * weights.x + b * weights.y + c * weights.z;
    MathExpect::ExpectNear(closest, vec3(3, 0, 0));
    EXPECT_NEAR(weights.x + weights.y + weights.z, 1.0f, kClosestPointTol);
}

TEST(GeometryClosestPoints, LineToSegmentDistanceWithLineAndSegmentParameters)
{
    struct Case {
        const char* name;
        vec3 origin, direction, a, b;
        float distance;
        vec2 params;
    };
    const Case cases[] = {
        {"crossing over", {0, 0, 0}, {1, 0, 0}, {2, 1, -1}, {2, 1, 1}, 1.0f, {2.0f, 0.5f}},
        {"direction not unit", {0, 0, 0}, {2, 0, 0}, {2, 1, -1}, {2, 1, 1}, 1.0f, {1.0f, 0.5f}},
        {"behind the origin", {0, 0, 0}, {1, 0, 0}, {-3, 1, -1}, {-3, 1, 1}, 1.0f, {-3.0f, 0.5f}},
        {"segment clamped at a",
         {0, 0, 0},
         {1, 0, 0},
         {2, 1, 1},
         {2, 1, 3},
         std::sqrt(2.0f),
         {2.0f, 0.0f}},
        {"segment clamped at b",
         {0, 0, 0},
         {1, 0, 0},
         {2, 1, -3},
         {2, 1, -1},
         std::sqrt(2.0f),
         {2.0f, 1.0f}},
        {"parallel segment", {0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {5, 2, 0}, 2.0f, {1.0f, 0.0f}},
        {"zero-length segment", {0, 0, 0}, {1, 0, 0}, {3, 4, 0}, {3, 4, 0}, 4.0f, {3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        vec2 params(-99, -99);
        EXPECT_NEAR(GetLineToSegmentDistance(c.origin, c.direction, c.a, c.b, params), c.distance,
                    kClosestPointTol)
            << c.name;
        MathExpect::ExpectNear(params, c.params);
    }
}

TEST(GeometryClosestPoints, PointToLineDistanceParameterIsInUnitsOfTheDirection)
{
    float parameter = 0.0f;
    EXPECT_NEAR(GetPointToLineDistance(vec3(3, 4, 0), vec3(0, 0, 0), vec3(2, 0, 0), parameter),
                4.0f, kClosestPointTol);
    EXPECT_NEAR(parameter, 1.5f, kClosestPointTol); // foot (3, 0, 0) = point + 1.5 direction
    EXPECT_NEAR(GetPointToLineDistance(vec3(1, 2, 2), vec3(1, 0, 0), vec3(0, 0, -1), parameter),
                2.0f, kClosestPointTol);
    EXPECT_NEAR(parameter, -2.0f, kClosestPointTol);
    EXPECT_NEAR(GetPointToLineDistance(vec3(3, 4, 0), vec3(0, 0, 0), vec3(0, 0, 0), parameter),
                5.0f, kClosestPointTol);
    EXPECT_EQ(parameter, 0.0f);
}

TEST(GeometryClosestPoints, PositionAtGivenDistanceTakesTheSolutionAhead)
{
    struct Case {
        const char* name;
        vec2 p, a, b;
        float distance, expected;
    };
    const Case cases[] = {
        {"from a", {0, 0}, {0, 0}, {10, 0}, 4.0f, 0.4f},
        {"off the line", {2, 3}, {0, 0}, {10, 0}, 5.0f, 0.6f}, // x = 2 + 4, not 2 - 4
        {"exactly at b", {0, 0}, {0, 0}, {10, 0}, 10.0f, 1.0f},
        {"beyond b", {0, 0}, {0, 0}, {10, 0}, 20.0f, -1.0f},
        {"line out of reach", {5, 3}, {0, 0}, {10, 0}, 2.0f, -1.0f},
        {"zero-length segment", {0, 0}, {1, 1}, {1, 1}, 2.0f, -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ComputeClosestPosWithGivenDistance(c.p, c.a, c.b, c.distance), c.expected,
                    kClosestPointTol)
            << c.name;
}

TEST(GeometryClosestPoints, PerpendicularOfAnEdgeIsItsUnitLeftNormal)
{
    struct Case {
        vec2 a, b, expected;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {0, 1}},
        {{1, 1}, {1, 4}, {-1, 0}},
        {{0, 0}, {3, 4}, {-0.8f, 0.6f}},
        {{2, 2}, {2, 2}, {0, 0}}, // zero-length edge
    };
    for (const Case& c : cases) {
        MathExpect::ExpectNear(GetPerpendicularVectorToEdgeDirVec(c.a, c.b), c.expected);
        // The 3D form about +z agrees with the 2D form.
        const vec3 lifted = GetPerpendicularVectorToEdgeDirVec(
            vec3(c.a.x, c.a.y, 0), vec3(c.b.x, c.b.y, 0), vec3(0, 0, 1));
        MathExpect::ExpectNear(lifted, vec3(c.expected.x, c.expected.y, 0));
    }
    // Any normal length; the result is unit and perpendicular to both edge and normal.
    MathExpect::ExpectNear(
        GetPerpendicularVectorToEdgeDirVec(vec3(0, 0, 0), vec3(3, 0, 0), vec3(0, 5, 0)),
        vec3(0, 0, -1));
}

TEST(GeometryClosestPoints, PerpendicularPointSquaresOffTheCorner)
{
    const vec2 square[3] = {vec2(0, 0), vec2(1, 0), vec2(0, 1)};
    MathExpect::ExpectNear(GetPerpendicularPoint(square), vec2(1, 1));

    // A 60 degree corner: P - B is perpendicular to B - G and P - C to C - G.
    const vec2 g(1, 2);
    const vec2 three[3] = {g, g + vec2(3, 0), g + vec2(1, std::sqrt(3.0f))};
    const vec2 p = GetPerpendicularPoint(three);
    EXPECT_NEAR(dot(p - three[1], three[1] - g), 0.0f, 1e-4f);
    EXPECT_NEAR(dot(p - three[2], three[2] - g), 0.0f, 1e-4f);

    const vec2 collinear[3] = {vec2(0, 0), vec2(1, 1), vec2(2, 2)};
    MathExpect::ExpectNear(GetPerpendicularPoint(collinear), vec2(0, 0));
}

} // namespace
