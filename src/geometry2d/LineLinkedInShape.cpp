#include "geometry2d/Line.h"

#include "geometry2d/LineList.h"
#include "scene/LinkedPrimitive.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <vector>

namespace Tessaline {

Line* Line::GetRelatedLineWithShape2D(Shape2D* shape)
{
    if (!shape)
        return nullptr;
    std::vector<Line*> linked;
    LinkedPrimitive::GetLinkedElements(this, true, true, linked);
    const LineList& lines = shape->GetLineList();
    for (Line* candidate : linked)
        if (std::find(lines.begin(), lines.end(), candidate) != lines.end())
            return candidate;
    return nullptr;
}

} // namespace Tessaline
