#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr const char* kWholeCopyFile = "shape/Shape2DWholeCopy.cpp";

// Where a list entry of the source sits, to pick the copy's entry at the same place.
template <typename List, typename Item> long IndexIn(const List& list, const Item* item)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == item)
            return static_cast<long>(i);
    return -1;
}

// The first selected control point in line order, then control point order; null for none.
Point* FirstSelectedControlPoint(const LineList& lines)
{
    for (Line* line : lines)
        for (Point* control : line->GetControlPointList())
            if (control->IsSelected())
                return control;
    return nullptr;
}

} // namespace

Shape2D::Shape2D(Shape2D* source, bool mirror, const vec2& offset, const vec2& mirrorCentre,
                 Transformer2D* parent, bool keepCopiedFrom, bool place)
    : Shape2D()
{
    Create(source, source, mirror, offset, mirrorCentre, parent, keepCopiedFrom, place);
}

void Shape2D::Create(Shape2D* geometry, Shape2D* attributes, bool mirror, const vec2& offset,
                     const vec2& mirrorCentre, Transformer2D* parent, bool keepCopiedFrom,
                     bool place)
{
    tsAssert(geometry != nullptr && attributes != nullptr, kWholeCopyFile, __LINE__);
    if (!geometry || !attributes)
        return;
    SetParentPattern(parent);
    if (keepCopiedFrom)
        m_CopiedShapeID = attributes->GetID().toUInt();
    geometry->UpdateIndex();
    attributes->UpdateIndex();

    m_bStrokeShape = attributes->m_bStrokeShape;
    m_bCommentPointingShape = attributes->m_bCommentPointingShape;
    m_pComment = attributes->m_pComment;
    m_SketchColor = attributes->m_SketchColor;
    m_SketchLineType = attributes->m_SketchLineType;
    m_fSketchThickness = attributes->m_fSketchThickness;
    if (attributes->IsSelected())
        Element::Select();
    SetName(attributes->GetName());
    GetGID() = attributes->GetGID();

    CloningTransform2DFrom(*geometry);
    CloningGeometry(*geometry);

    m_PickedPosition = attributes->m_PickedPosition;
    m_fPickedLineParam = attributes->m_fPickedLineParam;
    const long pickedLine = IndexIn(attributes->m_LineList, attributes->m_pPickedLine);
    m_pPickedLine = pickedLine >= 0 && static_cast<std::size_t>(pickedLine) < m_LineList.size()
                        ? m_LineList[static_cast<std::size_t>(pickedLine)]
                        : nullptr;
    if (const Point* picked = attributes->m_pPickedPoint) {
        if (picked->GetPointType() != 0) {
            m_pPickedPoint = FirstSelectedControlPoint(m_LineList);
        } else {
            const long index = IndexIn(attributes->m_PointList, picked);
            m_pPickedPoint = index >= 0 && static_cast<std::size_t>(index) < m_PointList.size()
                                 ? m_PointList[static_cast<std::size_t>(index)]
                                 : nullptr;
        }
    }
    SetAttributes(attributes);
    CopyMeasure2D(attributes);

    if (parent) {
        UpdateBR(true, false);
        if (place) {
            const vec2 centre = (m_BR.GetMin() + m_BR.GetMax()) * 0.5f;
            SetTranslation(centre);
            mat3 back;
            back[6] = -centre.x;
            back[7] = -centre.y;
            TransformPoints(back);
            SetMatrix(parent->GetWtoL() * GetMatrix());
        }
    }
    if (mirror)
        Transformer2D::Scale(vec2(-1.0f, 1.0f), mirrorCentre);
    Transformer2D::Translate(offset);
    UpdateBR(true, false);
}

} // namespace Tessaline
