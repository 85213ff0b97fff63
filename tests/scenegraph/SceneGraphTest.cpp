#include "support/RegistryFixture.h"

#include "editor/PatternEditor.h"
#include "gui/View3DBase.h"
#include "material/Texture.h"
#include "mathsim/BoundingTriangle.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "scenegraph/EnvironmentLight.h"
#include "scenegraph/Light.h"
#include "scenegraph/SceneGraph.h"
#include "scene/UnReFunction.h"

#include <QtCore/QSettings>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace {

using Tessaline::Camera;
using Tessaline::EnvironmentLight;
using Tessaline::Light;
using Tessaline::SceneGraph;
using Tessaline::Transformer3D;

class SceneGraphTest : public QorTestSupport::RegistryFixture {
  protected:
    QString WritePicture(const QString& name, QRgb colour) const
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = WorkFolder() + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(SceneGraphTest, ANewSceneHoldsTheRootTheGarmentNodeAndTheMainCamera)
{
    SceneGraph scene;
    Transformer3D* root = scene.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), QStringLiteral("3D Simulation"));
    ASSERT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(root->GetChild(0), scene.GetClothRoot());
    EXPECT_EQ(scene.GetClothRoot()->GetName(), QStringLiteral("Cloth"));

    Camera* camera = scene.GetMainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(root->GetChild(1), camera);
    EXPECT_EQ(camera->GetName(), QStringLiteral("Default Camera"));
    // The new camera stands at (0, 920, 3000): its view matrix takes that point to the eye.
    const vec3 eye = camera->GetMatrix() * vec3(0.0f, 920.0f, 3000.0f);
    EXPECT_NEAR(eye.x, 0.0f, 1e-3f);
    EXPECT_NEAR(eye.y, 0.0f, 1e-3f);
    EXPECT_NEAR(eye.z, 0.0f, 1e-3f);

    EXPECT_FLOAT_EQ(scene.GetBackgroundColor().x, 0.4f);
    EXPECT_FLOAT_EQ(scene.GetBackgroundColor().w, 1.0f);
    EXPECT_TRUE(scene.IsShowBackgroundImage());
    EXPECT_FALSE(scene.IsBackgroundTransparent());
    EXPECT_TRUE(scene.IsShowFloor());
    EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
    EXPECT_FLOAT_EQ(scene.GetResolutionGateWidth() / scene.GetResolutionGateHeight(),
                    677.33f / 381.0f);
    // On the registry's ground plane (height 0) the floor lies just below the origin, 20 m
    // by 20 m.
    EXPECT_FLOAT_EQ(scene.GetFloorHeight(), -0.1f);
    EXPECT_FLOAT_EQ(2.0f * scene.GetFloorHalfWidth(), 20000.0f);
    EXPECT_FLOAT_EQ(scene.GetFloorNearZ() - scene.GetFloorFarZ(), 20000.0f);
}

TEST_F(SceneGraphTest, TheFloorLiesJustBelowTheFirstCollisionPlane)
{
    ASSERT_FALSE(library->GetCollisionTriangleList().empty());
    BoundingTriangle* ground = library->GetCollisionTriangleList().front();
    ground->SetHeight(250.0f);
    // A later plane does not move the floor.
    library->AddCollisionTriangle(
        new BoundingTriangle(vec3(0.0f, 900.0f, 0.0f), vec3(0.0f, 1.0f, 0.0f)));
    SceneGraph scene;
    EXPECT_FLOAT_EQ(scene.GetFloorHeight(), 249.9f);
    EXPECT_FLOAT_EQ(2.0f * scene.GetFloorHalfWidth(), 20000.0f);
}

TEST_F(SceneGraphTest, CamerasAreListedInCreationOrderAndAppended)
{
    SceneGraph scene;
    vec3 position(0.0f, 0.0f, 0.0f);
    vec3 angles(0.0f, 0.0f, 0.0f);
    Camera* second = scene.CreateCamera(position, angles, "Second", false, false);
    EXPECT_EQ(scene.GetMainCamera()->GetName(), QStringLiteral("Default Camera"));
    EXPECT_EQ(second->GetParent(), scene.GetRoot());

    Camera* stranger = nullptr;
    std::vector<Camera*> cameras{stranger};
    scene.GetCameraList(cameras);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0], nullptr);
    EXPECT_EQ(cameras[1], scene.GetMainCamera());
    EXPECT_EQ(cameras[2], second);

    Camera* main = scene.CreateCamera(position, angles, "Main", true, false);
    EXPECT_EQ(scene.GetMainCamera(), main);
}

TEST_F(SceneGraphTest, StoredCameraPreferencesChangeTheGivenPositionAndAngles)
{
    struct Case {
        const char* height;
        const char* angle;
        bool external;
        float expectedY;
        float expectedAngle;
    };
    // A value that is no number clears the component; external cameras ignore the store.
    const Case cases[] = {
        {"1200.5", "0.25", false, 1200.5f, 0.25f},
        {"tall", "wide", false, 0.0f, 0.0f},
        {"1200.5", "0.25", true, 7.0f, 9.0f},
    };
    SceneGraph scene;
    for (const Case& c : cases) {
        {
            QSettings settings(QLatin1String(PreferencesSandbox::productName),
                               QStringLiteral("preference"));
            settings.setValue(QStringLiteral("Etc/camera_axisY_position"), c.height);
            settings.setValue(QStringLiteral("Etc/camera_axisX_angle"), c.angle);
        }
        vec3 position(1.0f, 7.0f, 3.0f);
        vec3 angles(9.0f, 2.0f, 4.0f);
        scene.CreateCamera(position, angles, "Stored", false, c.external);
        EXPECT_FLOAT_EQ(position.y, c.expectedY) << c.height;
        EXPECT_FLOAT_EQ(angles.x, c.expectedAngle) << c.angle;
        EXPECT_FLOAT_EQ(position.x, 1.0f);
        EXPECT_FLOAT_EQ(angles.y, 2.0f);
    }
}

TEST_F(SceneGraphTest, TheBackgroundPictureIsSharedWithTheRegistryAndReleased)
{
    SceneGraph scene;
    const QString first = WritePicture(QStringLiteral("first.png"), qRgb(200, 10, 10));
    const QString second = WritePicture(QStringLiteral("second.png"), qRgb(10, 200, 10));
    scene.SetBackgroundImage(first, true);
    Tessaline::Texture* texture = scene.GetBackgroundImage();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetReferCount(), 1u);
    EXPECT_EQ(texture->GetRealImageFilePath(), first);
    EXPECT_EQ(library->GetTextureList().size(), 1u);

    // The same picture again keeps the texture.
    scene.SetBackgroundImage(first, true);
    EXPECT_EQ(scene.GetBackgroundImage(), texture);

    scene.SetBackgroundImage(second, false);
    ASSERT_NE(scene.GetBackgroundImage(), nullptr);
    EXPECT_EQ(scene.GetBackgroundImage()->GetRealImageFilePath(), second);
    EXPECT_EQ(library->GetTextureList().size(), 1u);
    QSettings paths(QLatin1String(PreferencesSandbox::productName), QStringLiteral("Path"));
    EXPECT_EQ(paths.value(QStringLiteral("LastBgTextureImageFilePath")).toString(), WorkFolder());

    // A file that is no picture leaves no texture behind.
    scene.SetBackgroundImage(WorkFolder() + QStringLiteral("missing.png"), false);
    EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
    EXPECT_EQ(library->GetTextureList().size(), 0u);

    scene.SetBackgroundImage(first, false);
    scene.ClearBackgroundImage();
    EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
    EXPECT_EQ(library->GetTextureList().size(), 0u);
}

// A main frame whose 3D view the background undo steps reach, keeping each call that
// shows or hides the background picture.
struct BackgroundMainFrame : QorTestSupport::TestMainFrame {
    Tessaline::View3DBase* GetView3DBase() override { return &view; }
    void ShowBackgroundTexture(bool show) override { shown.push_back(show); }
    Tessaline::View3DBase view;
    std::vector<bool> shown;
};

TEST_F(SceneGraphTest, BackgroundChangesAreUndoneThroughThePatternEditorsStack)
{
    BackgroundMainFrame frame;
    Tessaline::PatternEditor editor;
    editor.SetMainFrame(&frame);
    library->GetRoot().AddChild(&editor);
    Tessaline::View3DBase& view = frame.view;
    const QString first = WritePicture(QStringLiteral("first.png"), qRgb(200, 10, 10));
    const QString second = WritePicture(QStringLiteral("second.png"), qRgb(10, 200, 10));

    // The first picture records no step; replacing it does, keeping whether it was shown.
    view.SetBackgroundImage(first, true);
    EXPECT_EQ(editor.GetUnReStackSize(), 0);
    view.SetShowBackgroundImage(false);
    view.SetBackgroundImage(second, true);
    ASSERT_EQ(editor.GetUnReStackSize(), 1);
    Tessaline::UnReFunction* picture = editor.GetUnReFunction(0);
    picture->Undo(&editor);
    ASSERT_NE(view.GetBackgroundImage(), nullptr);
    EXPECT_EQ(view.GetBackgroundImage()->GetRealImageFilePath(), first);
    picture->Redo(&editor);
    ASSERT_NE(view.GetBackgroundImage(), nullptr);
    EXPECT_EQ(view.GetBackgroundImage()->GetRealImageFilePath(), second);
    // Running the step records nothing, and neither does a change without undo.
    view.SetBackgroundImage(first, false);
    EXPECT_EQ(editor.GetUnReStackSize(), 1);

    const vec4 before = view.GetBackgroundColor();
    view.SetShowBackgroundImage(true);
    view.SetBackgroundColor(vec4(0.1f, 0.2f, 0.3f, 1.0f), true);
    ASSERT_EQ(editor.GetUnReStackSize(), 2);
    Tessaline::UnReFunction* colour = editor.GetUnReFunction(1);
    colour->Undo(&editor);
    EXPECT_FLOAT_EQ(view.GetBackgroundColor().x, before.x);
    EXPECT_FLOAT_EQ(view.GetBackgroundColor().z, before.z);
    colour->Redo(&editor);
    EXPECT_FLOAT_EQ(view.GetBackgroundColor().x, 0.1f);
    EXPECT_FLOAT_EQ(view.GetBackgroundColor().z, 0.3f);
    EXPECT_EQ(editor.GetUnReStackSize(), 2);

    // Undoing brings back the kept showing; a new picture shows, a new colour hides it.
    EXPECT_EQ(frame.shown, (std::vector<bool>{false, true, true, false}));
    editor.Detach();
}

TEST_F(SceneGraphTest, AGoneSceneGraphLeavesItsPictureToTheRegistrysSweep)
{
    const QString path = WritePicture(QStringLiteral("kept.png"), qRgb(30, 60, 90));
    Tessaline::Texture* texture = nullptr;
    {
        SceneGraph scene;
        scene.SetBackgroundImage(path, false);
        texture = scene.GetBackgroundImage();
        ASSERT_NE(texture, nullptr);
    }
    // Still listed, no longer held: the registry's sweep removes it.
    ASSERT_EQ(library->GetTextureList().size(), 1u);
    EXPECT_EQ(library->GetTextureList()[0], texture);
    EXPECT_EQ(texture->GetReferCount(), 0u);
    library->ClearDanglingAllTextureRelated();
    EXPECT_EQ(library->GetTextureList().size(), 0u);
}

TEST_F(SceneGraphTest, ChangingTheStageShowsOneOfTheFirstThreeModels)
{
    SceneGraph scene;
    std::vector<std::unique_ptr<Transformer3D>> stages;
    for (const char* name : {"Stage A", "Stage B", "Stage C"}) {
        stages.push_back(std::make_unique<Transformer3D>(QLatin1String(name)));
        scene.GetStageList().push_back(stages.back().get());
    }
    scene.ChangeStage(1);
    EXPECT_EQ(stages[1]->GetParent(), scene.GetRoot());
    EXPECT_EQ(stages[0]->GetParent(), nullptr);
    scene.ChangeStage(2);
    EXPECT_EQ(stages[1]->GetParent(), nullptr);
    EXPECT_EQ(stages[2]->GetParent(), scene.GetRoot());
    // 3 and beyond show none.
    scene.ChangeStage(3);
    for (const auto& stage : stages)
        EXPECT_EQ(stage->GetParent(), nullptr);
    EXPECT_EQ(scene.GetRoot()->GetChildCount(), 2u);
}

TEST_F(SceneGraphTest, LightPresetsReplaceTheLightsUnderTheRoot)
{
    SceneGraph scene;
    scene.LoadLightsPreset(0);
    std::vector<Light*> lights;
    scene.GetLights(lights);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_NE(dynamic_cast<EnvironmentLight*>(lights[0]), nullptr);
    EXPECT_EQ(scene.GetOnLightCount(), 1u);
    EXPECT_EQ(scene.GetShadowLight(), lights[1]);
    EXPECT_EQ(lights[1]->GetLightType(), QStringLiteral("Directional Light"));
    EXPECT_NEAR(lights[1]->GetColor().GetR(), 150.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(lights[1]->IsVisible());

    scene.LoadLightsPreset(2);
    lights.clear();
    scene.GetLights(lights);
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(scene.GetOnLightCount(), 3u);
    EXPECT_EQ(scene.GetShadowLight(), lights[2]);
    EXPECT_FLOAT_EQ(lights[1]->GetColor().GetG(), 0.2f);

    // Another kind keeps the lights and only applies the lights-shown flag.
    scene.ShowLight(true);
    for (Light* light : lights)
        light->SetVisible(false);
    scene.LoadLightsPreset(7);
    std::vector<Light*> kept;
    scene.GetLights(kept);
    EXPECT_EQ(kept, lights);
    for (Light* light : kept)
        EXPECT_TRUE(light->IsVisible());

    scene.DeleteAllLights();
    kept.clear();
    scene.GetLights(kept);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(scene.GetShadowLight(), nullptr);
    EXPECT_EQ(scene.GetRoot()->GetChildCount(), 2u);
}

TEST_F(SceneGraphTest, TheCaptureSizeIsFittedIntoTheWindow)
{
    struct Case {
        float windowWidth, windowHeight, captureWidth, captureHeight;
        float expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {2000, 1200, 1920, 1080, 1920, 1080},    // larger both ways: exactly the capture size
        {1000, 500, 1920, 1080, 888.8889f, 500}, // limited by the height
        {1000, 900, 1920, 1080, 1000, 562.5f},   // limited by the width
        {1920, 1080, 1920, 1080, 1920, 1080},    // already the capture size
    };
    SceneGraph scene;
    for (const Case& c : cases) {
        scene.SetCaptureSize(c.captureWidth, c.captureHeight);
        float width = c.windowWidth;
        float height = c.windowHeight;
        scene.AdjustScreenForRatio(width, height, c.windowWidth, c.windowHeight);
        EXPECT_NEAR(width, c.expectedWidth, 1e-3f) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_NEAR(height, c.expectedHeight, 1e-3f) << c.windowWidth << "x" << c.windowHeight;
    }
}

} // namespace
