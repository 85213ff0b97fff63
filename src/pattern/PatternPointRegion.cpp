// Normals on a pattern's 3D mesh and the regions drawn around picked mesh vertices.
#include "pattern/Pattern.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr float kCentroidWeight = 0.33333334f;

void EmitVertex(const vec2& p)
{
    glVertex2f(p.x, p.y);
}

void EmitVertex(const vec3& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// The quadrangle of corner k of a triangle around vertex v: v, the midpoints towards the
// next and the previous corner (in the triangle's turning) and the centroid.
template <typename T> void EmitCornerQuad(const T* positions, const unsigned* corners, int k)
{
    const T& v = positions[corners[k]];
    const T& next = positions[corners[(k + 1) % 3]];
    const T& previous = positions[corners[(k + 2) % 3]];
    const T centroid = (v + next + previous) * kCentroidWeight;
    EmitVertex(v);
    EmitVertex((next + v) * 0.5f);
    EmitVertex(centroid);
    EmitVertex((previous + v) * 0.5f);
}

} // namespace

vec3 Pattern::ComputeTriangleNormal(unsigned triangle) const
{
    if (!IsValidTriangle3D(triangle))
        return vec3();
    const unsigned* corners = GetTriangleToVertexIndex3D() + 3 * triangle;
    const vec3* p = GetPosition3DArray();
    vec3 normal = cross(p[corners[1]] - p[corners[0]], p[corners[2]] - p[corners[0]]);
    normal.normalize();
    return normal;
}

vec3 Pattern::ComputeVertexNormal(const int& vertex) const
{
    if (vertex < 0 || size_t(vertex) >= m_VertexTriangleLists.size())
        return vec3();
    vec3 sum;
    for (const unsigned triangle : m_VertexTriangleLists[size_t(vertex)])
        sum += ComputeTriangleNormal(triangle);
    sum.normalize();
    return sum;
}

vec3 Pattern::ComputeInterpolatedNormal(const unsigned& triangle, const vec2& w) const
{
    if (!IsValidTriangle3D(triangle))
        return vec3();
    const unsigned* corners = GetTriangleToVertexIndex3D() + 3 * triangle;
    vec3 normal = ComputeVertexNormal(int(corners[0])) * (1.0f - w.x - w.y) +
                  ComputeVertexNormal(int(corners[1])) * w.x +
                  ComputeVertexNormal(int(corners[2])) * w.y;
    normal.normalize();
    return normal;
}

template <typename T>
void Pattern::DrawPointRegion(const T* positions, const unsigned* triangles,
                              const std::set<unsigned>& vertices) const
{
    if (!positions || !triangles || m_VertexTriangleLists.empty() ||
        m_VertexTriangleLists.size() != GetVertexCount3D())
        return;
    for (const unsigned vertex : vertices)
        DrawPointRegion(positions, triangles, vertex);
}

template <typename T>
void Pattern::DrawPointRegion(const T* positions, const unsigned* triangles, unsigned vertex) const
{
    if (!positions || !triangles || vertex >= m_VertexTriangleLists.size())
        return;
    for (const unsigned triangle : m_VertexTriangleLists[vertex]) {
        const unsigned* corners = triangles + 3 * triangle;
        for (int k = 0; k < 3; ++k)
            if (corners[k] == vertex)
                EmitCornerQuad(positions, corners, k);
    }
}

void Pattern::DrawPointRegionOn2D(const std::set<unsigned>& vertices) const
{
    DrawPointRegion(GetPosition2DArray(), GetTriangleToVertexIndex2D(), vertices);
}

template void Pattern::DrawPointRegion<vec2>(const vec2*, const unsigned*,
                                             const std::set<unsigned>&) const;
template void Pattern::DrawPointRegion<vec3>(const vec3*, const unsigned*,
                                             const std::set<unsigned>&) const;
template void Pattern::DrawPointRegion<vec2>(const vec2*, const unsigned*, unsigned) const;
template void Pattern::DrawPointRegion<vec3>(const vec3*, const unsigned*, unsigned) const;

} // namespace Tessaline
