#include "sewingstyle/ThickRegion.h"

#include "core/containers/SafeDelete.h"
#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "mathsim/Voxel.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kThickRegionSourceFile = "ThickRegion";
// The texture sizes (mm) of puckering, seam-line normal-map and property strips.
constexpr float kPuckeringTextureSize = 360.0f;
constexpr float kSeamlineNormalMapTextureSize = 15.0f;
constexpr float kPropertyTextureSize = 45.0f;
// A symbol's distance from its line (mm) at 100 %, and the limits of its size factor.
constexpr float kSymbolOffset = 10.0f;
constexpr float kPlaceOnFoldTwoSymbolOffset = 15.0f;
constexpr float kSymbolScaleMin = 0.1f;
constexpr float kSymbolScaleMax = 10.0f;

// Deletes every pointer of a container and empties it.
template <typename Container> void DeleteAllThickRegionItems(Container& items)
{
    for (auto* item : items)
        delete item;
    items.clear();
}

} // namespace

// ---- helpers of the strip code ----

vec2 ThickRegion::GetNormalized(vec2 v)
{
    v.normalize();
    return v;
}

void ThickRegion::ForEachItemInCells(const Voxel& grid, const int low[2], const int high[2],
                                     const std::function<void(unsigned)>& visit)
{
    for (int x = low[0]; x <= high[0]; ++x) {
        for (int y = low[1]; y <= high[1]; ++y) {
            const unsigned bucket = grid.GetBucketIndex(x, y);
            const unsigned* items = grid.GetHashItems(bucket);
            const unsigned count = grid.GetHashItemCount(bucket);
            for (unsigned k = 0; items && k < count; ++k)
                visit(items[k]);
        }
    }
}

// ---- construction ----

ThickRegion::ThickRegion()
{
    Initialize();
}

ThickRegion::ThickRegion(ThickParametricLine* line, SeamAllowanceProperty* property,
                         ThickRegionType type, ThickRegionPositionType position, bool update)
{
    Initialize();
    Initialize(line, property, type, position);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, PuckeringProperty* property,
                         ThickRegionPositionType position, bool update)
{
    Initialize();
    Initialize(line, property, position);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, StitchProperty* property, bool asNormalMap,
                         ThickRegionPositionType position, bool validateInShape, bool update)
{
    Initialize();
    Initialize(line, property, asNormalMap, position, validateInShape);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, ThickRegionProperty* property,
                         const ThickRegionPositionType& position, float offset, bool update)
{
    Initialize();
    Initialize(line, property, position, offset);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, StitchNormalMapProperty* property, bool update)
{
    Initialize();
    Initialize(line, property);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::ThickRegion(ThickParametricLine* line, SeamlineNormalMapProperty* property,
                         const ThickRegionPositionType& position, bool update)
{
    Initialize();
    Initialize(line, property, position);
    if (update)
        UpdateLineListAndRegion(false);
}

ThickRegion::~ThickRegion()
{
    Mesh2D::Clear();
    DeleteRenderArrays();
    DeleteAllThickRegionItems(m_ThickLineList);
    DeleteAllThickRegionItems(m_ThickPointList);
    m_ThickRectangleRegionList.clear();
    m_RestTriangleIndexList.clear();
    m_SeamAllowanceRegionType = SEAM_ALLOWANCE_REGION_NONE;
    SafeDelete(m_pThickRegionProperty);
}

void ThickRegion::Initialize()
{
    SetName(QStringLiteral("ThickRegion"));
    m_ThickRegionType = THICK_REGION_STITCH;
    m_ThickRegionPositionType = THICK_REGION_POSITION_CENTER;
    m_SeamAllowanceRegionType = SEAM_ALLOWANCE_REGION_NONE;
    m_pThickParametricLine = nullptr;
    m_pRenderPositions = nullptr;
    m_pRenderNormals = nullptr;
    m_pSeamAllowanceProperty = nullptr;
    m_pPuckeringProperty = nullptr;
    m_pStitchProperty = nullptr;
    m_pThickRegionProperty = nullptr;
    m_pStitchNormalMapProperty = nullptr;
    m_pSeamlineNormalMapProperty = nullptr;
    m_pMatShape = nullptr;
    m_StitchIndex = 0;
    m_bDebugMode = false;
    m_StartExtendDirection = vec2();
    m_EndExtendDirection = vec2();
    m_fSeamLineRatio = 1.0f;
    m_bLeft = true;
    m_bValidateInShape = false;
    m_fOffset = 0.0f;
    m_StitchTabIndex = 0;
    Mesh2D::Initialize();
}

void ThickRegion::Initialize(ThickParametricLine* line, SeamAllowanceProperty* property,
                             ThickRegionType type, ThickRegionPositionType position)
{
    m_pThickParametricLine = line;
    m_ThickRegionType = type;
    m_ThickRegionPositionType = position;
    m_pSeamAllowanceProperty = property;
    m_SeamAllowanceRegionType = SEAM_ALLOWANCE_REGION;
}

void ThickRegion::Initialize(ThickParametricLine* line, PuckeringProperty* property,
                             ThickRegionPositionType position)
{
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_PUCKERING;
    m_ThickRegionPositionType = position;
    m_pPuckeringProperty = property;
}

void ThickRegion::Initialize(ThickParametricLine* line, StitchProperty* property, bool asNormalMap,
                             ThickRegionPositionType position, bool validateInShape)
{
    m_pThickParametricLine = line;
    m_ThickRegionType = asNormalMap ? THICK_REGION_STITCH_NORMAL_MAP : THICK_REGION_STITCH;
    m_ThickRegionPositionType = position;
    m_pStitchProperty = property;
    if (!asNormalMap)
        m_bValidateInShape = validateInShape;
}

void ThickRegion::Initialize(ThickParametricLine* line, ThickRegionProperty* property,
                             const ThickRegionPositionType& position, float offset)
{
    m_pThickParametricLine = line;
    const bool temporary = line && line->GetThickLineType() == ThickParametricLine::THICK_LINE_TEMP;
    m_ThickRegionType = temporary ? THICK_REGION_TEMP : THICK_REGION_PROPERTY;
    m_ThickRegionPositionType = position;
    if (property != m_pThickRegionProperty)
        SafeDelete(m_pThickRegionProperty);
    m_pThickRegionProperty = property;
    m_fOffset = offset;
}

void ThickRegion::Initialize(ThickParametricLine* line, StitchNormalMapProperty* property)
{
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_STITCH_NORMAL_MAP;
    m_ThickRegionPositionType = THICK_REGION_POSITION_CENTER;
    m_pStitchNormalMapProperty = property;
}

void ThickRegion::Initialize(ThickParametricLine* line, SeamlineNormalMapProperty* property,
                             const ThickRegionPositionType& position)
{
    m_pThickParametricLine = line;
    m_ThickRegionType = THICK_REGION_SEAMLINE_NORMAL_MAP;
    m_ThickRegionPositionType = position;
    m_pSeamlineNormalMapProperty = property;
    m_SeamAllowanceRegionType = SEAM_ALLOWANCE_REGION;
}

void ThickRegion::DeleteRenderArrays()
{
    SafeDeleteArray(m_pRenderPositions);
    SafeDeleteArray(m_pRenderNormals);
}

// ---- the update cycle ----

void ThickRegion::UpdateLineListAndRegion(bool)
{
    ThickParametricLine* line = m_pThickParametricLine;
    if (!line || !line->GetShape2D())
        return;
    if (!IsLoop() && line->GetStartRatio() == line->GetEndRatio() &&
        line->GetStartLine() == line->GetEndLine())
        return;
    ClearBeforeUpdate();
    if (GetThickness() == 0.0f || GetTextureWidth() == 0.0f)
        return;
    if (IsInstructionLine()) {
        SetInstructionLineOffset();
        // The symbol's own drawing (region kind 6) is made by the symbol geometry, which
        // this code does not hold: that region stays empty rather than showing a wrong mark.
        if (m_ThickRegionType == THICK_REGION_INSTRUCTION_SYMBOL)
            return;
    }
    const bool allowance = IsOutterSeamAllowance();
    std::vector<ThickLine*> outerLines;
    std::vector<ThickPoint*> outerPoints;
    if (allowance) {
        ComputeOuterSeamAllowanceThickLine();
    } else {
        GetOuterLineListFromDrawCurvePoint(outerLines, outerPoints, false);
        ComputeThickLine(outerLines, outerPoints);
    }
    if (line->GetSewingDirection())
        ReverseSewingStyleDirection();
    if (!allowance) {
        // Stitch regions get their single stitches from the stitch layout, which comes with
        // the stitch-object classes; every other kind is cut into quads here.
        if (m_ThickRegionType != THICK_REGION_STITCH)
            ComputeThickRegion();
        UpdateTextureCoordBeforeMeshing();
        ChangeThickRegionWtoL();
    }
    if (allowance || IsInstructionLine())
        ChangeThickPointWtoL();
    DeleteAllThickRegionItems(outerLines);
    DeleteAllThickRegionItems(outerPoints);
}

void ThickRegion::ClearBeforeUpdate()
{
    DeleteAllThickRegionItems(m_ThickLineList);
    DeleteAllThickRegionItems(m_ThickPointList);
    m_ThickRectangleRegionList.clear();
}

bool ThickRegion::IsLoop() const
{
    tsAssert(m_pThickParametricLine != nullptr, kThickRegionSourceFile, __LINE__);
    return m_pThickParametricLine && m_pThickParametricLine->IsLoop(false);
}

Shape2D* ThickRegion::GetLineShape() const
{
    return m_pThickParametricLine ? m_pThickParametricLine->GetShape2D() : nullptr;
}

bool ThickRegion::CheckIfPointInside(const vec2& p) const
{
    Shape2D* shape = GetLineShape();
    tsAssert(shape != nullptr, kThickRegionSourceFile, __LINE__);
    return shape && shape->IsInside(shape->GetWtoL() * p);
}

float ThickRegion::GetThickness() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_PROPERTY:
    case THICK_REGION_INSTRUCTION_SYMBOL:
    case THICK_REGION_TEMP:
        tsAssert(m_pThickRegionProperty != nullptr, kThickRegionSourceFile, __LINE__);
        return m_pThickRegionProperty ? -m_pThickRegionProperty->GetHeight() : 0.0f;
    case THICK_REGION_SEAMLINE_NORMAL_MAP: {
        // The thickness can come from a garment file: a negative one gives no strip rather
        // than failing an internal check.
        const float thickness =
            m_pSeamlineNormalMapProperty ? m_pSeamlineNormalMapProperty->GetSeamThickness() : 0.0f;
        return thickness > 0.0f ? thickness : 0.0f;
    }
    default:
        // The stitch, puckering and stitch normal-map styles carry no width yet, so their
        // regions stay empty; kind 5 has no width rule.
        return 0.0f;
    }
}

void ThickRegion::ReverseSewingStyleDirection()
{
    m_ThickLineList.reverse();
    for (ThickLine* edge : m_ThickLineList)
        std::swap(edge->m_StartIndex, edge->m_EndIndex);
}

void ThickRegion::SetHalfThickness(float*)
{
    if (m_ThickRegionType == THICK_REGION_STITCH || m_ThickRegionType == THICK_REGION_PUCKERING)
        tsAssert(m_pThickParametricLine != nullptr, kThickRegionSourceFile, __LINE__);
    // The trim mesh's render shape takes the half thicknesses once it has cloth shapes.
    // A strip with thickness is drawn further in front of its piece.
    m_ZOffset = 1.8f;
    DeleteRenderArrays();
    const unsigned count = GetVertexCount2D();
    if (count > 0) {
        m_pRenderPositions = new vec3[count];
        m_pRenderNormals = new vec3[count];
    }
}

ThickLine* ThickRegion::GetPreviousThickLine_(std::list<ThickLine*>::iterator it)
{
    if (m_ThickLineList.empty())
        return nullptr;
    if (it == m_ThickLineList.begin())
        return IsLoop() ? m_ThickLineList.back() : nullptr;
    return *std::prev(it);
}

ThickLine* ThickRegion::GetNextThickLine_(std::list<ThickLine*>::iterator it)
{
    if (m_ThickLineList.empty() || it == m_ThickLineList.end())
        return nullptr;
    auto next = std::next(it);
    if (next == m_ThickLineList.end())
        return IsLoop() ? m_ThickLineList.front() : nullptr;
    return *next;
}

void ThickRegion::ChangeThickRegionWtoL()
{
    Shape2D* shape = GetLineShape();
    if (!shape)
        return;
    const mat3 worldToLocal = shape->GetWtoL();
    for (ThickRectangleRegion& quad : m_ThickRectangleRegionList)
        for (vec2& corner : quad.m_Corners)
            corner = worldToLocal * corner;
}

void ThickRegion::ChangeThickPointWtoL()
{
    Shape2D* shape = GetLineShape();
    if (!shape)
        return;
    const mat3 worldToLocal = shape->GetWtoL();
    for (ThickPoint* point : m_ThickPointList)
        point->m_Position = worldToLocal * point->m_Position;
}

// ---- kind queries ----

bool ThickRegion::IsOutterSeamAllowance() const
{
    return m_ThickRegionType == THICK_REGION_PROPERTY && m_pThickParametricLine &&
           m_pThickParametricLine->GetThickLineType() ==
               ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
}

bool ThickRegion::IsInstructionLine() const
{
    return (m_ThickRegionType == THICK_REGION_PROPERTY ||
            m_ThickRegionType == THICK_REGION_INSTRUCTION_SYMBOL) &&
           m_pThickParametricLine &&
           m_pThickParametricLine->GetThickLineType() ==
               ThickParametricLine::THICK_LINE_INSTRUCTION_LINE;
}

void ThickRegion::SetInstructionLineOffset()
{
    const auto* symbol = dynamic_cast<const InstructionLine*>(m_pThickParametricLine);
    if (!IsInstructionLine() || !symbol)
        return;
    const float scale = std::min(
        std::max(symbol->GetInstructionLineScale() / 100.0f, kSymbolScaleMin), kSymbolScaleMax);
    const int kind = int(symbol->GetInstructionLineType());
    if (kind == INSTRUCTION_LINE_PLACE_ON_FOLD_TWO)
        m_fOffset = kPlaceOnFoldTwoSymbolOffset * scale;
    else if (kind >= INSTRUCTION_LINE_PLACE_ON_FOLD_ONE && kind <= INSTRUCTION_LINE_CUT_LINE)
        m_fOffset = kSymbolOffset * scale;
}

bool ThickRegion::IsRightAngled() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_STITCH:
    case THICK_REGION_PROPERTY:
    case THICK_REGION_STITCH_NORMAL_MAP:
    case THICK_REGION_TEMP:
        return m_pThickParametricLine && m_pThickParametricLine->GetRightAngled();
    default:
        return false;
    }
}

float ThickRegion::GetOuterSeamAllowanceThickLineOffset() const
{
    return IsOutterSeamAllowance() && m_pThickRegionProperty ? m_pThickRegionProperty->GetHeight()
                                                             : 0.0f;
}

bool ThickRegion::IsCurved() const
{
    if (m_ThickRegionType != THICK_REGION_STITCH &&
        m_ThickRegionType != THICK_REGION_STITCH_NORMAL_MAP)
        return false;
    return m_pThickParametricLine && m_pThickParametricLine->GetCurved();
}

float ThickRegion::GetCurveRadius() const
{
    return IsCurved() ? m_pThickParametricLine->GetCurveRadius() : 0.0f;
}

bool ThickRegion::IsExtendedStart() const
{
    tsAssert(m_pThickParametricLine != nullptr, kThickRegionSourceFile, __LINE__);
    return m_pThickParametricLine && m_pThickParametricLine->GetExtendStart();
}

bool ThickRegion::IsExtendedEnd() const
{
    tsAssert(m_pThickParametricLine != nullptr, kThickRegionSourceFile, __LINE__);
    return m_pThickParametricLine && m_pThickParametricLine->GetExtendEnd();
}

// ---- per-kind sizes ----

float ThickRegion::GetOffset() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_STITCH:
    case THICK_REGION_PUCKERING:
    case THICK_REGION_STITCH_NORMAL_MAP:
        // The stitch and puckering styles carry no offset on this branch yet.
        return 0.0f;
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
        return 0.0f;
    default:
        if (IsOutterSeamAllowance())
            return m_pThickRegionProperty ? m_pThickRegionProperty->GetHeight() : 0.0f;
        return m_fOffset;
    }
}

float ThickRegion::GetTextureSize() const
{
    switch (m_ThickRegionType) {
    case THICK_REGION_PUCKERING:
        return m_pPuckeringProperty ? kPuckeringTextureSize : 0.0f;
    case THICK_REGION_SEAMLINE_NORMAL_MAP:
        return m_pSeamlineNormalMapProperty ? kSeamlineNormalMapTextureSize : 0.0f;
    case THICK_REGION_PROPERTY:
    case THICK_REGION_TEMP:
        return m_pThickRegionProperty ? kPropertyTextureSize : 0.0f;
    case THICK_REGION_STITCH:
    case THICK_REGION_STITCH_NORMAL_MAP:
        // The stitch length is not on this branch's stitch styles yet.
        return 0.0f;
    default:
        tsAssert(false, kThickRegionSourceFile, __LINE__);
        return 0.0f;
    }
}

MatShape* ThickRegion::GetParentPatternMatShape() const
{
    Pattern* pattern = m_pThickParametricLine ? m_pThickParametricLine->GetPattern() : nullptr;
    return pattern ? pattern->GetMatShape() : nullptr;
}

} // namespace Tessaline
