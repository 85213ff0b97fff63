// A list of thick lines drawn into a frame buffer: the selected lines come last, so they
// show over the others, and drawing one kind leaves the other kinds out, pattern symbols
// taking their own look: normal, selected as a whole, or under the mouse.
#include "support/GLColourAssertions.h"
#include "support/GLFramebufferFixture.h"

#include "pattern/Pattern.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "theme/ColorAndStyle.h"

using QorTestSupport::HasColour;
using QorTestSupport::Rgb;
using QorTestSupport::Rgba8;
using namespace Tessaline;

struct ThickParametricLineListGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped())
            return;
        // A pattern whose bottom edge runs from (20.5, 60.5) to (100.5, 60.5).
        m_Pattern.Shape2D::Create(
            {{20.5f, 60.5f}, {100.5f, 60.5f}, {100.5f, 120.5f}, {20.5f, 120.5f}}, nullptr, true,
            false, false);
        m_Pattern.UpdateLengthParam(false);
        m_Pattern.UpdateIndex();
    }
    // A line of the kind over x 40.5 to 80.5 of the bottom edge.
    void Place(ThickParametricLine& line, ThickParametricLine::ThickLineType kind)
    {
        line.Create(&m_Pattern, m_Pattern.GetLineList()[0], m_Pattern.GetLineList()[0], 0.25f,
                    0.75f, true);
        line.SetThickLineType(kind);
    }

    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    Pattern m_Pattern;
};

TEST_F(ThickParametricLineListGLTest, SelectedLinesAreDrawnLast)
{
    ThickParametricLine selected, plain;
    Place(selected, ThickParametricLine::THICK_LINE_STITCH);
    Place(plain, ThickParametricLine::THICK_LINE_STITCH);
    selected.ForceSelect();
    ThickParametricLineList list;
    list.push_back(&selected);
    list.push_back(&plain);

    Clear();
    list.RenderLineWithOrder(true, true);
    EXPECT_TRUE(HasColour(PixelAt(ReadPixels(), 60, 60), Rgb(theme->Topstitch_Select_Line_Color)));
    // In plain list order the unselected line, drawn second, would cover it.
    Clear();
    for (ThickParametricLine* line : list)
        line->RenderLine(true, true);
    EXPECT_TRUE(HasColour(PixelAt(ReadPixels(), 60, 60), Rgb(theme->Topstitch_Normal_Line_Color)));
}

TEST_F(ThickParametricLineListGLTest, OneKindIsDrawnAndSymbolsTakeTheirOwnLook)
{
    ThickParametricLine stitch;
    Place(stitch, ThickParametricLine::THICK_LINE_STITCH);
    ThickParametricLine stretch;
    Place(stretch, ThickParametricLine::THICK_LINE_NONE);
    InstructionLine symbol(&stretch);
    ThickParametricLineList list;
    list.push_back(&stitch);
    list.push_back(&symbol);

    Clear();
    list.RenderLine(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, true, true);
    auto pixels = ReadPixels();
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Pattern_Symbol_Line_Color)));
    // Without the stretch only the symbol's regions (not built here) would show.
    Clear();
    list.RenderLine(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, true, false);
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
    // The stitch alone.
    Clear();
    list.RenderLine(ThickParametricLine::THICK_LINE_STITCH, true, true);
    pixels = ReadPixels();
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Topstitch_Normal_Line_Color)));
    // A whole selected symbol takes the selected colour and width.
    symbol.ForceSelect();
    Clear();
    list.RenderLine(ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, true, true);
    pixels = ReadPixels();
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(theme->Pattern_Symbol_Line_Selected_Color)));
    EXPECT_EQ(CountCovered(pixels, 60, 50, 61, 71),
              int(theme->Pattern_Symbol_Line_Selected_Thickness));
}

TEST_F(ThickParametricLineListGLTest, SymbolLookFollowsGhostAndSelection)
{
    ThickParametricLine stretch;
    Place(stretch, ThickParametricLine::THICK_LINE_NONE);
    InstructionLine symbol(&stretch);
    const struct {
        const char* name;
        SelectedType selection;
        bool ghost;
        vec4 colour;
        float width;
    } cases[] = {
        {"normal", SELECTED_NONE, false, theme->Pattern_Symbol_Line_Color,
         theme->Pattern_Symbol_Line_Thickness},
        {"start selected", SELECTED_START, false, theme->Pattern_Symbol_Line_Color,
         theme->Pattern_Symbol_Line_Thickness},
        {"end selected", SELECTED_END, false, theme->Pattern_Symbol_Line_Color,
         theme->Pattern_Symbol_Line_Thickness},
        {"whole line selected", SELECTED_ALL, false, theme->Pattern_Symbol_Line_Selected_Color,
         theme->Pattern_Symbol_Line_Selected_Thickness},
        {"ghost", SELECTED_ALL, true, theme->Pattern_Symbol_Mouse_Over_Color,
         theme->Pattern_Symbol_Line_Thickness},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        symbol.RenderLine(c.selection, true, true, c.ghost, true);
        const auto pixels = ReadPixels();
        EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 60), Rgb(c.colour)));
        EXPECT_EQ(CountCovered(pixels, 60, 50, 61, 71), int(c.width));
    }
    // A symbol without a shape draws nothing.
    InstructionLine unplaced;
    Clear();
    unplaced.RenderGhostLine();
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}
