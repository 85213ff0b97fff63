#pragma once
// The undo record of a change of the bound flag of a Bezier handle; Undo and Redo flip it back and
// forth on the point, its instances and its symmetric twin.

#include "undo/UnReBezierCurvePointFlag.h"

namespace Tessaline {

class UnReBezierCurveBind : public UnReBezierCurvePointFlag {
  public:
    // The point must be given (not owned).
    UnReBezierCurveBind(Editor2D* editor, Point* point);
};

} // namespace Tessaline
