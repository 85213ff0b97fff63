// Texture: blank textures made from a description.
#include "material/Image.h"
#include "material/Texture.h"
#include "render/Texture2DDescription.h"

namespace Tessaline {

namespace {

// The GL targets of TextureTarget 0 and 1 (GL_TEXTURE_2D, GL_TEXTURE_RECTANGLE).
constexpr unsigned kBlankTextureTargets[2] = {0x0DE1, 0x84F5};

} // namespace

Texture::Texture(const Texture2DDescription& description, TextureTarget target,
                 TextureSampler sampler)
{
    SetElementType(ElementType::PrintTexture);
    if (target != 0 && target != 1)
        return;
    SetImage(new Image(description, kBlankTextureTargets[target], sampler));
}

} // namespace Tessaline
