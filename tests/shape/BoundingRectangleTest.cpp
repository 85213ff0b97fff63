// Scale factors of handle drags and their fixed points.
#include "shape/BoundingRectangle.h"

#include <gtest/gtest.h>

using namespace Tessaline;

namespace {

BoundingRectangle Box(const vec2& min, const vec2& max)
{
    BoundingRectangle box;
    box.UpdateAABB(min);
    box.UpdateAABB(max);
    return box;
}

} // namespace

TEST(BoundingRectangleTest, HandleDragsScaleAboutTheOppositeFixedPoint)
{
    const BoundingRectangle box = Box(vec2(0, 0), vec2(10, 20));
    struct Case {
        int type;
        vec2 drag;
        vec2 scale;
        vec2 pivot;
    };
    const Case cases[] = {
        {3, {-5, -5}, {1.25f, 1.25f}, {10, 20}}, // lower-left: the smaller of 1.5 and 1.25
        {4, {5, 10}, {0.5f, 0.5f}, {0, 20}},     {5, {5, 10}, {0.5f, 0.5f}, {10, 0}},
        {6, {10, 10}, {1.5f, 1.5f}, {0, 0}},     {7, {5, 99}, {0.5f, 1}, {10, 20}},
        {8, {5, 99}, {1.5f, 1}, {0, 20}},        {9, {99, 10}, {1, 0.5f}, {0, 20}},
        {10, {99, 10}, {1, 1.5f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const vec2 scale = box.GetScaleValue(TransformType(c.type), c.drag);
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        vec2 pivot;
        GetPivotOfBR_Fixed(TransformType(c.type), box.GetMin(), box.GetMax(), pivot);
        EXPECT_EQ(pivot, c.pivot);
    }
    vec2 centre;
    GetPivotOfBR_Fixed(TransformType(1), box.GetMin(), box.GetMax(), centre);
    EXPECT_EQ(centre, vec2(5, 10));
}

TEST(BoundingRectangleTest, FlatBoxesDoNotScaleAcrossTheirFlatSide)
{
    const BoundingRectangle flat = Box(vec2(0, 0), vec2(10, 0));
    EXPECT_EQ(flat.GetScaleValue(TransformType(6), vec2(5, 5)), vec2(1, 1));
    EXPECT_EQ(flat.GetScaleValue(TransformType(9), vec2(5, 5)), vec2(1, 1));
    // The side handles check only the direction they scale.
    EXPECT_FLOAT_EQ(flat.GetScaleValue(TransformType(8), vec2(5, 5)).x, 1.5f);
    EXPECT_TRUE(flat.IsValid());
    EXPECT_FALSE(BoundingRectangle().IsValid());
    EXPECT_FALSE(Box(vec2(1, 1), vec2(1, 1)).IsValid());
    EXPECT_FLOAT_EQ(Box(vec2(0, 0), vec2(4, 5)).GetArea(), 20.0f);
}

TEST(BoundingRectangleTest, BoxesOverlapOnlyByMoreThanTheTolerance)
{
    const BoundingRectangle a = Box(vec2(0, 0), vec2(10, 10));
    EXPECT_FALSE(a.IsOverlapping(Box(vec2(10, 0), vec2(20, 10)), 0.01f));
    EXPECT_FALSE(a.IsOverlapping(Box(vec2(9.995f, 0), vec2(20, 10)), 0.01f));
    EXPECT_TRUE(a.IsOverlapping(Box(vec2(9.5f, 0), vec2(20, 10)), 0.01f));
    EXPECT_FALSE(a.IsOverlapping(Box(vec2(0, -20), vec2(10, -11)), 0.01f));
    EXPECT_TRUE(a.IsOverlapping(Box(vec2(2, 2), vec2(3, 3)), 0.01f));
}
