// The per-shape records a 2D transform of the editor's selection is made of, and the lookup
// of the editor's elements by identity.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "pattern/Pattern.h"
#include "shape/ShapePointLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

std::vector<vec2> Rectangle(const vec2& corner, float width, float height)
{
    return {corner, corner + vec2(width, 0), corner + vec2(width, height),
            corner + vec2(0, height)};
}

class BindingStrip : public Pattern {
  public:
    using Pattern::Pattern;
    bool IsBindingPattern() const override { return true; }
};

// The editor with its patterns as children and in its garment; each pattern may carry one
// inner shape.
struct EditorWithGarment {
    void Add(Pattern* pattern)
    {
        editor.AddChild(pattern);
        editor.patternList.push_back(pattern);
    }
    // The outline is given in world coordinates.
    Shape2D* AddInner(Pattern& pattern, const std::vector<vec2>& outline)
    {
        const mat3 toPattern = pattern.GetWtoL();
        std::vector<vec2> local;
        for (const vec2& p : outline)
            local.push_back(toPattern * p);
        inners.push_back(std::make_unique<Shape2D>(local, nullptr, true, true, false));
        pattern.AddChild(inners.back().get());
        return inners.back().get();
    }
    ~EditorWithGarment()
    {
        for (Transformer* child : editor.GetChildren())
            child->DetachAllChildren();
        editor.patternList.clear();
        editor.DetachAllChildren();
    }

    PatternEditor editor;
    std::vector<std::unique_ptr<Shape2D>> inners;
};

vec2 World(const Shape2D& shape, const Point* point)
{
    return shape.GetLtoW() * point->GetPosition();
}

void ExpectNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

const ShapePointLine* RecordOf(const std::vector<ShapePointLine>& list, const Shape2D* shape)
{
    for (const ShapePointLine& record : list)
        if (record.GetShape2D() == shape)
            return &record;
    return nullptr;
}

} // namespace

TEST(PatternEditorTransformByValueTest, CollectorRecordsSelectedPatternsAndChildShapesOnce)
{
    Pattern whole(Rectangle({0, 0}, 100, 80));
    Pattern partly(Rectangle({200, 0}, 100, 80));
    Pattern untouched(Rectangle({400, 0}, 100, 80));
    BindingStrip binding(Rectangle({0, 200}, 300, 20));
    EditorWithGarment g;
    for (Pattern* p : std::vector<Pattern*>{&whole, &partly, &untouched, &binding})
        g.Add(p);
    Shape2D* wholeHole = g.AddInner(whole, Rectangle({10, 10}, 20, 20));
    Shape2D* pocket = g.AddInner(untouched, Rectangle({410, 10}, 30, 30));
    Shape2D* idleHole = g.AddInner(partly, Rectangle({210, 10}, 20, 20));

    whole.Select();
    partly.GetLineList()[1]->SelectLineOnly();
    pocket->Select();
    binding.Select();
    ASSERT_TRUE(binding.IsSelected());

    std::vector<ShapePointLine> list;
    const vec2 drag(5, -3);
    g.editor.GetShapePointLineList(TRANSFORM_MOVE, list, drag, 0, vec2(1, 2));

    // The wholly selected pattern moves with its hole: one record, not one for the hole.
    ASSERT_EQ(list.size(), 3u);
    const ShapePointLine* wholeRecord = RecordOf(list, &whole);
    const ShapePointLine* partlyRecord = RecordOf(list, &partly);
    const ShapePointLine* pocketRecord = RecordOf(list, pocket);
    ASSERT_TRUE(wholeRecord && partlyRecord && pocketRecord);
    EXPECT_EQ(RecordOf(list, wholeHole), nullptr);
    EXPECT_EQ(RecordOf(list, idleHole), nullptr);
    EXPECT_EQ(RecordOf(list, &binding), nullptr);
    EXPECT_FALSE(binding.IsSelected());

    EXPECT_EQ(wholeRecord->GetMovingPointList().size(), 4u);
    // The selected line's two end points move by the drag.
    ASSERT_EQ(partlyRecord->GetMovingPointList().size(), 2u);
    // In address order, so either way round.
    EXPECT_TRUE(
        partlyRecord->GetMovingPointList().IsIncluded(partly.GetLineList()[1]->GetStartPt()));
    EXPECT_TRUE(partlyRecord->GetMovingPointList().IsIncluded(partly.GetLineList()[1]->GetEndPt()));
    ASSERT_GE(partlyRecord->GetDVList().size(), 2u);
    EXPECT_EQ(partlyRecord->GetDVList()[0], drag);
    EXPECT_EQ(partlyRecord->GetTransformType(), TRANSFORM_MOVE);
    EXPECT_EQ(pocketRecord->GetMovingPointList().size(), 4u);

    // Applying the records moves exactly those points.
    const vec2 before = World(partly, partly.GetLineList()[0]->GetStartPt());
    for (ShapePointLine& record : list)
        record.Translate(false);
    ExpectNear(World(partly, partly.GetLineList()[0]->GetStartPt()), before);
    ExpectNear(World(partly, partly.GetLineList()[1]->GetEndPt()), vec2(300, 80) + drag);
    ExpectNear(World(*pocket, pocket->GetPointList()[0]), vec2(410, 10) + drag);
}

TEST(PatternEditorTransformByValueTest, ElementLookupFindsTheEditorAndItsTreeAndNothingElse)
{
    Pattern pattern(Rectangle({0, 0}, 100, 80));
    EditorWithGarment g;
    g.Add(&pattern);
    Shape2D* hole = g.AddInner(pattern, Rectangle({10, 10}, 20, 20));

    const int editorId = g.editor.GetID().toInt();
    EXPECT_EQ(g.editor.GetElement(editorId), &g.editor);
    EXPECT_EQ(g.editor.GetElement(pattern.GetID().toInt()), &pattern);
    EXPECT_EQ(g.editor.GetElement(hole->GetID().toInt()), hole);

    int unused = 1;
    for (int id : {editorId, pattern.GetID().toInt(), hole->GetID().toInt()})
        unused = std::max(unused, id + 1000);
    EXPECT_EQ(g.editor.GetElement(unused), nullptr);
}

TEST(PatternEditorTransformByValueTest, SymmetricEditMovesThePartnerByTheMirroredDrag)
{
    // Two squares mirrored about x = 150; the partner's corner (100, 0) answers to the
    // dragged corner (200, 0).
    Pattern left(Rectangle({0, 0}, 100, 100));
    Pattern right(std::vector<vec2>{{300, 0}, {200, 0}, {200, 100}, {300, 100}});
    EditorWithGarment g;
    g.Add(&left);
    g.Add(&right);
    const vec2 drag(5, 3);
    std::vector<ShapePointLine> partners, dragged;
    left.GetPointList()[1]->Select();
    g.editor.GetShapePointLineList(TRANSFORM_MOVE, partners, drag, 0, vec2(0, 0));
    left.GetPointList()[1]->Unselect();
    right.GetPointList()[1]->Select();
    g.editor.GetShapePointLineList(TRANSFORM_MOVE, dragged, drag, 0, vec2(0, 0));
    ASSERT_EQ(partners.size(), 1u);
    ASSERT_EQ(dragged.size(), 1u);

    std::vector<ShapePointLine> list;
    g.editor.SetSymmetricEditStatus(true, partners, dragged);
    g.editor.MakeShapePointLineListForSymmetricEdit(drag, 0, list);
    EXPECT_TRUE(list.empty()) << "symmetric edit mode is off";
    g.editor.SetSymmetricEditFlag(true);
    g.editor.SetSymmetricEditStatus(true, partners, {});
    g.editor.MakeShapePointLineListForSymmetricEdit(drag, 0, list);
    EXPECT_TRUE(list.empty()) << "no dragged set";

    g.editor.SetSymmetricEditStatus(true, partners, dragged);
    g.editor.MakeShapePointLineListForSymmetricEdit(drag, 0, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetShape2D(), &left);
    ASSERT_FALSE(list[0].GetDVList().empty());
    ExpectNear(list[0].GetDVList()[0], vec2(-5, 3));
    list[0].Translate(false);
    ExpectNear(World(left, left.GetPointList()[1]), vec2(95, 3));
}

class PatternEditorValueEntryTest : public QorTestSupport::PatternEditorFixture {};

TEST_F(PatternEditorValueEntryTest, TheDialogReadsTheGhostsDisplacementOfThePickedPoint)
{
    Pattern pattern(Rectangle({0, 0}, 100, 80));
    std::vector<vec2> local;
    for (const Point* p : pattern.GetPointList())
        local.push_back(p->GetPosition());
    Shape2D ghost(local, nullptr, true, false, false);
    ghost.SetMatrix(pattern.GetMatrix());
    ghost.GetPointList()[2]->Translate(
        pattern.GetWtoL() * vec2(4, -2) - pattern.GetWtoL() * vec2(0, 0), false);
    pattern.GetPointList()[2]->Select();
    pattern.SetPickedPoint(pattern.GetPointList()[2]);
    editor->SetMode(EDIT_PATTERN);
    ASSERT_EQ(editor->GetMainMode(), EDIT_PATTERN);
    vec2 dv(-1, -1);
    EXPECT_FALSE(editor->GetDVFromPickedPoint(dv)) << "no drag under way";

    editor->SetPickedShape(&pattern);
    editor->GetGhostShapeList().push_back(&ghost);
    editor->SetPickedGhostShapeIndex(1);
    EXPECT_FALSE(editor->GetDVFromPickedPoint(dv)) << "ghost index out of range";
    editor->SetPickedGhostShapeIndex(0);
    ASSERT_TRUE(editor->GetDVFromPickedPoint(dv));
    ExpectNear(dv, vec2(4, -2));
    // The picked point is an anchor, not a spline point.
    EXPECT_FALSE(editor->GetDVFromPickedCurvePoint(dv));
    editor->GetGhostShapeList().clear();
    editor->SetPickedShape(nullptr);
}
