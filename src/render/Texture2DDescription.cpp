#include "render/Texture2DDescription.h"

#include "core/system/Assertion.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

enum class RenderKind { Colour, Depth, DepthStencil };

struct TextureFormatInfo {
    unsigned glInternalFormat;
    uint32_t bytesPerPixel;
    RenderKind kind;
};

// Indexed by TextureFormat value. Bytes count the meaningful bits only (37 counts 5, 6
// counts 3).
constexpr TextureFormatInfo kTextureFormats[kTextureFormatCount] = {
    {GL_RGB8, 3, RenderKind::Colour},
    {GL_RGB16, 6, RenderKind::Colour},
    {GL_RGBA8, 4, RenderKind::Colour},
    {GL_RGB10_A2, 4, RenderKind::Colour},
    {GL_RGBA16, 8, RenderKind::Colour},
    {GL_DEPTH_COMPONENT16, 2, RenderKind::Depth},
    {GL_DEPTH_COMPONENT24, 3, RenderKind::Depth},
    {GL_R8, 1, RenderKind::Colour},
    {GL_R16, 2, RenderKind::Colour},
    {GL_RG8, 2, RenderKind::Colour},
    {GL_RG16, 4, RenderKind::Colour},
    {GL_R16F, 2, RenderKind::Colour},
    {GL_R32F, 4, RenderKind::Colour},
    {GL_RG16F, 4, RenderKind::Colour},
    {GL_RG32F, 8, RenderKind::Colour},
    {GL_R8I, 1, RenderKind::Colour},
    {GL_R8UI, 1, RenderKind::Colour},
    {GL_R16I, 2, RenderKind::Colour},
    {GL_R16UI, 2, RenderKind::Colour},
    {GL_R32I, 4, RenderKind::Colour},
    {GL_R32UI, 4, RenderKind::Colour},
    {GL_RG8I, 2, RenderKind::Colour},
    {GL_RG8UI, 2, RenderKind::Colour},
    {GL_RG16I, 4, RenderKind::Colour},
    {GL_RG16UI, 4, RenderKind::Colour},
    {GL_RG32I, 8, RenderKind::Colour},
    {GL_RG32UI, 8, RenderKind::Colour},
    {GL_RGBA32F, 16, RenderKind::Colour},
    {GL_RGB32F, 12, RenderKind::Colour},
    {GL_RGBA16F, 8, RenderKind::Colour},
    {GL_RGB16F, 6, RenderKind::Colour},
    {GL_DEPTH24_STENCIL8, 4, RenderKind::DepthStencil},
    {GL_R11F_G11F_B10F, 4, RenderKind::Colour},
    {GL_RGB9_E5, 4, RenderKind::Colour},
    {GL_SRGB8, 3, RenderKind::Colour},
    {GL_SRGB8_ALPHA8, 4, RenderKind::Colour},
    {GL_DEPTH_COMPONENT32F, 4, RenderKind::Depth},
    {GL_DEPTH32F_STENCIL8, 5, RenderKind::DepthStencil},
    {GL_RGBA32UI, 16, RenderKind::Colour},
    {GL_RGB32UI, 12, RenderKind::Colour},
    {GL_RGBA16UI, 8, RenderKind::Colour},
    {GL_RGB16UI, 6, RenderKind::Colour},
    {GL_RGBA8UI, 4, RenderKind::Colour},
    {GL_RGB8UI, 3, RenderKind::Colour},
    {GL_RGBA32I, 16, RenderKind::Colour},
    {GL_RGB32I, 12, RenderKind::Colour},
    {GL_RGBA16I, 8, RenderKind::Colour},
    {GL_RGB16I, 6, RenderKind::Colour},
    {GL_RGBA8I, 4, RenderKind::Colour},
    {GL_RGB8I, 3, RenderKind::Colour},
};

bool isValidFormat(TextureFormat format)
{
    return format >= 0 && format < kTextureFormatCount;
}

} // namespace

Texture2DDescription::Texture2DDescription()
{
    Initialize_();
}

Texture2DDescription::Texture2DDescription(unsigned width, unsigned height, TextureFormat format)
{
    Initialize_();
    m_Width = width;
    m_Height = height;
    m_TextureFormat = format;
}

void Texture2DDescription::Initialize_()
{
    m_Width = 0;
    m_Height = 0;
    m_TextureFormat = TEXTURE_FORMAT_SRGB8;
}

bool Texture2DDescription::IsDepthRenderable() const
{
    return isValidFormat(m_TextureFormat) &&
           kTextureFormats[m_TextureFormat].kind != RenderKind::Colour;
}

bool Texture2DDescription::IsDepthStencilRenderable() const
{
    return isValidFormat(m_TextureFormat) &&
           kTextureFormats[m_TextureFormat].kind == RenderKind::DepthStencil;
}

bool Texture2DDescription::IsColorRenderable() const
{
    return !IsDepthRenderable() && !IsDepthStencilRenderable();
}

uint32_t Texture2DDescription::GetApproximateSizeInBytes() const
{
    return m_Width * m_Height * GetSizeInBytes(m_TextureFormat);
}

uint32_t Texture2DDescription::GetSizeInBytes(TextureFormat format)
{
    const bool valid = isValidFormat(format);
    tsAssert(valid, __FILE__, __LINE__);
    return valid ? kTextureFormats[format].bytesPerPixel : 0;
}

unsigned Texture2DDescription::GetGLInternalFormat(TextureFormat format)
{
    return isValidFormat(format) ? kTextureFormats[format].glInternalFormat : 0;
}

} // namespace Tessaline
