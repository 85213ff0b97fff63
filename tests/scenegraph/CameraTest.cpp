#include "scenegraph/Camera.h"

#include "mathsim/MatrixFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Tessaline::Camera;

namespace {

constexpr double kTestPi = 3.14159265358979323846;

// Normalised device coordinates of a camera-space point under a projection matrix.
vec3 ToDeviceCoordinates(const mat4& projection, const vec3& cameraPoint)
{
    const vec4 clip = projection * vec4(cameraPoint.x, cameraPoint.y, cameraPoint.z, 1.0f);
    return vec3(clip.x / clip.w, clip.y / clip.w, clip.z / clip.w);
}

// A depth of kAnyDepth is not compared.
constexpr float kAnyDepth = 1e30f;

void ExpectNear(const vec3& actual, const vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    if (expected.z != kAnyDepth) {
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
}

void ExpectSameMatrix(const mat4& actual, const mat4& expected, float tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

} // namespace

TEST(Camera, DefaultIsAPerspectiveOverTheDefaultViewport)
{
    const Camera camera;
    EXPECT_EQ(camera.GetProjectionMode(), Tessaline::CAMERA_PERSPECTIVE);
    EXPECT_EQ(camera.GetName(), QStringLiteral("Default Camera"));
    EXPECT_EQ(camera.GetElementType(), Tessaline::ElementType::Camera);
    EXPECT_EQ(camera.GetViewportX(), 0);
    EXPECT_EQ(camera.GetViewportY(), 0);
    EXPECT_EQ(camera.GetViewportWidth(), 620);
    EXPECT_EQ(camera.GetViewportHeight(), 780);
    EXPECT_NEAR(camera.GetHalfHeight(), 13.165251f, 1e-5f);
    EXPECT_NEAR(camera.GetHalfWidth(), 10.464687f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.GetFiledOfView(), 15.0f);
    EXPECT_FLOAT_EQ(camera.GetNearPlane(), 100.0f);
    EXPECT_FLOAT_EQ(camera.GetFarPlane(), 100000.0f);
    EXPECT_FLOAT_EQ(camera.GetOverScanValue(), 1.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoDepth(), 30.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoFocalLength(), 2000.0f);
    EXPECT_FLOAT_EQ(camera.GetCameraDistance(), 8000.0f);
    EXPECT_FALSE(camera.IsVisible());
    EXPECT_TRUE(camera.IsMainCamera());
    EXPECT_FALSE(camera.IsExternalCamera());
    EXPECT_FALSE(camera.IsOnAnimation());
    EXPECT_TRUE(camera.IsUseGateMask());
    EXPECT_FALSE(camera.GetShowResolutionGate());
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(1, 1)).x, 620.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(1, 1)).y, 780.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(0, 0)).x, 310.0f);
    EXPECT_FLOAT_EQ(camera.NCToSC(vec2(0, 0)).y, 390.0f);
    EXPECT_EQ(Camera::GetProjectionList(),
              QStringList({QStringLiteral("Perspective"), QStringLiteral("Orthographic")}));
    EXPECT_EQ(Camera::GetViewOrientationTypeList(),
              QStringList({QStringLiteral("Spherical"), QStringLiteral("Absolute")}));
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

struct ProjectionCase {
    const char* name;
    std::function<void(Camera&)> setUp;
    bool stereo;
    bool leftEye;
    // A camera-space point and where the projection must put it on the device cube.
    std::function<vec3(const Camera&)> point;
    vec3 device;
};

// Each case names a point whose device position follows from the geometry of the view:
// corners of the near window, the far plane, the stereo convergence point, the shifted
// lens centre.
TEST(Camera, ProjectionMatrixMapsTheViewVolumeOntoTheDeviceCube)
{
    const auto nearCorner = [](const Camera& c) {
        return vec3(c.GetHalfWidth(), c.GetHalfHeight(), -c.GetNearPlane());
    };
    const ProjectionCase cases[] = {
        {"perspective near corner", [](Camera&) {}, false, false, nearCorner, vec3(1, 1, -1)},
        {"perspective far centre", [](Camera&) {}, false, false,
         [](const Camera& c) { return vec3(0, 0, -c.GetFarPlane()); }, vec3(0, 0, 1)},
        // On the far plane the ray through the window's corner meets the cube's corner.
        {"perspective far corner", [](Camera&) {}, false, false,
         [](const Camera& c) {
             const float scale = c.GetFarPlane() / c.GetNearPlane();
             return vec3(-scale * c.GetHalfWidth(), scale * c.GetHalfHeight(), -c.GetFarPlane());
         },
         vec3(-1, 1, 1)},
        {"orthographic corner at the near value",
         [](Camera& c) { c.SetOrthographicProjection(300, 200); }, false, false,
         [](const Camera&) { return vec3(300, -200, 1); }, vec3(1, -1, -1)},
        {"orthographic far centre", [](Camera& c) { c.SetOrthographicProjection(300, 200); }, false,
         false, [](const Camera& c) { return vec3(0, 0, -c.GetFarPlane()); }, vec3(0, 0, 1)},
        {"sketch keeps the box", [](Camera& c) { c.SetSketchOrthographicProjection(390); }, false,
         false, [](const Camera&) { return vec3(-310, 390, 1); }, vec3(-1, 1, -1)},
        {"off-centre frustum", [](Camera& c) { c.SetFrustumProjection(-10, 30, -5, 15, 50, 5000); },
         false, false, [](const Camera&) { return vec3(-10, -5, -50); }, vec3(-1, -1, -1)},
        {"frustum centre is off the axis",
         [](Camera& c) { c.SetFrustumProjection(-10, 30, -5, 15, 50, 5000); }, false, false,
         [](const Camera&) { return vec3(10, 5, -50); }, vec3(0, 0, -1)},
        // The eyes' frustums meet on the axis at the focal length: seen from the left eye,
        // which sits half the depth to the left, that point lies at the window's centre.
        {"left eye converges", [](Camera&) {}, true, true,
         [](const Camera& c) {
             return vec3(0.5f * c.GetStereoDepth(), 0, -c.GetStereoFocalLength());
         },
         vec3(0, 0, kAnyDepth)},
        {"right eye converges", [](Camera&) {}, true, false,
         [](const Camera& c) {
             return vec3(-0.5f * c.GetStereoDepth(), 0, -c.GetStereoFocalLength());
         },
         vec3(0, 0, kAnyDepth)},
        // The gate shows the rendered frame inside a window 1.3 times as wide.
        {"resolution gate over-scan", [](Camera& c) { c.SetShowResolutionGate(true); }, false,
         false, nearCorner, vec3(1 / 1.3f, 1 / 1.3f, -1)},
        // A lens shift moves the image centre by the real offset on the near plane.
        {"film offset",
         [](Camera& c) {
             c.SetXFilmOffset(25);
             c.SetYFilmOffset(-10);
         },
         false, false,
         [](const Camera& c) {
             return vec3(c.GetXFilmOffsetReal(), c.GetYFilmOffsetReal(), -c.GetNearPlane());
         },
         vec3(0, 0, -1)},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        c.setUp(camera);
        const mat4 projection = camera.GetProjectionMatrix(c.stereo, c.leftEye);
        ExpectNear(ToDeviceCoordinates(projection, c.point(camera)), c.device, 2e-4f);
    }
}

TEST(Camera, ExtentsFollowTheProjectionSettersAndTheViewport)
{
    Camera camera;
    // The field of view alone changes nothing until the projection is set again.
    camera.SetFiledOfView(30.0f);
    EXPECT_NEAR(camera.GetHalfHeight(), 13.165251f, 1e-5f);
    camera.SetPerspectiveProjection(30.0f, 200.0f, 5000.0f);
    EXPECT_NEAR(camera.GetHalfHeight(), float(std::tan(kTestPi / 12.0) * 200.0), 1e-3f);
    EXPECT_NEAR(camera.GetHalfWidth(), camera.GetHalfHeight() * 620.0f / 780.0f, 1e-3f);

    camera.SetOrthographicProjection(620.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfHeight(), 780.0f);
    // The orthographic half width is the zoom: a new window keeps it.
    camera.SetWindowSize(10, 20, 400, 100);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 620.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfHeight(), 155.0f);
    // The sketch form keeps the half height instead.
    camera.SetSketchOrthographicProjection(50.0f);
    camera.SetScreenWidth(800);
    EXPECT_FLOAT_EQ(camera.GetHalfHeight(), 50.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 400.0f);
    camera.SetScreenHeight(200);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 200.0f);
    EXPECT_EQ(camera.GetViewportX(), 10);
    EXPECT_EQ(camera.GetViewportY(), 20);
}

TEST(Camera, StereoSettingsStayWithinTheirRanges)
{
    Camera camera;
    camera.ChangeStereoDepth(100.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoDepth(), 80.0f);
    camera.ChangeStereoDepth(-200.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoDepth(), 5.0f);
    camera.ChangeStereoFocalLength(-5000.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoFocalLength(), 1000.0f);
    camera.ChangeStereoFocalLength(9000.0f);
    EXPECT_FLOAT_EQ(camera.GetStereoFocalLength(), 4000.0f);
}

TEST(Camera, StereoEyesSitHalfTheDepthBesideTheCameraAlongItsRightAxis)
{
    Camera camera;
    camera.ChangeStereoDepth(10.0f); // depth 40
    // Looking along -x from (500, 0, 0): the camera's right axis is the world's -z.
    camera.SetTransform(vec3(500, 0, 0), vec3(0, 0, 0), vec3(0, 1, 0));
    const mat4 left = camera.GetStereoMatrix(true);
    const mat4 right = camera.GetStereoMatrix(false);
    ExpectNear(vec3(left[12], left[13], left[14]), vec3(500, 0, 20), 1e-3f);
    ExpectNear(vec3(right[12], right[13], right[14]), vec3(500, 0, -20), 1e-3f);
    // Only the position differs from the pose.
    const mat4 pose = camera.GetLocalToWorldMatrix();
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(left[i], pose[i]) << "element " << i;
}

TEST(Camera, FilmOffsetIsAFractionAndARealShiftOnTheNearPlane)
{
    Camera camera;
    camera.SetXFilmOffset(25.0f);
    EXPECT_FLOAT_EQ(camera.GetXFilmOffset(), 0.25f);
    // Perspective: the half height equals tan(fov / 2) x near, so the shift is 2.5 units.
    EXPECT_NEAR(camera.GetXFilmOffsetReal(), 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.GetYFilmOffsetReal(), 0.0f);
    camera.SetShowResolutionGate(true);
    EXPECT_FLOAT_EQ(camera.GetOverScanValue(), 1.3f);
    camera.SetShowResolutionGate(false);
    EXPECT_FLOAT_EQ(camera.GetOverScanValue(), 1.0f);
}

TEST(Camera, PoseIsTheRigidInverseOfTheViewMatrix)
{
    Camera camera;
    camera.SetTransform(vec3(300, 1200, 2500), vec3(0, 1000, 0), vec3(0, 1, 0));
    // The view matrix takes the eye to the origin and the centre onto -z.
    ExpectNear(camera.GetMatrix() * vec3(300, 1200, 2500), vec3(0, 0, 0), 1e-2f);
    const float distance = (vec3(300, 1200, 2500) - vec3(0, 1000, 0)).norm();
    ExpectNear(camera.GetMatrix() * vec3(0, 1000, 0), vec3(0, 0, -distance), 1e-2f);
    ExpectSameMatrix(camera.GetLocalToWorldMatrix() * camera.GetMatrix(), mat4(), 1e-5f);
}

TEST(Camera, OnlyACameraOtherThanTheMainOneIsPicked)
{
    Camera main;
    main.Pick(vec3(), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_FALSE(main.IsSelected());
    Camera other;
    other.SetMainCamera(false);
    other.Pick(vec3(), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_TRUE(other.IsSelected());
}

TEST(Camera, CopyAssignmentTakesEverySetting)
{
    Camera source;
    source.SetOrthographicProjection(250.0f, 125.0f);
    source.SetNearPlane(5.0f);
    source.ChangeStereoDepth(20.0f);
    source.SetXFilmOffset(10.0f);
    source.SetShowResolutionGate(true);
    source.SetPivotPosition(vec3(1, 2, 3));
    source.SetCameraDistance(4000.0f);
    source.SetMainCamera(false);
    source.SetTransform(vec3(0, 0, 900), vec3(0, 0, 0), vec3(0, 1, 0));
    Camera copy;
    copy = source;
    EXPECT_EQ(copy.GetProjectionMode(), Tessaline::CAMERA_ORTHOGRAPHIC);
    EXPECT_FLOAT_EQ(copy.GetHalfWidth(), 250.0f);
    EXPECT_FLOAT_EQ(copy.GetHalfHeight(), 125.0f);
    EXPECT_FLOAT_EQ(copy.GetNearPlane(), 5.0f);
    EXPECT_FLOAT_EQ(copy.GetStereoDepth(), 50.0f);
    EXPECT_FLOAT_EQ(copy.GetXFilmOffset(), 0.1f);
    EXPECT_FLOAT_EQ(copy.GetOverScanValue(), 1.3f);
    EXPECT_FLOAT_EQ(copy.GetPivotPosition().z, 3.0f);
    EXPECT_FLOAT_EQ(copy.GetCameraDistance(), 4000.0f);
    EXPECT_FALSE(copy.IsMainCamera());
    ExpectSameMatrix(copy.GetMatrix(), source.GetMatrix(), 0.0f);
}
