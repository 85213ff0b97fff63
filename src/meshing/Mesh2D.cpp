#include "meshing/Mesh2D.h"

#include "core/containers/SafeDelete.h"
#include "mathsim/GeometryBarycentric.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

// The barycentric tolerance of the inside test.
constexpr float kInsideTolerance = 1e-6f;

template <typename T> T* CopyArray(const T* source, unsigned int count)
{
    if (!source || count == 0)
        return nullptr;
    T* copy = new T[count];
    std::copy(source, source + count, copy);
    return copy;
}

} // namespace

Mesh2D::Mesh2D()
{
    Initialize();
}

Mesh2D::Mesh2D(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
               unsigned int* triangleIndices)
    : m_TriangleCount(triangleCount), m_Positions(positions), m_VertexCount(vertexCount),
      m_TriangleIndices(triangleIndices)
{
}

Mesh2D::Mesh2D(const Mesh2D& other)
{
    Initialize();
    CopyMeshData(&other);
}

Mesh2D& Mesh2D::operator=(const Mesh2D& other)
{
    if (this != &other)
        CopyMeshData(&other);
    return *this;
}

Mesh2D::~Mesh2D()
{
    Clear();
}

void Mesh2D::Initialize()
{
    m_TriangleCount = 0;
    m_Positions = nullptr;
    m_VertexCount = 0;
    m_TriangleIndices = nullptr;
}

void Mesh2D::Clear()
{
    SafeDeleteArray(m_TriangleIndices);
    SafeDeleteArray(m_Positions);
}

void Mesh2D::CopyMeshData(const Mesh2D* source)
{
    if (!source || source == this)
        return;
    vec2* positions = CopyArray(source->m_Positions, source->m_VertexCount);
    unsigned int* indices = CopyArray(source->m_TriangleIndices, 3 * source->m_TriangleCount);
    Clear();
    m_VertexCount = source->m_VertexCount;
    m_TriangleCount = source->m_TriangleCount;
    m_Positions = positions;
    m_TriangleIndices = indices;
    m_bQuadMode = source->m_bQuadMode;
}

void Mesh2D::Create(const Mesh2D* source, const vec2& offset, const vec2& center, bool mirror)
{
    if (!source)
        return;
    if (mirror) {
        SetMeshToMirror(source, center, offset);
        return;
    }
    CopyMeshData(source);
    for (unsigned int i = 0; m_Positions && i < m_VertexCount; ++i)
        m_Positions[i] = m_Positions[i] + offset;
}

void Mesh2D::SetMeshToMirror(const Mesh2D* source, const vec2& center, const vec2& offset)
{
    if (!source)
        return;
    if (source != this)
        CopyMeshData(source);
    for (unsigned int t = 0; m_TriangleIndices && t < m_TriangleCount; ++t)
        std::swap(m_TriangleIndices[3 * t + 1], m_TriangleIndices[3 * t + 2]);
    for (unsigned int i = 0; m_Positions && i < m_VertexCount; ++i) {
        const vec2 p = m_Positions[i];
        m_Positions[i] = vec2(center.x - (p.x - center.x) + offset.x, p.y + offset.y);
    }
}

float Mesh2D::GetArea() const
{
    float area = 0.0f;
    for (unsigned int t = 0; t < m_TriangleCount; ++t) {
        if (!IsValidTriangle2D(static_cast<int>(t)))
            continue;
        const unsigned int* corners = m_TriangleIndices + 3 * t;
        const vec2 a = m_Positions[corners[0]];
        const vec2 b = m_Positions[corners[1]];
        const vec2 c = m_Positions[corners[2]];
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

bool Mesh2D::IsValidTriangle2D(int triangle) const
{
    if (triangle < 0 || static_cast<unsigned int>(triangle) >= m_TriangleCount ||
        !m_TriangleIndices || !m_Positions)
        return false;
    const unsigned int* corners = m_TriangleIndices + 3 * triangle;
    return corners[0] < m_VertexCount && corners[1] < m_VertexCount && corners[2] < m_VertexCount;
}

bool Mesh2D::ContainsPoint(unsigned int triangle, const vec2& point, vec3& abc) const
{
    if (!IsValidTriangle2D(static_cast<int>(triangle)))
        return false;
    const unsigned int* corners = m_TriangleIndices + 3 * triangle;
    vec3 weights;
    if (!GetSafeBarycentricCoord(m_Positions[corners[0]], m_Positions[corners[1]],
                                 m_Positions[corners[2]], point, kInsideTolerance, weights))
        return false;
    if (weights.x < 0.0f || weights.y < 0.0f || weights.z < 0.0f ||
        weights.x + weights.y + weights.z > 1.0f)
        return false;
    abc = weights;
    return true;
}

void Mesh2D::GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc) const
{
    // The hint first: the triangle found last time usually still holds the point.
    if (triangle >= 0 && ContainsPoint(static_cast<unsigned int>(triangle), point, abc))
        return;
    for (unsigned int t = 0; t < m_TriangleCount; ++t) {
        if (ContainsPoint(t, point, abc)) {
            triangle = static_cast<int>(t);
            return;
        }
    }
    triangle = -1;
}

} // namespace Tessaline
