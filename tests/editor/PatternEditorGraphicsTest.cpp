// Graphics on the tee's panels: which graphics count as selected, the graphic gizmo's
// handles and the scale it shows, and the repeat of the selected graphics as one undo step.
#include "TeeGarment.h"

#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "shape/Shape2DList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;

namespace {

class PatternEditorGraphicsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // A rectangular graphic on the panel (which frees it).
    PrintTexture* AddGraphic(Pattern& panel, float x0, float y0, float x1, float y1)
    {
        auto* graphic = new PrintTexture();
        graphic->Shape2D::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {0, 0, 0, 0}, nullptr,
                                 true, false, false);
        panel.AddPrintTexture(graphic);
        return graphic;
    }
    std::vector<int> Repeats(const std::vector<PrintTexture*>& graphics)
    {
        std::vector<int> out;
        for (PrintTexture* graphic : graphics)
            out.push_back(graphic->GetRepeatType());
        return out;
    }
};

TEST_F(PatternEditorGraphicsTest, SelectedGraphicsComeInPatternThenListOrder)
{
    PrintTexture* chest = AddGraphic(tee->front, 50, 100, 150, 150);
    PrintTexture* hem = AddGraphic(tee->front, 50, 20, 150, 60);
    PrintTexture* back = AddGraphic(tee->back, 100, 300, 200, 400);
    library->ClearSelection();
    back->Select();
    hem->Select();

    Shape2DList shapes{false};
    shapes.push_back(chest); // cleared first
    PrintTextureList graphics{false};
    EXPECT_TRUE(editor->GetSelectedPrintTextureShapeList(shapes));
    EXPECT_TRUE(editor->GetSelectedPrintTextureList(graphics));
    EXPECT_EQ(std::vector<Shape2D*>(shapes.begin(), shapes.end()),
              (std::vector<Shape2D*>{hem, back}));
    EXPECT_EQ(std::vector<PrintTexture*>(graphics.begin(), graphics.end()),
              (std::vector<PrintTexture*>{hem, back}));

    library->ClearSelection();
    tee->pocket->Select(); // an inner shape is no graphic
    EXPECT_FALSE(editor->GetSelectedPrintTextureShapeList(shapes));
    EXPECT_FALSE(editor->GetSelectedPrintTextureList(graphics));
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(graphics.empty());
}

TEST_F(PatternEditorGraphicsTest, EachGizmoHandleNamesItsTransform)
{
    struct HandleCase {
        int editMode;
        bool known;
        int type;
    };
    const HandleCase cases[] = {{0, true, 10},  {1, true, 6}, {2, true, 8},    {3, true, 4},
                                {4, true, 9},   {5, true, 3}, {6, true, 7},    {7, true, 5},
                                {8, true, 1},   {9, true, 0}, {10, false, 12}, {-1, false, 12},
                                {42, false, 12}};
    for (const HandleCase& c : cases) {
        editor->GetPrintTextureEdit().SetEditMode(c.editMode);
        TransformType type = TransformType(2);
        EXPECT_EQ(editor->GetTransformTypeFromPrintTextureEditMode(type), c.known) << c.editMode;
        EXPECT_EQ(int(type), c.type) << c.editMode;
    }
}

TEST_F(PatternEditorGraphicsTest, TheGizmoShowsTheScaleOfTheSelectedGraphicsExtent)
{
    PrintTexture* left = AddGraphic(tee->front, 50, 100, 150, 150);
    PrintTexture* right = AddGraphic(tee->front, 200, 120, 250, 180);
    editor->GetPrintTextureTransformEdit().SetCurrentScale(vec2(1.5f, 2.0f));
    editor->GetPrintTextureEdit().SetEditMode(0);
    vec2 percent(9, 9), scaled(9, 9), extent(9, 9);

    library->ClearSelection();
    EXPECT_FALSE(
        editor->GetCurrentScaleValueForSelectingPrintTextureShape(percent, scaled, extent));
    EXPECT_EQ(percent, vec2(0, 0));
    EXPECT_EQ(scaled, vec2(0, 0));
    EXPECT_EQ(extent, vec2(0, 0));

    left->Select();
    right->Select();
    ASSERT_TRUE(editor->GetCurrentScaleValueForSelectingPrintTextureShape(percent, scaled, extent));
    EXPECT_EQ(percent, vec2(150, 200));
    EXPECT_EQ(extent, vec2(200, 80)); // x 50..250, y 100..180
    EXPECT_EQ(scaled, vec2(300, 160));

    editor->GetPrintTextureEdit().SetEditMode(10); // no handle held
    EXPECT_FALSE(
        editor->GetCurrentScaleValueForSelectingPrintTextureShape(percent, scaled, extent));
    EXPECT_EQ(percent, vec2(0, 0));
}

TEST_F(PatternEditorGraphicsTest, RepeatIsOneStepAndNothingIsRecordedWithoutAChange)
{
    PrintTexture* chest = AddGraphic(tee->front, 50, 100, 150, 150);
    PrintTexture* back = AddGraphic(tee->back, 100, 300, 200, 400);
    PrintTexture* unselected = AddGraphic(tee->back, 100, 100, 200, 200);
    back->SetRepeatType(GRAPHIC_REPEAT_X);
    library->ClearSelection();
    chest->Select();
    back->Select();
    const std::vector<PrintTexture*> all{chest, back, unselected};
    const int position = editor->GetUnReStackPosition();

    editor->RepeatPrintTexture(GRAPHIC_REPEAT_PATTERN);
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(Repeats(all), (std::vector<int>{3, 3, 0}));
    for (int round = 0; round < 2; ++round) {
        editor->Undo();
        EXPECT_EQ(Repeats(all), (std::vector<int>{0, 1, 0}));
        editor->Redo();
        EXPECT_EQ(Repeats(all), (std::vector<int>{3, 3, 0}));
    }

    // The value every selected graphic has, a value past the last type, no selection.
    editor->RepeatPrintTexture(GRAPHIC_REPEAT_PATTERN);
    editor->RepeatPrintTexture(GraphicRepeatType(4));
    library->ClearSelection();
    editor->RepeatPrintTexture(GRAPHIC_REPEAT_Y);
    EXPECT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(Repeats(all), (std::vector<int>{3, 3, 0}));
}

} // namespace
