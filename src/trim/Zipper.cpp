#include "trim/Zipper.h"

#include "registry/Library.h"
#include "sewingstyle/ParametricLineGroupElement.h"

namespace Tessaline {

Zipper::Zipper()
{
    Initialize();
}

// Each side path removes its own sewings when deleted; the zip-up sewings are given back to
// the document. Tapes and slider are made by the zipper tool, which is not part of this
// library yet, so a zipper here never holds them.
Zipper::~Zipper()
{
    for (ParametricLineGroupElement*& side : m_Sides) {
        delete side;
        side = nullptr;
    }
    Library* library = Library::HasInstance() ? Library::GetInstance() : nullptr;
    for (SeamLinePairGroup* group : m_ZipUpGroups) {
        if (group && library)
            library->UnlinkSeamLinePairGroup(group);
    }
    m_ZipUpGroups.DeleteAll(false);
    m_TeethFabric.reset();
}

void Zipper::Initialize()
{
    SetName(QStringLiteral("Zipper"));
    SetElementType(ElementType::Zipper);
    m_Sides = {};
    m_Teeth = {};
    m_pSlider = nullptr;
    m_TeethFabric.reset();
    m_ZipUpGroups.DeleteAll(false);
    m_Width = m_Thickness = m_ParticleDistance = 0.0f;
    m_ZipUpRatio = 1.0f;
    m_EnableZipUp = true;
    m_ReversedByPopup = {};
    m_ReversedByProperty = false;
    m_SecondPosition = false;
}

} // namespace Tessaline
