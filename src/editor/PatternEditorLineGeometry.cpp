#include "editor/PatternEditor.h"

#include "editor/ParamDataForShapeModif.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReMultipleOperations.h"
#include "shape/Shape2D.h"
#include "shape/ShapePointLine.h"
#include "undo/UnReMergeLine.h"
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

bool PatternEditor::ConvertStraightPointToCurvePoint(Shape2D* shape, int mode,
                                                     UnReMultipleOperations* group, bool checkValid)
{
    if (!shape)
        return false;
    Library* const library = Library::GetInstance();
    std::vector<SelectedElement> before;
    if (library)
        library->GetSelectedElementList(before);
    std::vector<UndoShapePointLine*> snapshots;
    std::vector<LineList*> lineLists;
    std::vector<std::vector<ParamDataForShapeModif>> backups;
    const int kind = mode == 0 ? LINE_TYPE_STRAIGHT : LINE_TYPE_SPLINE;
    if (!shape->ConvertStraightPointToCurvePoint(snapshots, lineLists, backups, kind, checkValid))
        return false;
    std::vector<SelectedElement> after;
    if (library)
        library->GetSelectedElementList(after);
    auto* const record = new UnReMergeLine(this, std::vector<Shape2D*>(snapshots.size(), shape),
                                           snapshots, {}, lineLists, backups, before, after);
    if (group)
        group->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
    return true;
}

} // namespace Tessaline
