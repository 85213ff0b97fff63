// Image: empty images and their OpenGL texture.
#include "material/Image.h"

#include "core/system/Assertion.h"
#include "render/TextureNameGL.h"

#include <QtGui/QImage>

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <vector>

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

// The texture's level 0 as an image of the given layout (top row first), or a null image.
QImage readTexture(unsigned target, unsigned name, int width, int height, bool withAlpha)
{
    if (name == 0 || width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    GLint previousAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * (withAlpha ? 4 : 3));
    const GLenum binding =
        target == GL_TEXTURE_RECTANGLE ? GL_TEXTURE_BINDING_RECTANGLE : GL_TEXTURE_BINDING_2D;
    GLint previous = 0;
    glGetIntegerv(binding, &previous);
    glBindTexture(target, name);
    glGetTexImage(target, 0, withAlpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(target, static_cast<GLuint>(previous));
    glPixelStorei(GL_PACK_ALIGNMENT, previousAlignment);
    const size_t rowBytes = static_cast<size_t>(width) * (withAlpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * rowBytes], rowBytes,
                    image.scanLine(y));
    return image;
}

} // namespace

Image::Image(const Texture2DDescription& description, unsigned glTarget, int sampler)
{
    Initialize();
    m_Target = glTarget;
    m_Description = description;
    m_Sampler = sampler;
    m_BPP = 8 * Texture2DDescription::GetSizeInBytes(description.GetTextureFormat());
    m_ImageType = IMAGE_TYPE_BASIC;
    m_bBlank = true;
}

void Image::CreateGLTextureIfNotCreated() const
{
    if (!m_bDirty || !m_bBlank)
        return;
    if (!m_pTextureName)
        m_pTextureName = std::make_shared<TextureNameGL>();
    const GLenum binding =
        m_Target == GL_TEXTURE_RECTANGLE ? GL_TEXTURE_BINDING_RECTANGLE : GL_TEXTURE_BINDING_2D;
    GLint previous = 0;
    glGetIntegerv(binding, &previous);
    glBindTexture(m_Target, m_pTextureName->GetName());
    const PixelTransfer transfer = blankTransferFor(m_Description);
    glTexImage2D(m_Target, 0,
                 static_cast<GLint>(
                     Texture2DDescription::GetGLInternalFormat(m_Description.GetTextureFormat())),
                 GetWidth(), GetHeight(), 0, transfer.format, transfer.type, nullptr);
    glTexParameteri(m_Target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(m_Target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(m_Target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(m_Target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(m_Target, static_cast<GLuint>(previous));
    m_bDirty = false;
}

bool Image::Save(const QString& path) const
{
    const TextureFormat format = m_Description.GetTextureFormat();
    if (format != TEXTURE_FORMAT_RGB8 && format != TEXTURE_FORMAT_RGBA8) {
        std::fputs("Texture2D.Save() is not implement for this TextureFormat.\n", stderr);
        tsAssert(false, __FILE__, __LINE__);
        return false;
    }
    const QImage image = readTexture(m_Target, GetGLTextureID(), GetWidth(), GetHeight(),
                                     format == TEXTURE_FORMAT_RGBA8);
    return !image.isNull() && image.save(path);
}

bool Image::SaveForSeamPuckering(const QString& path) const
{
    const QImage image = readTexture(m_Target, GetGLTextureID(), GetWidth(), GetHeight(), false);
    return !image.isNull() && image.save(path);
}

unsigned Image::GetGLTextureID() const
{
    return m_pTextureName ? m_pTextureName->GetName() : 0;
}

} // namespace Tessaline
