#include "undo/UnReBezierCurveBind.h"

#include "geometry2d/Point.h"

namespace Tessaline {

UnReBezierCurveBind::UnReBezierCurveBind(Editor2D* editor, Point* point)
    : UnReBezierCurvePointFlag(editor, point, &Point::getHandleBinded, &Point::setHandleBinded)
{
}

} // namespace Tessaline
