// Dragging in the plain editing modes of the pattern window: a point, a line and a whole
// pattern of the tee are pressed, dragged and released, with snapping off and on. Exactly
// the expected points move, the move is one step of the undo stack, undo gives back the
// garment's record as it was saved and redo repeats the move.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;
using EditorTestFixtures::GarmentRecord;

namespace {

// The world position of every outline and inner-shape point of the garment, in order.
std::vector<vec2> GarmentPoints(PatternEditor& editor)
{
    std::vector<vec2> out;
    for (Pattern* pattern : editor.patternList) {
        const auto add = [&out](Shape2D* shape) {
            const mat3 toWorld = shape->GetLtoW();
            for (const Point* p : shape->GetPointList())
                out.push_back(toWorld * p->GetPosition());
        };
        add(pattern);
        for (Shape2D* inner : pattern->GetInnerShapeList())
            add(inner);
    }
    return out;
}

struct DragCase {
    const char* name;
    PATTERN_EDIT_MODE mode;
    vec2 press;
    // The outline points of the front (indices) that the drag moves; none listed for the
    // whole pattern, whose every point moves.
    std::vector<unsigned> moved;
    bool whole; // the whole front moves with its inner shapes
    bool snapping;
};

} // namespace

class PatternEditorTranslationTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetMovingPoint(const vec2& point)
    {
        auto* tool = dynamic_cast<PatternWindowGhostBase*>(View2D().GetCurrentAction());
        ASSERT_NE(tool, nullptr);
        tool->SetCurrentMovingPoint(point);
    }

    // Press at from, one drag move to from + drag, release there, as the dispatchers do
    // after their begin-of-event steps. With snapped, the snapping of the moving ghosts is
    // taken to have found that vector.
    void Drag(PATTERN_EDIT_MODE mode, const vec2& from, const vec2& drag, const vec2* snapped)
    {
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        library->SetKeyModifierFlag(0);
        library->SetMouseButtonFlag(1);
        editor->SetButtonDownPosition(from);
        SetMovingPoint(from);
        editor->MouseDownTranslation(mode, from, from, nullptr, cursor, false, false);
        ASSERT_NE(editor->GetPickedShape(), nullptr);
        SetMovingPoint(from + drag);
        editor->MouseMoveTranslation(mode, from + drag, cursor, 0, false, false, false, true);
        EXPECT_TRUE(editor->IsMakeGhost());
        if (snapped)
            editor->SetSnappedMoveVector(*snapped);
        library->SetMouseButtonFlag(0);
        vec2 moveVec = drag;
        editor->MouseUpTranslation(mode, from + drag, moveVec, 0, cursor, false, false, false);
    }
};

TEST_F(PatternEditorTranslationTest, DragMovesExactlyTheExpectedPointsAsOneUndoStep)
{
    const DragCase cases[] = {
        {"point", EDIT_PATTERN, {500, 0}, {1}, false, false},
        {"point snapped", EDIT_PATTERN, {500, 0}, {1}, false, true},
        {"line", EDIT_PATTERN, {250, 0}, {0, 1}, false, false},
        {"line snapped", EDIT_PATTERN, {250, 0}, {0, 1}, false, true},
        {"pattern", TRANSFORM_SHAPE, {250, 200}, {}, true, false},
        {"pattern snapped", TRANSFORM_SHAPE, {250, 200}, {}, true, true},
    };
    const vec2 drag(13, -7);
    const vec2 snapped(12.5f, -8);
    // The outline's vertices; its curve handles are control points of the neck line.
    const std::size_t outline = tee->front.GetPointList().size();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->SetMode(c.mode);
        library->ClearSelection();
        editor->SetActivateSnapping(c.snapping);
        const TSVariantMap recordBefore = GarmentRecord(*editor);
        const std::vector<vec2> before = GarmentPoints(*editor);
        const int stackBefore = editor->GetUnReStackPosition();

        // What the snapping of the ghost found is read only with snapping on.
        Drag(c.mode, c.press, drag, &snapped);

        const vec2 applied = c.snapping ? snapped : drag;
        std::vector<vec2> expected = before;
        for (unsigned index : c.moved)
            expected[index] = expected[index] + applied;
        // The front's inner shapes follow the whole front.
        std::size_t innerPoints = 0;
        for (Shape2D* inner : tee->front.GetInnerShapeList())
            innerPoints += inner->GetPointList().size();
        ASSERT_GT(innerPoints, 0u);
        if (c.whole)
            for (std::size_t i = 0; i < outline + innerPoints; ++i)
                expected[i] = expected[i] + applied;
        const std::vector<vec2> after = GarmentPoints(*editor);
        ASSERT_EQ(after.size(), expected.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_NEAR(after[i].x, expected[i].x, 1e-3f) << "point " << i;
            EXPECT_NEAR(after[i].y, expected[i].y, 1e-3f) << "point " << i;
        }
        EXPECT_FALSE(editor->IsMakeGhost());

        // Two steps: the press's selection, then the move.
        ASSERT_EQ(editor->GetUnReStackPosition(), stackBefore + 2);
        const TSVariantMap recordMoved = GarmentRecord(*editor);
        EXPECT_FALSE(recordMoved == recordBefore);
        editor->Undo();
        editor->Undo();
        EXPECT_TRUE(GarmentRecord(*editor) == recordBefore);
        EXPECT_EQ(GarmentPoints(*editor), before);
        editor->Redo();
        editor->Redo();
        EXPECT_TRUE(GarmentRecord(*editor) == recordMoved);
        EXPECT_EQ(GarmentPoints(*editor), after);
        editor->Undo();
        editor->Undo();
        library->ClearSelection();
    }
}

TEST_F(PatternEditorTranslationTest, ArrowKeysMoveTheGhostsAndTheReleaseCommitsOneStep)
{
    constexpr unsigned int kRight = 0x01000014;
    constexpr unsigned int kUp = 0x01000013;
    editor->SetMode(EDIT_PATTERN);
    editor->SetKeyMoveUnitDistance(10.0);
    library->ClearSelection();
    tee->front.Select();
    const std::vector<vec2> before = GarmentPoints(*editor);
    const TSVariantMap recordBefore = GarmentRecord(*editor);
    const int stackBefore = editor->GetUnReStackPosition();

    for (unsigned int key : {kRight, kRight, kRight, kUp})
        editor->KeyDown(key, false);
    EXPECT_TRUE(editor->IsKeyDown());
    ASSERT_FALSE(editor->GetGhostPatternList().empty());
    Pattern* ghost = editor->GetGhostPatternList()[0];
    EXPECT_EQ(ghost->GetCopiedShape2D(), &tee->front);
    const vec2 ghostCorner = ghost->GetLtoW() * ghost->GetPointList()[0]->GetPosition();
    EXPECT_NEAR(ghostCorner.x, 30.0f, 1e-4f);
    EXPECT_NEAR(ghostCorner.y, 10.0f, 1e-4f);
    // Only the ghost moved so far.
    EXPECT_EQ(GarmentPoints(*editor), before);

    editor->KeyUp(kUp);
    EXPECT_FALSE(editor->IsKeyDown());
    EXPECT_FALSE(editor->IsMakeGhost());
    ASSERT_EQ(editor->GetUnReStackPosition(), stackBefore + 1);
    const std::vector<vec2> after = GarmentPoints(*editor);
    const std::size_t front = tee->front.GetPointList().size();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const vec2 expected = before[i] + (i < front ? vec2(30, 10) : vec2(0, 0));
        if (i >= front && i < front + 8)
            continue; // the front's inner shapes, checked below
        EXPECT_NEAR(after[i].x, expected.x, 1e-3f) << "point " << i;
        EXPECT_NEAR(after[i].y, expected.y, 1e-3f) << "point " << i;
    }
    const vec2 pocketCorner =
        tee->pocket->GetLtoW() * tee->pocket->GetPointList()[0]->GetPosition();
    EXPECT_NEAR(pocketCorner.x, 350.0f, 1e-3f);
    EXPECT_NEAR(pocketCorner.y, 310.0f, 1e-3f);

    editor->Undo();
    EXPECT_TRUE(GarmentRecord(*editor) == recordBefore);
    library->ClearSelection();
}

TEST_F(PatternEditorTranslationTest, ArrowKeysLeaveLockedShapesAndGradingGhostsInPlace)
{
    constexpr unsigned int kRight = 0x01000014;
    editor->SetMode(EDIT_PATTERN);
    editor->SetKeyMoveUnitDistance(10.0);
    library->ClearSelection();

    // A locked pocket: both key positions become its centre, no ghost is made.
    std::vector<Element*> changed;
    tee->pocket->SetLockStateOfSelectedLinesAndPoints(true, false, changed);
    ASSERT_TRUE(tee->pocket->IsLockStateOfAllLinesAndPoints());
    tee->pocket->ForceSelect();
    ASSERT_EQ(editor->GetYoungestSelected(), tee->pocket);
    editor->KeyDown(kRight, false);
    EXPECT_FALSE(editor->IsMakeGhost());
    const vec2 centre = tee->pocket->GetCenter();
    EXPECT_EQ(editor->GetKeyDownPosition(), centre);
    EXPECT_EQ(editor->GetMovingKeyPosition(), centre);
    tee->pocket->SetLockStateOfSelectedLinesAndPoints(false, false, changed);
    editor->StartOverOperation();
    library->ClearSelection();

    // In the grading mode the key move is under way but the ghost stays.
    editor->SetMode(EDIT_GRADING);
    tee->front.Select();
    editor->KeyDown(kRight, false);
    EXPECT_TRUE(editor->IsKeyDown());
    ASSERT_FALSE(editor->GetGhostPatternList().empty());
    Pattern* ghost = editor->GetGhostPatternList()[0];
    const vec2 ghostCorner = ghost->GetLtoW() * ghost->GetPointList()[0]->GetPosition();
    EXPECT_NEAR(ghostCorner.x, 0.0f, 1e-4f);
    editor->StartOverOperation();
    library->ClearSelection();
}

TEST_F(PatternEditorTranslationTest, ClickSelectsThePointOnceAndAgainRecordsNothing)
{
    editor->SetMode(EDIT_PATTERN);
    library->ClearSelection();
    const vec2 corner(500, 0);
    const int stackBefore = editor->GetUnReStackPosition();
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        CursorType2 cursor = CURSOR_TYPE_DEFAULT;
        library->SetKeyModifierFlag(0);
        library->SetMouseButtonFlag(1);
        editor->SetButtonDownPosition(corner);
        SetMovingPoint(corner);
        editor->MouseDownTranslation(EDIT_PATTERN, corner, corner, nullptr, cursor, false, false);
        library->SetMouseButtonFlag(0);
        vec2 still(0, 0);
        editor->MouseUpTranslation(EDIT_PATTERN, corner, still, 0, cursor, false, false, false);
        EXPECT_EQ(editor->GetUnReStackPosition(), stackBefore + 1);
        std::vector<SelectedElement> selection;
        library->GetSelectedElementList(selection);
        ASSERT_EQ(selection.size(), 1u);
        EXPECT_EQ(selection[0].GetElement(), &tee->front);
        const std::vector<bool> onlySecond = {false, true,  false, false, false,
                                              false, false, false, false, false};
        EXPECT_EQ(selection[0].GetPointFlags(), onlySecond);
    }
    library->ClearSelection();
}
