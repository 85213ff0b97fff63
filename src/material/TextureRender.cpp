// Texture: binding the picture for drawing.
#include "material/Image.h"
#include "material/Texture.h"
#include "render/GLSLSupport.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

bool IsDrawnWithoutProgram(TextureType type)
{
    return type == TEXTURE_GLOBAL || type == TEXTURE_NORMAL || type == TEXTURE_TRANSPARENT ||
           type == TEXTURE_GLOSSINESS;
}

} // namespace

unsigned Texture::GetGLTextureID() const
{
    return m_pImage ? m_pImage->GetGLTextureID() : 0;
}

void Texture::Bind()
{
    zaz::CheckGLError(__FILE__, __LINE__);
    if (m_pImage) {
        glEnable(GL_TEXTURE_2D);
        m_pImage->Bind();
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, &m_BorderColor.x);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_WrapModeS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_WrapModeT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_MinFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_MagFilter);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    zaz::CheckGLError(__FILE__, __LINE__);
}

void Texture::Render(int unit, zaz::glShader* shader)
{
    if (!shader && !IsDrawnWithoutProgram(m_TextureType))
        return;
    if (m_pImage)
        m_pImage->CreateGLTextureIfNotCreated();
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    Bind();
    if (!shader) {
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glScalef(1.0f / m_SignedSize.x, 1.0f / m_SignedSize.y, 1.0f);
        glRotatef(-m_SignedAngle, 0.0f, 0.0f, 1.0f);
        glTranslatef(-m_Translation.x, -m_Translation.y, 0.0f);
        glMatrixMode(GL_MODELVIEW);
    }
    zaz::CheckGLError(__FILE__, __LINE__);
}

} // namespace Tessaline
