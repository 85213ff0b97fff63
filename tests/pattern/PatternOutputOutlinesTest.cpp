// The outer seam allowance and the pattern symbols of a pattern as polylines for output:
// the walk order of joined allowance lines, the DXF split into corner and curve points,
// and symbol contours broken where their edges do not chain.
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewingstyle/ThickLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickPoint.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Tessaline::Pattern;
using Tessaline::ThickLine;
using Tessaline::ThickParametricLine;
using Tessaline::ThickPoint;
using Tessaline::ThickRegion;

namespace {

constexpr int kAllowanceKind = ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
constexpr int kSymbolKind = ThickParametricLine::THICK_LINE_INSTRUCTION_LINE;

// A region of the line whose contour is the given points joined by the given edges.
ThickRegion* AddContourRegion(ThickParametricLine& line, const std::vector<vec2>& points,
                              const std::vector<std::pair<unsigned, unsigned>>& edges)
{
    ThickRegion* region = line.CreateRegion(new Tessaline::ThickRegionProperty(5.0f), 5.0f, false);
    for (const vec2& p : points)
        region->GetThickPointList().push_back(new ThickPoint(p, false));
    for (const auto& edge : edges)
        region->GetThickLineList().push_back(new ThickLine(edge.first, edge.second, nullptr));
    return region;
}

struct PatternOutputOutlinesTest : ::testing::Test {
    void SetUp() override
    {
        pattern.Tessaline::Shape2D::Create({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, nullptr, true,
                                           false, false);
    }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }

    // A line of the kind along the whole outline line (the pattern frees it).
    ThickParametricLine* AddLine(unsigned outlineLine, int kind)
    {
        auto* line = new ThickParametricLine(false);
        line->SetThickLineType(ThickParametricLine::ThickLineType(kind));
        Tessaline::Line* on = pattern.GetLineList()[outlineLine];
        line->Create(&pattern, on, on, 0.0f, 1.0f, true);
        pattern.AddToOwnedList(line, kind);
        pattern.InsertThickParametricLineList(line, kind);
        return line;
    }
    // An allowance on the outline line whose edge is one segment offset by 10 outward, the
    // start corner joined to the allowance before when joined is set.
    ThickParametricLine* AddAllowance(unsigned outlineLine, bool joinedStart)
    {
        ThickParametricLine* line = AddLine(outlineLine, kAllowanceKind);
        const vec2 a = pattern.GetLineList()[outlineLine]->GetStartPt()->GetPosition();
        const vec2 b = pattern.GetLineList()[outlineLine]->GetEndPt()->GetPosition();
        vec2 outward(b.y - a.y, a.x - b.x);
        outward.normalize();
        AddContourRegion(*line, {a + outward * 10.0f, b + outward * 10.0f}, {{0, 1}});
        line->SetRealStartOuterSeamAllowanceType(joinedStart ? Tessaline::TS_OSA_CORNER_CROSS
                                                             : Tessaline::TS_OSA_END_AT_OFFSET);
        line->SetRealEndOuterSeamAllowanceType(Tessaline::TS_OSA_END_AT_OFFSET);
        return line;
    }
    Pattern pattern;
};

TEST_F(PatternOutputOutlinesTest, TheWalkStartsAtTheFirstLineNotJoinedToItsPrevious)
{
    // List order: on outline lines 2, 0, 1. Line 0 of the list (outline 2) and line 2 (outline
    // 1) are joined to the allowance before them; line 1 (outline 0) has none before it.
    ThickParametricLine* a = AddAllowance(2, true);
    ThickParametricLine* b = AddAllowance(0, true);
    ThickParametricLine* c = AddAllowance(1, true);
    ASSERT_EQ(a->GetLinkPrevOuterSeamAllowanceLine(), c);
    ASSERT_EQ(c->GetLinkPrevOuterSeamAllowanceLine(), b);
    ASSERT_EQ(b->GetLinkPrevOuterSeamAllowanceLine(), nullptr);

    std::vector<std::vector<vec2>> out(1); // appended to
    pattern.GetOuterSeamLineAllowanceLinesAllPosition(out, true);
    ASSERT_EQ(out.size(), 4u);
    // List line 1 first: the outline's start (unjoined) then its edge; its end is not joined
    // either (end kind 1), so the outline's end follows.
    EXPECT_EQ(out[1], (std::vector<vec2>{{0, 0}, {0, -10}, {100, -10}, {100, 0}}));
    EXPECT_EQ(out[2], (std::vector<vec2>{{110, 0}, {110, 50}, {100, 50}}));
    EXPECT_EQ(out[3], (std::vector<vec2>{{100, 60}, {0, 60}, {0, 50}}));
}

TEST_F(PatternOutputOutlinesTest, AClosedRingOfJoinedLinesStartsWithTheFirstLine)
{
    std::vector<ThickParametricLine*> ring;
    for (unsigned i = 0; i < 4; ++i)
        ring.push_back(AddAllowance(i, true));
    ASSERT_NE(ring[0]->GetLinkPrevOuterSeamAllowanceLine(), nullptr);
    std::vector<std::vector<vec2>> out;
    pattern.GetOuterSeamLineAllowanceLinesAllPosition(out, false);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].front(), vec2(0, -10)) << "a joined start adds no outline point";
    EXPECT_EQ(out[1].front(), vec2(110, 0));
}

TEST_F(PatternOutputOutlinesTest, TheDXFFormFillsInTheOutlineWhereNoAllowanceRuns)
{
    std::vector<vec2> all = {{9, 9}}, corners = {{9, 9}}, curve = {{9, 9}};
    pattern.GetOuterSeamLineAllowanceLinesAllPositionForDXF(all, corners, curve);
    EXPECT_EQ(all.size(), 1u) << "no allowance lines: untouched";

    ThickParametricLine* bottom = AddAllowance(0, false);
    AddContourRegion(*AddLine(1, kSymbolKind), {{1, 1}, {2, 2}}, {{0, 1}}); // not an allowance
    // The bottom allowance edge gets a middle point.
    ThickRegion* region = bottom->GetThickRegionList()[0];
    region->GetThickPointList().push_back(new ThickPoint(vec2(50, -12), false));
    region->GetThickLineList().back()->m_EndIndex = 2;
    region->GetThickLineList().push_back(new ThickLine(2, 1, nullptr));

    for (int pass = 0; pass < 2; ++pass) {
        pattern.GetOuterSeamLineAllowanceLinesAllPositionForDXF(all, corners, curve);
        EXPECT_EQ(all,
                  (std::vector<vec2>{
                      {0, -10}, {50, -12}, {50, -12}, {100, -10}, {100, 0}, {100, 50}, {0, 50}}))
            << pass;
        EXPECT_EQ(
            corners,
            (std::vector<vec2>{
                {0, -10}, {100, -10}, {100, 0}, {100, 50}, {100, 50}, {0, 50}, {0, 50}, {0, 0}}))
            << pass;
        EXPECT_EQ(curve, (std::vector<vec2>{{50, -12}, {50, -12}})) << "straight lines add none";
    }
}

TEST_F(PatternOutputOutlinesTest, SymbolContoursBreakWhereEdgesDoNotChainAndCloseOnEqualEnds)
{
    ThickParametricLine* symbol = AddLine(0, kSymbolKind);
    // A closed triangle of three chained edges, then an open stroke of one edge.
    AddContourRegion(*symbol, {{0, 0}, {10, 0}, {5, 8}, {20, 0}, {30, 0}},
                     {{0, 1}, {1, 2}, {2, 0}, {3, 4}});
    pattern.SetTranslation(vec2(100, 0));
    std::vector<std::pair<std::vector<vec2>, bool>> local, world;
    pattern.GetInstructionLinesAllPosition(local, true);
    pattern.GetInstructionLinesAllPosition(world, false);
    ASSERT_EQ(local.size(), 2u);
    EXPECT_EQ(local[0].first.size(), 6u);
    EXPECT_TRUE(local[0].second);
    EXPECT_EQ(local[1].first, (std::vector<vec2>{{20, 0}, {30, 0}}));
    EXPECT_FALSE(local[1].second);
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[1].first.front(), vec2(120, 0));

    // Allowance lines are not symbols.
    AddAllowance(1, false);
    std::vector<std::pair<std::vector<vec2>, bool>> again;
    pattern.GetInstructionLinesAllPosition(again, true);
    EXPECT_EQ(again.size(), 2u);
}

} // namespace
