#include "undo/UnReBezierCurveLink.h"

#include "geometry2d/Point.h"

namespace Tessaline {

UnReBezierCurveLink::UnReBezierCurveLink(Editor2D* editor, Point* point)
    : UnReBezierCurvePointFlag(editor, point, &Point::IsHandleShared, &Point::SetHandleConnection)
{
}

} // namespace Tessaline
