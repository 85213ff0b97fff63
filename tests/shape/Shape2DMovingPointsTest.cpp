// One drag turned into displacements: dragged lines and vertices, proportional moves
// along a selected run, curvature edits of Bezier lines, and handles kept in line across
// their vertex.
#include "ShapeTestSupport.h"

#include "geometry2d/Line.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

constexpr int kOrdinaryMove = 0;
constexpr int kCurvatureEdit = 1;
constexpr int kCurvePointMove = 2;

// The displacements of one drag of the shape's current selection, by point.
struct Move : ShapeTestSupport::SelectionDrag {
    Move(Shape2D& shape, const vec2& drag, int mode) : SelectionDrag(shape, drag, mode) {}
    // The displacement of p; (NaN, NaN) when p does not move.
    vec2 Of(const Point* p) const
    {
        for (size_t k = 0; k < vertices.size(); ++k)
            if (vertices[k] == p)
                return dvs[k];
        for (size_t k = 0; k < moving.size(); ++k)
            if (moving[k] == p)
                return dvs[vertices.size() + k];
        return vec2(NAN, NAN);
    }
    bool Moves(const Point* p) const { return !std::isnan(Of(p).x); }
};

void ExpectNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST(Shape2DMovingPointsTest, DraggedLineMovesItsEndsAndBoundNeighbourHandlesOnly)
{
    // A straight line between two Bezier lines; the handle at its start is bound (it lies
    // on its vertex), the one at its end is not.
    Shape2D shape({{0, 0}, {5, 10}, {10, 0}, {10, 0}, {20, 0}, {25, 5}, {30, 5}, {30, 0}},
                  {0, 3, 3, 0, 0, 3, 3, 0}, nullptr, false, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 3u);
    Line* before = shape.GetLineList()[0];
    Line* dragged = shape.GetLineList()[1];
    Line* after = shape.GetLineList()[2];
    before->GetControlPoint(1)->setHandleBindedExceptInstance(true);
    dragged->SelectLineOnly();
    const Move move(shape, vec2(1, 2), kOrdinaryMove);
    ExpectNear(move.Of(dragged->GetStartPt()), vec2(1, 2));
    ExpectNear(move.Of(dragged->GetEndPt()), vec2(1, 2));
    ExpectNear(move.Of(before->GetControlPoint(1)), vec2(1, 2));
    EXPECT_FALSE(move.Moves(after->GetControlPoint(0)));
    EXPECT_FALSE(move.Moves(before->GetStartPt()));
    EXPECT_EQ(move.dvs.size(), move.vertices.size() + move.moving.size());
}

TEST(Shape2DMovingPointsTest, SelectedVertexPullsSplinePointsByTheirAlphaAndKeepsQuadratics)
{
    // A spline from (0,0) through two points to (30,0), a quadratic back to (0,0).
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {15, -10}}, {0, 2, 2, 0, 1}, nullptr, true,
                  false, false);
    Line* spline = shape.GetLineList()[0];
    Line* quadratic = shape.GetLineList()[1];
    shape.GetPointList()[0]->Select();
    const Move move(shape, vec2(0, 6), kOrdinaryMove);
    ExpectNear(move.Of(shape.GetPointList()[0]), vec2(0, 6));
    for (unsigned long k = 0; k < 2; ++k) {
        const float alpha = spline->GetCurveControlPointAlpha(k);
        const float weight = 1.0f - (alpha - 0.00001f) / (1.0f - 0.00001f);
        ExpectNear(move.Of(spline->GetControlPoint(int(k))), vec2(0, 6 * weight));
    }
    EXPECT_FALSE(move.Moves(quadratic->GetControlPoint(0)));
    EXPECT_FALSE(move.Moves(shape.GetPointList()[1]));
}

TEST(Shape2DMovingPointsTest, ProportionalMoveAlongASelectedRun)
{
    // Three equal lines along the bottom are selected with their points; dragged at the
    // run's start, its vertices follow by 1, 2/3, 1/3 and 0.
    Shape2D shape({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {0, 10}}, nullptr, true, false,
                  false);
    for (int i = 0; i < 3; ++i)
        shape.GetLineList()[i]->SelectLineOnly();
    for (int i = 0; i < 4; ++i)
        shape.GetPointList()[i]->Select();
    shape.SetPickedPoint(shape.GetPointList()[0]);
    shape.SetPickedPosition(vec2(0, 0));
    const Move move(shape, vec2(0, -9), kOrdinaryMove);
    const float shares[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        ExpectNear(move.Of(shape.GetPointList()[i]), vec2(0, -9 * shares[i]));
    EXPECT_FALSE(move.Moves(shape.GetPointList()[4]));

    // Every line selected: no proportional move, everything follows the drag.
    for (Line* line : shape.GetLineList())
        line->SelectLineOnly();
    const Move whole(shape, vec2(0, -9), kOrdinaryMove);
    for (int i = 0; i < 6; ++i)
        ExpectNear(whole.Of(shape.GetPointList()[i]), vec2(0, -9));
}

TEST(Shape2DMovingPointsTest, OpenOutlineDoesNotJoinItsLastAndFirstLinesIntoARun)
{
    // An open polyline of four lines; its first and last lines are selected with their
    // points. They do not meet, so there is no run and every vertex follows the drag.
    Shape2D shape({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, nullptr, false, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 4u);
    shape.GetLineList()[0]->SelectLineOnly();
    shape.GetLineList()[3]->SelectLineOnly();
    for (int i : {0, 1, 3, 4})
        shape.GetPointList()[i]->Select();
    shape.SetPickedPoint(shape.GetPointList()[0]);
    shape.SetPickedPosition(vec2(0, 0));
    const Move move(shape, vec2(0, -9), kOrdinaryMove);
    for (int i : {0, 1, 3, 4})
        ExpectNear(move.Of(shape.GetPointList()[i]), vec2(0, -9));
    EXPECT_FALSE(move.Moves(shape.GetPointList()[2]));
}

TEST(Shape2DMovingPointsTest, CurvatureEditOfABezierLine)
{
    struct Case {
        const char* name;
        vec2 handle0, handle1;
        vec2 expected0, expected1;
    };
    const vec2 drag(0, 3);
    const Case cases[] = {
        // Retracted handles go to a third and two thirds of the chord, 1.33 drags off it.
        {"retracted handles", {0, 0}, {30, 0}, vec2(10, 3 * 1.33f), vec2(20, 3 * 1.33f)},
        {"pulled-out handles", {5, 5}, {25, 5}, vec2(5, 5) + drag, vec2(25, 5) + drag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape({{0, 0}, c.handle0, c.handle1, {30, 0}}, {0, 3, 3, 0}, nullptr, false, false,
                      false);
        Line* line = shape.GetLineList()[0];
        line->SelectLineOnly();
        vec2 closest;
        float alpha = 0.0f;
        line->GetClosestPositionAndAlpha(vec2(15, 0), closest, alpha);
        shape.SetPickedPosition(closest);
        const Move move(shape, drag, kCurvatureEdit);
        EXPECT_TRUE(move.vertices.empty());
        ASSERT_EQ(move.moving.size(), 2u);
        ExpectNear(line->GetControlPoint(0)->GetPosition() + move.Of(line->GetControlPoint(0)),
                   c.expected0);
        ExpectNear(line->GetControlPoint(1)->GetPosition() + move.Of(line->GetControlPoint(1)),
                   c.expected1);
    }
}

TEST(Shape2DMovingPointsTest, GatheredListsFollowTheSelection)
{
    // A Bezier line (0,0)-(30,0) and a straight line back; the straight line is selected,
    // with the first handle of the Bezier line and the vertex at (30,0).
    Shape2D shape({{0, 0}, {5, 5}, {25, 5}, {30, 0}}, {0, 3, 3, 0}, nullptr, true, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 2u);
    Line* curve = shape.GetLineList()[0];
    Line* straight = shape.GetLineList()[1];
    straight->SelectLineOnly();
    curve->GetControlPoint(0)->Select();
    shape.GetPointList()[1]->Select();
    const Move move(shape, vec2(2, 0), kOrdinaryMove);
    ASSERT_EQ(move.lines.size(), 1u);
    EXPECT_EQ(move.lines[0], straight);
    ASSERT_EQ(move.points.size(), 1u);
    EXPECT_EQ(move.points[0], shape.GetPointList()[1]);
    ASSERT_EQ(move.controls.size(), 1u);
    EXPECT_EQ(move.controls[0], curve->GetControlPoint(0));
    EXPECT_TRUE(move.Moves(straight->GetStartPt()));
    EXPECT_TRUE(move.Moves(straight->GetEndPt()));
    EXPECT_EQ(move.dvs.size(), move.vertices.size() + move.moving.size());
    // A curvature edit gathers no vertices but keeps the other lists.
    const Move curvature(shape, vec2(2, 0), kCurvatureEdit);
    EXPECT_TRUE(curvature.vertices.empty());
    EXPECT_EQ(curvature.lines.size(), 1u);
    EXPECT_EQ(curvature.points.size(), 1u);
}

TEST(Shape2DMovingPointsTest, HandleAcrossASharedVertexStaysInLine)
{
    // Two Bezier lines meeting at (10, 0), whose handles there are shared.
    Shape2D shape({{0, 0}, {2, 5}, {6, -2}, {10, 0}, {16, 3}, {18, 5}, {20, 0}},
                  {0, 3, 3, 0, 3, 3, 0}, nullptr, false, false, false);
    Point* vertex = shape.GetPointList()[1];
    vertex->SetHandleConnectionExceptInstane(true);
    Point* dragged = shape.GetLineList()[0]->GetControlPoint(1);
    Point* across = shape.GetLineList()[1]->GetControlPoint(0);
    const float length = (across->GetPosition() - vertex->GetPosition()).norm();
    dragged->Select();
    shape.TranslateSelectedPointList(vec2(-1, -3), kCurvePointMove);

    ExpectNear(dragged->GetPosition(), vec2(5, -5));
    vec2 out = dragged->GetPosition() - vertex->GetPosition();
    vec2 in = across->GetPosition() - vertex->GetPosition();
    EXPECT_NEAR(in.norm(), length, 1e-4f);
    out.normalize();
    in.normalize();
    EXPECT_NEAR(dot(out, in), -1.0f, 1e-5f);

    // While the user pulls linked handles the one across takes the dragged one's length.
    shape.setIsLinking(true);
    shape.TranslateSelectedPointList(vec2(-1, -1), kCurvePointMove);
    EXPECT_NEAR((across->GetPosition() - vertex->GetPosition()).norm(),
                (dragged->GetPosition() - vertex->GetPosition()).norm(), 1e-4f);
}
