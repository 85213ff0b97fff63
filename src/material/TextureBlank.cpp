// Texture: blank textures made from a description.
#include "material/Image.h"
#include "material/Texture.h"
#include "render/Texture2DDescription.h"

#include <GL/glew.h>

namespace Tessaline {

Texture::Texture(const Texture2DDescription& description, TextureTarget target,
                 TextureSampler sampler)
{
    Initialize();
    CreateBlankImage(description, target, sampler);
}

void Texture::CreateBlankImage(const Texture2DDescription& description, TextureTarget target,
                               TextureSampler sampler)
{
    m_TextureTarget = target;
    // The blank image belongs to this texture alone and takes no reference.
    if (target == TEXTURE_TARGET_RECTANGLE)
        m_pImage = new Image(description, GL_TEXTURE_RECTANGLE, sampler);
    else if (target == TEXTURE_TARGET_2D)
        m_pImage = new Image(description, GL_TEXTURE_2D, sampler);
}

} // namespace Tessaline
