// Grading-position edits of points and the point lists built from a shape's selection.
#include "ShapeTestSupport.h"

#include "geometry2d/ParametricChalkPoint.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;

namespace {

mat3 QuarterTurn()
{
    mat3 m;
    m[0] = 0.0f;
    m[1] = 1.0f;
    m[3] = -1.0f;
    m[4] = 0.0f;
    return m;
}

// Every line kind in one closed outline: quadratic, spline, Bezier and arc.
std::unique_ptr<Shape2D> MakeKindsShape()
{
    return std::make_unique<Shape2D>(std::vector<vec2>{{0, 0},
                                                       {10, -5},
                                                       {20, 0},
                                                       {25, 5},
                                                       {25, 15},
                                                       {20, 20},
                                                       {15, 25},
                                                       {5, 25},
                                                       {0, 20},
                                                       {-5, 10}},
                                     std::vector<int>{0, 1, 0, 2, 2, 0, 3, 3, 0, 4}, nullptr, true,
                                     false, false);
}

} // namespace

TEST(PointGradingTest, DeltaFormsTurnTheOffsetsAndSkipMissingEntries)
{
    Point point(vec2(1, 1), false, std::vector<vec2>{{1, 1}, {2, 2}, {3, 3}});
    mat3 turn = QuarterTurn();
    turn.setTranslation(vec3(100, 100, 0)); // a direction takes no translation
    std::vector<std::pair<unsigned, vec2>> deltas = {
        {0, vec2(9, 9)}, {1, vec2(1, 0)}, {2, vec2(0, 2)}, {7, vec2(1, 1)}};
    point.SetGradingPosition(0, deltas, false, turn, true);
    const std::vector<vec2>& relative = point.GetGradingPositionList();
    ASSERT_EQ(relative.size(), 3u);
    EXPECT_EQ(relative[0], vec2(1, 1)) << "the base size is not touched";
    EXPECT_EQ(relative[1], vec2(1, 2));
    EXPECT_EQ(relative[2], vec2(-1, 1));

    point.SetGradingPosition(0, deltas, 2.0f, false, turn, false);
    EXPECT_EQ(point.GetGradingPositionList()[1], vec2(1, 4));
    EXPECT_EQ(point.GetGradingPositionList()[2], vec2(-5, 1));

    point.SetGradingPosition(2, 0, vec2(5, 0));
    EXPECT_EQ(point.GetGradingPositionList()[2], vec2(6, 1));
    point.SetGradingPosition(3, 0, vec2(5, 0));
    EXPECT_EQ(point.GetGradingPositionList().size(), 3u);
}

TEST(PointGradingTest, ResizeFlipAndMatrix)
{
    Point point(vec2(12, 3), false, std::vector<vec2>{{12, 3}, {14, 5}});
    // Mirrored about the vertical line x = 10.
    EXPECT_EQ(point.GetFlipGradingPosition(vec2(10, 0), vec2(0, 1), 1, mat3()), vec2(6, 5));
    EXPECT_EQ(point.GetFlipGradingPosition(vec2(10, 0), vec2(0, 1), 2, mat3()), vec2(0, 0));

    mat3 shift;
    shift.setTranslation(vec3(1, 2, 0));
    point.MultMatrix(shift);
    EXPECT_EQ(point.GetPosition(), vec2(13, 5));
    EXPECT_EQ(point.GetGradingPositionList()[1], vec2(15, 7));

    point.ResizeGradingPosition(3, 1, vec2(4, 4));
    EXPECT_EQ(point.GetGradingPositionList(), (std::vector<vec2>{{0, 0}, {4, 4}, {0, 0}}));
    point.ResizeGradingPosition(2, 5, vec2(4, 4));
    EXPECT_EQ(point.GetGradingPositionList(), (std::vector<vec2>{{0, 0}, {0, 0}}));
}

TEST(PointListSelectionTest, EndsOfSelectedLinesAndSelectedEndsEachOnce)
{
    auto shape = MakeKindsShape();
    const LineList& lines = shape->GetLineList();
    lines[0]->ForceSelect();
    lines[2]->GetEndPt()->ForceSelect(); // also the start of line 3
    PointList ends(false);
    ends.CreateFromSelectedStartPointAndEndPointOfLines(lines);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_TRUE(ends.IsIncluded(lines[0]->GetStartPt()));
    EXPECT_TRUE(ends.IsIncluded(lines[0]->GetEndPt()));
    EXPECT_TRUE(ends.IsIncluded(lines[3]->GetStartPt()));
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));
}

TEST(PointListSelectionTest, ControlPointsOfTheSelectionAndOfAMove)
{
    auto shape = MakeKindsShape();
    const LineList& lines = shape->GetLineList();
    Line* bezier = lines[2];
    ASSERT_EQ(bezier->GetLineType(), LINE_TYPE_BEZIER);
    bezier->ForceSelect();
    bezier->GetControlPointList()[0]->ForceSelect();
    PointList selected(false);
    selected.CreateFromSelectedControlPoint(lines);
    EXPECT_EQ(selected.size(), 1u + bezier->GetControlPointList().size());

    struct Case {
        int mode;
        size_t expected;
    };
    // Line 1 (spline) has a selected start point, line 2 (Bezier) is selected, line 3
    // (arc) has a selected handle.
    lines[1]->GetStartPt()->ForceSelect();
    lines[3]->GetControlPointList()[0]->ForceSelect();
    const size_t spline = lines[1]->GetControlPointList().size();
    const size_t bezierCount = bezier->GetControlPointList().size();
    // Mode 0 moves the handles of lines with a selected end too; the selected arc handle
    // alone moves nothing but itself in mode 2, where the earlier Bezier handle wins.
    const Case cases[] = {{0, spline + bezierCount}, {1, bezierCount}, {2, 1}};
    for (const Case& c : cases) {
        PointList moving(false);
        moving.CreateFromMovingControlPoint(lines, c.mode);
        EXPECT_EQ(moving.size(), c.expected) << c.mode;
    }
    PointList handle(false);
    handle.CreateFromMovingControlPoint(lines, 2);
    EXPECT_EQ(handle.front(), bezier->GetControlPointList()[0]) << "the earlier line's handle";
}

TEST(PointListSelectionTest, TranslateMovesSharedEndsOnce)
{
    auto shape = MakeKindsShape();
    LineList two;
    two.push_back(shape->GetLineList()[0]);
    two.push_back(shape->GetLineList()[1]);
    Point* shared = two[0]->GetEndPt();
    const vec2 sharedAt = shared->GetPosition();
    const vec2 splineHandle = two[1]->GetControlPointList()[0]->GetPosition();
    const vec2 quadHandle = two[0]->GetControlPointList()[0]->GetPosition();
    PointList listed(false);
    listed.push_back(shared);
    listed.Translate(two, vec2(1, 2));
    EXPECT_EQ(shared->GetPosition(), sharedAt + vec2(1, 2));
    EXPECT_EQ(two[0]->GetStartPt()->GetPosition(), vec2(1, 2));
    EXPECT_EQ(two[1]->GetControlPointList()[0]->GetPosition(), splineHandle + vec2(1, 2));
    EXPECT_EQ(two[0]->GetControlPointList()[0]->GetPosition(), quadHandle);
}

TEST(PointListSelectionTest, ClonedChalkPointsStayChalkPointsOnTheNewPattern)
{
    Pattern source;
    Pattern target;
    PointList points(true);
    points.push_back(new ParametricChalkPoint(&source, vec2(1, 2), -1, vec3(), false, 0));
    points.push_back(new Point(vec2(3, 4), false));
    PointList copies(true);
    copies.CloningFrom(points, &target);
    ASSERT_EQ(copies.size(), 2u);
    auto* chalk = dynamic_cast<ParametricChalkPoint*>(copies[0]);
    ASSERT_NE(chalk, nullptr);
    EXPECT_EQ(chalk->GetPattern(), &target);
    EXPECT_EQ(chalk->GetPosition(), vec2(1, 2));
    EXPECT_EQ(dynamic_cast<ParametricChalkPoint*>(copies[1]), nullptr);
}
