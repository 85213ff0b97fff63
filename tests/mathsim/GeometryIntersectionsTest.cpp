#include "mathsim/GeometryIntersections.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr float kIntersectionTol = 1e-5f;

// Crossings of the ray from p along +x (or +y) with the closed polygon's edges.
int crossingCount(const std::vector<vec2>& polygon, const vec2& p, bool alongY, bool& ambiguous)
{
    int count = 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const vec2& s = polygon[k];
        const vec2& e = polygon[(k + 1) % polygon.size()];
        const bool crosses = alongY ? IsOneSidedCrossingY(s, e, p, ambiguous)
                                    : IsOneSidedCrossingX(s, e, p, ambiguous);
        count += crosses ? 1 : 0;
    }
    return count;
}

vec3 weighted(const vec3* corners, const vec3& w)
{
    return corners[0] * w.x + corners[1] * w.y + corners[2] * w.z;
}

TEST(GeometryIntersections, LinesCrossWithParametersFromTheFirstPoints)
{
    struct Case {
        const char* name;
        vec2 a, b, c, d;
        float s, t;
        vec2 x;
    };
    const Case cases[] = {
        {"inside both", {0, 0}, {2, 0}, {1, -1}, {1, 1}, 0.5f, 0.5f, {1, 0}},
        {"outside both", {0, 0}, {2, 0}, {3, 1}, {3, 2}, 1.5f, -1.0f, {3, 0}},
        {"at the first points", {1, 1}, {3, 3}, {1, 1}, {0, 2}, 0.0f, 0.0f, {1, 1}},
        {"at the second points", {0, 0}, {2, 2}, {4, 0}, {2, 2}, 1.0f, 1.0f, {2, 2}},
    };
    for (const Case& c : cases) {
        float s = -9.0f, t = -9.0f;
        ASSERT_TRUE(GetLineToLineInstersection(c.a, c.b, c.c, c.d, s, t)) << c.name;
        EXPECT_NEAR(s, c.s, kIntersectionTol) << c.name;
        EXPECT_NEAR(t, c.t, kIntersectionTol) << c.name;
        vec2 x;
        ASSERT_TRUE(GetLineToLineInstersection(c.a, c.b, c.c, c.d, x)) << c.name;
        MathExpect::ExpectNear(x, c.x);
    }
}

TEST(GeometryIntersections, ParallelOrDegenerateLinesDoNotCrossAndLeaveOutputs)
{
    struct Case {
        const char* name;
        vec2 a, b, c, d;
    };
    const Case cases[] = {
        {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}},
        {"parallel up to float rounding", {0, 0}, {3, 1}, {0.1f, 0.2f}, {3.1f, 1.2f}},
        {"collinear overlapping", {0, 0}, {4, 0}, {2, 0}, {6, 0}},
        {"zero-length first", {1, 1}, {1, 1}, {0, 0}, {2, 3}},
    };
    for (const Case& c : cases) {
        float s = 7.0f, t = 8.0f;
        vec2 x(5, 6);
        EXPECT_FALSE(GetLineToLineInstersection(c.a, c.b, c.c, c.d, s, t)) << c.name;
        EXPECT_FALSE(GetLineToLineInstersection(c.a, c.b, c.c, c.d, x)) << c.name;
        EXPECT_FALSE(GetSegToSegIntersection(c.a, c.b, c.c, c.d, s, t)) << c.name;
        EXPECT_FALSE(GetRayToRayInstersection(c.a, c.b, c.c, c.d, x)) << c.name;
        EXPECT_EQ(s, 7.0f);
        EXPECT_EQ(t, 8.0f);
        EXPECT_EQ(x, vec2(5, 6));
    }
}

TEST(GeometryIntersections, NearestPointsOfTwo3DLines)
{
    // Skew lines: nearest points (2, 0, 0) on the first and (2, 0, 1) on the second.
    vec2 st;
    ASSERT_TRUE(
        GetLineToLineIntersection(vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, -1, 1), vec3(0, 2, 0), st));
    MathExpect::ExpectNear(st, vec2(2.0f, 0.5f));
    // Meeting lines, parameters in units of each direction.
    ASSERT_TRUE(GetLineToLineIntersection(vec3(0, 5, 0), vec3(0, -2, 0), vec3(-1, 1, 0),
                                          vec3(4, 0, 0), st));
    MathExpect::ExpectNear(st, vec2(2.0f, 0.25f));

    vec2 untouched(3, 4);
    EXPECT_FALSE(GetLineToLineIntersection(vec3(0, 0, 0), vec3(1, 2, 3), vec3(5, 0, 0),
                                           vec3(-2, -4, -6), untouched));
    EXPECT_FALSE(GetLineToLineIntersection(vec3(0, 0, 0), vec3(0, 0, 0), vec3(5, 0, 0),
                                           vec3(0, 1, 0), untouched));
    EXPECT_EQ(untouched, vec2(3, 4));
}

TEST(GeometryIntersections, RaysCrossOnlyAheadOfBothStarts)
{
    struct Case {
        const char* name;
        vec2 c, d;
        bool crosses;
        float t, s;
    };
    // First ray from (0, 0) through (1, 0); second rays run along +y.
    const Case cases[] = {
        {"ahead of both", {3, -2}, {3, -1}, true, 3.0f, 2.0f},
        {"behind the first start", {-3, -2}, {-3, -1}, false, 0, 0},
        {"behind the second start", {3, 2}, {3, 3}, false, 0, 0},
        {"exactly at the first start", {0, -2}, {0, -1}, true, 0.0f, 2.0f},
    };
    const vec2 a(0, 0), b(1, 0);
    for (const Case& c : cases) {
        vec2 x(-7, -7);
        EXPECT_EQ(GetRayToRayInstersection(a, b, c.c, c.d, x), c.crosses) << c.name;
        float t = -7.0f, s = -7.0f;
        EXPECT_EQ(GetRayToRayInstersection(a, b, c.c, c.d, t, s), c.crosses) << c.name;
        if (!c.crosses)
            continue;
        MathExpect::ExpectNear(x, vec2(c.t, 0));
        EXPECT_NEAR(t, c.t, kIntersectionTol) << c.name;
        EXPECT_NEAR(s, c.s, kIntersectionTol) << c.name; // beyond the second point: still a ray
    }
}

TEST(GeometryIntersections, ClosedSegmentsCrossIncludingTouchingEnds)
{
    struct Case {
        const char* name;
        vec2 a, b, c, d;
        bool crosses;
        float t1, t2;
    };
    const Case cases[] = {
        {"cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 0.5f, 0.5f},
        {"T junction", {0, 0}, {4, 0}, {1, 0}, {1, 2}, true, 0.25f, 0.0f},
        {"end to end", {0, 0}, {1, 0}, {1, 0}, {2, 1}, true, 1.0f, 0.0f},
        {"lines cross beyond the first", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, 0, 0},
        {"lines cross beyond the second", {0, 0}, {4, 0}, {2, 1}, {2, 3}, false, 0, 0},
    };
    for (const Case& c : cases) {
        float t1 = -7.0f, t2 = -7.0f;
        EXPECT_EQ(GetSegToSegIntersection(c.a, c.b, c.c, c.d, t1, t2), c.crosses) << c.name;
        vec2 p(-7, -7);
        EXPECT_EQ(GetSegToSegIntersection(c.a, c.b, c.c, c.d, p), c.crosses) << c.name;
        if (!c.crosses)
            continue;
        EXPECT_NEAR(t1, c.t1, kIntersectionTol) << c.name;
        EXPECT_NEAR(t2, c.t2, kIntersectionTol) << c.name;
        MathExpect::ExpectNear(p, c.a + (c.b - c.a) * c.t1);
    }
    // A touch that double rounding could put a hair outside still counts: the shared end of
    // two edges given with awkward coordinates.
    const vec2 shared(0.1f, 0.7f);
    float t1 = 0, t2 = 0;
    EXPECT_TRUE(
        GetSegToSegIntersection(vec2(-3.3f, 1.9f), shared, shared, vec2(2.9f, -4.1f), t1, t2));
    EXPECT_NEAR(t1, 1.0f, 1e-6f);
    EXPECT_NEAR(t2, 0.0f, 1e-6f);
}

TEST(GeometryIntersections, OneSidedCrossingOfASingleSegment)
{
    struct Case {
        const char* name;
        vec2 start, end, position;
        bool crossesX, ambiguousX;
    };
    const Case cases[] = {
        {"crosses ahead", {2, -1}, {2, 1}, {0, 0}, true, false},
        {"crosses behind", {-2, -1}, {-2, 1}, {0, 0}, false, false},
        {"downward ahead", {2, 1}, {3, -1}, {0, 0}, true, false},
        {"start on the ray, end above", {2, 0}, {2, 1}, {0, 0}, true, true},
        {"start on the ray, end below", {2, 0}, {2, -1}, {0, 0}, false, true},
        {"along the ray", {1, 0}, {3, 0}, {0, 0}, false, true},
        {"position on the segment", {0, -1}, {0, 1}, {0, 0}, false, true},
        {"end on the ray's line behind", {-1, 0}, {-1, 1}, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        bool ambiguous = false;
        EXPECT_EQ(IsOneSidedCrossingX(c.start, c.end, c.position, ambiguous), c.crossesX) << c.name;
        EXPECT_EQ(ambiguous, c.ambiguousX) << c.name;
    }
    // The flag is only ever raised.
    bool ambiguous = true;
    IsOneSidedCrossingX(vec2(2, -1), vec2(2, 1), vec2(0, 0), ambiguous);
    EXPECT_TRUE(ambiguous);
}

TEST(GeometryIntersections, OneSidedCrossingCountParityTellsInsideFromOutside)
{
    const std::vector<vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<vec2> diamond = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
    // An outline with a spike touching y = 2 at (3, 2) and a horizontal edge on y = 2.
    const std::vector<vec2> notched = {{0, 0}, {6, 0}, {6, 2}, {5, 2},
                                       {5, 4}, {3, 2}, {1, 4}, {0, 4}};
    struct Case {
        const char* name;
        const std::vector<vec2>* polygon;
        vec2 p;
        bool inside, ambiguousX;
    };
    const Case cases[] = {
        {"square inside", &square, {1, 1}, true, false},
        {"square outside left", &square, {-1, 1}, false, false},
        {"square outside above", &square, {1, 5}, false, false},
        {"square at a corner's height", &square, {1, 4.5f}, false, false},
        {"diamond through the right corner", &diamond, {1, 2}, true, true},
        {"diamond through both side corners", &diamond, {-1, 2}, false, true},
        {"notched through spike and edge", &notched, {0.5f, 2}, true, true},
        {"notched in the notch", &notched, {3, 3}, false, false},
        {"notched inside beyond the edge", &notched, {5.5f, 1}, true, false},
    };
    for (const Case& c : cases) {
        for (const bool alongY : {false, true}) {
            bool ambiguous = false;
            const int count = crossingCount(*c.polygon, c.p, alongY, ambiguous);
            EXPECT_EQ(count % 2 == 1, c.inside) << c.name << (alongY ? " (+y)" : " (+x)");
            if (!alongY) {
                EXPECT_EQ(ambiguous, c.ambiguousX) << c.name;
            }
        }
    }
}

TEST(GeometryIntersections, SegmentAgainstPlane)
{
    // Plane z = 1: n = (0, 0, 1), d = -1.
    const vec3 n(0, 0, 1);
    const float d = -1.0f;
    struct Case {
        const char* name;
        vec3 a, b;
        bool meets;
        float t;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {0, 0, 4}, true, 0.25f},
        {"crossing downwards", {2, 0, 3}, {2, 0, -1}, true, 0.5f},
        {"touching at b", {0, 0, -1}, {0, 0, 1}, true, 1.0f},
        {"touching at a", {0, 0, 1}, {0, 0, 5}, true, 0.0f},
        {"lying in the plane", {0, 0, 1}, {3, 0, 1}, true, 0.0f},
        {"short of the plane", {0, 0, -3}, {0, 0, 0.5f}, false, 0},
        {"parallel beside it", {0, 0, 2}, {3, 0, 2}, false, 0},
    };
    for (const Case& c : cases) {
        vec3 point(9, 9, 9);
        float t = -9.0f;
        EXPECT_EQ(CalculateIntersectionPointWithLineSegmentAndPlane(n, d, c.a, c.b, point, t),
                  c.meets)
            << c.name;
        if (!c.meets)
            continue;
        EXPECT_NEAR(t, c.t, kIntersectionTol) << c.name;
        MathExpect::ExpectNear(point, c.a + (c.b - c.a) * c.t);
        EXPECT_NEAR(dot(n, point) + d, 0.0f, kIntersectionTol) << c.name;
    }
    vec3 point;
    float t = 0;
    EXPECT_FALSE(CalculateIntersectionPointWithLineSegmentAndPlane(
        vec3(0, 0, 0), 0.0f, vec3(0, 0, 0), vec3(1, 1, 1), point, t));
}

TEST(GeometryIntersections, TrianglePlaneSectionAsBarycentricEnds)
{
    // Plane z = 0; each case lifts the corners (0,0), (4,0), (0,4) to the given heights.
    struct Case {
        const char* name;
        float z0, z1, z2;
        int count;
    };
    const Case cases[] = {
        {"cut, corner 0 alone", -1, 1, 1, 2},  {"cut, corner 1 alone", 2, -2, 1, 2},
        {"cut through corner 0", 0, -1, 1, 2}, {"edge 0-1 in the plane", 0, 0, 3, 2},
        {"touching corner 2", 1, 2, 0, 1},     {"all above", 1, 2, 3, 0},
        {"all below", -1, -2, -3, 0},          {"lying in the plane", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const vec3 corners[3] = {vec3(0, 0, c.z0), vec3(4, 0, c.z1), vec3(0, 4, c.z2)};
        vec3 out[2] = {vec3(-1, -1, -1), vec3(-1, -1, -1)};
        const float d = 0.0f;
        ASSERT_EQ(CalculateIntersectionPointsWithTriangleAndPlane(corners, vec3(0, 0, 1), d, out),
                  c.count)
            << c.name;
        if (c.count == 0)
            continue;
        for (const vec3& w : out) {
            // Each end is a point of the triangle's boundary on the plane.
            EXPECT_NEAR(w.x + w.y + w.z, 1.0f, kIntersectionTol) << c.name;
            EXPECT_TRUE(w.x == 0.0f || w.y == 0.0f || w.z == 0.0f) << c.name;
            EXPECT_GE(std::min(w.x, std::min(w.y, w.z)), 0.0f) << c.name;
            EXPECT_NEAR(weighted(corners, w).z, 0.0f, kIntersectionTol) << c.name;
        }
        if (c.count == 1)
            EXPECT_EQ(out[0], out[1]) << c.name;
        else
            EXPECT_NE(out[0], out[1]) << c.name;
    }
}

TEST(GeometryIntersections, RayTriangleHitIsBarycentricPairAndRayParameter)
{
    const vec3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    struct Case {
        const char* name;
        vec3 origin, direction;
        bool wholeLine, hits;
        vec3 hit;
    };
    const Case cases[] = {
        {"from above", {0.25f, 0.5f, 5}, {0, 0, -1}, false, true, {0.25f, 0.5f, 5}},
        {"direction not unit", {0.25f, 0.5f, 5}, {0, 0, -2}, false, true, {0.25f, 0.5f, 2.5f}},
        {"back face", {0.25f, 0.5f, -5}, {0, 0, 1}, false, true, {0.25f, 0.5f, 5}},
        {"behind the origin", {0.25f, 0.5f, -5}, {0, 0, -1}, false, false, {}},
        {"behind, whole line", {0.25f, 0.5f, -5}, {0, 0, -1}, true, true, {0.25f, 0.5f, -5}},
        {"on corner a", {0, 0, 3}, {0, 0, -1}, false, true, {0, 0, 3}},
        {"on edge b-c", {0.5f, 0.5f, 3}, {0, 0, -1}, false, true, {0.5f, 0.5f, 3}},
        {"outside", {0.75f, 0.75f, 3}, {0, 0, -1}, false, false, {}},
        {"parallel to the plane", {-1, 0.2f, 0}, {1, 0, 0}, false, false, {}},
        {"zero direction", {0.2f, 0.2f, 1}, {0, 0, 0}, false, false, {}},
    };
    for (const Case& cs : cases) {
        vec3 hit(-9, -9, -9);
        EXPECT_EQ(DetectCollisionRayToTriangle(a, b, c, cs.origin, cs.direction, hit, cs.wholeLine),
                  cs.hits)
            << cs.name;
        if (cs.hits)
            MathExpect::ExpectNear(hit, cs.hit);
    }
    vec3 hit;
    EXPECT_FALSE(
        DetectCollisionRayToTriangle(a, b, vec3(2, 0, 0), vec3(0.5f, 0, 1), vec3(0, 0, -1), hit));
}

TEST(GeometryIntersections, RayTriangleIndexFormAndSharedEdges)
{
    // Two triangles sharing the edge 1-2, with awkward coordinates.
    const vec3 positions[4] = {vec3(0.1f, 0.2f, 0.3f), vec3(1.7f, 0.4f, 0.2f),
                               vec3(0.5f, 1.9f, 0.1f), vec3(2.2f, 2.1f, 0.4f)};
    const unsigned int indices[6] = {0, 1, 2, 1, 3, 2};
    const vec3 direction(0.05f, -0.1f, -1.0f);
    for (int k = 0; k <= 20; ++k) {
        const float f = static_cast<float>(k) / 20.0f;
        const vec3 onEdge = positions[1] * (1.0f - f) + positions[2] * f;
        const vec3 origin = onEdge - direction * 4.0f;
        vec3 first, second;
        const bool hitsFirst =
            DetectCollisionRayToTriangle(positions, indices, 0, origin, direction, first);
        const bool hitsSecond =
            DetectCollisionRayToTriangle(positions, indices, 1, origin, direction, second);
        EXPECT_TRUE(hitsFirst || hitsSecond) << "ray through the shared edge at " << f;
        if (hitsFirst) {
            const vec3 point = positions[0] * (1 - first.x - first.y) + positions[1] * first.x +
                               positions[2] * first.y;
            MathExpect::ExpectNear(point, origin + direction * first.z, 1e-4f);
        }
    }
    // The index form reads the corners of the given triangle.
    vec3 direct, indexed;
    const vec3 origin(1.5f, 1.5f, 3.0f);
    ASSERT_TRUE(DetectCollisionRayToTriangle(positions[1], positions[3], positions[2], origin,
                                             vec3(0, 0, -1), direct));
    ASSERT_TRUE(
        DetectCollisionRayToTriangle(positions, indices, 1, origin, vec3(0, 0, -1), indexed));
    EXPECT_EQ(direct, indexed);
}

} // namespace
