#include "editor/Editor2D.h"

#include "material/MaterialFaceType.h"
#include "pattern/Pattern.h"
#include "scene/ElementType.h"
#include "scene/LinkedPrimitive.h"
#include "scene/UnReMultipleOperations.h"
#include "shape/Shape2D.h"
#include "shape/ShapePointLine.h"

#include <algorithm>

namespace Tessaline {

namespace {

void RememberPattern(Shape2D* shape, std::vector<Pattern*>& patterns)
{
    auto* pattern = dynamic_cast<Pattern*>(shape);
    if (pattern && std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
        patterns.push_back(pattern);
}

// The records of selected shapes, split into wholly and partly selected ones.
void SplitSelectedRecords(const std::vector<ShapePointLine>& records,
                          std::vector<ShapePointLine>& whole, std::vector<ShapePointLine>& partly)
{
    for (const ShapePointLine& record : records) {
        Shape2D* shape = record.GetShape2D();
        if (!shape || !shape->IsSelected())
            continue;
        (record.IsSelectedAllPointLine() ? whole : partly).push_back(record);
    }
}

} // namespace

void Editor2D::SetTransformShape2DList(TransformType type, TranslatePointLineMode /*mode*/,
                                       std::vector<ShapePointLine>& records, bool keepShape,
                                       UnReMultipleOperations* operations)
{
    const bool guide = IsShowTransformPointAndLineGuide();
    std::vector<Pattern*> turned;
    for (ShapePointLine& record : records) {
        Shape2D* shape = record.GetShape2D();
        if (!shape)
            continue;
        const float angle = record.GetDrag().x;
        const vec2& pivot = record.GetPivot();
        switch (type) {
        case TRANSFORM_MOVE:
            record.Translate(false);
            break;
        case TRANSFORM_ROTATE:
            if (shape->IsSelected()) {
                shape->RotateShape(angle, pivot, true);
                RememberPattern(shape, turned);
            }
            break;
        case TRANSFORM_PIVOT:
            break;
        case TRANSFORM_ROTATE_WITH_GUIDE:
            if (!shape->IsSelected())
                break;
            if (shape->IsSelectedAllPointLine(true)) {
                shape->RotateShape(angle, pivot, true);
                RememberPattern(shape, turned);
            } else {
                shape->RotatePoint(angle, pivot, true);
            }
            break;
        default:
            if (!shape->IsSelected())
                break;
            if (!guide || shape->IsSelectedAllPointLine(true))
                shape->ScaleShape(record.GetDrag(), pivot, keepShape, false, true);
            else
                shape->ScaleSelectedLineAndPoint(record.GetDrag(), pivot, keepShape);
            break;
        }
    }
    // The simulation mesh of a turned pattern finds its triangles through its grid.
    for (Pattern* pattern : turned) {
        std::vector<Pattern*> linked;
        LinkedPrimitive::GetLinkedElements(pattern, true, true, linked);
        for (Pattern* member : linked)
            member->CreateGrid();
    }

    UnReMultipleOperations* group =
        operations ? operations : new UnReMultipleOperations(this, QString());
    const auto push = [&](const std::vector<ShapePointLine>& list, TransformType kind) {
        if (list.empty())
            return;
        if (UnReFunction* record =
                CreateUnReTransform2DObject(list, kind, QString(), MaterialFaceType(0)))
            group->PushUndoFunction(record);
    };
    std::vector<ShapePointLine> whole;
    std::vector<ShapePointLine> partly;
    switch (type) {
    case TRANSFORM_MOVE:
        push(records, TRANSFORM_MOVE);
        break;
    case TRANSFORM_ROTATE:
        push(records, TRANSFORM_ROTATE);
        break;
    case TRANSFORM_PIVOT:
        break;
    case TRANSFORM_ROTATE_WITH_GUIDE:
        SplitSelectedRecords(records, whole, partly);
        push(whole, TRANSFORM_ROTATE);
        // Their points moved: a translation puts them back.
        push(partly, TRANSFORM_MOVE);
        break;
    default:
        if (guide) {
            SplitSelectedRecords(records, whole, partly);
            push(whole, TRANSFORM_SCALE);
            push(partly, TRANSFORM_MOVE);
        } else {
            push(records, TRANSFORM_SCALE);
        }
        break;
    }
    if (operations)
        return;
    if (group->Size() > 0)
        PushBackUnReStack(group);
    else
        delete group;
}

} // namespace Tessaline
