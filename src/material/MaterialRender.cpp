// The display modes of a material: its transparency tests and the fixed-function material
// a mesh is drawn with.

#include "material/Material.h"

#include "material/Texture.h"
#include "render/GraphicOptions.h"
#include "render/glShader.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr int kVelvetType = 6;
constexpr int kSilkType = 5;
constexpr float kVelvetCameraLight = 0.7f;
// The scene's program that draws in one colour.
constexpr int kSolidColourProgram = 12;

// The colour a mode draws with in place of the material's own; false when the mode keeps
// the material's colour.
bool FixedModeColour(Material::MODE mode, vec4& colour)
{
    switch (mode) {
    case Material::MODE_TRANSPARENT:
        colour = vec4(0.0f, 0.0f, 0.7f, 0.4f);
        return true;
    case Material::MODE_HIGHLIGHT:
        colour = vec4(0.7843137f, 0.9411765f, 1.0f, 1.0f);
        return true;
    case Material::MODE_MARK_1:
        colour = vec4(0.5882353f, 0.5882353f, 0.8627451f, 1.0f);
        return true;
    case Material::MODE_MARK_2:
        colour = vec4(0.8627451f, 0.5882353f, 0.5882353f, 1.0f);
        return true;
    default:
        return false;
    }
}

} // namespace

bool Material::IsTransparent() const
{
    for (const Texture* texture : m_TextureList) {
        if (texture && texture->IsTransparent())
            return true;
    }
    const float alpha = GetAlpha();
    switch (m_OpaqueMode) {
    case A_ONE:
        return alpha <= 0.99f;
    case RGB_ZERO:
        return m_BlendColor.x >= 0.01f || m_BlendColor.y >= 0.01f || m_BlendColor.z >= 0.01f;
    case A_ZERO:
        return alpha >= 0.01f;
    case RGB_ONE:
        return m_BlendColor.x <= 0.99f || m_BlendColor.y <= 0.99f || m_BlendColor.z <= 0.99f;
    }
    // A file may hold another mode.
    return false;
}

bool Material::IsPerfectTransparent() const
{
    return (m_OpaqueMode == A_ONE && GetAlpha() == 0.0f) ||
           (m_OpaqueMode == A_ZERO && GetAlpha() == 1.0f);
}

void Material::Render(MODE mode, float alpha, bool highlighted, bool marked, bool useTextures,
                      bool useGivenColour, vec3 colour, zaz::glShader* shader)
{
    vec4 c = GetBaseColorWithAlpha();
    float g = m_Glossiness;
    float m = m_Metalness;
    int u = m_RoughnessUIType;
    float r = m_ReflectionIntensity;
    float e = m_EnvironmentLightIntensity;
    float k = m_CameraLightIntensity;
    if (m_MaterialType == kVelvetType) {
        e = 0.0f;
        k = kVelvetCameraLight;
    }
    bool bind = useTextures;
    if (useGivenColour) {
        c = vec4(colour.x, colour.y, colour.z, 1.0f);
        g = 0.1f;
        u = 0;
        m = 0.0f;
        bind = false;
    }
    const bool solidProgram = shader && shader->shaderType == kSolidColourProgram;
    bool blend = false;
    vec4 fixedColour;
    switch (mode) {
    case MODE_NORMAL:
    case MODE_SELECTED:
        if (highlighted) {
            c = vec4(1.0f, 0.7294118f, 0.4039216f, 1.0f);
            g = 0.8f;
            r = 0.4f;
            m = 0.0f;
            u = 0;
            bind = false;
        } else if (marked) {
            c = vec4(0.7058824f, 1.0f, 0.0784314f, 0.7f);
            g = 0.0f;
            m = 0.0f;
            u = 0;
            bind = false;
        } else {
            blend = IsTransparent() && !solidProgram;
        }
        break;
    case MODE_TRANSPARENT:
        FixedModeColour(mode, c);
        g = 0.1f;
        m = 0.0f;
        u = 0;
        bind = false;
        break;
    case MODE_HIGHLIGHT:
        FixedModeColour(mode, c);
        g = 0.7f;
        r = 1.0f;
        m = 0.0f;
        u = 0;
        bind = false;
        break;
    case MODE_ALPHA:
        c.w = alpha;
        blend = !solidProgram;
        break;
    case MODE_GHOST:
        fixedColour = ColorAndStyle::GetInstance()->Button_Edit_Ghost_Color;
        c = vec4(fixedColour.x, fixedColour.y, fixedColour.z, alpha);
        blend = !solidProgram;
        break;
    case MODE_MARK_1:
    case MODE_MARK_2:
        FixedModeColour(mode, c);
        break;
    default:
        break;
    }
    if (blend)
        SetBlendFunctionForTransparency();
    if (shader) {
        shader->setUniform1i("m_bUseMetalnessRoughnessPBR", m_bUseMetalnessRoughnessPBR ? 1 : 0);
        shader->setUniform1f("m_Glossiness", g);
        shader->setUniform1i("m_RoughnessUIType", u);
        shader->setUniform1i("m_bInvertGlossinessMap", IsGlossinessMapInverted() ? 1 : 0);
        shader->setUniform1f("m_GlossinessMapIntensity", GetRoughnessMapIntensity());
        shader->setUniform1f("m_EnvironmentLightIntensity", e);
        shader->setUniform1f("m_CameraLightIntensity", k);
        shader->setUniform1f("m_Metalness", m);
        shader->setUniform1f("m_ReflectionIntensity", r);
        shader->setUniform1f("m_FrontColorMult", m_FrontColorMult);
        shader->setUniform1f("m_SideColorMult", m_SideColorMult);
    }
    const vec4 ambient = c * kAmbientFactor;
    vec4 diffuse = c;
    if (!m_bUseMetalnessRoughnessPBR && m_MaterialType == kSilkType)
        diffuse = vec4(c.x * 0.8f, c.y * 0.8f, c.z * 0.8f, c.w);
    const vec3 reflection = GetReflectionColor();
    const vec4 specular(reflection.x, reflection.y, reflection.z, 1.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &ambient.x);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &diffuse.x);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &specular.x);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, ConvertGlossinessToShininess(g));
    glColor4fv(&c.x);
    if (bind) {
        ApplyTextureUnits(shader);
        return;
    }
    if (shader)
        shader->ResetTextureUnits();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
}

void Material::SetBlendFunctionForTransparency() const
{
    const GraphicOptions* options = GraphicOptions::GetInstance();
    if (options->GetUseShader() && options->GetUsePreMultipliedAlpha())
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(m_BlendFuncSrc, m_BlendFuncDst);
}

void Material::RenderAlbedoTexture(zaz::glShader* shader)
{
    const bool textured = GetBaseColorMap() != nullptr;
    if (shader)
        shader->setUniform1i("bUseTexture", textured ? 1 : 0);
    if (!textured) {
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_2D);
    }
    glEnable(GL_LIGHTING);
    glNormal3f(0.0f, 0.0f, 1.0f);
    if (textured) {
        glEnable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT, GL_FILL);
    }
    const vec3 a = GetAmbient();
    const vec4 ambient(a.x, a.y, a.z, 1.0f);
    const vec4& diffuse = GetBaseColorWithAlpha();
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &ambient.x);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &diffuse.x);
    if (shader || !textured)
        glColor4fv(&diffuse.x);
    if (textured)
        ApplyTextureUnits(shader);
}

void Material::RenderRoughnessTexture(zaz::glShader* shader)
{
    if (!shader)
        return;
    ApplyTextureUnits(shader);
    if (const Texture* map = GetRoughnessMap()) {
        shader->setUniform1i("bUseTexture", 1);
        shader->setUniform1i("bRoughnessMap", map->GetColorInverted() ? 1 : 0);
    } else {
        shader->setUniform1i("bUseTexture", 0);
        shader->setUniform1f("fRoughnessValue", GetRoughness());
    }
    shader->setUniform1f("fRoughnessIntensity", GetRoughnessMapIntensity());
}

void Material::RenderMetalnessTexture(zaz::glShader* shader)
{
    if (!shader)
        return;
    ApplyTextureUnits(shader);
    shader->setUniform1i("bUseTexture", 0);
    shader->setUniform1f("fMetalnessValue", m_Metalness);
    shader->setUniform1f("fMetalnessIntensity", 1.0f);
}

void Material::RenderNormalTexture(zaz::glShader* shader)
{
    if (!shader)
        return;
    ApplyTextureUnits(shader);
    shader->setUniform1i("bUseTexture", GetNormalTexture() ? 1 : 0);
}

} // namespace Tessaline
