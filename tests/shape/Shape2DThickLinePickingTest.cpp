// Picking a shape's thick lines: with an end radius by their ends and stretches, without
// one by their stitch regions, and the pick state kept per kind group.
#include "ShapeTestSupport.h"

#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::AddThickLine;
using ShapeTestSupport::Square;

namespace {

constexpr float kTolerance = 0.5f;
constexpr float kRadius = 1.0f;

} // namespace

TEST(Shape2DThickLinePickingTest, WithAnEndRadiusTheEndsAndTheStretchArePicked)
{
    // The square lies placed at (100, 50): positions below are world positions.
    Shape2D shape(ShapeTestSupport::Offset(Square(10), {100, 50}), nullptr, true, false, true);
    // Line 0 runs from (100, 50) to (110, 50); the stitch covers x 102.5 to 107.5.
    ThickParametricLine* first = AddThickLine(shape, 3, 0, 0.25f, 0.75f);
    // Line 2 runs from (110, 60) to (100, 60); this stitch covers x 108 to 102.
    ThickParametricLine* second = AddThickLine(shape, 3, 2, 0.2f, 0.8f);
    struct Case {
        const char* name;
        vec2 position;
        ThickParametricLine* line;
        SelectedType status;
    };
    const Case cases[] = {
        {"near the start", {102.6f, 50.1f}, first, SELECTED_START},
        {"near the end", {107.4f, 49.8f}, first, SELECTED_END},
        {"on the stretch", {105, 50.3f}, first, SELECTED_ALL},
        {"on its line beyond the stretch", {109, 50.1f}, nullptr, SELECTED_NONE},
        {"one radius from the start and off the line", {102.5f, 51}, nullptr, SELECTED_NONE},
        {"too far from the line", {105, 52}, nullptr, SELECTED_NONE},
        {"on the second stitch only", {105, 59.8f}, second, SELECTED_ALL},
        {"at the second stitch's end", {102.2f, 60}, second, SELECTED_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape.PickDecorStitch(c.position, kTolerance, kRadius), c.line != nullptr);
        EXPECT_EQ(shape.GetPickedTLine(3), c.line);
        EXPECT_EQ(shape.GetPickedTLineStatus(3), c.status);
    }
}

TEST(Shape2DThickLinePickingTest, EachKindGroupKeepsItsOwnPick)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    ThickParametricLine* stitch = AddThickLine(shape, 3, 0);
    ThickParametricLine* puckering = AddThickLine(shape, 7, 0);
    ThickParametricLine* allowance = AddThickLine(shape, 13, 0, 0.0f, 1.0f);
    ASSERT_TRUE(shape.PickDecorStitch({5, 0.1f}, kTolerance, kRadius));
    ASSERT_TRUE(shape.PickOuterlinePuckering({5, 0.1f}, kTolerance, kRadius));
    ASSERT_TRUE(shape.PickOuterSeamAllowance({0.2f, 0}, kTolerance, kRadius));
    EXPECT_EQ(shape.GetPickedTLine(3), stitch);
    EXPECT_EQ(shape.GetPickedTLine(7), puckering);
    EXPECT_EQ(shape.GetPickedTLine(13), allowance);
    EXPECT_EQ(shape.GetPickedTLineStatus(13), SELECTED_START);
    // Seam-line stitches share the stitch slot, seam-line puckering the puckering slot.
    EXPECT_EQ(shape.GetPickedTLine(5), stitch);
    EXPECT_EQ(shape.GetPickedTLine(8), puckering);

    // A miss clears only its own group.
    EXPECT_FALSE(shape.PickOuterSeamAllowance({5, 5}, kTolerance, kRadius));
    EXPECT_EQ(shape.GetPickedTLine(13), nullptr);
    EXPECT_EQ(shape.GetPickedTLineStatus(13), SELECTED_NONE);
    EXPECT_EQ(shape.GetPickedTLine(3), stitch);

    // Initialize and Clear drop the pick state.
    shape.SetPickedTLineStatus(SELECTED_END, 5);
    EXPECT_EQ(shape.GetPickedTLineStatus(3), SELECTED_END);
    shape.Initialize(true, ElementType::Shape2D);
    EXPECT_EQ(shape.GetPickedTLine(3), nullptr);
    EXPECT_EQ(shape.GetPickedTLineStatus(3), SELECTED_NONE);
    shape.SetPickedTLine(puckering, 7);
    shape.Clear();
    EXPECT_EQ(shape.GetPickedTLine(7), nullptr);
}

TEST(Shape2DThickLinePickingTest, APickedLineStaysPickedAndIsOnlyReclassified)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    ThickParametricLine* stitch = AddThickLine(shape, 3, 0, 0.25f, 0.75f);
    // Without stitch regions nothing is under the cursor.
    EXPECT_FALSE(shape.PickDecorStitch({5, 0}, kTolerance));
    EXPECT_EQ(shape.GetPickedTLine(3), nullptr);

    shape.SetPickedTLine(stitch, 3);
    struct Case {
        const char* name;
        vec2 position;
        SelectedType status;
    };
    const Case cases[] = {
        {"at the start", {2.6f, 0.1f}, SELECTED_START},
        {"at the end", {7.3f, 0}, SELECTED_END},
        {"in the middle", {5, 0}, SELECTED_ALL},
        {"far away", {5, 8}, SELECTED_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(shape.PickDecorStitch(c.position, kTolerance));
        EXPECT_EQ(shape.GetPickedTLine(3), stitch);
        EXPECT_EQ(shape.GetPickedTLineStatus(3), c.status);
    }
}

TEST(Shape2DThickLinePickingTest, WithoutAnEndRadiusOnlyTheStitchRegionsAreAsked)
{
    // Stitch regions get their geometry from the stitch layout; a style without stitch
    // length and width leaves the region empty, so no stitch lies under any cursor.
    // A plain band beside the same stretch does lie under the cursor, but it is no stitch.
    StitchProperty stitchStyle;
    Shape2D shape(Square(100), nullptr, true, false, false);
    ThickParametricLine* banded = AddThickLine(shape, 3, 0, 0.2f, 0.8f);
    ThickRegion* band = banded->CreateRegion(new ThickRegionProperty(4),
                                             THICK_REGION_POSITION_OPPOSITE_SIDE, 0.0f, true);
    ThickParametricLine* stitched = AddThickLine(shape, 3, 0, 0.2f, 0.8f);
    stitched->CreateRegion(&stitchStyle, THICK_REGION_POSITION_CENTER, 0, 0, true);
    ASSERT_EQ(stitched->GetNumberOfThickRegionWithType(THICK_REGION_STITCH), 1u);
    float ratio = 0.0f;
    Line* under = nullptr;
    ASSERT_NE(band->IsInsideThickRegion({50, 0}, kTolerance, ratio, under), 0);
    ASSERT_EQ(band->IsInsideThickRegion({20, 0}, kTolerance, ratio, under), 1);
    shape.SetPickedLine(shape.GetLineList()[3]);
    // On the stretch and at its start: the end-radius pick would take both.
    for (const vec2& at : {vec2(50, 0), vec2(20, 0)}) {
        EXPECT_FALSE(shape.PickDecorStitch(at, kTolerance));
        EXPECT_EQ(shape.GetPickedTLine(3), nullptr);
        EXPECT_EQ(shape.GetPickedLine(), shape.GetLineList()[3]) << "the picked line stays";
        EXPECT_TRUE(shape.PickDecorStitch(at, kTolerance, kRadius));
        shape.SetPickedTLine(nullptr, 3);
    }
}
