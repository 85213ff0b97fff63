// The stored forms of a piece's 3D mesh: the garment record, the undo form of mesh
// changes and the old file form. Readers copy at most the bytes stored (the rest stays
// zero) and refuse triangles that name a vertex the mesh does not have.

#include "meshing/Mesh3D.h"

#include "core/containers/SafeDelete.h"
#include "mathsim/TSVariantMap.h"
#include "meshing/MeshRecordBytes.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstring>

namespace Tessaline {

namespace {

constexpr unsigned int kMostMesh3DEntries = 1u << 26;
constexpr unsigned int kFirstUndoFormVersion = 1000;

} // namespace

void Mesh3D::Save(TSVariantMap& map) const
{
    if (m_Position3D) {
        map.addKeyVal("uiVertexCount3D", TSVariant(std::uint32_t(m_VertexCount3D)));
        map.addKeyVal("baPos3D", TSVariant(MeshRecordBytes(m_Position3D, m_VertexCount3D)));
    }
    if (m_TriangleToVertexIndex3D) {
        map.addKeyVal("uiTriangleCount3D", TSVariant(std::uint32_t(m_TriangleCount3D)));
        map.addKeyVal("baTriIndex3D", TSVariant(MeshRecordBytes(m_TriangleToVertexIndex3D,
                                                                3 * size_t(m_TriangleCount3D))));
    }
}

void Mesh3D::Save(TSVariantMap& map, unsigned int positionCount) const
{
    map.addKeyVal("uiVertexCount3D", TSVariant(std::uint32_t(m_VertexCount3D)));
    map.addKeyVal("uiTriangleCount3D", TSVariant(std::uint32_t(m_TriangleCount3D)));
    if (positionCount != 0 && m_Position3D)
        map.addKeyVal("baPos3D", TSVariant(MeshRecordBytes(m_Position3D, positionCount)));
    if (m_TriangleCount3D != 0 && m_TriangleToVertexIndex3D)
        map.addKeyVal("baTriIndex3D", TSVariant(MeshRecordBytes(m_TriangleToVertexIndex3D,
                                                                3 * size_t(m_TriangleCount3D))));
}

bool Mesh3D::Load(const TSVariantMap& map, unsigned int)
{
    std::uint32_t vertices = m_VertexCount3D;
    map.toUInt("uiVertexCount3D", vertices);
    if (vertices > kMostMesh3DEntries) {
        qWarning("3D mesh record refused: %u vertices is beyond any mesh", vertices);
        return false;
    }
    m_VertexCount3D = vertices;
    SafeDeleteArray(m_Position3D);
    if (m_VertexCount3D != 0)
        m_Position3D = MeshArrayFromRecord<vec3>(map, "baPos3D", m_VertexCount3D);
    return LoadTriangles(map);
}

bool Mesh3D::Load(const TSVariantMap& map, unsigned int version, unsigned int positionCount)
{
    if (version < kFirstUndoFormVersion || positionCount > kMostMesh3DEntries) {
        qWarning("3D mesh undo record refused (version %u, %u positions)", version, positionCount);
        return false;
    }
    std::uint32_t vertices = m_VertexCount3D;
    map.toUInt("uiVertexCount3D", vertices);
    m_VertexCount3D = vertices;
    SafeDeleteArray(m_Position3D);
    if (positionCount != 0)
        m_Position3D = MeshArrayFromRecord<vec3>(map, "baPos3D", positionCount);
    return LoadTriangles(map);
}

bool Mesh3D::LoadTriangles(const TSVariantMap& map)
{
    // Without the key the count would no longer match the list: both go.
    std::uint32_t triangles = 0;
    map.toUInt("uiTriangleCount3D", triangles);
    SafeDeleteArray(m_TriangleToVertexIndex3D);
    m_TriangleCount3D = 0;
    if (triangles == 0)
        return true;
    if (triangles > kMostMesh3DEntries) {
        qWarning("3D mesh record refused: %u triangles is beyond any mesh", triangles);
        return false;
    }
    const size_t n = 3 * size_t(triangles);
    unsigned int* indices = MeshArrayFromRecord<unsigned int>(map, "baTriIndex3D", n);
    for (size_t i = 0; i < n; ++i) {
        if (indices[i] >= m_VertexCount3D) {
            const unsigned int named = indices[i];
            delete[] indices;
            qWarning("3D mesh record refused: a triangle names vertex %u of %u", named,
                     m_VertexCount3D);
            return false;
        }
    }
    m_TriangleCount3D = triangles;
    m_TriangleToVertexIndex3D = indices;
    return true;
}

void Mesh3D::Save(FILE* file) const
{
    if ((m_VertexCount3D != 0 && !m_Position3D) ||
        (m_TriangleCount3D != 0 && !m_TriangleToVertexIndex3D))
        return;
    const std::uint32_t vertices = m_VertexCount3D;
    const std::uint32_t triangles = m_TriangleCount3D;
    std::fwrite(&vertices, sizeof vertices, 1, file);
    if (vertices)
        std::fwrite(m_Position3D, sizeof(vec3), vertices, file);
    std::fwrite(&triangles, sizeof triangles, 1, file);
    if (triangles)
        std::fwrite(m_TriangleToVertexIndex3D, sizeof(unsigned int), 3 * size_t(triangles), file);
}

} // namespace Tessaline
