// Line operations of the pattern editing commands.
#include "LineTestSupport.h"

#include "annotation/Notch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

namespace {

// A curved line whose draw points are exactly the given polyline.
Line* WithDrawPoints(LineBuilder& b, std::vector<vec2> polyline)
{
    Line* line = b.Curve(polyline.front(), {{50, 50}}, polyline.back(), LINE_TYPE_QUADRATIC);
    line->DeleteDrawCurvePointList();
    line->MakeDrawCurvePoints(polyline);
    line->UpdateCurveAlpha(mat3());
    return line;
}

TEST(LineEditingTest, LeastAngleIndexFindsTheSharpestBendInTheWindow)
{
    LineBuilder b;
    int index = 7;
    WithDrawPoints(b, {{0, 0}, {100, 0}})->GetLeastAngleIndex(0.0f, 1.0f, index);
    EXPECT_EQ(index, -1);
    WithDrawPoints(b, {{0, 0}, {10, 0}, {20, 0}, {30, 0}})->GetLeastAngleIndex(0.0f, 1.0f, index);
    EXPECT_EQ(index, -1); // every angle is 180
    Line* bent = WithDrawPoints(b, {{0, 0}, {10, 0}, {20, 0}, {30, 20}, {40, 20}, {50, 20}});
    bent->GetLeastAngleIndex(0.0f, 1.0f, index);
    EXPECT_TRUE(index == 2 || index == 3);
    const int sharpest = index;
    // Outside the window the bend is not seen.
    const float alpha = bent->GetDrawCurvePointAlphaList()[size_t(sharpest)];
    bent->GetLeastAngleIndex(alpha + 0.01f, 1.0f, index);
    EXPECT_NE(index, sharpest);
}

TEST(LineEditingTest, InsertCurvePointAlphasStayInsideThePiece)
{
    LineBuilder b;
    Line* spline = b.Curve({0, 0}, {{40, 0}, {50, 40}, {60, 0}}, {100, 0}, LINE_TYPE_SPLINE);
    std::set<float> alphas;
    EXPECT_FALSE(spline->GetInsertCurvePointAlphaList(0, 0.5f, 1.0f, alphas));
    EXPECT_FALSE(spline->GetInsertCurvePointAlphaList(4, 0.5f, 1.0f, alphas));
    EXPECT_TRUE(alphas.empty());
    // Cut just before the peak (point 2), keeping the part towards the end.
    vec2 closest;
    float peak = 0.0f;
    spline->GetClosestPositionAndAlpha(vec2(50, 40), closest, peak);
    const float cut = peak - 0.05f;
    ASSERT_TRUE(spline->GetInsertCurvePointAlphaList(2, cut, 1.0f, alphas));
    ASSERT_FALSE(alphas.empty());
    for (float a : alphas) {
        EXPECT_GT(a, cut);
        EXPECT_LT(a, 1.0f);
    }
}

TEST(LineEditingTest, SnappingCandidatesFollowTheBezierHandles)
{
    LineBuilder b;
    struct Case {
        vec2 h0, h1;
        bool sameSide;
    } cases[] = {{{20, 40}, {80, 40}, true}, {{20, 40}, {80, -40}, false}};
    for (const Case& c : cases) {
        Line* line = b.Curve({0, 0}, {c.h0, c.h1}, {100, 0}, LINE_TYPE_BEZIER);
        const vec2 s(0, 0), e(100, 0);
        const vec2 P = c.sameSide ? c.h0 : s * 0.25f + c.h0 * 0.5f + c.h1 * 0.25f;
        const vec2 Q = c.sameSide ? c.h1 : c.h0 * 0.25f + c.h1 * 0.5f + e * 0.25f;
        vec2 CP, CQ;
        float aP = 0, aQ = 0;
        line->GetClosestPositionAndAlpha(P, CP, aP);
        line->GetClosestPositionAndAlpha(Q, CQ, aQ);
        std::vector<vec2> out;
        line->GetCandidateSplineControlPointOnSnappingInnerShapePoint(out);
        ASSERT_GE(out.size(), 2u) << c.sameSide;
        EXPECT_EQ(out.front(), CP);
        EXPECT_EQ(out.back(), CQ);
    }
    Line* spline = b.Curve({0, 0}, {{30, 20}, {70, 20}}, {100, 0}, LINE_TYPE_SPLINE);
    std::vector<vec2> out;
    spline->GetCandidateSplineControlPointOnSnappingInnerShapePoint(out);
    EXPECT_EQ(out, (std::vector<vec2>{{30, 20}, {70, 20}}));
}

TEST(LineEditingTest, IntersectionVectors)
{
    std::pair<vec2, vec2> out;
    EXPECT_FALSE(Line::GetIntersectionVectors2D({1, 0}, {0, 3}, true, out));
    EXPECT_NEAR(out.first.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out.first.y, 1.0f, 1e-6f);
    EXPECT_NEAR(out.second.norm(), 0.0f, 1e-6f);
    Line::GetIntersectionVectors2D({1, 0}, {1, 0.01f}, true, out);
    EXPECT_NEAR(out.first.norm(), 2.0f, 1e-5f);
    const vec2 wide(std::cos(2.0944f), std::sin(2.0944f)); // 120 degrees
    EXPECT_TRUE(Line::GetIntersectionVectors2D({1, 0}, wide, true, out));
    EXPECT_FALSE(Line::GetIntersectionVectors2D({1, 0}, wide, false, out));
    std::pair<vec3, vec3> out3;
    Line::GetIntersectionVectors3D({1, 0, 0}, {0, 0, 2}, true, out3);
    EXPECT_NEAR(out3.first.z, 1.0f, 1e-6f);
}

TEST(LineEditingTest, NotchPositionsAreListedOnce)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {100, 0});
    line->AddNotch(0.25f);
    line->AddNotch(0.25f);
    line->AddNotch(0.5f);
    std::vector<vec2> out;
    line->GetNotchPositionList(out);
    EXPECT_EQ(out, (std::vector<vec2>{{25, 0}, {50, 0}}));
    line->GetNotchPositionList(out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(LineEditingTest, NotchDirectionFollowsTheCurve)
{
    LineBuilder b;
    Line* straight = b.Straight({0, 0}, {0, 50});
    EXPECT_EQ(straight->GetNotchLineDirectionFromAlpha(0.3f), vec2(0, 1));
    Line* bent = WithDrawPoints(b, {{0, 0}, {10, 0}, {20, 10}, {20, 20}, {20, 30}});
    EXPECT_EQ(bent->GetNotchLineDirectionFromAlpha(0.0f), vec2(1, 0));
    EXPECT_EQ(bent->GetNotchLineDirectionFromAlpha(1.0f), vec2(0, 1));
}

TEST(LineEditingTest, RefreshDXFRebuildsTheLine)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{50, 20}}, {100, 0}, LINE_TYPE_QUADRATIC);
    Point* s = b.MakePoint({0, 10});
    Point* e = b.MakePoint({80, 10});
    line->RefreshDXF(s, e, {}, mat3(), nullptr);
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_STRAIGHT);
    EXPECT_EQ(line->GetStartPt(), s);
    EXPECT_EQ(line->GetPureControlPointCount(), 0u);
    mat3 up;
    up[7] = 5.0f;
    line->RefreshDXF(s, e, {{20, 20}, {60, 20}}, up, nullptr);
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_SPLINE);
    ASSERT_EQ(line->GetPureControlPointCount(), 2u);
    EXPECT_EQ(line->GetControlPointList()[1]->GetPosition(), vec2(60, 25));
    EXPECT_FALSE(line->GetDrawCurvePoints().empty());
    PointList owner(true);
    line->RefreshDXF(s, e, {{40, 30}}, mat3(), &owner);
    ASSERT_EQ(owner.size(), 1u);
    EXPECT_EQ(line->GetControlPointList()[0], owner[0]);
    EXPECT_FALSE(line->GetControlPointList().OwnsElements());
    line->ClearControlPointList(false); // owner deletes the point
}

} // namespace
