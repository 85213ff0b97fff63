#include "trim/Zipper.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ParametricLineGroupElement.h"

#include <cmath>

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

namespace {

// The largest difference of the two sides' rest lengths a zipper may have, in mm.
constexpr float kZipperSideLengthTolerance = 10.0f;

// Every line of the path lies on a pattern of the editor, and every line of both halves
// of the path's own sewings is still in the editor.
bool IsZipperSideInGarment(ParametricLineGroupElement& side, PatternEditor& editor)
{
    for (unsigned i = 0; i < side.Size(); ++i) {
        ThickParametricLine* line = side[i];
        if (!line || !editor.DoesExist(line->GetPattern()))
            return false;
    }
    for (SeamLinePairGroup* sewing : side.GetSeamLinePairGroupList()) {
        if (!sewing)
            continue;
        for (unsigned half = 0; half < 2; ++half) {
            ParametricLineGroup& lines = (*sewing)[half];
            for (unsigned i = 0; i < lines.Size(); ++i) {
                if (!editor.DoesExist(static_cast<ParametricLine*>(lines[i])))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool Zipper::CheckValidZipper()
{
    const auto restLength = [](const ParametricLineGroupElement* side) {
        return side ? side->GetLengthOnRestPosition() : 0.0f;
    };
    if (std::fabs(restLength(m_Sides[0]) - restLength(m_Sides[1])) > kZipperSideLengthTolerance)
        return false;
    PatternEditor* editor =
        Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr;
    tsAssert(editor != nullptr, "trim/Zipper.cpp", __LINE__);
    if (!editor)
        return false;
    for (ParametricLineGroupElement* side : m_Sides) {
        if (side && !IsZipperSideInGarment(*side, *editor))
            return false;
    }
    return true;
}

} // namespace Tessaline
