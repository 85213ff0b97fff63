// Picking in the pattern window: clicks on a two-panel tee in several edit modes, each with
// the item that lies under the pointer.
#include "TeeGarment.h"

#include "geometry2d/Point.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace EditorTestFixtures;

namespace {

enum class PickedItem { None, Front, Back, Pocket, Label, Yoke };

class PatternEditorPickingTest : public TeeEditorFixture {
  protected:
    Shape2D* Expected(PickedItem item)
    {
        switch (item) {
        case PickedItem::Front:
            return &tee->front;
        case PickedItem::Back:
            return &tee->back;
        case PickedItem::Pocket:
            return tee->pocket;
        case PickedItem::Label:
            return tee->label;
        case PickedItem::Yoke:
            return tee->yoke;
        default:
            return nullptr;
        }
    }
    Shape2D* Pick(PATTERN_EDIT_MODE mode, const vec2& at, int flags)
    {
        editor->SetMainMode(mode);
        return editor->Pick(at, tee->camera->PixelToReal(6), false, flags, tee->camera, false);
    }
};

TEST_F(PatternEditorPickingTest, ClicksOnTheTeePickTheItemUnderThePointer)
{
    struct Case {
        const char* what;
        PATTERN_EDIT_MODE mode;
        vec2 at; // world
        int flags;
        PickedItem item;
        int point; // the picked point's index in the item's point list, -1 none
        int line;  // the picked line's index in the item's line list, -1 none
    };
    const Case cases[] = {
        {"front hem corner", TRANSFORM_SHAPE, {1, 1}, 21, PickedItem::Front, 0, -1},
        {"front side seam", EDIT_PATTERN, {502, 200}, 7, PickedItem::Front, -1, kTeeRightSide},
        {"a point wins over a nearer line",
         EDIT_PATTERN,
         {495, -0.5f},
         7,
         PickedItem::Front,
         1,
         -1},
        {"neck handle with control points",
         EDIT_CURVE_POINT,
         {301, 621},
         3,
         PickedItem::Front,
         -1,
         kTeeNeck},
        {"neck handle without them", EDIT_CURVE_POINT, {301, 621}, 1, PickedItem::None, -1, -1},
        {"pocket corner", EDIT_PATTERN, {441, 301}, 21, PickedItem::Pocket, 1, -1},
        {"inside the pocket", TRANSFORM_SHAPE, {330, 400}, 21, PickedItem::Pocket, -1, -1},
        {"inside the label in the pocket",
         TRANSFORM_SHAPE,
         {375, 355},
         21,
         PickedItem::Label,
         -1,
         -1},
        {"inside the front body", TRANSFORM_SHAPE, {100, 100}, 21, PickedItem::Front, -1, -1},
        {"inside without the inside bit", EDIT_PATTERN, {100, 100}, 5, PickedItem::None, -1, -1},
        {"yoke end over the nearer back corner",
         EDIT_PATTERN,
         {1000.5f, 450.5f},
         21,
         PickedItem::Yoke,
         0,
         -1},
        {"back hem", EDIT_PATTERN, {1250, -2}, 4, PickedItem::Back, -1, kTeeHem},
        {"add point passes over the pocket's corner",
         ADD_RP,
         {441, 301},
         21,
         PickedItem::Front,
         -1,
         -1},
        {"between the panels", TRANSFORM_SHAPE, {850, 200}, 21, PickedItem::None, -1, -1},
        {"above the tee", TRANSFORM_SHAPE, {250, 900}, 21, PickedItem::None, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape2D* picked = Pick(c.mode, c.at, c.flags);
        ASSERT_EQ(picked, Expected(c.item));
        if (!picked)
            continue;
        Point* point = c.point >= 0 ? picked->GetPointList()[c.point] : nullptr;
        Line* line = c.line >= 0 ? picked->GetLineList()[c.line] : nullptr;
        if (c.line >= 0 && c.point < 0 && picked->GetPickedPoint()) {
            // A curve handle: the picked point is one of the line's control points.
            EXPECT_EQ(picked->GetPickedLine(), line);
            continue;
        }
        EXPECT_EQ(picked->GetPickedPoint(), point);
        EXPECT_EQ(picked->GetPickedLine(), line);
    }
}

TEST_F(PatternEditorPickingTest, ALockedPanelIsFoundByItsInsideOnlyWhenPlacingOnIt)
{
    tee->back.SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_EQ(Pick(PASTE_SHAPE, {1250, 200}, 21), &tee->back);
    EXPECT_EQ(Pick(CREATE_INNER_RECTANGLE, {1250, 200}, 20), &tee->back);
    EXPECT_EQ(Pick(TRANSFORM_SHAPE, {1250, 200}, 21), nullptr);
    // Its outline is not picked in any mode.
    EXPECT_EQ(Pick(PASTE_SHAPE, {1250, -2}, 4), nullptr);
}

TEST_F(PatternEditorPickingTest, PickClearsTheRectanglesPickedHandle)
{
    editor->GetBoundingRectangle().SetPickedNode(3);
    Pick(TRANSFORM_SHAPE, {100, 100}, 21);
    EXPECT_EQ(editor->GetBoundingRectangle().GetPickedNode(), -1);
}

TEST_F(PatternEditorPickingTest, ThePickedItemGivesTheCursor)
{
    struct Case {
        const char* what;
        vec2 at;
        int flags;
        unsigned expected;
    };
    const Case cases[] = {
        {"a point", {1, 1}, 21, 11},
        {"a line", {250, -2}, 21, 11},
        {"the inside, no handle", {100, 100}, 21, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        editor->MouseCursorUpdateOnPickedShape(Pick(TRANSFORM_SHAPE, c.at, c.flags), cursor);
        EXPECT_EQ(static_cast<unsigned>(cursor), c.expected);
    }
    CursorType2 cursor = CURSOR_TYPE_ZOOM;
    editor->MouseCursorUpdateOnPickedShape(nullptr, cursor);
    EXPECT_EQ(cursor, CURSOR_TYPE_ZOOM);
}

TEST_F(PatternEditorPickingTest, NotchesSplitThePickedLineIntoStretches)
{
    Line* hem = tee->FrontLine(kTeeHem); // 500 mm along x
    // 0.5001 leaves a stretch of 0.05 mm; 0.9995 lies 0.25 mm from the end.
    for (float alpha : {0.5f, 0.2f, 0.5001f, 0.9995f, 0.0f})
        hem->AddNotch(alpha);
    struct Case {
        float x;
        float from;
        float to;
    };
    const Case cases[] = {
        {50, 0.0f, 0.2f}, {150, 0.2f, 0.5f}, {260, 0.5f, 1.0f}, {499, 0.5f, 1.0f}};
    editor->SetPatternShowFlag(0x80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_EQ(Pick(EDIT_PATTERN, {c.x, -1}, 4), &tee->front);
        float from = -1.0f;
        float to = -1.0f;
        editor->GetNotchPartitionAlpha(&tee->front, from, to);
        EXPECT_NEAR(from, c.from, 1e-5f);
        EXPECT_NEAR(to, c.to, 1e-5f);
    }
    // Without the display bit, or on a line without notches, nothing is set.
    float from = -1.0f;
    float to = -1.0f;
    editor->SetPatternHideFlag(0x80);
    editor->GetNotchPartitionAlpha(&tee->front, from, to);
    EXPECT_EQ(from, -1.0f);
    editor->SetPatternShowFlag(0x80);
    ASSERT_EQ(Pick(EDIT_PATTERN, {502, 200}, 4), &tee->front);
    editor->GetNotchPartitionAlpha(&tee->front, from, to);
    EXPECT_EQ(to, -1.0f);
}

TEST_F(PatternEditorPickingTest, ResetPickedInfoForgetsThePickedSewing)
{
    editor->SetPickedSLPGroup(tee->sewings[0].get());
    editor->SetPickedSeamLinePart(0, 3);
    editor->SetPickedSeamLinePart(1, 1);
    ASSERT_EQ(editor->GetPickedSLPGroup(), tee->sewings[0].get());
    editor->ResetPickedInfo();
    EXPECT_EQ(editor->GetPickedSLPGroup(), nullptr);
    EXPECT_EQ(editor->GetPickedParamLine(), nullptr);
    EXPECT_EQ(editor->GetPickedSeamLinePart(0), 0);
    EXPECT_EQ(editor->GetPickedSeamLinePart(1), 0);
}

TEST_F(PatternEditorPickingTest, APressOnLinesLyingOnEachOtherMeansTheSelectedOne)
{
    // An inner line on the front hem, 1 mm above it, and one crossing it upright.
    auto* onHem = new Shape2D({{100, 1}, {400, 1}}, nullptr, false, false, false);
    auto* across = new Shape2D({{250, -40}, {250, 40}}, nullptr, false, false, false);
    tee->front.AddInnerShape(onHem);
    tee->front.AddInnerShape(across);
    Line* hem = tee->FrontLine(kTeeHem);

    // Neither selected: the pick stays (the user would be asked).
    ASSERT_EQ(Pick(EDIT_PATTERN, {200, 0.5f}, 4), onHem);
    editor->SetPickedShape(onHem);
    editor->SetButtonDownPosition({200, 0.5f});
    editor->PickFromOverlapPointAndLine({200, 0.5f});
    EXPECT_EQ(editor->GetPickedShape(), onHem);

    // The selected hem becomes the pick.
    hem->Select();
    editor->PickFromOverlapPointAndLine({200, 0.5f});
    EXPECT_EQ(editor->GetPickedShape(), &tee->front);
    EXPECT_EQ(tee->front.GetPickedLine(), hem);

    // A line crossing the selected hem at the press is no overlap.
    ASSERT_EQ(Pick(EDIT_PATTERN, {250.5f, -1}, 4), across);
    editor->SetPickedShape(across);
    editor->SetButtonDownPosition({250.5f, -1});
    editor->PickFromOverlapPointAndLine({250.5f, -1});
    EXPECT_EQ(editor->GetPickedShape(), across);

    // Outside the point and curve editing modes nothing is resolved.
    ASSERT_EQ(Pick(TRANSFORM_SHAPE, {200, 0.5f}, 4), onHem);
    editor->SetPickedShape(onHem);
    editor->PickFromOverlapPointAndLine({200, 0.5f});
    EXPECT_EQ(editor->GetPickedShape(), onHem);
    hem->Unselect();
    editor->SetPickedShape(nullptr);
}

} // namespace
