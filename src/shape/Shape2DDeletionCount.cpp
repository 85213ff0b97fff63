// Shape2D: whether deleting the selected points and lines leaves too little of the shape.

#include "shape/Shape2D.h"

#include "geometry2d/Line.h"
#include "geometry2d/Point.h"

#include <algorithm>

namespace Tessaline {

namespace {

bool IsSelectedOrMirrored(Element* element)
{
    return element && (element->IsSelected() || element->IsSymmetricSelected());
}

} // namespace

bool Shape2D::IsDeletedShapeFromPointLineCount()
{
    const int marked = int(m_PointList.size());
    m_PointList.UpdateIndex();
    for (Line* line : m_LineList) {
        if (!IsSelectedOrMirrored(line))
            continue;
        if (line->GetStartPt())
            line->GetStartPt()->SetIndex(marked);
        if (line->GetEndPt())
            line->GetEndPt()->SetIndex(marked);
    }
    for (Point* point : m_PointList) {
        if (IsSelectedOrMirrored(point))
            point->SetIndex(marked);
    }
    const auto survivors = std::count_if(m_PointList.begin(), m_PointList.end(),
                                         [&](Point* p) { return p && p->GetIndex() != marked; });
    const bool closed = IsClosed();
    const bool twoLineDummy = closed && m_bDummy && m_LineList.size() == 2;
    const long threshold = closed && !twoLineDummy ? 3 : 2;
    return survivors < threshold;
}

} // namespace Tessaline
