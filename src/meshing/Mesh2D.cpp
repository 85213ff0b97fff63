#include "meshing/Mesh2D.h"

#include "core/containers/SafeDelete.h"
#include "core/system/Assertion.h"
#include "mathsim/triangulate.h"
#include "registry/Library.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kMesh2DFile = "Mesh2D";
constexpr float kSmallestMeshArea = 1e-5f;

template <typename T> T* CopyMeshArray(const T* source, size_t count)
{
    if (!source || count == 0)
        return nullptr;
    T* copy = new T[count];
    std::copy(source, source + count, copy);
    return copy;
}

float Cross2D(const vec2& a, const vec2& b, const vec2& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

} // namespace

Mesh2D::Mesh2D()
{
    Initialize();
}

Mesh2D::Mesh2D(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
               unsigned int* triangleIndices)
{
    Initialize();
    m_VertexCount = vertexCount;
    m_Positions = positions;
    m_TriangleCount = triangleCount;
    m_TriangleIndices = triangleIndices;
}

Mesh2D::Mesh2D(const triangulateio& result, const bool& reverse)
{
    Initialize();
    Create(result, reverse);
}

Mesh2D::Mesh2D(const Mesh2D& other)
{
    Initialize();
    CopyMeshData(&other);
    m_bQuadModeRequested = other.m_bQuadModeRequested;
}

Mesh2D& Mesh2D::operator=(const Mesh2D& other)
{
    if (this != &other) {
        CopyMeshData(&other);
        m_bQuadModeRequested = other.m_bQuadModeRequested;
    }
    return *this;
}

Mesh2D::~Mesh2D()
{
    Clear();
}

void Mesh2D::Initialize()
{
    m_VertexCount = 0;
    m_TriangleCount = 0;
    m_QuadCount = 0;
    m_QuadTriangleCount = 0;
    m_Positions = nullptr;
    m_TriangleIndices = nullptr;
    m_TexCoords = nullptr;
    m_QuadIndices = nullptr;
    m_QuadEdgeIndices = nullptr;
    m_QuadTriangleIndices = nullptr;
    SetQuadMode(false);
    if (Library::HasInstance() &&
        Library::GetInstance()->GetCurrentMeshTypePreference() == TS_MESH_TYPE_QUAD)
        SetQuadMode(true);
    m_Triangles.clear();
    m_Grid.Clear();
}

void Mesh2D::Clear()
{
    SafeDeleteArray(m_TriangleIndices);
    SafeDeleteArray(m_Positions);
    SafeDeleteArray(m_TexCoords);
    SafeDeleteArray(m_QuadIndices);
    SafeDeleteArray(m_QuadEdgeIndices);
    SafeDeleteArray(m_QuadTriangleIndices);
}

void Mesh2D::MakeEmpty()
{
    Clear();
    Initialize();
}

void Mesh2D::Create(const triangulateio& result, const bool& reverse)
{
    Clear();
    m_VertexCount = static_cast<unsigned int>(std::max(result.numberofpoints, 0));
    m_TriangleCount = static_cast<unsigned int>(std::max(result.numberoftriangles, 0));
    if (m_VertexCount > 0 && result.pointlist) {
        m_Positions = new vec2[m_VertexCount];
        for (unsigned int i = 0; i < m_VertexCount; ++i)
            m_Positions[i] = vec2(static_cast<float>(result.pointlist[2 * i]),
                                  static_cast<float>(result.pointlist[2 * i + 1]));
    }
    if (m_TriangleCount > 0 && result.trianglelist) {
        // The corner count of the record may exceed 3 (second-order triangles).
        const int stride = std::max(result.numberofcorners, 3);
        m_TriangleIndices = new unsigned int[3 * size_t(m_TriangleCount)];
        for (unsigned int t = 0; t < m_TriangleCount; ++t) {
            const int* corners = result.trianglelist + size_t(stride) * t;
            m_TriangleIndices[3 * t] = static_cast<unsigned int>(corners[0]);
            m_TriangleIndices[3 * t + 1] = static_cast<unsigned int>(corners[reverse ? 2 : 1]);
            m_TriangleIndices[3 * t + 2] = static_cast<unsigned int>(corners[reverse ? 1 : 2]);
        }
    }
}

void Mesh2D::Create(const Mesh2D* source, const vec2& offset, const vec2& axisPoint, bool mirrored)
{
    if (!source)
        return;
    if (source != this) {
        unsigned int* indices =
            CopyMeshArray(source->m_TriangleIndices, 3 * size_t(source->m_TriangleCount));
        vec2* positions = CopyMeshArray(source->m_Positions, source->m_VertexCount);
        SafeDeleteArray(m_TriangleIndices);
        SafeDeleteArray(m_Positions);
        m_TriangleCount = source->m_TriangleCount;
        m_TriangleIndices = indices;
        m_VertexCount = source->m_VertexCount;
        m_Positions = positions;
    }
    if (mirrored) {
        SetMeshToMirror(source, axisPoint, offset);
        return;
    }
    for (unsigned int i = 0; m_Positions && i < m_VertexCount; ++i)
        m_Positions[i] = m_Positions[i] + offset;
}

void Mesh2D::SetMeshToMirror(const Mesh2D* source, const vec2& axisPoint, const vec2& offset)
{
    if (!source)
        return;
    if (source->m_TriangleIndices && source->m_TriangleCount > 0) {
        tsAssert(source->m_TriangleCount == m_TriangleCount && m_TriangleIndices, kMesh2DFile,
                 __LINE__);
        // A failed check leaves the mesh as it is rather than running on.
        if (source->m_TriangleCount != m_TriangleCount || !m_TriangleIndices)
            return;
        for (unsigned int t = 0; t < m_TriangleCount; ++t) {
            const unsigned int second = source->m_TriangleIndices[3 * t + 1];
            const unsigned int third = source->m_TriangleIndices[3 * t + 2];
            m_TriangleIndices[3 * t + 1] = third;
            m_TriangleIndices[3 * t + 2] = second;
        }
    }
    if (source->m_Positions && source->m_VertexCount > 0) {
        tsAssert(source->m_VertexCount == m_VertexCount && m_Positions, kMesh2DFile, __LINE__);
        if (source->m_VertexCount != m_VertexCount || !m_Positions)
            return;
        const vec2 target = axisPoint + offset;
        for (unsigned int i = 0; i < m_VertexCount; ++i) {
            const vec2 p = source->m_Positions[i] - axisPoint;
            m_Positions[i] = vec2(-p.x, p.y) + target;
        }
    }
}

void Mesh2D::SetMeshArrays(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
                           unsigned int* triangleIndices)
{
    Clear();
    m_QuadCount = 0;
    m_QuadTriangleCount = 0;
    m_VertexCount = vertexCount;
    m_Positions = positions;
    m_TriangleCount = triangleCount;
    m_TriangleIndices = triangleIndices;
}

void Mesh2D::CopyMeshData(const Mesh2D* source)
{
    if (!source || source == this)
        return;
    tsAssert(source->m_TriangleCount == 0 || source->m_TriangleIndices, kMesh2DFile, __LINE__);
    vec2* positions = CopyMeshArray(source->m_Positions, source->m_VertexCount);
    unsigned int* indices =
        CopyMeshArray(source->m_TriangleIndices, 3 * size_t(source->m_TriangleCount));
    vec2* texCoords = CopyMeshArray(source->m_TexCoords, source->m_VertexCount);
    unsigned int* quads = CopyMeshArray(source->m_QuadIndices, 4 * size_t(source->m_QuadCount));
    unsigned int* quadEdges =
        CopyMeshArray(source->m_QuadEdgeIndices, 8 * size_t(source->m_QuadCount));
    unsigned int* quadTriangles =
        CopyMeshArray(source->m_QuadTriangleIndices, 3 * size_t(source->m_QuadTriangleCount));
    Clear();
    m_VertexCount = source->m_VertexCount;
    m_TriangleCount = source->m_TriangleCount;
    m_QuadCount = source->m_QuadCount;
    m_QuadTriangleCount = source->m_QuadTriangleCount;
    m_Positions = positions;
    m_TriangleIndices = indices;
    m_TexCoords = texCoords;
    m_QuadIndices = quads;
    m_QuadEdgeIndices = quadEdges;
    m_QuadTriangleIndices = quadTriangles;
    m_VertexLocations = source->m_VertexLocations;
}

void Mesh2D::ResetNormalizedTextureCoord(vec2* coordinates, const MaterialFaceType&)
{
    if (coordinates != m_TexCoords)
        SafeDeleteArray(m_TexCoords);
    m_TexCoords = coordinates;
}

void Mesh2D::SetTextureCoordXToMirror()
{
    for (unsigned int i = 0; m_TexCoords && i < m_VertexCount; ++i)
        m_TexCoords[i].x = -m_TexCoords[i].x;
}

void Mesh2D::SetTextureCoordYToMirror()
{
    for (unsigned int i = 0; m_TexCoords && i < m_VertexCount; ++i)
        m_TexCoords[i].y = -m_TexCoords[i].y;
}

void Mesh2D::SetTriangleToVertexIndex2D(unsigned int count, unsigned int* indices)
{
    if (indices != m_TriangleIndices)
        SafeDeleteArray(m_TriangleIndices);
    m_TriangleCount = count;
    m_TriangleIndices = indices;
}

void Mesh2D::SetQuadToVertexIndex2D(unsigned int count, unsigned int* indices)
{
    if (indices != m_QuadIndices)
        SafeDeleteArray(m_QuadIndices);
    m_QuadCount = count;
    m_QuadIndices = indices;
}

float Mesh2D::GetArea() const
{
    float area = 0.0f;
    for (unsigned int t = 0; t < m_TriangleCount; ++t) {
        if (!IsValidTriangle2D(static_cast<int>(t)))
            continue;
        const unsigned int* corners = m_TriangleIndices + 3 * size_t(t);
        area += 0.5f * std::fabs(Cross2D(m_Positions[corners[0]], m_Positions[corners[1]],
                                         m_Positions[corners[2]]));
    }
    return std::max(area, kSmallestMeshArea);
}

bool Mesh2D::IsValidTriangle2D(int triangle) const
{
    if (triangle < 0 || static_cast<unsigned int>(triangle) >= m_TriangleCount ||
        !m_TriangleIndices || !m_Positions)
        return false;
    const unsigned int* corners = m_TriangleIndices + 3 * size_t(triangle);
    return corners[0] < m_VertexCount && corners[1] < m_VertexCount && corners[2] < m_VertexCount;
}

bool Mesh2D::IsInvertedTriangle(const int& triangle) const
{
    if (!IsValidTriangle2D(triangle))
        return false;
    const unsigned int* corners = m_TriangleIndices + 3 * size_t(triangle);
    return Cross2D(m_Positions[corners[0]], m_Positions[corners[1]], m_Positions[corners[2]]) <=
           0.0f;
}

bool Mesh2D::IsInverted() const
{
    for (unsigned int t = 0; t < m_TriangleCount; ++t)
        if (IsInvertedTriangle(static_cast<int>(t)))
            return true;
    return false;
}

bool Mesh2D::IsHighlyDeformed(const float& referenceLength)
{
    if (m_TriangleCount == 0 || referenceLength <= 0.0f)
        return false;
    double sum = 0.0;
    for (unsigned int t = 0; t < m_TriangleCount; ++t) {
        if (!IsValidTriangle2D(static_cast<int>(t)))
            continue;
        const unsigned int* c = m_TriangleIndices + 3 * size_t(t);
        for (int k = 0; k < 3; ++k)
            sum += (m_Positions[c[(k + 1) % 3]] - m_Positions[c[k]]).norm();
    }
    const double ratio = sum / (3.0 * m_TriangleCount) / referenceLength;
    return ratio <= 0.5 || ratio >= 2.0;
}

bool Mesh2D::IsTriangleIncluding(unsigned int triangle, unsigned int a, unsigned int b) const
{
    if (triangle >= m_TriangleCount || !m_TriangleIndices || a == b)
        return false;
    const unsigned int* c = m_TriangleIndices + 3 * size_t(triangle);
    const auto has = [c](unsigned int v) { return c[0] == v || c[1] == v || c[2] == v; };
    return has(a) && has(b);
}

void Mesh2D::ResetRestPosition(const std::vector<vec2>& rest)
{
    tsAssert(rest.size() == m_VertexCount, kMesh2DFile, __LINE__);
    if (rest.size() != m_VertexCount || !m_Positions)
        return;
    std::copy(rest.begin(), rest.end(), m_Positions);
}

void Mesh2D::SplitVerticesOnCut(const bool*) {}

} // namespace Tessaline
