// A placement laid over one map of a material while it draws: the pattern or print that
// carries the material turns and shifts its textures by its own grain line.
#include "material/Material.h"

#include "material/Texture.h"
#include "material/TextureUnit.h"
#include "mathsim/mat4.h"
#include "render/glShader.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// S(scale) R(-angle) T(-translation): the shift first, the scale last.
mat4 PlacementMatrix(float angle, const vec2& translation, const vec2& scale)
{
    mat4 s;
    s.set_scale(vec3(scale.x, scale.y, 1.0f));
    mat4 r;
    r.set_rot(-angle * kRadiansPerDegree, vec3(0.0f, 0.0f, 1.0f));
    mat4 t;
    t.set_translation(vec3(-translation.x, -translation.y, 0.0f));
    return s * r * t;
}

// The placement of a texture on the cloth: one repeat per signed size, turned by its angle.
mat4 TextureTransform(const Texture& texture)
{
    const vec2& size = texture.GetSignedSize();
    const vec2 scale(size.x != 0.0f ? 1.0f / size.x : 1.0f, size.y != 0.0f ? 1.0f / size.y : 1.0f);
    return PlacementMatrix(texture.GetSignedAngle(), vec2(0.0f, 0.0f), scale);
}

} // namespace

void Material::ApplyTextureUnits(zaz::glShader* shader)
{
    if (!shader) {
        if (Texture* placed = GetTextureToTransform(m_TextureList))
            placed->Render(0, nullptr);
        return;
    }
    Texture* maps[kLastMaterialTextureType + 1] = {};
    mat4 matrices[kLastMaterialTextureType + 1];
    for (Texture* texture : m_TextureList) {
        const int type = texture ? static_cast<int>(texture->GetTextureType()) : -1;
        if (type < 0 || type > kLastMaterialTextureType)
            continue;
        maps[type] = texture;
        // The overlay lies on the mesh as its coordinates say.
        matrices[type] = type == TEXTURE_TYPE_DIFFUSE_OVERLAY ? mat4() : TextureTransform(*texture);
    }
    for (int t = 0; t <= kLastMaterialTextureType; ++t) {
        const TextureType type = static_cast<TextureType>(t);
        const int unit = Convert(type);
        if (unit != -1 && maps[t]) {
            maps[t]->Render(unit, shader);
            shader->SetUniformTextureUnit(type, unit, matrices[t]);
        } else {
            shader->SetUniformTextureUnit(type, -1);
        }
    }
    shader->setUniform1f("normalMapIntensityInPercentage",
                         static_cast<float>(m_NormalIntensityInPercentage));
}

Texture* GetTextureToTransform(const std::vector<Texture*>& textures)
{
    Texture* baseColour = nullptr;
    for (Texture* texture : textures) {
        if (texture->GetTextureType() == TEXTURE_TYPE_TRANSPARENCY)
            return texture;
        if (texture->GetTextureType() == TEXTURE_TYPE_BASE_COLOR)
            baseColour = texture;
    }
    return baseColour;
}

void Material::ApplyTextureTransform(TextureType type, float angle, vec2 translation, vec2 scale,
                                     zaz::glShader* shader) const
{
    if (!shader) {
        const Texture* placed = GetTextureToTransform(m_TextureList);
        if (!placed || placed->GetTextureType() != type)
            return;
        glMatrixMode(GL_TEXTURE);
        glScalef(scale.x, scale.y, 1.0f);
        glRotatef(-angle, 0.0f, 0.0f, 1.0f);
        glTranslatef(-translation.x, -translation.y, 0.0f);
        glMatrixMode(GL_MODELVIEW);
        return;
    }
    if (!GetTexture(type))
        return;
    const zaz::TextureUnits& units = shader->GetTextureUnits();
    int enabled = 0;
    units.GetUniformEnable(type, enabled);
    if (enabled == 0)
        return;
    mat4 current;
    units.GetUniformMatrix(type, current);
    shader->SetUniformTextureUnit(type, Convert(type),
                                  current * PlacementMatrix(angle, translation, scale));
}

} // namespace Tessaline
