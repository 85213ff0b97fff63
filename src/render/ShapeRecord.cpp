#include "render/Shape.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Tessaline {

namespace {

constexpr const char* kSourceListKey = "listSource";
constexpr const char* kPositionSourceIndexKey = "iPositionSourceIndex";
constexpr const char* kNormalSourceIndexKey = "iNormalSourceIndex";
constexpr const char* kColorSourceIndexKey = "iColorSourceIndex";
constexpr const char* kIndexedMeshListKey = "listIndexedMesh";
constexpr const char* kRenderToPhysicalKey = "baRenderToPhysicalPos";

} // namespace

void Shape::SaveSourceList(TSVariantMap& map)
{
    TSVariantList sources;
    for (Source* source : m_SourceList) {
        TSVariantMap record;
        source->Save(record);
        sources.appendVal(std::move(record));
    }
    map.addKeyVal(kSourceListKey, std::move(sources));
    map.addKeyVal(kPositionSourceIndexKey, m_PositionSourceIndex);
    map.addKeyVal(kNormalSourceIndexKey, m_NormalSourceIndex);
    map.addKeyVal(kColorSourceIndexKey, m_ColorSourceIndex);
}

void Shape::Save(TSVariantMap& map)
{
    SaveSub(map, false);
}

void Shape::SaveButtonShapeForOldVersion(TSVariantMap& map)
{
    SaveSub(map, true);
}

void Shape::SaveSourceAndIndex(TSVariantMap& map)
{
    SaveSourceList(map);
}

void Shape::SaveSub(TSVariantMap& map, const bool& onlyFirstMesh)
{
    SaveSourceList(map);
    TSVariantList meshes;
    for (IndexedMesh* mesh : m_IndexedMeshList) {
        TSVariantMap record;
        mesh->Save(record);
        meshes.appendVal(std::move(record));
        if (onlyFirstMesh)
            break;
    }
    map.addKeyVal(kIndexedMeshListKey, std::move(meshes));
    if (GetVertexCount() != 0 && m_RenderToPhysicalPosIndex)
        map.addKeyVal(kRenderToPhysicalKey,
                      TSVariant(reinterpret_cast<const char*>(m_RenderToPhysicalPosIndex),
                                static_cast<std::size_t>(GetVertexCount()) * sizeof(unsigned int)));
}

void Shape::Load(const TSVariantMap& map, unsigned int version)
{
    bool purposeRead = false;
    TSVariantList sources;
    if (map.toList(kSourceListKey, sources)) {
        for (const TSVariant& entry : sources) {
            TSVariantMap record;
            if (!entry.toMap(record))
                continue;
            auto* source = new Source;
            source->Load(record, version, purposeRead);
            AddSource(source);
        }
    }
    map.toInt(kPositionSourceIndexKey, m_PositionSourceIndex);
    map.toInt(kNormalSourceIndexKey, m_NormalSourceIndex);
    map.toInt(kColorSourceIndexKey, m_ColorSourceIndex);
    TSVariantList meshes;
    if (map.toList(kIndexedMeshListKey, meshes)) {
        for (const TSVariant& entry : meshes) {
            TSVariantMap record;
            if (!entry.toMap(record))
                continue;
            auto* mesh = new IndexedMesh;
            mesh->Load(record, version, this);
            AddIndexedMesh(mesh);
        }
    }
    std::vector<char> bytes;
    if (GetVertexCount() != 0 && map.toByteArray(kRenderToPhysicalKey, bytes)) {
        const std::size_t size = static_cast<std::size_t>(GetVertexCount()) * sizeof(unsigned int);
        m_RenderToPhysicalPosIndex = new unsigned int[GetVertexCount()]();
        std::memcpy(m_RenderToPhysicalPosIndex, bytes.data(), std::min(size, bytes.size()));
    }
    if (!purposeRead && GetTexCoordSourceCount() == 3)
        SetTexCoordSourcePurpose(1, Source::PURPOSE_SECOND_TEXCOORD);
    CreateVertexBuffers();
}

void Shape::SaveOBJ(FILE* file, float scale)
{
    const vec3* positions = GetPosition();
    for (unsigned int i = 0; positions && i < GetVertexCount(); ++i)
        std::fprintf(file, "v %f %f %f\n", positions[i].x * scale, positions[i].y * scale,
                     positions[i].z * scale);
    const vec3* normals = GetNormal();
    for (unsigned int i = 0; normals && i < GetNormalCount(); ++i)
        std::fprintf(file, "vn %f %f %f\n", normals[i].x, normals[i].y, normals[i].z);
}

} // namespace Tessaline
