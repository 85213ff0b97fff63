#include "fileformat/ParametricLineElement.h"

namespace Tessaline {

void ParametricLineElement::Initialize()
{
    refShape.Initialize();
    startLine.Initialize();
    endLine.Initialize();
    color = vec3(0.0f, 0.0f, 0.0f);
    startRatio = 0.0f;
    endRatio = 1.0f;
    direction = true;
}

} // namespace Tessaline
