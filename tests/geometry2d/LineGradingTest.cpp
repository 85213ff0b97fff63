// Grading of draw points per size, notches of linked lines, overlap and nearness tests.
#include "LineTestSupport.h"

#include "annotation/Notch.h"
#include "geometry2d/PointList.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

TEST(LineGradingTest, DrawPointsFollowTheSizeOffsetsOfTheirKnots)
{
    LineBuilder b;
    // Size 1 moves the start 10 mm to the right; the control point and the end stay.
    Point* start = b.MakePoint({0, 0});
    Point* end = b.MakePoint({1000, 0});
    start->SetGradingPosition({{0, 0}, {10, 0}});
    end->SetGradingPosition({{1000, 0}, {1000, 0}});
    Line line(start, end, nullptr, {{500, 0}}, {{{500, 0}, {500, 0}}}, LINE_TYPE_QUADRATIC, false,
              CombinationGID(), CombinationGID(), CombinationGID());
    line.UpdateGradingForDrawPoint();
    const PointList& draw = line.GetDrawCurvePoints();
    ASSERT_EQ(draw.size(), 20u);
    const float knot = line.GetCurveControlPointAlpha(0);
    EXPECT_NEAR(knot, 0.5f, 1e-5f);
    for (size_t i = 0; i < draw.size(); ++i) {
        const float alpha = line.GetDrawCurvePointAlpha(int(i));
        ASSERT_EQ(draw[i]->GetGradingPositionList().size(), 2u) << i;
        const vec2 size1 = draw[i]->GetSizeSpecificPosition(1);
        // Linear from +10 at the start to 0 at the control point, then 0 to the end.
        const float expected = alpha <= knot ? 10.0f * (1.0f - alpha / knot) : 0.0f;
        EXPECT_NEAR(size1.x - draw[i]->GetPosition().x, expected, 1e-3f) << i;
        EXPECT_EQ(draw[i]->GetSizeSpecificPosition(0), draw[i]->GetPosition());
    }
}

TEST(LineGradingTest, UngradedEndPointsLeaveDrawPointsAlone)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{500, 300}}, {1000, 0}, LINE_TYPE_QUADRATIC);
    line->GetDrawCurvePoints()[3]->SetGradingPosition({{1, 2}, {3, 4}, {5, 6}});
    line->UpdateGradingForDrawPoint();
    EXPECT_EQ(line->GetDrawCurvePoints()[3]->GetGradingPositionList().size(), 3u);
    EXPECT_EQ(line->GetDrawCurvePointAlpha(-1), 0.0f);
    EXPECT_EQ(line->GetDrawCurvePointAlpha(1000), 0.0f);
    line->ResetGradingRuleForDrawCurvePoint(2);
    EXPECT_EQ(line->GetDrawCurvePoints()[3]->GetGradingPositionList().size(), 2u);
}

TEST(LineGradingTest, GradingPositionsOnALineAddBothEndOffsets)
{
    LineBuilder b;
    Point* start = b.MakePoint({0, 0});
    Point* end = b.MakePoint({10, 0});
    start->SetGradingPosition({{0, 0}, {1, 0}, {2, 0}});
    end->SetGradingPosition({{10, 0}, {10, 3}});
    Line* line = b.Straight(start, end);
    std::vector<vec2> out{{9, 9}};
    line->GetGradingPositionListOnLine({5, 5}, 0.5f, out);
    EXPECT_EQ(out, (std::vector<vec2>{{5, 5}, {6, 8}}));
}

// Three instance lines with three notches each; one copy has a different count.
class LinkedNotchesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        for (Line*& l : lines) {
            l = b.Straight({0, 0}, {100, 0});
            for (float alpha : {0.2f, 0.5f, 0.8f})
                l->AddNotch(alpha);
        }
        odd = b.Straight({0, 0}, {100, 0});
        odd->AddNotch(0.5f);
        lines[0]->LinkInstance(lines[1]);
        lines[0]->LinkInstance(lines[2]);
        lines[0]->LinkInstance(odd);
    }
    void TearDown() override { lines[0]->UnlinkInstance(true); }
    LineBuilder b;
    Line* lines[3] = {};
    Line* odd = nullptr;
};

TEST_F(LinkedNotchesTest, LinkedNotchesSkipCopiesWithAnotherCount)
{
    std::vector<Notch*> linked;
    lines[0]->GetLinkedNotchs(lines[0]->GetNotchList()[1], linked);
    ASSERT_EQ(linked.size(), 3u);
    EXPECT_EQ(linked[0], lines[0]->GetNotchList()[1]);
    for (Notch* n : linked)
        EXPECT_FLOAT_EQ(n->GetAlpha(), 0.5f);
}

TEST_F(LinkedNotchesTest, DeletingASelectedNotchRemovesItFromEveryCopy)
{
    EXPECT_FALSE(lines[0]->IsRelatedNotchSelected());
    lines[1]->GetNotchList()[2]->ForceSelect();
    EXPECT_TRUE(lines[0]->IsRelatedNotchSelected());
    EXPECT_TRUE(lines[0]->DeletedSelectedNotch());
    for (Line* l : lines) {
        ASSERT_EQ(l->GetNotchList().size(), 2u);
        EXPECT_FLOAT_EQ(l->GetNotchList()[1]->GetAlpha(), 0.5f);
    }
    EXPECT_EQ(odd->GetNotchList().size(), 1u);
    Line* bare = b.Straight({0, 0}, {1, 0});
    EXPECT_FALSE(bare->DeletedSelectedNotch());
}

TEST(LineGradingTest, NotchPositionFollowsItsLine)
{
    LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    Notch* notch = arc->AddNotch(0.5f);
    EXPECT_NEAR(notch->GetPosition().y, 100.0f, 0.01f);
    notch->SetAlpha(std::nanf(""));
    EXPECT_EQ(notch->GetAlpha(), 0.0f);
}

TEST(LineGradingTest, NearControlPoints)
{
    LineBuilder b;
    Line* spline = b.Curve({0, 0}, {{30, 20}, {60, 20}}, {90, 0}, LINE_TYPE_SPLINE);
    EXPECT_EQ(spline->GetNearControlPoint(vec2(30.5f, 20.0f)), spline->GetControlPointList()[0]);
    EXPECT_EQ(spline->GetNearControlPoint(vec2(30, 20.56f)), nullptr);
    EXPECT_EQ(spline->GetNearControlPoint(0.01f), spline->GetControlPointList()[0]);
    EXPECT_EQ(spline->GetNearControlPoint(0.9f), spline->GetControlPointList()[1]);
    EXPECT_EQ(spline->GetNearPoint({0.05f, 0}, 0.1f), spline->GetStartPt());
    EXPECT_EQ(spline->GetNearPoint({90, 0.05f}, 0.1f), spline->GetEndPt());
    Line* straight = b.Straight({0, 0}, {1, 0});
    EXPECT_EQ(straight->GetNearControlPoint(0.5f), nullptr);
}

TEST(LineGradingTest, OverlapTests)
{
    LineBuilder b;
    Line* base = b.Straight({0, 0}, {100, 0});
    EXPECT_TRUE(base->IsOverlapped(b.Straight({10, 0.05f}, {50, -0.05f})));
    EXPECT_FALSE(base->IsOverlapped(b.Straight({10, 0.05f}, {50, 0.2f})));
    EXPECT_TRUE(base->IsOverlapped({100.05f, 0}, {200, 50}, mat3()));
    EXPECT_FALSE(base->IsOverlapped({101, 0}, {200, 50}, mat3()));
    EXPECT_TRUE(base->IsOnLine({40, 0.09f}));
    EXPECT_FALSE(base->IsOnLine({40, 0.11f}));

    // A bump that leaves the base after two draw points near it.
    Line* bump = b.Curve({0, 0.05f}, {{150, 200}}, {300, 300}, LINE_TYPE_QUADRATIC);
    EXPECT_FALSE(base->IsOverlappedForCurve(bump, mat3()));
    Line* along = b.Curve({0, 0.05f}, {{50, 0.05f}}, {100, 0.05f}, LINE_TYPE_QUADRATIC);
    Line* longer = b.Curve({0, 0.05f}, {{300, 0.05f}}, {600, 0.05f}, LINE_TYPE_QUADRATIC);
    EXPECT_EQ(along->GetDrawCurvePoints().size(), 2u);
    EXPECT_FALSE(base->IsOverlappedForCurve(along, mat3()));
    EXPECT_TRUE(b.Straight({0, 0}, {600, 0})->IsOverlappedForCurve(longer, mat3()));
}

TEST(LineGradingTest, RayHitsAndSimilarity)
{
    LineBuilder b;
    Line* base = b.Straight({0, 0}, {100, 0});
    vec2 hit;
    EXPECT_TRUE(base->IsLineToRayInstersection({50, 20}, {50, 10}, mat3(), mat3(), hit));
    EXPECT_EQ(hit, vec2(50, 0));
    EXPECT_FALSE(base->IsLineToRayInstersection({50, 20}, {50, 30}, mat3(), mat3(), hit));
    EXPECT_FALSE(base->IsLineToRayInstersection({50, 0}, {50, 10}, mat3(), mat3(), hit));

    Line* parallel = b.Straight({0, 3}, {100, 3});
    EXPECT_NEAR(base->ComputeLineSimilarity(0.0f, 0.0f, parallel, mat3(), mat3()), 3.0f, 1e-5f);
    EXPECT_NEAR(base->ComputeLineSimilarity(0.0f, 0.0f, base, mat3(), mat3()), 0.0f, 1e-6f);
}

TEST(LineGradingTest, HandlesAndSelection)
{
    LineBuilder b;
    Line* bezier = b.Curve({0, 0}, {{3, 3}, {7, 3}}, {10, 0}, LINE_TYPE_BEZIER);
    bezier->GetControlPointList()[1]->setHandleBindedExceptInstance(true);
    EXPECT_EQ(bezier->SelectHandlePoint(0, true, false), bezier->GetControlPointList()[0]);
    EXPECT_TRUE(bezier->GetControlPointList()[0]->IsSelected());
    EXPECT_EQ(bezier->SelectHandlePoint(1, false, false), nullptr);
    EXPECT_EQ(bezier->SelectHandlePoint(2, false, false), nullptr);
    EXPECT_FALSE(bezier->IsAllPointSelected());
    bezier->GetStartPt()->ForceSelect();
    bezier->GetEndPt()->ForceSelect();
    bezier->GetControlPointList()[1]->ForceSelect();
    EXPECT_TRUE(bezier->IsAllPointSelected());
}

TEST(LineGradingTest, ConnectedMeshSubset)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {30, 0});
    line->GetMeshPointIndexList() = {4, 5, 6, 7};
    line->GetMeshPointAlphaList() = {0.0f, 0.25f, 0.5f, 1.0f};
    float alpha = 0.0f;
    line->GetStartAlphaIfConnectedSubset({6, 5, 99}, 2, alpha);
    EXPECT_EQ(alpha, 0.25f);
    line->GetStartAlphaIfConnectedSubset({4, 6}, 2, alpha);
    EXPECT_EQ(alpha, -1.0f);
    line->GetStartAlphaIfConnectedSubset({5, 6, 7}, 2, alpha);
    EXPECT_EQ(alpha, -1.0f);
}
