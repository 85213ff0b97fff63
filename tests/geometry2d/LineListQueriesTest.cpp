// Selection, lookups, tagged position lists and mesh walking of a line list.
#include "LineTestSupport.h"

#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

// A closed outline of four lines round the square (0, 0) - (40, 40); line 1 is a spline
// with two control points.
class LineListOutlineTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        const vec2 corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        for (const vec2& c : corners)
            points.push_back(b.MakePoint(c));
        lines.push_back(b.Straight(points[0], points[1]));
        lines.push_back(b.Curve(points[1], {{45, 15}, {45, 25}}, points[2], LINE_TYPE_SPLINE));
        lines.push_back(b.Straight(points[2], points[3]));
        lines.push_back(b.Straight(points[3], points[0]));
        lines.UpdateIndex();
        lines.UpdateLengthParam(mat3());
    }
    LineBuilder b;
    std::vector<Point*> points;
    LineList lines;
};

TEST(LineListQueriesTest, EmptyListSelection)
{
    LineList empty;
    EXPECT_FALSE(empty.IsAllSelected());
    EXPECT_TRUE(empty.IsNoneSelected(true));
    EXPECT_FALSE(empty.IsSelected());
    std::vector<Line*> out;
    empty.GetAdjacentLines({0, 0}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(LineListOutlineTest, SelectionQueries)
{
    EXPECT_TRUE(lines.IsNoneSelected(false));
    lines[1]->Select();
    EXPECT_TRUE(lines.IsSelected());
    EXPECT_FALSE(lines.IsAllSelected());
    std::vector<Line*> selected;
    lines.GetSelectedList(selected);
    EXPECT_EQ(selected, std::vector<Line*>{lines[1]});
    EXPECT_EQ(lines.GetControlPointSelected(), lines[1]);
    EXPECT_EQ(lines.GetSelectedCurvePointCount(), 2u);
    PointList moving(false);
    lines.GetSelectedPointList(moving, true);
    EXPECT_EQ(moving.size(), 2u);
    lines.UnselectAllControlPoint();
    EXPECT_EQ(lines.GetSelectedCurvePointCount(), 0u);
    lines.SelectAll();
    EXPECT_TRUE(lines.IsAllSelected());
    lines.UnselectAll();
    EXPECT_TRUE(lines.IsNoneSelected(true));
}

TEST_F(LineListOutlineTest, FixedPointsStayWhileTheSelectionMoves)
{
    lines[1]->Select();
    std::set<Point*> fixed;
    lines.GetFixedPointList(fixed);
    // Lines 0, 2 and 3 are unselected; points 1 and 2 touch the selected line.
    EXPECT_EQ(fixed, (std::set<Point*>{points[0], points[3]}));
}

TEST_F(LineListOutlineTest, Lookups)
{
    EXPECT_EQ(lines.GetIndexWithEndPoint(points[2]), 1u);
    EXPECT_EQ(lines.GetIndexWithStartPoint(points[2]), 2u);
    EXPECT_EQ(lines.GetIndexWithStartPoint(nullptr), 0xFFFFFFFFu);
    EXPECT_TRUE(lines.DoesHave(points[3], points[0]));
    EXPECT_FALSE(lines.DoesHave(points[0], points[3]));
    EXPECT_EQ(lines.IsIncluded(points[0], true), lines[0]);
    EXPECT_EQ(lines.IsIncluded(points[0], false), lines[3]);

    std::vector<Line*> adjacent;
    lines.GetAdjacentLines({40, 40}, adjacent);
    EXPECT_EQ(adjacent, (std::vector<Line*>{lines[1], lines[2]}));
    adjacent.clear();
    lines.GetAdjacentLines({20, 5}, adjacent);
    EXPECT_EQ(adjacent, std::vector<Line*>{lines[0]});
}

TEST_F(LineListOutlineTest, LinesBetweenTwoPointsWrapRound)
{
    std::vector<Line*> between;
    lines.GetLinesBetweentoTowPoints(between, points[2], points[1]);
    EXPECT_EQ(between, (std::vector<Line*>{lines[2], lines[3], lines[0]}));
    between.clear();
    lines.GetLinesBetweentoTowPoints(between, points[0], points[0]);
    EXPECT_EQ(between, (std::vector<Line*>(lines.begin(), lines.end())));
    between.clear();
    lines.GetLinesBetweentoTowPoints(between, points[1], points[2]);
    // From the start of line 1 to its own end: once round, line 1 first and last.
    EXPECT_EQ(between, (std::vector<Line*>{lines[1], lines[2], lines[3], lines[0], lines[1]}));
}

TEST_F(LineListOutlineTest, PointsBetweenTwoPlaces)
{
    const Point* c0 = lines[1]->GetControlPointList()[0];
    const Point* c1 = lines[1]->GetControlPointList()[1];
    // On one line, from its first control point to its end point: the second one.
    PointList same = lines.GetPointsBetweentoTowPositions({45, 15}, {40, 40});
    EXPECT_EQ(std::vector<Point*>(same.begin(), same.end()),
              std::vector<Point*>{const_cast<Point*>(c1)});
    // From the joint before line 1 (found on line 0, as its end) to line 1's second control
    // point: line 1's points before it, nearest first.
    PointList joint = lines.GetPointsBetweentoTowPositions({40, 0}, {45, 25});
    EXPECT_EQ(std::vector<Point*>(joint.begin(), joint.end()),
              (std::vector<Point*>{const_cast<Point*>(c0), points[1]}));
    // Across lines: from the second control point of line 1 to the middle of line 2's end.
    PointList across = lines.GetPointsBetweentoTowPositions({45, 25}, {0, 40});
    EXPECT_EQ(std::vector<Point*>(across.begin(), across.end()),
              (std::vector<Point*>{const_cast<Point*>(c1), points[2], points[2]}));
}

TEST_F(LineListOutlineTest, TaggedPositionLists)
{
    std::vector<vec2> positions;
    std::vector<int> types;
    std::vector<std::vector<vec2>> grading;
    lines.GetPosAndTypeList(positions, types, grading);
    EXPECT_EQ(positions,
              (std::vector<vec2>{{0, 0}, {40, 0}, {45, 15}, {45, 25}, {40, 40}, {0, 40}}));
    EXPECT_EQ(types, (std::vector<int>{0, 0, 2, 2, 0, 0}));
    ASSERT_EQ(grading.size(), positions.size());
    EXPECT_EQ(grading[2], std::vector<vec2>{vec2(45, 15)});

    // An open outline ends with its last end point; the size form reads per-size positions.
    LineList open;
    open.push_back(lines[0]);
    open.push_back(lines[1]);
    points[2]->SetGradingPosition({{40, 40}, {42, 44}});
    positions.clear();
    types.clear();
    open.GetPosAndTypeList(positions, types, 1u);
    EXPECT_EQ(positions.back(), vec2(42, 44));
    EXPECT_EQ(types.back(), 0);
}

TEST_F(LineListOutlineTest, ShortLines)
{
    size_t index = 99;
    EXPECT_FALSE(lines.HasVeryShortLine(index));
    Point* near = b.MakePoint({0.05f, 40});
    LineList shortList;
    shortList.push_back(lines[0]);
    shortList.push_back(b.Straight(points[3], near));
    EXPECT_TRUE(shortList.HasVeryShortLine(index));
    EXPECT_EQ(index, 1u);
}

// Mesh points along the outline: each line repeats the joint vertex of its neighbours.
TEST_F(LineListOutlineTest, MeshPointWalking)
{
    lines[0]->GetMeshPointIndexList() = {0, 1, 2};
    lines[1]->GetMeshPointIndexList() = {2, 3, 3, 4};
    lines[2]->GetMeshPointIndexList() = {4, 5};
    lines[3]->GetMeshPointIndexList() = {5, 6, 0};
    for (Line* l : lines)
        l->GetMeshEdgeFlagList().assign(l->GetMeshPointIndexList().size(), true);
    int out = -1;
    lines.GetNextMeshPointIndex(0, out);
    EXPECT_EQ(out, 1);
    lines.GetNextMeshPointIndex(2, out); // the last of line 0 continues on line 1, past the repeat
    EXPECT_EQ(out, 3);
    lines.GetNextMeshPointIndex(5, out); // 5 is found as line 2's last entry first
    EXPECT_EQ(out, 6);
    lines.GetPreMeshPointIndex(4, out);
    EXPECT_EQ(out, 3);
    lines.GetPreMeshPointIndex(0, out); // line 0's first entry: back over the joint on line 3
    EXPECT_EQ(out, 6);
    out = -7;
    lines.GetPreMeshPointIndex(99, out);
    EXPECT_EQ(out, -7);

    const vec2 mesh[] = {{0, 0}, {20, 0}, {40, 0}, {44, 20}, {40, 40}, {0, 40}, {0, 20}};
    std::vector<vec2> rest;
    lines.SetRestPositionPointList(mesh, rest);
    EXPECT_EQ(rest.size(), 8u); // the repeated vertex 3 of line 1 stays
    EXPECT_EQ(rest.front(), vec2(0, 0));

    lines[1]->GetMeshEdgeFlagList()[2] = false;
    EXPECT_TRUE(lines.IsDisconnectedPoint(1, 1));
    EXPECT_FALSE(lines.IsDisconnectedPoint(1, 0));
    EXPECT_FALSE(lines.IsDisconnectedPoint(0, 2));

    const vec3 mesh3[] = {{0, 0, 0},   {20, 0, 0}, {40, 0, 0}, {40, 20, 0},
                          {40, 20, 0}, {0, 40, 0}, {0, 20, 0}};
    const vec3* positions = mesh3;
    const vec3 atStart = lines.GetPointNormal(0, 0, positions);
    EXPECT_EQ(atStart, vec3(1, 0, 0));
    const vec3 inner = lines.GetPointNormal(0, 1, positions);
    EXPECT_EQ(inner, vec3(1, 0, 0));
    const vec3 atEnd = lines.GetPointNormal(1, 3, positions);
    EXPECT_EQ(atEnd, vec3()); // vertices 3 and 4 coincide: no direction
}
