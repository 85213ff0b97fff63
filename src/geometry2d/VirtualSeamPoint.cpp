#include "geometry2d/VirtualSeamPoint.h"

namespace Tessaline {

VirtualSeamPoint::~VirtualSeamPoint() = default;

void VirtualSeamPoint::Create(Shape2D* shape, Line* line, float alpha)
{
    m_pShape = shape;
    m_pLine = line;
    m_fAlpha = alpha;
}

} // namespace Tessaline
