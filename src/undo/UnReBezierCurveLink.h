#pragma once
// The undo record of a change of the handle connection (shared flag) of an outline point; Undo and
// Redo flip it back and forth on the point, its instances and its symmetric twin.

#include "undo/UnReBezierCurvePointFlag.h"

namespace Tessaline {

class UnReBezierCurveLink : public UnReBezierCurvePointFlag {
  public:
    // The point must be given (not owned).
    UnReBezierCurveLink(Editor2D* editor, Point* point);
};

} // namespace Tessaline
