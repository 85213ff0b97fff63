#include "fileformat/PointElement.h"

namespace Tessaline {

PointElement::~PointElement() = default;

void PointElement::Initialize()
{
    gradingPositions.clear();
    position = vec2(0.0f, 0.0f);
    referCount = 0;
}

bool PointElement::MinusRefer(PointElement* point)
{
    if (!point)
        return false;
    if (--point->referCount > 0)
        return true;
    delete point;
    return false;
}

} // namespace Tessaline
