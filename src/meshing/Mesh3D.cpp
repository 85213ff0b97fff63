#include "meshing/Mesh3D.h"

#include "core/containers/SafeDelete.h"

#include <algorithm>

namespace Tessaline {

Mesh3D::Mesh3D()
{
    Initialize();
}

Mesh3D::Mesh3D(const Mesh3D& other)
{
    Initialize();
    CopyFrom(other);
}

Mesh3D& Mesh3D::operator=(const Mesh3D& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Mesh3D::~Mesh3D()
{
    Clear();
}

unsigned int Mesh3D::GetVertexCount3D() const
{
    return m_VertexCount3D;
}

const unsigned int* Mesh3D::GetTriangleToVertexIndex3D() const
{
    return m_TriangleToVertexIndex3D;
}

unsigned int Mesh3D::GetTriangleCount3D() const
{
    return m_TriangleCount3D;
}

void Mesh3D::SetVertexCount3D(unsigned int count)
{
    m_VertexCount3D = count;
}

void Mesh3D::SetTriangleCount3D(unsigned int count)
{
    m_TriangleCount3D = count;
}

bool Mesh3D::IsOBJBasedShape() const
{
    return m_TriangleToVertexIndex3D != nullptr;
}

int Mesh3D::GetClosestCollidingTriangle(const vec3&, const vec3&, vec3&)
{
    return -1;
}

void Mesh3D::Initialize()
{
    m_Position3D = nullptr;
    m_VertexCount3D = 0;
    m_TriangleCount3D = 0;
    m_TriangleToVertexIndex3D = nullptr;
    m_bKeepRestAngle = true;
    m_BendingWingRestAngles.clear();
}

void Mesh3D::Clear()
{
    SafeDeleteArray(m_Position3D);
    SafeDeleteArray(m_TriangleToVertexIndex3D);
    m_BendingWingRestAngles.clear();
}

void Mesh3D::Create(const std::vector<vec3>& positions, const std::vector<unsigned int>&)
{
    SafeDeleteArray(m_Position3D);
    m_VertexCount3D = static_cast<unsigned int>(positions.size());
    if (!positions.empty()) {
        m_Position3D = new vec3[positions.size()];
        std::copy(positions.begin(), positions.end(), m_Position3D);
    }
}

void Mesh3D::ReplacePosition(const unsigned int& count, const vec3* positions)
{
    if (m_VertexCount3D != 0)
        m_VertexCount3D = count;
    vec3* replacement = nullptr;
    if (count != 0 && positions) {
        replacement = new vec3[count];
        std::copy(positions, positions + count, replacement);
    }
    SafeDeleteArray(m_Position3D);
    m_Position3D = replacement;
}

void Mesh3D::Copy(const Mesh3D* source)
{
    if (!source || source == this)
        return;
    const unsigned int vertices = source->GetVertexCount3D();
    const unsigned int triangles = source->GetTriangleCount3D();
    vec3* positions = new vec3[vertices]();
    if (source->m_Position3D)
        std::copy(source->m_Position3D, source->m_Position3D + vertices, positions);
    unsigned int* indices = new unsigned int[3 * size_t(triangles)]();
    if (source->m_TriangleToVertexIndex3D)
        std::copy(source->m_TriangleToVertexIndex3D,
                  source->m_TriangleToVertexIndex3D + 3 * size_t(triangles), indices);
    Clear();
    Initialize();
    m_VertexCount3D = vertices;
    m_TriangleCount3D = triangles;
    m_Position3D = positions;
    m_TriangleToVertexIndex3D = indices;
}

void Mesh3D::CopyMeshData(const Mesh3D* source, unsigned int count)
{
    if (!source || source == this || !source->m_Position3D)
        return;
    vec3* positions = count ? new vec3[count] : nullptr;
    if (positions)
        std::copy(source->m_Position3D, source->m_Position3D + count, positions);
    unsigned int* indices = nullptr;
    if (source->m_TriangleCount3D != 0 && source->m_TriangleToVertexIndex3D) {
        const size_t n = 3 * size_t(source->m_TriangleCount3D);
        indices = new unsigned int[n];
        std::copy(source->m_TriangleToVertexIndex3D, source->m_TriangleToVertexIndex3D + n,
                  indices);
    }
    SafeDeleteArray(m_Position3D);
    SafeDeleteArray(m_TriangleToVertexIndex3D);
    m_VertexCount3D = source->m_VertexCount3D;
    m_TriangleCount3D = source->m_TriangleCount3D;
    m_Position3D = positions;
    m_TriangleToVertexIndex3D = indices;
}

void Mesh3D::SetMeshToMirror(const Mesh3D* source, const unsigned int& count, const vec2& center,
                             const vec3& offset)
{
    if (!source || count == 0 || !m_Position3D || !source->m_Position3D)
        return;
    for (unsigned int i = 0; i < count; ++i) {
        const vec3 p = source->m_Position3D[i];
        m_Position3D[i] = vec3(center.x - (p.x - center.x), p.y, p.z) + offset;
    }
}

void Mesh3D::CopyFrom(const Mesh3D& other)
{
    vec3* positions = nullptr;
    if (other.m_Position3D && other.m_VertexCount3D != 0) {
        positions = new vec3[other.m_VertexCount3D];
        std::copy(other.m_Position3D, other.m_Position3D + other.m_VertexCount3D, positions);
    }
    unsigned int* indices = nullptr;
    if (other.m_TriangleToVertexIndex3D) {
        const unsigned int count = 3 * other.m_TriangleCount3D;
        indices = new unsigned int[count];
        std::copy(other.m_TriangleToVertexIndex3D, other.m_TriangleToVertexIndex3D + count,
                  indices);
    }
    Clear();
    m_Position3D = positions;
    m_VertexCount3D = other.m_VertexCount3D;
    m_TriangleCount3D = other.m_TriangleCount3D;
    m_TriangleToVertexIndex3D = indices;
    m_bKeepRestAngle = other.m_bKeepRestAngle;
    m_BendingWingRestAngles = other.m_BendingWingRestAngles;
    m_BendingWingIndices = other.m_BendingWingIndices;
}

} // namespace Tessaline
