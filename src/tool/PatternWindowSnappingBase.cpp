#include "tool/PatternWindowSnappingBase.h"

#include "core/text/UnitUtility.h"
#include "registry/Library.h"

#include <QtCore/Qt>

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kGridSizeForInch = 25.4f;
constexpr float kGridSizeForMetric = 10.0f;

float ClosestGridCoordinate(float value, float gridSize)
{
    const float half = gridSize / 2.0f;
    const float shifted = value > 0.0f ? value + half : value - half;
    return std::trunc(shifted / gridSize) * gridSize;
}

} // namespace

float PatternWindowSnappingBase::m_GridSize = kGridSizeForMetric;
bool PatternWindowSnappingBase::m_SetGridSizeFir = false;
bool PatternWindowSnappingBase::m_IsGridActivated = false;
bool PatternWindowSnappingBase::m_IsShowGrid = true;
bool PatternWindowSnappingBase::m_IsSmartGuideActivated = false;

PatternWindowSnappingBase::PatternWindowSnappingBase()
{
    InitializeGridSize();
}

PatternWindowSnappingBase::~PatternWindowSnappingBase() = default;

void PatternWindowSnappingBase::InitializeGridSize()
{
    if (m_SetGridSizeFir)
        return;
    const bool inch =
        Library::HasInstance() && Library::GetInstance()->GetCurrentUnit() == UNIT_INCH;
    m_GridSize = inch ? kGridSizeForInch : kGridSizeForMetric;
    m_SetGridSizeFir = true;
}

vec2 PatternWindowSnappingBase::CalculateSnappingPoint(const vec2& position) const
{
    if (m_IsGridActivated && IsSnappingEnabled(kSnapToGrid))
        return ConvertToClosestGridPoint(position);
    return position;
}

vec2 PatternWindowSnappingBase::ConvertToClosestGridPoint(const vec2& position) const
{
    return vec2(ClosestGridCoordinate(position.x, m_GridSize),
                ClosestGridCoordinate(position.y, m_GridSize));
}

bool PatternWindowSnappingBase::IsSmartGuideActivated()
{
    if (Library::HasInstance()) {
        const unsigned int keys = Library::GetInstance()->GetKeyModifierFlag();
        if (keys & (Qt::ShiftModifier | Qt::ControlModifier))
            return false;
    }
    return m_IsSmartGuideActivated;
}

} // namespace Tessaline
