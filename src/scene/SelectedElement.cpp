#include "scene/SelectedElement.h"

#include "annotation/Notch.h"
#include "fabric/Basting.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"
#include "registry/UIDElement.h"
#include "scene/Element.h"
#include "scene/Symmetry.h"

namespace Tessaline {

namespace {

unsigned int IdentityOf(const Element* element)
{
    return element ? element->m_ID : 0;
}

// A basting without an index is unselected; with one, that line or point is selected.
void SelectBasting(Basting& basting, const std::vector<unsigned int>& indices)
{
    if (indices.empty())
        basting.Unselect();
    else
        basting.SelectLineAndPoint(indices.front());
}

// Force-selects the element where the flag is set, else unselects it; elements past the
// flags are unselected.
void ApplyFlag(Element* element, const std::vector<bool>& flags, std::size_t index)
{
    if (!element)
        return;
    if (index < flags.size() && flags[index])
        element->ForceSelect();
    else
        element->Unselect();
}

constexpr int kPlayModePlacementOnFabric = 3;

// The recorded points, lines and control points of a shape; the shape's own flag is left
// alone, except that a pattern is selected itself in the placement-on-fabric mode.
void SelectShapeParts(Shape2D& shape, const std::vector<bool>& points,
                      const std::vector<bool>& lines,
                      const std::vector<std::vector<bool>>& controlPoints)
{
    // The picked simulation vertices come back with the pattern's picking.
    if (dynamic_cast<Pattern*>(&shape) &&
        Library::GetInstance()->GetPlayMode() == kPlayModePlacementOnFabric)
        shape.ForceSelect();
    const PointList& pointList = shape.GetPointList();
    for (std::size_t i = 0; i < pointList.size(); ++i)
        ApplyFlag(pointList[i], points, i);
    const LineList& lineList = shape.GetLineList();
    for (std::size_t i = 0; i < lineList.size(); ++i)
        ApplyFlag(lineList[i], lines, i);
    if (controlPoints.empty())
        return;
    // List j belongs to the j-th curved line.
    std::size_t curved = 0;
    for (Line* line : lineList) {
        if (!line || line->GetLineType() == 0)
            continue;
        const std::vector<bool> none;
        const std::vector<bool>& flags =
            curved < controlPoints.size() ? controlPoints[curved] : none;
        const PointList& controls = line->GetControlPointList();
        for (std::size_t k = 0; k < controls.size(); ++k)
            ApplyFlag(controls[k], flags, k);
        ++curved;
    }
}

} // namespace

SelectedElement::SelectedElement(Element* element, const std::vector<bool>& pointFlags,
                                 const std::vector<bool>& lineFlags,
                                 const std::vector<std::vector<bool>>& controlPointFlags,
                                 const std::set<unsigned int>& pickedVertices)
    : m_pElement(element), m_ElementID(IdentityOf(element)), m_PointFlags(pointFlags),
      m_LineFlags(lineFlags), m_ControlPointFlags(controlPointFlags),
      m_PickedVertices(pickedVertices)
{
}

SelectedElement::SelectedElement(Element* element)
    : m_pElement(element), m_ElementID(IdentityOf(element))
{
    // Instruction lines (type 75) and thick parametric lines of type 73 add their line
    // selection state to the first and the second index list; neither class exists yet.
}

SelectedElement::SelectedElement(Element* element, const std::vector<bool>& sewingAreaFlags)
    : m_pElement(element), m_ElementID(IdentityOf(element)), m_SewingAreaFlags(sewingAreaFlags)
{
}

SelectedElement::SelectedElement(Element* element, const std::vector<unsigned int>& indices)
    : m_pElement(element), m_ElementID(IdentityOf(element)), m_FirstIndexList(indices)
{
}

SelectedElement::~SelectedElement() = default;

Element* SelectedElement::GetElement() const
{
    if (!m_pElement)
        return nullptr;
    return UIDElement::GetInstance()->GetElement(m_ElementID) == m_pElement ? m_pElement : nullptr;
}

void SelectedElement::Select()
{
    Element* const element = GetElement();
    if (!element)
        return;
    // Pins, buttons, thick parametric lines of type 73, annotations, binding shapes and
    // instruction lines have their own ways once their classes exist.
    if (Shape2D* const shape = dynamic_cast<Shape2D*>(element)) {
        SelectShapeParts(*shape, m_PointFlags, m_LineFlags, m_ControlPointFlags);
        return;
    }
    if (Basting* const basting = dynamic_cast<Basting*>(element)) {
        SelectBasting(*basting, m_FirstIndexList);
        return;
    }
    // A recorded notch or symmetry element is selected even when a linked one is.
    if (dynamic_cast<Notch*>(element) || dynamic_cast<Symmetry*>(element))
        element->ForceSelect();
    else
        element->Select();
}

bool SelectedElement::operator==(const SelectedElement& other) const
{
    return m_pElement == other.m_pElement && m_ElementID == other.m_ElementID &&
           m_PointFlags == other.m_PointFlags && m_LineFlags == other.m_LineFlags &&
           m_ControlPointFlags == other.m_ControlPointFlags &&
           m_PickedVertices == other.m_PickedVertices &&
           m_SewingAreaFlags == other.m_SewingAreaFlags &&
           m_FirstIndexList == other.m_FirstIndexList &&
           m_SecondIndexList == other.m_SecondIndexList;
}

} // namespace Tessaline
