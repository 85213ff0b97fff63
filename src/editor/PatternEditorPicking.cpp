// Picking in the pattern window: what lies under the pointer among the garment's shapes,
// points and lines, with the editor's priorities.

#include "editor/PatternEditor.h"

#include "shape/Shape2D.h"

namespace Tessaline {

Shape2D* PatternEditor::Pick(const vec2& position, float tolerance, bool shapeOnly, int flags,
                             Camera* camera, bool graphicOutline)
{
    GetBoundingRectangle().SetPickedNode(-1);
    // The editor's children: the patterns and the other children first, then the pattern
    // blocks, the last child of each list tried first.
    Transformer* picked =
        Transformer2D::Pick(position, tolerance, shapeOnly, flags, camera, graphicOutline);
    auto* shape = dynamic_cast<Shape2D*>(picked);
    if (!shape || shape->IsBindingShape())
        return nullptr;
    return shape;
}

} // namespace Tessaline
