// Where a pattern's mesh must get a vertex before boundary points are placed: line ends that
// touch another line, crossings and curves running close, each as split parameters on the
// lines and, where two lines must share the vertex, a virtual seam point pair.
#include "support/RegistryFixture.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/VirtualSeamPoint.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "meshing/LineEdge.h"
#include "meshing/PatternLineSegmentation.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;
using QorTestSupport::RegistryFixture;

namespace {

// A 200 x 100 rectangle (lines: bottom, right, top, left) with the given open inner lines.
class SegmentationFixture : public RegistryFixture {
  protected:
    Pattern& MakePattern(const std::vector<std::vector<vec2>>& innerLines)
    {
        m_Pattern = std::make_unique<Pattern>();
        m_Pattern->Shape2D::Create({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, {0, 0, 0, 0}, nullptr,
                                   true, false, false);
        for (const std::vector<vec2>& points : innerLines) {
            auto* inner = new Shape2D(points, nullptr, false, false, false);
            m_Pattern->AddInnerShape(inner);
            inner->SetParentPattern(m_Pattern.get());
            m_Inner.push_back(inner);
        }
        m_Pattern->UpdateLengthParam(true);
        return *m_Pattern;
    }

    Line* OutlineLine(unsigned i) { return m_Pattern->GetLineList()[i]; }
    Line* InnerLine(unsigned shape, unsigned i) { return m_Inner[shape]->GetLineList()[i]; }

    std::vector<VirtualSeamPointPair*>& Pairs() { return m_Pattern->GetVirtualSeamPointPairList(); }

    std::unique_ptr<Pattern> m_Pattern;
    std::vector<Shape2D*> m_Inner;
};

::testing::AssertionResult HasSplitNear(Line* line, float alpha)
{
    for (float split : line->GetSewingEndAlphaList())
        if (std::fabs(split - alpha) < 0.002f)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no split near " << alpha << " ("
                                         << line->GetSewingEndAlphaList().size() << " splits)";
}

TEST_F(SegmentationFixture, AnInnerLineEndingOnTheOutlineSplitsItAndSharesTheVertex)
{
    // Its start lies 0.3 mm above the bottom line, a quarter of the way along.
    Pattern& pattern = MakePattern({{{50, 0.3f}, {50, 60}}});
    PatternLineSegmentation(pattern).Compute();
    EXPECT_TRUE(HasSplitNear(OutlineLine(0), 0.25f));
    EXPECT_TRUE(OutlineLine(1)->GetSewingEndAlphaList().empty());
    ASSERT_EQ(Pairs().size(), 1u);
    const VirtualSeamPointPair& pair = *Pairs()[0];
    EXPECT_EQ(pair.GetFirst().GetLine(), InnerLine(0, 0));
    EXPECT_EQ(pair.GetFirst().GetAlpha(), 0.0f);
    EXPECT_EQ(pair.GetSecond().GetLine(), OutlineLine(0));
    EXPECT_NEAR(pair.GetSecond().GetAlpha(), 0.25f, 0.002f);
    // Both lines list the pair.
    EXPECT_EQ(InnerLine(0, 0)->GetVirtualSeamPointPairList().size(), 1u);
    EXPECT_EQ(OutlineLine(0)->GetVirtualSeamPointPairList().size(), 1u);
}

TEST_F(SegmentationFixture, LinesFartherThanTheCaptureDistanceStayWhole)
{
    Pattern& pattern = MakePattern({{{50, 0.8f}, {50, 60}}, {{120, 20}, {120, 80}}});
    PatternLineSegmentation(pattern).Compute();
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_TRUE(OutlineLine(i)->GetSewingEndAlphaList().empty()) << i;
    EXPECT_TRUE(Pairs().empty());
}

TEST_F(SegmentationFixture, CrossingInnerLinesAreSplitAtTheCrossingAndPaired)
{
    Pattern& pattern = MakePattern({{{20, 50}, {120, 50}}, {{70, 10}, {70, 70}}});
    PatternLineSegmentation(pattern).Compute();
    EXPECT_TRUE(HasSplitNear(InnerLine(0, 0), 0.5f));
    EXPECT_TRUE(HasSplitNear(InnerLine(1, 0), 40.0f / 60.0f));
    ASSERT_EQ(Pairs().size(), 1u);
    EXPECT_EQ(Pairs()[0]->GetFirst().GetLine(), InnerLine(0, 0));
    EXPECT_EQ(Pairs()[0]->GetSecond().GetLine(), InnerLine(1, 0));
}

TEST_F(SegmentationFixture, ALineEndingAtACornerPairsWithBothLinesOfTheCorner)
{
    // The start lies 0.2 mm inside the bottom right corner: the corner carries the vertex.
    Pattern& pattern = MakePattern({{{199.8f, 0.2f}, {150, 50}}});
    PatternLineSegmentation(pattern).Compute();
    EXPECT_TRUE(OutlineLine(0)->GetSewingEndAlphaList().empty());
    EXPECT_TRUE(OutlineLine(1)->GetSewingEndAlphaList().empty());
    // The inner line's start pairs with the bottom line's end and the right line's start; the
    // corner, walked as the end of one outline line and the start of the next, pairs back with
    // the inner line's start. The lines list each pair of two lines at two alphas once.
    struct Expected {
        Line* first;
        float firstAlpha;
        Line* second;
        float secondAlpha;
    };
    Line* inner = InnerLine(0, 0);
    const std::vector<Expected> expected = {{OutlineLine(0), 1.0f, inner, 0.0f},
                                            {OutlineLine(1), 0.0f, inner, 0.0f},
                                            {inner, 0.0f, OutlineLine(0), 1.0f},
                                            {inner, 0.0f, OutlineLine(1), 0.0f}};
    ASSERT_EQ(Pairs().size(), expected.size());
    for (const Expected& e : expected) {
        const bool found =
            std::any_of(Pairs().begin(), Pairs().end(), [&](VirtualSeamPointPair* p) {
                return p->GetFirst().GetLine() == e.first &&
                       p->GetFirst().GetAlpha() == e.firstAlpha &&
                       p->GetSecond().GetLine() == e.second &&
                       p->GetSecond().GetAlpha() == e.secondAlpha;
            });
        EXPECT_TRUE(found) << e.firstAlpha << " " << e.secondAlpha;
    }
    EXPECT_EQ(inner->GetVirtualSeamPointPairList().size(), 2u);
    EXPECT_EQ(OutlineLine(0)->GetVirtualSeamPointPairList().size(), 1u);
    EXPECT_EQ(OutlineLine(1)->GetVirtualSeamPointPairList().size(), 1u);
}

TEST_F(SegmentationFixture, ALineEndNearAnExistingSplitReusesIt)
{
    // A sewing ends a quarter of the way along the bottom line; the inner line starts 0.3 mm
    // beside that point.
    Pattern& pattern = MakePattern({{{50.3f, 0.3f}, {50, 60}}});
    OutlineLine(0)->GetSewingEndAlphaList().push_back(0.25f);
    PatternLineSegmentation(pattern).Compute();
    EXPECT_EQ(OutlineLine(0)->GetSewingEndAlphaList(), std::vector<float>{0.25f});
    ASSERT_EQ(Pairs().size(), 1u);
    EXPECT_EQ(Pairs()[0]->GetSecond().GetLine(), OutlineLine(0));
    EXPECT_EQ(Pairs()[0]->GetSecond().GetAlpha(), 0.25f);
}

TEST_F(SegmentationFixture, ACurvePassingCloseToALineSharesAVertexInsideBoth)
{
    // A curve whose apex (80, 40) passes 0.4 mm above a straight line; their ends are
    // farther apart than the capture distance and they never cross.
    Pattern& pattern = MakePattern({});
    auto* curve =
        new Shape2D({{40, 50}, {80, 30}, {120, 50}}, {0, 1, 0}, nullptr, false, false, false);
    auto* line = new Shape2D({{45, 39.6f}, {115, 39.6f}}, nullptr, false, false, false);
    for (Shape2D* inner : {curve, line}) {
        pattern.AddInnerShape(inner);
        inner->SetParentPattern(&pattern);
    }
    pattern.UpdateLengthParam(true);
    Line* curved = curve->GetLineList()[0];
    ASSERT_TRUE(curved->IsCurve());
    PatternLineSegmentation(pattern).Compute();
    ASSERT_FALSE(Pairs().empty());
    for (VirtualSeamPointPair* pair : Pairs()) {
        const VirtualSeamPoint& a = pair->GetFirst();
        const VirtualSeamPoint& b = pair->GetSecond();
        const vec2 gap = a.GetLine()->GetPositionFromAlpha(a.GetAlpha()) -
                         b.GetLine()->GetPositionFromAlpha(b.GetAlpha());
        EXPECT_LE(gap.norm(), 0.5f);
        const VirtualSeamPoint& onCurve = a.GetLine() == curved ? a : b;
        EXPECT_EQ(onCurve.GetLine(), curved);
        EXPECT_GT(onCurve.GetAlpha(), 0.0f);
        EXPECT_LT(onCurve.GetAlpha(), 1.0f);
        EXPECT_TRUE(HasSplitNear(curved, onCurve.GetAlpha()));
    }
}

TEST_F(SegmentationFixture, OutlineLinesNeverPairWithEachOther)
{
    // A hole-free outline: its corners join consecutive lines, which share their points.
    Pattern& pattern = MakePattern({});
    PatternLineSegmentation(pattern).Compute();
    EXPECT_TRUE(Pairs().empty());
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_TRUE(OutlineLine(i)->GetSewingEndAlphaList().empty()) << i;
}

TEST(LineEdgeChainTest, NeighbouringVerticesAlongTheChain)
{
    Shape2D open({{0, 0}, {10, 0}, {10, 10}}, nullptr, false, false, false);
    std::vector<LineEdge> edges;
    open.MakeAllSnappingEdgeList(edges, 0);
    ASSERT_EQ(edges.size(), 2u);
    bool found = true;
    GetPrevPosition(edges, 0, true, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(GetPrevPosition(edges, 1, true, found), vec2(0, 0));
    EXPECT_TRUE(found);
    EXPECT_EQ(GetNextPosition(edges, 0, false, found), vec2(10, 10));
    EXPECT_TRUE(found);
    GetNextPosition(edges, 1, false, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(interpolate(0.2f, 0.7f, 0.0f), 0.2f);
    EXPECT_EQ(interpolate(0.2f, 0.7f, 1.0f), 0.7f);
    EXPECT_FLOAT_EQ(interpolate(0.2f, 0.6f, 0.5f), 0.4f);
}

TEST(LineEdgeChainTest, DuplicatesAreMeasuredAlongTheOutline)
{
    Shape2D line({{0, 0}, {100, 0}}, nullptr, false, false, false);
    line.UpdateLengthParam(true);
    std::vector<LineEdge> edges;
    line.MakeAllSnappingEdgeList(edges, 0);
    ASSERT_EQ(edges.size(), 1u);
    const LineEdge& edge = edges[0];
    float nearest = -1.0f;
    EXPECT_TRUE(edge.IsDuplicated(0.004f, 0.5f, nearest));
    EXPECT_EQ(nearest, 0.0f);
    EXPECT_FALSE(edge.IsDuplicated(0.4f, 0.5f, nearest));
    edge.AddSnappedAlphaOnLine(0.402f);
    EXPECT_TRUE(edge.IsDuplicated(0.4f, 0.5f, nearest));
    EXPECT_EQ(nearest, 0.402f);
    EXPECT_TRUE(edge.IsNearLineEnd(false, 0.996f, 0.5f));
    EXPECT_FALSE(edge.IsNearLineEnd(true, 0.996f, 0.5f));
}

} // namespace
