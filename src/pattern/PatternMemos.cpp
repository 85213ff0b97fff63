// Pattern: memos, the draw-curve points and measures of its shapes, and the small tests and
// deletions the pattern editor asks of it before deleting or selecting.
#include "pattern/Pattern.h"

#include "registry/Library.h"
#include "sewingstyle/ThickParametricLine.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Each inner shape with a copy of its lines of the kind is recorded, then the shape's list
// of that kind is emptied; the lines live on in the copies.
void TakeThickLinesOfInnerShapes(const Shape2DList& innerShapes, int kind, Shape2DList& shapes,
                                 std::vector<ThickParametricLineList>& removed)
{
    for (Shape2D* shape : innerShapes) {
        if (!shape)
            continue;
        shapes.push_back(shape);
        ThickParametricLineList lines;
        shape->GetThickParametricLineList(lines, kind);
        removed.push_back(lines);
        shape->SetThickParametricLineList(ThickParametricLineList(), kind);
    }
}

} // namespace

void Pattern::InsertMemo(const QString& text, const vec2& position, int type, int width, int height,
                         int fontSize)
{
    auto* memo = new Annotation2D(this, text, position, type);
    memo->SetFontSize(unsigned(std::max(fontSize, 0)));
    memo->SetWidth(width);
    memo->SetHeight(height);
    AddMemo(memo);
}

void Pattern::CreateDrawCurvePointList()
{
    Shape2D::CreateDrawCurvePointList();
    for (Shape2D* shape : m_InnerShapeList)
        if (shape)
            shape->CreateDrawCurvePointList();
}

void Pattern::DeleteDrawCurvePointList()
{
    Shape2D::DeleteDrawCurvePointList();
    for (Shape2D* shape : m_InnerShapeList)
        if (shape)
            shape->DeleteDrawCurvePointList();
}

bool Pattern::IsGarmentPattern() const
{
    return !IsButtonHead() && !IsPipingPattern() && !IsZipperTeethPattern() && !IsBindingPattern();
}

void Pattern::Update2DMeasure()
{
    if (!Library::HasInstance() || !Library::GetInstance()->GetPatternEditor())
        return;
    for (Shape2D* shape : m_InnerShapeList)
        if (shape)
            shape->Update2DMeasure();
}

bool Pattern::HasBindingShape() const
{
    return std::any_of(m_InnerShapeList.begin(), m_InnerShapeList.end(),
                       [](const Shape2D* shape) { return shape && shape->IsBindingShape(); });
}

bool Pattern::IsToBeDeleted()
{
    if (IsSelectedAllPointLine(false))
        return true;
    return IsPointAndLineSelected() && IsDeletedShapeFromPointLineCount();
}

void Pattern::DeleteAllDecorStitchesOnInnerShape(Shape2DList& shapes,
                                                 std::vector<ThickParametricLineList>& removed,
                                                 bool)
{
    TakeThickLinesOfInnerShapes(m_InnerShapeList, ThickParametricLine::THICK_LINE_STITCH, shapes,
                                removed);
}

void Pattern::DeleteAllOuterlinePuckerinsOnInnerShape(Shape2DList& shapes,
                                                      std::vector<ThickParametricLineList>& removed,
                                                      bool)
{
    TakeThickLinesOfInnerShapes(
        m_InnerShapeList, ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING, shapes, removed);
}

} // namespace Tessaline
