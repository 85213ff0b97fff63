// The outer seam allowance of a thick region: its chain of pieces outside one outline line,
// taken from the allowance geometry of the whole outline so that both sides of a corner
// meet, the polyline drawn and exported from it, the notch places on it and the outline
// lines it covers.
#include "sewingstyle/ThickRegion.h"

#include "geometry2d/Line.h"
#include "mathsim/GeometryClosestPoints.h"
#include "sewingstyle/OuterSeamAllowanceOutline.h"
#include "sewingstyle/OuterSeamAllowanceType.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

void ThickRegion::SetOuterSeamAllowanceThickLineOffset(float offset)
{
    if (IsOutterSeamAllowance() && m_pThickRegionProperty)
        m_pThickRegionProperty->SetHeight(offset);
}

void ThickRegion::ComputeOuterSeamAllowanceThickLine()
{
    m_StartExtendDirection = vec2();
    m_EndExtendDirection = vec2();
    ThickParametricLine* line = m_pThickParametricLine;
    Shape2D* shape = GetLineShape();
    if (!line || !shape || !line->IsValidOuterSeamAllowance())
        return;
    OuterSeamAllowanceOutline outline;
    outline.Build(*shape);
    const std::size_t side = shape->GetLineIndex(line->GetStartLine());
    const std::vector<vec2> chain = outline.GetPolyline(side, false);
    if (chain.size() < 2)
        return;
    for (const vec2& p : chain)
        m_ThickPointList.push_back(
            new ThickPoint(p, std::uint32_t(m_ThickPointList.size()), false));
    // Every piece's normal points to the side where the strip lies: back towards the outline.
    const float outward = outline.IsCounterClockwise() ? -1.0f : 1.0f;
    for (std::uint32_t i = 0; i + 1 < chain.size(); ++i) {
        const vec2 along = chain[i + 1] - chain[i];
        vec2 normal(along.y * outward, -along.x * outward);
        normal.normalize();
        m_ThickLineList.push_back(new ThickLine(i, i + 1, normal, line->GetStartLine()));
    }
}

void ThickRegion::GetOutterSeamAllowancePosition(std::vector<vec2>& out, bool local,
                                                 bool withEnds) const
{
    ThickParametricLine* line = m_pThickParametricLine;
    Shape2D* shape = GetLineShape();
    if (!line || !shape || line->GetStartLine() != line->GetEndLine())
        return;
    const mat3 toOut = local ? mat3::Identity() : shape->GetLtoW();
    if (withEnds && !IsOuterSeamAllowanceJoinedKind(line->GetRealStartOuterSeamAllowanceType()))
        out.push_back(toOut * line->GetStartPosition());
    if (!m_ThickLineList.empty())
        out.push_back(toOut * m_ThickLineList.front()->GetStartPosition(m_ThickPointList));
    for (const ThickLine* piece : m_ThickLineList)
        out.push_back(toOut * piece->GetEndPosition(m_ThickPointList));
    if (withEnds && !IsOuterSeamAllowanceJoinedKind(line->GetRealEndOuterSeamAllowanceType()))
        out.push_back(toOut * line->GetEndPosition());
}

vec2 ThickRegion::GetOutterSeamAllowanceNotchPosition(const vec2& p) const
{
    ThickParametricLine* line = m_pThickParametricLine;
    if (!line || !GetLineShape() || line->GetStartLine() != line->GetEndLine() ||
        m_ThickLineList.empty())
        return p;
    vec2 nearest = p;
    float best = std::numeric_limits<float>::max();
    for (const ThickLine* piece : m_ThickLineList) {
        float t = 0.0f;
        const vec2 q = GetClosestPositionOnLine(piece->GetStartPosition(m_ThickPointList),
                                                piece->GetEndPosition(m_ThickPointList), p, t);
        const float distance = (q - p).norm();
        if (distance < best) {
            best = distance;
            nearest = q;
        }
    }
    return nearest;
}

bool ThickRegion::HasShape(const Shape2D* shape) const
{
    return shape && GetLineShape() == shape;
}

bool ThickRegion::HasLine(const Line* line) const
{
    if (!line || !m_pThickParametricLine)
        return false;
    std::vector<Line*> covered;
    m_pThickParametricLine->GetCoveredOutlineLines(covered);
    return std::find(covered.begin(), covered.end(), line) != covered.end();
}

} // namespace Tessaline
