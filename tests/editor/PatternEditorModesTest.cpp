// Switching the pattern window's edit mode: the view's tool, the mode memory, the display
// bits that a mode switches on and off again, the avatar window and the host's tabs.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "tool/PatternWindowAction.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAction>

#include <vector>

using namespace Tessaline;
using QorTestSupport::EditorTestMainFrame;
using QorTestSupport::PatternEditorFixture;

namespace {

class PatternEditorModesTest : public PatternEditorFixture {
  protected:
    bool Shown(uint32_t bit) const { return (editor->GetPatternShowFlag() & bit) != 0; }
};

TEST_F(PatternEditorModesTest, TheSameModeAgainChangesNothing)
{
    editor->SetMode(EDIT_PATTERN);
    const PatternWindowAction* tool = View2D().GetCurrentAction();
    editor->SetShowMesh(true);
    const uint32_t bits = editor->GetPatternShowFlag();
    const auto tabs = Frame().tabs.size();

    editor->SetMode(EDIT_PATTERN);

    EXPECT_EQ(View2D().GetCurrentAction(), tool);
    EXPECT_EQ(editor->GetPatternShowFlag(), bits);
    EXPECT_EQ(Frame().tabs.size(), tabs);
    editor->SetMode(CREATE_POLYGON_PATTERN);
    EXPECT_NE(View2D().GetCurrentAction()->GetMainMode(), EDIT_PATTERN);
}

TEST_F(PatternEditorModesTest, PasteModesRememberTheModeBeforeTheFirstPaste)
{
    editor->SetMode(CREATE_INNER_POLYGON);
    editor->SetMode(PASTE_SHAPE);
    editor->SetMode(PASTE_TRACE);
    EXPECT_EQ(editor->GetPreModeOnPasteMode(), CREATE_INNER_POLYGON);
    editor->SetMode(EDIT_PATTERN);
    editor->SetMode(SELECT_ROTATE_AXIS);
    EXPECT_EQ(editor->GetPreModeOnRotateToAxis(), EDIT_PATTERN);
}

TEST_F(PatternEditorModesTest, ModeSwitchesOnOnlyWhatItDropsAgain)
{
    ASSERT_FALSE(Shown(PatternEditor::kShowGrading));
    editor->SetShowMesh(true); // the user's own switch
    editor->SetMode(EDIT_GRADING);
    EXPECT_TRUE(editor->GetShowGrading());
    editor->SetMode(EDIT_NOTCH);
    EXPECT_TRUE(editor->GetShowGrading());
    EXPECT_TRUE(Shown(PatternEditor::kShowBaseLineLengths));

    editor->SetMode(EDIT_PATTERN);

    EXPECT_FALSE(editor->GetShowGrading());
    EXPECT_EQ(editor->GetAutoShownFlags(), 0u);
    EXPECT_TRUE(editor->GetShowMesh());
    // The base-line bit was on before the notch mode, so the mode did not record it.
    EXPECT_TRUE(Shown(PatternEditor::kShowBaseLineLengths));
}

TEST_F(PatternEditorModesTest, StitchingAfterPuckeringRecordsTheSewingLinesAgain)
{
    ASSERT_FALSE(Shown(PatternEditor::kShowSewingLines));
    editor->SetMode(SEAMLINE_PUCKERING);
    EXPECT_TRUE(Shown(PatternEditor::kShowSewingLines));
    EXPECT_TRUE(Shown(PatternEditor::kShowPuckering));
    editor->SetMode(SEAMLINE_STITCHING);
    EXPECT_TRUE(Shown(PatternEditor::kShowSewingLines));
    EXPECT_TRUE(Shown(PatternEditor::kShowTopStitches));
    EXPECT_TRUE(editor->GetAutoShownFlags() & PatternEditor::kShowSewingLines);
    editor->SetMode(TRANSFORM_SHAPE);
    EXPECT_FALSE(Shown(PatternEditor::kShowSewingLines));
    EXPECT_FALSE(Shown(PatternEditor::kShowTopStitches));
    EXPECT_FALSE(Shown(PatternEditor::kShowPuckering));
}

TEST_F(PatternEditorModesTest, PointMarksAndHandlesFollowTheMode)
{
    const struct {
        PATTERN_EDIT_MODE mode;
        bool points, curvePoints, handles;
    } cases[] = {{CREATE_POLYGON_PATTERN, true, true, true},
                 {CREATE_INNER_CIRCLE, true, true, false},
                 {EDIT_PATTERN, true, false, true},
                 {EDIT_GRAINLINE, false, false, false},
                 {SEGMENT_SEWING, true, false, false}};
    for (const auto& c : cases) {
        editor->SetMode(c.mode);
        EXPECT_EQ(Shown(PatternEditor::kShowPointMarks), c.points) << c.mode;
        EXPECT_EQ(Shown(PatternEditor::kShowCurvePointMarks), c.curvePoints) << c.mode;
        EXPECT_EQ(Shown(PatternEditor::kShowBezierHandles), c.handles) << c.mode;
        EXPECT_TRUE(Shown(PatternEditor::kShowPatternBlocks)) << c.mode;
    }
}

TEST_F(PatternEditorModesTest, OnlyTheChangeBetweenEditAndTransformAsksForAPivotReset)
{
    const struct {
        PATTERN_EDIT_MODE from, to;
        bool reset;
    } cases[] = {{EDIT_PATTERN, TRANSFORM_SHAPE, true},
                 {TRANSFORM_SHAPE, EDIT_PATTERN, true},
                 {ADD_RP, EDIT_PATTERN, false},
                 {TRANSFORM_SHAPE, EDIT_TEXTURE, false}};
    for (const auto& c : cases) {
        editor->SetMode(c.from);
        editor->SetResetPivotRequest(false);
        editor->SetMode(c.to);
        EXPECT_EQ(editor->IsResetPivotRequested(), c.reset) << c.from << " -> " << c.to;
    }
}

TEST_F(PatternEditorModesTest, HostIsToldWhichGroupOfToolsIsActive)
{
    using Tab = EditorTestMainFrame::Tab;
    const struct {
        PATTERN_EDIT_MODE mode;
        bool quiet;
        std::vector<Tab> tabs;
    } cases[] = {{SEGMENT_SEWING, false, {Tab::TopStitch}},
                 {FREE_STITCHING, false, {Tab::TopStitch}},
                 {EDIT_PUCKERING, false, {Tab::Puckering}},
                 {EDIT_GRADING, false, {Tab::Grading}},
                 {TRIM_BUTTON_2D, false, {}},
                 {EDIT_PATTERN, false, {Tab::Fabric}},
                 {ADD_RP, true, {}}};
    for (const auto& c : cases) {
        Frame().tabs.clear();
        editor->SetMode(c.mode, true, c.quiet);
        EXPECT_EQ(Frame().tabs, c.tabs) << c.mode;
    }
}

TEST_F(PatternEditorModesTest, BrushDialogIsShownOnlyInTheBrushModes)
{
    editor->SetMode(BRUSH);
    ASSERT_FALSE(Frame().brushInfoVisible.empty());
    EXPECT_TRUE(Frame().brushInfoVisible.back());
    editor->SetMode(EDIT_PATTERN);
    EXPECT_FALSE(Frame().brushInfoVisible.back());
}

TEST_F(PatternEditorModesTest, AvatarWindowFollowsTheSewingAndPrintModes)
{
    editor->SetMode(SEGMENT_SEWING);
    ASSERT_FALSE(View3D().modes.empty());
    EXPECT_EQ(View3D().modes.back(), SEGMENT_SEWING_3D);
    editor->SetMode(EDIT_PATTERN);
    EXPECT_EQ(View3D().modes.back(), MOVE_OBJECT);

    editor->SetMode(INSERT_PRINT_TEXTURE);
    EXPECT_EQ(library->GetMainMode3D(), INSERT_PRINT_TEXTURE_3D);
    View3D().modes.clear();
    editor->SetMode(EDIT_PATTERN);
    // Leaving the print mode hands the avatar window on to transforming the print.
    EXPECT_EQ(View3D().modes, std::vector<MODE_3D>{TRANSFORM_PRINT_TEXTURE_3D});

    View3D().modes.clear();
    editor->SetMode(CREATE_TACK, false, false);
    EXPECT_TRUE(View3D().modes.empty());
    editor->SetMode(EDIT_TACK, true, false);
    EXPECT_EQ(View3D().modes, std::vector<MODE_3D>{EDIT_BASTING});
}

TEST_F(PatternEditorModesTest, LeavingTheSplitModesEmptiesTheSplitChain)
{
    Line line;
    for (PATTERN_EDIT_MODE splitting : {ADD_RP, EDIT_NOTCH}) {
        editor->SetMode(splitting);
        editor->GetSplitLineChain().push_back(&line);
        editor->SetMode(EDIT_PATTERN);
        EXPECT_TRUE(editor->GetSplitLineChain().empty()) << splitting;
    }
    editor->SetMode(TRANSFORM_SHAPE);
    editor->GetSplitLineChain().push_back(&line);
    editor->SetMode(EDIT_PATTERN);
    EXPECT_EQ(editor->GetSplitLineChain().size(), 1u);
    editor->GetSplitLineChain().clear();
}

TEST_F(PatternEditorModesTest, DisplaySwitchesSetTheirBits)
{
    editor->ShowDummyShape2D(false);
    EXPECT_FALSE(editor->GetBaseLine());
    EXPECT_FALSE(Shown(PatternEditor::kShowBaseLines | PatternEditor::kShowBaseLineLengths));
    editor->ShowReferenceLine(false);
    EXPECT_FALSE(Shown(PatternEditor::kShowReferenceLines));
    editor->ShowCutLine2D(false);
    EXPECT_FALSE(Shown(PatternEditor::kShowCutLines2D));
    editor->SetShowSymetricPan(false);
    EXPECT_FALSE(editor->IsShowSymetricPan());
    editor->SetShowRuler(true);
    editor->SetLockRulerLine(true);
    EXPECT_TRUE(editor->IsShowRuler());
    EXPECT_FALSE(editor->IsShowRulerLine());
    EXPECT_TRUE(editor->IsLockRulerLine());
}

TEST_F(PatternEditorModesTest, RefreshRendererAsksTheViewToRepaint)
{
    const int before = View2D().refreshRendererCalls;
    editor->RefreshRenderer();
    EXPECT_EQ(View2D().refreshRendererCalls, before + 1);
}

TEST(Editor2DModePredicates, ArgumentFormsTestTheValueGiven)
{
    EXPECT_TRUE(Editor2D::IsCurrentModeButtonEditing(PASTE_BUTTON));
    EXPECT_FALSE(Editor2D::IsCurrentModeButtonEditing(PASTE_SHAPE));
    EXPECT_TRUE(Editor2D::IsCurrentModeTack(PASTE_BASTING));
    EXPECT_FALSE(Editor2D::IsCurrentModeTack(CREATE_TACK_LINE));
    EXPECT_TRUE(Editor2D::IsCurrentModeLineTack(CREATE_TACK_LINE));
    EXPECT_FALSE(Editor2D::IsSeamLineMode(EDIT_CURVATURE));
    EXPECT_TRUE(Editor2D::IsSeamLineMode(EDIT_SEAMLINE));
    EXPECT_TRUE(Editor2D::IsCurrentModeMultiplePinning(MULTI_PINNING_LASSO));
    EXPECT_FALSE(Editor2D::IsCurrentModeMultipleSelection(MULTI_PINNING_BOX));
    EXPECT_TRUE(Editor2D::IsPasteMode(PASTE_LAYER_CLONE_UNDER));
    EXPECT_FALSE(Editor2D::IsPasteMode(PASTE_BUTTON));
}

TEST(Editor2DModePredicates, WithoutA2DViewThereIsNoMainMode)
{
    QorTestSupport::RegistrySandbox sandbox;
    PatternEditor editor;
    EXPECT_EQ(editor.GetMainMode(), EDIT_MODE_UNKNOWN);
    editor.SetMainMode(ADD_RP);
    EXPECT_EQ(editor.GetMainMode(), EDIT_MODE_UNKNOWN);
    EXPECT_FALSE(editor.IsCurrentModeAddPoint());
    editor.SetMode(ADD_RP);
    EXPECT_EQ(editor.GetMainMode(), EDIT_MODE_UNKNOWN);
}

TEST_F(PatternEditorModesTest, RegistryNamesAndFindsTheToolOfThePatternEditorsMode)
{
    editor->SetMode(MULTI_PINNING_LASSO);
    EXPECT_EQ(library->GetCurrentMode(),
              QStringLiteral("2D Mode : MULTI_PINNING_LASSO\n 3D Mode : MOVE_OBJECT"));

    QAction pinTool(QStringLiteral("Pin"));
    QAction lassoTool(QStringLiteral("Lasso"));
    library->SetToolAction3D(PIN_WINDOW_LASSO_3D, &pinTool);
    Frame().focus2D = true;
    // No 2D action for the mode: the action of its 3D counterpart.
    EXPECT_EQ(library->GetToolAction(), &pinTool);
    library->SetToolAction2D(MULTI_PINNING_LASSO, &lassoTool);
    EXPECT_EQ(library->GetToolAction(), &lassoTool);
    editor->SetMode(EDIT_TEXTURE);
    EXPECT_EQ(library->GetToolAction(), nullptr);
    library->SetToolAction2D(MULTI_PINNING_LASSO, nullptr);
    library->SetToolAction3D(PIN_WINDOW_LASSO_3D, nullptr);
}

} // namespace
