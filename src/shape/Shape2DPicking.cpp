// Picking: which vertex, curve control point, line, inside or child shape of a shape lies
// under the cursor. A pick records its hit in the shape's pick state and never selects.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "mathsim/MatrixFunctions.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "registry/Library.h"

#include <cfloat>

namespace Tessaline {

namespace {

constexpr const char* kPickingFile = "shape/Shape2DPicking.cpp";
constexpr int kPickVertices = 1;
constexpr int kPickControlPoints = 2;
constexpr int kPickLines = 4;
constexpr int kPickInside = 16;
constexpr int kPointLineBits = kPickVertices | kPickControlPoints | kPickLines;
// Farther than this in distance a child loses to this shape's own line.
constexpr float kClosestTieTolerance = 0.00001f;
// Closer than this to a vertex is a vertex position.
constexpr float kPointPositionDistance = 0.1f;

// The inner-shape creation, paste, button and clone modes, in which the user places
// something on a locked pattern.
bool IsPlacementMode(PATTERN_EDIT_MODE mode)
{
    switch (mode) {
    case CREATE_INNER_DART:
    case CREATE_INNER_POLYGON:
    case CREATE_INNER_RECTANGLE:
    case CREATE_INNER_CIRCLE:
    case PASTE_SHAPE:
    case TRIM_BUTTON_2D:
    case TRIM_BUTTON_HOLE_2D:
    case PASTE_LAYER_CLONE_OVER:
    case PASTE_LAYER_CLONE_UNDER:
    case PASTE_TRACE:
        return true;
    default:
        return false;
    }
}

PATTERN_EDIT_MODE CurrentMode()
{
    const PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    return editor ? editor->GetMainMode() : EDIT_MODE_UNKNOWN;
}

// Selected itself, or through its symmetric twin or an instance.
bool IsSelectedOrLinkedSelected(Element* element)
{
    return element->IsSelected() || element->IsRelatedSelected(true, true, false);
}

} // namespace

bool Shape2D::InsideBR(const vec2& position, Camera* camera) const
{
    return m_BR.IsIn(position, camera);
}

Transformer* Shape2D::Pick(const vec2& position, float tolerance, bool shapeOnly, int flags,
                           Camera* camera, bool graphicOutline)
{
    m_pPickedLine = nullptr;
    m_pPickedPoint = nullptr;
    m_BR.SetPickedNode(-1);
    const vec2 local = GetWtoL() * position;
    if (!InsideBR(position, camera))
        return nullptr;

    const PATTERN_EDIT_MODE mode = CurrentMode();
    const bool isPattern = GetElementType() == ElementType::Pattern;
    const bool locked = IsLockStateOfAllLinesAndPoints() || IsRenderLock();

    Transformer* child = Transformer::Pick(position, tolerance, shapeOnly, flags & kPointLineBits,
                                           camera, graphicOutline);
    if (!child)
        child = Transformer::Pick(position, tolerance, shapeOnly, flags & ~kPointLineBits, camera,
                                  graphicOutline);
    if (child) {
        const auto* childShape = dynamic_cast<const Shape2D*>(child);
        const bool passedOver = mode == ADD_RP && childShape && childShape->GetPickedPoint();
        if (!passedOver && (!locked || isPattern))
            return child;
    }

    const auto* pattern = isPattern ? dynamic_cast<const Pattern*>(this) : nullptr;
    const bool trimRefused = pattern && pattern->IsTrimPattern() && mode != EDIT_UV_GUIDE;
    if (GetElementType() != ElementType::PrintTexture || graphicOutline) {
        if (trimRefused)
            return nullptr;
        if (PickPointLine2(position, tolerance, flags, camera)) {
            if (shapeOnly || locked) {
                m_pPickedPoint = nullptr;
                m_pPickedLine = nullptr;
            }
            if (!locked)
                return this;
        }
    }

    if ((flags & kPickInside) && IsInside(local)) {
        if (trimRefused)
            return nullptr;
        if (!locked || (isPattern && IsPlacementMode(mode)))
            return this;
    }
    return nullptr;
}

Transformer* Shape2D::PickClosest(const vec2& position, float tolerance, float& distance,
                                  bool skipPrefilter, Camera* camera)
{
    distance = FLT_MAX;
    float childDistance = FLT_MAX;
    Transformer* child =
        Transformer::PickClosest(position, tolerance, childDistance, skipPrefilter, camera);
    if (IsLockStateOfAllLinesAndPoints() || IsRenderLock()) {
        if (child && GetElementType() == ElementType::Pattern) {
            distance = childDistance;
            return child;
        }
        return nullptr;
    }
    const bool lineHit = PickLine(position, tolerance, skipPrefilter, camera);
    if (child && (!lineHit || m_fPickedDistance - childDistance > kClosestTieTolerance)) {
        distance = childDistance;
        return child;
    }
    if (lineHit) {
        distance = m_fPickedDistance;
        return this;
    }
    return nullptr;
}

bool Shape2D::PickPointLine2(const vec2& position, float tolerance, int flags, Camera* camera)
{
    m_pPickedLine = nullptr;
    m_pPickedPoint = nullptr;
    if (!InsideBR(position, camera))
        return false;
    if ((flags & (kPickVertices | kPickControlPoints)) &&
        PickPoint(GetLtoW(), position, GetWtoL() * position, tolerance,
                  (flags & kPickControlPoints) != 0))
        return true;
    // Lines are tried when no vertex or control point was hit.
    return (flags & kPickLines) && PickLine(position, tolerance, false, camera);
}

bool Shape2D::PickPoint(const mat3& toWorld, const vec2& position, const vec2& local,
                        float tolerance, bool withControlPoints)
{
    m_pPickedPoint = m_PointList.GetClosestPoint(local);
    if (m_pPickedPoint && m_pPickedPoint->IsLockState())
        m_pPickedPoint = nullptr;
    if (m_pPickedPoint) {
        if ((toWorld * m_pPickedPoint->GetPosition() - position).norm() < tolerance) {
            m_PickedPosition = m_pPickedPoint->GetPosition();
            return true;
        }
        m_pPickedPoint = nullptr;
    }
    if (!withControlPoints)
        return false;

    m_pPickedLine = m_LineList.GetClosestControlPoint(local);
    if (!m_pPickedLine)
        return false;
    if (m_pPickedLine->IsLockState()) {
        m_pPickedLine = nullptr;
        m_pPickedPoint = nullptr;
        return false;
    }
    // The first control point within reach wins, not the nearest one.
    for (Point* control : m_pPickedLine->GetControlPointList()) {
        if (control->IsLockState())
            continue;
        if ((toWorld * control->GetPosition() - position).norm() < tolerance) {
            m_pPickedPoint = control;
            m_PickedPosition = control->GetPosition();
            return true;
        }
    }
    m_pPickedLine = nullptr;
    m_pPickedPoint = nullptr;
    return false;
}

bool Shape2D::PickLine(const vec2& position, float tolerance, bool skipPrefilter, Camera* camera)
{
    m_pPickedLine = nullptr;
    m_fPickedDistance = FLT_MAX;
    if (!skipPrefilter && !InsideBR(position, camera))
        return false;
    vec2 closest;
    float param = 0.0f;
    Line* line = m_LineList.GetClosestLine(GetWtoL() * position, closest, param);
    if (!line || line->IsLockState())
        return false;
    const float distance = (GetLtoW() * closest - position).norm();
    if (distance >= tolerance)
        return false;
    m_pPickedLine = line;
    m_fPickedDistance = distance;
    m_PickedPosition = closest;
    m_fPickedLineParam = param;
    return true;
}

bool Shape2D::IsPointPosition(const vec2& local) const
{
    const Point* nearest = m_PointList.GetClosestPoint(local);
    return nearest && (nearest->GetPosition() - local).norm() < kPointPositionDistance;
}

bool Shape2D::HasSharedHandle(Point* vertex) const
{
    const Line* prev = m_LineList.GetPrev(vertex);
    const Line* next = m_LineList.GetNext(vertex);
    return prev && next && vertex->IsHandleShared() && prev->GetLineType() == LINE_TYPE_BEZIER &&
           next->GetLineType() == LINE_TYPE_BEZIER;
}

bool Shape2D::IsInside(Shape2D* other, const mat3& otherToWorld) const
{
    if (!other || other->GetPointList().empty())
        return false;
    const vec2 start = GetWtoL() * (otherToWorld * other->GetPointList()[0]->GetPosition());
    return IsInside(start) && !IsCrossed(other, otherToWorld);
}

Point* Shape2D::GetLinkedControlPoint(Point* handle) const
{
    Point* anchor = nullptr;
    Point* opposite = nullptr;
    GetLinkedPoints(handle, anchor, opposite);
    return opposite;
}

bool Shape2D::CanBezierCurveHandlePick(Point* point) const
{
    if (!point)
        return false;
    if (point->GetPointType() != LINE_TYPE_BEZIER)
        return true;
    Point* vertex = nullptr;
    Point* opposite = nullptr;
    GetLinkedPoints(point, vertex, opposite);
    if ((vertex && IsSelectedOrLinkedSelected(vertex)) ||
        (opposite && IsSelectedOrLinkedSelected(opposite)))
        return true;
    for (Line* line : m_LineList)
        if (IsSelectedOrLinkedSelected(line) && IsLinkedToControlPointOf(line, point))
            return true;
    for (Line* line : m_LineList) {
        const int count = int(line->GetControlPointCount());
        for (int j = 0; j < count; ++j) {
            const int partner = j % 2 == 0 ? j + 1 : j - 1;
            if (line->GetControlPoint(j) == point && partner < count &&
                IsSelectedOrLinkedSelected(line->GetControlPoint(partner)))
                return true;
        }
    }
    if (!opposite)
        return false;
    Line* owner = FirstLineOwningControlPoint(opposite);
    return owner && (owner->IsCurvePointSelected() || owner->IsSymmetricCurvePointSelected() ||
                     owner->IsInstanceCurvePointSelected());
}

bool Shape2D::IsLinkedToControlPointOf(Line* line, Point* handle) const
{
    const int count = int(line->GetControlPointCount());
    for (int j = 0; j < count; ++j) {
        Point* control = line->GetControlPoint(j);
        for (Point* candidate : {control, GetLinkedControlPoint(control)})
            if (candidate && LinkedPrimitive::IsLinked(candidate, handle, true, true))
                return true;
    }
    return false;
}

Line* Shape2D::FirstLineOwningControlPoint(Point* control) const
{
    for (Line* line : m_LineList) {
        const int count = int(line->GetControlPointCount());
        for (int j = 0; j < count; ++j)
            if (line->GetControlPoint(j) == control)
                return line;
    }
    return nullptr;
}

bool Shape2D::IsEditableShape(bool allowZipperTeeth) const
{
    if (GetElementType() == ElementType::Pattern) {
        const auto* pattern = dynamic_cast<const Pattern*>(this);
        if (pattern && pattern->IsTrimPattern() &&
            !(allowZipperTeeth && pattern->IsZipperTeethPattern()))
            return false;
    }
    switch (GetElementType()) {
    case ElementType::Pattern:
    case ElementType::Shape2D:
    case ElementType::PatternBlock:
        return true;
    default:
        return false;
    }
}

void Shape2D::SetPickedInfoFromSelectedShape2D(Shape2D* source)
{
    if (GetElementType() == ElementType::Pattern) {
        tsAssert(source->GetElementType() == ElementType::Pattern, kPickingFile, __LINE__);
        m_PickedPosition = source->m_PickedPosition;
    } else {
        m_PickedPosition = invert(GetMatrix()) * (source->GetMatrix() * source->m_PickedPosition);
    }
    if (Point* picked = source->m_pPickedPoint) {
        source->m_PointList.UpdateIndex();
        const size_t index = static_cast<size_t>(picked->GetIndex());
        const bool same = index < source->m_PointList.size() && index < m_PointList.size() &&
                          source->m_PointList[index] == picked;
        m_pPickedPoint = same ? m_PointList[index] : nullptr;
    }
    if (Line* picked = source->m_pPickedLine) {
        source->m_LineList.UpdateIndex();
        const size_t index = picked->GetIndex();
        const bool same = index < source->m_LineList.size() && index < m_LineList.size() &&
                          source->m_LineList[index] == picked;
        m_pPickedLine = same ? m_LineList[index] : nullptr;
    }
}

} // namespace Tessaline
