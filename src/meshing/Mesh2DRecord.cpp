// The stored forms of a flat mesh: the variant-map record of the garment file and of the
// mesh undo records, and the older sequential form of old garment files.
//
// Both readers trust no count: an array shorter than its count leaves the rest zero, a
// vertex id beyond the vertex count refuses the record, and a count beyond any mesh is
// refused before anything is allocated.

#include "meshing/Mesh2D.h"

#include "core/containers/SafeDelete.h"
#include "mathsim/TSVariantMap.h"
#include "meshing/MeshRecordBytes.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessaline {

namespace {

// Far beyond any garment piece (a square metre at 1 mm spacing has about a million
// vertices); a larger stored count is damage, not a mesh.
constexpr unsigned int kMostMeshEntries = 1u << 26;
constexpr unsigned int kTrianglesAsIndexCountUpToVersion = 57;
constexpr unsigned int kQuadsFromVersion = 239;
constexpr unsigned int kExtraTexturePairsBeforeVersion = 227;

// A zeroed array of count entries filled from the file, at most what it still holds.
template <typename T> T* ArrayFromFile(FILE* file, size_t count)
{
    if (count == 0)
        return nullptr;
    T* array = new T[count]();
    std::fread(array, sizeof(T), count, file);
    return array;
}

bool ReadFileCount(FILE* file, unsigned int& count)
{
    std::uint32_t value = 0;
    if (std::fread(&value, sizeof value, 1, file) != 1)
        value = 0;
    count = value;
    return count <= kMostMeshEntries;
}

bool IdsWithin(const unsigned int* ids, size_t count, unsigned int vertexCount)
{
    for (size_t i = 0; ids && i < count; ++i)
        if (ids[i] >= vertexCount)
            return false;
    return true;
}

} // namespace

void Mesh2D::Save(TSVariantMap& map, bool withTexCoords) const
{
    map.addKeyVal("uiVertexCount2D", TSVariant(std::uint32_t(m_VertexCount)));
    map.addKeyVal("uiTriangleCount", TSVariant(std::uint32_t(m_TriangleCount)));
    if (m_TriangleCount > 0)
        map.addKeyVal("baTri",
                      TSVariant(MeshRecordBytes(m_TriangleIndices, 3 * size_t(m_TriangleCount))));
    map.addKeyVal("uiQuadCount", TSVariant(std::uint32_t(m_QuadCount)));
    if (m_QuadCount > 0)
        map.addKeyVal("baQuad", TSVariant(MeshRecordBytes(m_QuadIndices, 4 * size_t(m_QuadCount))));
    if (withTexCoords && m_VertexCount > 0)
        map.addKeyVal("baTex", TSVariant(MeshRecordBytes(m_TexCoords, m_VertexCount)));
    if (m_VertexCount > 0)
        map.addKeyVal("baRest", TSVariant(MeshRecordBytes(m_Positions, m_VertexCount)));
}

bool Mesh2D::Load(const TSVariantMap& map, unsigned int)
{
    std::uint32_t vertices = m_VertexCount;
    std::uint32_t triangles = m_TriangleCount;
    map.toUInt("uiVertexCount2D", vertices);
    map.toUInt("uiTriangleCount", triangles);
    std::uint32_t quads = 0;
    map.toUInt("uiQuadCount", quads);
    if (vertices > kMostMeshEntries || triangles > kMostMeshEntries || quads > kMostMeshEntries) {
        qWarning("Mesh record refused: %u vertices, %u triangles, %u quads is beyond any mesh",
                 vertices, triangles, quads);
        MakeEmpty();
        return false;
    }
    m_VertexCount = vertices;
    m_TriangleCount = triangles;
    SafeDeleteArray(m_TriangleIndices);
    if (m_TriangleCount > 0)
        m_TriangleIndices =
            MeshArrayFromRecord<unsigned int>(map, "baTri", 3 * size_t(m_TriangleCount));
    SetQuadMode(false);
    m_QuadCount = quads;
    SafeDeleteArray(m_QuadIndices);
    if (m_QuadCount != 0) {
        SetQuadMode(true);
        m_QuadIndices = MeshArrayFromRecord<unsigned int>(map, "baQuad", 4 * size_t(m_QuadCount));
    }
    SafeDeleteArray(m_TexCoords);
    SafeDeleteArray(m_Positions);
    if (m_VertexCount > 0) {
        m_TexCoords = MeshArrayFromRecord<vec2>(map, "baTex", m_VertexCount);
        m_Positions = MeshArrayFromRecord<vec2>(map, "baRest", m_VertexCount);
    }
    if (!IdsWithin(m_TriangleIndices, 3 * size_t(m_TriangleCount), m_VertexCount) ||
        !IdsWithin(m_QuadIndices, 4 * size_t(m_QuadCount), m_VertexCount)) {
        qWarning("Mesh record refused: a triangle or quad names a vertex beyond its %u",
                 m_VertexCount);
        MakeEmpty();
        return false;
    }
    return true;
}

void Mesh2D::Save(FILE* file) const
{
    const std::uint32_t vertices = m_VertexCount;
    const std::uint32_t triangles = m_TriangleCount;
    const std::uint32_t quads = m_QuadCount;
    std::fwrite(&vertices, sizeof vertices, 1, file);
    std::fwrite(&triangles, sizeof triangles, 1, file);
    const std::vector<char> ids = MeshRecordBytes(m_TriangleIndices, 3 * size_t(m_TriangleCount));
    std::fwrite(ids.data(), 1, ids.size(), file);
    std::fwrite(&quads, sizeof quads, 1, file);
    const std::vector<char> quadIds = MeshRecordBytes(m_QuadIndices, 4 * size_t(m_QuadCount));
    std::fwrite(quadIds.data(), 1, quadIds.size(), file);
    const std::vector<char> tex = MeshRecordBytes(m_TexCoords, m_VertexCount);
    std::fwrite(tex.data(), 1, tex.size(), file);
    const std::vector<char> rest = MeshRecordBytes(m_Positions, m_VertexCount);
    std::fwrite(rest.data(), 1, rest.size(), file);
}

bool Mesh2D::Load(FILE* file, unsigned int version)
{
    return LoadSub1(file, version) && LoadSub2(file, version);
}

bool Mesh2D::LoadSub1(FILE* file, unsigned int version)
{
    unsigned int vertices = 0;
    unsigned int triangles = 0;
    bool plausible = ReadFileCount(file, vertices) && ReadFileCount(file, triangles);
    if (plausible && version <= kTrianglesAsIndexCountUpToVersion)
        triangles /= 3;
    unsigned int* indices = nullptr;
    if (plausible)
        indices = ArrayFromFile<unsigned int>(file, 3 * size_t(triangles));
    unsigned int quads = 0;
    unsigned int* quadIds = nullptr;
    if (plausible && version >= kQuadsFromVersion) {
        plausible = ReadFileCount(file, quads);
        if (plausible && quads != 0)
            quadIds = ArrayFromFile<unsigned int>(file, 4 * size_t(quads));
    }
    if (!plausible || !IdsWithin(indices, 3 * size_t(triangles), vertices) ||
        !IdsWithin(quadIds, 4 * size_t(quads), vertices)) {
        delete[] indices;
        delete[] quadIds;
        qWarning("Mesh record refused: its counts or vertex ids do not fit together");
        MakeEmpty();
        return false;
    }
    m_VertexCount = vertices;
    m_TriangleCount = triangles;
    SafeDeleteArray(m_TriangleIndices);
    m_TriangleIndices = indices;
    if (version >= kQuadsFromVersion) {
        SetQuadMode(false);
        SafeDeleteArray(m_QuadIndices);
        m_QuadCount = quads;
        m_QuadIndices = quadIds;
        if (m_QuadCount != 0)
            SetQuadMode(true);
    }
    return true;
}

bool Mesh2D::LoadSub2(FILE* file, unsigned int version)
{
    SafeDeleteArray(m_TexCoords);
    SafeDeleteArray(m_Positions);
    m_TexCoords = ArrayFromFile<vec2>(file, m_VertexCount);
    if (version < kExtraTexturePairsBeforeVersion) {
        vec2 discarded[4];
        std::fread(discarded, sizeof(vec2), 4, file);
    }
    m_Positions = ArrayFromFile<vec2>(file, m_VertexCount);
    return true;
}

} // namespace Tessaline
