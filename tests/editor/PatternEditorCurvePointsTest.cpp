// Deleting curve points of pattern lines: Bezier handles, spline and quadratic control
// points, the undo step they make, and the queries the menus ask.

#include "TeeGarment.h"

#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "registry/Library.h"
#include "scene/UnReMultipleOperations.h"

#include <gtest/gtest.h>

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
