#include "meshline/OffsetForPastePattern.h"

namespace Tessaline {

void OffsetForPastePattern::SetOffset(const vec2& offset)
{
    m_Offset = vec3(offset.x, offset.y, 0.0f);
}

void OffsetForPastePattern::SetOffset(const vec3& offset)
{
    m_Offset = offset;
}

} // namespace Tessaline
