#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

using Tessaline::Camera;

TEST(Camera, DefaultIsAPerspectiveOverTheDefaultViewport)
{
    const Camera camera;
    EXPECT_EQ(camera.GetProjectionMode(), Tessaline::CAMERA_PERSPECTIVE);
    EXPECT_EQ(camera.GetViewportX(), 0);
    EXPECT_EQ(camera.GetViewportY(), 0);
    EXPECT_EQ(camera.GetViewportWidth(), 620);
    EXPECT_EQ(camera.GetViewportHeight(), 780);
    EXPECT_NEAR(camera.GetHalfHeight(), 13.165251f, 1e-5f);
    EXPECT_NEAR(camera.GetHalfWidth(), 10.464687f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(1, 1)).x, 620.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(1, 1)).y, 780.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(0, 0)).x, 310.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(0, 0)).y, 390.0f);
}

struct WorldToScreenCase {
    const char* name;
    bool orthographic;
    vec3 world;
    vec2 screen;
};

// Identity view: the camera at the origin looking along -z; viewport 620 x 780.
TEST(Camera, WorldPosToSCProjectsThroughViewAndProjection)
{
    const Camera reference;
    const float hw = reference.GetHalfWidth();
    const float hh = reference.GetHalfHeight();
    const WorldToScreenCase cases[] = {
        {"on the axis", false, vec3(0, 0, -500), vec2(310, 390)},
        // Twice the near distance: the near-plane extents double.
        {"top-right corner", false, vec3(2 * hw, 2 * hh, -200), vec2(620, 780)},
        {"bottom-left half way", false, vec3(-hw, -hh, -200), vec2(155, 195)},
        // Not beyond the near plane: the camera-space position is taken as it is.
        {"behind the camera", false, vec3(hw, 0, 50), vec2(620, 390)},
        {"orthographic", true, vec3(155, -195, 1), vec2(465, 195)},
    };
    for (const WorldToScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        if (c.orthographic)
            camera.SetOrthographicProjection(310, 390);
        const vec2 sc = camera.WorldPosToSC(c.world);
        EXPECT_NEAR(sc.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(sc.y, c.screen.y, 1e-3f);
    }
}

TEST(Camera, WorldPosToSCUsesTheViewMatrix)
{
    Camera camera;
    camera.SetOrthographicProjection(310, 390);
    mat4 view; // the camera moved by (100, -50): the world moves the other way
    view[12] = -100.0f;
    view[13] = 50.0f;
    camera.SetMatrix(view);
    const vec2 sc = camera.WorldPosToSC(vec3(255, -245, 1));
    EXPECT_NEAR(sc.x, 465.0f, 1e-3f);
    EXPECT_NEAR(sc.y, 195.0f, 1e-3f);
}
