// Picking against a pattern with a curved top edge and an inner square: vertices, curve
// handles, lines, the inside and the child, with locks and editor modes.
#include "ShapeTestSupport.h"

#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;

namespace {

// The pattern: (0,0) (100,0) (100,100), a Bezier line with handles (70,120) and (30,120)
// to (0,100), and back to (0,0). The child: a closed square from 40 to 60.
const std::vector<vec2> kPatternPositions = {{0, 0},    {100, 0},  {100, 100},
                                             {70, 120}, {30, 120}, {0, 100}};
const std::vector<int> kPatternKinds = {0, 0, 0, 3, 3, 0};

enum class Hit { Nothing, Pattern, Child };

} // namespace

class PickingTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_Pattern.Shape2D::Create(kPatternPositions, kPatternKinds, nullptr, true, false, false);
        m_Child = std::make_unique<Shape2D>(
            std::vector<vec2>{{40, 40}, {60, 40}, {60, 60}, {40, 60}}, nullptr, true, false, false);
        m_Pattern.AddChild(m_Child.get());
        // One pixel is one millimetre.
        m_Camera.SetOrthographicProjection(310.0f, 390.0f);
        Library::GetInstance()->GetRoot().AddChild(&m_Editor);
        // The editor's mode is the mode of the 2D view's tool.
        Library::GetInstance()->SetMainFrameBase(&m_Frame);
        m_Editor.SetMode(TRANSFORM_SHAPE);
    }
    void TearDown() override
    {
        m_Pattern.DetachAllChildren();
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyInstance();
    }
    Transformer* Pick(const vec2& at, int flags)
    {
        return m_Pattern.Pick(at, kTolerance, false, flags, &m_Camera, false);
    }
    Transformer* Expected(Hit hit)
    {
        switch (hit) {
        case Hit::Pattern:
            return &m_Pattern;
        case Hit::Child:
            return m_Child.get();
        default:
            return nullptr;
        }
    }
    Line* BezierLine() { return m_Pattern.GetLineList()[2]; }

    static constexpr float kTolerance = 6.0f;
    Pattern m_Pattern;
    std::unique_ptr<Shape2D> m_Child;
    Camera m_Camera;
    QorTestSupport::EditorTestMainFrame m_Frame;
    PatternEditor m_Editor;
};

TEST_F(PickingTest, CursorPositionsPickTheExpectedItem)
{
    struct Case {
        const char* what;
        vec2 at;
        int flags;
        Hit hit;
        vec2 pickedPoint; // (-1, -1): no picked point
        int pickedLine;   // index in the pattern's line list, -1 none, -2 the child's
    };
    const vec2 none(-1, -1);
    const Case cases[] = {
        {"vertex", {101, 1}, 13, Hit::Pattern, {100, 0}, -1},
        {"one tolerance from a vertex", {100, -6}, 1, Hit::Nothing, none, -1},
        {"curve handle", {71, 121}, 2, Hit::Pattern, {70, 120}, 2},
        {"handle without the control-point bit", {71, 121}, 1, Hit::Nothing, none, -1},
        {"line", {50, -3}, 13, Hit::Pattern, none, 0},
        {"line one tolerance away", {50, -6}, 13, Hit::Nothing, none, -1},
        {"curved line", {50, 119}, 4, Hit::Pattern, none, 2},
        {"inside", {20, 80}, 29, Hit::Pattern, none, -1},
        {"inside without the inside bit", {20, 80}, 13, Hit::Nothing, none, -1},
        {"child's vertex", {41, 41}, 13, Hit::Child, none, -1},
        {"child's inside", {50, 50}, 29, Hit::Child, none, -1},
        {"outside the rectangle and its margin", {200, 200}, 29, Hit::Nothing, none, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Pick(c.at, c.flags), Expected(c.hit));
        const Point* picked = m_Pattern.GetPickedPoint();
        if (c.pickedPoint.x < 0) {
            EXPECT_EQ(picked, nullptr);
        } else {
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(picked->GetPosition(), c.pickedPoint);
        }
        Line* expectedLine = c.pickedLine >= 0 ? m_Pattern.GetLineList()[c.pickedLine] : nullptr;
        EXPECT_EQ(m_Pattern.GetPickedLine(), expectedLine);
    }
}

TEST_F(PickingTest, LinePickRecordsDistanceParameterAndPosition)
{
    ASSERT_TRUE(m_Pattern.PickLine({25, -2}, kTolerance, false, &m_Camera));
    EXPECT_EQ(m_Pattern.GetPickedLine(), m_Pattern.GetLineList()[0]);
    EXPECT_NEAR(m_Pattern.GetPickedDistance(), 2.0f, 1e-5f);
    EXPECT_NEAR(m_Pattern.GetPickedLineParam(), 0.25f, 1e-5f);
    EXPECT_NEAR(m_Pattern.GetPickedPosition().x, 25.0f, 1e-5f);
    EXPECT_NEAR(m_Pattern.GetPickedPosition().y, 0.0f, 1e-5f);
}

TEST_F(PickingTest, LockedItemsAreSkipped)
{
    m_Pattern.GetPointList()[1]->SetLockState(true); // (100, 0)
    EXPECT_EQ(Pick({101, 1}, 1), nullptr);
    // The line under the locked vertex is still picked when lines are asked for.
    EXPECT_EQ(Pick({101, 1}, 13), &m_Pattern);
    EXPECT_EQ(m_Pattern.GetPickedPoint(), nullptr);
    EXPECT_NE(m_Pattern.GetPickedLine(), nullptr);

    m_Pattern.GetLineList()[0]->SetLockState(true);
    EXPECT_EQ(Pick({50, -3}, 4), nullptr);

    BezierLine()->GetControlPointList()[0]->SetLockState(true);
    EXPECT_EQ(Pick({71, 121}, 2), nullptr);
    BezierLine()->SetLockState(true);
    EXPECT_EQ(Pick({31, 121}, 2), nullptr);
}

TEST_F(PickingTest, LockedNearestVertexBlocksAnotherWithinReach)
{
    Shape2D shape({{0, 0}, {3, 0}, {3, 50}, {0, 50}}, nullptr, true, false, false);
    shape.GetPointList()[0]->SetLockState(true);
    EXPECT_FALSE(shape.PickPoint(mat3(), {1, 0}, {1, 0}, kTolerance, false));
    shape.GetPointList()[0]->SetLockState(false);
    EXPECT_TRUE(shape.PickPoint(mat3(), {1, 0}, {1, 0}, kTolerance, false));
    EXPECT_EQ(shape.GetPickedPoint(), shape.GetPointList()[0]);
}

TEST_F(PickingTest, FirstControlPointWithinReachWinsOverTheNearest)
{
    // Handles at (40, 10) and (44, 10): the cursor at (43, 10) is nearer the second.
    Shape2D shape({{0, 0}, {40, 10}, {44, 10}, {80, 0}}, {0, 3, 3, 0}, nullptr, false, false,
                  false);
    ASSERT_TRUE(shape.PickPoint(mat3(), {43, 10}, {43, 10}, kTolerance, true));
    EXPECT_EQ(shape.GetPickedPoint()->GetPosition(), vec2(40, 10));
    EXPECT_EQ(shape.GetPickedLine(), shape.GetLineList()[0]);
}

TEST_F(PickingTest, LockedPatternHandsOnChildrenAndIsPlacedUponInPlacementModes)
{
    m_Pattern.SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_EQ(Pick({50, 50}, 29), m_Child.get());
    EXPECT_EQ(Pick({101, 1}, 13), nullptr);
    EXPECT_EQ(m_Pattern.GetPickedPoint(), nullptr);
    EXPECT_EQ(Pick({20, 80}, 29), nullptr);
    m_Editor.SetMainMode(CREATE_INNER_POLYGON);
    EXPECT_EQ(Pick({20, 80}, 29), &m_Pattern);
}

TEST_F(PickingTest, LockedChildShapeIsNotPicked)
{
    m_Child->SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_EQ(Pick({41, 41}, 13), nullptr);
    EXPECT_EQ(Pick({50, 50}, 29), &m_Pattern);
}

TEST_F(PickingTest, AddPointModePassesOverAChildWhoseVertexWasHit)
{
    EXPECT_EQ(Pick({41, 41}, 29), m_Child.get());
    m_Editor.SetMainMode(ADD_RP);
    EXPECT_EQ(Pick({41, 41}, 29), &m_Pattern);
    // A hit on the child's line still counts.
    EXPECT_EQ(Pick({50, 41}, 29), m_Child.get());
}

TEST_F(PickingTest, RenderLockedPlainShapeGivesNoOwnPick)
{
    m_Editor.SetMainMode(TRANSFORM_PRINT_TEXTURE);
    EXPECT_TRUE(m_Child->IsRenderLock());
    EXPECT_EQ(Pick({41, 41}, 13), nullptr);
    EXPECT_EQ(m_Child->GetPickedPoint(), nullptr);
}

TEST_F(PickingTest, ClosestPickPrefersThisShapeOnATie)
{
    // An open child line 3 below the bottom edge: the cursor halfway between is a tie.
    Shape2D below({{40, -3}, {60, -3}}, nullptr, false, false, false);
    m_Pattern.AddChild(&below);
    float distance = 0.0f;
    EXPECT_EQ(m_Pattern.PickClosest({50, -1.5f}, kTolerance, distance, true, &m_Camera),
              &m_Pattern);
    EXPECT_NEAR(distance, 1.5f, 1e-5f);
    EXPECT_EQ(m_Pattern.PickClosest({50, -2.5f}, kTolerance, distance, true, &m_Camera), &below);
    EXPECT_NEAR(distance, 0.5f, 1e-5f);
    EXPECT_EQ(m_Pattern.PickClosest({50, 300}, kTolerance, distance, true, &m_Camera), nullptr);
    m_Pattern.DetachChild(&below);
}

TEST_F(PickingTest, PointPositionAndSharedHandles)
{
    EXPECT_TRUE(m_Pattern.IsPointPosition({100.05f, 0}));
    EXPECT_FALSE(m_Pattern.IsPointPosition({100.2f, 0}));

    // Vertex 2 joins two Bezier lines whose handles it shares.
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, -10}, {50, -10}, {60, 0}},
                  {0, 3, 3, 0, 3, 3, 0}, nullptr, false, false, false);
    Point* joint = shape.GetPointList()[1];
    joint->SetHandleConnection(true);
    EXPECT_TRUE(shape.HasSharedHandle(joint));
    joint->SetHandleConnection(false);
    EXPECT_FALSE(shape.HasSharedHandle(joint));
    Point* end = shape.GetPointList()[0];
    end->SetHandleConnection(true);
    EXPECT_FALSE(shape.HasSharedHandle(end));
}

TEST(PickingEditableTest, EditableShapeByType)
{
    const struct {
        ElementType type;
        bool editable;
    } cases[] = {{ElementType::Pattern, true},
                 {ElementType::Shape2D, true},
                 {ElementType::PatternBlock, true},
                 {ElementType::PrintTexture, false},
                 {ElementType::DummyShape2D, false}};
    for (const auto& c : cases) {
        Shape2D shape;
        shape.Initialize(false, c.type);
        EXPECT_EQ(shape.IsEditableShape(), c.editable) << int(c.type);
    }
}

TEST(PickingEditableTest, PipingPatternIsNotEditable)
{
    Pattern pattern;
    EXPECT_TRUE(pattern.IsEditableShape());
    pattern.SetPipingPattern(true);
    EXPECT_FALSE(pattern.IsEditableShape());
    EXPECT_FALSE(pattern.IsEditableShape(true));
}

TEST(PickingCopyTest, PickIsCarriedOverByIndexAndFrame)
{
    Shape2D source(ShapeTestSupport::Square(10), nullptr, true, false, false);
    Shape2D copy(ShapeTestSupport::Square(10), nullptr, true, false, false);
    mat3 shift;
    shift(0, 2) = 5.0f; // the source lies 5 to the right of the copy
    source.SetMatrix(shift);
    source.SetPickedPoint(source.GetPointList()[2]);
    source.SetPickedLine(source.GetLineList()[3]);
    source.SetPickedPosition({1, 2});
    copy.SetPickedInfoFromSelectedShape2D(&source);
    EXPECT_EQ(copy.GetPickedPoint(), copy.GetPointList()[2]);
    EXPECT_EQ(copy.GetPickedLine(), copy.GetLineList()[3]);
    EXPECT_EQ(copy.GetPickedPosition(), vec2(6, 2));

    // A picked point the source does not hold at its index gives none.
    Point stray(vec2(0, 0), false);
    source.SetPickedPoint(&stray);
    copy.SetPickedInfoFromSelectedShape2D(&source);
    EXPECT_EQ(copy.GetPickedPoint(), nullptr);
    EXPECT_EQ(copy.GetPickedLine(), copy.GetLineList()[3]);
}

TEST(PickingInsideShapeTest, OtherShapeInsideByFirstVertexAndNoCrossing)
{
    using ShapeTestSupport::Offset;
    using ShapeTestSupport::Square;
    Shape2D outer(Square(100), nullptr, true, false, false);
    struct Case {
        const char* name;
        std::vector<vec2> other;
        vec2 shift;
        bool inside;
    };
    const Case cases[] = {
        {"well inside", Offset(Square(10), {20, 20}), {0, 0}, true},
        {"first vertex inside, crossing the outline", Offset(Square(30), {80, 10}), {0, 0}, false},
        {"wholly outside", Offset(Square(10), {200, 0}), {0, 0}, false},
        {"around this shape", Offset(Square(300), {-100, -100}), {0, 0}, false},
        {"moved inside by its matrix", Offset(Square(10), {200, 0}), {-150, 40}, true},
        {"moved across the outline by its matrix", Square(10), {95, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D other(c.other, nullptr, true, false, false);
        mat3 toWorld;
        toWorld.setTranslation(vec3(c.shift.x, c.shift.y, 0));
        EXPECT_EQ(outer.IsInside(&other, toWorld), c.inside);
    }
    Shape2D empty(std::vector<vec2>{}, nullptr, false, false, false);
    EXPECT_FALSE(outer.IsInside(&empty, mat3()));
    EXPECT_FALSE(outer.IsInside(nullptr, mat3()));
}

namespace {

// Two Bezier lines joined at (30,0) with shared handles, and a straight line back:
// points 0 (0,0), 1 (30,0), 2 (60,0); handles a0 a1 on the first line, b0 b1 on the second.
struct TwoBezierLines {
    TwoBezierLines()
        : shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, -10}, {50, -10}, {60, 0}},
                {0, 3, 3, 0, 3, 3, 0}, nullptr, true, false, false)
    {
        joint()->SetHandleConnection(true);
    }
    Line* first() { return shape.GetLineList()[0]; }
    Line* second() { return shape.GetLineList()[1]; }
    Point* joint() { return shape.GetPointList()[1]; }
    Point* a0() { return first()->GetControlPoint(0); }
    Point* a1() { return first()->GetControlPoint(1); }
    Point* b0() { return second()->GetControlPoint(0); }
    Point* b1() { return second()->GetControlPoint(1); }
    Shape2D shape;
};

} // namespace

TEST(PickingHandleTest, LinkedControlPointIsTheHandleAcrossASharedVertex)
{
    TwoBezierLines s;
    EXPECT_EQ(s.shape.GetLinkedControlPoint(s.a1()), s.b0());
    EXPECT_EQ(s.shape.GetLinkedControlPoint(s.b0()), s.a1());
    // The outer handles sit at ends without a Bezier neighbour.
    EXPECT_EQ(s.shape.GetLinkedControlPoint(s.a0()), nullptr);
    EXPECT_EQ(s.shape.GetLinkedControlPoint(s.b1()), nullptr);
    s.joint()->SetHandleConnection(false);
    EXPECT_EQ(s.shape.GetLinkedControlPoint(s.a1()), nullptr);
}

TEST(PickingHandleTest, HandleIsPickableOnlyNextToTheSelection)
{
    struct Case {
        const char* name;
        void (*select)(TwoBezierLines&);
        bool a1Pickable;
    };
    const Case cases[] = {
        {"nothing selected", [](TwoBezierLines&) {}, false},
        {"its vertex", [](TwoBezierLines& s) { s.joint()->Select(); }, true},
        {"the handle across its vertex", [](TwoBezierLines& s) { s.b0()->Select(); }, true},
        {"the line across its vertex", [](TwoBezierLines& s) { s.second()->SelectLineOnly(); },
         true},
        {"its partner on its line", [](TwoBezierLines& s) { s.a0()->Select(); }, true},
        {"a far vertex", [](TwoBezierLines& s) { s.shape.GetPointList()[2]->Select(); }, false},
        {"the straight line", [](TwoBezierLines& s) { s.shape.GetLineList()[2]->SelectLineOnly(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoBezierLines s;
        c.select(s);
        EXPECT_EQ(s.shape.CanBezierCurveHandlePick(s.a1()), c.a1Pickable);
    }
    // A vertex is not a handle and is always pickable.
    TwoBezierLines s;
    EXPECT_TRUE(s.shape.CanBezierCurveHandlePick(s.joint()));
    EXPECT_FALSE(s.shape.CanBezierCurveHandlePick(nullptr));
}
