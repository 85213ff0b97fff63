// The line data model, its control points, kinds, links and selection.
#include "LineTestSupport.h"

#include "annotation/Notch.h"
#include "geometry2d/PointList.h"
#include "scene/SymmetryPairVector.h"
#include "scene/Transformer2D.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

TEST(LineTest, CurvedConstructorWithoutControlPositionsIsStraight)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {}, {10, 0}, LINE_TYPE_SPLINE);
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_STRAIGHT);
    EXPECT_TRUE(line->GetDrawCurvePoints().empty());
    EXPECT_EQ(line->GetControlPointCount(), 0u);
}

TEST(LineTest, DefaultsOfANewLine)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {10, 0});
    EXPECT_FALSE(line->IsRubberBand());
    EXPECT_FLOAT_EQ(line->GetRubberBandRatio(), 0.8f);
    EXPECT_FLOAT_EQ(line->GetRubberBandK(), 1e7f);
    EXPECT_FLOAT_EQ(line->GetSeamTapingWidth(), 10.0f);
    EXPECT_TRUE(line->IsLineSideGeometry());
    EXPECT_EQ(line->GetSideRadius(), 100);
    EXPECT_FALSE(line->IsLinePin());
    EXPECT_FALSE(line->IsCut());
}

TEST(LineTest, BezierCountsAtMostTwoControlPoints)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{1, 1}, {2, 1}, {3, 0}, {4, -1}}, {6, 0}, LINE_TYPE_BEZIER);
    EXPECT_EQ(line->GetControlPointCount(), 2u);
    EXPECT_EQ(line->GetPureControlPointCount(), 4u);
    EXPECT_EQ(line->GetTotalPointSize(), 4u);
    EXPECT_EQ(line->GetPureTotalPointSize(), 6u);
    EXPECT_EQ(line->GetPointToIndex(3), line->GetEndPt());
    EXPECT_EQ(line->GetPointToIndexFromPureTotalPoint(3), line->GetControlPointList()[2]);
    EXPECT_EQ(line->GetPointToIndex(line->GetTotalPointSize()), nullptr);
    EXPECT_EQ(line->GetPointToIndex(0), line->GetStartPt());
}

TEST(LineTest, PointListRangeWithEndIndexZeroClosesTheOutline)
{
    PointList outline(true);
    for (const vec2& p : {vec2(0, 0), vec2(10, 0), vec2(10, 10), vec2(0, 10)})
        outline.push_back(new Point(p, false, std::vector<vec2>{p, p + vec2(1, 0)}));
    Line closing(&outline, nullptr, 1, 0, LINE_TYPE_SPLINE, false, CombinationGID(),
                 CombinationGID(), CombinationGID());
    EXPECT_EQ(closing.GetStartPt(), outline[1]);
    EXPECT_EQ(closing.GetEndPt(), outline[0]);
    ASSERT_EQ(closing.GetPureControlPointCount(), 2u);
    EXPECT_EQ(closing.GetControlPointList()[0]->GetPosition(), vec2(10, 10));
    EXPECT_EQ(closing.GetControlPointList()[1]->GetPosition(), vec2(0, 10));
    // The per-size positions travel with the control positions.
    EXPECT_EQ(closing.GetControlPointList()[1]->GetSizeSpecificPosition(1), vec2(1, 10));
    EXPECT_EQ(closing.GetControlPointList()[0]->GetPointType(), LINE_TYPE_SPLINE);

    Line inner(&outline, nullptr, 0, 2, LINE_TYPE_QUADRATIC, false, CombinationGID(),
               CombinationGID(), CombinationGID());
    EXPECT_EQ(inner.GetEndPt(), outline[2]);
    ASSERT_EQ(inner.GetPureControlPointCount(), 1u);
    EXPECT_EQ(inner.GetControlPointList()[0]->GetPosition(), vec2(10, 0));
}

TEST(LineTest, CopyIsDeepForOwnedObjectsAndShallowForEndPoints)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{5, 5}}, {10, 0}, LINE_TYPE_QUADRATIC);
    line->AddNotch(0.25f);
    line->SetLinePin(3, 40);
    line->GetSpringIndexList().push_back(7);
    line->SetUseRubberBand(true);
    line->SetSideRadius(40);

    Line copy(*line);
    EXPECT_EQ(copy.GetStartPt(), line->GetStartPt());
    EXPECT_EQ(copy.GetEndPt(), line->GetEndPt());
    ASSERT_EQ(copy.GetPureControlPointCount(), 1u);
    EXPECT_NE(copy.GetControlPointList()[0], line->GetControlPointList()[0]);
    EXPECT_EQ(copy.GetControlPointList()[0]->GetPosition(), vec2(5, 5));
    ASSERT_EQ(copy.GetDrawCurvePoints().size(), line->GetDrawCurvePoints().size());
    EXPECT_NE(copy.GetDrawCurvePoints()[0], line->GetDrawCurvePoints()[0]);
    ASSERT_EQ(copy.GetNotchList().size(), 1u);
    EXPECT_NE(copy.GetNotchList()[0], line->GetNotchList()[0]);
    EXPECT_EQ(copy.GetNotchList()[0]->GetNotchLine(), &copy);
    EXPECT_FLOAT_EQ(copy.GetNotchList()[0]->GetAlpha(), 0.25f);
    EXPECT_FALSE(copy.IsLinePin());
    EXPECT_TRUE(copy.GetSpringIndexList().empty());
    EXPECT_TRUE(copy.IsRubberBand());
    EXPECT_EQ(copy.GetSideRadius(), 40);

    Point* start = b.MakePoint({1, 1});
    Point* end = b.MakePoint({9, 1});
    Line moved(*line, start, end);
    EXPECT_EQ(moved.GetStartPt(), start);
    EXPECT_EQ(moved.GetEndPt(), end);
}

TEST(LineTest, SelfAssignmentChangesNothing)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{5, 5}}, {10, 0}, LINE_TYPE_QUADRATIC);
    Point* control = line->GetControlPointList()[0];
    const size_t draw = line->GetDrawCurvePoints().size();
    Line& self = *line;
    *line = self;
    EXPECT_EQ(line->GetControlPointList()[0], control);
    EXPECT_EQ(line->GetDrawCurvePoints().size(), draw);
}

TEST(LineTest, PinAndSideRadius)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {10, 0});
    line->SetLinePin(0, 12);
    EXPECT_TRUE(line->IsLinePin());
    line->DeleteLinePin();
    EXPECT_FALSE(line->IsLinePin());
    EXPECT_EQ(line->GetAvatarTapeVertexCount(), 0u);
    line->SetSideRadius(60);
    line->SetLineSideGeometry(false);
    EXPECT_EQ(line->GetSideRadius(), 0);
    line->SetLineSideGeometry(true);
    EXPECT_EQ(line->GetSideRadius(), 60);
}

// Two splines with one control point each, the second an instance of the first, and a
// mirrored twin of the first.
class LinkedLinesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        line = b.Curve({0, 0}, {{5, 5}, {8, 5}}, {10, 0}, LINE_TYPE_SPLINE);
        instance = b.Curve({0, 0}, {{5, 5}, {8, 5}}, {10, 0}, LINE_TYPE_SPLINE);
        twin = b.Curve({0, 0}, {{-5, 5}, {-8, 5}}, {-10, 0}, LINE_TYPE_SPLINE);
        line->LinkInstance(instance);
        line->LinkSymmetry(twin);
    }
    void TearDown() override
    {
        SymmetryPairVector pairs;
        line->UnlinkSymmetry(pairs);
        line->UnlinkInstance(true);
    }
    LineBuilder b;
    Line* line = nullptr;
    Line* instance = nullptr;
    Line* twin = nullptr;
};

TEST_F(LinkedLinesTest, LinkingLinksMatchingControlPoints)
{
    EXPECT_EQ(line->GetControlPointList()[1]->GetSymmetry(), twin->GetControlPointList()[1]);
    EXPECT_EQ(line->GetControlPointList()[0]->GetNextInstance(),
              instance->GetControlPointList()[0]);
}

TEST_F(LinkedLinesTest, SetControlPointWithoutLinksChangesOnlyThisLine)
{
    Point replacement({6, 6}, false, LINE_TYPE_SPLINE);
    Point* before = instance->GetControlPointList()[0];
    line->SetControlPoint(0, &replacement, false);
    EXPECT_EQ(line->GetControlPointList()[0], &replacement);
    EXPECT_EQ(instance->GetControlPointList()[0], before);
    line->GetControlPointList()[0] = before;
}

TEST_F(LinkedLinesTest, EraseWithoutSymmetrySparesTheTwin)
{
    line->EraseControlPoint(0, false);
    EXPECT_EQ(line->GetPureControlPointCount(), 1u);
    EXPECT_EQ(instance->GetPureControlPointCount(), 1u);
    EXPECT_EQ(twin->GetPureControlPointCount(), 2u);
}

TEST_F(LinkedLinesTest, PushBackGivesEachLinkedLineAnUnselectedCopy)
{
    Point* added = new Point({9, 2}, true, LINE_TYPE_SPLINE);
    line->PushBackControlPoint(added, false);
    ASSERT_EQ(instance->GetPureControlPointCount(), 3u);
    ASSERT_EQ(twin->GetPureControlPointCount(), 3u);
    Point* copy = instance->GetControlPointList()[2];
    EXPECT_NE(copy, added);
    EXPECT_EQ(copy->GetPosition(), vec2(9, 2));
    EXPECT_FALSE(copy->IsSelected());
    // The copies are deleted with the source point's instance; the source goes with a
    // line's storage only once it is registered there, so the test releases it.
    line->EraseControlPoint(2, true);
    EXPECT_EQ(twin->GetPureControlPointCount(), 2u);
    delete added;
}

TEST_F(LinkedLinesTest, DeletingAllSelectedSplinePointsStraightensTheGroup)
{
    Line straight = *b.Straight({0, 0}, {1, 0});
    EXPECT_FALSE(straight.DeleteSelectedCubicPointHappens());

    line->GetControlPointList()[0]->ForceSelect();
    line->GetControlPointList()[1]->ForceSelect();
    EXPECT_TRUE(line->DeleteSelectedCubicPointHappens());
    for (Line* l : {line, instance, twin}) {
        EXPECT_EQ(l->GetLineType(), LINE_TYPE_STRAIGHT);
        EXPECT_EQ(l->GetPureControlPointCount(), 0u);
    }
    EXPECT_FALSE(line->IsSelected());
}

// A linked line that lost its last control point is not left as a curve that reads a
// control point it no longer has.
TEST_F(LinkedLinesTest, DeleteCubicPointLeavesNoLinkedCurveWithoutItsPoints)
{
    line->DeleteCubicPoint({0, 1});
    for (Line* l : {line, instance, twin}) {
        EXPECT_EQ(l->GetPureControlPointCount(), 0u);
        EXPECT_EQ(l->GetLineType(), LINE_TYPE_STRAIGHT);
        l->UpdateCurve();
        l->UpdateCurveAlpha(mat3());
        EXPECT_TRUE(l->GetDrawCurvePoints().empty());
    }
    EXPECT_EQ(twin->GetPositionFromAlpha(0.5f), vec2(-5, 0));
}

TEST_F(LinkedLinesTest, DeleteCubicPointKeepsKindOfLinesThatKeepPoints)
{
    line->DeleteCubicPoint({1});
    for (Line* l : {line, instance, twin}) {
        EXPECT_EQ(l->GetPureControlPointCount(), 1u);
        EXPECT_EQ(l->GetLineType(), LINE_TYPE_SPLINE);
    }
}

TEST(LineTest, QuadraticTwinThatLostItsControlPointEvaluatesAsChord)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{5, 5}}, {10, 0}, LINE_TYPE_QUADRATIC);
    Line* twin = b.Curve({0, 0}, {{-5, 5}}, {-10, 0}, LINE_TYPE_ARC);
    line->LinkSymmetry(twin);
    line->DeleteCubicPoint({0});
    EXPECT_EQ(twin->GetLineType(), LINE_TYPE_STRAIGHT);
    // Even a curve kind set by hand on a line without control points reads nothing.
    twin->SetLineTypeExceptInstance(LINE_TYPE_ARC, false);
    twin->UpdateCurve();
    EXPECT_TRUE(twin->GetDrawCurvePoints().empty());
    EXPECT_FLOAT_EQ(twin->Get2DLength(mat3()), 10.0f);
    SymmetryPairVector pairs;
    line->UnlinkSymmetry(pairs);
}

TEST(LineTest, SelectionOfHandlesDependsOnKind)
{
    LineBuilder b;
    Line* bezier = b.Curve({0, 0}, {{3, 3}, {7, 3}}, {10, 0}, LINE_TYPE_BEZIER);
    bezier->Select();
    EXPECT_TRUE(bezier->IsSelected());
    EXPECT_FALSE(bezier->GetControlPointList()[0]->IsSelected());
    bezier->GetControlPointList()[0]->ForceSelect();
    bezier->UnselectThisElementOnly();
    EXPECT_FALSE(bezier->GetControlPointList()[0]->IsSelected());

    Line* spline = b.Curve({0, 0}, {{3, 3}}, {10, 0}, LINE_TYPE_SPLINE);
    spline->Select();
    EXPECT_TRUE(spline->GetControlPointList()[0]->IsSelected());
    EXPECT_TRUE(spline->IsCurvePointSelected());
    spline->Unselect();
    EXPECT_FALSE(spline->GetControlPointList()[0]->IsSelected());
}

TEST(LineTest, DeleteBezierHandleNeedsBothHandlesSelected)
{
    LineBuilder b;
    Line* bezier = b.Curve({0, 0}, {{3, 3}, {7, 3}}, {10, 0}, LINE_TYPE_BEZIER);
    bezier->GetControlPointList()[0]->ForceSelect();
    bezier->DeleteBezierCurveHandle();
    EXPECT_EQ(bezier->GetPureControlPointCount(), 2u);
    bezier->GetControlPointList()[1]->ForceSelect();
    bezier->DeleteBezierCurveHandle();
    EXPECT_EQ(bezier->GetPureControlPointCount(), 0u);
    EXPECT_EQ(bezier->GetLineType(), LINE_TYPE_STRAIGHT);
}

TEST(LineTest, RePositionSpreadsControlPointsAlongTheCurve)
{
    LineBuilder b;
    Line* spline = b.Curve({0, 0}, {{2, 4}}, {10, 0}, LINE_TYPE_SPLINE);
    const vec2 middle = spline->GetPositionFromAlpha(0.5f);
    spline->RePositionCurvePoint();
    EXPECT_NEAR(spline->GetControlPointList()[0]->GetPosition().x, middle.x, 1e-5f);
    EXPECT_NEAR(spline->GetControlPointList()[0]->GetPosition().y, middle.y, 1e-5f);
}

TEST(LineTest, UngradedControlPointsFollowTheirGradedNeighbours)
{
    LineBuilder b;
    Point* start = b.MakePoint({0, 0});
    Point* end = b.MakePoint({10, 0});
    start->SetGradingPosition({{0, 0}, {0, 0}});
    end->SetGradingPosition({{10, 0}, {20, 0}});
    Line* line = b.Curve(start, {{5, 0}}, end, LINE_TYPE_QUADRATIC);
    PointList controls(false);
    controls.push_back(line->GetControlPointList()[0]);
    line->SetControlPointList(controls, false);
    const Point* control = line->GetControlPointList()[0];
    ASSERT_EQ(control->GetGradingPositionList().size(), 2u);
    // Half-way between a fixed start and an end that moves 10 mm: it moves 5 mm.
    EXPECT_EQ(control->GetSizeSpecificPosition(1), vec2(10, 0));
    EXPECT_EQ(control->GetSizeSpecificPosition(0), vec2(5, 0));
}

TEST(LineTest, MirroredLineReversesAndMirrorsItsControlPoints)
{
    LineBuilder b;
    Transformer2D shape;
    Point* start = b.MakePoint({10, 0});
    Point* end = b.MakePoint({30, 0});
    start->SetGradingPosition({{10, 0}, {12, 0}});
    Line* bezier = b.Curve(start, {{15, 10}, {25, 20}}, end, LINE_TYPE_BEZIER);
    bezier->GetControlPointList()[0]->setHandleBindedExceptInstance(true);
    bezier->GetControlPointList()[1]->SetGradingPosition({{25, 20}, {27, 21}});
    bezier->SetUseRubberBand(true);
    // The mirror image across the y axis runs from the image of the end to that of the start.
    Point* mirroredStart = b.MakePoint({-30, 0});
    Point* mirroredEnd = b.MakePoint({-10, 0});
    Line mirrored(&shape, bezier, mirroredStart, mirroredEnd, {0, 10}, {0, 0}, CombinationGID(),
                  CombinationGID());
    EXPECT_EQ(mirrored.GetLineType(), LINE_TYPE_BEZIER);
    EXPECT_TRUE(mirrored.GetLineGID().IsMirroredLine());
    EXPECT_TRUE(mirrored.IsRubberBand());
    ASSERT_EQ(mirrored.GetPureControlPointCount(), 2u);
    const Point* first = mirrored.GetControlPointList()[0];
    const Point* second = mirrored.GetControlPointList()[1];
    EXPECT_EQ(first->GetPosition(), vec2(-25, 20));
    EXPECT_EQ(second->GetPosition(), vec2(-15, 10));
    EXPECT_EQ(first->GetSizeSpecificPosition(1), vec2(-27, 21));
    EXPECT_EQ(first->GetPointType(), LINE_TYPE_BEZIER);
    // The bound flags follow the handles to their mirrored places.
    EXPECT_FALSE(first->getHandleBinded());
    EXPECT_TRUE(second->getHandleBinded());
    EXPECT_NEAR(mirrored.Get2DLength(mat3()), bezier->Get2DLength(mat3()), 1e-3f);

    Line* quadratic = b.Curve({10, 0}, {{20, 10}}, {30, 0}, LINE_TYPE_QUADRATIC);
    Line mirroredQuadratic(&shape, quadratic, mirroredStart, mirroredEnd, {0, 10}, {0, 0},
                           CombinationGID(), CombinationGID());
    ASSERT_EQ(mirroredQuadratic.GetPureControlPointCount(), 1u);
    EXPECT_EQ(mirroredQuadratic.GetControlPointList()[0]->GetPosition(), vec2(-20, 10));
    EXPECT_EQ(mirroredQuadratic.GetControlPointList()[0]->GetPointType(), LINE_TYPE_QUADRATIC);
}
