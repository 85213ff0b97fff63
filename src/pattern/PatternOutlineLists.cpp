// The outline of a pattern as point lists in local and world space, the rest and
// interpolated positions on its meshes, the outer seam allowance points, and the name the
// renderer knows it by.
#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "sewingstyle/ThickParametricLine.h"

#include "mathsim/GeometryBarycentric.h"
#include "mathsim/Triangle2D.h"

namespace Tessaline {

void Pattern::GetOutlinePointsWithTransfMat_(std::vector<vec2>& points, const mat3& m,
                                             std::vector<int>& kinds) const
{
    for (const Line* line : GetLineList()) {
        points.push_back(m * line->GetStartPt()->GetPosition());
        kinds.push_back(line->GetStartPt()->GetPointType());
        for (const Point* control : line->GetControlPointList()) {
            points.push_back(m * control->GetPosition());
            kinds.push_back(control->GetPointType());
        }
    }
}

void Pattern::GetOutlineWorldPointList(std::vector<vec2>& points, std::vector<int>& kinds) const
{
    GetOutlinePointsWithTransfMat_(points, GetLtoW(), kinds);
}

void Pattern::GetOutlineLocalPointList(std::vector<vec2>& points, std::vector<int>& kinds) const
{
    GetOutlinePointsWithTransfMat_(points, mat3::Identity(), kinds);
}

void Pattern::GetOutlineLocalPointAsStraightPoint(std::vector<vec2>& points) const
{
    for (const Line* line : GetLineList()) {
        const PointList& drawn = line->GetDrawCurvePoints();
        if (drawn.empty()) {
            points.push_back(line->GetStartPt()->GetPosition());
            points.push_back(line->GetEndPt()->GetPosition());
            continue;
        }
        for (const Point* point : drawn)
            points.push_back(point->GetPosition());
    }
}

vec2 Pattern::GetRestPosition(unsigned triangle, const vec2& w) const
{
    if (!IsValidTriangle2D(int(triangle)))
        return vec2();
    const unsigned* corners = GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* positions = GetPosition2DArray();
    const vec2& p0 = positions[corners[0]];
    return p0 + (positions[corners[1]] - p0) * w.x + (positions[corners[2]] - p0) * w.y;
}

vec3 Pattern::GetInterpolated3DPosition(const vec3* positions3D,
                                        const std::vector<vec2>& positions2D, const Triangle2D& t,
                                        const vec2& p)
{
    const unsigned* v = t.vertexIndex;
    const vec3 abc =
        GetSafeBarycentricCoord(positions2D[v[0]], positions2D[v[1]], positions2D[v[2]], p);
    return positions3D[v[0]] * abc.x + positions3D[v[1]] * abc.y + positions3D[v[2]] * abc.z;
}

void Pattern::GetOuterSeamAllowanceWorldPointList(std::vector<vec2>& points)
{
    const mat3 toWorld = GetLtoW();
    std::vector<vec2> local;
    for (ThickParametricLine* allowance : GetOuterSeamAllowanceList()) {
        if (!allowance)
            continue;
        local.clear();
        allowance->GetOuterSeamAllowancePointList(local);
        for (const vec2& p : local)
            points.push_back(toWorld * p);
    }
}

const char* Pattern::GetRenderObjectName() const
{
    return m_RenderObjectNameBytes.constData();
}

void Pattern::SetRenderObjectName(const char* name)
{
    m_RenderObjectName = QString::fromUtf8(name ? name : "");
    m_RenderObjectNameBytes = m_RenderObjectName.toUtf8();
}

} // namespace Tessaline
