#include "editor/PatternEditor.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "pattern/Pattern.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReMultipleOperations.h"
#include "shape/Shape2D.h"
#include "shape/ShapePointLine.h"
#include "undo/UnReTranslation.h"

#include <vector>

namespace Tessaline {

void PatternEditor::RollBackAndDeleteUndoFunction(UnReFunction* record)
{
    if (!record)
        return;
    record->Undo(this);
    if (auto* const cloth = dynamic_cast<UnReFunctionCloth*>(record))
        cloth->UndoPivot(this);
    delete record;
}

bool PatternEditor::TranslatePointList(Shape2D* shape, const PointList& points,
                                       const std::vector<vec2>& targets,
                                       UnReMultipleOperations* group, bool trial)
{
    if (!shape || points.size() != targets.size())
        return false;
    PointList vertices(false);
    PointList controls(false);
    for (Point* point : points) {
        if (!point)
            continue;
        if (shape->GetPointList().IsIncluded(point))
            vertices.push_back(point);
        else
            controls.push_back(point);
    }
    std::vector<vec2> displacements;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i])
            displacements.push_back(targets[i] - points[i]->GetPosition());
    ShapePointLine record(shape, vertices, PointList(false), controls, PointList(false), LineList(),
                          displacements, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), TRANSFORM_MOVE);
    record.SavePrePosition();
    // The instances and the symmetric twin follow through the shape's refresh.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i])
            points[i]->Translate(targets[i] - points[i]->GetPosition(), false);
    shape->ReflectShapeModification(true, true);
    if (!trial && group)
        group->PushUndoFunction(new UnReTranslation(this, {record}));

    Pattern* const pattern = shape->GetParentPattern();
    return !pattern || pattern->IsValidShape(false, true);
}

} // namespace Tessaline
