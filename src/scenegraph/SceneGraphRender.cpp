// SceneGraph: one frame of the 3D window and its passes.
#include "scenegraph/SceneGraph.h"

#include "avatar/Avatar.h"
#include "core/gl/DefineExternVariables.h"
#include "material/CubeMapTexture.h"
#include "material/Texture.h"
#include "registry/Library.h"
#include "render/Framebuffer.h"
#include "render/GLSLSupport.h"
#include "render/GraphicOptions.h"
#include "render/TSFrmaeBufferObject.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "scenegraph/Light.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <cstdio>
#include <vector>

namespace Tessaline {

namespace {

constexpr zaz::ShaderType kPhysicallyBasedProgramId = 0;
constexpr zaz::ShaderType kCartoonProgramId = 2;
// The background picture lies just beyond the near plane.
constexpr float kBackgroundDepthOffset = 0.0001f;

zaz::glShader* FindSceneProgram(zaz::ShaderType id)
{
    zaz::glShaderManager* manager = zaz::glShaderManager::GetInstance();
    return manager ? manager->getShader(id) : nullptr;
}

void BindFrameTarget(TSFrmaeBufferObject* target)
{
    if (target)
        target->Bind();
    else
        Framebuffer::UnBind();
}

void BindCubeMapOnUnit(int unit, const CubeMapTexture* cubeMap)
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap ? cubeMap->GetGLTextureID() : 0);
    glActiveTexture(GL_TEXTURE0);
}

// The follow-avatar view: in front of the avatar, a little above, tilted down and turned
// to its side.
void PlaceCameraBesideAvatar(Camera& camera)
{
    const Avatar* avatar = Library::HasInstance() ? Library::GetInstance()->GetAvatar() : nullptr;
    const vec3 centre = avatar ? avatar->GetCurrentPosition() : vec3(0.0f, 0.0f, 0.0f);
    camera.SetPosition(vec3(0.0f, 1300.0f, centre.z + 3600.0f));
    camera.SetRotation(vec3(1.0f, 0.0f, 0.0f), -0.08f);
    camera.Rotate(0.7f, centre, vec3(0.0f, 1.0f, 0.0f));
}

void SetGateColour()
{
    const vec4& c = ColorAndStyle::GetInstance()->CAMERA_RESOLUTIONGATE_GUIDELINE_COLOR;
    glColor4f(c.x, c.y, c.z, c.w);
}

void DrawGateQuad(float x0, float y0, float x1, float y1, float z)
{
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
}

int MaxFixedFunctionLights()
{
    GLint count = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &count);
    return count;
}

} // namespace

zaz::glShader* SceneGraph::GetSceneProgram() const
{
    if (!GraphicOptions::GetInstance()->GetUseShader())
        return nullptr;
    return FindSceneProgram(m_bCartoonRendering ? kCartoonProgramId : kPhysicallyBasedProgramId);
}

bool SceneGraph::IsShadowedFrame() const
{
    const GraphicOptions* options = GraphicOptions::GetInstance();
    return options->GetUseShader() && options->GetShowShadow() && GetShadowLight() != nullptr;
}

void SceneGraph::Render(unsigned int width, unsigned int height)
{
    Render(width, height, nullptr);
}

void SceneGraph::Render(unsigned int width, unsigned int height, TSFrmaeBufferObject* target)
{
    const bool shadowed = IsShadowedFrame();
    if (GraphicOptions::GetInstance()->GetUseShader())
        InitializeShaders_();
    else
        FinalizeShaders_();
    if (shadowed) {
        InitializeShadowFramebuffer_();
        if (m_pShadowFramebuffer) {
            m_pShadowFramebuffer->Bind();
            m_pShadowFramebuffer->Clean();
            DrawObjectsFromLight();
        }
    } else {
        FinalizeShadowFramebuffer_();
    }

    if (m_pRoot && m_pRoot->GetChildCount() > 0 && m_pMainCamera) {
        if (m_bFollowAvatarView)
            PlaceCameraBesideAvatar(*m_pMainCamera);
        BindFrameTarget(target);
        if (m_bTransparentBackground) {
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        } else {
            vec4 clear = m_BackgroundColor;
            const GraphicOptions* options = GraphicOptions::GetInstance();
            if (options->GetUseShader() && options->GetUsePreMultipliedAlpha()) {
                clear.x *= clear.w;
                clear.y *= clear.w;
                clear.z *= clear.w;
            }
            glClearColor(clear.x, clear.y, clear.z, clear.w);
        }
        glClearDepth(1.0);

        const auto windowWidth = static_cast<float>(width);
        const auto windowHeight = static_cast<float>(height);
        if (m_bScreenCaptureMode) {
            float w = windowWidth;
            float h = windowHeight;
            AdjustScreenForRatio(w, h, windowWidth, windowHeight);
            int x = 0;
            int y = 0;
            if (m_bCenterCaptureViewport) {
                x = static_cast<int>(windowWidth * 0.5f - w * 0.5f);
                y = static_cast<int>(windowHeight * 0.5f - h * 0.5f);
            }
            m_pMainCamera->SetWindowSize(x, y, static_cast<int>(w), static_cast<int>(h));
        } else {
            m_pMainCamera->SetWindowSize(0, 0, static_cast<int>(width), static_cast<int>(height));
        }
        m_pMainCamera->LoadProjection(false, true, true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (!m_bTransparentBackground)
            RenderBackgroundTexture();
        RenderScene(windowWidth, windowHeight, target);
        RenderResolutionGate();
    }

    glActiveTexture(static_cast<GLenum>(
        GL_TEXTURE0 + DefineExternVariables::GetInstance()->m_SeamPuckeringNormalUnit));
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_RECTANGLE, 0);
    glActiveTexture(GL_TEXTURE0);
    zaz::CheckGLError(__FILE__, __LINE__);
}

void SceneGraph::AdjustScreenForRatio(float& width, float& height, float windowWidth,
                                      float windowHeight) const
{
    if (windowWidth > m_CaptureWidth && windowHeight > m_CaptureHeight) {
        width = m_CaptureWidth;
        height = m_CaptureHeight;
        return;
    }
    if ((width == m_CaptureWidth && height == m_CaptureHeight) || m_CaptureWidth <= 0.0f ||
        m_CaptureHeight <= 0.0f)
        return;
    height = m_CaptureHeight / m_CaptureWidth * width;
    if (height > windowHeight) {
        height = windowHeight;
        width = m_CaptureWidth / m_CaptureHeight * windowHeight;
    }
}

void SceneGraph::RenderBackgroundTexture()
{
    if (!m_bShowBackgroundImage || !m_pMainCamera)
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    if (m_pBackgroundImage) {
        glEnable(GL_TEXTURE_2D);
        m_pBackgroundImage->Render(0, nullptr);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    // An explicit frustum is covered by its near-plane extents.
    float left = -m_pMainCamera->GetHalfWidth();
    float right = m_pMainCamera->GetHalfWidth();
    float bottom = -m_pMainCamera->GetHalfHeight();
    float top = m_pMainCamera->GetHalfHeight();
    if (m_bCustomBackgroundRect) {
        left = m_CustomBackgroundLeft;
        right = m_CustomBackgroundRight;
        bottom = m_CustomBackgroundBottom;
        top = m_CustomBackgroundTop;
    }
    const float overScan = m_pMainCamera->GetOverScanValue();
    const float offsetX = m_pMainCamera->GetXFilmOffsetReal();
    const float offsetY = m_pMainCamera->GetYFilmOffsetReal();
    left = left * overScan + offsetX;
    right = right * overScan + offsetX;
    bottom = bottom * overScan + offsetY;
    top = top * overScan + offsetY;
    const float z = -kBackgroundDepthOffset - m_pMainCamera->GetNearPlane();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(left, bottom, z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(right, bottom, z);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(right, top, z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(left, top, z);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
}

void SceneGraph::RenderResolutionGate()
{
    if (!m_pMainCamera || !m_pMainCamera->GetShowResolutionGate())
        return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    const float z = -kBackgroundDepthOffset - m_pMainCamera->GetNearPlane();
    const float hw = m_pMainCamera->GetHalfWidth();
    const float hh = m_pMainCamera->GetHalfHeight();
    const float s = m_pMainCamera->GetOverScanValue();
    const float ox = m_pMainCamera->GetXFilmOffsetReal();
    const float oy = m_pMainCamera->GetYFilmOffsetReal();
    const float g =
        m_ResolutionGateHeight != 0.0f ? m_ResolutionGateWidth / m_ResolutionGateHeight * hh : hw;
    // Gate and visible rectangles: x0 < x1 < x2 < x3 and y0 < y1 < y2 < y3, the gate
    // being the inner pair.
    const float x[4] = {ox - hw * s, ox - g, ox + g, ox + hw * s};
    const float y[4] = {oy - hh * s, oy - hh, oy + hh, oy + hh * s};
    if (m_pMainCamera->IsUseGateMask()) {
        glColor4f(0.45f, 0.45f, 0.45f, 0.5f);
        glBegin(GL_QUADS);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (row != 1 || column != 1)
                    DrawGateQuad(x[column], y[row], x[column + 1], y[row + 1], z);
        glEnd();
    }
    glLineWidth(1.0f);
    SetGateColour();
    glBegin(GL_LINE_LOOP);
    glVertex3f(x[1], y[1], z);
    glVertex3f(x[2], y[1], z);
    glVertex3f(x[2], y[2], z);
    glVertex3f(x[1], y[2], z);
    glEnd();
    glPopAttrib();
}

void SceneGraph::RenderScene(float width, float height, TSFrmaeBufferObject* target)
{
    const bool shadowed = IsShadowedFrame() && m_pShadowFramebuffer;
    zaz::glShader* shader = GetSceneProgram();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_pMainCamera->LoadMatrix(false, true, true);
    if (shadowed)
        BeforeDrawWithShadow(false, false);
    BindFrameTarget(target);
    RenderScene(width, height);
    m_bFrameDrawn = true;
    if (shadowed)
        AfterDrawWithShadow();
    if (!m_bRenderGarmentAndAvatarOnly)
        m_pRoot->RenderAdditional(m_bCartoonRendering, m_pMainCamera, shader != nullptr);
    glPopAttrib();
    zaz::CheckGLError(__FILE__, __LINE__);
}

void SceneGraph::SetSceneProgramUniforms(zaz::glShader* shader, float width, float height)
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    shader->setUniform1i("bUseLight", 1);
    shader->setUniform1i("bUseDoubleSidedLighting", m_bDoubleSidedLighting ? 1 : 0);
    shader->setUniform1i("bUsePreMultipliedAlpha",
                         GraphicOptions::GetInstance()->GetUsePreMultipliedAlpha() ? 1 : 0);
    shader->SetShadowMap(IsShadowedFrame() && m_pShadowFramebuffer);
    shader->setUniform1f("cameraNear", m_pMainCamera->GetNearPlane());
    shader->setUniform1f("cameraFar", m_pMainCamera->GetFarPlane());
    shader->setUniform2f("m_ScreenSize", width, height);
    shader->ResetTextureUnits();
    const mat4 cameraWorld = m_pMainCamera->GetLocalToWorldMatrix();
    shader->setUniformMatrix4fv("matCameraWorld", 1, false, cameraWorld.data());
    std::vector<Light*> lights;
    GetLights(lights);
    shader->setUniform1f("m_EnvironmentAngle", lights.empty() ? 0.0f : lights.front()->GetAngle());
    shader->setUniform1f("m_EnvironmentLightIntensityScale",
                         lights.empty() ? 1.0f : lights.front()->GetIntensity());
    // The samplers keep their reserved units even while their maps are missing: a cube or
    // occlusion sampler left on unit 0 beside the material's 2D samplers would make every
    // draw call of the program fail.
    shader->setUniform1i("sAmbientOcclusionMap", variables->m_SpareTextureUnit);
    shader->setUniform1i("sDiffuseEnvironmentMap", variables->m_DiffuseEnvironmentUnit);
    shader->setUniform1i("sSpecularEnvironmentMap", variables->m_SpecularEnvironmentUnit);
    if (m_pDiffuseEnvironmentMap) {
        BindCubeMapOnUnit(variables->m_DiffuseEnvironmentUnit, m_pDiffuseEnvironmentMap);
        shader->setUniform1i("bUseDiffuseEnvironmentMap", 1);
    }
    if (m_pSpecularEnvironmentMap) {
        BindCubeMapOnUnit(variables->m_SpecularEnvironmentUnit, m_pSpecularEnvironmentMap);
        shader->setUniform1i("bUseSpecularEnvironmentMap", 1);
    }
}

void SceneGraph::ReleaseSceneProgramUnits(zaz::glShader* shader)
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + variables->m_SpareTextureUnit));
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    shader->setUniform1i("bUseAmbientOcclusion", 0);
    if (m_pDiffuseEnvironmentMap) {
        BindCubeMapOnUnit(variables->m_DiffuseEnvironmentUnit, nullptr);
        shader->setUniform1i("bUseDiffuseEnvironmentMap", 0);
    }
    if (m_pSpecularEnvironmentMap) {
        BindCubeMapOnUnit(variables->m_SpecularEnvironmentUnit, nullptr);
        shader->setUniform1i("bUseSpecularEnvironmentMap", 0);
    }
}

void SceneGraph::RenderSceneObjects(int mode, zaz::glShader* shader)
{
    m_pRoot->Render(static_cast<SceneObject::TransparentObjectRenderMode>(mode), shader);
}

void SceneGraph::RenderScene(float width, float height)
{
    zaz::glShader* shader = GetSceneProgram();
    if (shader) {
        shader->begin();
        SetSceneProgramUniforms(shader, width, height);
    }
    RenderLight(shader);
    RenderSceneObjects(SceneObject::RENDER_OPAQUE_OBJECTS, shader);
    if (shader) {
        shader->setUniform1i("bUseLight", 0);
        shader->ResetTextureUnits();
    }
    if (IsShadowedFrame() && m_pShadowFramebuffer)
        RenderFloor();
    if (IsShowGrid()) {
        if (shader)
            shader->end();
        Render3DGrid();
        if (shader)
            shader->begin();
    }
    if (shader)
        shader->setUniform1i("bUseLight", 1);

    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    RenderSceneObjects(SceneObject::RENDER_TRANSPARENT_OBJECTS, shader);
    glPopAttrib();

    if (shader) {
        ReleaseSceneProgramUnits(shader);
        shader->end();
    }
}

void SceneGraph::RenderLight(zaz::glShader* shader)
{
    // The fixed-function pipeline has a limited number of lights; those beyond it take no
    // part in the frame, and the clamping is reported once per change of the count.
    const int limit = MaxFixedFunctionLights();
    int index = 0;
    int shadowIndex = -1;
    int inUse = 0;
    for (Transformer* child : m_pRoot->GetChildren()) {
        const auto* light = dynamic_cast<const Light*>(child);
        if (!light || !light->IsUse())
            continue;
        ++inUse;
        if (index >= limit)
            continue;
        light->Render(index, m_pMainCamera);
        if (light->IsLightShadow())
            shadowIndex = index;
        ++index;
    }
    if (inUse > limit && inUse != m_ReportedClampedLightCount)
        std::fprintf(stderr,
                     "The scene has %d lights in use; only the first %d light the 3D window.\n",
                     inUse, limit);
    m_ReportedClampedLightCount = inUse > limit ? inUse : 0;
    if (shader) {
        shader->setUniform1i("uLightCount", index);
        shader->setUniform1i("uShadowLightIndex", shadowIndex);
    }
}

void SceneGraph::RenderFloor()
{
    if (!m_bShowFloor)
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-m_FloorHalfWidth, m_FloorHeight, m_FloorNearZ);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(m_FloorHalfWidth, m_FloorHeight, m_FloorNearZ);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(m_FloorHalfWidth, m_FloorHeight, m_FloorFarZ);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-m_FloorHalfWidth, m_FloorHeight, m_FloorFarZ);
    glEnd();
    glPopAttrib();
}

} // namespace Tessaline
