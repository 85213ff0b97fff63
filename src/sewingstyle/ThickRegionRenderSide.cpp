// The faces a thick region's strip shows on in 3D: the side its style asks for.
#include "sewingstyle/ThickRegion.h"

#include "core/system/Assertion.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/StitchNormalMapProperty.h"
#include "sewingstyle/StitchProperty.h"

namespace Tessaline {

namespace {

constexpr PrintOverlayRenderType kBothFaces = PrintOverlayRenderType(0);
constexpr PrintOverlayRenderType kFrontFace = PrintOverlayRenderType(1);

} // namespace

PrintOverlayRenderType ThickRegion::GetRenderType() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_STITCH:
        return m_pStitchProperty ? m_pStitchProperty->GetRenderType() : kFrontFace;
    case THICK_REGION_PUCKERING:
        return m_pPuckeringProperty ? m_pPuckeringProperty->GetRenderType() : kFrontFace;
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
        return m_pSeamlineNormalMapProperty ? kBothFaces : kFrontFace;
    case THICK_REGION_STITCH_NORMAL_MAP:
        return m_pStitchNormalMapProperty ? m_pStitchNormalMapProperty->GetRenderType()
                                          : kFrontFace;
    default:
        // Only outer seam allowances and instruction lines of the other kinds reach 3D.
        tsAssert(IsOutterSeamAllowance() || IsInstructionLine(), __FILE__, __LINE__);
        return kFrontFace;
    }
}

} // namespace Tessaline
