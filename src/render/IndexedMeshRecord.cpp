#include "render/IndexedMesh.h"

#include "core/system/Assertion.h"
#include "mathsim/PLIndex.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "render/Shape.h"
#include "render/Source.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace Tessaline {

namespace {

constexpr const char* kMeshTypeKey = "enType";
constexpr const char* kReferedNormalKey = "bReferedNormalIndex";
constexpr const char* kReferedColorKey = "bReferedColorIndex";
constexpr const char* kReferedTexCoordKey = "bReferedTexCoordIndex";
constexpr const char* kIndexCountKey = "uiIndexCount";
constexpr const char* kPositionIndexKey = "baPositionIndex";
constexpr const char* kNormalIndexKey = "baNormalIndex";
constexpr const char* kColorIndexKey = "baColorIndex";
constexpr const char* kTexCoordIndexListKey = "listTexCoordIndex";
constexpr const char* kTexCoordIndexKey = "baTexCoordIndex";
constexpr const char* kIndexLengthKey = "arrayIndexLength";
constexpr const char* kPositionSourceKey = "iPositionSourceI";
constexpr const char* kNormalSourceKey = "iNormalSourceI";
constexpr const char* kColorSourceKey = "iColorSourceI";
constexpr const char* kTexCoordSourceKey = "arrTexCoordSourceI";
constexpr const char* kTexSetKey = "arrTexSet";
constexpr const char* kUnifiedIndexKey = "bUnifiedIndex";
constexpr const char* kQuadMeshKey = "bQuadMesh";
constexpr const char* kQuadCountKey = "uiQuadCount";
constexpr const char* kQuadPositionIndexKey = "baQuadPositionIndex";

TSVariant IndexBytes(const unsigned int* indices, std::size_t count)
{
    return TSVariant(reinterpret_cast<const char*>(indices), count * sizeof(unsigned int));
}

// A new zero-filled array of count entries with the stored bytes copied over its start;
// null when the key is missing or empty.
unsigned int* ReadIndexBytes(const TSVariant& value, std::size_t count)
{
    std::vector<char> bytes;
    if (!value.toByteArray(bytes) || bytes.empty() || count == 0)
        return nullptr;
    auto* array = new unsigned int[count]();
    std::memcpy(array, bytes.data(), std::min(bytes.size(), count * sizeof(unsigned int)));
    return array;
}

unsigned int* ReadIndexBytes(const TSVariantMap& map, const char* key, std::size_t count)
{
    return map.isValid(key) ? ReadIndexBytes(map[key], count) : nullptr;
}

bool IndicesBelow(const unsigned int* indices, std::size_t count, unsigned int limit)
{
    return !indices || std::all_of(indices, indices + count,
                                   [limit](unsigned int index) { return index < limit; });
}

unsigned int SourceCountOf(const Shape* shape, int sourceIndex)
{
    const Source* source = shape && sourceIndex >= 0
                               ? shape->GetSource(static_cast<unsigned int>(sourceIndex))
                               : nullptr;
    return source && source->m_Data ? source->m_Count : 0;
}

} // namespace

void IndexedMesh::Save(TSVariantMap& map)
{
    map.addKeyVal(kMeshTypeKey, m_Type);
    map.addKeyVal(kReferedNormalKey, m_ReferedNormalIndex);
    map.addKeyVal(kReferedColorKey, m_ReferedColorIndex);
    map.addKeyVal(kReferedTexCoordKey, m_ReferedTexCoordIndex);
    map.addKeyVal(kIndexCountKey, m_IndexCount);
    if (m_IndexCount != 0 && m_PositionIndex)
        map.addKeyVal(kPositionIndexKey, IndexBytes(m_PositionIndex, m_IndexCount));
    if (m_IndexCount != 0 && m_NormalIndex && !m_ReferedNormalIndex)
        map.addKeyVal(kNormalIndexKey, IndexBytes(m_NormalIndex, m_IndexCount));
    if (m_IndexCount != 0 && m_ColorIndex && !m_ReferedColorIndex)
        map.addKeyVal(kColorIndexKey, IndexBytes(m_ColorIndex, m_IndexCount));
    if (m_IndexCount != 0) {
        TSVariantList channels;
        for (const unsigned int* array : m_TexCoordIndexList) {
            if (!array || m_ReferedTexCoordIndex)
                continue;
            TSVariantMap channel;
            channel.addKeyVal(kTexCoordIndexKey, IndexBytes(array, m_IndexCount));
            channels.appendVal(std::move(channel));
        }
        map.addKeyVal(kTexCoordIndexListKey, std::move(channels));
    }
    map.addKeyVal(kIndexLengthKey, TSVariantArray(m_IndexLengthList));
    map.addKeyVal(kPositionSourceKey, m_PositionSourceIndex);
    map.addKeyVal(kNormalSourceKey, m_NormalSourceIndex);
    map.addKeyVal(kColorSourceKey, m_ColorSourceIndex);
    map.addKeyVal(kTexCoordSourceKey, TSVariantArray(m_TexCoordSourceIndexList));
    map.addKeyVal(kTexSetKey, TSVariantArray(m_TexSetList));
    map.addKeyVal(kUnifiedIndexKey, m_IsUnifiedIndex);
    map.addKeyVal(kQuadMeshKey, m_IsQuadMesh);
    map.addKeyVal(kQuadCountKey, m_QuadCount);
    if (m_QuadCount != 0 && m_QuadPositionIndex)
        map.addKeyVal(kQuadPositionIndexKey,
                      IndexBytes(m_QuadPositionIndex, static_cast<std::size_t>(m_QuadCount) * 4));
}

bool IndexedMesh::Load(const TSVariantMap& map, unsigned int, Shape* shape)
{
    m_Shape = shape;
    map.toEnum(kMeshTypeKey, m_Type);
    map.toBool(kReferedNormalKey, m_ReferedNormalIndex);
    map.toBool(kReferedColorKey, m_ReferedColorIndex);
    map.toBool(kReferedTexCoordKey, m_ReferedTexCoordIndex);
    map.toUInt(kIndexCountKey, m_IndexCount);
    if (m_IndexCount != 0) {
        m_PositionIndex = ReadIndexBytes(map, kPositionIndexKey, m_IndexCount);
        m_NormalIndex = m_ReferedNormalIndex ? m_PositionIndex
                                             : ReadIndexBytes(map, kNormalIndexKey, m_IndexCount);
        m_ColorIndex = m_ReferedColorIndex ? m_PositionIndex
                                           : ReadIndexBytes(map, kColorIndexKey, m_IndexCount);
        m_TexCoordIndexList.SetOwnsElements(!m_ReferedTexCoordIndex);
        TSVariantList channels;
        if (!m_ReferedTexCoordIndex && map.toList(kTexCoordIndexListKey, channels)) {
            for (const TSVariant& entry : channels) {
                TSVariantMap channel;
                if (!entry.toMap(channel))
                    continue;
                if (unsigned int* array = ReadIndexBytes(channel, kTexCoordIndexKey, m_IndexCount))
                    m_TexCoordIndexList.push_back(array);
            }
        }
    }
    TSVariantArray lengths;
    if (map.toArray(kIndexLengthKey, lengths))
        lengths.toVector(m_IndexLengthList);
    map.toInt(kPositionSourceKey, m_PositionSourceIndex);
    map.toInt(kNormalSourceKey, m_NormalSourceIndex);
    map.toInt(kColorSourceKey, m_ColorSourceIndex);
    TakeSourcePointers();
    TSVariantArray texCoordSources;
    std::vector<int32_t> sources;
    if (map.toArray(kTexCoordSourceKey, texCoordSources))
        texCoordSources.toVector(sources);
    for (int source : sources) {
        m_TexCoordSourceIndexList.push_back(source);
        m_TexCoordList.push_back(shape ? static_cast<vec2*>(shape->GetSourceVector(source))
                                       : nullptr);
        if (m_ReferedTexCoordIndex && m_IndexCount != 0)
            m_TexCoordIndexList.push_back(m_PositionIndex);
    }
    TSVariantArray texSets;
    if (map.toArray(kTexSetKey, texSets))
        texSets.toVector(m_TexSetList);
    map.toBool(kUnifiedIndexKey, m_IsUnifiedIndex);
    map.toBool(kQuadMeshKey, m_IsQuadMesh);
    map.toUInt(kQuadCountKey, m_QuadCount);
    if (map.isValid(kQuadPositionIndexKey) && !map[kQuadPositionIndexKey].toByteArray().empty()) {
        tsAssert(m_QuadCount != 0, __FILE__, __LINE__);
        m_QuadPositionIndex =
            ReadIndexBytes(map[kQuadPositionIndexKey], static_cast<std::size_t>(m_QuadCount) * 4);
    }
    const bool accepted = HasIndicesWithinSources();
    if (!accepted) {
        std::fprintf(stderr, "IndexedMesh::Load: an index reaches past its source; the mesh "
                             "record is refused.\n");
        Clear();
        m_IndexCount = 0;
        m_QuadCount = 0;
        m_IndexLengthList.clear();
        m_TexCoordSourceIndexList.clear();
        m_TexSetList.clear();
    }
    CreateVBO();
    return accepted;
}

bool IndexedMesh::HasIndicesWithinSources() const
{
    const unsigned int positions = SourceCountOf(m_Shape, m_PositionSourceIndex);
    if (!IndicesBelow(m_PositionIndex, m_IndexCount, positions))
        return false;
    if (!IndicesBelow(m_QuadPositionIndex, static_cast<std::size_t>(m_QuadCount) * 4, positions))
        return false;
    if (!m_ReferedNormalIndex &&
        !IndicesBelow(m_NormalIndex, m_IndexCount, SourceCountOf(m_Shape, m_NormalSourceIndex)))
        return false;
    if (!m_ReferedColorIndex &&
        !IndicesBelow(m_ColorIndex, m_IndexCount, SourceCountOf(m_Shape, m_ColorSourceIndex)))
        return false;
    if (m_ReferedTexCoordIndex)
        return true;
    for (std::size_t i = 0; i < m_TexCoordIndexList.size(); ++i) {
        const int source = i < m_TexCoordSourceIndexList.size() ? m_TexCoordSourceIndexList[i] : -1;
        if (!IndicesBelow(m_TexCoordIndexList[i], m_IndexCount, SourceCountOf(m_Shape, source)))
            return false;
    }
    return true;
}

void IndexedMesh::WriteOBJCorner(FILE* file, unsigned int corner, const unsigned int* positionRemap,
                                 const unsigned int* normalRemap, unsigned int positionOffset,
                                 unsigned int normalOffset, unsigned int texCoordOffset) const
{
    unsigned int position = m_PositionIndex[corner];
    // A mesh imported without normals writes its position number as the normal.
    unsigned int normal = m_NormalIndex ? m_NormalIndex[corner] : position;
    if (positionRemap) {
        position = positionRemap[position];
        normal = normalRemap ? normalRemap[normal] : normal;
    }
    const unsigned int* texCoords = m_TexCoordIndexList.empty() ? nullptr : m_TexCoordIndexList[0];
    if (texCoords)
        std::fprintf(file, " %d/%d/%d", static_cast<int>(position + positionOffset + 1),
                     static_cast<int>(texCoords[corner] + texCoordOffset + 1),
                     static_cast<int>(normal + normalOffset + 1));
    else
        std::fprintf(file, " %d//%d", static_cast<int>(position + positionOffset + 1),
                     static_cast<int>(normal + normalOffset + 1));
}

void IndexedMesh::WriteOBJFace(FILE* file, const unsigned int* corners, unsigned int count,
                               const unsigned int* positionRemap, const unsigned int* normalRemap,
                               unsigned int positionOffset, unsigned int normalOffset,
                               unsigned int texCoordOffset) const
{
    std::fputs("f", file);
    for (unsigned int i = 0; i < count; ++i)
        WriteOBJCorner(file, corners[i], positionRemap, normalRemap, positionOffset, normalOffset,
                       texCoordOffset);
    std::fputs("\n", file);
}

void IndexedMesh::WriteOBJQuads(FILE* file, unsigned int positionOffset, unsigned int normalOffset,
                                unsigned int texCoordOffset) const
{
    for (unsigned int quad = 0; quad < m_QuadCount; ++quad) {
        std::vector<unsigned int> used;
        for (unsigned int k = 0; k < 4; ++k) {
            const unsigned int q = m_QuadPositionIndex[quad * 4 + k];
            if (std::find(used.begin(), used.end(), q) == used.end())
                used.push_back(q);
        }
        if (used.size() < 3)
            continue;
        std::fputs("f", file);
        for (unsigned int q : used)
            std::fprintf(file, " %d/%d/%d", static_cast<int>(q + positionOffset + 1),
                         static_cast<int>(q + texCoordOffset + 1),
                         static_cast<int>(q + normalOffset + 1));
        std::fputs("\n", file);
    }
}

void IndexedMesh::SaveOBJ(FILE* file, unsigned int positionOffset, unsigned int normalOffset,
                          unsigned int texCoordOffset)
{
    std::map<PLIndex, unsigned int> unused;
    SaveOBJ(file, nullptr, nullptr, positionOffset, normalOffset, texCoordOffset, unused);
}

void IndexedMesh::SaveOBJ(FILE* file, const unsigned int* positionRemap,
                          const unsigned int* normalRemap, unsigned int positionOffset,
                          unsigned int normalOffset, unsigned int texCoordOffset,
                          std::map<PLIndex, unsigned int>&)
{
    const bool listType = m_Type == MESH_LINE || m_Type == MESH_TRIANGLE || m_Type == MESH_POLYGON;
    if (m_IsQuadMesh && listType) {
        if (m_QuadPositionIndex)
            WriteOBJQuads(file, positionOffset, normalOffset, texCoordOffset);
        return;
    }
    if (!m_PositionIndex)
        return;
    std::vector<unsigned int> corners;
    auto writeFace = [&](std::initializer_list<unsigned int> face) {
        corners.assign(face);
        WriteOBJFace(file, corners.data(), static_cast<unsigned int>(corners.size()), positionRemap,
                     normalRemap, positionOffset, normalOffset, texCoordOffset);
    };
    if (listType) {
        unsigned int offset = 0;
        const unsigned int primitives = GetPrimitiveCount();
        for (unsigned int p = 0; p < primitives; ++p) {
            const unsigned int size = m_Type == MESH_LINE       ? 2
                                      : m_Type == MESH_TRIANGLE ? 3
                                                                : m_IndexLengthList[p];
            if (offset + size > m_IndexCount)
                break;
            corners.resize(size);
            for (unsigned int k = 0; k < size; ++k)
                corners[k] = offset + k;
            WriteOBJFace(file, corners.data(), size, positionRemap, normalRemap, positionOffset,
                         normalOffset, texCoordOffset);
            offset += size;
        }
        return;
    }
    if (m_Type == MESH_LINE_STRIP) {
        for (unsigned int k = 0; k + 1 < m_IndexCount; ++k)
            writeFace({k, k + 1});
        return;
    }
    for (unsigned int k = 0; k + 2 < m_IndexCount; ++k) {
        if (m_Type == MESH_TRIANGLE_FAN)
            writeFace({0, k + 1, k + 2});
        else if (k % 2 == 0)
            writeFace({k, k + 1, k + 2});
        else
            writeFace({k, k + 2, k + 1});
    }
}

} // namespace Tessaline
