// Intersection and proximity queries of lines on tables of cases.
#include "LineTestSupport.h"

#include "geometry2d/LineList.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

namespace {

struct PairCase {
    const char* name;
    vec2 a0, a1, b0, b1;
    bool intersected;
    bool tooClose;
    std::vector<float> alphas;
};

} // namespace

TEST(LineQueriesTest, StraightPairsTable)
{
    const PairCase cases[] = {
        // Too close tests the end points of each segment against the other line, so a
        // crossing far from every end point is an intersection but not too close.
        {"crossing", {0, 0}, {10, 0}, {4, -5}, {4, 5}, true, false, {0.4f}},
        {"touching at an inner point", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true, true, {0.5f}},
        {"crossing at the very start", {0, 0}, {10, 0}, {0, -5}, {0, 5}, true, true, {0.0f}},
        {"end on end, separate points", {0, 0}, {10, 0}, {10, 0}, {10, 5}, true, true, {1.0f}},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, false, {}},
        {"parallel within 0.1", {0, 0}, {10, 0}, {0, 0.05f}, {10, 0.05f}, false, true, {}},
        {"collinear overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true, true, {}},
        {"apart", {0, 0}, {10, 0}, {12, -5}, {12, 5}, false, false, {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineBuilder b;
        Line* a = b.Straight(c.a0, c.a1);
        Line* other = b.Straight(c.b0, c.b1);
        EXPECT_EQ(a->IsIntersected(other, mat3(), mat3()), c.intersected);
        EXPECT_EQ(a->IsTooClose(other, mat3(), mat3()), c.tooClose);
        std::set<float> alphas;
        a->ComputeIntersectingAlphaList(other, mat3(), mat3(), alphas);
        EXPECT_EQ(std::vector<float>(alphas.begin(), alphas.end()), c.alphas);
    }
}

// Lines that only share a joint point (consecutive boundary lines) neither intersect nor
// come too close, whichever ends they share and whatever their kinds.
TEST(LineQueriesTest, SharedEndPointsAreNotIntersections)
{
    LineBuilder b;
    Point* p0 = b.MakePoint({0, 0});
    Point* p1 = b.MakePoint({10, 0});
    Point* p2 = b.MakePoint({10, 10});
    Point* p3 = b.MakePoint({20, 0});
    Line* first = b.Straight(p0, p1);
    Line* next = b.Straight(p1, p2);
    Line* sameEnd = b.Straight(p3, p1);
    Line* sameStart = b.Straight(p0, p2);
    Line* curveNext = b.Curve(p1, {{15, 8}}, p3, LINE_TYPE_QUADRATIC);
    Line* arcBack = b.Curve(p2, {{3, 8}}, p0, LINE_TYPE_ARC);
    const std::pair<Line*, Line*> pairs[] = {
        {first, next},     {first, sameEnd}, {first, sameStart}, {first, curveNext},
        {next, curveNext}, {first, arcBack}, {next, arcBack}};
    for (const auto& [x, y] : pairs) {
        EXPECT_FALSE(x->IsIntersected(y, mat3(), mat3()));
        EXPECT_FALSE(y->IsIntersected(x, mat3(), mat3()));
        EXPECT_FALSE(x->IsTooClose(y, mat3(), mat3()));
        EXPECT_FALSE(y->IsTooClose(x, mat3(), mat3()));
        EXPECT_TRUE(x->IsConnected(y));
    }
    EXPECT_FALSE(first->IsConnected(first));
    // Sharing a start point does not hide an overlap elsewhere.
    Line* along = b.Straight(p0, b.MakePoint({5, 0}));
    EXPECT_TRUE(first->IsIntersected(along, mat3(), mat3()) ||
                first->IsTooClose(along, mat3(), mat3()));
}

TEST(LineQueriesTest, CloseCrossingsAddOneAlpha)
{
    LineBuilder b;
    Line* a = b.Straight({0, 0}, {100000, 0});
    LineList crossing;
    crossing.push_back(b.Straight({50000, -1}, {50000, 1}));
    crossing.push_back(b.Straight({50000.5f, -1}, {50000.5f, 1}));
    std::set<float> alphas;
    a->ComputeIntersectingAlphaList(crossing, mat3(), mat3(), alphas);
    ASSERT_EQ(alphas.size(), 1u);
    EXPECT_NEAR(*alphas.begin(), 0.5f, 1e-5f);
}

TEST(LineQueriesTest, CurveCrossingAlphasAreArcLengthAlphas)
{
    LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    // The vertical x = 0 crosses the half circle at its top, alpha 0.5; x = 50 at 60 degrees.
    Line* vertical = b.Straight({0, -10}, {0, 200});
    Line* sixty = b.Straight({50, -10}, {50, 200});
    std::set<float> alphas;
    arc->ComputeIntersectingAlphaList(vertical, mat3(), mat3(), alphas);
    arc->ComputeIntersectingAlphaList(sixty, mat3(), mat3(), alphas);
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_NEAR(*alphas.begin(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(*alphas.rbegin(), 0.5f, 1e-4f);
}

TEST(LineQueriesTest, RayIntersectionsCountOnlyBeyondTheOtherLinesEnds)
{
    LineBuilder b;
    Line* target = b.Straight({0, 0}, {10, 0});
    Line* beyondEnd = b.Straight({5, 10}, {5, 5});   // extended beyond its end (5, 5)
    Line* beyondStart = b.Straight({5, 5}, {5, 10}); // extended beyond its start
    Line* crossing = b.Straight({5, -5}, {5, 5});    // the line itself crosses
    std::set<float> alphas;
    target->ComputeRayIntersectingAlphaList(beyondEnd, mat3(), mat3(), alphas);
    EXPECT_EQ(alphas, std::set<float>{0.5f});
    alphas.clear();
    target->ComputeRayIntersectingAlphaList(beyondStart, mat3(), mat3(), alphas);
    EXPECT_EQ(alphas, std::set<float>{0.5f});
    alphas.clear();
    target->ComputeRayIntersectingAlphaList(crossing, mat3(), mat3(), alphas);
    EXPECT_TRUE(alphas.empty());
}

struct ClosestCase {
    const char* name;
    vec2 query;
    vec2 closest;
    float alpha;
    float distance;
};

TEST(LineQueriesTest, ClosestPositionOnAStraightLine)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {10, 0});
    const ClosestCase cases[] = {
        {"above the middle", {4, 3}, {4, 0}, 0.4f, 3},
        {"before the start", {-3, 4}, {0, 0}, 0.0f, 5},
        {"beyond the end", {13, -4}, {10, 0}, 1.0f, 5},
        {"on the line", {7, 0}, {7, 0}, 0.7f, 0},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        vec2 closest;
        float alpha = -1.0f;
        EXPECT_NEAR(line->GetClosestPositionAndAlpha(c.query, closest, alpha), c.distance, 1e-5f);
        EXPECT_NEAR(alpha, c.alpha, 1e-6f);
        EXPECT_NEAR(closest.x, c.closest.x, 1e-5f);
        EXPECT_NEAR(closest.y, c.closest.y, 1e-5f);
    }
}

TEST(LineQueriesTest, ClosestPositionOnAnArcAgainstTheCircle)
{
    LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    for (double angle : {0.3, 1.0, 2.0, 2.9}) {
        SCOPED_TRACE(angle);
        // Near the curve, so that the nearest chord point lies on the radius through it.
        const vec2 outside(float(101 * std::cos(angle)), float(101 * std::sin(angle)));
        vec2 closest;
        float alpha = -1.0f;
        const float d = arc->GetClosestPositionAndAlpha(outside, closest, alpha);
        EXPECT_NEAR(d, 1.0f, 0.01f);
        EXPECT_NEAR(alpha, angle / M_PI, 1e-4);
        EXPECT_NEAR(closest.norm(), 100.0f, 0.01f);
    }
    // Under a transform the distance is measured after the transform.
    mat3 shift;
    shift(0, 2) = 1000.0f;
    vec2 closest;
    float alpha = 0.0f;
    EXPECT_NEAR(arc->GetClosestPositionAndAlpha({1000, 150}, shift, closest, alpha), 50.0f, 0.01f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
}

TEST(LineQueriesTest, CurveWithSingleDrawPointHasNoClosestPosition)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{5, 5}}, {10, 0}, LINE_TYPE_QUADRATIC);
    line->GetDrawCurvePoints().Delete(1ul);
    while (line->GetDrawCurvePoints().size() > 1)
        line->GetDrawCurvePoints().Delete(1ul);
    vec2 closest(7, 7);
    float alpha = 0.25f;
    EXPECT_EQ(line->GetClosestPositionAndAlpha({1, 1}, closest, alpha), FLT_MAX);
    EXPECT_EQ(closest, vec2(7, 7));
    EXPECT_EQ(alpha, 0.25f);
}

TEST(LineQueriesTest, RayAndLineMeetings)
{
    LineBuilder b;
    Line* straight = b.Straight({0, 0}, {10, 0});
    vec2 out;
    EXPECT_TRUE(straight->GetClosestPositionToLine({5, 5}, {5, 4}, out));
    EXPECT_EQ(out, vec2(5, 0));
    EXPECT_FALSE(straight->GetClosestPositionToLine({5, 5}, {5, 6}, out));   // behind the ray
    EXPECT_FALSE(straight->GetClosestPositionToLine({15, 5}, {15, 4}, out)); // past the end

    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    EXPECT_TRUE(arc->GetClosestPositionToLine({0, 0}, {0, 1}, out));
    EXPECT_NEAR(out.y, 100.0f, 0.01f);
    // A crossing within 0.1 of the ray's origin does not count.
    EXPECT_FALSE(arc->GetClosestPositionToLine({0, 99.95f}, {0, 101}, out));
    EXPECT_TRUE(arc->GetClosestPositionToRay({0, 0}, {0, 1}, out));
    EXPECT_NEAR(out.y, 100.0f, 0.01f);
}

TEST(LineQueriesTest, ShapeTests)
{
    LineBuilder b;
    Line* flat = b.Curve({0, 0}, {{50, 0}}, {100, 0}, LINE_TYPE_QUADRATIC);
    EXPECT_TRUE(flat->IsNearlyStraight());
    Line* bent = b.Curve({0, 0}, {{50, 5}}, {100, 0}, LINE_TYPE_QUADRATIC);
    EXPECT_FALSE(bent->IsNearlyStraight());
    EXPECT_FALSE(bent->IsSelfIntersecting());
    Line* loop = b.Curve({0, 0}, {{100, 100}, {-100, 100}}, {100, 0}, LINE_TYPE_BEZIER);
    EXPECT_TRUE(loop->IsSelfIntersecting());

    Line* line = b.Straight({0, 0}, {10, 0});
    EXPECT_TRUE(line->IsBothEnds({0.05f, 0}));
    EXPECT_FALSE(line->IsBothEnds({0.1f, 0}));
    EXPECT_TRUE(line->IsEndPosition({10, 0.09f}));
    EXPECT_FALSE(line->IsStartPosition({10, 0}));
    EXPECT_TRUE(line->IsClosestStartAndEndPoint(mat3(), 0.05f));
    EXPECT_FALSE(line->IsClosestStartAndEndPoint(mat3(), 0.5f));
    EXPECT_TRUE(bent->IsClosestAllPoint(mat3(), 0.0f));
}

TEST(LineQueriesTest, OneSidedCrossingsCountInsideASquare)
{
    LineBuilder b;
    Point* c[4] = {b.MakePoint({0, 0}), b.MakePoint({10, 0}), b.MakePoint({10, 10}),
                   b.MakePoint({0, 10})};
    std::vector<Line*> square;
    for (int i = 0; i < 4; ++i)
        square.push_back(b.Straight(c[i], c[(i + 1) % 4]));
    const auto count = [&](const vec2& p) {
        bool flag = false;
        int n = 0;
        for (Line* l : square)
            n += l->GetOneSidedCrossingXCount(p, flag);
        return n;
    };
    EXPECT_EQ(count({5, 5}) % 2, 1);
    EXPECT_EQ(count({15, 5}) % 2, 0);
    EXPECT_EQ(count({-5, 5}) % 2, 0);
}

TEST(LineQueriesTest, OverlappedSeamRanges)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {10, 0});
    line->GetOverlappedSeamRangeList() = {{0.3f, 0.9f, 4}, {0.5f, 0.9f, 7}};
    std::vector<int> out;
    line->AppendOverlappedSeamIndex({0.2f, 0.4f}, out);
    EXPECT_EQ(out, std::vector<int>{4});
}

TEST(LineQueriesTest, MinMaxCoversEndsAndCountedControlPoints)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{5, 20}, {8, -3}}, {10, 0}, LINE_TYPE_SPLINE);
    vec2 min, max;
    line->GetLineMinMax(min, max, mat3(), {}, {}, false, false);
    EXPECT_EQ(min, vec2(0, -3));
    EXPECT_EQ(max, vec2(10, 20));
}
