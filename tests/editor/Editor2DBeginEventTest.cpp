// The begin-of-event handling of the 2D editors and the mode questions it asks.
#include "TeeGarment.h"

#include "editor/PatternEditor.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace
