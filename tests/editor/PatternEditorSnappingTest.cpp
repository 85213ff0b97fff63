// Snapping of a dragged ghost onto the garment: point onto point before point onto line, a
// dragged point near a junction, fixed points onto a wholly moving line, and the edges that
// never attract the point they belong to. The pattern window shows 1 mm per pixel, so the
// reach is 10 mm onto points and 6 mm onto lines.
#include "support/EditorTestFrame.h"

#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/Line.h"
#include "meshing/LineEdge.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

constexpr float kDegree = 3.14159265f / 180.0f;

std::unique_ptr<Pattern> MakeTarget(const std::vector<vec2>& outline)
{
    auto pattern = std::make_unique<Pattern>();
    pattern->Shape2D::Create(outline, nullptr, true, false, false);
    return pattern;
}

// A 50 mm square ghost whose first corner, at p, is the only dragged point.
std::unique_ptr<Shape2D> GhostCornerAt(const vec2& p)
{
    auto ghost = std::make_unique<Shape2D>(
        std::vector<vec2>{p, p + vec2(50, 0), p + vec2(50, 50), p + vec2(0, 50)}, nullptr, true,
        false, false);
    ghost->GetPointList()[0]->Select();
    return ghost;
}

void ExpectDisplacement(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

class PatternEditorSnappingTest : public QorTestSupport::PatternEditorFixture {
  protected:
    void SetUp() override
    {
        PatternEditorFixture::SetUp();
        ASSERT_NE(editor->GetCamera(), nullptr);
        editor->GetCamera()->SetOrthographicProjection(310.0f, 390.0f);
        ASSERT_FLOAT_EQ(editor->GetCamera()->PixelToReal(1), 1.0f);
    }

    // The snapping displacement of the ghost's selection onto the target's lines.
    vec2 Snap(Shape2D& target, Shape2D& ghost)
    {
        editor->MakeSnappingData(&target, true, false);
        editor->GetGhostShapeList().clear();
        editor->GetGhostShapeList().push_back(&ghost);
        editor->MakeSelectedSnappingEdgeList(&ghost);
        const vec2 dv = editor->GetSnappingDV(true);
        editor->GetGhostShapeList().clear();
        return dv;
    }
};

TEST_F(PatternEditorSnappingTest, ADraggedPointTakesATargetPointBeforeANearerLine)
{
    auto target = MakeTarget({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Case {
        vec2 dragged;
        vec2 expected;
    };
    const Case cases[] = {
        {{103, 105}, {-3, -5}}, // 5.8 mm from the corner, 3 mm from the side: the corner
        {{103, 107}, {0, 0}},   // 7.6 mm from the corner but beyond 6 mm of both sides
        {{97, 95}, {3, 5}},     // inside, 5.8 mm from the corner
        {{103, 50}, {-3, 0}},   // onto the side
        {{98, 40}, {2, 0}},     {{107, 50}, {0, 0}}, // beyond 6 mm of the side
        {{103, 112}, {0, 0}},                        // 12.4 mm from the corner, past the side's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dragged.x << ", " << c.dragged.y);
        auto ghost = GhostCornerAt(c.dragged);
        ExpectDisplacement(Snap(*target, *ghost), c.expected);
    }
}

TEST_F(PatternEditorSnappingTest, APointIsNotPulledByTheLinesItIsJoinedTo)
{
    // The square's corner (20, 20) dragged down to (20, 3), 3 mm above its neighbour corner.
    auto moved = MakeTarget({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    moved->GetPointList()[2]->Select();
    moved->GetPointList()[2]->SetPosition(vec2(20, 3), false);
    ExpectDisplacement(Snap(*moved, *moved), vec2(0, 0));

    // The same corner of another pattern does pull it.
    auto other = MakeTarget({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    ExpectDisplacement(Snap(*other, *moved), vec2(0, -3));
}

TEST_F(PatternEditorSnappingTest, ADraggedPointNearAJunctionTakesTheNearerLine)
{
    // A triangle whose corner at the origin opens by 63 degrees around +x; the dragged point
    // lies near the bisector, 10.5 mm from the corner and about 5.5 mm from both sides. The
    // corner is less than twice as far as the sides, but a dragged end farther than 0.55 mm
    // from the line it snaps to keeps that line's displacement.
    const float half = 0.5f * 63.0f * kDegree;
    auto target = MakeTarget({{0, 0},
                              {100 * std::cos(half), -100 * std::sin(half)},
                              {100 * std::cos(half), 100 * std::sin(half)}});
    const vec2 dragged(5.5f / std::sin(half), 0.05f);
    ASSERT_GT(dragged.x, 10.0f);
    auto ghost = GhostCornerAt(dragged);
    const vec2 dv = Snap(*target, *ghost);
    // Onto the upper side, the nearer one: perpendicular to it.
    const vec2 side(std::cos(half), std::sin(half));
    const vec2 landed = dragged + dv;
    EXPECT_NEAR(landed.x * side.y - landed.y * side.x, 0.0f, 1e-3f);
    EXPECT_NEAR(dv.x * side.x + dv.y * side.y, 0.0f, 1e-3f);
    EXPECT_LT(std::sqrt(dv.x * dv.x + dv.y * dv.y), 5.5f);
}

TEST_F(PatternEditorSnappingTest, AWhollyMovingLineIsPulledOntoAFixedPoint)
{
    auto target = MakeTarget({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // A diagonal line passing 4.95 mm beside the corner (100, 100), its ends far from it.
    Shape2D ghost({{95, 112}, {112, 95}}, nullptr, false, false, false);
    Line* line = ghost.GetLineList()[0];
    line->Select();
    line->GetStartPt()->Select();
    line->GetEndPt()->Select();
    ExpectDisplacement(Snap(*target, ghost), vec2(-3.5f, -3.5f));

    // Without the fixed points nothing snaps.
    editor->GetGhostShapeList().push_back(&ghost);
    EXPECT_EQ(editor->GetSnappingDV(false), vec2(0, 0));
    editor->GetGhostShapeList().clear();
}

TEST_F(PatternEditorSnappingTest, TheGridOfOneEdgeHasOneSlotAndClearingEmptiesIt)
{
    Shape2D single({{0, 0}, {30, 0}}, nullptr, false, false, false);
    EXPECT_FALSE(editor->IsCreatedSnappingData());
    editor->MakeSnappingData(&single, true, false);
    ASSERT_TRUE(editor->IsCreatedSnappingData());
    EXPECT_EQ(editor->GetSnappingEdgeList().size(), 1u);
    ASSERT_NE(editor->GetSnappingVoxel(), nullptr);
    EXPECT_EQ(editor->GetSnappingVoxel()->GetBucketCount(), 1u);
    // Without a grid nothing snaps.
    editor->ClearSnappingData();
    EXPECT_FALSE(editor->IsCreatedSnappingData());
    EXPECT_EQ(editor->GetSnappingVoxel()->GetBucketCount(), 0u);
    EXPECT_EQ(editor->GetSnappingDV(true), vec2(0, 0));
    editor->MakeSnappingData(nullptr, true, false);
    EXPECT_FALSE(editor->IsCreatedSnappingData());
}

TEST(PatternEditorSnappingLocalExtremeTest, APointIsAnExtremeWhenNearerOrFartherThanBoth)
{
    vec2 a(0, 0), b(100, 0);
    struct Case {
        vec2 previous, next, point;
        bool extreme;
    };
    const Case cases[] = {
        {{10, 5}, {30, 5}, {20, 2}, true},  // nearer than both
        {{10, 5}, {30, 5}, {20, 8}, true},  // farther than both
        {{10, 1}, {30, 5}, {20, 3}, false}, // between
        {{10, 5}, {30, 5}, {20, 5}, false}, // level with both
    };
    for (Case c : cases)
        EXPECT_EQ(Is_Local_Minimum_Maximum(a, b, c.previous, c.next, c.point), c.extreme)
            << c.point.y;
}

TEST_F(PatternEditorSnappingTest, TheGhostsNeighboursArePatternsHoldingACornerOfItsBox)
{
    auto near = MakeTarget({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto far = MakeTarget({{500, 0}, {600, 0}, {600, 100}, {500, 100}});
    editor->patternList.push_back(near.get());
    editor->patternList.push_back(far.get());
    for (Pattern* p : {near.get(), far.get()})
        p->UpdateBR(false, false);
    // A ghost whose lower left corner lies in the first pattern, and one in neither.
    Shape2D inside({{90, 90}, {140, 90}, {140, 140}}, nullptr, true, false, false);
    Shape2D apart({{300, 300}, {340, 300}, {340, 340}}, nullptr, true, false, false);
    for (Shape2D* ghost : {&inside, &apart}) {
        ghost->UpdateBR(false, false);
        editor->GetGhostShapeList().push_back(ghost);
    }
    Shape2DList neighbours(false);
    editor->GetAdjacencyPatternListToGhostPatternList(neighbours);
    ASSERT_EQ(neighbours.size(), 1u);
    EXPECT_EQ(neighbours[0], near.get());
    editor->GetGhostShapeList().clear();
    editor->patternList.clear();
}
