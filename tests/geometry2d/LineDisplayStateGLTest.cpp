// The colour and width a line takes from its display state and the theme, by its lock,
// selection, rotate-axis, rubber-band and seam-taping state and the editor's mode.
#include "geometry2d/Line.h"

#include "support/EditorTestFrame.h"
#include "support/GLFramebufferFixture.h"

#include "editor/PatternEditor.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/DisplayState2D.h"
#include "geometry2d/Point.h"
#include "registry/Library.h"
#include "theme/ColorAndStyle.h"

#include <algorithm>
#include <functional>

using namespace Tessaline;

struct LineDisplayStateGLTest : QorTestSupport::GLFramebufferTest {
    void TearDown() override
    {
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    // Pair i has colour (0.1 (i + 1), 0, 0) and width i + 1; locked is (0.5, 0, 0), 5.
    static DisplayState2D State(int flags)
    {
        DisplayState2D state;
        state.flags = flags;
        for (int i = 0; i < 4; ++i) {
            state.line.colour[i] = vec3(0.1f * float(i + 1), 0.0f, 0.0f);
            state.line.size[i] = float(i + 1);
        }
        state.line.lockedColour = vec3(0.5f, 0.0f, 0.0f);
        state.line.lockedSize = 5.0f;
        return state;
    }
};

namespace {

vec4 CurrentColour()
{
    vec4 c;
    glGetFloatv(GL_CURRENT_COLOR, &c.x);
    return c;
}

float CurrentWidth()
{
    float w = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &w);
    return w;
}

} // namespace

TEST_F(LineDisplayStateGLTest, FirstRuleThatHoldsSetsColourAndWidth)
{
    const ColorAndStyle* t = ColorAndStyle::GetInstance();
    const auto rgb = [](const vec4& c) { return vec3(c.x, c.y, c.z); };
    // The editor's mode is the mode of the 2D view's tool.
    QorTestSupport::EditorTestMainFrame frame;
    Library::GetInstance()->SetMainFrameBase(&frame);
    PatternEditor editor;
    Library::GetInstance()->GetRoot().AddChild(&editor);
    const auto pair = [](int i) { return vec3(0.1f * float(i + 1), 0.0f, 0.0f); };
    using Setup = std::function<void(Line&)>;
    const struct {
        const char* what;
        PATTERN_EDIT_MODE mode;
        int flags;
        Setup setup;
        vec3 colour;
        float width;
    } cases[] = {
        {"normal", EDIT_PATTERN, 0, [](Line&) {}, pair(0), 1.0f},
        {"locked", EDIT_PATTERN, 0, [](Line& l) { l.SetLockState(true); }, {0.5f, 0, 0}, 5.0f},
        {"selected and selecting", EDIT_PATTERN, 0,
         [](Line& l) {
             l.Select();
             l.Element::Selecting();
             l.SetRotateAxis(true);
         },
         pair(3), 4.0f},
        {"rotate axis", EDIT_PATTERN, 0,
         [](Line& l) {
             l.SetRotateAxis(true);
             l.Element::Selecting();
         },
         rgb(t->RotationAxisColor), t->RotateSelectLineWidth},
        {"selecting", EDIT_PATTERN, 0, [](Line& l) { l.Element::Selecting(); }, pair(2), 3.0f},
        {"selected", EDIT_PATTERN, 0,
         [](Line& l) {
             l.Select();
             l.SetUseRubberBand(true);
         },
         pair(1), 2.0f},
        {"rubber band", EDIT_PATTERN, 0, [](Line& l) { l.SetUseRubberBand(true); },
         rgb(t->RubberBandColor), 4.0f},
        {"rubber band colour suppressed", EDIT_PATTERN, DisplayState2D::kNoRubberBandColour,
         [](Line& l) { l.SetUseRubberBand(true); }, pair(0), 1.0f},
        {"seam-tape mode ignores the lock", EDIT_SEAM_TAPING, 0,
         [](Line& l) { l.SetLockState(true); }, pair(0), 1.0f},
        {"seam-taped line", EDIT_SEAM_TAPING, 0, [](Line& l) { l.SetSeamTaping(true); },
         rgb(t->SEAMTAPE_LINE_COLOR), t->SEAMTAPE_LINE_THICKNESS},
        {"selected seam-taped line", EDIT_SEAM_TAPING, 0,
         [](Line& l) {
             l.SetSeamTaping(true);
             l.Select();
         },
         rgb(t->SEAMTAPE_SELECTED_COLOR), t->SEAMTAPE_SELECTED_THICKNESS},
        {"seam taping outside its mode", EDIT_PATTERN, 0, [](Line& l) { l.SetSeamTaping(true); },
         pair(0), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Point a(vec2(10, 10), false);
        Point b(vec2(100, 10), false);
        Line line(&a, &b, nullptr, false, CombinationGID());
        c.setup(line);
        editor.SetMainMode(c.mode);
        glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
        line.BeforeRender(State(c.flags));
        const vec4 colour = CurrentColour();
        const float width = CurrentWidth();
        glPopAttrib();
        EXPECT_NEAR(colour.x, c.colour.x, 1e-3f);
        EXPECT_NEAR(colour.y, c.colour.y, 1e-3f);
        EXPECT_NEAR(colour.z, c.colour.z, 1e-3f);
        EXPECT_FLOAT_EQ(width, c.width);
    }
}

TEST_F(LineDisplayStateGLTest, RenderDrawsTheLineInItsStateAndRestoresTheAttributes)
{
    Point a(vec2(10.5f, 40.5f), false);
    Point b(vec2(110.5f, 40.5f), false);
    Line line(&a, &b, nullptr, false, CombinationGID());
    line.Select();
    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    line.Render(State(0));
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());
    const auto pixels = ReadPixels();
    // Pair 1: two pixels wide in (0.2, 0, 0).
    EXPECT_EQ(CountCovered(pixels, 60, 30, 61, 50), 2);
    EXPECT_EQ(PixelAt(pixels, 60, 40).r, 51);
}

TEST_F(LineDisplayStateGLTest, HandleIsALineAndAPointAtItsEnd)
{
    Point a(vec2(10.5f, 10.5f), false);
    Point b(vec2(110.5f, 10.5f), false);
    Line line(&a, &b, nullptr, false, CombinationGID());
    const vec4 red(1, 0, 0, 1);
    line.RenderHandle(mat3(), vec2(20.5f, 20.5f), vec2(20.5f, 100.5f), red, 4.0f);
    const auto pixels = ReadPixels();
    const vec4& direction = ColorAndStyle::GetInstance()->Direction_Line_Color;
    EXPECT_EQ(PixelAt(pixels, 20, 60).b, int(direction.z * 255.0f + 0.5f));
    EXPECT_EQ(PixelAt(pixels, 20, 100).r, 255);
    EXPECT_EQ(PixelAt(pixels, 20, 100).g, 0);
}

TEST(LineSelectionQueriesTest, SelectedLineOrPointAndBezierHandles)
{
    Point a(vec2(0, 0), false);
    Point b(vec2(30, 0), false);
    Line line(&a, &b, nullptr, {{10, 10}, {20, 10}}, LINE_TYPE_BEZIER, false, CombinationGID(),
              CombinationGID());
    EXPECT_FALSE(line.IsSelectedLineOrPoint());
    b.Element::Select();
    EXPECT_TRUE(line.IsSelectedLineOrPoint());

    Point* first = line.GetControlPointList()[0];
    Point* second = line.GetControlPointList()[1];
    first->SetPointType(3);
    second->SetPointType(3);
    EXPECT_FALSE(line.IsAnotherBezierCurveHandleSelected(first));
    second->Element::Select();
    EXPECT_TRUE(line.IsAnotherBezierCurveHandleSelected(first));
    EXPECT_FALSE(line.IsAnotherBezierCurveHandleSelected(second));
    EXPECT_FALSE(line.IsSelectedCurvePointBinded());
    second->setHandleBindedExceptInstance(true);
    EXPECT_TRUE(line.IsSelectedCurvePointBinded());
}

TEST_F(LineDisplayStateGLTest, CurvePointsAreDrawnOnlyWithTheirFlag)
{
    const ColorAndStyle* t = ColorAndStyle::GetInstance();
    Point a(vec2(10.5f, 10.5f), false);
    Point b(vec2(110.5f, 10.5f), false);
    Line line(&a, &b, nullptr, {{60.5f, 100.5f}}, LINE_TYPE_QUADRATIC, false, CombinationGID(),
              CombinationGID());
    Point* control = line.GetControlPointList()[0];
    const vec2 spot = control->GetPosition();
    const auto drawn = [&](int flags) {
        Clear();
        line.RenderControlPoint(State(flags));
        return PixelAt(ReadPixels(), int(spot.x), int(spot.y));
    };
    EXPECT_TRUE(drawn(0).IsBlack());
    // Unselected: the centre is the curve colour brightened, the ring the curve colour.
    const vec4& curve = t->CurveOutlineColor;
    const QorTestSupport::Rgba8 plain = drawn(DisplayState2D::kShowCurvePoints);
    EXPECT_NEAR(plain.r, std::min(curve.x + 0.4f, 1.0f) * 255.0f, 1.5f);
    // Selected: centre and ring in the curve colour; under the mouse a selecting ring.
    control->Element::Select();
    const QorTestSupport::Rgba8 selected = drawn(DisplayState2D::kShowCurvePoints);
    EXPECT_NEAR(selected.r, curve.x * 255.0f, 1.5f);
    EXPECT_NEAR(selected.g, curve.y * 255.0f, 1.5f);
    control->Selecting();
    Clear();
    line.RenderControlPoint(State(DisplayState2D::kShowCurvePoints));
    const auto pixels = ReadPixels();
    const vec4& ring = t->SelectingColor;
    const QorTestSupport::Rgba8 edge = PixelAt(pixels, int(spot.x) + 4, int(spot.y));
    EXPECT_NEAR(edge.r, ring.x * 255.0f, 1.5f);
    EXPECT_NEAR(edge.g, ring.y * 255.0f, 1.5f);
    EXPECT_NEAR(edge.b, ring.z * 255.0f, 1.5f);
}
