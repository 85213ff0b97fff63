// A sewing between two patterns drawn into a frame buffer and read back, and picked near its
// seam: each side shows in the sewing's colour where its stretch lies and nowhere else, a
// hidden or program-made sewing draws nothing, and a click near a sewn stretch finds the
// sewing.
#include "support/GLColourAssertions.h"
#include "support/GLFramebufferFixture.h"

#include "pattern/Pattern.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <memory>

using QorTestSupport::HasColour;
using namespace Tessaline;

namespace {

std::unique_ptr<Pattern> Square(float x0, float y0, float size)
{
    auto pattern = std::make_unique<Pattern>();
    pattern->Shape2D::Create({{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}},
                             nullptr, true, false, false);
    pattern->UpdateLengthParam(false);
    pattern->UpdateIndex();
    return pattern;
}

ThickParametricLine* WholeLine(Pattern& pattern, unsigned line)
{
    auto* stretch = new ThickParametricLine();
    Line* outline = pattern.GetLineList()[line];
    stretch->Create(&pattern, outline, outline, 0.0f, 1.0f, true);
    return stretch;
}

} // namespace

struct SeamLinePairGroupRenderGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped())
            return;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Two squares side by side; the right edge of the left one (x 50.5, y 20.5 to 60.5)
        // is sewn to the left edge of the right one (x 70.5, y 60.5 down to 20.5).
        m_Left = Square(10.5f, 20.5f, 40.0f);
        m_Right = Square(70.5f, 20.5f, 40.0f);
        m_Group = new SeamLinePairGroup();
        m_Group->AddThickParamLine(WholeLine(*m_Left, 1), 0, false);
        m_Group->AddThickParamLine(WholeLine(*m_Right, 3), 1, false);
        m_Group->SetColor(m_Colour);
        m_List.push_back(m_Group);
    }
    void TearDown() override
    {
        glDisable(GL_BLEND);
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    std::vector<QorTestSupport::Rgba8> Draw()
    {
        Clear();
        m_List.Render(0, false, false, nullptr, false, nullptr);
        return ReadPixels();
    }

    const vec3 m_Colour{0.9f, 0.3f, 0.1f};
    std::unique_ptr<Pattern> m_Left, m_Right;
    SeamLinePairGroup* m_Group = nullptr;
    SeamLinePairGroupList m_List{true};
};

TEST_F(SeamLinePairGroupRenderGLTest, BothSidesShowInTheSewingColour)
{
    const auto pixels = Draw();
    EXPECT_TRUE(HasColour(PixelAt(pixels, 50, 40), m_Colour));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 70, 40), m_Colour));
    // Between the two sides and along the unsewn edges nothing is drawn.
    EXPECT_TRUE(PixelAt(pixels, 60, 40).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 30, 20).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 90, 60).IsBlack());
}

TEST_F(SeamLinePairGroupRenderGLTest, HiddenAndProgramMadeSewingsDrawNothing)
{
    m_Group->SetShow(false);
    EXPECT_EQ(CountCovered(Draw(), 0, 0, kSize, kSize), 0);
    m_Group->SetShow(true);
    m_Group->SetEditable(false);
    EXPECT_EQ(CountCovered(Draw(), 0, 0, kSize, kSize), 0);
    m_Group->SetEditable(true);
    EXPECT_GT(CountCovered(Draw(), 0, 0, kSize, kSize), 0);
}

TEST_F(SeamLinePairGroupRenderGLTest, OutsideTheirBlocksBlockSewingsAndTheLeftOutOneAreNotDrawn)
{
    // A second sewing joins the bottom edges (y 20.5) of the two squares.
    auto* bottom = new SeamLinePairGroup();
    bottom->AddThickParamLine(WholeLine(*m_Left, 0), 0, false);
    bottom->AddThickParamLine(WholeLine(*m_Right, 0), 1, false);
    bottom->SetColor(m_Colour);
    m_List.push_back(bottom);
    const auto draw = [this](SeamLinePairGroup* except) {
        Clear();
        m_List.RenderExceptFromBlockSeam(0, false, false, nullptr, false, except);
        return ReadPixels();
    };

    auto pixels = draw(nullptr);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 50, 40), m_Colour));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 30, 20), m_Colour));

    m_Group->SetFromBlock(true);
    pixels = draw(nullptr);
    EXPECT_TRUE(PixelAt(pixels, 50, 40).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 70, 40).IsBlack());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 30, 20), m_Colour));

    EXPECT_EQ(CountCovered(draw(bottom), 0, 0, kSize, kSize), 0);
}

TEST_F(SeamLinePairGroupRenderGLTest, AClickNearTheSeamPicksTheSewing)
{
    // 1.5 mm beside the right edge of the left square, half way up it.
    const vec2 near(52.0f, 40.5f);
    const float lengthParam = 0.375f;
    SelectedSeamLine_Info hits;
    m_List.GetSelectedSeamLineInfo(m_Left.get(), near, lengthParam, 3.0f, vec2(), false, hits);
    ASSERT_EQ(hits.lines.size(), 1u);
    EXPECT_EQ(hits.groupPositions[0], 0u);
    EXPECT_EQ(hits.sides[0], 0u);
    EXPECT_EQ(hits.lines[0], m_Group->operator[](0)[0]);
    EXPECT_EQ(hits.hitsPerGroup.value(m_Group->GetName()), 1);
    // The bottom edge is not sewn: a click there finds nothing.
    SelectedSeamLine_Info none;
    m_List.GetSelectedSeamLineInfo(m_Left.get(), vec2(30.5f, 21.0f), 0.125f, 3.0f, vec2(), false,
                                   none);
    EXPECT_TRUE(none.lines.empty());
    // A hidden sewing is not picked.
    m_Group->SetShow(false);
    SelectedSeamLine_Info hidden;
    m_List.GetSelectedSeamLineInfo(m_Left.get(), near, lengthParam, 3.0f, vec2(), false, hidden);
    EXPECT_TRUE(hidden.lines.empty());
}
