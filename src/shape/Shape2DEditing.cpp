// Inserting and removing points and lines on a shape and its linked shapes, and the
// refresh of derived data after a geometric change.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "scene/LinkedPrimitive.h"

#include <algorithm>
#include <cstdint>

namespace Tessaline {

namespace {
constexpr unsigned long kNoLineIndex = 0xFFFFFFFFul;
} // namespace

void Shape2D::InsertPoint(unsigned long index, Point* point, bool /*unused*/)
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(this, true, true, linked);
    InsertPointExceptInstance(index, point);
    for (Shape2D* shape : linked) {
        Point* const copy = new Point(*point);
        point->AddInstanceForDeleteWithThis(copy);
        copy->UnselectThisElementOnly();
        shape->InsertPointExceptInstance(index, copy);
    }
}

void Shape2D::InsertPointExceptInstance(unsigned long index, Point* point)
{
    const unsigned long at = std::min<unsigned long>(index, m_PointList.size());
    m_PointList.insert(m_PointList.begin() + long(at), point);
    CalculateNonGradingStraightPoint(point);
}

void Shape2D::CalculateNonGradingStraightPoint(Point* point)
{
    vec2 closest;
    float alpha = 0.0f;
    Line* const line = m_LineList.GetClosestLine(point->GetPosition(), closest, alpha);
    if (!line)
        return;
    const Point* a = line->GetStartPt();
    const Point* b = line->GetEndPt();
    if (line->IsCurve()) {
        Point* const near = line->GetNearControlPoint(alpha);
        a = near;
        b = near ? line->GetControlPointList().GetNextPoint(near) : nullptr;
    }
    Point::UpdateGradingPosition(a, b, point);
}

Shape2D* Shape2D::GetEditRoot()
{
    Shape2D* root = this;
    while (Shape2D* parent = LinkedPrimitive::GetParentElement(root)) {
        if (parent == root)
            break;
        root = parent;
    }
    return root;
}

void Shape2D::EraseOnLinkedShapes(unsigned long index, bool withSymmetry,
                                  void (Shape2D::*erase)(unsigned long))
{
    Shape2D* const root = GetEditRoot();
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(root, withSymmetry, true, linked);
    (root->*erase)(index);
    for (Shape2D* shape : linked)
        (shape->*erase)(index);
}

void Shape2D::ErasePoint(unsigned long index, bool withSymmetry)
{
    EraseOnLinkedShapes(index, withSymmetry, &Shape2D::ErasePointExceptInstance);
}

void Shape2D::ErasePointExceptInstance(unsigned long index)
{
    if (index < m_PointList.size())
        m_PointList.erase(m_PointList.begin() + long(index));
}

void Shape2D::InsertLine(unsigned long index, Line* line, bool /*unused*/)
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(this, true, true, linked);
    InsertLineExceptInstance(index, line);
    line->GetStartPt()->SetIndex(-1);
    line->GetEndPt()->SetIndex(-1);
    m_PointList.UpdateIndex();
    const int start = line->GetStartPt()->GetIndex();
    const int end = line->GetEndPt()->GetIndex();
    for (Shape2D* shape : linked) {
        const bool valid = start >= 0 && end >= 0 && size_t(start) < shape->m_PointList.size() &&
                           size_t(end) < shape->m_PointList.size();
        tsAssert(valid, "Shape2DEditing", 1);
        if (!valid)
            continue;
        Line* const copy =
            new Line(*line, shape->m_PointList[size_t(start)], shape->m_PointList[size_t(end)]);
        line->AddInstanceForDeleteWithThis(copy);
        copy->UnselectThisElementOnly();
        shape->InsertLineExceptInstance(index, copy);
    }
}

void Shape2D::InsertLineExceptInstance(unsigned long index, Line* line)
{
    const unsigned long at = std::min<unsigned long>(index, m_LineList.size());
    m_LineList.insert(m_LineList.begin() + long(at), line);
    line->CalculateNonGradingCurvePoint();
}

void Shape2D::EraseLine(unsigned long index, bool withSymmetry)
{
    EraseOnLinkedShapes(index, withSymmetry, &Shape2D::EraseLineExceptInstance);
}

void Shape2D::EraseLineExceptInstance(unsigned long index)
{
    if (index < m_LineList.size())
        m_LineList.erase(m_LineList.begin() + long(index));
}

void Shape2D::ReflectShapeModification(bool flag, bool withSymmetry)
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElements(this, withSymmetry, true, linked);
    for (Shape2D* shape : linked)
        shape->ReflectShapeModificationExceptInstance(flag);
    LinkedPrimitive::UpdateAllLink(this);
}

void Shape2D::ReflectShapeModificationExceptInstance(bool /*flag*/)
{
    m_LineList.UpdateCurve();
    const mat3 toWorld = GetLtoW();
    for (Line* line : m_LineList)
        line->UpdateCurveAlpha(toWorld);
    UpdateLengthParam(false);
    UpdateBR(true, false);
    for (Line* line : m_LineList)
        line->UpdateGradingForDrawPoint();
    // Trims on the shape are resized by the pattern editor, when there is one.
}

void Shape2D::InitializeMeshingData()
{
    for (Line* line : m_LineList)
        line->InitializeMeshingData();
}

void Shape2D::UpdateLengthParam(bool withInner)
{
    m_LineList.UpdateLengthParam(GetLtoW());
    if (!withInner || GetElementType() != ElementType::Pattern)
        return;
    for (Transformer* child : GetChildren())
        if (Shape2D* inner = dynamic_cast<Shape2D*>(child))
            inner->UpdateLengthParam(true);
}

unsigned long Shape2D::GetLineIndex(Line* line) const
{
    const std::uint32_t index = m_LineList.GetIndex(line);
    return index == 0xFFFFFFFFu ? kNoLineIndex : index;
}

void Shape2D::UpdateSelfBR(bool selectedOnly)
{
    m_BR.Initialize();
    m_TightBR.Initialize();
    const mat3 toWorld = GetLtoW();
    const auto both = [&](const Point* p) {
        const vec2 world = toWorld * p->GetPosition();
        m_BR.UpdateAABB(world);
        m_TightBR.UpdateAABB(world);
    };
    for (Point* point : m_PointList)
        if (!selectedOnly || point->IsSelected())
            both(point);
    for (Line* line : m_LineList) {
        if (selectedOnly && !line->IsSelected())
            continue;
        both(line->GetStartPt());
        both(line->GetEndPt());
        const int kind = line->GetLineType();
        if (kind == LINE_TYPE_QUADRATIC || kind == LINE_TYPE_BEZIER)
            for (Point* control : line->GetControlPointList())
                m_BR.UpdateAABB(toWorld * control->GetPosition());
        if (kind == LINE_TYPE_SPLINE || kind == LINE_TYPE_BEZIER || kind == LINE_TYPE_ARC)
            for (Point* drawn : line->GetDrawCurvePoints())
                both(drawn);
    }
}

void Shape2D::UpdateBR(bool withChildren, bool selectedOnly)
{
    UpdateSelfBR(selectedOnly);
    if (withChildren) {
        // A child refreshes its pattern parent's own box; the children's boxes are added
        // once all are current.
        std::vector<Shape2D*> children;
        for (Transformer* child : GetChildren())
            if (Shape2D* const inner = dynamic_cast<Shape2D*>(child))
                children.push_back(inner);
        for (Shape2D* inner : children)
            inner->UpdateBR(true, selectedOnly);
        for (Shape2D* inner : children)
            if (inner->m_BR.IsValid())
                m_BR.UpdateAABB(inner->m_BR);
    }
    if (Shape2D* parent = dynamic_cast<Shape2D*>(GetParent()))
        if (parent->GetElementType() == ElementType::Pattern)
            parent->UpdateBR(false, selectedOnly);
}

void Shape2D::GetSelectedBR(BoundingRectangle& out)
{
    const BoundingRectangle savedBR = m_BR;
    const BoundingRectangle savedTight = m_TightBR;
    UpdateSelfBR(true);
    out = m_BR;
    m_BR = savedBR;
    m_TightBR = savedTight;
}

vec2 Shape2D::GetCenter()
{
    UpdateBR(true, false);
    return m_BR.GetCenter();
}

vec2 Shape2D::GetThisShape2DCenterOnly()
{
    UpdateBR(true, false);
    return m_TightBR.GetCenter();
}

vec2 Shape2D::GetRelatedPivotPosAtWorld(const Shape2D* other, const vec2& pivot) const
{
    return GetLtoW() * (other->GetWtoL() * pivot);
}

vec2 Shape2D::GetCenterForTextureLoading() const
{
    const mat3 toWorld = GetLtoW();
    return vec2(toWorld[6], toWorld[7]);
}

} // namespace Tessaline
