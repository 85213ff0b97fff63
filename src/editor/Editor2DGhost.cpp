#include "editor/Editor2D.h"

#include "geometry2d/Line.h"
#include "gui/View2DBase.h"
#include "mathsim/GeometryClosestPoints.h"
#include "pattern/Pattern.h"
#include "scene/ElementType.h"
#include "scene/LinkedPrimitive.h"
#include "scene/TransformerList.h"
#include "shape/Shape2D.h"
#include "shape/ShapePointLine.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"

#include <cmath>
#include <set>

namespace Tessaline {

namespace {

// Half the length of each axis and slope guide segment (mm).
constexpr float kGuideHalfLength = 10000.0f;

constexpr vec2 kAxisDirections[] = {vec2(1.0f, 0.0f), vec2(0.0f, 1.0f), vec2(1.0f, 1.0f),
                                    vec2(-1.0f, 1.0f)};

// The vector from base to the point nearest to moving on one of the lines through base
// along the directions; the earlier direction wins on equal distances.
vec2 ConstrainToDirections(const vec2& moving, const vec2& base, const vec2* directions,
                           std::size_t count)
{
    vec2 best = vec2(0.0f, 0.0f);
    float bestDistance = -1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const vec2 closest = GetClosestPositionOnRay(base, directions[i], moving);
        const float distance = (closest - moving).norm();
        if (bestDistance < 0.0f || distance < bestDistance) {
            bestDistance = distance;
            best = closest - base;
        }
    }
    return best;
}

// Rounds the length of v to the nearest whole number of grid steps, halves up.
vec2 RoundToGrid(const vec2& v, float grid)
{
    const float length = v.norm();
    if (grid <= 0.0f || length <= 0.0f)
        return v;
    const float steps = static_cast<float>(static_cast<int>((length + grid * 0.5f) / grid));
    return v * (grid * steps / length);
}

bool IsWhollySelected(Shape2D* shape)
{
    return shape->IsSelectedAllPointLine(true);
}

bool IsPlainShape(const Shape2D* shape)
{
    return shape && shape->GetElementType() == ElementType::Shape2D;
}

} // namespace

PatternWindowGhostBase* Editor2D::GetGhostTool() const
{
    const View2DBase* view = GetView2DOfMainFrame();
    return dynamic_cast<PatternWindowGhostBase*>(view ? view->GetCurrentAction() : nullptr);
}

vec2 Editor2D::GetGhostMovingPoint() const
{
    const PatternWindowGhostBase* tool = GetGhostTool();
    return tool ? tool->GetCurrentMovingPoint() : vec2(0.0f, 0.0f);
}

vec2 Editor2D::ComputeMovingVecOnAxis(vec2 base)
{
    vec2 result = ConstrainToDirections(GetGhostMovingPoint(), base, kAxisDirections,
                                        sizeof(kAxisDirections) / sizeof(kAxisDirections[0]));
    if (GetActivateGrid())
        result = RoundToGrid(result, GetGridSize());
    const vec2 h(kGuideHalfLength, 0.0f);
    const vec2 v(0.0f, kGuideHalfLength);
    const vec2 d(kGuideHalfLength, kGuideHalfLength);
    const vec2 e(-kGuideHalfLength, kGuideHalfLength);
    m_AxisGuidePoints = {base - h, base + h, base - v, base + v,
                         base - d, base + d, base + e, base - e};
    return result;
}

vec2 Editor2D::ComputeMovingVecOnSlope(const vec2& base, const std::vector<vec2>& directions)
{
    vec2 result =
        ConstrainToDirections(GetGhostMovingPoint(), base, directions.data(), directions.size());
    if (GetActivateGrid())
        result = RoundToGrid(result, GetGridSize());
    m_AxisGuidePoints.clear();
    for (const vec2& direction : directions) {
        m_AxisGuidePoints.push_back(base - direction * kGuideHalfLength);
        m_AxisGuidePoints.push_back(base + direction * kGuideHalfLength);
    }
    return result;
}

vec2 Editor2D::ComputeMovingVecOnSlope()
{
    Shape2D* picked = GetPickedShape();
    if (!picked || (!picked->GetPickedPoint() && !picked->GetPickedLine()))
        return vec2(1.0f, 0.0f);
    const vec2 base = picked->GetLtoW() * picked->GetPickedPosition();
    std::vector<vec2> directions;
    if (picked->GetPickedPoint())
        picked->GetPointSlope(picked->GetPickedPoint(), directions);
    else
        picked->GetLineSlope(picked->GetPickedLine(), directions);
    return ComputeMovingVecOnSlope(base, directions);
}

vec2 Editor2D::ComputeMovingVecOnSlope(Shape2D* shape)
{
    const mat3 toWorld = shape->GetLtoW();
    const LineList& lines = shape->GetLineList();
    const vec2 base = toWorld * lines.GetPosition(0.5f);
    vec2 normal = toWorld.multDir(lines.GetNormal(0.5f));
    normal.normalize();
    return ComputeMovingVecOnSlope(base, {normal, vec2(-normal.y, normal.x)});
}

void Editor2D::RestoreGhostPatternMatrix(TransformType type)
{
    const bool guide = IsShowTransformPointAndLineGuide();
    const bool turnOrHandleScale = type == TRANSFORM_ROTATE || IsScalingHandleTransform(type);
    std::set<Shape2D*> restored;
    const auto copyMatrix = [](Shape2D* ghost) {
        if (Shape2D* source = ghost->GetCopiedShape2D())
            ghost->SetMatrix(source->GetMatrix());
    };
    for (Shape2D* ghost : m_GhostShapeList) {
        Shape2D* source = ghost->GetCopiedShape2D();
        if (!source)
            continue;
        bool whole = IsWhollySelected(source);
        std::vector<Shape2D*> linked;
        LinkedPrimitive::GetLinkedElementsExceptMe(ghost, true, true, linked);
        if (!turnOrHandleScale || (guide && !whole)) {
            if (type == TRANSFORM_ROTATE_WITH_GUIDE && !whole) {
                whole = IsWhollySelected(ghost);
                for (Shape2D* partner : linked)
                    whole = whole || IsWhollySelected(partner);
            }
            if (whole) {
                copyMatrix(ghost);
                for (Shape2D* partner : linked)
                    if (IsPlainShape(partner->GetCopiedShape2D()) &&
                        restored.insert(partner).second)
                        copyMatrix(partner);
            } else {
                ghost->CopyPositionFrom(*source, false, false);
                for (Shape2D* partner : linked) {
                    Shape2D* partnerSource = partner->GetCopiedShape2D();
                    if (partnerSource && restored.insert(partner).second)
                        partner->CopyPositionFrom(*partnerSource, false, false);
                }
            }
            continue;
        }
        copyMatrix(ghost);
        for (Shape2D* partner : linked)
            copyMatrix(partner);
        if (!IsScalingHandleTransform(type))
            continue;
        auto* ghostPattern = dynamic_cast<Pattern*>(ghost);
        auto* sourcePattern = dynamic_cast<Pattern*>(source);
        if (!ghostPattern || !sourcePattern)
            continue;
        const std::vector<Shape2D*> ghostInner = ghostPattern->GetInnerShapeList();
        const std::vector<Shape2D*> sourceInner = sourcePattern->GetInnerShapeList();
        for (std::size_t i = 0; i < ghostInner.size() && i < sourceInner.size(); ++i)
            ghostInner[i]->SetMatrix(sourceInner[i]->GetMatrix());
    }
}

void Editor2D::SetTransformGhostShape2DList(TransformType type, TranslatePointLineMode mode,
                                            std::vector<Shape2D*>& shapes, const vec2& amount,
                                            const vec2& pivot, bool keepShape)
{
    switch (type) {
    case TRANSFORM_MOVE:
        for (Shape2D* shape : shapes) {
            if (IsWhollySelected(shape))
                shape->TranslateShape(amount, true);
            else if (shape->IsSelected())
                shape->TranslatePoint(amount, mode, keepShape);
        }
        return;
    case TRANSFORM_ROTATE:
        for (Shape2D* shape : shapes)
            shape->SetRotateToAxis(false);
        for (Shape2D* shape : shapes)
            if (shape->IsSelected())
                shape->RotateShape(amount.x, pivot, true);
        return;
    case TRANSFORM_PIVOT:
        return;
    case TRANSFORM_ROTATE_WITH_GUIDE:
        for (Shape2D* shape : shapes) {
            if (!shape->IsSelected())
                continue;
            if (IsWhollySelected(shape)) {
                shape->SetRotateToAxis(false);
                shape->RotateShape(amount.x, pivot, true);
            } else {
                shape->RotatePoint(amount.x, pivot, true);
            }
        }
        return;
    default:
        break;
    }
    const bool guide = IsShowTransformPointAndLineGuide();
    for (Shape2D* shape : shapes) {
        if (!shape->IsSelected())
            continue;
        if (!guide || IsWhollySelected(shape))
            shape->ScaleShape(amount, pivot, keepShape, false, true);
        else
            shape->ScaleSelectedLineAndPoint(amount, pivot, keepShape);
    }
}

void Editor2D::TransformGhostShapeList(TransformType type, TranslatePointLineMode mode,
                                       vec2& amount)
{
    RestoreGhostPatternMatrix(type);
    std::vector<Shape2D*> ghosts(m_GhostShapeList.begin(), m_GhostShapeList.end());
    SetTransformGhostShape2DList(type, mode, ghosts, amount, GetBREffectivePivotPoint(), true);
}

void Editor2D::SetTranslateShape2DList(TranslatePointLineMode mode, std::vector<Shape2D*>& shapes,
                                       const std::vector<vec2>& vectors)
{
    for (std::size_t i = 0; i < shapes.size() && i < vectors.size(); ++i) {
        Shape2D* shape = shapes[i];
        if (shape->GetPointList().IsAllSelected() || IsWhollySelected(shape))
            shape->TranslateShape(vectors[i], true);
        else
            shape->TranslateSelectedPointList(vectors[i], mode);
    }
}

void Editor2D::RestoreTranslateShape2DListForAlign(TransformType type,
                                                   std::vector<ShapePointLine>& records)
{
    if (type != TRANSFORM_MOVE)
        return;
    for (ShapePointLine& record : records)
        record.Translate(true);
}

bool Editor2D::IsSelectedOnlyPattern()
{
    TransformerList selected;
    GetSelectedTransformerList(selected);
    for (Transformer* transformer : selected) {
        auto* shape = dynamic_cast<Shape2D*>(transformer);
        if (!shape || !shape->IsSelectedAllPointLine(true))
            return false;
        if (shape->GetElementType() == ElementType::Shape2D) {
            Pattern* parent = shape->GetParentPattern();
            if (!parent || !parent->IsSelected())
                return false;
        }
    }
    return true;
}

bool Editor2D::IsSelectedCurvePoints()
{
    unsigned selected = 0;
    const auto count = [&selected](Shape2D* shape) {
        for (Line* line : shape->GetLineList())
            for (Point* control : line->GetControlPointList())
                if (control->IsSelected())
                    ++selected;
    };
    for (Pattern* pattern : patternList) {
        count(pattern);
        for (Shape2D* inner : pattern->GetInnerShapeList())
            count(inner);
    }
    return selected > 1;
}

} // namespace Tessaline
