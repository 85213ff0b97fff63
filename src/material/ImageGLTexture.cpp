// Image: blank images and their OpenGL texture.
#include "material/Image.h"

#include "render/TextureNameGL.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

struct PixelTransfer {
    GLenum format;
    GLenum type;
};

// A pixel format and type that OpenGL accepts with the internal format when no pixels are
// given.
PixelTransfer blankTransferFor(const Texture2DDescription& d)
{
    if (d.IsDepthStencilRenderable()) {
        return d.GetTextureFormat() == TEXTURE_FORMAT_DEPTH32F_STENCIL8
                   ? PixelTransfer{GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV}
                   : PixelTransfer{GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
    }
    if (d.IsDepthRenderable())
        return {GL_DEPTH_COMPONENT, GL_FLOAT};
    const int f = d.GetTextureFormat();
    const bool integer =
        (f >= TEXTURE_FORMAT_R8I && f <= TEXTURE_FORMAT_RG32UI) || f >= TEXTURE_FORMAT_RGBA32UI;
    return integer ? PixelTransfer{GL_RGBA_INTEGER, GL_INT}
                   : PixelTransfer{GL_RGBA, GL_UNSIGNED_BYTE};
}

} // namespace

Image::Image(const Texture2DDescription& description, unsigned glTarget, int sampler)
    : m_Description(description), m_GLTarget(glTarget), m_Sampler(sampler), m_bBlank(true)
{
    SetName(QStringLiteral("Image"));
    m_Width = static_cast<int>(description.GetWidth());
    m_Height = static_cast<int>(description.GetHeight());
}

void Image::CreateGLTextureIfNotCreated() const
{
    if (!m_bGLDirty || !m_bBlank)
        return;
    if (!m_TextureName)
        m_TextureName = std::make_shared<TextureNameGL>();
    const GLenum binding =
        m_GLTarget == GL_TEXTURE_RECTANGLE ? GL_TEXTURE_BINDING_RECTANGLE : GL_TEXTURE_BINDING_2D;
    GLint previous = 0;
    glGetIntegerv(binding, &previous);
    glBindTexture(m_GLTarget, m_TextureName->GetName());
    const PixelTransfer transfer = blankTransferFor(m_Description);
    glTexImage2D(m_GLTarget, 0,
                 static_cast<GLint>(
                     Texture2DDescription::GetGLInternalFormat(m_Description.GetTextureFormat())),
                 m_Width, m_Height, 0, transfer.format, transfer.type, nullptr);
    glTexParameteri(m_GLTarget, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(m_GLTarget, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(m_GLTarget, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(m_GLTarget, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(m_GLTarget, static_cast<GLuint>(previous));
    m_bGLDirty = false;
}

unsigned Image::GetGLTextureID() const
{
    return m_TextureName ? m_TextureName->GetName() : 0;
}

} // namespace Tessaline
