// The rest-position step of ThickRegion (its quads cut against the pattern's mesh triangles
// into the region's own mesh, every vertex glued to a pattern triangle), the texture
// coordinates of that mesh, and the hit tests of the strip.
#include "sewingstyle/ThickRegion.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "mathsim/GeometryBarycentric.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/Triangle2D.h"
#include "mathsim/Voxel.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kRestPositionSourceFile = "ThickRegion";
// A v texture coordinate this near to 0 or 1 is snapped to it.
constexpr float kTextureVSnap = 0.01f;

// Whether p lies inside or on the convex polygon (either orientation; repeated corners
// allowed).
bool IsInsideConvexPolygon(const std::vector<vec2>& polygon, const vec2& p)
{
    bool positive = false, negative = false;
    const size_t count = polygon.size();
    for (size_t k = 0; k < count; ++k) {
        const vec2& a = polygon[k];
        const vec2& b = polygon[(k + 1) % count];
        const float side = cross(b - a, p - a);
        positive = positive || side > 0.0f;
        negative = negative || side < 0.0f;
        if (positive && negative)
            return false;
    }
    return count >= 3;
}

bool IsInsideRestTriangle(const vec2& a, const vec2& b, const vec2& c, const vec2& p)
{
    return IsInsideConvexPolygon({a, b, c}, p);
}

// The smallest of three weights.
float SmallestWeight(const vec3& w)
{
    return std::min(w.x, std::min(w.y, w.z));
}

// One vertex of the cut mesh: its position and its glue in a pattern triangle.
struct RestVertex {
    vec2 position;
    TrianglePoint glue;
};

// The polygon of a pattern triangle inside a quad, as a fan of triangles.
void CutTriangleAgainstQuad(const Triangle2D& triangle, const vec2* meshPositions,
                            const std::vector<vec2>& quad, std::vector<RestVertex>& out)
{
    const vec2 corner[3] = {meshPositions[triangle.vertexIndex[0]],
                            meshPositions[triangle.vertexIndex[1]],
                            meshPositions[triangle.vertexIndex[2]]};
    const auto emitVertex = [&](const vec2& p, const vec3& weights) {
        RestVertex vertex;
        vertex.position = p;
        vertex.glue.m_TriangleIndex = triangle.index;
        for (int k = 0; k < 3; ++k)
            vertex.glue.m_VertexIndex[k] = triangle.vertexIndex[k];
        vertex.glue.m_Weight[0] = weights.x;
        vertex.glue.m_Weight[1] = weights.y;
        vertex.glue.m_Weight[2] = weights.z;
        out.push_back(vertex);
    };
    std::vector<vec2> points;
    for (const vec2& p : corner)
        if (IsInsideConvexPolygon(quad, p))
            points.push_back(p);
    if (points.size() == 3) {
        emitVertex(corner[0], vec3(1, 0, 0));
        emitVertex(corner[1], vec3(0, 1, 0));
        emitVertex(corner[2], vec3(0, 0, 1));
        return;
    }
    for (const vec2& q : quad)
        if (IsInsideRestTriangle(corner[0], corner[1], corner[2], q))
            points.push_back(q);
    for (int e = 0; e < 3; ++e) {
        for (size_t k = 0; k < quad.size(); ++k) {
            vec2 hit;
            if (GetSegToSegIntersection(corner[e], corner[(e + 1) % 3], quad[k],
                                        quad[(k + 1) % quad.size()], hit))
                points.push_back(hit);
        }
    }
    if (points.size() < 3)
        return;
    vec2 centre;
    for (const vec2& p : points)
        centre = centre + p;
    centre = centre / float(points.size());
    std::vector<std::pair<float, vec2>> byAngle;
    for (const vec2& p : points)
        byAngle.emplace_back(std::atan2(p.y - centre.y, p.x - centre.x), p);
    std::stable_sort(byAngle.begin(), byAngle.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    byAngle.erase(std::unique(byAngle.begin(), byAngle.end(),
                              [](const auto& l, const auto& r) { return l.first == r.first; }),
                  byAngle.end());
    if (byAngle.size() < 3)
        return;
    for (size_t k = 0; k + 2 < byAngle.size(); ++k) {
        for (const vec2& p : {byAngle[0].second, byAngle[k + 1].second, byAngle[k + 2].second})
            emitVertex(p, GetSafeBarycentricCoord(corner[0], corner[1], corner[2], p));
    }
}

} // namespace

// ---- rest position ----

std::vector<vec2> ThickRegion::GetQuadCornersInWorld(const ThickRectangleRegion& quad) const
{
    Shape2D* shape = GetLineShape();
    const mat3 toWorld = shape ? shape->GetLtoW() : mat3();
    std::vector<vec2> corners;
    for (const vec2& c : quad.m_Corners)
        corners.push_back(toWorld * c);
    return corners;
}

void ThickRegion::SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel)
{
    Pattern* pattern = m_pThickParametricLine ? m_pThickParametricLine->GetPattern() : nullptr;
    if (!pattern)
        return;
    UpdateLineListAndRegion(false);
    SetMeshArrays(0, nullptr, 0, nullptr);
    GetVertexLocations().clear();
    m_RestTriangleIndexList.clear();

    const vec2* meshPositions = static_cast<const Mesh2D*>(pattern)->GetPosition2DArray();
    std::vector<RestVertex> vertices;
    std::vector<std::uint32_t> quadIndices;
    for (size_t q = 0; q < m_ThickRectangleRegionList.size(); ++q) {
        const std::vector<vec2> polygon = GetQuadCornersInWorld(m_ThickRectangleRegionList[q]);
        vec2 low(FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX);
        for (const vec2& c : polygon) {
            low = vec2(std::min(low.x, c.x), std::min(low.y, c.y));
            high = vec2(std::max(high.x, c.x), std::max(high.y, c.y));
        }
        int cellLow[2], cellHigh[2];
        voxel.GetGridIndex(low, cellLow);
        voxel.GetGridIndex(high, cellHigh);
        if (voxel.GetBucketCount() == 0)
            return;
        std::vector<Triangle2D> found;
        ForEachItemInCells(voxel, cellLow, cellHigh, [&](unsigned item) {
            if (item >= triangles.size() || triangles[item].flag == 1)
                return;
            triangles[item].flag = 1;
            found.push_back(triangles[item]);
        });
        for (Triangle2D& triangle : triangles)
            triangle.flag = 0;
        if (!meshPositions || polygon.size() < 3)
            continue;
        for (const Triangle2D& triangle : found) {
            const size_t before = vertices.size();
            CutTriangleAgainstQuad(triangle, meshPositions, polygon, vertices);
            quadIndices.insert(quadIndices.end(), vertices.size() - before, std::uint32_t(q));
        }
    }
    tsAssert(quadIndices.size() == vertices.size(), kRestPositionSourceFile, __LINE__);

    const unsigned count = unsigned(vertices.size());
    vec2* positions = count ? new vec2[count] : nullptr;
    unsigned* indices = count ? new unsigned[count] : nullptr;
    std::vector<TrianglePoint>& glue = GetVertexLocations();
    for (unsigned i = 0; i < count; ++i) {
        positions[i] = vertices[i].position;
        indices[i] = i;
        glue.push_back(vertices[i].glue);
    }
    SetMeshArrays(count, positions, count / 3, indices);
    m_RestTriangleIndexList = quadIndices;
    DeleteRenderArrays();
    if (count) {
        m_pRenderPositions = new vec3[count];
        m_pRenderNormals = new vec3[count];
    }
    const bool texture = m_ThickRegionType == THICK_REGION_STITCH ||
                         m_ThickRegionType == THICK_REGION_PUCKERING ||
                         (m_bDebugMode && (m_ThickRegionType == THICK_REGION_SEAMLINE_NORMAL_MAP ||
                                           m_ThickRegionType == THICK_REGION_STITCH_NORMAL_MAP));
    if (texture)
        UpdateTextureCoord(MATERIAL_FACE_FRONT);
}

// ---- texture coordinates after meshing ----

vec2 ThickRegion::GetVertexTextureCoord(const vec2& p, const ThickRectangleRegion& quad) const
{
    const std::vector<vec2> c = GetQuadCornersInWorld(quad);
    const std::vector<vec2>& t = quad.m_TextureCoords;
    if (c.size() < 4 || t.size() < 4)
        return vec2();
    const vec3 first = GetSafeBarycentricCoord(c[0], c[1], c[2], p);
    const vec3 second = GetSafeBarycentricCoord(c[0], c[2], c[3], p);
    const auto blend = [](const vec3& w, const vec2& a, const vec2& b, const vec2& d) {
        return w.x * a + w.y * b + w.z * d;
    };
    vec2 uv;
    if (IsInsideRestTriangle(c[0], c[1], c[2], p))
        uv = blend(first, t[0], t[1], t[2]);
    else if (IsInsideRestTriangle(c[0], c[2], c[3], p))
        uv = blend(second, t[0], t[2], t[3]);
    else if (SmallestWeight(first) > SmallestWeight(second))
        uv = blend(first, t[0], t[1], t[2]);
    else
        uv = blend(second, t[0], t[2], t[3]);
    if (std::fabs(uv.y) < kTextureVSnap)
        uv.y = 0.0f;
    else if (std::fabs(uv.y - 1.0f) < kTextureVSnap)
        uv.y = 1.0f;
    return uv;
}

void ThickRegion::UpdateTextureCoord(const MaterialFaceType& face)
{
    const unsigned count = GetVertexCount2D();
    const vec2* positions = GetPosition2DArray();
    if (!positions || count == 0 || m_RestTriangleIndexList.size() != count)
        return;
    std::vector<vec2> uvs(count);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint32_t q = m_RestTriangleIndexList[i];
        if (q < m_ThickRectangleRegionList.size())
            uvs[i] = GetVertexTextureCoord(positions[i], m_ThickRectangleRegionList[q]);
    }
    vec2* coordinates = new vec2[count];
    std::copy(uvs.begin(), uvs.end(), coordinates);
    ResetNormalizedTextureCoord(coordinates, face);
}

// ---- queries and hit tests ----

void ThickRegion::GetThickRegionList(std::vector<vec2>& out) const
{
    for (const ThickRectangleRegion& quad : m_ThickRectangleRegionList)
        out.insert(out.end(), quad.m_Corners.begin(), quad.m_Corners.end());
}

vec2 ThickRegion::GetStitchTextureStartPosition() const
{
    if (m_ThickLineList.empty())
        return vec2();
    return m_ThickLineList.front()->GetStartPosition(m_ThickPointList);
}

vec2 ThickRegion::GetStitchTextureEndPosition() const
{
    if (m_ThickLineList.empty())
        return vec2();
    return m_ThickLineList.back()->GetEndPosition(m_ThickPointList);
}

int ThickRegion::IsInsideThickRegion(const vec2& p, float tolerance, float& ratio, Line*& line)
{
    Shape2D* shape = GetLineShape();
    if (!shape)
        return 0;
    const vec2 local = shape->GetWtoL() * p;
    if (!m_ThickLineList.empty()) {
        if ((local - GetStitchTextureStartPosition()).norm() < tolerance) {
            ratio = m_pThickParametricLine->GetStartRatio();
            line = m_pThickParametricLine->GetStartLine();
            return 1;
        }
        if ((local - GetStitchTextureEndPosition()).norm() < tolerance) {
            ratio = m_pThickParametricLine->GetEndRatio();
            line = m_pThickParametricLine->GetEndLine();
            return 2;
        }
    }
    for (const ThickRectangleRegion& quad : m_ThickRectangleRegionList) {
        const std::vector<vec2>& c = quad.m_Corners;
        for (size_t k = 0; k < c.size(); ++k)
            if (GetClosestDistanceOnLine(c[k], c[(k + 1) % c.size()], local) < tolerance)
                return 3;
        if (IsInsideConvexPolygon(c, local))
            return 3;
    }
    return 0;
}

bool ThickRegion::IsInsideInstructionLineThickRegion(const vec2& p, float tolerance,
                                                     float& distance)
{
    Shape2D* shape = GetLineShape();
    if (!shape)
        return false;
    const mat3 toWorld = shape->GetLtoW();
    bool found = false;
    float nearest = tolerance;
    for (const ThickLine* edge : m_ThickLineList) {
        const float d =
            GetClosestDistanceOnLine(toWorld * edge->GetStartPosition(m_ThickPointList),
                                     toWorld * edge->GetEndPosition(m_ThickPointList), p);
        if (d < nearest) {
            nearest = d;
            found = true;
        }
    }
    if (found)
        distance = nearest;
    return found;
}

} // namespace Tessaline
