// Line lists of the garment and the walk that joins lines into one traced outline.
#include "editor/PatternEditor.h"
#include "editor/TraceShape.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// Shapes of one open line each, from their end positions (kinds 3 make Bezier handles).
class TraceWalkTest : public ::testing::Test {
  protected:
    void TearDown() override { Library::DestroyInstance(); }

    Line* AddLine(const std::vector<vec2>& positions, const std::vector<int>& kinds = {})
    {
        std::vector<int> allKinds = kinds;
        allKinds.resize(positions.size(), 0);
        m_Shapes.push_back(
            std::make_unique<Shape2D>(positions, allKinds, nullptr, false, false, false));
        Line* line = m_Shapes.back()->GetLineList()[0];
        m_Lines.push_back(line);
        m_Matrices.push_back(mat3::Identity());
        return line;
    }
    TraceShape Walk()
    {
        TraceShape out;
        m_Editor.MakePointListOfTraceShape(m_Lines, m_Matrices, out);
        return out;
    }

    PatternEditor m_Editor;
    std::vector<std::unique_ptr<Shape2D>> m_Shapes;
    LineList m_Lines;
    std::vector<mat3> m_Matrices;
};

void ExpectPoints(const TraceShape& trace, const std::vector<vec2>& expected)
{
    ASSERT_EQ(trace.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((trace.points[i] - expected[i]).norm(), 0.0f, 1e-4f);
    }
}

TEST_F(TraceWalkTest, TriangleInAnyOrderAndDirectionCloses)
{
    // A->B, then A->C given against the walk's direction, then B->C; C->A is curved.
    AddLine({{0, 0}, {100, 0}});
    AddLine({{0, 0}, {20, 60}, {40, 70}, {50, 80}}, {0, 3, 3, 0});
    AddLine({{100, 0}, {50, 80}});
    const TraceShape trace = Walk();
    EXPECT_TRUE(trace.closed);
    ExpectPoints(trace, {{0, 0}, {100, 0}, {50, 80}});
    ASSERT_EQ(trace.lineInfos.size(), 3u);
    EXPECT_EQ(trace.lineInfos[0].lineType, 0);
    EXPECT_EQ(trace.lineInfos[1].lineType, 0);
    // The line from C back to A carries its handles from C's side first.
    EXPECT_EQ(trace.lineInfos[2].lineType, m_Lines[1]->GetLineType());
    ASSERT_EQ(trace.lineInfos[2].controlPoints.size(), 2u);
    EXPECT_NEAR((trace.lineInfos[2].controlPoints[0] - vec2(40, 70)).norm(), 0.0f, 1e-4f);
    EXPECT_NEAR((trace.lineInfos[2].controlPoints[1] - vec2(20, 60)).norm(), 0.0f, 1e-4f);
}

TEST_F(TraceWalkTest, SeparateLinesGiveTheFirstLineOpen)
{
    AddLine({{0, 0}, {100, 0}});
    AddLine({{0, 50}, {100, 50}});
    const TraceShape trace = Walk();
    EXPECT_FALSE(trace.closed);
    ExpectPoints(trace, {{0, 0}, {100, 0}});
    ASSERT_EQ(trace.lineInfos.size(), 2u);
    EXPECT_EQ(trace.lineInfos[1].lineType, 0);
    EXPECT_TRUE(trace.lineInfos[1].controlPoints.empty());
}

TEST_F(TraceWalkTest, OpenChainGrowsBackwardFromTheFirstLinesStart)
{
    // The first line is the middle of A->B->C->D; the others are given reversed.
    AddLine({{100, 0}, {100, 100}});
    AddLine({{0, 100}, {100, 100}});
    AddLine({{100, 0}, {0, 0}});
    const TraceShape trace = Walk();
    EXPECT_FALSE(trace.closed);
    ExpectPoints(trace, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ASSERT_EQ(trace.lineInfos.size(), 4u);
    // The final point carries no line.
    EXPECT_EQ(trace.lineInfos[3].lineType, 0);
    EXPECT_TRUE(trace.lineInfos[3].controlPoints.empty());
}

TEST_F(TraceWalkTest, ChainInOrderEndsWithoutTurningBack)
{
    // A curved last line: walking it back would give the final point its handles.
    AddLine({{0, 0}, {100, 0}});
    AddLine({{100, 0}, {100, 100}});
    AddLine({{100, 100}, {60, 130}, {40, 130}, {0, 100}}, {0, 3, 3, 0});
    const TraceShape trace = Walk();
    EXPECT_FALSE(trace.closed);
    ExpectPoints(trace, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ASSERT_EQ(trace.lineInfos.size(), 4u);
    EXPECT_EQ(trace.lineInfos[2].controlPoints.size(), 2u);
    EXPECT_TRUE(trace.lineInfos[3].controlPoints.empty());
}

TEST_F(TraceWalkTest, WalkBackToAListedPointStopsGrowing)
{
    // A->B->C and back C->B; the line B->D after it is never reached.
    AddLine({{0, 0}, {100, 0}});
    AddLine({{100, 0}, {100, 100}});
    AddLine({{100, 100}, {100, 0}});
    AddLine({{100, 0}, {200, 0}});
    const TraceShape trace = Walk();
    EXPECT_FALSE(trace.closed);
    ExpectPoints(trace, {{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(trace.lineInfos.size(), 3u);
}

TEST_F(TraceWalkTest, LinesAreTakenToWorldByTheirOwnMatrix)
{
    // The second line lies at the origin in its shape and meets the first through its
    // matrix.
    AddLine({{0, 0}, {100, 0}});
    AddLine({{0, 0}, {0, 100}});
    m_Matrices[1].setTranslation(vec3(100, 0, 1));
    const TraceShape trace = Walk();
    ExpectPoints(trace, {{0, 0}, {100, 0}, {100, 100}});
}

TEST_F(TraceWalkTest, EmptyListAddsNothingAndResultsAppend)
{
    TraceShape out;
    out.points.push_back({7, 7});
    out.lineInfos.emplace_back();
    m_Editor.MakePointListOfTraceShape(m_Lines, m_Matrices, out);
    EXPECT_EQ(out.points.size(), 1u);
    AddLine({{0, 0}, {10, 0}});
    m_Editor.MakePointListOfTraceShape(m_Lines, m_Matrices, out);
    EXPECT_EQ(out.points.size(), 3u);
    EXPECT_EQ(out.lineInfos.size(), 3u);
}

// Two patterns, the second moved by (500, 0) and holding an inner triangle.
class GarmentLineListTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_First.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}}, nullptr, true, false, false);
        m_Second.Shape2D::Create({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, nullptr, true, false,
                                 false);
        m_Second.SetTranslation(vec2(500, 0));
        m_Inner = new Shape2D({{50, 50}, {100, 50}, {50, 100}}, nullptr, true, false, false);
        m_Second.AddInnerShape(m_Inner);
        m_Editor.patternList.push_back(&m_First);
        m_Editor.patternList.push_back(&m_Second);
    }
    void TearDown() override
    {
        m_Editor.patternList.clear();
        Library::DestroyInstance();
    }

    PatternEditor m_Editor;
    Pattern m_First;
    Pattern m_Second;
    Shape2D* m_Inner = nullptr; // freed by its pattern
};

TEST_F(GarmentLineListTest, AllLinesComeInGarmentOrderWithTheirWorldMatrices)
{
    LineList lines;
    std::vector<mat3> matrices;
    m_Editor.GetLineListFromAllShape(lines, matrices);
    ASSERT_EQ(lines.size(), 10u);
    ASSERT_EQ(matrices.size(), 10u);
    EXPECT_EQ(lines[0], m_First.GetLineList()[0]);
    EXPECT_EQ(lines[3], m_Second.GetLineList()[0]);
    EXPECT_EQ(lines[7], m_Inner->GetLineList()[0]);
    // The inner shape's lines reach world coordinates through its pattern.
    const vec2 innerStart = matrices[7] * lines[7]->GetStartPt()->GetPosition();
    EXPECT_NEAR((innerStart - vec2(550, 50)).norm(), 0.0f, 1e-3f);
}

TEST_F(GarmentLineListTest, SelectedLinesAreListedAndAnswered)
{
    LineList lines;
    std::vector<mat3> matrices;
    EXPECT_FALSE(m_Editor.IsSelectedLine());
    m_Editor.GetSelectedLineList(lines, matrices);
    EXPECT_TRUE(lines.empty());

    m_Inner->GetLineList()[1]->Select();
    m_First.GetLineList()[2]->Select();
    EXPECT_TRUE(m_Editor.IsSelectedLine());
    m_Editor.GetSelectedLineList(lines, matrices);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], m_First.GetLineList()[2]);
    EXPECT_EQ(lines[1], m_Inner->GetLineList()[1]);
    EXPECT_EQ(matrices.size(), 2u);
}

TEST(PreAppendedPointTest, OnlyStrictlyCloserPositionsCount)
{
    const std::vector<vec2> listed = {{0, 0}, {10, 0}};
    EXPECT_TRUE(IsPreAppendedPoint(listed, {10.5f, 0}, 1.0f));
    EXPECT_FALSE(IsPreAppendedPoint(listed, {11, 0}, 1.0f));
    EXPECT_FALSE(IsPreAppendedPoint({}, {0, 0}, 1.0f));
}

} // namespace
