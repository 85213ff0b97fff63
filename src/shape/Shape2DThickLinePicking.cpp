// Picking the thick lines of a shape (decorative stitches, outline puckering, outer seam
// allowances) and the pick state kept for each of the three kind groups.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

namespace {

constexpr const char* kThickLinePickingFile = "shape/Shape2DThickLinePicking.cpp";

// The pick-state slot of a kind: 0 stitches (3, 5), 1 puckering (7, 8), 2 outer seam
// allowances (13); -1 for any other kind.
int ThickLinePickGroupOfType(int type)
{
    switch (type) {
    case ThickParametricLine::THICK_LINE_STITCH:
    case ThickParametricLine::THICK_LINE_SEAMLINE_STITCH:
        return 0;
    case ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING:
    case ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING:
        return 1;
    case ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

int Shape2D::CheckedPickGroup(int type) const
{
    const int group = ThickLinePickGroupOfType(type);
    tsAssert(group >= 0, kThickLinePickingFile, __LINE__);
    return group;
}

void Shape2D::SetPickedTLine(ThickParametricLine* line, int type)
{
    const int group = CheckedPickGroup(type);
    if (group >= 0)
        m_PickedTLines[group] = line;
}

void Shape2D::SetPickedTLineStatus(SelectedType status, int type)
{
    const int group = CheckedPickGroup(type);
    if (group >= 0)
        m_PickedTLineStatus[group] = status;
}

ThickParametricLine* Shape2D::GetPickedTLine(int type) const
{
    const int group = CheckedPickGroup(type);
    return group >= 0 ? m_PickedTLines[group] : nullptr;
}

SelectedType Shape2D::GetPickedTLineStatus(int type) const
{
    const int group = CheckedPickGroup(type);
    return group >= 0 ? m_PickedTLineStatus[group] : SELECTED_NONE;
}

void Shape2D::ClearPickedTLines()
{
    for (int group = 0; group < kPickedTLineGroups; ++group) {
        m_PickedTLines[group] = nullptr;
        m_PickedTLineStatus[group] = SELECTED_NONE;
    }
}

ThickParametricLineList* Shape2D::PickableThickLineListOfType(int type)
{
    switch (ThickLinePickGroupOfType(type)) {
    case 0:
        return &m_DecorStitchList;
    case 1:
        return &m_OuterPuckeringList;
    case 2:
        return &m_OuterSeamAllowanceLineList;
    default:
        return nullptr;
    }
}

int Shape2D::ThickLineEndOrPathAt(ThickParametricLine& line, const vec2& position, float tolerance,
                                  float radius) const
{
    const mat3 toWorld = GetLtoW();
    if ((toWorld * line.GetStartPosition() - position).norm() < radius)
        return SELECTED_START;
    if ((toWorld * line.GetEndPosition() - position).norm() < radius)
        return SELECTED_END;
    vec2 closest;
    float alpha = 0.0f;
    Line* const nearest = m_LineList.GetClosestLine(GetWtoL() * position, closest, alpha);
    if (!nearest || (toWorld * closest - position).norm() >= tolerance)
        return SELECTED_NONE;
    return line.IsOnside(nearest->GetLengthParam(alpha), true, false) ? SELECTED_ALL
                                                                      : SELECTED_NONE;
}

SelectedType Shape2D::ThickLineEndAt(ThickParametricLine& line, const vec2& position,
                                     float tolerance) const
{
    const vec2 local = GetWtoL() * position;
    const int fromRegions = line.GetSelectedTypeFromPosition(position, tolerance);
    if (fromRegions == SELECTED_START || (local - line.GetStartPosition()).norm() < tolerance)
        return SELECTED_START;
    if (fromRegions == SELECTED_END || (local - line.GetEndPosition()).norm() < tolerance)
        return SELECTED_END;
    return SELECTED_ALL;
}

bool Shape2D::PickTLine(const vec2& position, float tolerance, float radius, int type)
{
    SetPickedTLine(nullptr, type);
    SetPickedTLineStatus(SELECTED_NONE, type);
    ThickParametricLineList* const list = PickableThickLineListOfType(type);
    if (!list)
        return false;
    for (ThickParametricLine* line : *list) {
        if (!line)
            continue;
        const int status = ThickLineEndOrPathAt(*line, position, tolerance, radius);
        if (status != SELECTED_NONE) {
            SetPickedTLine(line, type);
            SetPickedTLineStatus(SelectedType(status), type);
            return true;
        }
    }
    return false;
}

bool Shape2D::PickTLine(const vec2& position, float tolerance, int type)
{
    // A line already picked stays picked: only which part of it is under the cursor changes.
    if (ThickParametricLine* picked = GetPickedTLine(type)) {
        SetPickedTLineStatus(ThickLineEndAt(*picked, position, tolerance), type);
        return true;
    }
    ThickParametricLineList* const list = PickableThickLineListOfType(type);
    if (!list)
        return false;
    for (ThickParametricLine* line : *list) {
        float parameter = 0.0f;
        Line* base = nullptr;
        if (!line || !line->IsInsideThickParametricLine(position, tolerance, parameter, base))
            continue;
        SetPickedTLine(line, type);
        SetPickedTLineStatus(ThickLineEndAt(*line, position, tolerance), type);
        if (base) {
            m_pPickedLine = base;
            m_fPickedLineParam = parameter;
        }
        return true;
    }
    return false;
}

bool Shape2D::PickDecorStitch(const vec2& position, float tolerance)
{
    return PickTLine(position, tolerance, ThickParametricLine::THICK_LINE_STITCH);
}

bool Shape2D::PickDecorStitch(const vec2& position, float tolerance, float radius)
{
    return PickTLine(position, tolerance, radius, ThickParametricLine::THICK_LINE_STITCH);
}

bool Shape2D::PickOuterlinePuckering(const vec2& position, float tolerance)
{
    return PickTLine(position, tolerance, ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
}

bool Shape2D::PickOuterlinePuckering(const vec2& position, float tolerance, float radius)
{
    return PickTLine(position, tolerance, radius,
                     ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
}

bool Shape2D::PickOuterSeamAllowance(const vec2& position, float tolerance)
{
    return PickTLine(position, tolerance, ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
}

bool Shape2D::PickOuterSeamAllowance(const vec2& position, float tolerance, float radius)
{
    return PickTLine(position, tolerance, radius,
                     ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
}

} // namespace Tessaline
