// Pattern: shape operations that reach every shape of the pattern holding points (its own
// outline, inner shapes and child shapes), and the pattern's grading sizes.
#include "pattern/Pattern.h"

#include "scene/ElementType.h"

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

// The child shapes that hold points: inner shapes, print textures and non-sewn shapes.
constexpr ElementType kGradedChildShapeTypes[] = {ElementType::Shape2D, ElementType::PrintTexture,
                                                  ElementType::DummyShape2D};
constexpr ElementType kSelectableChildShapeTypes[] = {ElementType::Shape2D,
                                                      ElementType::PrintTexture};
constexpr ElementType kInnerChildShapeTypes[] = {ElementType::Shape2D};

// The child transformers of the given element types that are shapes, in child order.
template <std::size_t N>
std::vector<Shape2D*> ChildShapesOfTypes(const Transformer& parent, const ElementType (&types)[N])
{
    std::vector<Shape2D*> shapes;
    for (Transformer* child : parent.GetChildren()) {
        if (!child || std::find(std::begin(types), std::end(types), child->GetElementType()) ==
                          std::end(types))
            continue;
        if (auto* shape = dynamic_cast<Shape2D*>(child))
            shapes.push_back(shape);
    }
    return shapes;
}

// action on every inner shape of the list, in order.
template <typename Action> void ForEachInnerShape(const Shape2DList& innerShapes, Action action)
{
    for (Shape2D* shape : innerShapes)
        if (shape)
            action(*shape);
}

} // namespace

void Pattern::AddGradingSize()
{
    Shape2D::AddGradingSize();
    ForEachInnerShape(m_InnerShapeList, [](Shape2D& shape) { shape.AddGradingSize(); });
}

void Pattern::InsertGradingSize(int index)
{
    Shape2D::InsertGradingSize(index);
    ForEachInnerShape(m_InnerShapeList, [index](Shape2D& shape) {
        if (!shape.IsBindingShape())
            shape.InsertGradingSize(index);
    });
}

void Pattern::DeleteGradingSize(int index)
{
    Shape2D::DeleteGradingSize(index);
    ForEachInnerShape(m_InnerShapeList,
                      [index](Shape2D& shape) { shape.DeleteGradingSize(index); });
}

void Pattern::ChangedSize(unsigned int size, bool)
{
    Shape2D::ChangedSize(size);
    ForEachInnerShape(m_InnerShapeList, [size](Shape2D& shape) { shape.ChangedSize(size); });
}

void Pattern::GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out)
{
    Shape2D::GetAllGradingPositions(out);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kGradedChildShapeTypes))
        shape->GetAllGradingPositions(out);
}

void Pattern::GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out)
{
    Shape2D::GetGradingPositions(size, out);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kGradedChildShapeTypes))
        shape->GetGradingPositions(size, out);
}

void Pattern::ResetGradingRule(const QString& name, unsigned int count)
{
    SetGradeRuleName(name);
    Shape2D::ResetGradingRule(count);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kGradedChildShapeTypes))
        shape->ResetGradingRule(count);
}

void Pattern::GetSelectedPointList(std::vector<Shape2D*>& shapes,
                                   std::vector<PointList>& pointLists, bool fromLines, bool flag)
{
    Shape2D::GetSelectedPointList(shapes, pointLists, fromLines, flag);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kSelectableChildShapeTypes))
        shape->GetSelectedPointList(shapes, pointLists, fromLines, flag);
}

void Pattern::GetSelectedLineList(std::vector<Shape2D*>& shapes, std::vector<LineList>& lineLists)
{
    Shape2D::GetSelectedLineList(shapes, lineLists);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kSelectableChildShapeTypes))
        shape->GetSelectedLineList(shapes, lineLists);
}

void Pattern::GetAllShapeList(std::vector<Shape2D*>& shapes)
{
    shapes.push_back(this);
    for (Shape2D* shape : ChildShapesOfTypes(*this, kInnerChildShapeTypes))
        shapes.push_back(shape);
}

bool Pattern::IsPointOnInternalLine(unsigned int meshPointIndex) const
{
    return std::any_of(m_InnerShapeList.begin(), m_InnerShapeList.end(), [&](const Shape2D* s) {
        return s && s->IsPointOnBoundaryLine(meshPointIndex);
    });
}

} // namespace Tessaline
