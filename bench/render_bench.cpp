// Frames per second of a garment-sized material shape drawn with the scene program (PBR
// vertex stage with the 1.30 fragment stage, or 1.20 before OpenGL 3) into a 1024 x 768
// frame buffer with colour and depth, with vertex buffer objects on and off. The shape is
// a draped sheet of 20,000 or 200,000 triangles wearing the default material; every frame
// the material shape draws itself as a frame of the 3D window does: its render shape hands
// over positions and normals and each material mesh draws its index mesh. Each frame ends
// with glFinish, so the time is the GPU's too. Runs under Xvfb (Mesa's llvmpipe):
// QT_QPA_PLATFORM=xcb xvfb-run -a ...

#include "core/gl/DefineExternVariables.h"
#include "core/gl/OpenGLCheck.h"
#include "gui/ViewBase.h"
#include "material/Texture.h"
#include "mathsim/vec3.h"
#include "render/Framebuffer.h"
#include "render/GraphicOptions.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "render/ShaderSources.h"
#include "render/Shape.h"
#include "render/Texture2DDescription.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <benchmark/benchmark.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtWidgets/QApplication>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kCell = 2.0f;

// The view whose context is the benchmark's.
class BenchView : public Tessaline::ViewBase {
  public:
    BenchView(QOpenGLContext* context, QSurface* surface) : m_Context(context), m_Surface(surface)
    {
    }
    bool MakeCurrent() const override { return m_Context->makeCurrent(m_Surface); }

  private:
    QOpenGLContext* m_Context;
    QSurface* m_Surface;
};

struct GLSetup {
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<BenchView> view;
    std::unique_ptr<Tessaline::Framebuffer> framebuffer;
    zaz::glShader* sceneProgram = nullptr;
    GLint textureUnits = 0;
    bool ready = false;
};

// Made in main after the application and gone before it.
std::unique_ptr<GLSetup>& TheGLHolder()
{
    static std::unique_ptr<GLSetup> gl;
    return gl;
}

GLSetup& TheGL()
{
    return *TheGLHolder();
}

// Whether the frame shows the sheet at the centre of the frame buffer.
bool CentreIsDrawn()
{
    unsigned char pixel[4] = {};
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The clear colour is 0.2 grey (51).
    return pixel[0] != 51 || pixel[1] != 51 || pixel[2] != 51;
}

bool SetUpGL()
{
    GLSetup& gl = TheGL();
    if (!gl.context.create())
        return false;
    gl.surface.setFormat(gl.context.format());
    gl.surface.create();
    if (!gl.context.makeCurrent(&gl.surface) || !Tessaline::IsSupportedOpenGL())
        return false;
    Tessaline::DefineExternVariables::GetInstance()->QueryOpenGLCapabilities();
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &gl.textureUnits);
    gl.view = std::make_unique<BenchView>(&gl.context, &gl.surface);
    gl.framebuffer = std::make_unique<Tessaline::Framebuffer>(gl.view.get());
    gl.framebuffer->AddColorAttachment(new Tessaline::Texture(
        Tessaline::Texture2DDescription(kWidth, kHeight, Tessaline::TEXTURE_FORMAT_RGBA8), 0, 0));
    gl.framebuffer->SetDepthAttachment(
        new Tessaline::Texture(Tessaline::Texture2DDescription(
                                   kWidth, kHeight, Tessaline::TEXTURE_FORMAT_DEPTH_COMPONENT24),
                               0, 0));
    gl.framebuffer->Bind();
    gl.framebuffer->Clean();
    if (gl.context.functions()->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    zaz::glShaderManager::CreateInstance();
    const bool glsl130 = gl.context.format().majorVersion() >= 3;
    gl.sceneProgram = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::PbrVertexShader, glsl130 ? zaz::PbrFragmentShaderV130 : zaz::PbrFragmentShaderV120);
    gl.ready = gl.sceneProgram != nullptr;
    // Errors left by the capability queries are not the drawing's.
    while (glGetError() != GL_NO_ERROR) {
    }
    return gl.ready;
}

// A draped sheet of columns x rows squares, two triangles each, in millimetres.
std::unique_ptr<Tessaline::Shape> MakeSheet(int columns, int rows)
{
    std::vector<vec3> positions;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float x = c * kCell;
            const float y = r * kCell;
            positions.emplace_back(x, y, 40.0f * std::sin(x * 0.02f) * std::cos(y * 0.015f));
        }
    }
    const auto vertex = [columns](int c, int r) { return unsigned(r * (columns + 1) + c); };
    std::vector<unsigned int> indices;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            indices.insert(indices.end(), {vertex(c, r), vertex(c + 1, r), vertex(c + 1, r + 1)});
            indices.insert(indices.end(), {vertex(c, r), vertex(c + 1, r + 1), vertex(c, r + 1)});
        }
    }
    auto shape = std::make_unique<Tessaline::Shape>();
    shape->Create(static_cast<int>(positions.size()), positions.data(), nullptr, nullptr,
                  {static_cast<unsigned int>(indices.size())}, {indices.data()});
    return shape;
}

void SetSceneView(int columns, int rows)
{
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, columns * kCell, 0, rows * kCell, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHT0);
    const GLfloat lightFromAbove[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightFromAbove);
    glColor4f(0.8f, 0.5f, 0.3f, 1.0f);
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
}

void DrawFrame(Tessaline::MatShape& object, zaz::glShader& program)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.begin();
    program.SetShadowMap(false);
    // Samplers of different kinds may not share a unit.
    program.setUniform1i("sDiffuseEnvironmentMap", TheGL().textureUnits - 2);
    program.setUniform1i("sSpecularEnvironmentMap", TheGL().textureUnits - 3);
    program.setUniform1i("bUseLight", 1);
    program.setUniform1i("uLightCount", 1);
    program.setUniform2f("m_ScreenSize", float(kWidth), float(kHeight));
    object.Render(Tessaline::SceneObject::RENDER_OPAQUE_OBJECTS, &program);
    program.end();
    glFinish();
}

// Builds the sheet under the current buffer option and times its frames.
void TimeFrames(benchmark::State& state, int columns, int rows, zaz::glShader& program)
{
    std::unique_ptr<Tessaline::Shape> shape = MakeSheet(columns, rows);
    Tessaline::MatShape object(shape.get(), nullptr, false);
    SetSceneView(columns, rows);
    DrawFrame(object, program); // the first upload stays outside the timing
    if (!CentreIsDrawn()) {
        state.SkipWithError("the sheet was not drawn");
        return;
    }
    for (auto _ : state)
        DrawFrame(object, program);
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("OpenGL error while drawing");
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = 2.0 * columns * rows;
}

// Arguments: squares per row, rows, VBOs (1) or client arrays (0).
void BM_SceneProgramFrame(benchmark::State& state)
{
    GLSetup& gl = TheGL();
    if (!gl.ready) {
        state.SkipWithError("no OpenGL context or the scene program did not link");
        return;
    }
    // The shape's buffers are made and freed under the option it was built with.
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(state.range(2) != 0);
    TimeFrames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
               *gl.sceneProgram);
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(false);
}

// 100 x 100 and 400 x 250 squares: 20,000 and 200,000 triangles.
BENCHMARK(BM_SceneProgramFrame)
    ->ArgNames({"columns", "rows", "vbo"})
    ->Args({100, 100, 1})
    ->Args({100, 100, 0})
    ->Args({400, 250, 1})
    ->Args({400, 250, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TheGLHolder() = std::make_unique<GLSetup>();
    if (!SetUpGL())
        std::fprintf(stderr, "render_bench: no OpenGL context or scene program\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The frame buffer goes while its context is current, before the application.
    GLSetup& gl = TheGL();
    gl.framebuffer.reset();
    gl.view.reset();
    zaz::glShaderManager::DestroyInstance();
    Tessaline::Library::DestroyAllInstances();
    gl.context.doneCurrent();
    TheGLHolder().reset();
    return 0;
}
