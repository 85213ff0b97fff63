// The regions of a thick line: which region each style makes, parking them in the
// previous-region list, and the queries over them.
#include "sewingstyle/ThickParametricLine.h"

#include "core/system/Assertion.h"
#include "sewingstyle/StitchProperty.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr const char* kThickParametricLineRegionsFile = "ThickParametricLine";

} // namespace

ThickRegion* ThickParametricLine::CreateRegion(StitchProperty* stitch,
                                               ThickRegionPositionType position,
                                               unsigned stitchIndex, unsigned stitchTabIndex,
                                               bool update)
{
    auto* region = new ThickRegion(this, stitch, false, position, true, false);
    ThickRegion* normalMap = nullptr;
    if (StitchNormalMapProperty* const map =
            stitch ? stitch->GetStitchNormalMapProperty() : nullptr)
        normalMap = new ThickRegion(this, map, false);
    for (ThickRegion* made : {region, normalMap}) {
        if (!made)
            continue;
        made->SetStitchIndex(stitchIndex);
        made->SetStitchTabIndex(stitchTabIndex);
        if (update)
            made->UpdateLineListAndRegion(false);
        m_ThickRegionList.push_back(made);
    }
    return region;
}

ThickRegion* ThickParametricLine::CreateRegion(PuckeringProperty* style,
                                               ThickRegionPositionType position, bool update)
{
    auto* region = new ThickRegion(this, style, position, update);
    m_ThickRegionList.push_back(region);
    return region;
}

ThickRegion* ThickParametricLine::CreateRegion(SeamlineNormalMapProperty* style,
                                               ThickRegionPositionType position, bool update)
{
    auto* region = new ThickRegion(this, style, position, update);
    m_ThickRegionList.push_back(region);
    return region;
}

ThickRegion* ThickParametricLine::CreateRegion(SeamAllowanceProperty* style, ThickRegionType type,
                                               ThickRegionPositionType position, bool update)
{
    auto* region = new ThickRegion(this, style, type, position, update);
    region->SetSeamAllowanceRegionType(SEAM_ALLOWANCE_REGION);
    region->SetLeft(IsLeft());
    m_ThickRegionList.push_back(region);
    return region;
}

ThickRegion* ThickParametricLine::CreateRegion(ThickRegionProperty* property, float width,
                                               bool update)
{
    return CreateRegion(property, THICK_REGION_POSITION_OPPOSITE_SIDE, width, update);
}

ThickRegion* ThickParametricLine::CreateRegion(ThickRegionProperty* property,
                                               ThickRegionPositionType position, float width,
                                               bool update)
{
    auto* region = new ThickRegion(this, property, position, width, update);
    m_ThickRegionList.push_back(region);
    return region;
}

ThickRegion* ThickParametricLine::CreateRegion(StitchNormalMapProperty* style, bool update)
{
    auto* region = new ThickRegion(this, style, update);
    m_ThickRegionList.push_back(region);
    return region;
}

void ThickParametricLine::DeleteRegionAll()
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region)
            m_PrevThickRegionList.push_back(region);
    m_ThickRegionList.clear();
}

void ThickParametricLine::FreeUpPrevRegionMemory()
{
    m_PrevThickRegionList.DeleteAll(true);
}

void ThickParametricLine::GetAllThickRegion(std::vector<ThickRegion*>& out, bool debug)
{
    for (ThickRegion* region : m_ThickRegionList) {
        tsAssert(region != nullptr, kThickParametricLineRegionsFile, __LINE__);
        if (!region)
            continue;
        region->SetDebugMode(debug);
        out.push_back(region);
    }
}

void ThickParametricLine::GetThickRegionWithGlobalTexture(std::vector<ThickRegion*>& out)
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region && (region->GetThickRegionType() == THICK_REGION_STITCH ||
                       region->GetThickRegionType() == THICK_REGION_PUCKERING))
            out.push_back(region);
}

void ThickParametricLine::GetThickRegionWithDiffPhysicalProperties(std::vector<ThickRegion*>& out)
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region && region->GetThickRegionType() == THICK_REGION_SEAMLINE_NORMAL_MAP)
            out.push_back(region);
}

ThickRegion* ThickParametricLine::GetSeamAllowanceRegion()
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region && region->GetThickRegionType() == THICK_REGION_SEAMLINE_NORMAL_MAP)
            return region;
    return nullptr;
}

unsigned ThickParametricLine::GetNumberOfThickRegionWithType(ThickRegionType type)
{
    unsigned count = 0;
    for (ThickRegion* region : m_ThickRegionList) {
        tsAssert(region != nullptr, kThickParametricLineRegionsFile, __LINE__);
        if (region && region->GetThickRegionType() == type)
            ++count;
    }
    return count;
}

void ThickParametricLine::SetSeamLineRatio(float ratio)
{
    m_fSeamLineRatio = ratio;
    for (ThickRegion* region : m_ThickRegionList)
        if (region)
            region->SetSeamLineRatio(ratio);
}

void ThickParametricLine::UpdateLineListAndRegion(bool flag)
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region)
            region->UpdateLineListAndRegion(flag);
}

// ---- added for s24: the stitch regions under a position ----

bool ThickParametricLine::IsInsideThickParametricLine(const vec2& p, float tolerance,
                                                      float& parameter, Line*& line)
{
    for (ThickRegion* region : m_ThickRegionList)
        if (region && region->GetThickRegionType() == THICK_REGION_STITCH &&
            region->IsInsideThickRegion(p, tolerance, parameter, line) != 0)
            return true;
    return false;
}

int ThickParametricLine::GetSelectedTypeFromPosition(const vec2& p, float tolerance)
{
    // The stitch texture runs in the shape's frame.
    const vec2 local = GetShape2D() ? GetShape2D()->GetWtoL() * p : p;
    for (ThickRegion* region : m_ThickRegionList) {
        if (!region || region->GetThickRegionType() != THICK_REGION_STITCH)
            continue;
        if ((local - region->GetStitchTextureStartPosition()).norm() < tolerance)
            return SELECTED_START;
        if ((local - region->GetStitchTextureEndPosition()).norm() < tolerance)
            return SELECTED_END;
    }
    return SELECTED_ALL;
}

} // namespace Tessaline
