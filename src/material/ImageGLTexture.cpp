// Image: blank images and their OpenGL texture.
#include "material/Image.h"

#include "core/system/Assertion.h"
#include "render/TextureNameGL.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <FreeImage.h>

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

// The picture file as a 32-bit bitmap (rows bottom-up, blue-green-red-alpha), shrunk so
// that no side exceeds the loading limit; null when it cannot be read.
FIBITMAP* LoadPictureAsBGRA(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    FIBITMAP* loaded = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, file.constData());
    if (!loaded)
        return nullptr;
    float scale = 1.0f;
    loaded = Image::DownScalingFreeImage(loaded, &scale, FILTER_BICUBIC);
    FIBITMAP* bgra = loaded ? FreeImage_ConvertTo32Bits(loaded) : nullptr;
    if (loaded)
        FreeImage_Unload(loaded);
    return bgra;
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
    if (!m_bGLDirty)
        return;
    if (!m_bBlank) {
        CreateGLTextureFromFile();
        return;
    }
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

void Image::CreateGLTextureFromFile() const
{
    FIBITMAP* bitmap = LoadPictureAsBGRA(m_BitmapFilePath);
    if (!bitmap)
        return;
    if (!m_TextureName)
        m_TextureName = std::make_shared<TextureNameGL>();
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, m_TextureName->GetName());
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(FreeImage_GetWidth(bitmap)),
                 static_cast<GLsizei>(FreeImage_GetHeight(bitmap)), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 FreeImage_GetBits(bitmap));
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    FreeImage_Unload(bitmap);
    m_bGLDirty = false;
}

bool Image::Save(const QString& path) const
{
    const TextureFormat format = m_Description.GetTextureFormat();
    if (format != TEXTURE_FORMAT_RGB8 && format != TEXTURE_FORMAT_RGBA8) {
        std::fputs("Texture2D.Save() is not implement for this TextureFormat.\n", stderr);
        tsAssert(false, __FILE__, __LINE__);
        return false;
    }
    const QImage image = readTexture(m_GLTarget, GetGLTextureID(), m_Width, m_Height,
                                     format == TEXTURE_FORMAT_RGBA8);
    return !image.isNull() && image.save(path);
}

bool Image::SaveForSeamPuckering(const QString& path) const
{
    const QImage image = readTexture(m_GLTarget, GetGLTextureID(), m_Width, m_Height, false);
    return !image.isNull() && image.save(path);
}

unsigned Image::GetGLTextureID() const
{
    return m_TextureName ? m_TextureName->GetName() : 0;
}

} // namespace Tessaline
