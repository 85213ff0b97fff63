// Surface positions of an arrangement pan for wrapping a piece: the spiral that moves a
// point inward by 10 mm per perimeter of arc between it and the wrap start.
#include "avatar/Pan.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <cmath>

using Tessaline::Pan;

namespace {

struct PanSurfacePositionTest : ::testing::Test {
    void TearDown() override { Tessaline::Library::DestroyInstance(); }
};

// The distance of a local point from the pan's axis (local y).
float DistanceFromAxis(const vec3& p)
{
    return std::sqrt(p.x * p.x + p.z * p.z);
}

TEST_F(PanSurfacePositionTest, ThePointMovesInwardByTenMillimetresPerPerimeterFromTheStart)
{
    Pan pan; // radii 50, identity frame
    const float perimeter = pan.GetPerimeter();
    struct SpiralCase {
        float arc, reference, expectedRadius;
    };
    // Arc 0 and whole perimeters lie on a profile vertex, at the full radius.
    const SpiralCase cases[] = {
        {0.0f, 0.0f, 50.0f},           {perimeter, 0.0f, 40.0f},
        {0.0f, perimeter, 40.0f},      {-2.0f * perimeter, 0.0f, 30.0f},
        {perimeter, perimeter, 50.0f},
    };
    for (const SpiralCase& c : cases) {
        const vec3 p = pan.GetPosition3D(vec2(c.arc, 120.0f), 0, c.reference);
        EXPECT_NEAR(DistanceFromAxis(p), c.expectedRadius, 1e-3f) << c.arc << " " << c.reference;
        EXPECT_NEAR(p.x, 0.0f, 1e-3f) << c.arc;
        EXPECT_GT(p.z, 0.0f) << c.arc;
        EXPECT_FLOAT_EQ(p.y, 120.0f) << c.arc;
    }
}

TEST_F(PanSurfacePositionTest, ASpiralPastTheAxisStopsOnTheAxisInTheFrameOfThePan)
{
    Pan pan;
    pan.SetRadiusX(5);
    pan.SetRadiusZ(5);
    mat4 frame;
    frame.set_translation(vec3(10, 20, 30));
    pan.SetMatrix(frame);
    const float perimeter = pan.GetPerimeter();
    const vec3 onAxis = pan.GetPosition3D(vec2(1.5f * perimeter, 7.0f), 2, 0.0f);
    EXPECT_NEAR(onAxis.x, 10.0f, 1e-4f);
    EXPECT_NEAR(onAxis.y, 27.0f, 1e-4f);
    EXPECT_NEAR(onAxis.z, 30.0f, 1e-4f);
    // At the reference the point lies on the surface, where the surface frame puts it.
    const vec3 onSurface = pan.GetPosition3D(vec2(perimeter * 0.25f, 7.0f), 2, perimeter * 0.25f);
    const mat4 surface = pan.GetSurfaceMatrix(vec2(perimeter * 0.25f, 7.0f));
    EXPECT_NEAR(onSurface.x, surface(0, 3), 1e-4f);
    EXPECT_NEAR(onSurface.y, surface(1, 3), 1e-4f);
    EXPECT_NEAR(onSurface.z, surface(2, 3), 1e-4f);
    EXPECT_NEAR(onSurface.x, 15.0f, 0.01f);
}

} // namespace
