// Shapes drawn into a frame buffer and read back: the outline and vertex colours of the
// render modes, the selected and locked looks, end marks and Bezier handles.
#include "ShapeTestSupport.h"

#include "support/GLColourAssertions.h"
#include "support/EditorTestFrame.h"
#include "support/GLFramebufferFixture.h"

#include "core/gl/ColorRgb.h"
#include "editor/PatternEditor.h"
#include "geometry2d/DisplayState2D.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "shape/ShapePointLine.h"
#include "theme/ColorAndStyle.h"

#include <cstdlib>
#include <memory>

using QorTestSupport::GLStateSnapshot;
using QorTestSupport::HasColour;
using QorTestSupport::Rgb;
using QorTestSupport::Rgba8;
using namespace Tessaline;

namespace {

// Lines and vertices.
constexpr int kLinesAndPoints = DisplayState2D::kDrawLines | DisplayState2D::kDrawPoints;

// A square from 20.5 to 100.5: its edges run along pixel centres.
std::vector<vec2> PixelSquare()
{
    return {{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}};
}

} // namespace

struct Shape2DRenderingGLTest : QorTestSupport::GLFramebufferTest {
    void TearDown() override
    {
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    std::vector<Rgba8> Draw(Shape2D& shape, int mode, int flags, const vec3& given)
    {
        Clear();
        shape.Render(RenderMode(mode), flags, given);
        return ReadPixels();
    }
    void AddEditor(PATTERN_EDIT_MODE mode)
    {
        // The editor's mode is the mode of the 2D view's tool.
        Library::GetInstance()->SetMainFrameBase(&m_Frame);
        m_Frame.view2D.SetMode(mode, false, false);
        m_Editor.SetMainMode(mode);
        Library::GetInstance()->GetRoot().AddChild(&m_Editor);
    }

    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    QorTestSupport::EditorTestMainFrame m_Frame;
    PatternEditor m_Editor;
};

TEST_F(Shape2DRenderingGLTest, RenderModesGiveTheOutlineTheirColours)
{
    Shape2D shape(PixelSquare(), nullptr, true, false, false);
    ASSERT_TRUE(HasColour({}, vec3(0, 0, 0)));
    const vec3 draw = Rgb(theme->InternalShapeColor);
    EXPECT_EQ(shape.GetDrawColor(), draw);
    const vec3 given(0.0f, 0.8f, 0.2f);
    const struct {
        int mode;
        vec3 outline;
    } cases[] = {
        {0, draw},   {1, draw + vec3(0.3f, 0.3f, 0.3f)}, {3, draw + vec3(0.0f, 0.0f, 0.3f)},
        {26, given}, {13, Rgb(theme->OutsideFoldColor)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const GLStateSnapshot before = GLStateSnapshot::Take();
        const auto pixels = Draw(shape, c.mode, kLinesAndPoints, given);
        QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
        // The middle of every edge in the outline colour; no fill inside.
        EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), c.outline));
        EXPECT_TRUE(HasColour(PixelAt(pixels, 100, 60), c.outline));
        EXPECT_TRUE(PixelAt(pixels, 60, 60).IsBlack());
        EXPECT_TRUE(PixelAt(pixels, 60, 10).IsBlack());
    }
    // Mode 27 draws nothing, nor does an invisible shape.
    EXPECT_EQ(CountCovered(Draw(shape, 27, kLinesAndPoints, given)), 0);
    shape.SetVisible(false);
    EXPECT_EQ(CountCovered(Draw(shape, 0, kLinesAndPoints, given)), 0);
}

TEST_F(Shape2DRenderingGLTest, VerticesAreDrawnOnlyWithTheirFlag)
{
    Shape2D shape(PixelSquare(), nullptr, true, false, false);
    const vec3 draw = shape.GetDrawColor();
    // Mode 0 points are 6 pixels: (17.5..23.5) around the corner, off the outline too.
    auto pixels = Draw(shape, 0, kLinesAndPoints, vec3());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 18, 18), draw));
    pixels = Draw(shape, 0, DisplayState2D::kDrawLines, vec3());
    EXPECT_TRUE(PixelAt(pixels, 18, 18).IsBlack());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), draw));
    // Without the line bits only the vertices are drawn.
    pixels = Draw(shape, 0, DisplayState2D::kDrawPoints, vec3());
    EXPECT_TRUE(PixelAt(pixels, 60, 20).IsBlack());
    EXPECT_FALSE(PixelAt(pixels, 20, 20).IsBlack());
}

TEST_F(Shape2DRenderingGLTest, SelectedLookDiffersFromThePlainLook)
{
    Shape2D shape(PixelSquare(), nullptr, true, false, false);
    const vec3 draw = shape.GetDrawColor();
    const vec3 selected = Rgb(theme->SelectedColor);
    shape.GetLineList()[0]->Select();           // the bottom edge
    shape.GetPointList()[2]->Element::Select(); // the corner (100.5, 100.5)
    const auto pixels = Draw(shape, 0, kLinesAndPoints, vec3());
    // The selected edge is 2 pixels wide in the selection colour; the others stay plain.
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), selected));
    EXPECT_EQ(CountCovered(pixels, 59, 17, 60, 24), 2);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), draw));
    EXPECT_EQ(CountCovered(pixels, 17, 59, 24, 60), 1);
    // The selected vertex is 8 pixels wide in the selection colour, the plain one 6 in its
    // own (counted on a row above the outline's top edge).
    EXPECT_TRUE(HasColour(PixelAt(pixels, 100, 102), selected));
    EXPECT_EQ(CountCovered(pixels, 90, 102, 110, 103), 8);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 102), draw));
    EXPECT_EQ(CountCovered(pixels, 10, 102, 30, 103), 6);

    // Under the mouse the line takes the selecting colour instead.
    shape.GetLineList()[0]->Unselect();
    shape.GetLineList()[0]->Element::Selecting();
    EXPECT_TRUE(HasColour(PixelAt(Draw(shape, 0, kLinesAndPoints, vec3()), 60, 20),
                          Rgb(theme->SelectingColor)));
}

TEST_F(Shape2DRenderingGLTest, LockedLooks)
{
    Pattern pattern;
    pattern.Shape2D::Create(PixelSquare(), nullptr, true, false, false);
    EXPECT_EQ(pattern.GetDrawColor(), Rgb(theme->PatternColor));
    pattern.SetShapeLockState(true);
    pattern.GetLineList()[0]->Select();
    auto pixels = Draw(pattern, 0, kLinesAndPoints, vec3());
    // Everything grey, selected or not, with one-pixel points.
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), vec3(0.6f, 0.6f, 0.6f)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), vec3(0.6f, 0.6f, 0.6f)));
    EXPECT_TRUE(PixelAt(pixels, 18, 18).IsBlack());

    // A locked line of an unlocked shape takes the theme's locked colour.
    Shape2D inner(PixelSquare(), nullptr, true, false, false);
    inner.GetLineList()[1]->SetLockState(true);
    pixels = Draw(inner, 0, kLinesAndPoints, vec3());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 100, 60), Rgb(theme->Locked_Line_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 60), inner.GetDrawColor()));
}

TEST_F(Shape2DRenderingGLTest, OpenInnerShapeShowsRingedEndPoints)
{
    Shape2D parent(PixelSquare(), nullptr, true, false, false);
    Shape2D inner({{40.5f, 60.5f}, {60.5f, 60.5f}, {80.5f, 60.5f}}, nullptr, false, false, false);
    parent.AddChild(&inner);
    const vec3 ring = Rgb(theme->InnerShape_End_Point_1_Color);
    const vec3 centre = Rgb(theme->InnerShape_End_Point_2_Color);
    const float outer = theme->InnerShape_End_Point_1_Size + theme->InnerShape_End_Point_2_Size;
    ASSERT_GE(outer, theme->InnerShape_End_Point_2_Size + 2.0f);
    auto pixels = Draw(inner, 0, kLinesAndPoints, vec3());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 60), centre));
    const int edge = int(40.5f - outer / 2 + 0.5f);
    EXPECT_TRUE(HasColour(PixelAt(pixels, edge, 60), ring));
    // The middle vertex is plain.
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 58), inner.GetDrawColor()));
    // A selected end point loses its ring.
    inner.GetPointList()[0]->Element::Select();
    pixels = Draw(inner, 0, kLinesAndPoints, vec3());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 40, 60), Rgb(theme->SelectedColor)));
    parent.DetachAllChildren();
}

TEST_F(Shape2DRenderingGLTest, BezierHandlesOfASelectedVertexInEditMode)
{
    AddEditor(EDIT_PATTERN);
    // One Bezier line from (20.5, 20.5) to (100.5, 20.5) with handles above its ends.
    Shape2D shape({{20.5f, 20.5f}, {20.5f, 80.5f}, {100.5f, 80.5f}, {100.5f, 20.5f}}, {0, 3, 3, 0},
                  nullptr, false, false, false);
    Pattern pattern; // a parent pattern: the shape is not standalone
    shape.SetParentPattern(&pattern);
    const int flags = kLinesAndPoints | DisplayState2D::kDrawBezierHandles;
    auto pixels = Draw(shape, 0, flags, vec3());
    EXPECT_TRUE(PixelAt(pixels, 20, 60).IsBlack()) << "no handle while nothing is selected";
    shape.GetPointList()[0]->Element::Select();
    pixels = Draw(shape, 0, flags, vec3());
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 50), Rgb(theme->Direction_Line_Color)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 20, 80), Rgb(theme->Direction_Point_Color)));
    // Without the handle bit, or in another mode, none.
    EXPECT_TRUE(PixelAt(Draw(shape, 0, kLinesAndPoints, vec3()), 20, 50).IsBlack());
    m_Editor.SetMainMode(TRANSFORM_SHAPE);
    EXPECT_TRUE(PixelAt(Draw(shape, 0, flags, vec3()), 20, 50).IsBlack());
}

TEST_F(Shape2DRenderingGLTest, OneColourAndSketchLooks)
{
    Shape2D shape(PixelSquare(), nullptr, true, false, false);
    const vec3 given(0.9f, 0.1f, 0.5f);
    auto pixels = Draw(shape, 8, kLinesAndPoints, given);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), given));
    shape.GetLineList()[0]->Select();
    pixels = Draw(shape, 8, kLinesAndPoints, given);
    EXPECT_TRUE(HasColour(PixelAt(pixels, 60, 20), given)) << "one colour even when selected";

    // A dotted sketch leaves gaps along its lines; its stipple does not outlive the draw.
    shape.GetLineList()[0]->Unselect();
    shape.SetSketchColor(TSColor(vec4(1, 0, 0, 1)));
    shape.SetSketchLineType(1);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    pixels = Draw(shape, 7, DisplayState2D::kDrawLines, vec3());
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    const int covered = CountCovered(pixels, 22, 20, 99, 21);
    EXPECT_GT(covered, 20);
    EXPECT_LT(covered, 60);
    shape.SetSketchLineType(0);
    EXPECT_EQ(CountCovered(Draw(shape, 7, DisplayState2D::kDrawLines, vec3()), 22, 20, 99, 21), 77);
}

TEST_F(Shape2DRenderingGLTest, PointMoveRecordDrawsMovingMarksSelectedLinesAndPoints)
{
    Shape2D shape(PixelSquare(), nullptr, true, false, false);
    shape.Translate(vec2(4.0f, 0.0f));
    Line* bottom = shape.GetLineList()[0];
    Point* moving = bottom->GetStartPt();
    PointList vertices(false);
    vertices.push_back(moving);
    PointList selected(false);
    selected.push_back(moving);
    LineList lines;
    lines.push_back(bottom);
    ShapePointLine record(&shape, vertices, selected, PointList(false), PointList(false), lines,
                          {vec2()}, vec2(), vec2(), TRANSFORM_MOVE);
    const vec4 colour(0.0f, 1.0f, 0.0f, 1.0f);

    Clear();
    const GLStateSnapshot before = GLStateSnapshot::Take();
    record.RenderForSymmetricEdit(colour, false);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    const auto pixels = ReadPixels();
    // The moving vertex, moved with the shape to (24.5, 20.5): a 20-pixel mark around a
    // 6-pixel point in the colour; the selected bottom line in the colour; nothing else.
    EXPECT_TRUE(HasColour(PixelAt(pixels, 32, 28), vec3(90.0f / 255, 170.0f / 255, 1.0f)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 25, 21), ColorRgb(colour)));
    EXPECT_TRUE(HasColour(PixelAt(pixels, 70, 20), ColorRgb(colour)));
    EXPECT_TRUE(PixelAt(pixels, 104, 60).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 12, 20).IsBlack());

    // A wholly selected shape draws nothing.
    shape.Select();
    Clear();
    record.RenderForSymmetricEdit(colour, false);
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}
