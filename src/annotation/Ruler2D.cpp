#include "annotation/Ruler2D.h"

namespace Tessaline {

void Ruler2D::Clear()
{
    m_bPickedTop = false;
    m_bPickedLeft = false;
    m_bPickedCorner = false;
    m_bPickedLine = false;
}

} // namespace Tessaline
