#include "material/PrintTexture.h"

#include "mathsim/vec3.h"

namespace Tessaline {

PrintTexture::PrintTexture(PrintTexture* source, const vec2& offset, Transformer2D* parent)
    : PrintTexture()
{
    if (!source)
        return;
    Shape2D::Create(source, source, false, offset, vec2(0.0f, 0.0f), parent, true, true);
    FabricShape2D::Create(source, false, vec3(offset.x, offset.y, 0.0f), vec2(0.0f, 0.0f),
                          vec3(0.0f, 0.0f, 0.0f), true, false, 0.0f);
    m_enRenderType = source->m_enRenderType;
    m_RepeatType = source->m_RepeatType;
}

} // namespace Tessaline
