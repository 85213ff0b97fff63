// The scene graph of a 3D view on a real OpenGL context: its set-up, its programs and
// shadow map, and empty frames read back from an off-screen target.

#include "support/GLFramebufferFixture.h"
#include "support/RegistryFixture.h"

#include "core/files/AssetsFolder.h"
#include "core/gl/DefineExternVariables.h"
#include "cloth/ClothControllerDisplayState.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "material/CubeMapTexture.h"
#include "material/Texture.h"
#include "render/Framebuffer.h"
#include "render/GraphicOptions.h"
#include "render/TSFrmaeBufferObject.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "scenegraph/EnvironmentLight.h"
#include "scenegraph/Light.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QOpenGLContext>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using QorTestSupport::Rgba8;
using Tessaline::DefineExternVariables;
using Tessaline::GraphicOptions;
using Tessaline::Light;

// The programs of the 3D window, the scene's and the off-screen ones.
constexpr int kSceneProgramIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr unsigned kFrameSide = 64;

// A main frame that records the project notifications in order.
class NotedMainFrame : public Tessaline::MainFrameBase {
  public:
    void SetProjectFileState(bool open, const QString& path) override
    {
        notes << QStringLiteral("file %1 '%2'").arg(open).arg(path);
    }
    void SetNewProjectState(bool isNew) override { notes << QStringLiteral("new %1").arg(isNew); }
    QStringList notes;
};

// A 3D view whose context is the fixture's.
class ContextView3D : public Tessaline::View3DBase {
  public:
    ContextView3D() : m_Context(QOpenGLContext::currentContext()), m_Surface(m_Context->surface())
    {
    }
    bool MakeCurrent() const override { return m_Context->makeCurrent(m_Surface); }

  private:
    QOpenGLContext* m_Context;
    QSurface* m_Surface;
};

class SceneGraphGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Registry = std::make_unique<QorTestSupport::RegistrySandbox>();
        m_View = std::make_unique<ContextView3D>();
        m_View->InitGL(false);
        GraphicOptions::GetInstance()->SetUseShader(true);
        GraphicOptions::GetInstance()->SetShowShadow(true);
        GraphicOptions::GetInstance()->SetUsePreMultipliedAlpha(false);
    }

    void TearDown() override
    {
        if (m_View) {
            m_View->FinalizeShaders_();
            m_View->FinalizeShadowFramebuffer_();
        }
        m_Target.reset();
        m_View.reset();
        m_Registry.reset();
        GraphicOptions::DestroyInstance();
        GLFramebufferTest::TearDown();
    }

    // One frame into an off-screen target of the size; the resolved picture stays bound
    // for reading.
    void RenderFrame(unsigned width = kFrameSide, unsigned height = kFrameSide)
    {
        if (!m_Target || m_Target->GetWidth() != width || m_Target->GetHeight() != height)
            m_Target.reset(
                m_View->CreateSampledFramebuffer(width, height, 1, 1, true, false, false));
        ASSERT_NE(m_Target, nullptr);
        m_View->SetGLFunctionDefault();
        m_View->SceneGraph::Render(width, height, m_Target.get());
        m_Target->Blit();
        m_Target->GetFramebuffer()->Bind();
    }

    static Rgba8 ReadPixel(int x, int y)
    {
        Rgba8 pixel;
        glFinish();
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    static zaz::glShader* SceneProgram()
    {
        return zaz::glShaderManager::GetInstance()->getShader(0);
    }

    static int IntUniform(const char* name)
    {
        int value = -7;
        SceneProgram()->getUniformiv(name, &value);
        return value;
    }

    static float FloatUniform(const char* name)
    {
        float value = -7.0f;
        SceneProgram()->getUniformfv(name, &value);
        return value;
    }

    std::unique_ptr<QorTestSupport::RegistrySandbox> m_Registry;
    std::unique_ptr<ContextView3D> m_View;
    std::unique_ptr<Tessaline::TSFrmaeBufferObject> m_Target;
};

TEST_F(SceneGraphGLTest, SetUpBuildsEveryProgramOfTheWindowOnce)
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    const int units = variables->m_MaxTextureImageUnits;
    ASSERT_GE(units, 8);
    EXPECT_EQ(variables->m_ShadowMapUnit, units - 5);
    EXPECT_EQ(variables->m_SpecularEnvironmentUnit, units - 3);
    EXPECT_EQ(variables->m_DiffuseEnvironmentUnit, units - 2);

    m_View->InitializeShaders_();
    zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    std::vector<zaz::glShader*> built;
    for (int id : kSceneProgramIds) {
        zaz::glShader* program = manager->getShader(id);
        EXPECT_NE(program, nullptr) << "program " << id;
        built.push_back(program);
    }
    // A second call finds every program and builds nothing.
    const size_t count = manager->shaderPrograms.size();
    m_View->InitializeShaders_();
    EXPECT_EQ(manager->shaderPrograms.size(), count);
    for (size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(manager->getShader(kSceneProgramIds[i]), built[i]);

    m_View->FinalizeShaders_();
    for (int id : kSceneProgramIds)
        EXPECT_EQ(manager->getShader(id), nullptr) << "program " << id;

    bool shaders = false;
    bool shadow = false;
    bool buffers = false;
    m_View->CheckShaderAvailable(shaders);
    m_View->CheckShadowAvailable(shadow);
    m_View->CheckVertexBufferAvailable(buffers);
    EXPECT_TRUE(shaders);
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(buffers);
    // The checks leave nothing behind.
    EXPECT_EQ(manager->getShader(0), nullptr);
    EXPECT_EQ(m_View->GetShadowFramebuffer(), nullptr);
    EXPECT_EQ(m_View->IsIntelGPU(), m_View->GetGLVendor().contains("intel", Qt::CaseInsensitive));
}

TEST_F(SceneGraphGLTest, TheShadowMapIsTheLargestCompleteSquareDepthTexture)
{
    m_View->InitializeShadowFramebuffer_();
    Tessaline::Framebuffer* framebuffer = m_View->GetShadowFramebuffer();
    ASSERT_NE(framebuffer, nullptr);
    Tessaline::Texture* depth = nullptr;
    framebuffer->GetDepthAttachment(depth);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->GetWidth(), depth->GetHeight());
    const int side = depth->GetWidth();
    EXPECT_GE(side, 64);
    EXPECT_LE(side, 4096);
    EXPECT_EQ(side & (side - 1), 0) << side;
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (maxSide >= 4096) {
        EXPECT_EQ(side, 4096);
    }
    // Made once; released on request.
    m_View->InitializeShadowFramebuffer_();
    EXPECT_EQ(m_View->GetShadowFramebuffer(), framebuffer);
    m_View->FinalizeShadowFramebuffer_();
    EXPECT_EQ(m_View->GetShadowFramebuffer(), nullptr);
}

TEST_F(SceneGraphGLTest, AnEmptyFrameClearsToTheBackground)
{
    m_View->SetShowBackgroundImage(false);
    struct Case {
        const char* what;
        vec4 colour;
        bool transparent;
        bool premultiplied;
        Rgba8 expected;
    };
    const Case cases[] = {
        {"opaque grey", vec4(0.4f, 0.4f, 0.4f, 1.0f), false, false, {102, 102, 102, 255}},
        {"transparent whatever the colour",
         vec4(0.9f, 0.2f, 0.1f, 1.0f),
         true,
         false,
         {0, 0, 0, 0}},
        {"premultiplied alpha", vec4(0.4f, 0.4f, 0.4f, 0.5f), false, true, {51, 51, 51, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphicOptions::GetInstance()->SetUsePreMultipliedAlpha(c.premultiplied);
        m_View->SetBackgroundColor(c.colour, false);
        m_View->SetTransparentBackground(c.transparent);
        for (int frame = 0; frame < 2; ++frame) {
            RenderFrame();
            const Rgba8 pixel = ReadPixel(kFrameSide / 2, kFrameSide / 2);
            EXPECT_NEAR(pixel.r, c.expected.r, 1);
            EXPECT_NEAR(pixel.g, c.expected.g, 1);
            EXPECT_NEAR(pixel.b, c.expected.b, 1);
            EXPECT_NEAR(pixel.a, c.expected.a, 1);
        }
        // The stored colour keeps its values.
        EXPECT_FLOAT_EQ(m_View->GetBackgroundColor().x, c.colour.x);
        EXPECT_TRUE(m_View->IsFrameDrawn());
    }
}

TEST_F(SceneGraphGLTest, TheBackgroundPictureFillsTheView)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 20));
    const QString path = m_Registry->WorkFolder() + QStringLiteral("background.png");
    ASSERT_TRUE(picture.save(path));
    m_View->SetBackgroundImage(path, false);
    ASSERT_NE(m_View->GetBackgroundImage(), nullptr);
    RenderFrame();
    for (const auto& corner : {std::pair<int, int>{2, 2},
                               {kFrameSide - 3, kFrameSide - 3},
                               {int(kFrameSide) / 2, int(kFrameSide) / 2}}) {
        const Rgba8 pixel = ReadPixel(corner.first, corner.second);
        EXPECT_NEAR(pixel.r, 200, 2);
        EXPECT_NEAR(pixel.g, 40, 2);
        EXPECT_NEAR(pixel.b, 20, 2);
    }
    // Hidden, the picture gives way to the colour.
    m_View->SetShowBackgroundImage(false);
    RenderFrame();
    EXPECT_NEAR(ReadPixel(4, 4).r, 102, 1);
}

TEST_F(SceneGraphGLTest, TheLightPassTellsTheSceneProgramItsLights)
{
    m_View->SetShowBackgroundImage(false);
    RenderFrame();
    ASSERT_NE(SceneProgram(), nullptr);
    EXPECT_EQ(IntUniform("uLightCount"), 0);
    EXPECT_EQ(IntUniform("uShadowLightIndex"), -1);
    EXPECT_FLOAT_EQ(FloatUniform("m_EnvironmentAngle"), 0.0f);
    EXPECT_FLOAT_EQ(FloatUniform("m_EnvironmentLightIntensityScale"), 1.0f);
    EXPECT_EQ(m_View->GetShadowFramebuffer(), nullptr);

    // The default preset: the environment light first, then the shadow light.
    m_View->LoadLightsPreset(0);
    std::vector<Light*> lights;
    m_View->GetLights(lights);
    lights.front()->SetAngle(0.5f);
    lights.front()->SetIntensity(0.75f);
    RenderFrame();
    EXPECT_EQ(IntUniform("uLightCount"), 1);
    EXPECT_EQ(IntUniform("uShadowLightIndex"), 0);
    EXPECT_FLOAT_EQ(FloatUniform("m_EnvironmentAngle"), 0.5f);
    EXPECT_FLOAT_EQ(FloatUniform("m_EnvironmentLightIntensityScale"), 0.75f);
    EXPECT_NE(m_View->GetShadowFramebuffer(), nullptr);
    // The frame leaves the environment and occlusion maps switched off.
    EXPECT_EQ(IntUniform("bUseAmbientOcclusion"), 0);

    // Without shadows the shadow map is released.
    GraphicOptions::GetInstance()->SetShowShadow(false);
    RenderFrame();
    EXPECT_EQ(m_View->GetShadowFramebuffer(), nullptr);
}

TEST_F(SceneGraphGLTest, LightsBeyondTheFixedFunctionLimitAreLeftOutWithAMessage)
{
    m_View->SetShowBackgroundImage(false);
    GLint limit = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &limit);
    ASSERT_GT(limit, 0);
    const vec4 grey(0.2f, 0.2f, 0.2f, 1.0f);
    for (int i = 0; i < limit + 2; ++i)
        m_View->AddLight(new Light(vec4(100.0f * i, 500.0f, 0.0f, 1.0f), grey, grey, grey, false,
                                   i == limit + 1));
    ASSERT_EQ(m_View->GetOnLightCount(), static_cast<unsigned>(limit + 2));
    testing::internal::CaptureStderr();
    RenderFrame();
    const std::string first = testing::internal::GetCapturedStderr();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NE(first.find(std::to_string(limit + 2) + " lights in use"), std::string::npos) << first;
    EXPECT_EQ(IntUniform("uLightCount"), limit);
    // The shadow light lies beyond the limit: no light of the frame casts the shadow.
    EXPECT_EQ(IntUniform("uShadowLightIndex"), -1);

    // Reported once while the count stays.
    testing::internal::CaptureStderr();
    RenderFrame();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("lights in use"), std::string::npos);
}

TEST_F(SceneGraphGLTest, TheCaptureViewportIsCentredInTheWindow)
{
    m_View->SetShowBackgroundImage(false);
    m_View->SetScreenCaptureMode(true, true);
    m_View->SetCaptureSize(1920.0f, 1080.0f);
    RenderFrame(1000, 500);
    const Tessaline::Camera* camera = m_View->GetMainCamera();
    EXPECT_EQ(camera->GetViewportX(), 55);
    EXPECT_EQ(camera->GetViewportY(), 0);
    EXPECT_EQ(camera->GetViewportWidth(), 888);
    EXPECT_EQ(camera->GetViewportHeight(), 500);

    m_View->SetScreenCaptureMode(false, true);
    RenderFrame(1000, 500);
    EXPECT_EQ(camera->GetViewportX(), 0);
    EXPECT_EQ(camera->GetViewportWidth(), 1000);
}

TEST_F(SceneGraphGLTest, AnEmptySceneGetsTheDefaultsAndTellsTheHost)
{
    NotedMainFrame host;
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->SetMainFrameBase(&host);
    library->SetShowMessageBox(false);
    // The host fills the assets folder from the bundle; here the picture is put in place.
    const QString pictures = Tessaline::GetAssetsFolderPath() + "Preferences/3D_Background_Image/";
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_SOURCE_DIR) +
                                "/resources/Assets/Preferences/3D_Background_Image/"
                                "img_3dwindow_bg_Vudozuzi.png",
                            pictures + "img_3dwindow_bg_Vudozuzi.png"));
    m_View->CreateScene(QString(), nullptr, false, false);
    EXPECT_EQ(host.notes, QStringList({"file 0 ''", "new 1"}));

    std::vector<Light*> lights;
    m_View->GetLights(lights);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_NE(dynamic_cast<Tessaline::EnvironmentLight*>(lights[0]), nullptr);
    EXPECT_EQ(m_View->GetShadowLight(), lights[1]);
    // The five property sets and the wind hang under the root.
    EXPECT_EQ(m_View->GetRoot()->GetSceneObjectCount(), 6u);
    EXPECT_NE(library->GetWindController(), nullptr);
    ASSERT_NE(m_View->GetBackgroundImage(), nullptr);
    EXPECT_TRUE(m_View->GetBackgroundImage()->GetRealImageFilePath().endsWith(
        "Preferences/3D_Background_Image/img_3dwindow_bg_Vudozuzi.png"));
    ASSERT_NE(m_View->GetDiffuseEnvironmentMap(), nullptr);
    ASSERT_NE(m_View->GetSpecularEnvironmentMap(), nullptr);
    EXPECT_NE(m_View->GetSpecularEnvironmentMap()->GetGLTextureID(), 0u);
    EXPECT_TRUE(m_View->IsShowFloor());

    // The shipped specular map fills all eight levels of every face.
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_View->GetSpecularEnvironmentMap()->GetGLTextureID());
    GLint side = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 7, GL_TEXTURE_WIDTH, &side);
    EXPECT_EQ(side, 1);
    glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, 0, GL_TEXTURE_WIDTH, &side);
    EXPECT_EQ(side, 64);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);

    // The frame of the empty scene shows the default picture over the floor's shadow map.
    RenderFrame();
    EXPECT_NE(m_View->GetShadowFramebuffer(), nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    library->SetMainFrameBase(&m_Registry->mainFrame);
}

TEST_F(SceneGraphGLTest, AProjectThatIsNoFileLeavesAnEmptySceneAndThePresetStartHidesTheFloor)
{
    NotedMainFrame host;
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->SetMainFrameBase(&host);
    library->SetShowMessageBox(false);
    m_View->CreateScene(m_Registry->WorkFolder() + "missing.zprj", nullptr, true, false);
    EXPECT_EQ(host.notes, QStringList({"file 0 ''", "new 1"}));
    EXPECT_TRUE(m_View->IsShowFloor());

    ContextView3D preset;
    host.notes.clear();
    library->GetClothDisplayState().ShowInternalLine = true;
    preset.CreateScene(QString(), nullptr, true, true);
    EXPECT_FALSE(preset.IsShowFloor());
    EXPECT_FALSE(library->GetClothDisplayState().ShowInternalLine);
    EXPECT_TRUE(host.notes.isEmpty());
    library->SetMainFrameBase(&m_Registry->mainFrame);
}

TEST_F(SceneGraphGLTest, TheResolutionGateMasksTheViewOutsideItsRatio)
{
    m_View->SetShowBackgroundImage(false);
    m_View->SetResolutionGateWindowSize(16.0f, 9.0f);
    m_View->GetMainCamera()->SetShowResolutionGate(true);
    constexpr unsigned kWidth = 128;
    constexpr unsigned kHeight = 64;
    RenderFrame(kWidth, kHeight);
    const int grey = ReadPixel(kWidth / 2, kHeight / 2).r;
    EXPECT_NEAR(grey, 102, 1);
    // The mask lies over the view outside the gate.
    const int masked = ReadPixel(2, kHeight / 2).r;
    EXPECT_GT(masked, grey + 3);
    EXPECT_NEAR(ReadPixel(kWidth / 2, 1).r, masked, 1);
    // The view shows 1.3 times the gate's height; the gate is 16 / 9 as wide as high, in a
    // view twice as wide as high.
    const Tessaline::Camera* camera = m_View->GetMainCamera();
    const float halfGate = 16.0f / 9.0f * camera->GetHalfHeight();
    const float visibleHalfWidth = camera->GetHalfWidth() * camera->GetOverScanValue();
    const float gateLeft = kWidth * 0.5f * (1.0f - halfGate / visibleHalfWidth);
    const float gateBottom = kHeight * 0.5f * (1.0f - 1.0f / camera->GetOverScanValue());
    int left = 0;
    while (left < int(kWidth) / 2 && std::abs(ReadPixel(left, kHeight / 2).r - masked) <= 1)
        ++left;
    int bottom = 0;
    while (bottom < int(kHeight) / 2 && std::abs(ReadPixel(kWidth / 2, bottom).r - masked) <= 1)
        ++bottom;
    EXPECT_NEAR(left, gateLeft, 1.5f);
    EXPECT_NEAR(bottom, gateBottom, 1.5f);
    EXPECT_NEAR(camera->GetOverScanValue(), 1.3f, 1e-6f);
}

} // namespace
