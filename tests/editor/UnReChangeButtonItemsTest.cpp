// The undo record of button items: it exchanges the recorded sewing areas, head matrices,
// hole transforms and graphics lists with the current ones, so undo and redo are the same
// exchange, and it reports the rebuild level of what it holds.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "fabric/ParametricPoint.h"
#include "pattern/Pattern.h"
#include "scene/HierarchyDeposit.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHole.h"
#include "undo/UnReChangeButtonItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

class UnReChangeButtonItemsTest : public QorTestSupport::PatternEditorFixture {
  protected:
    void SetUp() override
    {
        PatternEditorFixture::SetUp();
        for (Pattern* pattern : {&left, &right}) {
            editor->AddChild(pattern);
            editor->patternList.push_back(pattern);
        }
    }
    void TearDown() override
    {
        editor->patternList.clear();
        for (Pattern* pattern : {&left, &right})
            editor->DetachChild(pattern);
        PatternEditorFixture::TearDown();
    }
    static ButtonSewingArea AreaOn(Pattern& pattern, float x)
    {
        ButtonSewingArea area;
        area.SetLocalPosAndPattern(&pattern, vec2(x, 0.0f));
        return area;
    }
    static bool Holds(const PrintTextureList& list, const PrintTexture* graphic)
    {
        return std::find(list.begin(), list.end(), graphic) != list.end();
    }

    Pattern left;
    Pattern right;
};

TEST_F(UnReChangeButtonItemsTest, HolesMovedToAnotherPatternComeBackOnUndo)
{
    auto* hole = new ButtonHole();
    hole->GetButtonSewingAreaList() = {AreaOn(left, 1.0f)};
    left.AddPrintTexture(hole);
    mat3 leftPlace;
    leftPlace(0, 2) = 5.0f;
    hole->SetMatrix(leftPlace);

    // The snapshot before, then the move: the hole goes over to the right pattern.
    std::vector<ButtonHead*> heads;
    std::vector<ButtonHole*> holes = {hole};
    std::vector<std::vector<ButtonSewingArea>> areas = {hole->GetButtonSewingAreaList()};
    std::vector<mat4> headMatrices;
    std::vector<mat3> holeMatrices = {hole->GetMatrix()};
    PatternList patterns(false);
    patterns.push_back(&left);
    patterns.push_back(&right);
    std::vector<PrintTextureList> graphics = {left.GetPrintTextureList(),
                                              right.GetPrintTextureList()};
    auto* before = new HierarchyDeposit(editor.get());
    left.GetPrintTextureList().EraseChild(hole);
    right.GetPrintTextureList().push_back(hole);
    right.AddChild(hole);
    hole->SetParentPattern(&right);
    hole->GetButtonSewingAreaList() = {AreaOn(right, 2.0f)};
    mat3 rightPlace;
    rightPlace(0, 2) = 9.0f;
    hole->SetMatrix(rightPlace);

    UnReChangeButtonItems record(editor.get(), QStringLiteral("Move"), heads, holes, areas,
                                 headMatrices, holeMatrices, patterns, graphics, before,
                                 new HierarchyDeposit(editor.get()));
    EXPECT_EQ(record.GetModifMode(), 4) << "holes change their patterns' material shapes";

    record.Undo(editor.get());
    EXPECT_TRUE(Holds(left.GetPrintTextureList(), hole));
    EXPECT_FALSE(Holds(right.GetPrintTextureList(), hole));
    EXPECT_EQ(hole->GetParent(), &left);
    EXPECT_EQ(hole->GetParentPattern(), &left);
    EXPECT_EQ(hole->GetTopmostPattern(), &left);
    EXPECT_FLOAT_EQ(hole->GetMatrix()(0, 2), 5.0f);

    record.Redo(editor.get());
    EXPECT_TRUE(Holds(right.GetPrintTextureList(), hole));
    EXPECT_EQ(hole->GetParent(), &right);
    EXPECT_EQ(hole->GetTopmostPattern(), &right);
    EXPECT_FLOAT_EQ(hole->GetMatrix()(0, 2), 9.0f);

    record.UpdateModifMode();
    EXPECT_EQ(left.GetModifMode(), 4);
    EXPECT_EQ(hole->GetModifMode(), 4);
}

TEST_F(UnReChangeButtonItemsTest, HeadsOnlyAndNoHoleTransforms)
{
    ButtonHeadStyle style;
    std::vector<ParametricPoint> points = {ParametricPoint()};
    std::vector<BTN_FACE_TYPE> faces = {BTN_FACE_FRONT};
    auto head = std::make_unique<ButtonHead>(&style, points, faces);
    auto* hole = new ButtonHole();
    left.AddPrintTexture(hole);
    mat3 place;
    place(1, 2) = 3.0f;
    hole->SetMatrix(place);
    hole->GetButtonSewingAreaList() = {AreaOn(left, 1.0f)};

    std::vector<ButtonHead*> heads = {head.get()};
    std::vector<ButtonHole*> holes = {hole};
    std::vector<std::vector<ButtonSewingArea>> areas = {{AreaOn(left, 4.0f), AreaOn(right, 4.0f)},
                                                        {AreaOn(right, 6.0f)}};
    mat4 moved;
    moved.set_translation(vec3(1, 2, 3));
    std::vector<mat4> headMatrices = {moved};
    std::vector<mat3> noHoleMatrices;
    PatternList noPatterns(false);
    std::vector<PrintTextureList> noGraphics;
    UnReChangeButtonItems record(editor.get(), QStringLiteral("Edit"), heads, holes, areas,
                                 headMatrices, noHoleMatrices, noPatterns, noGraphics,
                                 new HierarchyDeposit(editor.get()),
                                 new HierarchyDeposit(editor.get()));
    record.Undo(editor.get());
    EXPECT_EQ(head->GetButtonSewingAreaList().size(), 2u);
    EXPECT_EQ(head->GetTransformationMatrix()(2, 3), 3.0f);
    EXPECT_EQ(hole->GetTopmostPattern(), &right) << "the hole's areas are exchanged";
    EXPECT_FLOAT_EQ(hole->GetMatrix()(1, 2), 3.0f) << "without a recorded transform it stays";
    record.Redo(editor.get());
    EXPECT_EQ(head->GetButtonSewingAreaList().size(), 1u);
    EXPECT_EQ(hole->GetTopmostPattern(), &left);

    std::vector<ButtonHole*> noHoles;
    std::vector<std::vector<ButtonSewingArea>> headAreas = {head->GetButtonSewingAreaList()};
    UnReChangeButtonItems headsOnly(editor.get(), QStringLiteral("Edit"), heads, noHoles, headAreas,
                                    headMatrices, noHoleMatrices, noPatterns, noGraphics,
                                    new HierarchyDeposit(editor.get()),
                                    new HierarchyDeposit(editor.get()));
    EXPECT_EQ(headsOnly.GetModifMode(), 0);
}

} // namespace
