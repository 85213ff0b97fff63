#include "fileformat/ThickParametricLineElement.h"

#include "fileformat/ParametricLineElement.h"

namespace Tessaline {

ThickParametricLineElement::ThickParametricLineElement() = default;

ThickParametricLineElement::~ThickParametricLineElement() = default;

void ThickParametricLineElement::Initialize()
{
    flip = false;
    bothSideOnInnerShape = false;
    extendStart = true;
    extendEnd = true;
    thickLineType = 0;
    curved = false;
    curveRadius = 5.0f;
    rightAngled = false;
    index = 0;
    parametricLine.reset();
}

} // namespace Tessaline
