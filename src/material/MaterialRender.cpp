// The display modes of a material: its transparency tests and the fixed-function material
// a mesh is drawn with.

#include "material/Material.h"

#include "material/Texture.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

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

void Material::Render(MODE mode, float alpha, bool, bool, bool, bool useColour, vec3 colour,
                      zaz::glShader*)
{
    vec4 c = useColour ? vec4(colour.x, colour.y, colour.z, 1.0f) : GetBaseColor();
    if (!FixedModeColour(mode, c) && mode == MODE_ALPHA)
        c.w = alpha;
    const vec4 ambient = c * kAmbientFactor;
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &ambient.x);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &c.x);
    glColor4fv(&c.x);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
}

} // namespace Tessaline
