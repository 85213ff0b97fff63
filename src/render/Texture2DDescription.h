#pragma once
// What a 2D texture image is: its width and height in texels and its format.

#include "render/TextureFormat.h"

#include <cstdint>

namespace Tessaline {

class Texture2DDescription {
  public:
    // 0 x 0 texels of format 34 (sRGB) until the owner assigns real values.
    Texture2DDescription();
    Texture2DDescription(unsigned width, unsigned height, TextureFormat format);
    virtual ~Texture2DDescription() = default;

    void Initialize_();

    unsigned GetWidth() const { return m_Width; }
    unsigned GetHeight() const { return m_Height; }
    TextureFormat GetTextureFormat() const { return m_TextureFormat; }

    bool IsDepthRenderable() const;
    bool IsDepthStencilRenderable() const;
    bool IsColorRenderable() const;
    // Width x height x the bytes per pixel of the format.
    uint32_t GetApproximateSizeInBytes() const;
    // The meaningful bytes per pixel of a format; a value outside 0..49 fails the internal
    // assertion and gives 0.
    static uint32_t GetSizeInBytes(TextureFormat format);
    // The OpenGL sized internal format of a valid format value, else 0.
    static unsigned GetGLInternalFormat(TextureFormat format);

  private:
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    TextureFormat m_TextureFormat = TEXTURE_FORMAT_SRGB8;
};

} // namespace Tessaline
