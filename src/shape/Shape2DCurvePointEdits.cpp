#include "shape/Shape2D.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/UndoLine.h"

#include <algorithm>

namespace Tessaline {

void Shape2D::DeleteSelectedCurvePoint(std::vector<UndoLine*>& out)
{
    LineList& lines = GetLineList();
    // Deleting would collapse a closed one-line outline to fewer than two control points.
    const bool lonelyClosedLine = lines.size() == 1 && lines.IsClosed();
    for (Line* line : lines) {
        if (!line || line->GetLineType() == 0 || line->IsSelected())
            continue;
        const PointList& controls = line->GetControlPointList();
        const bool anySelected = std::any_of(controls.begin(), controls.end(), [](Point* control) {
            return control && control->IsSelected();
        });
        if (!anySelected)
            continue;
        if (lonelyClosedLine && line->GetControlPointCount() <= 2)
            continue;
        out.push_back(new UndoLine(line, this));
    }
}

} // namespace Tessaline
