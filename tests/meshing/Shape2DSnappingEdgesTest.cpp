// The snapping edges a shape hands the pattern window: every line, the lines that stay put
// while the selection moves, and the lines around the selection.
#include "shape/ShapeTestSupport.h"

#include "geometry2d/Line.h"
#include "meshing/LineEdge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

std::vector<unsigned> LineIndices(const std::vector<LineEdge>& edges)
{
    std::vector<unsigned> out;
    for (const LineEdge& e : edges)
        out.push_back(e.GetLineIndex());
    return out;
}

} // namespace

TEST(Shape2DSnappingEdgesTest, StraightLinesGiveOneEdgeEachWithTheirSelectionState)
{
    Shape2D square(Square(100), nullptr, true, false, false);
    square.GetLineList()[1]->GetStartPt()->Select();
    std::vector<LineEdge> all;
    square.MakeAllSnappingEdgeList(all, 7);
    ASSERT_EQ(all.size(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(all[i].GetIndex(), 7 + i);
        EXPECT_EQ(all[i].GetSelectionState(), 4) << "selection ignored";
        EXPECT_TRUE(all[i].IsLineStart() && all[i].IsLineEnd());
        EXPECT_EQ(all[i].GetStartPosition(), square.GetLineList()[i]->GetStartPt()->GetPosition());
        EXPECT_EQ(all[i].GetEndPosition(), square.GetLineList()[i]->GetEndPt()->GetPosition());
    }

    // Around the selected point (the end of line 0, the start of line 1): both lines move
    // at that end only.
    std::vector<LineEdge> around;
    unsigned counter = 0;
    square.MakeSelectedSnappingEdgeList(around, counter, false);
    EXPECT_EQ(LineIndices(around), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(counter, 2u);
    EXPECT_EQ(around[0].GetSelectionState(), 2);
    EXPECT_EQ(around[1].GetSelectionState(), 1);
    EXPECT_TRUE(around[1].IsStartSelected());
    EXPECT_FALSE(around[1].IsEndSelected());
    EXPECT_FALSE(around[1].IsBoundary());

    // The lines that stay put leave out both lines at the point and their neighbours.
    square.GetLineList()[1]->GetStartPt()->Unselect();
    square.GetLineList()[0]->SelectLineOnly();
    std::vector<LineEdge> fixed;
    square.MakeSnappingEdgeList(fixed, false, 0, false);
    EXPECT_EQ(LineIndices(fixed), (std::vector<unsigned>{2}));
    std::vector<LineEdge> every;
    square.MakeSnappingEdgeList(every, true, 0, false);
    EXPECT_EQ(every.size(), 4u);
    EXPECT_EQ(every[0].GetSelectionState(), 4);
    EXPECT_EQ(every[2].GetSelectionState(), 0);
}

TEST(Shape2DSnappingEdgesTest, CurvedLinesGiveOneEdgePerDrawnSegmentAndNotchesZeroLengthEdges)
{
    // Line 2 is a spline through two control points.
    Shape2D shape({{0, 0}, {100, 0}, {100, 100}, {60, 123}, {30, 117}, {0, 100}},
                  {0, 0, 0, 2, 2, 0}, nullptr, true, false, false);
    Line* curve = shape.GetLineList()[2];
    const size_t drawn = curve->GetDrawCurvePoints().size();
    ASSERT_GT(drawn, 2u);
    curve->AddNotch(0.0f);
    curve->AddNotch(1.0f);
    shape.GetLineList()[0]->AddNotch(0.5f);

    std::vector<LineEdge> all;
    shape.MakeAllSnappingEdgeList(all, 0);
    std::vector<const LineEdge*> onCurve;
    for (const LineEdge& e : all)
        if (e.GetLine() == curve)
            onCurve.push_back(&e);
    ASSERT_EQ(onCurve.size(), drawn - 1);
    for (size_t k = 0; k < onCurve.size(); ++k) {
        EXPECT_EQ(onCurve[k]->IsLineStart(), k == 0) << k;
        EXPECT_EQ(onCurve[k]->IsLineEnd(), k + 1 == onCurve.size()) << k;
    }
    EXPECT_EQ(onCurve.front()->GetStartAlpha(), 0.0f);
    EXPECT_EQ(onCurve.back()->GetEndAlpha(), 1.0f);
    // Line 0 gives its edge and one zero-length edge at the notch, half-way.
    ASSERT_EQ(all[1].GetLine(), shape.GetLineList()[0]);
    EXPECT_EQ(all[1].GetStartPosition(), vec2(50, 0));
    EXPECT_EQ(all[1].GetEndPosition(), vec2(50, 0));
    EXPECT_TRUE(all[1].IsBoundary());
    EXPECT_EQ(all.size(), 2 + 1 + (drawn - 1) + 1);

    // A dragged end point marks every piece of the curve as moving at an end; only the
    // first piece carries the dragged start.
    curve->GetStartPt()->Select();
    std::vector<LineEdge> around;
    unsigned counter = 0;
    shape.MakeSelectedSnappingEdgeList(around, counter, false);
    for (const LineEdge& e : around)
        if (e.GetLine() == curve) {
            EXPECT_EQ(e.GetSelectionState(), 3);
            EXPECT_EQ(e.IsStartSelected(), e.IsLineStart());
            EXPECT_FALSE(e.IsEndSelected());
        }
    // With points only, the curve gives one point edge at its selected point.
    std::vector<LineEdge> points;
    counter = 0;
    shape.MakeSelectedSnappingEdgeList(points, counter, true);
    size_t pointEdges = 0;
    for (const LineEdge& e : points)
        if (e.GetLine() == curve && e.GetStartPoint() == curve->GetStartPt() &&
            e.GetEndPoint() == curve->GetStartPt())
            ++pointEdges;
    EXPECT_EQ(pointEdges, 1u);
}

TEST(Shape2DSnappingEdgesTest, AnOpenOutlineAddsNoNeighbourAcrossItsEnds)
{
    Shape2D open({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, false, false, false);
    ASSERT_EQ(open.GetLineList().size(), 3u);
    open.GetLineList()[0]->SelectLineOnly();
    open.GetLineList()[2]->SelectLineOnly();
    std::vector<LineEdge> around;
    unsigned counter = 0;
    open.MakeSelectedSnappingEdgeList(around, counter, false);
    EXPECT_EQ(LineIndices(around), (std::vector<unsigned>{0, 1, 1, 2}));

    Shape2D closed(Square(100), nullptr, true, false, false);
    closed.GetLineList()[0]->SelectLineOnly();
    std::vector<LineEdge> closedAround;
    counter = 0;
    closed.MakeSelectedSnappingEdgeList(closedAround, counter, false);
    EXPECT_EQ(LineIndices(closedAround), (std::vector<unsigned>{3, 0, 1}));
}
