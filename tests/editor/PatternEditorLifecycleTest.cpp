// The pattern editor's life on its 2D view: construction, new file, start over, Escape,
// the undo history kept across a new file, and the settings it reads and writes.
#include "support/EditorTestFrame.h"

#include "annotation/SketchEditor.h"
#include "core/system/ProductInfo.h"
#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowDummyAction.h"
#include "tool/SteamBrush.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>

#include <memory>

using namespace Tessaline;
using QorTestSupport::PatternEditorFixture;

namespace {

QSettings ProductSettings(const char* application)
{
    return QSettings(ProductInfo::GetInstance()->getName(), QLatin1String(application));
}

UnReFunction* Record(Editor2D* editor, UnReType kind)
{
    return new UnReFunction(editor, kind, QStringLiteral("step"));
}

class PatternEditorLifecycleTest : public PatternEditorFixture {
  protected:
    PatternWindowDummyAction* Tool()
    {
        return dynamic_cast<PatternWindowDummyAction*>(View2D().GetCurrentAction());
    }
};

TEST_F(PatternEditorLifecycleTest, ConstructionOnTheViewEndsInTransformShapeWithFreshState)
{
    EXPECT_EQ(editor->GetName(), QStringLiteral("2D Pattern Design"));
    EXPECT_EQ(editor->GetElementType(), ElementType::PatternEditor);
    EXPECT_EQ(editor->GetMainFrame(), &Frame());
    EXPECT_EQ(editor->GetView2D(), &View2D());
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(editor->GetMainMode(), TRANSFORM_SHAPE);
    EXPECT_EQ(editor->GetSubMode(), EDIT_MODE_UNKNOWN);
    EXPECT_TRUE(editor->GetActivateSnapping());
    EXPECT_EQ(editor->GetLastSaveStackPos(), -1);
    EXPECT_EQ(editor->GetUnReCount(), 0);
    EXPECT_EQ(editor->GetStackTopIndex(), -1);
    EXPECT_NE(editor->GetRuler2D(), nullptr);
    EXPECT_EQ(editor->GetPreModeOnPasteMode(), EDIT_PATTERN);
    // TRANSFORM_SHAPE draws point marks but neither curve-point marks nor Bezier handles.
    EXPECT_EQ(editor->GetPatternShowFlag(),
              PatternEditor::kDefaultPatternShowFlag & ~PatternEditor::kShowBezierHandles);
    EXPECT_TRUE(editor->GetBaseLine());
    EXPECT_FALSE(editor->GetShowPatternName());
}

TEST_F(PatternEditorLifecycleTest, StartOverAbandonsTheGestureAndTheToolsGhostPoints)
{
    Shape2D picked;
    editor->SetPickedShape(&picked);
    editor->InitDragSelecting(vec2(3.0f, 4.0f));
    editor->SetDragging(true);
    editor->SetSubMode(EDIT_CURVE_POINT);
    editor->SetCreatePolygonType(CREATE_POLYGON_MIRROR_VERTICAL);
    editor->GetAxisGuidePoints().push_back(vec2(1.0f, 1.0f));
    editor->GetSplitPositionList().push_back(vec2(2.0f, 2.0f));
    editor->SetPasteCopyCount(4);
    editor->SetPivotAtPress(vec2(7.0f, 8.0f));
    editor->SetPivotDragging(true);
    Tool()->AddGhostPoint(vec2(1.0f, 2.0f));
    Tool()->AddGhostTypes(0);
    Tool()->SetCurrentMovingPoint(vec2(5.0f, 6.0f));
    editor->SetGhostSeamLine(std::make_unique<SeamLinePairGroup>());
    editor->SetCurrentGhostSeamLineIndex(1);

    editor->StartOverOperation();

    EXPECT_EQ(editor->GetGhostSeamLine(), nullptr);
    EXPECT_EQ(editor->GetCurrentGhostSeamLineIndex(), 0);

    EXPECT_EQ(editor->GetPickedShape(), nullptr);
    EXPECT_FALSE(editor->IsWindowSelecting());
    EXPECT_FALSE(editor->IsDragging());
    EXPECT_EQ(editor->GetSubMode(), EDIT_MODE_UNKNOWN);
    EXPECT_EQ(editor->GetCreatePolygonType(), CREATE_POLYGON_PLAIN);
    EXPECT_TRUE(editor->GetAxisGuidePoints().empty());
    EXPECT_TRUE(editor->GetSplitPositionList().empty());
    EXPECT_EQ(editor->GetPasteCopyCount(), 1);
    EXPECT_FALSE(editor->IsPivotDragging());
    EXPECT_EQ(editor->GetBREffectivePivotPoint(), vec2(7.0f, 8.0f));
    EXPECT_TRUE(Tool()->GetGhostPoints().empty());
    EXPECT_TRUE(Tool()->GetGhostTypes().empty());
    // The pointer position is not part of the gesture.
    EXPECT_EQ(Tool()->GetCurrentMovingPoint(), vec2(5.0f, 6.0f));
}

TEST_F(PatternEditorLifecycleTest, NewFileKeepsOnlyAvatarWorkAndFollowsWithTheLastSavePosition)
{
    editor->PushBackUnReStack(Record(editor.get(), UNRE_TYPE_CLOTH));
    editor->PushBackUnReStack(Record(editor.get(), UNRE_TYPE_AVATAR));
    auto* group = new UnReMultipleOperations(editor.get(), QStringLiteral("group"));
    group->PushUndoFunction(Record(editor.get(), UNRE_TYPE_CLOTH));
    group->PushUndoFunction(Record(editor.get(), UNRE_TYPE_AVATAR));
    editor->PushBackUnReStack(group);
    editor->SetLastSaveStackPos(1);
    editor->SetMode(EDIT_PATTERN);

    editor->InitializeForNewFile();

    ASSERT_EQ(editor->GetUnReCount(), 2);
    EXPECT_EQ(editor->GetUnReFunction(0)->m_UnReType, UNRE_TYPE_AVATAR);
    EXPECT_EQ(editor->GetUnReFunction(1), group);
    EXPECT_EQ(group->GetTotalSize(), 1u);
    EXPECT_EQ(editor->GetUnReStackPosition(), 1);
    EXPECT_EQ(editor->GetLastSaveStackPos(), 0);
    EXPECT_EQ(Frame().deletedHistoryItems, std::vector<int>{0});
    EXPECT_EQ(Frame().historyUpdates, 1);
    EXPECT_EQ(editor->GetMainMode(), TRANSFORM_SHAPE);
}

TEST_F(PatternEditorLifecycleTest,
       NewFileDeletesAGroupOfClothWorkWhileAvatarClearingKeepsAnEmptiedOne)
{
    auto* clothGroup = new UnReMultipleOperations(editor.get(), QStringLiteral("cloth"));
    clothGroup->PushUndoFunction(Record(editor.get(), UNRE_TYPE_CLOTH));
    editor->PushBackUnReStack(clothGroup);
    editor->InitializeForNewFile();
    EXPECT_EQ(editor->GetUnReCount(), 0);
    EXPECT_EQ(editor->GetUnReStackPosition(), -1);

    editor->PushBackUnReStack(Record(editor.get(), UNRE_TYPE_CLOTH));
    UnReFunction* avatar = Record(editor.get(), UNRE_TYPE_AVATAR);
    avatar->m_bSynchronized = true;
    editor->PushBackUnReStack(avatar);
    auto* avatarGroup = new UnReMultipleOperations(editor.get(), QStringLiteral("avatar"));
    avatarGroup->PushUndoFunction(Record(editor.get(), UNRE_TYPE_AVATAR));
    editor->PushBackUnReStack(avatarGroup);

    editor->ClearAvatarRelatedUnReStack();

    ASSERT_EQ(editor->GetUnReCount(), 2);
    EXPECT_EQ(editor->GetUnReFunction(0)->m_UnReType, UNRE_TYPE_CLOTH);
    // The synchronisation marker of the removed avatar step moves to the step below it.
    EXPECT_TRUE(editor->GetUnReFunction(0)->m_bSynchronized);
    EXPECT_EQ(editor->GetUnReFunction(1), avatarGroup);
    EXPECT_EQ(avatarGroup->GetTotalSize(), 0u);
    EXPECT_EQ(editor->GetUnReStackPosition(), 1);
}

TEST_F(PatternEditorLifecycleTest, NewFileEmptiesTheGarmentWithoutGivingBackReferences)
{
    Pattern pattern;
    pattern.PlusRefer();
    editor->patternList.push_back(&pattern);
    editor->AddChild(&pattern);
    editor->GetCopiedShapeList().push_back(new Shape2D());
    library->SetMaxGID(42);

    editor->InitializeForNewFile();

    EXPECT_TRUE(editor->patternList.empty());
    EXPECT_EQ(pattern.GetReferCount(), 1u);
    EXPECT_EQ(editor->GetChildCount(), 0u);
    EXPECT_TRUE(editor->GetCopiedShapeList().empty());
    EXPECT_EQ(library->GetMaxGID(), 0u);
    pattern.MinusRefer();
}

TEST_F(PatternEditorLifecycleTest, OperationStateFollowsTheMode)
{
    editor->SetMode(SEGMENT_SEWING);
    for (int index : {0, 1, 2}) {
        editor->SetCurrentGhostSeamLineIndex(index);
        EXPECT_EQ(editor->IsOnOperation(), index == 1) << index;
    }
    editor->SetMode(CREATE_POLYGON_PATTERN);
    EXPECT_FALSE(editor->IsOnOperation());
    Tool()->AddGhostPoint(vec2(0.0f, 0.0f));
    EXPECT_TRUE(editor->IsOnOperation());
    editor->SetMode(PASTE_SHAPE);
    EXPECT_TRUE(editor->IsOnOperation());
    editor->SetMode(EDIT_TEXTURE);
    EXPECT_FALSE(editor->IsOnOperation());
}

TEST_F(PatternEditorLifecycleTest, EscapeFromAPasteReturnsToTheModeBeforeIt)
{
    const struct {
        PATTERN_EDIT_MODE paste;
        bool keepsCopiedData;
    } cases[] = {{PASTE_SHAPE, true}, {PASTE_TRACE, false}, {PASTE_LAYER_CLONE_OVER, false}};
    for (const auto& c : cases) {
        editor->SetMode(EDIT_PATTERN);
        editor->GetCopiedShapeList().push_back(new Shape2D());
        editor->SetMode(c.paste);
        const int refreshesBefore = View2D().refreshRendererCalls;

        editor->OnEscape();

        EXPECT_EQ(editor->GetMainMode(), EDIT_PATTERN) << c.paste;
        EXPECT_EQ(editor->GetCopiedShapeList().empty(), !c.keepsCopiedData) << c.paste;
        EXPECT_GT(View2D().refreshRendererCalls, refreshesBefore) << c.paste;
        editor->ClearCopiedData();
    }
}

TEST_F(PatternEditorLifecycleTest, EscapeFromRotateToAxisHidesTheCursorMessage)
{
    editor->SetMode(EDIT_PATTERN);
    editor->SetMode(SELECT_ROTATE_LINE);
    editor->OnEscape();
    EXPECT_EQ(editor->GetMainMode(), EDIT_PATTERN);
    EXPECT_EQ(View2D().cursorMessageVisible, std::vector<bool>{false});
}

TEST_F(PatternEditorLifecycleTest, SymmetricEditStatusComparesFlagAndSelections)
{
    Shape2D shape;
    const std::vector<ShapePointLine> none;
    const std::vector<ShapePointLine> one{ShapePointLine(&shape, TRANSFORM_MOVE)};
    EXPECT_TRUE(editor->IsSameSymmetricEditStatus(false, none, none));
    EXPECT_FALSE(editor->IsSameSymmetricEditStatus(true, none, none));
    editor->SetSymmetricEditStatus(true, one, none);
    EXPECT_FALSE(editor->IsSameSymmetricEditStatus(true, none, none));
    EXPECT_TRUE(editor->IsSameSymmetricEditStatus(true, one, none));
    bool active = false;
    std::vector<ShapePointLine> partner;
    std::vector<ShapePointLine> dragged(2, ShapePointLine(&shape, TRANSFORM_MOVE));
    editor->GetSymmetricEditStatus(active, partner, dragged);
    EXPECT_TRUE(active);
    EXPECT_EQ(partner.size(), 1u);
    EXPECT_TRUE(dragged.empty());
    // A mode change clears the status.
    editor->SetMode(EDIT_PATTERN);
    EXPECT_TRUE(editor->IsSameSymmetricEditStatus(false, none, none));
}

TEST_F(PatternEditorLifecycleTest, SteamBrushComesFromTheSettingsAndGoesBackToThem)
{
    // The fixture's editor read no keys: the defaults.
    ASSERT_NE(editor->GetSteamBrush(), nullptr);
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetRadius(), 65.0f);
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetRatio(), 0.7f);
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetRemoveRadius(), 0.7f);
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetValue(), -3.0f);

    {
        QSettings settings = ProductSettings("Steam Brush");
        settings.setValue(QStringLiteral("Radius"), 40.5);
        settings.setValue(QStringLiteral("Ratio"), QStringLiteral("not a number"));
    }
    editor->DeleteSteamBrush();
    EXPECT_EQ(editor->GetSteamBrush(), nullptr);
    {
        // The brush's own values replace what the file held.
        const QSettings settings = ProductSettings("Steam Brush");
        EXPECT_FLOAT_EQ(settings.value(QStringLiteral("Radius")).toFloat(), 65.0f);
        EXPECT_FLOAT_EQ(settings.value(QStringLiteral("Value")).toFloat(), -3.0f);
    }
    {
        QSettings settings = ProductSettings("Steam Brush");
        settings.setValue(QStringLiteral("Radius"), 40.5);
        settings.setValue(QStringLiteral("Ratio"), QStringLiteral("not a number"));
    }
    editor->CreateSteamBrush();
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetRadius(), 40.5f);
    EXPECT_FLOAT_EQ(editor->GetSteamBrush()->GetRatio(), 0.7f);
}

TEST_F(PatternEditorLifecycleTest, ArrowKeyDistanceIsAtLeastATenthAndWrittenAtOnce)
{
    EXPECT_DOUBLE_EQ(editor->GetKeyMoveUnitDistance(), 10.0);
    const auto stored = [] {
        QSettings settings = ProductSettings("Property");
        return settings.value(QStringLiteral("ArrowKey/2D_ArrowKeyMovement"));
    };
    editor->SetKeyMoveUnitDistance(0.05);
    EXPECT_DOUBLE_EQ(editor->GetKeyMoveUnitDistance(), 0.1);
    EXPECT_DOUBLE_EQ(stored().toDouble(), 0.1);
    editor->SetKeyMoveUnitDistance(2.5);
    EXPECT_DOUBLE_EQ(stored().toDouble(), 2.5);

    // A stored value read by a new editor; one that is not a number reads as 0.
    PatternEditor reading;
    EXPECT_DOUBLE_EQ(reading.GetKeyMoveUnitDistance(), 2.5);
    ProductSettings("Property")
        .setValue(QStringLiteral("ArrowKey/2D_ArrowKeyMovement"), QStringLiteral("far"));
    PatternEditor fallback;
    EXPECT_DOUBLE_EQ(fallback.GetKeyMoveUnitDistance(), 0.1);
}

TEST_F(PatternEditorLifecycleTest, ArrowKeyDistanceDefaultsToAQuarterInchInInches)
{
    // Every editor writes the distance back at once: without a stored value, then.
    ProductSettings("Property").remove(QStringLiteral("ArrowKey/2D_ArrowKeyMovement"));
    library->SetCurrentUnit(UNIT_INCH);
    PatternEditor inches;
    EXPECT_DOUBLE_EQ(inches.GetKeyMoveUnitDistance(), 6.35);
}

TEST(Editor2DStartOverTest, BeforeTheViewHasAToolThereAreNoGhostPointsToReset)
{
    QorTestSupport::EditorTestEnvironment environment;
    SketchEditor sketch;
    sketch.SetDragging(true);
    ASSERT_EQ(environment.frame.view2D.GetCurrentAction(), nullptr);
    sketch.StartOverOperation();
    EXPECT_FALSE(sketch.IsDragging());
}

} // namespace
