#include "fileformat/LineElement.h"

#include "fileformat/PointElement.h"

namespace Tessaline {

LineElement::~LineElement()
{
    Clear();
}

void LineElement::Initialize()
{
    type = 0;
    pointIndices.clear();
    points.clear();
}

void LineElement::Clear()
{
    for (PointElement* point : points)
        PointElement::MinusRefer(point);
    points.clear();
    pointIndices.clear();
}

void LineElement::AddPoint(PointElement* point)
{
    if (!point)
        return;
    point->PlusRefer();
    points.push_back(point);
}

} // namespace Tessaline
