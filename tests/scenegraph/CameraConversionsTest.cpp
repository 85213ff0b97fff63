#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using Tessaline::Camera;

namespace {

void ExpectNear2(const vec2& actual, const vec2& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void ExpectNear3(const vec3& actual, const vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The distance of p from the ray from origin along the unit direction.
float DistanceFromRay(const vec3& origin, const vec3& direction, const vec3& p)
{
    const vec3 offset = p - origin;
    return (offset - direction * dot(offset, direction)).norm();
}

// A perspective camera in a window away from the origin, looking down at an avatar's chest
// from the front left.
void PlaceTiltedCamera(Camera& camera)
{
    camera.SetWindowSize(40, 30, 800, 600);
    camera.SetTransform(vec3(-1500, 1800, 3000), vec3(0, 1200, 0), vec3(0, 1, 0));
}

const vec3 kSceneTestPoints[] = {vec3(0, 1200, 0), vec3(250, 900, -100), vec3(-300, 1600, 200),
                                 vec3(120, 100, 400), vec3(-40, 1700, -600)};

} // namespace

TEST(CameraConversions, ScreenWindowAndNormalisedCoordinatesOfTheDefaultViewport)
{
    const Camera camera;
    ExpectNear2(camera.SCToNC(310, 390), vec2(0, 0), 1e-6f);
    ExpectNear2(camera.SCToNC(vec2(0, 0)), vec2(-1, -1), 1e-6f);
    ExpectNear2(camera.NCToSC(vec2(1, 1)), vec2(620, 780), 1e-4f);
    ExpectNear2(camera.SCToWSC(vec2(10, 0)), vec2(10, 780), 0.0f);
    ExpectNear2(camera.WSCToSC(camera.SCToWSC(vec2(10, 0))), vec2(10, 0), 0.0f);
    EXPECT_TRUE(camera.IsInViewport(0, 0));
    EXPECT_TRUE(camera.IsInViewport(619, 779));
    EXPECT_FALSE(camera.IsInViewport(620, 0));
    EXPECT_FALSE(camera.IsInViewport(0, 780));
    EXPECT_FALSE(camera.IsInViewport(-1, 10));
}

TEST(CameraConversions, AViewportAwayFromTheOriginMapsNormalisedCoordinatesOntoItself)
{
    Camera camera;
    camera.SetWindowSize(100, 50, 400, 200);
    ExpectNear2(camera.NCToSC(vec2(-1, -1)), vec2(100, 50), 1e-4f);
    ExpectNear2(camera.NCToSC(vec2(1, 1)), vec2(500, 250), 1e-4f);
    ExpectNear2(camera.SCToNC(camera.NCToSC(vec2(0.25f, -0.5f))), vec2(0.25f, -0.5f), 1e-6f);
    // The window flip uses the viewport height alone, not its origin.
    ExpectNear2(camera.SCToWSC(vec2(120, 60)), vec2(120, 140), 0.0f);
    EXPECT_TRUE(camera.IsInViewport(100, 50));
    EXPECT_FALSE(camera.IsInViewport(500, 50));
}

TEST(CameraConversions, WorldToScreenToWorldStaysOnTheLineOfSight)
{
    Camera camera;
    PlaceTiltedCamera(camera);
    vec3 eye;
    camera.GetPosition(eye);
    ExpectNear3(eye, vec3(-1500, 1800, 3000), 1e-2f);
    for (const vec3& p : kSceneTestPoints) {
        const vec3 back = camera.WSCToWorldPos(camera.WorldPosToWSC(p));
        // The point found lies just beyond the near plane, on the line from the eye to p.
        vec3 toBack = back - eye;
        const float nearDistance = toBack.normalize();
        vec3 toPoint = p - eye;
        toPoint.normalize();
        EXPECT_NEAR(dot(toBack, toPoint), 1.0f, 1e-6f);
        EXPECT_NEAR(nearDistance * dot(toBack, camera.GetDirection()), 100.0001f, 1e-2f);
    }
}

TEST(CameraConversions, OrthographicWorldToScreenToWorldKeepsTheViewPlanePosition)
{
    Camera camera;
    camera.SetOrthographicProjection(1000.0f, 750.0f);
    camera.SetWindowSize(0, 0, 800, 600);
    camera.SetTransform(vec3(0, 1000, 5000), vec3(0, 1000, 0), vec3(0, 1, 0));
    for (const vec3& p : kSceneTestPoints) {
        const vec3 back = camera.WSCToWorldPos(camera.WorldPosToWSC(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
    // 800 pixels span 2000 mm: one pixel is 2.5 mm, up on the screen is up in the world.
    const vec2 a = camera.WorldPosToWSC(vec3(0, 1000, 0));
    const vec2 b = camera.WorldPosToWSC(vec3(25, 1050, 0));
    ExpectNear2(b - a, vec2(10, -20), 1e-3f);
}

TEST(CameraConversions, PickingRaysPassThroughPixelCentres)
{
    Camera camera;
    PlaceTiltedCamera(camera);
    // A point shown at a pixel centre lies on the ray picked there.
    for (const vec3& p : kSceneTestPoints) {
        const vec2 mouse = camera.WorldPosToWSC(p);
        vec3 origin;
        vec3 direction;
        camera.GetWorldPosAndDirFromMousePos(mouse, origin, direction);
        EXPECT_NEAR(direction.norm(), 1.0f, 1e-5f);
        EXPECT_LT(DistanceFromRay(origin, direction, p), 0.05f);
        EXPECT_GT(dot(p - origin, direction), 0.0f);
    }
    // The top-left pixel's centre: half a pixel in from the window's corner, on the near
    // window of half extents GetHalfWidth x GetHalfHeight. (Mouse rows count from the top
    // of a viewport that starts at the window's bottom.)
    camera.SetWindowSize(40, 0, 800, 600);
    vec3 origin;
    vec3 direction;
    camera.GetWorldPosAndDirFromMousePos(vec2(40.5f, 0.5f), origin, direction);
    const vec3 local = camera.WorldToLocalDir(direction);
    const float scale = -camera.GetNearPlane() / local.z;
    EXPECT_NEAR(local.x * scale, (2.0f * 0.5f / 800.0f - 1.0f) * camera.GetHalfWidth(), 1e-3f);
    EXPECT_NEAR(local.y * scale, (1.0f - 2.0f * 0.5f / 600.0f) * camera.GetHalfHeight(), 1e-3f);
    // The mouse y runs down from the window's top.
    vec3 glOrigin;
    vec3 glDirection;
    camera.GetWorldPosAndDirFromGLPos(40.5f, 599.5f, glOrigin, glDirection);
    ExpectNear3(glDirection, direction, 1e-6f);
}

TEST(CameraConversions, PixelAndWorldLengths)
{
    Camera camera;
    camera.SetWindowSize(0, 0, 1000, 800);
    camera.SetOrthographicProjection(500.0f);
    EXPECT_FLOAT_EQ(camera.PixelToReal(10), 10.0f);
    EXPECT_EQ(camera.RealToPixel(10.0f), 10u);
    EXPECT_FLOAT_EQ(camera.PixelToReal(0), 0.0f);
    // 2.9 pixels are 2 whole ones.
    EXPECT_EQ(camera.RealToPixel(2.9f), 2u);
    EXPECT_EQ(camera.RealToPixel(-5.0f), 0u);

    Camera perspective;
    perspective.SetWindowSize(0, 0, 800, 600);
    // At the near distance pixel lengths are those of the near plane; twice as deep they
    // double.
    const vec3 atNear(0, 0, -perspective.GetNearPlane());
    const vec3 twiceAsDeep(0, 0, -2.0f * perspective.GetNearPlane());
    const float pixelOnNear = perspective.GetNearHeight() / 600.0f;
    EXPECT_NEAR(perspective.PixelToRealIn3D(atNear, 12), 12.0f * pixelOnNear, 1e-5f);
    EXPECT_NEAR(perspective.PixelToRealIn3D(twiceAsDeep, 12), 24.0f * pixelOnNear, 1e-5f);
    EXPECT_NEAR(perspective.RealToPixelIn3D(twiceAsDeep, 24.0f * pixelOnNear), 12.0f, 1e-3f);
    EXPECT_NEAR(perspective.RealToPixelIn3D(1.0f), perspective.GetNearPlane() / pixelOnNear, 1e-2f);
}

TEST(CameraConversions, AViewportWithoutWidthSpansNoLength)
{
    Camera camera;
    camera.SetWindowSize(0, 0, 0, 600);
    EXPECT_FLOAT_EQ(camera.PixelToReal(0), 0.0f);
    EXPECT_FLOAT_EQ(camera.PixelToReal(50), 0.0f);
    EXPECT_EQ(camera.RealToPixel(50.0f), 0u);
}

TEST(CameraConversions, PointsOnTheCameraSideOfTheNearPlaneKeepTheirCameraPosition)
{
    const Camera camera;
    struct Case {
        const char* name;
        vec3 world;
        bool beyond;
        vec3 nearPos;
    };
    const Case cases[] = {
        {"behind the camera", vec3(30, -20, 400), false, vec3(30, -20, 400)},
        {"between camera and near plane", vec3(5, 6, -50), false, vec3(5, 6, -50)},
        {"on the near plane", vec3(5, 6, -100), false, vec3(5, 6, -100)},
        {"beyond", vec3(50, -60, -1000), true, vec3(5, -6, -100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 p = c.world;
        EXPECT_EQ(camera.WorldToNearPos(p), c.beyond);
        ExpectNear3(p, c.nearPos, 1e-4f);
    }
    // Such a point's NC are its camera coordinates over the half extents.
    ExpectNear2(camera.WorldPosToNC(vec3(30, -20, 400)),
                vec2(30 / camera.GetHalfWidth(), -20 / camera.GetHalfHeight()), 1e-5f);
}

TEST(CameraConversions, InsideIsStrictAtTheRectangleBorder)
{
    Camera camera;
    camera.SetOrthographicProjection(500.0f, 400.0f);
    const vec2 low(-10, -10);
    const vec2 high(10, 10);
    EXPECT_TRUE(camera.IsInside(vec3(9.9f, -9.9f, -500), low, high));
    EXPECT_FALSE(camera.IsInside(vec3(10, 0, -500), low, high));
    EXPECT_FALSE(camera.IsInside(vec3(0, -10, -500), low, high));
}

TEST(CameraConversions, DirectionsOfTheCamera)
{
    Camera camera;
    ExpectNear3(camera.GetDirection(), vec3(0, 0, -1), 0.0f);
    ExpectNear3(camera.GetUpVector(), vec3(0, 1, 0), 0.0f);
    // Looking along +x with the world's up: right is +z.
    camera.SetTransform(vec3(-500, 0, 0), vec3(0, 0, 0), vec3(0, 1, 0));
    vec3 direction;
    camera.GetDirection(direction);
    ExpectNear3(direction, vec3(1, 0, 0), 1e-6f);
    ExpectNear3(camera.GetDirection(), vec3(1, 0, 0), 1e-6f);
    ExpectNear3(camera.LocalToWorldDir(vec3(1, 0, 0)), vec3(0, 0, 1), 1e-6f);
    ExpectNear3(camera.WorldToLocalDir(vec3(0, 0, 1)), vec3(1, 0, 0), 1e-6f);
    EXPECT_NEAR(camera.GetDistance(vec3(0, 0, 0)), 500.0f, 1e-3f);
    // The view-plane direction under NC (1, 0) is the half width to the right.
    ExpectNear3(camera.NCToWorldDir(vec2(1, 0)), vec3(0, 0, camera.GetHalfWidth()), 1e-4f);
}

TEST(CameraConversions, AnOffCentreFrustumMapsNearPositionsByItsBounds)
{
    Camera camera;
    camera.SetFrustumProjection(-10, 30, -5, 15, 50, 5000);
    ExpectNear2(camera.NearPosToNC(vec3(10, 5, -50)), vec2(0, 0), 1e-6f);
    ExpectNear2(camera.NearPosToNC(vec3(30, -5, -50)), vec2(1, -1), 1e-6f);
    // Beyond the near plane, frustum points are projected as in perspective.
    ExpectNear2(camera.WorldPosToNC(vec3(60, 30, -300)), vec2(0, 0), 1e-5f);
    // The way back uses the symmetric half extents: an off-centre frustum does not return.
    const vec3 back = camera.NCToNearPos(camera.NearPosToNC(vec3(10, 5, -50)));
    ExpectNear3(back, vec3(0, 0, -50), 1e-6f);
}
