#include "fileformat/SeamLineElement.h"

namespace Tessaline {

void SeamLineElement::Initialize()
{
    refPattern.Initialize();
    start.Initialize();
    end.Initialize();
    startRatio = 0.0f;
    endRatio = 1.0f;
    isReversed = true;
    color = vec3(1.0f, 0.0f, 0.0f);
}

} // namespace Tessaline
