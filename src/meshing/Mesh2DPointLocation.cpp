// Which triangle of a flat mesh holds a point: a hashed grid over the triangles' grown
// boxes, the hint of the last answer, the nearest-triangle retry and the closest edge
// point for points outside the mesh.

#include "meshing/Mesh2D.h"

#include "mathsim/GeometryBarycentric.h"
#include "mathsim/GeometryClosestPoints.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

namespace {

constexpr float kDefaultBarycentricTolerance = 1e-6f;
constexpr float kTriangleBoxMargin = 0.1f;
constexpr float kFarAway = std::numeric_limits<float>::max();

bool InsideGrownBox(const Triangle2D& record, const vec2& p)
{
    return !(record.boxMin.x > p.x || record.boxMin.y > p.y || p.x > record.boxMax.x ||
             p.y > record.boxMax.y);
}

vec3 Lifted(const vec2& p)
{
    return vec3(p.x, p.y, 0.0f);
}

} // namespace

void Mesh2D::CreateGrid()
{
    if (m_VertexCount == 0)
        return;
    m_Triangles.clear();
    m_Triangles.reserve(m_TriangleCount);
    m_Grid.Clear();
    m_Grid.Create(2 * m_TriangleCount, 10);
    for (unsigned int t = 0; t < m_TriangleCount && m_TriangleIndices; ++t) {
        Triangle2D record;
        record.index = t;
        for (int k = 0; k < 3; ++k)
            record.vertexIndex[k] = m_TriangleIndices[3 * size_t(t) + k];
        record.flag = 0;
        m_Triangles.push_back(record);
    }
    const std::vector<vec2> positions(m_Positions, m_Positions + (m_Positions ? m_VertexCount : 0));
    float meanSide = 0.0f;
    ComputeTriangleBounding(positions, meanSide);
    m_Grid.SetVoxelLength(meanSide);
    m_Grid.RegisterTriangle(m_Triangles);
}

void Mesh2D::ComputeTriangleBounding(const std::vector<vec2>& positions, float& meanBoxSide)
{
    double sum = 0.0;
    for (Triangle2D& record : m_Triangles) {
        vec2 low(kFarAway, kFarAway);
        vec2 high(-kFarAway, -kFarAway);
        for (std::uint32_t v : record.vertexIndex) {
            if (v >= positions.size())
                continue;
            low = vec2(std::min(low.x, positions[v].x), std::min(low.y, positions[v].y));
            high = vec2(std::max(high.x, positions[v].x), std::max(high.y, positions[v].y));
        }
        record.boxMin = low - vec2(kTriangleBoxMargin, kTriangleBoxMargin);
        record.boxMax = high + vec2(kTriangleBoxMargin, kTriangleBoxMargin);
        record.center = (record.boxMin + record.boxMax) * 0.5f;
        sum +=
            double(record.boxMax.x - record.boxMin.x) + double(record.boxMax.y - record.boxMin.y);
    }
    meanBoxSide = m_Triangles.empty() ? 0.0f : float(sum / (2.0 * m_Triangles.size()));
}

void Mesh2D::UpdateTriangleAndVoxelCorner(const std::vector<vec2>& positions)
{
    if (m_Grid.GetBucketCount() == 0 || m_Triangles.empty())
        return;
    float unusedMean = 0.0f;
    ComputeTriangleBounding(positions, unusedMean);
    vec2 corner(kFarAway, kFarAway);
    for (const Triangle2D& record : m_Triangles)
        corner = vec2(std::min(corner.x, record.boxMin.x), std::min(corner.y, record.boxMin.y));
    m_Grid.UpdateVoxelCorner(corner.x, corner.y);
}

bool Mesh2D::ContainsPoint(unsigned int triangle, const vec2& point, float tolerance,
                           vec3& abc) const
{
    if (!IsValidTriangle2D(static_cast<int>(triangle)))
        return false;
    const unsigned int* corners = m_TriangleIndices + 3 * size_t(triangle);
    vec3 weights;
    if (!GetSafeBarycentricCoord(m_Positions[corners[0]], m_Positions[corners[1]],
                                 m_Positions[corners[2]], point, tolerance, weights))
        return false;
    if (weights.x < 0.0f || weights.y < 0.0f || weights.z < 0.0f ||
        weights.x + weights.y + weights.z > 1.0f)
        return false;
    abc = weights;
    return true;
}

void Mesh2D::GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc) const
{
    GetTriangleAndABC(point, triangle, abc, kDefaultBarycentricTolerance, false, 0.0f);
}

void Mesh2D::GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc, float tolerance) const
{
    GetTriangleAndABC(point, triangle, abc, tolerance, false, 0.0f);
}

void Mesh2D::GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc,
                               const bool& retryNearest, const float& nearestTolerance) const
{
    GetTriangleAndABC(point, triangle, abc, kDefaultBarycentricTolerance, retryNearest,
                      nearestTolerance);
}

void Mesh2D::GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc, float tolerance,
                               const bool& retryNearest, const float& nearestTolerance) const
{
    // The triangle found last time usually still holds a point that moves a little.
    if (triangle >= 0 && static_cast<unsigned int>(triangle) < m_TriangleCount &&
        ContainsPoint(static_cast<unsigned int>(triangle), point, tolerance, abc))
        return;
    GetTriangleAndABCFromGrid(point, triangle, abc, tolerance, retryNearest, nearestTolerance);
}

void Mesh2D::GetTriangleAndABCFromGrid(const vec2& point, int& triangle, vec3& abc,
                                       const float& tolerance) const
{
    GetTriangleAndABCFromGrid(point, triangle, abc, tolerance, false, 0.0f);
}

void Mesh2D::GetTriangleAndABCFromGrid(const vec2& point, int& triangle, vec3& abc,
                                       const float& tolerance, const bool& retryNearest,
                                       const float& nearestTolerance) const
{
    triangle = -1;
    if (m_Grid.GetBucketCount() == 0 || m_Triangles.empty())
        return;
    int cell[2] = {0, 0};
    m_Grid.GetGridIndex(point, cell);
    const unsigned int bucket = m_Grid.GetBucketIndex(cell[0], cell[1]);
    const unsigned int count = m_Grid.GetHashItemCount(bucket);
    const unsigned int* ids = m_Grid.GetHashItems(bucket);
    for (unsigned int i = 0; ids && i < count; ++i) {
        if (ids[i] >= m_Triangles.size() || !InsideGrownBox(m_Triangles[ids[i]], point))
            continue;
        if (ContainsPoint(ids[i], point, tolerance, abc)) {
            triangle = static_cast<int>(ids[i]);
            return;
        }
    }
    if (!retryNearest || !ids || count == 0)
        return;
    float best = kFarAway;
    int nearest = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (!IsValidTriangle2D(static_cast<int>(ids[i])))
            continue;
        const unsigned int* c = m_TriangleIndices + 3 * size_t(ids[i]);
        for (int k = 0; k < 3; ++k) {
            float t = 0.0f;
            const vec3 closest = GetClosestPointOnSegment(
                Lifted(m_Positions[c[k]]), Lifted(m_Positions[c[(k + 1) % 3]]), Lifted(point), t);
            const float distance = (closest - Lifted(point)).norm();
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(ids[i]);
            }
        }
    }
    if (nearest >= 0 &&
        ContainsPoint(static_cast<unsigned int>(nearest), point, nearestTolerance, abc))
        triangle = nearest;
}

float Mesh2D::GetTriangleAndABCIncludeOutside(const vec2& point, int& triangle, vec3& abc,
                                              float) const
{
    GetTriangleAndABC(point, triangle, abc);
    if (triangle >= 0)
        return 0.0f;
    float best = kFarAway;
    abc = vec3(0.0f, 0.0f, 0.0f);
    for (unsigned int tri = 0; tri < m_TriangleCount; ++tri) {
        if (!IsValidTriangle2D(static_cast<int>(tri)))
            continue;
        const unsigned int* c = m_TriangleIndices + 3 * size_t(tri);
        for (int k = 0; k < 3; ++k) {
            const vec2& start = m_Positions[c[k]];
            const vec2& end = m_Positions[c[(k + 1) % 3]];
            float t = 0.0f;
            GetClosestPositionOnLine(start, end, point, t);
            // The closest point of the edge itself, not of the line through it.
            t = std::min(std::max(t, 0.0f), 1.0f);
            const vec2 onEdge = start + (end - start) * t;
            const float distance = (point - onEdge).norm();
            if (distance < best) {
                best = distance;
                triangle = static_cast<int>(tri);
                float weights[3] = {0.0f, 0.0f, 0.0f};
                weights[k] = 1.0f - t;
                weights[(k + 1) % 3] = t;
                abc = vec3(weights[0], weights[1], weights[2]);
            }
        }
    }
    return best;
}

} // namespace Tessaline
