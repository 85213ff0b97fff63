// The regions of a thick line: which region each style makes, parking them in the
// previous-region list, the queries over them, their rest positions, half thicknesses and
// mesh counts, and the hit tests on their points.
#include "sewingstyle/ThickParametricLine.h"

#include "core/system/Assertion.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "sewingstyle/StitchProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>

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

// ---- rest position, half thickness and mesh counts ----

void ThickParametricLine::SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel)
{
    for (ThickRegion* region : m_ThickRegionList) {
        if (region)
            region->SetRestPosition(triangles, voxel);
    }
}

void ThickParametricLine::SetHalfThickness()
{
    const Pattern* pattern = GetPattern();
    tsAssert(pattern != nullptr, kThickParametricLineRegionsFile, __LINE__);
    if (!pattern)
        return;
    // The line holds no 3D stitch objects, so every region takes the thickness.
    const float half = 0.5f * pattern->GetRenderingThickness();
    for (ThickRegion* region : m_ThickRegionList) {
        const unsigned n = region ? region->GetVertexCount2D() : 0;
        if (n == 0)
            continue;
        std::vector<float> values(2 * std::size_t(n), half);
        std::fill(values.begin() + n, values.end(), -half);
        region->SetHalfThickness(values.data());
    }
}

unsigned ThickParametricLine::GetVertexCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickRegion* region : m_ThickRegionList)
        count += region ? region->GetVertexCount2D() : 0;
    return count;
}

unsigned ThickParametricLine::GetTriangleCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickRegion* region : m_ThickRegionList)
        count += region ? region->GetTriangleCount2D() : 0;
    return count;
}

unsigned ThickParametricLine::GetQuadCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickRegion* region : m_ThickRegionList)
        count += region ? region->GetQuadCount() : 0;
    return count;
}

// ---- region hit tests ----

bool ThickParametricLine::IsThickregionsAllIncludedInBR(const vec2& a, const vec2& b)
{
    const Shape2D* shape = GetConstShape2D();
    const mat3 toWorld = shape ? shape->GetLtoW() : mat3::Identity();
    const vec2 low(std::min(a.x, b.x), std::min(a.y, b.y));
    const vec2 high(std::max(a.x, b.x), std::max(a.y, b.y));
    for (const ThickRegion* region : m_ThickRegionList) {
        for (const ThickPoint* point :
             region ? region->GetThickPointList() : std::vector<ThickPoint*>()) {
            const vec2 p = toWorld * point->m_Position;
            if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y)
                return false;
        }
    }
    return true;
}

bool ThickParametricLine::IsThickregionsAllIncludedInShape(Shape2D* shape)
{
    if (!shape)
        return false;
    const Shape2D* own = GetConstShape2D();
    const mat3 toShape = shape->GetWtoL() * (own ? own->GetLtoW() : mat3::Identity());
    for (const ThickRegion* region : m_ThickRegionList) {
        for (const ThickPoint* point :
             region ? region->GetThickPointList() : std::vector<ThickPoint*>()) {
            if (!shape->IsInside(toShape * point->m_Position))
                return false;
        }
    }
    return true;
}

bool ThickParametricLine::IsInsideThickParametricLine(const vec2& p, float tolerance,
                                                      float& distance, Line*& line)
{
    for (ThickRegion* region : m_ThickRegionList) {
        if (region && region->GetThickRegionType() == THICK_REGION_STITCH &&
            region->IsInsideThickRegion(p, tolerance, distance, line) != 0)
            return true;
    }
    return false;
}

SelectedType ThickParametricLine::GetSelectedTypeFromPosition(const vec2& p, float tolerance)
{
    // The stitch texture runs in the shape's frame.
    const vec2 local = GetShape2D() ? GetShape2D()->GetWtoL() * p : p;
    for (const ThickRegion* region : m_ThickRegionList) {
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
