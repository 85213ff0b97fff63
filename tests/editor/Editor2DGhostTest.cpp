// Ghost constraints and transforms of the 2D editor: the moving vector held to the axes or
// to given slopes, rounded to the grid, and ghosts that are reset to their source shapes
// before every step of a gesture.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;

namespace {

std::vector<vec2> GhostSquare(float size)
{
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

vec2 GhostWorldOf(const Shape2D& shape, unsigned index)
{
    return shape.GetLtoW() * shape.GetPointList()[index]->GetPosition();
}

void ExpectGhostNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// A ghost copy of source: same outline and matrix, knowing where it came from.
struct GhostCopy {
    explicit GhostCopy(Shape2D& source)
        : shape(GhostSquare(10), {0, 0, 0, 0}, nullptr, true, false, false)
    {
        shape.SetMatrix(source.GetMatrix());
        shape.SetCopiedShapeID(source.GetID().toUInt());
    }
    Shape2D shape;
};

} // namespace

// The pattern editor on the hidden 2D view; its tool keeps the ghost moving point. The
// grid settings are class-wide and put back after each test.
class Editor2DGhostTest : public QorTestSupport::PatternEditorFixture {
  protected:
    void SetUp() override
    {
        PatternEditorFixture::SetUp();
        gridWasActive = PatternWindowSnappingBase::IsGridActivated();
        gridSize = PatternWindowSnappingBase::GetGridSize();
    }
    void TearDown() override
    {
        PatternWindowSnappingBase::SetGridActivate(gridWasActive);
        PatternWindowSnappingBase::SetGridSize(gridSize);
        PatternEditorFixture::TearDown();
    }
    void SetMovingPoint(const vec2& point)
    {
        auto* tool = dynamic_cast<PatternWindowGhostBase*>(View2D().GetCurrentAction());
        ASSERT_NE(tool, nullptr);
        tool->SetCurrentMovingPoint(point);
    }

    bool gridWasActive = false;
    float gridSize = 0.0f;
};

TEST_F(Editor2DGhostTest, AxisConstraintTakesTheNearestAxisOrDiagonalAndRoundsToTheGrid)
{
    struct Case {
        vec2 moving;
        bool grid;
        vec2 expected;
    };
    const Case cases[] = {
        {{2, 7}, false, {0, 7}},  {{3, 7}, false, {5, 5}},    {{5, 5.2f}, false, {5.1f, 5.1f}},
        {{3, 17}, true, {0, 20}}, {{-14, 1}, true, {-10, 0}},
    };
    const vec2 base(100, 50);
    PatternWindowSnappingBase::SetGridSize(10.0f);
    for (const Case& c : cases) {
        PatternWindowSnappingBase::SetGridActivate(c.grid);
        SetMovingPoint(base + c.moving);
        SCOPED_TRACE(testing::Message() << c.moving.x << ", " << c.moving.y);
        ExpectGhostNear(editor->ComputeMovingVecOnAxis(base), c.expected);
        const std::vector<vec2>& guides = editor->GetAxisGuidePoints();
        ASSERT_EQ(guides.size(), 8u);
        ExpectGhostNear(guides[0], base - vec2(10000, 0));
        ExpectGhostNear(guides[7], base + vec2(10000, -10000));
    }
}

TEST_F(Editor2DGhostTest, SlopeConstraintFollowsTheGivenDirections)
{
    // Without a picked shape the slope is plain x.
    ExpectGhostNear(editor->ComputeMovingVecOnSlope(), vec2(1, 0));

    const vec2 base(10, 10);
    SetMovingPoint(vec2(14, 12));
    const std::vector<vec2> directions = {vec2(0, 1), vec2(2, 1)};
    // (4, 2) lies on the second direction's line; the first gives (0, 2) farther away.
    ExpectGhostNear(editor->ComputeMovingVecOnSlope(base, directions), vec2(4, 2));
    ASSERT_EQ(editor->GetAxisGuidePoints().size(), 4u);
    ExpectGhostNear(editor->GetAxisGuidePoints()[2], base - vec2(20000, 10000));

    // A picked corner of a square constrains along its two sides.
    Shape2D shape(GhostSquare(10), {0, 0, 0, 0}, nullptr, true, false, false);
    ASSERT_TRUE(shape.Pick(vec2(10, 10), 0.5f, false, 1, nullptr, false) != nullptr);
    editor->SetPickedShape(&shape);
    SetMovingPoint(vec2(10.5f, 17));
    ExpectGhostNear(editor->ComputeMovingVecOnSlope(), vec2(0, 7));
    editor->SetPickedShape(nullptr);
}

TEST_F(Editor2DGhostTest, GhostsAreResetToTheirSourcesBeforeEachStep)
{
    Shape2D whole(GhostSquare(10), {0, 0, 0, 0}, nullptr, true, false, false);
    Shape2D part(GhostSquare(10), {0, 0, 0, 0}, nullptr, true, false, false);
    GhostCopy wholeGhost(whole);
    GhostCopy partGhost(part);
    whole.Select();
    wholeGhost.shape.Select();
    part.GetPointList()[2]->Select();
    partGhost.shape.GetPointList()[2]->Select();

    editor->GetGhostShapeList().push_back(&wholeGhost.shape);
    editor->GetGhostShapeList().push_back(&partGhost.shape);
    ASSERT_TRUE(editor->IsMakeGhost());

    // Two steps of one drag: the second replaces the first instead of adding to it.
    for (const vec2& step : {vec2(4, 1), vec2(6, -2)}) {
        vec2 amount = step;
        editor->TransformGhostShapeList(TRANSFORM_MOVE, 0, amount);
        ExpectGhostNear(GhostWorldOf(wholeGhost.shape, 0), step);
        ExpectGhostNear(GhostWorldOf(partGhost.shape, 2), vec2(10, 10) + step);
        ExpectGhostNear(GhostWorldOf(partGhost.shape, 1), vec2(10, 0));
    }
    // The sources never moved.
    ExpectGhostNear(GhostWorldOf(whole, 0), vec2(0, 0));
    ExpectGhostNear(GhostWorldOf(part, 2), vec2(10, 10));

    editor->RestoreGhostPatternMatrix(TRANSFORM_MOVE);
    ExpectGhostNear(GhostWorldOf(wholeGhost.shape, 0), vec2(0, 0));
    ExpectGhostNear(GhostWorldOf(partGhost.shape, 2), vec2(10, 10));

    // A turn of the whole ghost about the pivot, reset from the source's matrix.
    editor->SetBREffectivePivotPoint(vec2(0, 0));
    for (float angle : {30.0f, 90.0f}) {
        vec2 amount(angle, 0);
        editor->TransformGhostShapeList(TRANSFORM_ROTATE, 0, amount);
    }
    ExpectGhostNear(GhostWorldOf(wholeGhost.shape, 1), vec2(0, 10));
    editor->GetGhostShapeList().clear();
}

TEST_F(Editor2DGhostTest, SelectedCurvePointsAreCountedOverPatternsAndInnerShapes)
{
    // A curved top edge with two control points, and a pocket with one curved side.
    Pattern pattern({{0, 0}, {40, 0}, {40, 40}, {30, 50}, {10, 50}, {0, 40}}, {0, 0, 0, 1, 1, 0});
    auto* pocket = new Shape2D({{5, 5}, {15, 5}, {10, 12}, {5, 15}}, {0, 0, 1, 0}, &pattern, true,
                               false, false);
    pattern.AddInnerShape(pocket);
    editor->patternList.push_back(&pattern);

    std::vector<Point*> patternControls;
    for (Line* line : pattern.GetLineList())
        for (Point* control : line->GetControlPointList())
            patternControls.push_back(control);
    ASSERT_EQ(patternControls.size(), 2u);
    Point* pocketControl = nullptr;
    for (Line* line : pocket->GetLineList())
        for (Point* control : line->GetControlPointList())
            pocketControl = control;
    ASSERT_NE(pocketControl, nullptr);

    EXPECT_FALSE(editor->IsSelectedCurvePoints());
    // Selected vertices are not curve points.
    pattern.GetPointList()[0]->Select();
    pattern.GetPointList()[1]->Select();
    EXPECT_FALSE(editor->IsSelectedCurvePoints());
    patternControls[0]->Select();
    EXPECT_FALSE(editor->IsSelectedCurvePoints());
    // One on the outline and one in the pocket make more than one.
    pocketControl->Select();
    EXPECT_TRUE(editor->IsSelectedCurvePoints());
    pocketControl->Unselect();
    patternControls[1]->Select();
    EXPECT_TRUE(editor->IsSelectedCurvePoints());

    editor->patternList.clear();
}
