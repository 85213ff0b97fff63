// Scale factors of handle drags and their fixed points.
#include "shape/BoundingRectangle.h"

#include "ShapeTestSupport.h"
#include "scenegraph/Camera.h"

#include <memory>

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

// ---- handles, hits and boxes of shapes ----

namespace {

// A camera of the default 620-pixel viewport on which one pixel is one millimetre.
std::unique_ptr<Tessaline::Camera> MillimetrePixelCamera()
{
    auto camera = std::make_unique<Tessaline::Camera>();
    camera->SetOrthographicProjection(310.0f, 390.0f);
    return camera;
}

} // namespace

TEST(BoundingRectangleHandleTest, PickFindsHandlesRotationAndPivot)
{
    auto camera = MillimetrePixelCamera();
    ASSERT_FLOAT_EQ(camera->PixelToReal(20), 20.0f);
    Tessaline::Shape2D square(ShapeTestSupport::Square(100), nullptr, true, false, false);
    Tessaline::BoundingRectangle box;
    box.Update(std::vector<Tessaline::Shape2D*>{&square});
    ASSERT_EQ(box.GetMin(), vec2(0, 0));
    box.SetRenderingPivotPos(vec2(50, 50));
    struct Case {
        vec2 at;
        int node;
    };
    const Case cases[] = {{{-18, -22}, 0}, {{120, 50}, 3}, {{50, 148}, 8},
                          {{52, 48}, 9},   {{50, 60}, -1}, {{-26, -20}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(box.Pick(c.at, camera.get()), c.node) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(box.GetPickedNode(), -1);

    EXPECT_TRUE(box.IsIn(vec2(-26, 50), camera.get()));
    EXPECT_TRUE(box.IsIn(vec2(50, 156), camera.get()));
    EXPECT_FALSE(box.IsIn(vec2(50, 157), camera.get()));
    EXPECT_TRUE(box.IsNearCenter(camera.get(), vec2(53, 50)));
    EXPECT_FALSE(box.IsNearCenter(camera.get(), vec2(55, 50)));
}

TEST(BoundingRectangleHandleTest, ThinBoxOffersOnlyItsEdgeMiddles)
{
    auto camera = MillimetrePixelCamera();
    Tessaline::Shape2D line({{0, 0}, {0, 100}}, nullptr, false, false, false);
    Tessaline::BoundingRectangle box;
    box.Update(std::vector<Tessaline::Shape2D*>{&line});
    box.SetRenderingPivotPos(vec2(500, 500));
    EXPECT_EQ(box.Pick(vec2(-20, -20), camera.get()), -1);
    EXPECT_EQ(box.Pick(vec2(0, -20), camera.get()), 1);
    EXPECT_EQ(box.Pick(vec2(0, 120), camera.get()), 5);
    EXPECT_EQ(box.Pick(vec2(20, 50), camera.get()), -1);
}

TEST(BoundingRectangleHandleTest, TightBoxesOfShapesAreJoined)
{
    Tessaline::Shape2D first(ShapeTestSupport::Square(10), nullptr, true, false, false);
    Tessaline::Shape2D second({{20, 30}, {40, 30}, {40, 50}}, nullptr, true, false, false);
    Tessaline::BoundingRectangle box;
    box.UpdateLocal({&first, &second});
    EXPECT_EQ(box.GetMin(), vec2(0, 0));
    EXPECT_EQ(box.GetMax(), vec2(40, 50));
    box.UpdateSelfTightBR(&second);
    EXPECT_EQ(box.GetMin(), vec2(20, 30));
}
