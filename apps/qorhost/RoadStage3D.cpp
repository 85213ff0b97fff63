#include "HostSession.h"
#include "RoadStage.h"

#include "core/gl/DefineExternVariables.h"
#include "gui/View3DBase.h"
#include "material/CubeMapTexture.h"
#include "material/Texture.h"
#include "registry/Library.h"
#include "render/Framebuffer.h"
#include "render/GraphicOptions.h"
#include "render/TSFrmaeBufferObject.h"
#include "render/glShaderManager.h"
#include "scenegraph/Camera.h"
#include "scenegraph/Light.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtGui/QImage>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

#include <memory>
#include <vector>

// The stage "3d": the host's 3D view starts OpenGL through its scene graph, makes the first
// (empty) scene and draws one frame of it from the front and above into DIR/3d.png: the
// background picture, the floor (which shows only shadows, so none in an empty scene) and
// the floor grid. The figures name the pixels at which the picture shows the background,
// the empty floor and the grid's axis.

namespace {

constexpr char kPictureName[] = "3d.png";
// The road looks at the floor's centre from the front, a little above and to the right.
const vec3 kRoadEye(1500.0f, 3000.0f, 9000.0f);
const vec3 kRoadCentre(0.0f, 0.0f, 0.0f);
// World points of the probes on the floor plane: inside a grid cell, and on the z axis
// line of the grid.
const vec3 kFloorProbe(550.0f, 0.0f, 650.0f);
const vec3 kAxisProbe(0.0f, 0.0f, 750.0f);
// The floor grid: 3 m square, a line every 100 mm; the grey and opacity of the lines and
// of the two axis lines (out of 255).
constexpr float kGridHalfSide = 1500.0f;
constexpr float kGridSpacing = 100.0f;
constexpr int kGridLineCount = 30;
constexpr float kGridLinesGrey = 160.0f;
constexpr float kGridAxesGrey = 80.0f;
constexpr float kGridAlpha = 100.0f;

// The host's 3D view: a scene graph on the session's context that draws the floor grid.
class HostView3D : public Tessaline::View3DBase {
  public:
    explicit HostView3D(HostGLContext& context) : m_Context(context) {}
    bool MakeCurrent() const override { return m_Context.MakeCurrent(); }
    bool IsShowGrid() override { return true; }
    void Render3DGrid() override
    {
        glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
        glPushMatrix();
        glDisable(GL_LIGHTING);
        glDisable(GL_LINE_SMOOTH);
        QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glLineWidth(1.0f);
        glColor4f(kGridLinesGrey / 255.0f, kGridLinesGrey / 255.0f, kGridLinesGrey / 255.0f,
                  kGridAlpha / 255.0f);
        glBegin(GL_LINES);
        for (int i = 0; i <= kGridLineCount; ++i) {
            if (i == kGridLineCount / 2)
                continue;
            const float at = -kGridHalfSide + kGridSpacing * static_cast<float>(i);
            glVertex3f(-kGridHalfSide, 0.0f, at);
            glVertex3f(kGridHalfSide, 0.0f, at);
        }
        for (int i = 0; i <= kGridLineCount; ++i) {
            if (i == kGridLineCount / 2)
                continue;
            const float at = -kGridHalfSide + kGridSpacing * static_cast<float>(i);
            glVertex3f(at, 0.0f, -kGridHalfSide);
            glVertex3f(at, 0.0f, kGridHalfSide);
        }
        glEnd();
        glColor4f(kGridAxesGrey / 255.0f, kGridAxesGrey / 255.0f, kGridAxesGrey / 255.0f,
                  kGridAlpha / 255.0f);
        glBegin(GL_LINES);
        glVertex3f(-kGridHalfSide, 0.0f, 0.0f);
        glVertex3f(kGridHalfSide, 0.0f, 0.0f);
        glVertex3f(0.0f, 0.0f, -kGridHalfSide);
        glVertex3f(0.0f, 0.0f, kGridHalfSide);
        glEnd();
        glPopMatrix();
        glPopAttrib();
    }

  private:
    HostGLContext& m_Context;
};

// The pixel (x right, y down from the top) at which a world point appears.
QJsonArray PixelOf(const Tessaline::Camera& camera, const vec3& world, int height)
{
    const vec2 sc = camera.WorldPosToSC(world);
    return QJsonArray{static_cast<int>(sc.x), height - 1 - static_cast<int>(sc.y)};
}

// The resolved frame as the window would show it: the colour without its alpha, which the
// frame's blending leaves below 1 where translucent lines were drawn.
bool SaveOpaquePicture(Tessaline::TSFrmaeBufferObject& target, int width, int height,
                       const QString& path)
{
    Tessaline::Framebuffer* resolved = target.GetFramebuffer();
    if (!resolved)
        return false;
    resolved->Bind();
    QImage frame(width, height, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    Tessaline::Framebuffer::UnBind();
    return frame.mirrored().convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

int CountScenePrograms()
{
    const zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    return manager ? static_cast<int>(manager->shaderPrograms.size()) : 0;
}

int ShadowMapSide(const Tessaline::SceneGraph& scene)
{
    const Tessaline::Framebuffer* framebuffer = scene.GetShadowFramebuffer();
    Tessaline::Texture* depth = nullptr;
    if (framebuffer)
        framebuffer->GetDepthAttachment(depth);
    return depth ? depth->GetWidth() : 0;
}

bool DrawEmptyScene(RoadStageContext& context, HostView3D& view, QJsonObject& figures,
                    QString& error)
{
    const int width = context.viewSize.width();
    const int height = context.viewSize.height();
    if (!view.Resize(width, height)) {
        error = QStringLiteral("the 3D view's context cannot be made current");
        return false;
    }
    view.InitGL(false);
    // The host draws with shaders and shadows wherever the driver offers them.
    const Tessaline::Library* library = Tessaline::Library::GetInstance();
    Tessaline::GraphicOptions* options = Tessaline::GraphicOptions::GetInstance();
    options->SetUseShader(library->IsSupportShader());
    options->SetShowShadow(library->IsSupportShader() && library->IsSupportShadow());
    view.CreateScene(QString(), nullptr, false, false);
    Tessaline::Camera* camera = view.GetMainCamera();
    camera->SetTransform(kRoadEye, kRoadCentre, vec3(0.0f, 1.0f, 0.0f));

    const auto samples =
        static_cast<unsigned>(Tessaline::GraphicOptions::GetInstance()->GetNumberOfSamples());
    std::unique_ptr<Tessaline::TSFrmaeBufferObject> target(
        view.CreateSampledFramebuffer(static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      samples, 1, true, false, false));
    if (!target) {
        error = QStringLiteral("no off-screen frame buffer of %1 x %2").arg(width).arg(height);
        return false;
    }
    view.SetGLFunctionDefault();
    view.SceneGraph::Render(static_cast<unsigned>(width), static_cast<unsigned>(height),
                            target.get());
    target->Blit();
    const QString picture = QDir(context.outputFolder).filePath(QLatin1String(kPictureName));
    const bool saved = SaveOpaquePicture(*target, width, height, picture);

    std::vector<Tessaline::Light*> lights;
    view.GetLights(lights);
    figures.insert(QStringLiteral("picture"), QLatin1String(kPictureName));
    figures.insert(QStringLiteral("picture_saved"), saved);
    figures.insert(QStringLiteral("frame_drawn"), view.IsFrameDrawn());
    figures.insert(QStringLiteral("scene_programs"), CountScenePrograms());
    figures.insert(QStringLiteral("scene_program_ready"),
                   zaz::glShaderManager::GetInstance() &&
                       zaz::glShaderManager::GetInstance()->getShader(0) != nullptr);
    figures.insert(QStringLiteral("shadow_map_side"), ShadowMapSide(view));
    figures.insert(QStringLiteral("lights"), static_cast<int>(lights.size()));
    figures.insert(QStringLiteral("lights_in_use"), static_cast<int>(view.GetOnLightCount()));
    figures.insert(QStringLiteral("background_picture"),
                   view.GetBackgroundImage()
                       ? QFileInfo(view.GetBackgroundImage()->GetRealImageFilePath()).fileName()
                       : QString());
    figures.insert(QStringLiteral("environment_maps"),
                   view.GetDiffuseEnvironmentMap() && view.GetSpecularEnvironmentMap() &&
                       view.GetDiffuseEnvironmentMap()->GetGLTextureID() != 0 &&
                       view.GetSpecularEnvironmentMap()->GetGLTextureID() != 0);
    figures.insert(QStringLiteral("floor_height"), static_cast<double>(view.GetFloorHeight()));
    figures.insert(QStringLiteral("probe_floor"), PixelOf(*camera, kFloorProbe, height));
    figures.insert(QStringLiteral("probe_axis"), PixelOf(*camera, kAxisProbe, height));
    figures.insert(QStringLiteral("probe_background"),
                   QJsonArray{width / 2, 8}); // above the floor's horizon
    figures.insert(QStringLiteral("gl_error"), static_cast<int>(glGetError()));
    if (!saved) {
        error = QStringLiteral("cannot write %1").arg(picture);
        return false;
    }
    return true;
}

} // namespace

bool RunScene3DStage(RoadStageContext& context, RoadStageResult& result)
{
    HostSession& session = context.session;
    if (!session.IsStarted()) {
        result.error = QStringLiteral("the host is not started");
        return false;
    }
    // The view lives for this stage: its GL objects and its hold on the registry's items go
    // before the library shuts down.
    auto view = std::make_unique<HostView3D>(session.GetGLContext());
    const bool ok = DrawEmptyScene(context, *view, result.figures, result.error);
    view->MakeCurrent();
    view->FinalizeShaders_();
    view->FinalizeShadowFramebuffer_();
    view.reset();
    return ok;
}
