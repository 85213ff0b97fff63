// Presses in the pattern window: edit modes and clicks on the two-panel tee, each with what
// becomes selected or started, and the undo steps a press leaves.
#include "TeeGarment.h"

#include "core/ui/AVPreset.h"
#include "geometry2d/Point.h"
#include "gui/View2DBase.h"
#include "support/DialogDriver.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace EditorTestFixtures;

namespace {

enum class PressedItem { None, Front, Back, Pocket, Label, Yoke };

class ButtonDownTest : public TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        UseRegularMouseBindings(*library);
    }
    void TearDown() override
    {
        library->ClearMouseButtonAndKeyFlag();
        library->ClearSelection();
        TeeEditorFixture::TearDown();
    }

    Shape2D* Shape(PressedItem item)
    {
        switch (item) {
        case PressedItem::Front:
            return &tee->front;
        case PressedItem::Back:
            return &tee->back;
        case PressedItem::Pocket:
            return tee->pocket;
        case PressedItem::Label:
            return tee->label;
        case PressedItem::Yoke:
            return tee->yoke;
        default:
            return nullptr;
        }
    }
    // A left-button press (with Shift when asked) at a world position.
    CursorType2 Press(const vec2& at, bool shift = false, bool lasso = false)
    {
        library->SetKeyModifierFlag(shift ? AVPreset::kKeyShift : 0);
        library->SetMouseButtonFlag(AVPreset::kMouseLeft);
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        editor->ButtonDown(vec2(0, 0), at, cursor, lasso, nullptr, vec2(0, 0));
        return cursor;
    }
    PatternWindowGhostBase* Ghost()
    {
        return dynamic_cast<PatternWindowGhostBase*>(View2D().GetCurrentAction());
    }
    // The shapes with any selected point or line, as items.
    std::vector<PressedItem> SelectedItems()
    {
        std::vector<PressedItem> items;
        for (PressedItem item : {PressedItem::Front, PressedItem::Back, PressedItem::Pocket,
                                 PressedItem::Label, PressedItem::Yoke}) {
            Shape2D* shape = Shape(item);
            bool any = false;
            for (Point* point : shape->GetPointList())
                any = any || point->IsSelected();
            for (Line* line : shape->GetLineList()) {
                any = any || line->IsSelected();
                for (Point* control : line->GetControlPointList())
                    any = any || control->IsSelected();
            }
            if (any)
                items.push_back(item);
        }
        return items;
    }
};

TEST_F(ButtonDownTest, ModesAndClicksOnTheTeeSelectTheItemUnderThePointer)
{
    struct Case {
        const char* what;
        PATTERN_EDIT_MODE mode;
        vec2 at;
        PressedItem picked;
        std::vector<PressedItem> selected;
        int undoSteps; // added by the press
        unsigned cursor;
    };
    // clang-format off
    const Case cases[] = {
        {"edit pattern: front hem corner", EDIT_PATTERN, {1, 1},
         PressedItem::Front, {PressedItem::Front}, 1, 11},
        {"edit pattern: pocket corner", EDIT_PATTERN, {441, 301},
         PressedItem::Pocket, {PressedItem::Pocket}, 1, 11},
        {"transform: inside the back", TRANSFORM_SHAPE, {1250, 200},
         PressedItem::Back, {PressedItem::Back, PressedItem::Yoke}, 1, 12},
        {"transform: inside the label in the pocket", TRANSFORM_SHAPE, {375, 355},
         PressedItem::Label, {PressedItem::Label}, 1, 12},
        {"trace: front side seam", TRACE_SHAPE, {502, 200},
         PressedItem::Front, {PressedItem::Front}, 1, 35},
        {"trace: between the panels", TRACE_SHAPE, {850, 200},
         PressedItem::None, {}, 0, 35},
        {"instruction line: front side seam", ADD_INSTRUCTION_LINE, {502, 200},
         PressedItem::Front, {PressedItem::Front}, 1, 11},
        {"curve point: front hem corner", EDIT_CURVE_POINT, {1, 1},
         PressedItem::Front, {PressedItem::Front}, 1, 11},
        {"curve point: pocket corner", EDIT_CURVE_POINT, {441, 301},
         PressedItem::Pocket, {PressedItem::Pocket}, 1, 11},
        {"curve point: yoke end over the back corner", EDIT_CURVE_POINT, {1000.5f, 450.5f},
         PressedItem::Yoke, {PressedItem::Yoke}, 1, 11},
        {"curve point: back sleeve hem corner", EDIT_CURVE_POINT, {1701, 551},
         PressedItem::Back, {PressedItem::Back}, 1, 11},
        {"curve point: between the panels", EDIT_CURVE_POINT, {850, 200},
         PressedItem::None, {}, 0, 26},
        // Seam taping picks the line at the press; its release selects it.
        {"seam taping: front side seam", EDIT_SEAM_TAPING, {502, 200},
         PressedItem::Front, {}, 0, 11},
        {"seam taping: back hem", EDIT_SEAM_TAPING, {1250, -2},
         PressedItem::Back, {}, 0, 11},
        {"seam taping: inside the front, no line", EDIT_SEAM_TAPING, {100, 100},
         PressedItem::None, {}, 0, 44},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library->ClearSelection();
        editor->SetMainMode(c.mode);
        editor->SetPickedShape(nullptr);
        const int steps = editor->GetUnReStackSize();
        EXPECT_EQ(static_cast<unsigned>(Press(c.at)), c.cursor);
        EXPECT_EQ(editor->GetPickedShape(), Shape(c.picked));
        EXPECT_EQ(SelectedItems(), c.selected);
        EXPECT_EQ(editor->GetUnReStackSize() - steps, c.undoSteps);
    }
}

TEST_F(ButtonDownTest, CurvePointPressSelectsThePickedPointOnly)
{
    editor->SetMainMode(EDIT_CURVE_POINT);
    Press({501, 1});
    EXPECT_TRUE(tee->front.GetPointList()[1]->IsSelected());
    EXPECT_FALSE(tee->front.GetPointList()[0]->IsSelected());
    EXPECT_FALSE(tee->FrontLine(kTeeHem)->IsSelected());
    // Shift adds the next point; a Shift press on nothing keeps both and records nothing.
    Press({1, 1}, true);
    EXPECT_TRUE(tee->front.GetPointList()[0]->IsSelected());
    EXPECT_TRUE(tee->front.GetPointList()[1]->IsSelected());
    const int steps = editor->GetUnReStackSize();
    Press({850, 200}, true);
    EXPECT_TRUE(tee->front.GetPointList()[0]->IsSelected());
    EXPECT_EQ(editor->GetUnReStackSize(), steps);
    EXPECT_TRUE(editor->IsWindowSelecting());
    // Without Shift the press on nothing clears the selection as one step, and a lasso
    // press starts the lasso instead of the box.
    Press({850, 200}, false, true);
    EXPECT_TRUE(SelectedItems().empty());
    EXPECT_EQ(editor->GetUnReStackSize(), steps + 1);
    EXPECT_TRUE(editor->IsLassoSelecting());
}

TEST_F(ButtonDownTest, SeamTapingPressOnNothingClearsTheSelectionAsOneStep)
{
    editor->SetMainMode(EDIT_SEAM_TAPING);
    tee->FrontLine(kTeeRightSide)->Select();
    // A press on the selected line keeps the selection and records nothing.
    Press({502, 200});
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
    EXPECT_TRUE(tee->FrontLine(kTeeRightSide)->IsSelected());
    Press({850, 200}, true);
    EXPECT_TRUE(tee->FrontLine(kTeeRightSide)->IsSelected());
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
    Press({850, 200});
    EXPECT_FALSE(tee->FrontLine(kTeeRightSide)->IsSelected());
    EXPECT_EQ(editor->GetUnReStackSize(), 1);
    EXPECT_TRUE(editor->IsWindowSelecting());
}

TEST_F(ButtonDownTest, DrawingPressesStartTheirGhostPoints)
{
    struct Case {
        PATTERN_EDIT_MODE mode;
        vec2 at;
        size_t ghosts;
        unsigned cursor;
    };
    const Case cases[] = {
        {CREATE_RECTANGLE_PATTERN, {850, 200}, 4, 16}, {CREATE_INNER_RECTANGLE, {100, 100}, 4, 17},
        {CREATE_CIRCLE_PATTERN, {850, 200}, 1, 27},    {CREATE_INNER_CIRCLE, {1250, 200}, 1, 28},
        {CREATE_RECTANGLE_TEXTURE, {100, 100}, 4, 0},  {CREATE_INNER_DART, {330, 400}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        editor->SetMainMode(c.mode);
        ASSERT_NE(Ghost(), nullptr);
        Ghost()->AddGhostPoint({5, 5});
        EXPECT_EQ(static_cast<unsigned>(Press(c.at)), c.cursor);
        ASSERT_EQ(Ghost()->GetGhostPoints().size(), c.ghosts);
        for (const vec2& point : Ghost()->GetGhostPoints())
            EXPECT_EQ(point, c.at);
        EXPECT_EQ(Ghost()->GetGhostTypes(), std::vector<int>(c.ghosts, 0));
    }
}

TEST_F(ButtonDownTest, InnerShapesOutsideEveryPatternAreRefused)
{
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    for (PATTERN_EDIT_MODE mode :
         {CREATE_INNER_RECTANGLE, CREATE_INNER_CIRCLE, CREATE_INNER_DART}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        editor->SetMainMode(mode);
        Press({850, 200});
        EXPECT_TRUE(Ghost()->GetGhostPoints().empty());
    }
    ASSERT_EQ(driver.SeenDialogs().size(), 3u);
    EXPECT_EQ(driver.SeenDialogs()[0].message, QStringLiteral("Please click within a Pattern."));
    library->SetShowMessageBox(false);
}

TEST_F(ButtonDownTest, NavigationPressesAndTheTextureModesEndThePress)
{
    editor->SetMainMode(EDIT_CURVE_POINT);
    library->SetMouseButtonFlag(AVPreset::kMouseMiddle);
    CursorType2 cursor = CURSOR_TYPE_DEFAULT;
    editor->ButtonDown(vec2(0, 0), vec2(1, 1), cursor, false, nullptr, vec2(0, 0));
    EXPECT_EQ(cursor, CURSOR_TYPE_PAN);
    EXPECT_EQ(editor->GetPickedShape(), nullptr);
    EXPECT_TRUE(editor->IsResetPivotRequested());

    // In the print layout every press goes to the texture-mode tool, here none.
    library->SetPlayMode(3);
    ASSERT_TRUE(library->IsTextureModeIn2D());
    Press({1, 1});
    EXPECT_EQ(editor->GetPickedShape(), nullptr);
    EXPECT_TRUE(SelectedItems().empty());
    library->SetPlayMode(0);
}

TEST_F(ButtonDownTest, PasteAndPrintTextureModesShowTheirCursor)
{
    editor->SetMainMode(PASTE_SHAPE);
    EXPECT_EQ(static_cast<unsigned>(Press({100, 100})), 13u);
    editor->SetMainMode(INSERT_PRINT_TEXTURE);
    EXPECT_EQ(static_cast<unsigned>(Press({100, 100})), 23u);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
}

} // namespace
