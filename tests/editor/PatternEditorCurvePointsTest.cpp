// Deleting curve points of pattern lines: Bezier handles, spline and quadratic control
// points, the undo step they make, and the queries the menus ask.

#include "TeeGarment.h"

#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "registry/Library.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Tessaline;

class PatternEditorCurvePointsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    Line* Neck() { return tee->FrontLine(EditorTestFixtures::kTeeNeck); }
    Line* Hem() { return tee->FrontLine(EditorTestFixtures::kTeeHem); }

    // The hem becomes a line of the kind through control points at the given x, 40 mm up.
    void CurveHem(int kind, const std::vector<float>& xs)
    {
        PointList controls(false);
        for (float x : xs)
            controls.push_back(new Point(vec2(x, 40.0f), false, kind == LINE_TYPE_SPLINE ? 2 : 0));
        Hem()->ChangeLineType(kind, controls, true);
        tee->front.ReflectShapeModification(true, true);
    }

    int StackSize() const { return editor->GetStackTopIndex() + 1; }
};

TEST_F(PatternEditorCurvePointsTest, BezierHandlesCollapseOrGoAsTheSelectionSays)
{
    struct Case {
        const char* name;
        bool selectStart, selectEnd, endBound;
        int kindAfter;
        unsigned handlesAfter;
    };
    const Case cases[] = {
        {"start handle: collapsed onto the start point", true, false, false, LINE_TYPE_BEZIER, 2},
        {"both handles: straight line", true, true, false, LINE_TYPE_STRAIGHT, 0},
        {"start handle with the end one bound: both go", true, false, true, LINE_TYPE_STRAIGHT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line* const neck = Neck();
        ASSERT_EQ(neck->GetLineType(), LINE_TYPE_BEZIER);
        Point* const h0 = neck->GetControlPoint(0);
        Point* const h1 = neck->GetControlPoint(1);
        const vec2 h0Before = h0->GetPosition();
        neck->GetStartPt()->SetHandleConnection(true);
        h1->setHandleBinded(c.endBound);
        library->ClearSelection();
        if (c.selectStart)
            h0->Select();
        if (c.selectEnd)
            h1->Select();
        const int stackBefore = StackSize();

        ASSERT_TRUE(editor->DeleteSelectedCurvePoint(nullptr, true));
        EXPECT_EQ(StackSize(), stackBefore + 1);
        EXPECT_EQ(neck->GetLineType(), c.kindAfter);
        EXPECT_EQ(neck->GetControlPointCount(), c.handlesAfter);
        EXPECT_FALSE(neck->GetStartPt()->IsHandleShared());
        if (c.handlesAfter == 2) {
            EXPECT_LT((h0->GetPosition() - neck->GetStartPt()->GetPosition()).norm(), 1e-4f);
            EXPECT_TRUE(h0->getHandleBinded());
        }

        // Undo gives the line its kind, handles, positions and flags back.
        editor->Undo();
        EXPECT_EQ(editor->GetUnReStackPosition(), stackBefore - 1);
        ASSERT_EQ(neck->GetLineType(), LINE_TYPE_BEZIER);
        ASSERT_EQ(neck->GetControlPointCount(), 2u);
        EXPECT_EQ(neck->GetControlPoint(0), h0);
        EXPECT_LT((h0->GetPosition() - h0Before).norm(), 1e-4f);
        EXPECT_FALSE(h0->getHandleBinded());
        EXPECT_EQ(h1->getHandleBinded(), c.endBound);
        EXPECT_TRUE(neck->GetStartPt()->IsHandleShared());
        h1->setHandleBinded(false);
        editor->ClearUnReStackAboveStackPointer();
    }
}

TEST_F(PatternEditorCurvePointsTest, SplineAndQuadraticPointsGoLineByLine)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<float> xs;
        std::vector<unsigned> selected;
        int kindAfter;
        unsigned pointsAfter;
    };
    const Case cases[] = {
        {"one of three spline points", LINE_TYPE_SPLINE, {100, 250, 400}, {1}, LINE_TYPE_SPLINE, 2},
        {"every spline point", LINE_TYPE_SPLINE, {100, 400}, {0, 1}, LINE_TYPE_STRAIGHT, 0},
        {"the quadratic point", LINE_TYPE_QUADRATIC, {250}, {0}, LINE_TYPE_STRAIGHT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveHem(c.kind, c.xs);
        library->ClearSelection();
        for (unsigned index : c.selected)
            Hem()->GetControlPoint(int(index))->Select();
        ASSERT_TRUE(editor->DeleteSelectedCurvePoint(nullptr, true));
        EXPECT_EQ(Hem()->GetLineType(), c.kindAfter);
        EXPECT_EQ(Hem()->GetControlPointCount(), c.pointsAfter);
        editor->Undo();
        EXPECT_EQ(Hem()->GetLineType(), c.kind);
        EXPECT_EQ(Hem()->GetControlPointCount(), c.xs.size());
        editor->ClearUnReStackAboveStackPointer();
    }
}

TEST_F(PatternEditorCurvePointsTest, DeleteAllCurvePointsStraightensEverySelectedCurve)
{
    CurveHem(LINE_TYPE_SPLINE, {100, 250, 400});
    library->ClearSelection();
    Neck()->Select();
    Hem()->Select();
    editor->DeleteCurvePointToSelectedLine();
    EXPECT_EQ(StackSize(), 1);
    EXPECT_EQ(Neck()->GetLineType(), LINE_TYPE_STRAIGHT);
    EXPECT_EQ(Hem()->GetLineType(), LINE_TYPE_STRAIGHT);
    EXPECT_EQ(Hem()->GetControlPointCount(), 0u);
    EXPECT_TRUE(Neck()->IsSelected());

    editor->Undo();
    EXPECT_EQ(Neck()->GetLineType(), LINE_TYPE_BEZIER);
    EXPECT_EQ(Neck()->GetControlPointCount(), 2u);
    EXPECT_EQ(Hem()->GetLineType(), LINE_TYPE_SPLINE);
    EXPECT_EQ(Hem()->GetControlPointCount(), 3u);

    // Nothing curved selected: no step.
    editor->ClearUnReStackAboveStackPointer();
    library->ClearSelection();
    tee->FrontLine(EditorTestFixtures::kTeeRightSide)->Select();
    editor->DeleteCurvePointToSelectedLine();
    EXPECT_EQ(StackSize(), 0);
}

// A closed inner shape of one spline line must keep two control points at least.
TEST_F(PatternEditorCurvePointsTest, AClosedOneLineShapeDoesNotCollapse)
{
    auto* loop = new Shape2D();
    loop->Create({{350, 100}, {400, 180}, {300, 180}}, {0, 2, 2}, nullptr, true, false, false);
    tee->front.AddInnerShape(loop);
    loop->UpdateLengthParam(true);
    ASSERT_EQ(loop->GetLineList().size(), 1u);
    Line* const line = loop->GetLineList().front();
    ASSERT_EQ(line->GetLineType(), LINE_TYPE_SPLINE);
    ASSERT_EQ(line->GetControlPointCount(), 2u);

    // With two control points the line is skipped.
    library->ClearSelection();
    line->GetControlPoint(0)->Select();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));
    EXPECT_EQ(line->GetControlPointCount(), 2u);

    // One point at a time: the trial shows the collapse and the change is refused.
    bool collapsed = false;
    EXPECT_FALSE(editor->DeleteCurvePointLine(loop, collapsed, nullptr, false));
    EXPECT_TRUE(collapsed);
    EXPECT_EQ(line->GetControlPointCount(), 2u);

    // Delete All Curve Points gets as far as that and takes back what it did.
    library->ClearSelection();
    line->Select();
    editor->SetMainMode(EDIT_PATTERN);
    editor->DeleteCurvePointToSelectedLine();
    EXPECT_EQ(StackSize(), 0);
    EXPECT_EQ(line->GetControlPointCount(), 2u);
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_SPLINE);
}

TEST_F(PatternEditorCurvePointsTest, AbnormalSeamLinesAreSidesWithoutMeshPoints)
{
    // The meshed tee's seams carry mesh points; a side that lost them is abnormal.
    EXPECT_FALSE(editor->IsAbnormalSeamLineExist());
    SeamLine& side = editor->seamLinePairGroupList[0]->GetSeamLinePairList()[0]->GetSeamLine(1);
    const std::vector<uint32_t> meshPoints = side.GetMeshPointIndexList();
    ASSERT_FALSE(meshPoints.empty());
    side.GetMeshPointIndexList().clear();
    EXPECT_TRUE(editor->IsAbnormalSeamLineExist());
    SeamLinePairGroupList sewings = editor->seamLinePairGroupList;
    editor->seamLinePairGroupList.clear();
    EXPECT_FALSE(editor->IsAbnormalSeamLineExist());
    editor->seamLinePairGroupList = sewings;
    side.GetMeshPointIndexList() = meshPoints;
}

TEST_F(PatternEditorCurvePointsTest, NothingToDeleteChangesNothing)
{
    library->ClearSelection();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));

    // Every outline line selected: the outline's curve points stay.
    for (Line* line : tee->front.GetLineList())
        line->Select();
    Neck()->GetControlPoint(0)->Select();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));
    EXPECT_EQ(Neck()->GetControlPointCount(), 2u);
    EXPECT_EQ(StackSize(), 0);

    // A caller's group receives the records; nothing is pushed.
    library->ClearSelection();
    Neck()->GetControlPoint(0)->Select();
    Neck()->GetControlPoint(1)->Select();
    UnReMultipleOperations group(editor.get(), QStringLiteral("Outer"));
    EXPECT_TRUE(editor->DeleteSelectedCurvePoint(&group, true));
    EXPECT_GT(group.Size(), 0u);
    EXPECT_EQ(StackSize(), 0);
    group.Undo(editor.get());
    EXPECT_EQ(Neck()->GetControlPointCount(), 2u);

    PatternList patterns = editor->patternList;
    editor->patternList.clear();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));
    editor->patternList = patterns;
}

TEST_F(PatternEditorCurvePointsTest, QueriesAnswerForTheModeAndTheSelection)
{
    library->ClearSelection();
    Neck()->Select();
    struct Case {
        PATTERN_EDIT_MODE mode;
        bool curveLine;
    };
    for (const Case& c : {Case{EDIT_PATTERN, true}, Case{EDIT_CURVE_POINT, true},
                          Case{TRANSFORM_SHAPE, false}, Case{EDIT_SEAMLINE, false}}) {
        SCOPED_TRACE(int(c.mode));
        editor->SetMainMode(c.mode);
        EXPECT_EQ(editor->IsSelectedCurveLine(), c.curveLine);
    }
    // A straight line selected is no curve line; a spline point counts in EDIT_CURVE_POINT.
    library->ClearSelection();
    tee->FrontLine(EditorTestFixtures::kTeeRightSide)->Select();
    editor->SetMainMode(EDIT_PATTERN);
    EXPECT_FALSE(editor->IsSelectedCurveLine());
    library->ClearSelection();
    CurveHem(LINE_TYPE_SPLINE, {250});
    Hem()->GetControlPoint(0)->Select();
    editor->SetMainMode(EDIT_CURVE_POINT);
    EXPECT_TRUE(editor->IsSelectedCurveLine());

    // A closed inner shape selected counts only while no pattern is selected.
    library->ClearSelection();
    EXPECT_FALSE(editor->HasSelectedClosedInnerShapeWithoutPattern());
    tee->pocket->GetLineList().front()->Select();
    EXPECT_TRUE(editor->HasSelectedClosedInnerShapeWithoutPattern());
    tee->back.GetLineList().front()->Select();
    EXPECT_FALSE(editor->HasSelectedClosedInnerShapeWithoutPattern());
    library->ClearSelection();
    tee->yoke->GetLineList().front()->Select();
    EXPECT_FALSE(editor->HasSelectedClosedInnerShapeWithoutPattern());
}

} // namespace

namespace {

// A panel with the given straight outline in an editor, taken out again when it goes.
class PanelInEditor {
  public:
    PanelInEditor(PatternEditor& editor, const std::vector<vec2>& outline) : m_Editor(editor)
    {
        panel.Shape2D::Create(outline, std::vector<int>(outline.size(), 0), nullptr, true, false,
                              false);
        editor.AddChild(&panel);
        editor.patternList.push_back(&panel);
        panel.UpdateLengthParam(true);
        panel.ReflectShapeModification(true, false);
    }
    ~PanelInEditor()
    {
        m_Editor.patternList.clear();
        m_Editor.DetachChild(&panel);
    }
    PanelInEditor(const PanelInEditor&) = delete;
    PanelInEditor& operator=(const PanelInEditor&) = delete;

    Pattern panel;

  private:
    PatternEditor& m_Editor;
};

// A square panel of 100 mm whose right side ends in a short line of the given length.
class PanelWithShortLine : public PanelInEditor {
  public:
    PanelWithShortLine(PatternEditor& editor, float shortLength)
        : PanelInEditor(editor, {{0, 0}, {100, 0}, {100, 100 - shortLength}, {100, 100}, {0, 100}})
    {
    }
};

bool OwnsLine(Shape2D& shape, const Line* line)
{
    const LineList& owned = shape.GetOwnedLineList();
    return std::find(owned.begin(), owned.end(), line) != owned.end();
}

// A decorative stitch on the shape from the middle of one line to the middle of another.
ThickParametricLine* AddStitch(Shape2D& shape, Line* from, Line* to)
{
    auto* stitch = new ThickParametricLine();
    stitch->Create(&shape, from, to, 0.5f, 0.5f, true);
    stitch->SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
    shape.InsertThickParametricLineList(stitch, ThickParametricLine::THICK_LINE_STITCH);
    shape.AddToOwnedList(stitch, ThickParametricLine::THICK_LINE_STITCH);
    return stitch;
}

class PatternEditorShotLineTest : public QorTestSupport::PatternEditorFixture {
  protected:
    // Undoes every step and drops them, so that no record outlives the panel it changed.
    void UndoAll()
    {
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
    }
};

TEST_F(PatternEditorShotLineTest, LinesUnderTheThresholdAreMergedAway)
{
    struct Case {
        float length;
        bool merged;
    };
    for (const Case& c : {Case{0.549f, true}, Case{0.55f, false}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.length);
        PanelWithShortLine square(*editor, c.length);
        const int stackBefore = editor->GetStackTopIndex();
        editor->DeleteShotLine();
        EXPECT_EQ(square.panel.GetLineList().size(), c.merged ? 4u : 5u);
        EXPECT_EQ(editor->GetStackTopIndex(), stackBefore + (c.merged ? 1 : 0));
        if (c.merged) {
            Line* const side = square.panel.GetLineList()[1];
            EXPECT_EQ(side->GetLineType(), LINE_TYPE_STRAIGHT);
            EXPECT_LT((side->GetEndPt()->GetPosition() - vec2(100, 100)).norm(), 1e-4f);
        }
        UndoAll();
    }

    // No pattern: nothing reaches the history.
    editor->DeleteShotLine();
    EXPECT_EQ(editor->GetStackTopIndex(), -1);
}

TEST_F(PatternEditorShotLineTest, MergeKeepsTheStitchesInPlaceAndUndoPutsThemBack)
{
    PanelWithShortLine square(*editor, 0.3f);
    LineList& lines = square.panel.GetLineList();
    Line* const side = lines[1];
    Line* const shot = lines[2];
    ThickParametricLine* const stitch = AddStitch(square.panel, side, shot);
    const mat3 toWorld = square.panel.GetLtoW();
    const vec2 start = toWorld * stitch->GetStartPosition();
    const vec2 end = toWorld * stitch->GetEndPosition();

    editor->DeleteShotLine();
    ASSERT_EQ(lines.size(), 4u);
    Line* const merged = lines[1];
    EXPECT_EQ(stitch->GetStartLine(), merged);
    EXPECT_EQ(stitch->GetEndLine(), merged);
    EXPECT_LT((toWorld * stitch->GetStartPosition() - start).norm(), 0.01f);
    EXPECT_LT((toWorld * stitch->GetEndPosition() - end).norm(), 0.01f);

    for (int round = 0; round < 2; ++round) {
        editor->Undo();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[1], side);
        EXPECT_EQ(stitch->GetStartLine(), side);
        EXPECT_EQ(stitch->GetEndLine(), shot);
        EXPECT_FLOAT_EQ(stitch->GetStartRatio(), 0.5f);
        EXPECT_FLOAT_EQ(stitch->GetEndRatio(), 0.5f);
        editor->Redo();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(stitch->GetStartLine(), merged);
        EXPECT_LT((toWorld * stitch->GetEndPosition() - end).norm(), 0.01f);
    }
    UndoAll();
}

// The merge record into a caller's group: the group rebuilds the panel (level 6), and when
// it goes while the merge stands, the panel keeps the merged line.
TEST_F(PatternEditorShotLineTest, AMergeInACallersGroupLeavesTheMergedLineWithThePanel)
{
    PanelWithShortLine square(*editor, 0.3f);
    square.panel.GetPointList()[2]->Select();
    Line* merged = nullptr;
    {
        UnReMultipleOperations group(editor.get(), QStringLiteral("Outer"));
        ASSERT_TRUE(editor->ConvertStraightPointToCurvePoint(&square.panel, 0, &group, true));
        EXPECT_EQ(group.Size(), 1u);
        EXPECT_EQ(editor->GetStackTopIndex(), -1);
        merged = square.panel.GetLineList()[1];
        EXPECT_FALSE(OwnsLine(square.panel, merged));
        square.panel.ResetModifMode();
        EXPECT_EQ(group.UpdateModifMode(), 6);
        EXPECT_EQ(square.panel.GetModifMode(), 6);
    }
    EXPECT_EQ(square.panel.GetLineList()[1], merged);
    EXPECT_TRUE(OwnsLine(square.panel, merged));
}

// A stitch on an instance of the merged panel moves onto the instance's merged line.
TEST_F(PatternEditorShotLineTest, AStitchOnAnInstanceFollowsTheMerge)
{
    PanelWithShortLine square(*editor, 0.3f);
    PanelWithShortLine copy(*editor, 0.3f);
    square.panel.LinkInstance(&copy.panel);
    copy.panel.SetTranslation(vec2(300, 0));
    LineList& lines = copy.panel.GetLineList();
    ThickParametricLine* const stitch = AddStitch(copy.panel, lines[1], lines[2]);
    const mat3 toWorld = copy.panel.GetLtoW();
    const vec2 start = toWorld * stitch->GetStartPosition();
    const vec2 end = toWorld * stitch->GetEndPosition();

    editor->DeleteShotLine();
    ASSERT_EQ(square.panel.GetLineList().size(), 4u);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(stitch->GetStartLine(), lines[1]);
    EXPECT_EQ(stitch->GetEndLine(), lines[1]);
    EXPECT_LT((toWorld * stitch->GetStartPosition() - start).norm(), 0.01f);
    EXPECT_LT((toWorld * stitch->GetEndPosition() - end).norm(), 0.01f);
    UndoAll();
}

} // namespace

namespace {

class PatternEditorCurvePointValidityTest : public QorTestSupport::PatternEditorFixture {};

// The last line of this outline runs back along the hem; only its curve keeps it off.
TEST_F(PatternEditorCurvePointValidityTest, AChangeThatLeavesThePatternInvalidIsPutBack)
{
    PanelInEditor spike(*editor, {{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 0}});
    Line* const back = spike.panel.GetLineList().back();
    PointList control(false);
    control.push_back(new Point(vec2(25, 30), false, 0));
    back->ChangeLineType(LINE_TYPE_QUADRATIC, control, true);
    spike.panel.ReflectShapeModification(true, true);
    ASSERT_TRUE(spike.panel.IsValidShape(false, true));

    library->ClearSelection();
    back->GetControlPoint(0)->Select();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));
    EXPECT_EQ(back->GetLineType(), LINE_TYPE_QUADRATIC);
    EXPECT_EQ(back->GetControlPointCount(), 1u);
    EXPECT_EQ(editor->GetStackTopIndex(), -1);

    // Without the check the same deletion goes through. The invalid pattern then cannot be
    // meshed, which the synchronisation tells in message boxes not wanted here.
    library->SetShowMessageBox(false);
    back->GetControlPoint(0)->Select();
    EXPECT_TRUE(editor->DeleteSelectedCurvePoint(nullptr, false));
    EXPECT_EQ(back->GetLineType(), LINE_TYPE_STRAIGHT);
    EXPECT_FALSE(spike.panel.IsValidShape(false, true));
    editor->Undo();
    EXPECT_EQ(back->GetLineType(), LINE_TYPE_QUADRATIC);
    editor->ClearUnReStackAboveStackPointer();
}

// The last line runs back along the hem, kept off it by its Bezier handles: collapsing the
// start handle would lay it on the hem, so the move, the bound flag and the connection all go
// back.
TEST_F(PatternEditorCurvePointValidityTest, ARefusedHandleCollapseTakesBackEveryRecord)
{
    PanelInEditor spike(*editor, {{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 0}});
    Line* const back = spike.panel.GetLineList().back();
    PointList handles(false);
    handles.push_back(new Point(vec2(40, 30), false, 3));
    handles.push_back(new Point(vec2(0, 0), false, 3));
    back->ChangeLineType(LINE_TYPE_BEZIER, handles, true);
    spike.panel.ReflectShapeModification(true, true);
    ASSERT_TRUE(spike.panel.IsValidShape(false, true));
    Point* const handle = back->GetControlPoint(0);
    const vec2 handleBefore = handle->GetPosition();
    back->GetStartPt()->SetHandleConnection(true);

    library->ClearSelection();
    handle->Select();
    EXPECT_FALSE(editor->DeleteSelectedCurvePoint(nullptr, true));
    EXPECT_EQ(back->GetLineType(), LINE_TYPE_BEZIER);
    EXPECT_LT((handle->GetPosition() - handleBefore).norm(), 1e-4f);
    EXPECT_FALSE(handle->getHandleBinded());
    EXPECT_TRUE(back->GetStartPt()->IsHandleShared());
    EXPECT_EQ(editor->GetStackTopIndex(), -1);
}
} // namespace
