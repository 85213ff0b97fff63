// The guide lines of a regular mesh: a grid of straight open inner shapes across the
// pattern's bounding rectangle, whose crossings give the mesh its regular interior points.

#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "scene/TSAABB.h"
#include "shape/Shape2DList.h"

#include <vector>

namespace Tessaline {

namespace {

// Guide lines lie this fraction of the particle distance apart.
constexpr float kRegularGuideSpacing = 0.7f;

// The box of the outline in the pattern's own frame: the same points the bounding rectangle
// takes (ends, handles of quadratic and Bezier lines, drawn curve points), untransformed.
TSAABB<vec2> LocalOutlineBox(const Shape2D& shape)
{
    TSAABB<vec2> box;
    box.Initialize();
    for (const Point* point : shape.GetPointList())
        box.UpdateAABB(point->GetPosition());
    for (const Line* line : shape.GetLineList()) {
        box.UpdateAABB(line->GetStartPt()->GetPosition());
        box.UpdateAABB(line->GetEndPt()->GetPosition());
        const int kind = line->GetLineType();
        if (kind == LINE_TYPE_QUADRATIC || kind == LINE_TYPE_BEZIER)
            for (const Point* control : line->GetControlPointList())
                box.UpdateAABB(control->GetPosition());
        if (kind == LINE_TYPE_SPLINE || kind == LINE_TYPE_BEZIER || kind == LINE_TYPE_ARC)
            for (const Point* drawn : line->GetDrawCurvePoints())
                box.UpdateAABB(drawn->GetPosition());
    }
    return box;
}

} // namespace

void Pattern::AddRegularInnerShapes(Shape2DList& shapes)
{
    if (GetLineList().empty())
        return;
    const TSAABB<vec2> box = LocalOutlineBox(*this);
    const vec2 low = box.GetMin();
    const vec2 high = box.GetMax();
    const float step = kRegularGuideSpacing * GetParticleDistance();
    if (!(step > 0.0f))
        return;
    // Counted steps, so that the lines do not drift by repeated addition.
    for (unsigned i = 0; low.x + float(i) * step < high.x; ++i) {
        const float x = low.x + float(i) * step;
        shapes.push_back(new Shape2D({{x, low.y}, {x, high.y}}, this, false, false, false));
    }
    for (unsigned i = 0; low.y + float(i) * step < high.y; ++i) {
        const float y = low.y + float(i) * step;
        shapes.push_back(new Shape2D({{low.x, y}, {high.x, y}}, this, false, false, false));
    }
}

} // namespace Tessaline
