#include "material/PrintTextureList.h"

#include "shape/BoundingRectangle.h"

namespace Tessaline {

vec2 PrintTextureList::GetCenter() const
{
    return GetCenterOfBoundingRectangles(*this);
}

} // namespace Tessaline
