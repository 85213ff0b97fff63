#include "support/RegistryFixture.h"

#include "cloth/ClothController.h"
#include "pattern/Pattern.h"
#include "scene/Scene3DTestSupport.h"
#include "scenegraph/Camera.h"
#include "scenegraph/SceneGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Tessaline::Camera;
using Tessaline::SceneGraph;

namespace {

vec3 MainCameraPosition(const Camera& camera)
{
    vec3 p;
    camera.GetPosition(p);
    return p;
}

// The largest NC coordinate, in either axis, of the pattern's 3D vertices.
float OutermostCornerNC(const Camera& camera, Tessaline::Pattern& pattern)
{
    float outermost = 0.0f;
    const vec3* corners = pattern.GetPosition3DArray();
    for (unsigned int i = 0; i < pattern.GetVertexCount3D(); ++i) {
        const vec2 nc = camera.WorldPosToNC(corners[i]);
        outermost = std::max({outermost, std::fabs(nc.x), std::fabs(nc.y)});
    }
    return outermost;
}

void ExpectSameView(const Camera& camera, const mat4& view)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(camera.GetMatrix()[i], view[i]) << "element " << i;
}

} // namespace

// A garment of one 600 x 400 mm panel standing upright in front of the avatar's place.
class SceneGraphCameraPresetsTest : public QorTestSupport::RegistryFixture {
  protected:
    void MakePanel()
    {
        Scene3DTest::MakeSquareMesh(m_Panel, vec2(0, 0),
                                    Scene3DTest::Translation(-300, 900, 100) *
                                        Scene3DTest::Scaling(60, 40, 1));
        Scene3DTest::MakeGarment({&m_Panel});
    }

    Tessaline::Pattern m_Panel;
};

TEST_F(SceneGraphCameraPresetsTest, FixedPresetsLookFromTheirViewpoints)
{
    SceneGraph scene;
    Camera* camera = scene.GetMainCamera();
    ASSERT_NE(camera, nullptr);
    scene.SetFollowAvatarView(true);
    scene.LoadCameraPreset(1);
    EXPECT_FALSE(scene.IsFollowAvatarView());
    const vec3 eye = MainCameraPosition(*camera);
    EXPECT_NEAR(eye.x, 3000.0f, 0.05f);
    EXPECT_NEAR(eye.y, 1800.0f, 0.05f);
    EXPECT_NEAR(eye.z, 10000.0f, 0.05f);
    vec3 towardsCentre = vec3(0, 1500, 0) - eye;
    towardsCentre.normalize();
    EXPECT_NEAR(dot(camera->GetDirection(), towardsCentre), 1.0f, 1e-6f);

    // Following the avatar is left to the next frame; an unknown kind changes nothing.
    const mat4 view = camera->GetMatrix();
    scene.LoadCameraPreset(3);
    EXPECT_TRUE(scene.IsFollowAvatarView());
    ExpectSameView(*camera, view);
    scene.LoadCameraPreset(5);
    EXPECT_TRUE(scene.IsFollowAvatarView());
    ExpectSameView(*camera, view);
}

TEST_F(SceneGraphCameraPresetsTest, ZoomToThePatternsFramesTheGarmentWithATenPercentMargin)
{
    MakePanel();
    SceneGraph scene;
    Camera* camera = scene.GetMainCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetWindowSize(0, 0, 800, 600);
    camera->SetTransform(vec3(2000, 2500, 6000), vec3(0, 1000, 0), vec3(0, 1, 0));
    const vec3 before = camera->GetDirection();
    scene.ZoomExtentsAllPatterns(false, true);

    // The view keeps its direction, turns about the garment's centre and shows every
    // corner of the panel, the outermost one a tenth short of the edge.
    EXPECT_NEAR(dot(camera->GetDirection(), before), 1.0f, 1e-6f);
    const vec3 pivot = camera->GetPivotPosition();
    EXPECT_NEAR(pivot.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pivot.y, 1100.0f, 1e-3f);
    EXPECT_NEAR(pivot.z, 100.0f, 1e-3f);
    EXPECT_NEAR(OutermostCornerNC(*camera, m_Panel), 1.0f / 1.1f, 1e-4f);
}

TEST_F(SceneGraphCameraPresetsTest, ZoomToAllObjectsFramesTheGarmentWithoutAvatars)
{
    MakePanel();
    SceneGraph scene;
    Camera* camera = scene.GetMainCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetWindowSize(0, 0, 800, 600);
    scene.ZoomExtentsAllObjects(false, false);
    EXPECT_NEAR(camera->GetPivotPosition().y, 1100.0f, 1e-3f);
    EXPECT_NEAR(OutermostCornerNC(*camera, m_Panel), 1.0f / 1.1f, 1e-4f);
}

TEST_F(SceneGraphCameraPresetsTest, WithoutAGarmentZoomingShowsTheFrontViewOrNothing)
{
    SceneGraph scene;
    Camera* camera = scene.GetMainCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetTransform(vec3(500, 500, 500), vec3(0, 0, 0), vec3(0, 1, 0));
    const mat4 view = camera->GetMatrix();
    scene.ZoomExtentsAllPatterns(false, true);
    ExpectSameView(*camera, view);

    // A garment without patterns has nothing to frame either.
    Scene3DTest::MakeGarment({});
    scene.ZoomExtentsAllPatterns(false, true);
    ExpectSameView(*camera, view);
    // All objects fall back to the front view about the centre.
    scene.ZoomExtentsAllObjects(false, true);
    const vec3 eye = MainCameraPosition(*camera);
    EXPECT_NEAR(eye.x, 0.0f, 0.05f);
    EXPECT_NEAR(eye.y, camera->GetCustomizedAxisYPos().y, 0.05f);
    EXPECT_NEAR(eye.z, camera->GetCameraDistance(), 0.05f);
}
