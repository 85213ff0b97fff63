#include "scenegraph/Camera.h"

#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Tessaline::Camera;
using Tessaline::TSAABB;

namespace {

void ExpectNearVec(const vec3& actual, const vec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

vec3 PositionOf(const Camera& camera)
{
    vec3 p;
    camera.GetPosition(p);
    return p;
}

struct PresetCase {
    const char* name;
    void (Camera::*view)();
    vec3 position;
    vec3 direction;
};

} // namespace

// The preset views turn about the registry's 3D centre, which is the origin in an empty
// document.
class CameraPresetViewTest : public QorTestSupport::RegistryFixture {};

TEST_F(CameraPresetViewTest, EachViewStandsAtTheCameraDistanceAndLooksAtTheCentre)
{
    ExpectNearVec(library->GetCenterOn3D(), vec3(0, 0, 0), 0.0f);
    const PresetCase cases[] = {
        {"front", &Camera::AvatarFront, vec3(0, 0, 8000), vec3(0, 0, -1)},
        {"back", &Camera::AvatarBack, vec3(0, 0, -8000), vec3(0, 0, 1)},
        {"left", &Camera::AvatarLeft, vec3(8000, 0, 0), vec3(-1, 0, 0)},
        {"right", &Camera::AvatarRight, vec3(-8000, 0, 0), vec3(1, 0, 0)},
        // The avatar faces +z: its left is on +x.
        {"front left", &Camera::AvatarFrontLeft, vec3(5656.854f, 0, 5656.854f),
         vec3(-0.7071068f, 0, -0.7071068f)},
        {"front right", &Camera::AvatarFrontRight, vec3(-5656.854f, 0, 5656.854f),
         vec3(0.7071068f, 0, -0.7071068f)},
        // Top and bottom heights are fractions of the camera distance, not offsets.
        {"top", &Camera::AvatarTop, vec3(0, 8000, 0), vec3(0, -1, 0)},
        {"bottom", &Camera::AvatarBottom, vec3(0, -4000, 0), vec3(0, 1, 0)},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        camera.SetPivotPosition(vec3(1, 2, 3));
        (camera.*c.view)();
        ExpectNearVec(PositionOf(camera), c.position, 0.05f);
        ExpectNearVec(camera.GetDirection(), c.direction, 1e-5f);
        ExpectNearVec(camera.GetPivotPosition(), vec3(0, 0, 0), 0.0f);
    }
}

TEST_F(CameraPresetViewTest, HeightOffsetRaisesTheSideViewsButNotTheDiagonals)
{
    Camera camera;
    camera.SetCustomizedAxisYPosY(300.0f);
    // The setter itself ends in the front view.
    ExpectNearVec(PositionOf(camera), vec3(0, 300, 8000), 0.05f);
    camera.AvatarLeft(2000.0f);
    ExpectNearVec(PositionOf(camera), vec3(2000, 300, 0), 0.05f);
    camera.AvatarFrontLeft(2000.0f);
    EXPECT_NEAR(PositionOf(camera).y, 0.0f, 0.05f);
}

TEST_F(CameraPresetViewTest, TiltTurnsTheFrontViewAboutTheRaisedCentre)
{
    Camera camera;
    camera.SetCustomizedAxisYPosY(500.0f);
    camera.SetCustomizedAxisXAngle(-30.0f);
    // Turned by -30 degrees about the x axis through (0, 500, 0): up and looking down.
    ExpectNearVec(PositionOf(camera), vec3(0, 500 + 8000 * 0.5f, 8000 * 0.8660254f), 0.1f);
    ExpectNearVec(camera.GetDirection(), vec3(0, -0.5f, -0.8660254f), 1e-5f);
    EXPECT_FLOAT_EQ(camera.GetCustomizedAxisXAngle().x, -30.0f);
    EXPECT_FLOAT_EQ(camera.GetCustomizedAxisYPos().y, 500.0f);
}

TEST_F(CameraPresetViewTest, AngleViewsTurnAboutTheGivenCentre)
{
    Camera camera;
    camera.AvatarAngleForVelmora(vec3(100, 900, -50), 90.0f, 1000.0f);
    ExpectNearVec(PositionOf(camera), vec3(1100, 900, -50), 0.05f);
    ExpectNearVec(camera.GetDirection(), vec3(-1, 0, 0), 1e-5f);
    ExpectNearVec(camera.GetPivotPosition(), vec3(100, 900, -50), 0.0f);
    camera.AvatarAngle(180.0f, 1000.0f);
    ExpectNearVec(PositionOf(camera), vec3(0, 0, -1000), 0.05f);
}

TEST_F(CameraPresetViewTest, ExternalCamerasIgnoreTheCustomisedHeightAndTilt)
{
    vec3 height(0, 400, 0);
    vec3 tilt(-20, 0, 0);
    float distance = 3000.0f;
    char name[] = "Imported";
    Camera external(height, tilt, distance, name, false, true);
    EXPECT_EQ(external.GetName(), QStringLiteral("Imported"));
    EXPECT_TRUE(external.IsExternalCamera());
    EXPECT_FALSE(external.IsMainCamera());
    EXPECT_FLOAT_EQ(external.GetCameraDistance(), 3000.0f);
    EXPECT_FLOAT_EQ(external.GetCustomizedAxisYPos().y, 0.0f);
    // Placed in the front view at the distance of Init before its own was given.
    ExpectNearVec(PositionOf(external), vec3(0, 0, 8000), 0.05f);

    Camera extra(height, tilt, distance, name, false, false);
    EXPECT_FLOAT_EQ(extra.GetCustomizedAxisYPos().y, 400.0f);
    EXPECT_FLOAT_EQ(extra.GetCustomizedAxisXAngle().x, -20.0f);
}

TEST_F(CameraPresetViewTest, SetAnglesOrbitUntilTheAnglesReadBack)
{
    Camera camera;
    camera.AvatarFront();
    for (const float degrees : {35.0f, -120.0f, 170.0f}) {
        camera.SetHorizontalAngle(degrees);
        EXPECT_NEAR(camera.GetHorizontalAngle(), degrees, 1e-3f);
        // Orbiting keeps the distance from the centre.
        EXPECT_NEAR(camera.GetDistance(vec3(0, 0, 0)), 8000.0f, 0.05f);
    }
    camera.SetVerticalAngle(25.0f);
    EXPECT_NEAR(camera.GetVerticalAngle(), 25.0f, 1e-3f);
    EXPECT_NEAR(camera.GetHorizontalAngle(), 170.0f, 1e-3f);
    EXPECT_NEAR(camera.GetDistance(vec3(0, 0, 0)), 8000.0f, 0.05f);
}

TEST(CameraNavigation, RotateOrbitsAboutALineThroughTheCentre)
{
    Camera camera;
    camera.SetTransform(vec3(0, 1000, 3000), vec3(0, 1000, 0), vec3(0, 1, 0));
    const vec3 centre(0, 1000, 0);
    camera.Rotate(float(M_PI / 2), centre, vec3(0, 1, 0));
    ExpectNearVec(PositionOf(camera), vec3(3000, 1000, 0), 0.05f);
    ExpectNearVec(camera.GetDirection(), vec3(-1, 0, 0), 1e-5f);
    ExpectNearVec(camera.GetUpVector(), vec3(0, 1, 0), 1e-5f);
}

TEST(CameraNavigation, PositionAndRotationAreSetApart)
{
    Camera camera;
    camera.SetRotation(vec3(0, 1, 0), float(M_PI / 2));
    camera.SetPosition(vec3(10, 20, 30));
    ExpectNearVec(PositionOf(camera), vec3(10, 20, 30), 1e-4f);
    ExpectNearVec(camera.GetDirection(), vec3(-1, 0, 0), 1e-6f);
    camera.Move(vec3(5, 0, -5));
    ExpectNearVec(PositionOf(camera), vec3(15, 20, 25), 1e-4f);
    ExpectNearVec(camera.GetDirection(), vec3(-1, 0, 0), 1e-6f);
    const mat4 view = camera.GetMatrix();
    camera.InvertCameraMatrix();
    ExpectNearVec(vec3(camera.GetMatrix()[12], camera.GetMatrix()[13], camera.GetMatrix()[14]),
                  vec3(15, 20, 25), 1e-4f);
    camera.InvertCameraMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(camera.GetMatrix()[i], view[i], 1e-4f);
}

TEST(CameraNavigation, Zoom3DStepsGrowWithThePivotDepth)
{
    struct Case {
        const char* name;
        float pivotDepth;
        float amount;
        float moved;
    };
    const Case cases[] = {
        {"shallow pivot: at least ten", 3000, 1, 10},
        {"deep pivot: depth over 1500", 30000, 1, 20},
        {"backwards", 30000, -3, -60},
        {"pivot before the near plane: the amount itself", 50, 1, 1},
        {"no amount still moves", 3000, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        camera.SetPivotPosition(vec3(0, 0, -c.pivotDepth));
        camera.Zoom3D(c.amount);
        // Positive amounts come nearer: the camera moves along -z.
        ExpectNearVec(PositionOf(camera), vec3(0, 0, -c.moved), 1e-3f);
    }
}

TEST(CameraNavigation, Zoom2DChangesTheHalfWidthInWholeSteps)
{
    struct Case {
        const char* name;
        float halfWidth;
        short steps;
        float result;
    };
    const Case cases[] = {
        {"too small a change", 100, 1, 100},       {"a fifth of the steps", 100, 120, 124},
        {"zooming in", 1000, -100, 800},           {"stops at the widest", 9000, 1000, 10000},
        {"stops at the narrowest", 20, -1000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera camera;
        camera.SetOrthographicProjection(c.halfWidth, c.halfWidth / 2);
        camera.Zoom2D(c.steps);
        EXPECT_FLOAT_EQ(camera.GetHalfWidth(), c.result);
        EXPECT_FLOAT_EQ(camera.GetHalfHeight(), c.result / 2);
    }
}

TEST(CameraNavigation, Zoom2DAboutAScreenPointKeepsTheWorldPointUnderIt)
{
    Camera camera;
    camera.SetWindowSize(0, 0, 800, 600);
    camera.SetOrthographicProjection(400.0f);
    camera.InitView(vec3(250, -120, 1000));
    const vec2 cursor(600, 150);
    const vec2 before = camera.GetPositionOnNearPlane(camera.SCToNC(cursor));
    camera.Zoom2D(250, cursor);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 600.0f);
    const vec2 after = camera.GetPositionOnNearPlane(camera.SCToNC(cursor));
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST(CameraNavigation, SetZoomNarrowsAnOrthographicViewAndMovesAPerspectiveOne)
{
    Camera orthographic;
    orthographic.SetOrthographicProjection(500.0f, 250.0f);
    orthographic.SetZoom(100.0f);
    EXPECT_FLOAT_EQ(orthographic.GetHalfWidth(), 400.0f);
    EXPECT_FLOAT_EQ(orthographic.GetHalfHeight(), 200.0f);
    orthographic.SetZoom(1000.0f);
    EXPECT_FLOAT_EQ(orthographic.GetHalfWidth(), 10.0f);
    orthographic.SetZoom(-20000.0f);
    EXPECT_FLOAT_EQ(orthographic.GetHalfWidth(), 10000.0f);

    Camera perspective;
    perspective.SetZoom(-8000.0f);
    EXPECT_FLOAT_EQ(perspective.GetZoom(), -8000.0f);
    ExpectNearVec(PositionOf(perspective), vec3(0, 0, 8000), 0.0f);
}

TEST(CameraNavigation, PanKeepsThePivotUnderTheMouse)
{
    Camera camera;
    camera.SetWindowSize(0, 0, 800, 600);
    camera.SetTransform(vec3(500, 1500, 4000), vec3(0, 1000, 0), vec3(0, 1, 0));
    camera.SetPivotPosition(vec3(0, 1000, 0));
    const vec2 before = camera.WorldPosToWSC(camera.GetPivotPosition());
    camera.Move(800, 600, vec2(35, -20));
    const vec2 after = camera.WorldPosToWSC(camera.GetPivotPosition());
    EXPECT_NEAR(after.x - before.x, 35.0f, 1e-2f);
    EXPECT_NEAR(after.y - before.y, -20.0f, 1e-2f);

    // Orthographic: the view moves by the delta in world units.
    Camera flat;
    flat.SetOrthographicProjection(400.0f, 300.0f);
    flat.Move(800, 600, vec2(35, -20));
    ExpectNearVec(PositionOf(flat), vec3(-35, -20, 0), 1e-4f);
    // A window without size does not pan.
    flat.Move(0, 600, vec2(35, -20));
    ExpectNearVec(PositionOf(flat), vec3(-35, -20, 0), 1e-4f);
}

TEST(CameraNavigation, FitTakesTheSideThatFillsTheView)
{
    Camera camera;
    camera.SetOrthographicProjection(100.0f, 100.0f);
    camera.Fit(1000.0f, 500.0f, 0.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 500.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfHeight(), 500.0f);
    // Taller than the view: the height decides.
    camera.SetOrthographicProjection(200.0f, 100.0f);
    camera.Fit(300.0f, 400.0f, 10.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfWidth(), 410.0f);
    EXPECT_FLOAT_EQ(camera.GetHalfHeight(), 205.0f);
}

TEST(CameraNavigation, MoveHahaFramesTheTargetFromTheGivenSide)
{
    Camera camera;
    camera.SetTransform(vec3(0, 0, 1000), vec3(0, 0, 0), vec3(0, 1, 0));
    // Radius 0 puts the camera just beyond the near plane from the target.
    camera.MoveHaha(vec3(10, 20, 30), vec3(0, 0, 1), 0.0f, false);
    EXPECT_NEAR(camera.GetDistance(vec3(10, 20, 30)), 110.0f, 1e-3f);
    ExpectNearVec(camera.GetDirection(), vec3(0, 0, -1), 1e-6f);
    // Animated, the move is a one-second transition that has not begun.
    const vec3 before = PositionOf(camera);
    camera.MoveHaha(vec3(0, 0, 0), vec3(1, 0, 0), 50.0f, true);
    EXPECT_TRUE(camera.IsOnAnimation());
    ExpectNearVec(PositionOf(camera), before, 0.0f);
}

TEST(CameraNavigation, ZoomExtentsDistanceFramesABoxWithATenPercentMargin)
{
    Camera camera;
    camera.SetWindowSize(0, 0, 800, 600);
    camera.SetTransform(vec3(-900, 1400, 3000), vec3(0, 1000, 0), vec3(0, 1, 0));
    TSAABB<vec3> box;
    box.UpdateAABB(vec3(-250, 0, -150));
    box.UpdateAABB(vec3(250, 1700, 150));
    camera.SetCameraPivotAndPositionToComputedPosition(box);
    ExpectNearVec(camera.GetPivotPosition(), vec3(0, 850, 0), 1e-3f);
    EXPECT_NEAR(camera.GetDistance(box.GetCenter()), (box.GetMax() - box.GetMin()).norm(), 0.05f);

    // The fitting step: move by the smallest distance over the corners and both sides.
    std::vector<vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                             i & 4 ? box.max.z : box.min.z);
    }
    float distance = 1e30f;
    for (const vec3& corner : corners) {
        distance = std::min(distance, camera.GetZoomExtentsAllDistance(corner, true));
        distance = std::min(distance, camera.GetZoomExtentsAllDistance(corner, false));
    }
    camera.Move(camera.GetDirection() * distance);
    // Every corner now lies inside the view, the outermost one at 1 / 1.1 of the way to
    // the edge.
    float outermost = 0.0f;
    for (const vec3& corner : corners) {
        const vec2 nc = camera.WorldPosToNC(corner);
        outermost = std::max({outermost, std::fabs(nc.x), std::fabs(nc.y)});
    }
    EXPECT_NEAR(outermost, 1.0f / 1.1f, 1e-4f);

    // An empty box leaves the camera where it is.
    const vec3 before = PositionOf(camera);
    camera.SetCameraPivotAndPositionToComputedPosition(TSAABB<vec3>());
    ExpectNearVec(PositionOf(camera), before, 0.0f);
}
