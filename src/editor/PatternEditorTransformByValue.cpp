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

void PatternEditor::MakeShapePointLineListForSymmetricEdit(const vec2& dv,
                                                           TranslatePointLineMode mode,
                                                           std::vector<ShapePointLine>& list)
{
    if (!GetSymmetricEditFlag() || GetTransformType() != TRANSFORM_MOVE)
        return;
    bool active = false;
    std::vector<ShapePointLine> partners;
    std::vector<ShapePointLine> dragged;
    GetSymmetricEditStatus(active, partners, dragged);
    if (partners.empty() || dragged.empty() || !dragged.front().GetShape2D())
        return;
    const ShapePointLine& first = dragged.front();
    vec2 reference, partnerAxis, partnerNormal, draggedAxis, draggedNormal;
    partners.front().GetSymmetricCoordinates(mode, first, first.GetShape2D()->GetPickedPosition(),
                                             reference, partnerAxis, partnerNormal, draggedAxis,
                                             draggedNormal);
    // The drag in the dragged side's frame, replayed in the partner's.
    const float along = dot(draggedAxis, dv);
    const float across = dot(draggedNormal, dv);
    const vec2 mirrored = partnerAxis * along + partnerNormal * across;
    for (ShapePointLine& partner : partners) {
        partner.UpdateDV(mirrored, reference, mode);
        partner.SavePrePosition();
        list.push_back(partner);
    }
}

// The picked shape and its ghost while a move is dragged; null when none is under way or
// the picked ghost index is out of range.
Shape2D* PatternEditor::GetPickedGhostForValueEntry()
{
    if (!GetPickedShape() ||
        !(IsOnPointOrLineMove() || IsOnShapeMove() || IsOnTransformPrintTextureShapeMove()))
        return nullptr;
    const int index = GetPickedGhostShapeIndex();
    if (index < 0 || index >= int(GetGhostShapeList().size()))
        return nullptr;
    return GetGhostShapeList()[size_t(index)];
}

bool PatternEditor::GetDVFromPickedPoint(vec2& dv)
{
    Shape2D* ghost = GetPickedGhostForValueEntry();
    if (!ghost)
        return false;
    Shape2D* picked = GetPickedShape();
    const PointList& points = picked->GetPointList();
    size_t position = points.size();
    for (size_t i = 0; i < points.size(); ++i)
        if (picked->GetPickedPoint() ? points[i] == picked->GetPickedPoint()
                                     : points[i]->GetIndex() != 0) {
            position = i;
            break;
        }
    if (position >= points.size() || position >= ghost->GetPointList().size())
        return false;
    dv = ghost->GetLtoW() * ghost->GetPointList()[position]->GetPosition() -
         picked->GetLtoW() * points[position]->GetPosition();
    return true;
}

bool PatternEditor::GetDVFromPickedCurvePoint(vec2& dv)
{
    Shape2D* ghost = GetPickedGhostForValueEntry();
    const Point* point = ghost ? GetPickedShape()->GetPickedPoint() : nullptr;
    if (!point || point->GetPointType() != 2 || !ghost->GetPickedPoint())
        return false;
    dv = ghost->GetLtoW() * ghost->GetPickedPoint()->GetPosition() -
         GetPickedShape()->GetLtoW() * point->GetPosition();
    return true;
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
