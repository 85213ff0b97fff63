#include "material/TextureEdit.h"

namespace Tessaline {

TextureEdit::TextureEdit() : m_Center(0.0f, 0.0f), m_CurrentScale(1.0f, 1.0f) {}

void TextureEdit::SetTransformation(const vec2& centre, float angle)
{
    m_Center = centre;
    m_fAngle = angle;
}

} // namespace Tessaline
