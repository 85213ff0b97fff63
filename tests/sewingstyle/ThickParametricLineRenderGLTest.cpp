// Thick lines drawn into a frame buffer and read back: the line and end-point colours, the
// line width and the point sizes that the theme gives each kind and selection, and the
// overlapped, inactive and hidden looks. The frame blends as the pattern window does, so a
// colour shows over the black background scaled by its alpha.
#include "support/GLColourAssertions.h"
#include "support/GLFramebufferFixture.h"

#include "core/gl/Text.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "theme/ColorAndStyle.h"

#include <algorithm>
#include <memory>

using QorTestSupport::HasColour;
using QorTestSupport::Rgb;
using QorTestSupport::Rgba8;
using namespace Tessaline;

namespace {

using T = ThickParametricLine;

vec3 Blended(const vec3& colour, float alpha)
{
    return colour * alpha;
}

vec3 Blended(const vec4& colour)
{
    return Blended(Rgb(colour), colour.w);
}

} // namespace

struct ThickParametricLineRenderGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped())
            return;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // A pattern whose bottom edge runs from (20.5, 60.5) to (100.5, 60.5); the line
        // covers x 40.5 to 80.5 of it.
        m_Pattern.Shape2D::Create(
            {{20.5f, 60.5f}, {100.5f, 60.5f}, {100.5f, 120.5f}, {20.5f, 120.5f}}, nullptr, true,
            false, false);
        m_Pattern.UpdateLengthParam(false);
        m_Pattern.UpdateIndex();
        m_Line.Create(&m_Pattern, m_Pattern.GetLineList()[0], m_Pattern.GetLineList()[0], 0.25f,
                      0.75f, true);
        m_Line.SetColor(vec3(0.2f, 0.9f, 0.4f));
    }
    void TearDown() override
    {
        glDisable(GL_BLEND);
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    std::vector<Rgba8> Draw(int kind, SelectedType selected)
    {
        m_Line.SetThickLineType(ThickParametricLine::ThickLineType(kind));
        Clear();
        m_Line.RenderLine(true, true, selected);
        return ReadPixels();
    }
    // Pixels covered across the line at x 60 (the line is horizontal at y 60.5).
    static int Width(const std::vector<Rgba8>& pixels)
    {
        return CountCovered(pixels, 60, 50, 61, 71);
    }
    // The size of each end point: the pixels covered along row 63, above the line (which
    // reaches row 62 at most) and inside either point size, across the start (x 40.5) and
    // the end (x 80.5).
    static int StartPointRow(const std::vector<Rgba8>& pixels)
    {
        return CountCovered(pixels, 30, 63, 50, 64);
    }
    static int EndPointRow(const std::vector<Rgba8>& pixels)
    {
        return CountCovered(pixels, 70, 63, 90, 64);
    }

    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    Pattern m_Pattern;
    ThickParametricLine m_Line;
};

TEST_F(ThickParametricLineRenderGLTest, KindAndSelectionGiveTheThemeLook)
{
    const vec3 pointBlue(0.1f, 0.5f, 0.7f);
    const struct {
        const char* name;
        int kind;
        SelectedType selected;
        vec3 line;
        int width;
        vec3 startPoint;
        vec3 endPoint;
        bool startLarge; // a point of 8 (else 6)
        bool endLarge;
    } cases[] = {
        {"stitch", T::THICK_LINE_STITCH, SELECTED_NONE, Blended(theme->Topstitch_Normal_Line_Color),
         3, Blended(Rgb(theme->Topstitch_Normal_Point_Color), theme->Topstitch_Normal_Line_Color.w),
         Blended(Rgb(theme->Topstitch_Normal_Point_Color), theme->Topstitch_Normal_Line_Color.w),
         false, false},
        {"stitch, start selected", T::THICK_LINE_STITCH, SELECTED_START,
         Blended(theme->Topstitch_Select_Line_Color), 3,
         Blended(Rgb(theme->Topstitch_Select_Point_Color), theme->Topstitch_Select_Line_Color.w),
         Blended(Rgb(theme->Topstitch_Select_Point_Color), theme->Topstitch_Select_Line_Color.w),
         true, false},
        {"seam line side", T::THICK_LINE_NONE, SELECTED_NONE, Blended(theme->SEAMLINE_NORMAL_COLOR),
         2, Blended(pointBlue, theme->SEAMLINE_NORMAL_COLOR.w),
         Blended(pointBlue, theme->SEAMLINE_NORMAL_COLOR.w), false, false},
        {"selected seam line", T::THICK_LINE_SEAM_LINE, SELECTED_ALL,
         Blended(vec3(0.2f, 0.9f, 0.4f), 0.6f), 4, Blended(vec3(1.0f, 0.588f, 0.0f), 0.6f),
         Blended(vec3(1.0f, 0.745f, 0.0f), 0.6f), true, true},
        {"seam-line stitch, end selected", T::THICK_LINE_SEAMLINE_STITCH, SELECTED_END,
         Blended(theme->SeamLine_Topstitch_Select_Line_Color), 3,
         Blended(Rgb(theme->SeamLine_Topstitch_Select_Point_Color),
                 theme->SeamLine_Topstitch_Select_Line_Color.w),
         Blended(Rgb(theme->SeamLine_Topstitch_Select_Point_Color),
                 theme->SeamLine_Topstitch_Select_Line_Color.w),
         false, true},
        {"stitch preview", T::THICK_LINE_STITCH_PREVIEW, SELECTED_NONE,
         Blended(theme->GHOST_TOPSTITCH_LINE_COLOR), 3,
         Blended(Rgb(theme->GHOST_TOPSTITCH_POINT_COLOR), theme->GHOST_TOPSTITCH_LINE_COLOR.w),
         Blended(Rgb(theme->GHOST_TOPSTITCH_POINT_COLOR), theme->GHOST_TOPSTITCH_LINE_COLOR.w),
         true, true},
        {"hem", T::THICK_LINE_HEM, SELECTED_NONE, Blended(vec3(0.2f, 0.9f, 0.4f), 0.6f), 2,
         Blended(pointBlue, 0.6f), Blended(pointBlue, 0.6f), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pixels = Draw(c.kind, c.selected);
        EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), c.line));
        EXPECT_EQ(Width(pixels), c.width);
        EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 63), c.startPoint));
        EXPECT_TRUE(HasColour(PixelAt(pixels, 80, 63), c.endPoint));
        EXPECT_EQ(StartPointRow(pixels), c.startLarge ? 8 : 6);
        EXPECT_EQ(EndPointRow(pixels), c.endLarge ? 8 : 6);
    }
}

TEST_F(ThickParametricLineRenderGLTest, SelectedStyleHighlightsItsLines)
{
    TopStitchStyleProperty style;
    m_Line.TopStitchStyleValueChanged(&style, false, false, false);
    style.Element::Select();
    auto pixels = Draw(T::THICK_LINE_STITCH, SELECTED_NONE);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Blended(theme->TopStitch_Highlight_Line_Color)));
    EXPECT_EQ(StartPointRow(pixels), 8) << "the highlighted point size";
    pixels = Draw(T::THICK_LINE_NONE, SELECTED_NONE);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Blended(theme->SEAMLINE_HIGHLIGHTED_COLOR)));
    style.Element::Unselect();
    pixels = Draw(T::THICK_LINE_STITCH, SELECTED_NONE);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Blended(theme->Topstitch_Normal_Line_Color)));
    m_Line.RemoveTopStitchStyleProperty();
}

TEST_F(ThickParametricLineRenderGLTest, OverlappedInactiveAndHiddenLooks)
{
    // Overlapped, stack number 2: points of 6, width 4, all in the line's own colour at full
    // alpha, whatever the kind and selection.
    m_Line.SetOverlapped();
    m_Line.SetOverlappedStackNumber(2);
    auto pixels = Draw(T::THICK_LINE_STITCH, SELECTED_START);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), vec3(0.2f, 0.9f, 0.4f)));
    EXPECT_EQ(Width(pixels), 4);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 63), vec3(0.2f, 0.9f, 0.4f)));
    EXPECT_EQ(StartPointRow(pixels), 6);
    m_Line.UnsetOverlapped();

    // An inactive hem: the deactivated colour at alpha 0.6, width 2.
    m_Line.SetActivate(false);
    pixels = Draw(T::THICK_LINE_HEM, SELECTED_NONE);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Blended(Rgb(theme->DEACTIVATED_COLOR), 0.6f)));
    EXPECT_EQ(Width(pixels), 2);
    m_Line.SetActivate(true);

    // Hidden from the list widget, or hidden itself: nothing.
    m_Line.HideOnListWidget();
    EXPECT_EQ(CountCovered(Draw(T::THICK_LINE_STITCH, SELECTED_ALL)), 0);
    m_Line.ShowOnListWidget();
    m_Line.Hide();
    EXPECT_EQ(CountCovered(Draw(T::THICK_LINE_STITCH, SELECTED_ALL)), 0);
    m_Line.Show();
    EXPECT_GT(CountCovered(Draw(T::THICK_LINE_STITCH, SELECTED_ALL)), 0);
}

TEST_F(ThickParametricLineRenderGLTest, OuterSeamAllowanceLineIsInvisibleButItsSelectedEnd)
{
    // Not selected: alpha 0, so neither the line nor its ends show.
    EXPECT_EQ(CountCovered(Draw(T::THICK_LINE_OUTER_SEAM_ALLOWANCE, SELECTED_NONE)), 0);
    // Its start selected: one point of 8 in the selection colour at the start only.
    auto pixels = Draw(T::THICK_LINE_OUTER_SEAM_ALLOWANCE, SELECTED_START);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 63), Rgb(theme->SelectedColor)));
    EXPECT_EQ(StartPointRow(pixels), 8);
    EXPECT_EQ(EndPointRow(pixels), 0);
    EXPECT_TRUE(PixelAt(pixels, 60, 60).IsBlack());
    // Wholly selected: the line in the selection colour, width 2.
    pixels = Draw(T::THICK_LINE_OUTER_SEAM_ALLOWANCE, SELECTED_ALL);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->SelectedColor)));
    EXPECT_EQ(Width(pixels), 2);
}

TEST_F(ThickParametricLineRenderGLTest, LengthLabelSitsRightOfTheMiddle)
{
    Library::GetInstance();
    TS_Gothic10Text.Create(Text::kFallbackFontFile, 10);
    glClearColor(1, 1, 1, 1);
    // Half a view of 500 world units: the label moves 10 to the right of the middle, x 60.5.
    Camera camera;
    camera.SetOrthographicProjection(500.0f, 500.0f);
    const auto leftmostDark = [](const std::vector<Rgba8>& pixels) {
        int left = kSize;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (PixelAt(pixels, x, y).r < 128)
                    left = std::min(left, x);
        return left;
    };
    Clear();
    m_Line.RenderLineLength(&camera);
    const int left = leftmostDark(ReadPixels());
    EXPECT_GE(left, 70);
    EXPECT_LE(left, 73);
    // Without a camera nothing is drawn.
    Clear();
    m_Line.RenderLineLength(nullptr);
    EXPECT_EQ(leftmostDark(ReadPixels()), kSize);
    glClearColor(0, 0, 0, 1);
    Library::DestroyInstance();
}
