// SceneGraph: GL set-up, capability checks, shader programs and the shadow map.
#include "scenegraph/SceneGraph.h"

#include "avatar/Avatar.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "gui/ViewBase.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "mathsim/MatrixFunctions.h"
#include "registry/Library.h"
#include "render/Framebuffer.h"
#include "render/GLSLSupport.h"
#include "render/GraphicOptions.h"
#include "render/ShaderSources.h"
#include "render/TSFrmaeBufferObject.h"
#include "render/Texture2DDescription.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"
#include "scenegraph/Camera.h"
#include "scenegraph/Light.h"

#include <GL/glew.h>

#include <GL/glu.h>

namespace Tessaline {

namespace {

// The programs of the 3D window by id, in build order. Program 0 takes its fragment stage
// by the GL version (the text for GL 3 and later, else the GLSL 1.20 one).
struct SceneProgramSources {
    zaz::ShaderType id;
    const char* const* vertex;
    const char* const* fragment;
};

constexpr SceneProgramSources kSceneProgramTable[] = {
    {0, &zaz::PbrVertexShader, nullptr},
    {5, &zaz::BakeNormalMapVertexShader, &zaz::BakeNormalMapFragmentShader},
    {6, &zaz::BakePositionVertexShader, &zaz::BakePositionFragmentShader},
    {7, &zaz::BakeAmbientOcclusionVertexShader, &zaz::BakeAmbientOcclusionFragmentShader},
    {9, &zaz::BlurVertexShader, &zaz::BlurFragmentShader},
    {10, &zaz::BlurVertexShader, &zaz::ConvertEquiToCubeFragmentShader},
    {11, &zaz::BlurVertexShader, &zaz::ConvertFloat32ToRGBEPNGFragmentShader},
    {1, &zaz::OverLayVertexShader, &zaz::OverLayFragmentShader},
    {3, &zaz::Default2DVSShader, &zaz::Default2DFSShader},
    {2, &zaz::TSVertexShader, &zaz::TSFragmentShaderForCartoon},
    {4, &zaz::RectangleVertexShader, &zaz::RectangleFragmentShader},
    {12, &zaz::TSVertexShader, &zaz::SimpleSolidColorFragmentShader},
    {8, &zaz::BakePatternToPBRVertexShader, &zaz::BakePatternToPBRFragmentShader},
};
constexpr zaz::ShaderType kLastSceneProgramId = 12;
// The programs without which shaders count as unavailable.
constexpr zaz::ShaderType kRequiredSceneProgramIds[] = {0, 2, 3, 4};

constexpr unsigned kLargestShadowMapSide = 4096;
constexpr unsigned kSmallestHalvedShadowMapSide = 66;
constexpr float kShadowBoxHalfSide = 1500.0f;
constexpr float kShadowBoxNear = 2000.0f;
constexpr float kShadowBoxFar = 7000.0f;
constexpr float kShadowCompareFailValue = 0.5f;
constexpr GLenum kShadowCompareFailValueArb = 0x80BF; // GL_TEXTURE_COMPARE_FAIL_VALUE_ARB

bool HasGLExtension(const char* name)
{
    return glewIsSupported(name) == GL_TRUE;
}

QString GLStringText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? QString::fromLatin1(text) : QString();
}

void ReleaseAllSceneProgramsIfManaged()
{
    zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    if (!manager)
        return;
    for (zaz::ShaderType id = 0; id <= kLastSceneProgramId; ++id)
        manager->free(id);
}

// The shadow box, multiplied onto the current matrix.
void MultShadowBox()
{
    glOrtho(-kShadowBoxHalfSide, kShadowBoxHalfSide, -kShadowBoxHalfSide, kShadowBoxHalfSide,
            kShadowBoxNear, kShadowBoxFar);
}

// The view from the light towards the avatar's reference position (the origin without
// avatar), multiplied onto the current matrix.
void MultShadowView(const Light* light)
{
    const Avatar* avatar = Library::HasInstance() ? Library::GetInstance()->GetAvatar() : nullptr;
    const vec3 centre = avatar ? avatar->GetCurrentPosition() : vec3(0.0f, 0.0f, 0.0f);
    const vec3 eye = (light ? light->GetPosition() : vec3(0.0f, 0.0f, 0.0f)) + centre;
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0.0, 1.0, 0.0);
}

void SetShadowMapSampling(const Texture& depth)
{
    const Image* image = depth.GetImage();
    if (!image)
        return;
    image->CreateGLTextureIfNotCreated();
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, image->GetGLTextureID());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (HasGLExtension("GL_ARB_shadow_ambient"))
        glTexParameterf(GL_TEXTURE_2D, kShadowCompareFailValueArb, kShadowCompareFailValue);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

unsigned ShadowDepthTextureName(const Framebuffer& framebuffer)
{
    Texture* depth = nullptr;
    framebuffer.GetDepthAttachment(depth);
    return depth && depth->GetImage() ? depth->GetImage()->GetGLTextureID() : 0;
}

unsigned ShadowDepthTextureSide(const Framebuffer& framebuffer)
{
    Texture* depth = nullptr;
    framebuffer.GetDepthAttachment(depth);
    return depth && depth->GetImage() ? static_cast<unsigned>(depth->GetImage()->GetWidth()) : 0;
}

} // namespace

void SceneGraph::InitGL(bool warn)
{
    auto* view = dynamic_cast<ViewBase*>(this);
    tsAssert(view && view->MakeCurrent(), __FILE__, __LINE__);
    glewExperimental = GL_TRUE;
    glewInit();
    // glewInit may leave an error behind on core-less contexts; it is not the caller's.
    while (glGetError() != GL_NO_ERROR) {
    }
    DefineExternVariables::GetInstance()->QueryOpenGLCapabilities();
    SetGLFunctionDefault();
    glFrontFace(GL_CCW);
    glEnable(GL_SCISSOR_TEST);
    Library::GetInstance()->InitializeSystemSupports(this, warn);
}

void SceneGraph::SetGLFunctionDefault()
{
    if (m_bTransparentBackground)
        glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    else
        glClearColor(m_BackgroundColor.x, m_BackgroundColor.y, m_BackgroundColor.z,
                     m_BackgroundColor.w);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const GraphicOptions* options = GraphicOptions::GetInstance();
    if (options->GetUseShader() && options->GetUsePreMultipliedAlpha())
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.01f);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    zaz::CheckGLError(__FILE__, __LINE__);
}

void SceneGraph::CheckShaderAvailable(bool& available)
{
    available = false;
    if (!HasGLExtension("GL_ARB_shader_objects"))
        return;
    InitializeShaders_();
    zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    available = manager != nullptr;
    for (zaz::ShaderType id : kRequiredSceneProgramIds)
        available = available && manager->getShader(id) != nullptr;
    FinalizeShaders_();
}

void SceneGraph::CheckShadowAvailable(bool& available)
{
    available = false;
    if (!HasGLExtension("GL_ARB_framebuffer_object"))
        return;
    InitializeShaders_();
    InitializeShadowFramebuffer_();
    available = m_pShadowFramebuffer != nullptr;
    FinalizeShaders_();
    FinalizeShadowFramebuffer_();
}

void SceneGraph::CheckFBOAvailable(bool& available)
{
    available = false;
    auto* view = dynamic_cast<ViewBase*>(this);
    if (!HasGLExtension("GL_ARB_framebuffer_object") || !view)
        return;
    const auto samples = static_cast<unsigned>(GraphicOptions::GetInstance()->GetNumberOfSamples());
    TSFrmaeBufferObject* probe =
        view->CreateSampledFramebuffer(1, 1, samples, 1, true, false, false);
    available = probe != nullptr;
    delete probe;
    FinalizeShaders_();
}

void SceneGraph::CheckVertexBufferAvailable(bool& available)
{
    available = HasGLExtension("GL_ARB_vertex_buffer_object");
}

QString SceneGraph::GetGLVendor()
{
    return GLStringText(GL_VENDOR);
}

bool SceneGraph::IsIntelGPU()
{
    return GetGLVendor().contains(QLatin1String("intel"), Qt::CaseInsensitive);
}

bool SceneGraph::IsNotIntelGraphics()
{
    return !GetGLVendor().contains(QLatin1String("intel"), Qt::CaseInsensitive) &&
           !GLStringText(GL_RENDERER).contains(QLatin1String("intel"), Qt::CaseInsensitive);
}

void SceneGraph::InitializeShaders_()
{
    zaz::glShaderManager::CreateInstance();
    zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    const bool modernGL = DefineExternVariables::GetInstance()->m_GLMajorVersion > 2;
    for (const SceneProgramSources& sources : kSceneProgramTable) {
        if (manager->getShader(sources.id))
            continue;
        const char* fragment = sources.fragment ? *sources.fragment
                               : modernGL       ? zaz::PbrFragmentShaderV130
                                                : zaz::PbrFragmentShaderV120;
        zaz::glShader* program = manager->loadfromMemory(*sources.vertex, fragment);
        if (!program)
            continue;
        program->shaderType = sources.id;
        if (sources.id == 0)
            glEnable(GL_VERTEX_PROGRAM_TWO_SIDE);
    }
    m_bFrameDrawn = false;
    zaz::CheckGLError(__FILE__, __LINE__);
}

void SceneGraph::FinalizeShaders_()
{
    ReleaseAllSceneProgramsIfManaged();
}

void SceneGraph::InitializeShadowFramebuffer_()
{
    if (m_pShadowFramebuffer)
        return;
    auto* view = dynamic_cast<ViewBase*>(this);
    for (unsigned side = kLargestShadowMapSide;; side /= 2) {
        Texture* depth =
            new Texture(Texture2DDescription(side, side, TEXTURE_FORMAT_DEPTH_COMPONENT16), 0, 0);
        ConvertValidTexture(depth);
        if (depth)
            SetShadowMapSampling(*depth);
        Framebuffer* framebuffer = view && depth ? view->CreateFramebuffer() : nullptr;
        if (view && !framebuffer) {
            delete depth;
            break;
        }
        if (framebuffer) {
            framebuffer->SetDepthAttachment(depth);
            framebuffer->Bind();
            framebuffer->Clean();
            const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
            Framebuffer::UnBind();
            if (status == GL_FRAMEBUFFER_COMPLETE) {
                m_pShadowFramebuffer = framebuffer;
                break;
            }
            delete framebuffer;
        } else {
            delete depth;
        }
        if (side < kSmallestHalvedShadowMapSide)
            break;
    }
    zaz::CheckGLError(__FILE__, __LINE__);
    while (glGetError() != GL_NO_ERROR) {
    }
}

void SceneGraph::FinalizeShadowFramebuffer_()
{
    delete m_pShadowFramebuffer;
    m_pShadowFramebuffer = nullptr;
}

Light* SceneGraph::GetShadowLight() const
{
    if (!m_pRoot)
        return nullptr;
    for (Transformer* child : m_pRoot->GetChildren()) {
        auto* light = dynamic_cast<Light*>(child);
        if (light && light->IsUse() && light->IsLightShadow())
            return light;
    }
    return nullptr;
}

void SceneGraph::DrawObjectsFromLight()
{
    if (!m_pShadowFramebuffer)
        return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.5f, 10.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const auto side = static_cast<GLsizei>(ShadowDepthTextureSide(*m_pShadowFramebuffer));
    glViewport(0, 0, side, side);
    glScissor(0, 0, side, side);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    MultShadowBox();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    MultShadowView(GetShadowLight());
    RenderSceneForShadow();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPopAttrib();
}

void SceneGraph::RenderSceneForShadow()
{
    glPushAttrib(GL_CURRENT_BIT);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderSceneObjects(SceneObject::RENDER_SHADOW_MAP, nullptr);
    glPopAttrib();
}

bool SceneGraph::BeforeDrawWithShadow(bool stereo, bool rightEye)
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + variables->m_MaxTextureCoords - 1));
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(0.5f, 0.5f, 0.5f);
    glScalef(0.5f, 0.5f, 0.5f);
    MultShadowBox();
    MultShadowView(GetShadowLight());
    // Eye coordinates back to world coordinates.
    if (m_pMainCamera) {
        const mat4 eyeToWorld = stereo ? m_pMainCamera->GetStereoMatrix(!rightEye)
                                       : invert_rot_trans(m_pMainCamera->GetMatrix());
        glMultMatrixf(eyeToWorld.data());
    }
    glMatrixMode(GL_MODELVIEW);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + variables->m_ShadowMapUnit));
    glBindTexture(GL_TEXTURE_2D,
                  m_pShadowFramebuffer ? ShadowDepthTextureName(*m_pShadowFramebuffer) : 0);
    glActiveTexture(GL_TEXTURE0);
    zaz::CheckGLError(__FILE__, __LINE__);
    return true;
}

bool SceneGraph::AfterDrawWithShadow()
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + variables->m_ShadowMapUnit));
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    zaz::CheckGLError(__FILE__, __LINE__);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    zaz::CheckGLError(__FILE__, __LINE__);
    return true;
}

} // namespace Tessaline
