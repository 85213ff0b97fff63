// Thick regions drawn into a frame buffer: an outer seam allowance outline and the lines of a
// pattern symbol land along the strip in their theme colours; other strips draw nothing here.
#include "sewingstyle/ThickRegion.h"

#include "support/GLFramebufferFixture.h"

#include "ParametricLineTestSupport.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "theme/ColorAndStyle.h"

#include <cmath>
#include <memory>

using QorTestSupport::GLStateSnapshot;
using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

struct ThickRegionGLTest : QorTestSupport::GLFramebufferTest {
    // A region 10 mm inside the bottom line of a rectangle from (20, 20) to (120, 80) (an
    // allowance's region stays empty).
    ThickRegion& Make(int kind)
    {
        pattern = MakePattern({{20, 20}, {120, 20}, {120, 80}, {20, 80}}, true);
        line = std::make_unique<ThickParametricLine>();
        line->Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.0f, 1.0f, true);
        line->SetThickLineType(ThickParametricLine::ThickLineType(kind));
        region = std::make_unique<ThickRegion>(line.get(), new ThickRegionProperty(10),
                                               THICK_REGION_POSITION_OPPOSITE_SIDE, 10.0f, true);
        return *region;
    }

    static QorTestSupport::Rgba8 Expected(const vec4& colour)
    {
        const auto byte = [](float c) { return (unsigned char)std::lround(c * 255.0f); };
        return {byte(colour.x), byte(colour.y), byte(colour.z), byte(colour.w)};
    }

    // The colour drawn at or just above (x, y), black when none.
    static QorTestSupport::Rgba8 DrawnNear(const std::vector<QorTestSupport::Rgba8>& pixels, int x,
                                           int y)
    {
        for (int dy : {0, -1, 1})
            if (IsCovered(pixels, x, y + dy))
                return PixelAt(pixels, x, y + dy);
        return {};
    }

    std::unique_ptr<Pattern> pattern;
    std::unique_ptr<ThickParametricLine> line;
    std::unique_ptr<ThickRegion> region;
};

TEST_F(ThickRegionGLTest, OuterSeamAllowanceOutlineRunsFromTheLineAlongTheStrip)
{
    ThickRegion& allowance = Make(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
    ASSERT_TRUE(allowance.IsOutterSeamAllowance());
    // The allowance's strip 10 mm outside the bottom line, as its geometry leaves it (in the
    // shape's frame).
    auto& points = allowance.GetThickPointList();
    ThickRegion::AddPointToPointContainer({20, 10}, points);
    ThickRegion::AddPointToPointContainer({120, 10}, points);
    allowance.GetThickLineList().push_back(new ThickLine(0, 1, vec2(0, -1), nullptr));
    Clear();
    const GLStateSnapshot before = GLStateSnapshot::Take();
    allowance.Render(true, false);
    ExpectSameGLState(before, GLStateSnapshot::Take());
    const auto pixels = ReadPixels();
    const auto outline = Expected(ColorAndStyle::GetInstance()->Seam_Allowance_Outline_Color);
    // Along the strip, and up to the line's ends.
    for (int x : {30, 70, 110})
        EXPECT_EQ(DrawnNear(pixels, x, 10), outline) << x;
    EXPECT_GT(CountCovered(pixels, 19, 12, 22, 18), 0);
    EXPECT_GT(CountCovered(pixels, 118, 12, 122, 18), 0);
    // The pattern line itself and the pattern stay empty.
    EXPECT_EQ(CountCovered(pixels, 25, 18, 115, 80), 0);

    // A line over two pattern lines draws no outline.
    line->Set(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 1), 0.0f, 1.0f, true, false);
    Clear();
    allowance.Render(true, false);
    EXPECT_EQ(CountCovered(ReadPixels(), 0, 0, kSize, kSize), 0);
}

TEST_F(ThickRegionGLTest, SymbolLinesTakeTheColourOfTheSelectionState)
{
    ThickRegion& symbol = Make(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
    ASSERT_TRUE(symbol.IsInstructionLine());
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        if (selected)
            line->ForceSelect();
        Clear();
        symbol.Render(true, false);
        const auto pixels = ReadPixels();
        EXPECT_EQ(DrawnNear(pixels, 70, 30),
                  Expected(selected ? theme->SelectedColor : theme->AddPointColor));
        // No drop to the line's ends: only the strip's own edges are drawn.
        EXPECT_EQ(CountCovered(pixels, 18, 20, 23, 27), 0);
    }
}

TEST_F(ThickRegionGLTest, PlainPropertyStripDrawsNothing)
{
    ThickRegion& band = Make(ThickParametricLine::THICK_LINE_HEM);
    ASSERT_FALSE(band.GetThickRectangleRegionList().empty());
    Clear();
    band.Render(true, false);
    EXPECT_EQ(CountCovered(ReadPixels(), 0, 0, kSize, kSize), 0);
}

} // namespace
