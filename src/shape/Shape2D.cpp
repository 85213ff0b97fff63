#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

Shape2D::Shape2D() : m_LineList(&m_PointList)
{
    m_LineList.SetOwnsElements(true);
}

Shape2D::~Shape2D()
{
    // Lines refer to the points: they go first.
    m_LineList.DeleteAll(true);
    m_PointList.DeleteAll(true);
}

void Shape2D::AddPoint(Point* point, bool)
{
    if (point)
        m_PointList.push_back(point);
}

void Shape2D::UpdateIndex()
{
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
}

void Shape2D::GetLinkedShapes(std::vector<Shape2D*>& out) const
{
    const auto add = [&](Shape2D* shape) {
        if (shape && shape != this && std::find(out.begin(), out.end(), shape) == out.end())
            out.push_back(shape);
    };
    add(dynamic_cast<Shape2D*>(GetSymmetry()));
    for (Instance* i = GetNextInstance(); i && i != this; i = i->GetNextInstance())
        add(dynamic_cast<Shape2D*>(i));
}

void Shape2D::RefreshLines()
{
    const mat3 m = GetLtoW();
    for (Line* line : m_LineList) {
        line->UpdateCurve();
        line->UpdateCurveAlpha(m);
    }
    m_LineList.UpdateLengthParam(m);
}

void Shape2D::ReflectShapeModification(bool withLinked, bool)
{
    RefreshLines();
    if (!withLinked)
        return;
    std::vector<Shape2D*> linked;
    GetLinkedShapes(linked);
    for (Shape2D* shape : linked)
        shape->RefreshLines();
}

} // namespace Tessaline
