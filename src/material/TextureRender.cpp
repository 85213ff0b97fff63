// Texture: binding the picture for drawing.
#include "material/Image.h"
#include "material/Texture.h"
#include "render/GLSLSupport.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

bool IsDrawnWithoutProgram(TextureType type)
{
    return type == TEXTURE_TYPE_BASE_COLOR || type == TEXTURE_TYPE_NORMAL_MAP ||
           type == TEXTURE_TYPE_TRANSPARENCY || type == TEXTURE_TYPE_GLOSSINESS;
}

} // namespace

unsigned Texture::GetGLTextureID() const
{
    return m_pImage ? m_pImage->GetGLTextureID() : 0;
}

void Texture::Render(int unit, zaz::glShader* shader)
{
    if (!shader && !IsDrawnWithoutProgram(m_TextureType))
        return;
    if (m_pImage)
        m_pImage->CreateGLTextureIfNotCreated();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, GetGLTextureID());
    if (!shader) {
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        const float sx = m_SignedSize.x != 0.0f ? 1.0f / m_SignedSize.x : 1.0f;
        const float sy = m_SignedSize.y != 0.0f ? 1.0f / m_SignedSize.y : 1.0f;
        glScalef(sx, sy, 1.0f);
        glRotatef(-m_SignedAngle, 0.0f, 0.0f, 1.0f);
        glMatrixMode(GL_MODELVIEW);
    }
    zaz::CheckGLError(__FILE__, __LINE__);
}

} // namespace Tessaline
