// The strip an outer seam allowance line's region holds around a square outline: its
// polyline at the width outside the outline, the corners as the kinds join them, the width
// in the display unit, the outline lines and shapes it covers, the notch copies on it, and
// the world point list of the pattern.
#include "ThickLineTestSupport.h"

#include "annotation/Notch.h"
#include "core/text/UnitUtility.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

constexpr float kWidth = 10.0f;
constexpr float kTolerance = 0.05f;

// The square (0, 0)-(100, 100), counter-clockwise, whose outline lines carry allowance
// lines of one region each where asked, listed on the pattern in outline order.
class AllowanceRegionSquare {
  public:
    explicit AllowanceRegionSquare(std::vector<bool> carries = {true, true, true, true})
        : pattern(MakePattern(SquareCorners(), true))
    {
        allowance.resize(4, nullptr);
        for (unsigned i = 0; i < 4; ++i) {
            if (!carries[i])
                continue;
            owned.push_back(std::make_unique<ThickParametricLine>());
            ThickParametricLine* line = owned.back().get();
            line->Create(pattern.get(), LineAt(*pattern, i), LineAt(*pattern, i), 0.0f, 1.0f, true);
            line->SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
            line->SetRealOuterSeamAllowanceType();
            line->CreateRegion(new ThickRegionProperty(-kWidth), -kWidth, false);
            pattern->GetOuterSeamAllowanceList().push_back(line);
            allowance[i] = line;
        }
    }
    ~AllowanceRegionSquare() { pattern->GetOuterSeamAllowanceList().clear(); }

    void Update() { pattern->GetOuterSeamAllowanceList().UpdateOuterSeamLineListAndRegion(false); }
    std::vector<vec2> Polyline(unsigned i, bool withEnds) const
    {
        std::vector<vec2> out;
        allowance[i]->GetOutterSeamAllowancePosition(out, false, withEnds);
        return out;
    }

    std::unique_ptr<Pattern> pattern;
    std::vector<ThickParametricLine*> allowance;

  private:
    std::vector<std::unique_ptr<ThickParametricLine>> owned;
};

// The distance of p from the infinite line through a and b.
float DistanceFromLine(const vec2& p, const vec2& a, const vec2& b)
{
    const vec2 d = b - a;
    return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.norm();
}

void ExpectNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

} // namespace

TEST(OuterSeamAllowanceRegion, StripsLieAtTheWidthAndCrossCornersMeetOutsideTheCorner)
{
    AllowanceRegionSquare square;
    square.Update();
    const std::vector<vec2> corners = SquareCorners();
    // Where the two strips of a cross corner meet: the corner moved out along both lines.
    const std::vector<vec2> crossPoints = {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}};
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The neighbours exist, so end kind 0 became the cross corner on both sides.
        EXPECT_EQ(square.allowance[i]->GetRealStartOuterSeamAllowanceType(), TS_OSA_CORNER_CROSS);
        EXPECT_EQ(square.allowance[i]->GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_CROSS);
        const std::vector<vec2> strip = square.Polyline(i, true);
        ASSERT_GE(strip.size(), 2u);
        for (const vec2& p : strip) {
            EXPECT_NEAR(DistanceFromLine(p, corners[i], corners[(i + 1) % 4]), kWidth, kTolerance);
            EXPECT_FALSE(square.pattern->IsInside(p)) << p.x << ", " << p.y;
        }
        // A joined corner adds no drop to the outline: the strip runs corner to corner.
        ExpectNear(strip.front(), crossPoints[i]);
        ExpectNear(strip.back(), crossPoints[(i + 1) % 4]);
        EXPECT_FLOAT_EQ(square.allowance[i]->GetOuterSeamAllowanceLinePropertyOffset(), kWidth);
        // Each piece faces the band between it and the outline.
        const vec2 inward[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        for (const ThickLine* piece :
             square.allowance[i]->GetThickRegionList()[0]->GetThickLineList())
            ExpectNear(piece->m_Normal, inward[i]);
    }
}

TEST(OuterSeamAllowanceRegion, AWidthChangeMovesTheCornersOfBothNeighbours)
{
    AllowanceRegionSquare square;
    square.Update();
    // Without a registry widths are taken in millimetres.
    square.allowance[0]->SetOuterSeamAllowanceLinePropertyOffset(20.0f);
    const std::vector<vec2> bottom = square.Polyline(0, false);
    ASSERT_FALSE(bottom.empty());
    EXPECT_NEAR(bottom.front().y, -20.0f, kTolerance);
    // The right and left strips now run down to the wider bottom strip; the top is as before.
    ExpectNear(square.Polyline(1, false).front(), vec2(110, -20));
    ExpectNear(square.Polyline(3, false).back(), vec2(-10, -20));
    ExpectNear(square.Polyline(2, false).front(), vec2(110, 110));
}

TEST(OuterSeamAllowanceRegion, UnjoinedEndsDropBackToTheOutline)
{
    struct Case {
        const char* name;
        int corner;               // corner index set on every corner; -1: a lone allowance
        std::vector<vec2> bottom; // the bottom line's polyline with its ends
    };
    const Case cases[] = {
        // Kind 8: each strip ends by itself and the outline passes through the corner.
        {"no joining", 5, {{0, 0}, {0, -10}, {100, -10}, {100, 0}}},
        // An allowance without neighbours, cut along its neighbours' continuations.
        {"lone line", -1, {{0, 0}, {0, -10}, {100, -10}, {100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllowanceRegionSquare square(c.corner < 0 ? std::vector<bool>{true, false, false, false}
                                                  : std::vector<bool>{true, true, true, true});
        if (c.corner >= 0) {
            const SelectedType whole = SELECTED_ALL;
            for (ThickParametricLine* line : square.allowance)
                line->SetOuterSeamAllowanceCornerType(c.corner, whole);
        }
        square.Update();
        const std::vector<vec2> strip = square.Polyline(0, true);
        ASSERT_EQ(strip.size(), c.bottom.size());
        for (std::size_t k = 0; k < strip.size(); ++k)
            ExpectNear(strip[k], c.bottom[k]);
        // Without the ends the drops go.
        EXPECT_EQ(square.Polyline(0, false).size(), c.bottom.size() - 2);
    }
}

TEST(OuterSeamAllowanceRegion, ADegenerateNeighbourGetsNoStripAndBreaksNothing)
{
    // The top line folded back onto itself (a spike) between two ordinary corners.
    auto pattern =
        MakePattern({{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 100}, {0, 100}}, true);
    std::vector<std::unique_ptr<ThickParametricLine>> lines;
    for (Line* outline : pattern->GetLineList()) {
        lines.push_back(std::make_unique<ThickParametricLine>());
        ThickParametricLine* line = lines.back().get();
        line->Create(pattern.get(), outline, outline, 0.0f, 1.0f, true);
        line->SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
        line->SetRealOuterSeamAllowanceType();
        line->CreateRegion(new ThickRegionProperty(-kWidth), -kWidth, false);
        pattern->GetOuterSeamAllowanceList().push_back(line);
    }
    pattern->GetOuterSeamAllowanceList().UpdateOuterSeamLineListAndRegion(false);
    for (const auto& line : lines) {
        std::vector<vec2> strip;
        line->GetOutterSeamAllowancePosition(strip, false, false);
        for (const vec2& p : strip) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_FALSE(pattern->IsInside(p));
        }
    }
    // The zero-length line has no strip at all; the bottom line keeps its own.
    std::vector<vec2> spike, bottom;
    lines[3]->GetOutterSeamAllowancePosition(spike, false, false);
    lines[0]->GetOutterSeamAllowancePosition(bottom, false, false);
    EXPECT_TRUE(spike.empty());
    EXPECT_GE(bottom.size(), 2u);
    pattern->GetOuterSeamAllowanceList().clear();
}

class OuterSeamAllowanceRegionWidth : public ThickLineTestSupport::ThickLineRegistryFixture {};

TEST_F(OuterSeamAllowanceRegionWidth, IsShownAndTypedInTheDisplayUnit)
{
    library->SetCurrentUnit(UNIT_CENTIMETER);
    AllowanceRegionSquare square({true, false, false, false});
    ThickParametricLine* line = square.allowance[0];
    line->SetOuterSeamAllowanceLinePropertyOffset(1.5f);
    EXPECT_FLOAT_EQ(line->GetThickRegionList()[0]->GetOuterSeamAllowanceThickLineOffset(), -15.0f);
    EXPECT_FLOAT_EQ(line->GetOuterSeamAllowanceLinePropertyOffset(), 1.5f);
    // The strip followed at once.
    std::vector<vec2> strip = square.Polyline(0, false);
    ASSERT_FALSE(strip.empty());
    EXPECT_NEAR(strip.front().y, -15.0f, kTolerance);
    // Zero and negative widths change nothing.
    for (float ignored : {0.0f, -2.0f}) {
        line->SetOuterSeamAllowanceLinePropertyOffset(ignored);
        EXPECT_FLOAT_EQ(line->GetOuterSeamAllowanceLinePropertyOffset(), 1.5f);
    }
    // A line with two regions has no width and takes none.
    line->CreateRegion(new ThickRegionProperty(-kWidth), -kWidth, false);
    EXPECT_FLOAT_EQ(line->GetOuterSeamAllowanceLinePropertyOffset(), 0.0f);
    line->SetOuterSeamAllowanceLinePropertyOffset(3.0f);
    EXPECT_FLOAT_EQ(line->GetThickRegionList()[0]->GetOuterSeamAllowanceThickLineOffset(), -15.0f);
    strip.clear();
    line->GetOutterSeamAllowancePosition(strip, false, true);
    EXPECT_TRUE(strip.empty());
    EXPECT_EQ(line->GetOutterSeamAllowanceNotchPosition(vec2(5, 5)).x, 5.0f);
}

TEST(OuterSeamAllowanceRegion, CoversItsOwnLineAndShapeOnly)
{
    AllowanceRegionSquare square({true, false, false, false});
    AllowanceRegionSquare other({true, false, false, false});
    ThickParametricLine* line = square.allowance[0];
    ThickParametricLineList& list = square.pattern->GetOuterSeamAllowanceList();
    EXPECT_TRUE(line->HasLine(LineAt(*square.pattern, 0)));
    EXPECT_FALSE(line->HasLine(LineAt(*square.pattern, 1)));
    EXPECT_TRUE(line->HasShape(square.pattern.get()));
    EXPECT_FALSE(line->HasShape(other.pattern.get()));
    EXPECT_TRUE(list.HasLine(LineAt(*square.pattern, 0)));
    EXPECT_FALSE(list.HasLine(LineAt(*other.pattern, 0)));
    EXPECT_TRUE(list.HasShape(square.pattern.get()));
    EXPECT_FALSE(list.HasShape(other.pattern.get()));
    EXPECT_FALSE(list.HasShape(nullptr));
    EXPECT_FALSE(list.HasLine(nullptr));
    // Without regions a line covers nothing.
    ThickParametricLine bare;
    bare.Create(square.pattern.get(), LineAt(*square.pattern, 0), LineAt(*square.pattern, 0), 0.0f,
                1.0f, true);
    EXPECT_FALSE(bare.HasLine(LineAt(*square.pattern, 0)));
    EXPECT_FALSE(bare.HasShape(square.pattern.get()));
}

TEST(OuterSeamAllowanceRegion, NotchesOnTheCoveredLineGetACopyOnTheAllowance)
{
    AllowanceRegionSquare square({true, false, false, false});
    Notch* onBottom = LineAt(*square.pattern, 0)->AddNotch(0.25f);
    Notch* onRight = LineAt(*square.pattern, 1)->AddNotch(0.5f);
    ASSERT_TRUE(onBottom && onRight);
    square.Update();
    EXPECT_TRUE(onBottom->HasOutterSeamAllowanceNotch());
    ExpectNear(onBottom->GetOutterSeamAllowanceNotchPosition(), vec2(25, -10));
    EXPECT_FALSE(onRight->HasOutterSeamAllowanceNotch());
    // Removing the allowance's notch copies clears them.
    square.pattern->GetOuterSeamAllowanceList().ClearOutterSeamAllowanceNotchPosition();
    EXPECT_FALSE(onBottom->HasOutterSeamAllowanceNotch());
    ExpectNear(onBottom->GetOutterSeamAllowanceNotchPosition(), vec2(0, 0));
}

TEST(OuterSeamAllowanceRegion, PointListsAreLocalOnTheLineAndWorldOnThePattern)
{
    AllowanceRegionSquare square({true, false, false, false});
    square.pattern->Translate(vec2(200, 50));
    square.Update();
    std::vector<vec2> local;
    square.allowance[0]->GetOuterSeamAllowancePointList(local);
    ASSERT_EQ(local.size() % 2, 0u);
    ASSERT_FALSE(local.empty());
    std::vector<vec2> world;
    square.pattern->GetOuterSeamAllowanceWorldPointList(world);
    ASSERT_EQ(world.size(), local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        EXPECT_NEAR(local[i].y, -10.0f, kTolerance);
        ExpectNear(world[i], local[i] + vec2(200, 50));
    }
    // Every region point lies in the band below the square, and outside the square.
    EXPECT_TRUE(square.allowance[0]->IsThickregionsAllIncludedInBR(vec2(300, 30), vec2(200, 41)));
    EXPECT_FALSE(square.allowance[0]->IsThickregionsAllIncludedInBR(vec2(200, 50), vec2(300, 150)));
    EXPECT_FALSE(square.allowance[0]->IsThickregionsAllIncludedInShape(square.pattern.get()));
    EXPECT_FALSE(square.allowance[0]->IsThickregionsAllIncludedInShape(nullptr));
    // Only allowance lines give points.
    std::vector<vec2> none;
    ThickParametricLine stitch(ThickParametricLine::THICK_LINE_STITCH);
    stitch.GetOuterSeamAllowancePointList(none);
    EXPECT_TRUE(none.empty());
}
