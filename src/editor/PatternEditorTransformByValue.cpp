#include "editor/PatternEditor.h"

#include "fabric/FabricShape2D.h"
#include "geometry2d/LineList.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/ShapePointLine.h"

namespace Tessaline {

namespace {

// One shape's record of the transform: its moving points with their displacements.
void AppendShapePointLineRecord(Shape2D* shape, TransformType type, const vec2& dv,
                                TranslatePointLineMode mode, const vec2& pivot,
                                std::vector<ShapePointLine>& list)
{
    PointList moving(false);
    PointList selected(false);
    PointList movingControlPoints(false);
    PointList selectedControlPoints(false);
    LineList selectedLines;
    std::vector<vec2> displacements;
    shape->GetMovingPointListAndDVList(dv, mode, moving, selected, movingControlPoints,
                                       selectedControlPoints, selectedLines, displacements);
    list.emplace_back(shape, moving, selected, movingControlPoints, selectedControlPoints,
                      selectedLines, displacements, dv, pivot, type);
}

bool IsButtonHoleShape(Shape2D* shape)
{
    const auto* fabricShape = dynamic_cast<FabricShape2D*>(shape);
    return fabricShape && fabricShape->IsButtonHole();
}

} // namespace

void PatternEditor::GetShapePointLineList(TransformType type, std::vector<ShapePointLine>& list,
                                          const vec2& dv, TranslatePointLineMode mode,
                                          const vec2& pivot)
{
    UpdateIndex();
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (pattern->IsSelected()) {
            if (pattern->IsButtonHead() || pattern->IsBindingPattern()) {
                pattern->Unselect();
                pattern->UnSelecting();
            } else {
                AppendShapePointLineRecord(pattern, type, dv, mode, pivot, list);
            }
        }
        if (pattern->IsSelectedAllPointLine(true))
            continue;
        for (Transformer* child : pattern->GetChildren()) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (!shape || !shape->IsSelected() || IsButtonHoleShape(shape))
                continue;
            if (type == TRANSFORM_MOVE && shape->GetElementType() == ElementType::PrintTexture &&
                !shape->IsSelectedAllPointLine(false))
                continue;
            AppendShapePointLineRecord(shape, type, dv, mode, pivot, list);
        }
    }
}

Element* PatternEditor::GetElement(int id)
{
    if (Element* self = Element::GetElement(id))
        return self;
    for (SeamLinePairGroup* group : seamLinePairGroupList)
        if (Element* found = group ? group->GetElement(id) : nullptr)
            return found;
    for (Transformer* child : GetChildren())
        if (Element* found = child ? child->GetElement(id) : nullptr)
            return found;
    return nullptr;
}

} // namespace Tessaline
