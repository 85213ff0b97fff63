#include "sewingstyle/ThickRegion.h"

#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

ThickRegion::ThickRegion()
{
    Initialize();
}

ThickRegion::ThickRegion(ThickParametricLine* line, SeamAllowanceProperty* style,
                         ThickRegionType type, ThickRegionPositionType position, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    m_ThickRegionType = type;
    m_ThickRegionPositionType = position;
    m_pSeamAllowanceProperty = style;
    m_SeamAllowanceRegionType = 0;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, PuckeringProperty* style,
                         ThickRegionPositionType position, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_PUCKERING;
    m_ThickRegionPositionType = position;
    m_pPuckeringProperty = style;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, StitchProperty* style, bool asNormalMap,
                         ThickRegionPositionType position, bool validateInShape, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    m_ThickRegionType = asNormalMap ? THICK_REGION_STITCH_NORMAL_MAP : THICK_REGION_STITCH;
    m_ThickRegionPositionType = position;
    m_pStitchProperty = style;
    if (!asNormalMap)
        m_bValidateInShape = validateInShape;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, ThickRegionProperty* property,
                         const ThickRegionPositionType& position, float offset, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    const bool temporary = line && line->GetThickLineType() == ThickParametricLine::THICK_LINE_TEMP;
    m_ThickRegionType = temporary ? THICK_REGION_TEMP : THICK_REGION_PROPERTY;
    m_ThickRegionPositionType = position;
    m_pThickRegionProperty = property;
    m_fOffset = offset;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, StitchNormalMapProperty* style, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_STITCH_NORMAL_MAP;
    m_ThickRegionPositionType = THICK_REGION_POSITION_CENTER;
    m_pStitchNormalMapProperty = style;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, SeamlineNormalMapProperty* style,
                         const ThickRegionPositionType& position, bool update)
{
    Initialize();
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_SEAMLINE_NORMAL_MAP;
    m_ThickRegionPositionType = position;
    m_pSeamlineNormalMapProperty = style;
    m_SeamAllowanceRegionType = 0;
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::~ThickRegion()
{
    m_SeamAllowanceRegionType = 2;
    delete m_pThickRegionProperty;
}

void ThickRegion::Initialize()
{
    SetName(QStringLiteral("ThickRegion"));
}

void ThickRegion::UpdateLineListAndRegion(bool /*unused*/) {}

bool ThickRegion::IsOutterSeamAllowance() const
{
    return m_ThickRegionType == THICK_REGION_PROPERTY && m_pThickParametricLine &&
           m_pThickParametricLine->GetThickLineType() ==
               ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
}

float ThickRegion::GetOuterSeamAllowanceThickLineOffset() const
{
    return IsOutterSeamAllowance() && m_pThickRegionProperty ? m_pThickRegionProperty->GetHeight()
                                                             : 0.0f;
}

} // namespace Tessaline
