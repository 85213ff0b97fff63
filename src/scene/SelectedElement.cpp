#include "scene/SelectedElement.h"

#include "fabric/Basting.h"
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
    // Shapes with parts, pins, buttons, thick parametric lines of type 73, notches,
    // annotations and instruction lines come first, each in its own way, once their
    // classes exist.
    if (Basting* const basting = dynamic_cast<Basting*>(element)) {
        SelectBasting(*basting, m_FirstIndexList);
        return;
    }
    // A recorded symmetry element is selected even when its partner is selected.
    if (dynamic_cast<Symmetry*>(element))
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
