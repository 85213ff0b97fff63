// The begin-of-event handling of the 2D editors and the mode questions it asks.
#include "TeeGarment.h"

#include "core/ui/AVPreset.h"
#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "gui/View2DBase.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include "registry/Library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Tessaline;
using namespace EditorTestFixtures;

namespace {

constexpr int kPatternEditModeCount = 82;

struct ModeGroupCase {
    const char* what;
    bool (Editor2D::*predicate)() const;
    std::vector<PATTERN_EDIT_MODE> modes;
};

class Editor2DModeTest : public QorTestSupport::PatternEditorFixture {};

TEST_F(Editor2DModeTest, EachGroupHoldsExactlyItsModes)
{
    const ModeGroupCase cases[] = {
        {"seam line",
         &Editor2D::IsSeamLineMode,
         {SEGMENT_SEWING, ONE_TO_N_SEGMENT_SEWING, FREE_SEWING, ONE_TO_N_FREE_SEWING,
          EDIT_SEAMLINE}},
        {"stitch",
         &Editor2D::IsStitchMode,
         {SEGMENT_STITCHING, FREE_STITCHING, EDIT_STITCHING, FREE_HEM, SEAMLINE_STITCHING}},
        {"puckering",
         &Editor2D::IsPuckeringMode,
         {EDIT_PUCKERING, SEGMENT_PUCKERING, SEAMLINE_PUCKERING}},
        {"create polygon",
         &Editor2D::IsCreatePolyMode,
         {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON, CREATE_POLY_PEN}},
        {"create tack", &Editor2D::IsCreateTackMode, {CREATE_TACK}},
        {"closed inner shape",
         &Editor2D::IsCreateClosedInternalShapeMode,
         {CREATE_INNER_DART, CREATE_INNER_RECTANGLE, CREATE_INNER_CIRCLE,
          CREATE_RECTANGLE_TEXTURE}},
        {"shape",
         &Editor2D::IsShapeMode,
         {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON, CREATE_POLY_PEN, EDIT_PATTERN, ADD_RP,
          EDIT_CURVATURE, EDIT_CURVE_POINT, TRANSFORM_SHAPE, EDIT_ROUND_CORNER}},
        {"texture",
         &Editor2D::IsTextureMode,
         {EDIT_GRAINLINE, TRANSFORM_PRINT_TEXTURE, INSERT_PRINT_TEXTURE}},
        {"draw curve point",
         &Editor2D::IsDrawCurvePointMode,
         {CREATE_POLYGON_PATTERN, CREATE_RECTANGLE_PATTERN, CREATE_INNER_DART, CREATE_INNER_POLYGON,
          CREATE_INNER_RECTANGLE, EDIT_CURVE_POINT, CREATE_CIRCLE_PATTERN, CREATE_INNER_CIRCLE}},
        {"Bezier curve edit",
         &Editor2D::IsBezierCurveEditMode,
         {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON, EDIT_CURVE_POINT, EDIT_PATTERN}},
        {"sub-layer", &Editor2D::IsSubLayerMode, {SET_SUBLAYER}},
        {"annotation",
         &Editor2D::IsPatternAnnotationMode,
         {ADD_ANNOTATION, ADD_ANNOTATION_SYMBOL, ADD_INSTRUCTION_LINE, TRANSFORM_ANNOTATION}},
    };
    for (const ModeGroupCase& c : cases) {
        for (int number = 0; number < kPatternEditModeCount; ++number) {
            const auto mode = static_cast<PATTERN_EDIT_MODE>(number);
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << number);
            editor->SetMainMode(mode);
            const bool listed = std::find(c.modes.begin(), c.modes.end(), mode) != c.modes.end();
            EXPECT_EQ((editor.get()->*c.predicate)(), listed);
        }
    }
}

TEST_F(Editor2DModeTest, DraggedPointsMoveByTheModeAndSubMode)
{
    struct Case {
        PATTERN_EDIT_MODE mode;
        PATTERN_EDIT_MODE subMode;
        TranslatePointLineMode expected;
    };
    const Case cases[] = {
        {EDIT_PATTERN, EDIT_MODE_UNKNOWN, 0},   {EDIT_PATTERN, EDIT_CURVE_POINT, 2},
        {EDIT_PATTERN, EDIT_CURVATURE, 1},      {EDIT_CURVATURE, EDIT_MODE_UNKNOWN, 1},
        {TRANSFORM_SHAPE, EDIT_CURVE_POINT, 2}, {TRANSFORM_SHAPE, EDIT_MODE_UNKNOWN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.subMode);
        editor->SetMainMode(c.mode);
        editor->SetSubMode(c.subMode);
        EXPECT_EQ(editor->GetTranslatePointLineMode(), c.expected);
    }
}

class Editor2DTeeStateTest : public TeeEditorFixture {};

TEST_F(Editor2DTeeStateTest, SelectedLineLengthSumsPatternsAndInnerShapesWhileShown)
{
    PatternEditor& editor = *this->editor;
    EXPECT_FLOAT_EQ(editor.GetSelected2DLineLength(), 0.0f);
    tee->FrontLine(kTeeHem)->Select();
    tee->BackLine(kTeeRightSide)->Select();
    tee->pocket->GetLineList()[0]->Select();
    EXPECT_NEAR(editor.GetSelected2DLineLength(), 500.0f + 450.0f + 120.0f, 1e-2f);

    editor.SetMainMode(TRANSFORM_SHAPE);
    editor.UpdateSelected2DLineLength();
    EXPECT_FLOAT_EQ(editor.GetSelectedLineLength(), 0.0f);
    editor.SetMainMode(EDIT_PATTERN);
    editor.UpdateSelected2DLineLength();
    EXPECT_NEAR(editor.GetSelectedLineLength(), 1070.0f, 1e-2f);
    // While ghost shapes move the length is not updated.
    Shape2D ghost;
    editor.GetGhostShapeList().push_back(&ghost);
    tee->FrontLine(kTeeHem)->Unselect();
    editor.UpdateSelected2DLineLength();
    EXPECT_NEAR(editor.GetSelectedLineLength(), 1070.0f, 1e-2f);
    editor.GetGhostShapeList().clear();
}

TEST_F(Editor2DTeeStateTest, MovesOfAWholeShapeAndOfItsPartsAreTold)
{
    PatternEditor& editor = *this->editor;
    Shape2D ghost;
    editor.SetMainMode(EDIT_PATTERN);
    editor.SetPickedShape(&tee->front);
    tee->front.Select();
    EXPECT_FALSE(editor.IsOnShapeMove()); // no ghosts yet
    editor.GetGhostShapeList().push_back(&ghost);
    EXPECT_TRUE(editor.IsOnShapeMove());
    EXPECT_FALSE(editor.IsOnPointOrLineMove());

    tee->FrontLine(kTeeHem)->Unselect();
    EXPECT_FALSE(editor.IsOnShapeMove());
    EXPECT_TRUE(editor.IsOnPointOrLineMove());
    editor.SetMainMode(TRANSFORM_SHAPE);
    EXPECT_FALSE(editor.IsOnPointOrLineMove());
    editor.GetGhostShapeList().clear();
    editor.SetPickedShape(nullptr);
}

// The tee with the regular mouse bindings.
class BeginEventTest : public TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        UseRegularMouseBindings(*library);
    }
    void TearDown() override
    {
        PatternWindowSnappingBase::SetGridActivate(false);
        library->ClearMouseButtonAndKeyFlag();
        library->ClearSelection();
        TeeEditorFixture::TearDown();
    }

    void Hold(unsigned int keys, unsigned int buttons)
    {
        library->SetKeyModifierFlag(keys);
        library->SetMouseButtonFlag(buttons);
    }
    PatternWindowGhostBase* Tool()
    {
        return dynamic_cast<PatternWindowGhostBase*>(View2D().GetCurrentAction());
    }
    bool Press(vec2& at, CursorType2& cursor, bool lasso = false)
    {
        return editor->BeginButtonDown(vec2(0, 0), at, cursor, lasso);
    }

    static constexpr unsigned int kShift = AVPreset::kKeyShift;
    static constexpr unsigned int kAlt = AVPreset::kKeyAlt;
    static constexpr unsigned int kLeft = AVPreset::kMouseLeft;
    static constexpr unsigned int kRight = AVPreset::kMouseRight;
    static constexpr unsigned int kMiddle = AVPreset::kMouseMiddle;
};

TEST_F(BeginEventTest, NavigationPressesAreConsumed)
{
    editor->SetMainMode(CREATE_POLYGON_PATTERN);
    CursorType2 cursor = CURSOR_TYPE_DEFAULT;
    vec2 at(120, 80);
    Hold(0, kMiddle);
    EXPECT_TRUE(Press(at, cursor));
    EXPECT_EQ(cursor, CURSOR_TYPE_PAN);
    EXPECT_TRUE(editor->IsPanningWithMouse());
    EXPECT_NE(editor->GetButtonDownPosition(), at);

    // A zoom press shows the zoom cursor only while nothing is selected.
    cursor = CURSOR_TYPE_DEFAULT;
    Hold(kAlt, kLeft);
    EXPECT_TRUE(editor->BeginButtonDown(vec2(30, 40), at, cursor, false));
    EXPECT_EQ(cursor, CURSOR_TYPE_ZOOM);
    EXPECT_EQ(editor->GetLastZoomPosition(), vec2(30, 40));
    tee->front.Select();
    ASSERT_TRUE(library->IsSelectedElement());
    cursor = CURSOR_TYPE_DEFAULT;
    EXPECT_TRUE(Press(at, cursor));
    EXPECT_EQ(cursor, CURSOR_TYPE_DEFAULT);
}

TEST_F(BeginEventTest, SelectingPressSnapsAndStoresThePressPoint)
{
    struct Case {
        const char* what;
        bool grid;
        bool shift;
        vec2 moving; // the tool's moving point from the last ghost point
        vec2 press;
        vec2 expected; // from the last ghost point
    };
    const Case cases[] = {
        {"plain", false, false, {10, 3}, {7.3f, 2.2f}, {7.3f, 2.2f}},
        {"grid", true, false, {10, 3}, {7.3f, 2.2f}, {5, 0}},
        {"Shift holds the axis", false, true, {10, 3}, {1, 1}, {10, 0}},
        {"Shift with the grid rounds the length", true, true, {12, 1}, {1, 1}, {10, 0}},
        {"Shift on the diagonal", false, true, {5, 4}, {1, 1}, {4.5f, 4.5f}},
    };
    editor->SetMainMode(CREATE_POLYGON_PATTERN);
    PatternWindowSnappingBase::SetGridSize(5.0f);
    const vec2 last(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Tool(), nullptr);
        Tool()->Reset();
        Tool()->AddGhostPoint(last);
        Tool()->AddGhostTypes(0);
        PatternWindowSnappingBase::SetGridActivate(c.grid);
        Tool()->SetCurrentMovingPoint(last + c.moving);
        Hold(c.shift ? kShift : 0, kLeft);
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        vec2 at = last + c.press;
        EXPECT_FALSE(Press(at, cursor, true));
        EXPECT_NEAR((at - (last + c.expected)).norm(), 0.0f, 1e-3f);
        EXPECT_EQ(editor->GetButtonDownPosition(), at);
        EXPECT_EQ(editor->GetLastMovingPosition(), at);
        EXPECT_EQ(Tool()->GetCurrentMovingPoint(), at);
        EXPECT_TRUE(editor->IsSelectingWithMouse());
        EXPECT_TRUE(editor->IsLassoPress());
    }
}

TEST_F(BeginEventTest, PopupPressPicksByMode)
{
    enum class Item { None, Front };
    struct Case {
        PATTERN_EDIT_MODE mode;
        vec2 at;
        bool consumed;
        Item picked;
    };
    const Case cases[] = {
        {TRANSFORM_SHAPE, {100, 100}, true, Item::Front},
        {TRANSFORM_PRINT_TEXTURE, {100, 100}, true, Item::None},
        {EDIT_TEXTURE, {100, 100}, true, Item::None},
        {EDIT_ROUND_CORNER, {100, 100}, false, Item::None},
        {ADD_RP, {100, 100}, true, Item::None}, // lines only
        {ADD_RP, {250, -2}, true, Item::Front},
        {SEGMENT_STITCHING, {250, -2}, false, Item::Front},
        {SEGMENT_SEWING, {250, -12}, true, Item::Front}, // 18 pixels for sewing
        {SELECT_ROTATE_AXIS, {100, 100}, true, Item::None},
    };
    Hold(0, kRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        editor->SetMainMode(c.mode);
        editor->SetPickedShape(nullptr);
        editor->SetPopupButtonDown(false);
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        vec2 at = c.at;
        EXPECT_EQ(Press(at, cursor), c.consumed);
        EXPECT_EQ(editor->GetPickedShape(), c.picked == Item::Front ? &tee->front : nullptr);
        EXPECT_EQ(editor->IsPopupButtonDown(), c.mode != SELECT_ROTATE_AXIS);
    }
}

TEST_F(BeginEventTest, HoveredPointSetsTheSubModeAndAltEditsTheItem)
{
    editor->SetMainMode(EDIT_PATTERN);
    ASSERT_EQ(editor->Pick({301, 621}, 6.0f, false, 3, tee->camera, false), &tee->front);
    editor->SetHoverShape(&tee->front);
    Hold(0, kLeft);
    CursorType2 cursor = CURSOR_TYPE_DEFAULT;
    vec2 at(301, 621);
    EXPECT_FALSE(Press(at, cursor));
    EXPECT_EQ(editor->GetSubMode(), EDIT_CURVE_POINT);
    EXPECT_EQ(editor->GetTranslatePointLineMode(), 2);

    // Alt with the left button over the hovered shape selects instead of zooming.
    Hold(kAlt, kLeft);
    EXPECT_TRUE(editor->IsAltMine());
    EXPECT_FALSE(Press(at, cursor));
    EXPECT_EQ(cursor, CURSOR_TYPE_DEFAULT);
    editor->SetHoverShape(nullptr);
    EXPECT_FALSE(editor->IsAltMine());
    EXPECT_TRUE(Press(at, cursor));
}

TEST_F(BeginEventTest, MovesZoomPanAndTrackTheMovingPoint)
{
    editor->SetMainMode(TRANSFORM_SHAPE);
    Camera& camera = *tee->camera;
    CursorType2 cursor = CURSOR_TYPE_DEFAULT;
    bool firstDrag = false;
    TranslatePointLineMode mode = -1;
    vec2 delta(-1, -1);
    vec2 at(10, 10);

    // A zoom drag mostly sideways zooms by the horizontal movement; moving back zooms the
    // other way.
    Hold(kAlt, kLeft);
    editor->BeginButtonDown(vec2(100, 100), at, cursor, false);
    const float start = camera.GetHalfWidth();
    EXPECT_TRUE(editor->BeginMouseMove(vec2(130, 95), at, vec2(30, -5), kLeft, cursor, firstDrag,
                                       mode, delta));
    EXPECT_EQ(cursor, CURSOR_TYPE_ZOOM);
    const float sideways = camera.GetHalfWidth() - start;
    EXPECT_TRUE(editor->BeginMouseMove(vec2(100, 100), at, vec2(-30, 5), kLeft, cursor, firstDrag,
                                       mode, delta));
    const float back = camera.GetHalfWidth() - (start + sideways);
    EXPECT_LT(sideways * back, 0.0f);
    const float beforeUpward = camera.GetHalfWidth();
    EXPECT_TRUE(editor->BeginMouseMove(vec2(100, 105), at, vec2(0, 5), kLeft, cursor, firstDrag,
                                       mode, delta));
    EXPECT_GT(std::fabs(sideways), 3.0f * std::fabs(camera.GetHalfWidth() - beforeUpward));
    EXPECT_EQ(editor->GetLastZoomPosition(), vec2(100, 105));

    // A pan drag moves the view by the pointer's movement.
    Hold(0, kMiddle);
    const vec2 before = camera.WorldPosToSC(vec3(0, 0, 0));
    EXPECT_TRUE(editor->BeginMouseMove(vec2(0, 0), at, vec2(20, 10), kMiddle, cursor, firstDrag,
                                       mode, delta));
    EXPECT_EQ(cursor, CURSOR_TYPE_PAN);
    EXPECT_NE(camera.WorldPosToSC(vec3(0, 0, 0)), before);

    // Plain moves hand the point on and measure from the last one.
    Hold(0, kLeft);
    vec2 press(50, 50);
    EXPECT_FALSE(Press(press, cursor));
    vec2 moved(60, 55);
    EXPECT_FALSE(editor->BeginMouseMove(vec2(0, 0), moved, vec2(0, 0), kLeft, cursor, firstDrag,
                                        mode, delta));
    EXPECT_TRUE(firstDrag);
    EXPECT_EQ(delta, vec2(10, 5));
    EXPECT_EQ(mode, 0);
    moved = vec2(61, 57);
    EXPECT_FALSE(editor->BeginMouseMove(vec2(0, 0), moved, vec2(0, 0), kLeft, cursor, firstDrag,
                                        mode, delta));
    EXPECT_FALSE(firstDrag);
    EXPECT_EQ(delta, vec2(1, 2));
    EXPECT_EQ(Tool()->GetCurrentMovingPoint(), moved);

    // The release measures from the press.
    ElementType type = ElementType::Pattern;
    EXPECT_FALSE(editor->BeginButtonUp(moved, type, mode, delta));
    EXPECT_EQ(delta, vec2(11, 7));
    EXPECT_FALSE(editor->IsSelectingWithMouse());
}

TEST_F(BeginEventTest, ReleasesOfNavigationBindingsAreConsumed)
{
    editor->SetMainMode(TRANSFORM_SHAPE);
    TranslatePointLineMode mode = -1;
    vec2 delta(0, 0);
    ElementType type = ElementType::Pattern;
    Hold(0, kMiddle);
    editor->SetPanningWithMouse(true);
    EXPECT_TRUE(editor->BeginButtonUp({0, 0}, type, mode, delta));
    EXPECT_FALSE(editor->IsPanningWithMouse());
    EXPECT_EQ(type, static_cast<ElementType>(0));

    // A right release during a selecting press flips the right button and is consumed.
    Hold(0, kRight | kLeft);
    editor->SetSelectingWithMouse(true);
    type = ElementType::Pattern;
    EXPECT_TRUE(editor->BeginButtonUp({0, 0}, type, mode, delta));
    EXPECT_EQ(library->GetMouseButtonFlag(), kLeft);
    EXPECT_EQ(type, static_cast<ElementType>(0));
}

} // namespace
