#include "undo/UnReChangeMeshData.h"

#include "avatar/Arrangement.h"
#include "cloth/ClothController.h"
#include "editor/Editor2D.h"
#include "meshing/Mesh2D.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/VertexBufferUtility.h"

#include <cstring>

namespace Tessaline {

namespace {

// The record keys, in the order of a pattern's record.
constexpr const char* kMeshDataPatternListKey = "listPattern";
constexpr const char* kMeshDataVertexCountKey = "uiVertexCount3D";
constexpr const char* kMeshDataPositionsKey = "baPos3D";
constexpr const char* kMeshDataDrapedKey = "bDraped";
constexpr const char* kMeshDataOffsetMatrixKey = "m4OffsetMatrix";
constexpr const char* kMeshDataArrangementKey = "mapArrange";
// The version the stored 2D meshes are read back with.
constexpr unsigned int kMeshDataRecordVersion = 1000;

std::vector<char> PositionBytes(const vec3* positions, unsigned count)
{
    std::vector<char> bytes(std::size_t(count) * sizeof(vec3));
    if (positions && !bytes.empty())
        std::memcpy(bytes.data(), positions, bytes.size());
    return bytes;
}

// One pattern's stored state, read whole or not at all.
struct StoredPatternState {
    std::unique_ptr<Mesh2D> mesh;
    unsigned count = 0;
    std::vector<vec3> positions;
    bool draped = false;
    mat4 offsetMatrix;
    Arrangement arrangement;
};

bool ReadPatternState(const TSVariant& entry, bool positionsOnly, StoredPatternState& state)
{
    TSVariantMap map;
    uint32_t count = 0;
    std::vector<char> bytes;
    if (!entry.toMap(map) || !map.toUInt(kMeshDataVertexCountKey, count) ||
        !map.toByteArray(kMeshDataPositionsKey, bytes) ||
        bytes.size() != std::size_t(count) * sizeof(vec3))
        return false;
    state.count = count;
    state.positions.resize(count);
    if (count > 0)
        std::memcpy(state.positions.data(), bytes.data(), bytes.size());
    if (!positionsOnly) {
        state.mesh = std::make_unique<Mesh2D>();
        if (!state.mesh->Load(map, kMeshDataRecordVersion))
            return false;
    }
    TSVariantMap arrangement;
    if (!map.toBool(kMeshDataDrapedKey, state.draped) ||
        !map.toMat4(kMeshDataOffsetMatrixKey, state.offsetMatrix) ||
        !map.toMap(kMeshDataArrangementKey, arrangement))
        return false;
    state.arrangement.Load(arrangement);
    return true;
}

} // namespace

UnReChangeMeshData::UnReChangeMeshData(Editor2D* editor, const QString& name,
                                       const PatternList& patterns, const bool& positionsOnly)
    : UnReFunctionFromFile(editor, name), m_bPositionsOnly(positionsOnly)
{
    m_PatternList = patterns;
    SetPositionToFile();
}

UnReChangeMeshData::~UnReChangeMeshData() = default;

void UnReChangeMeshData::Undo(Editor2D* editor)
{
    Swap(editor);
}

void UnReChangeMeshData::Redo(Editor2D* editor)
{
    Swap(editor);
}

bool UnReChangeMeshData::SetPositionToFile()
{
    TSVariantList patterns;
    for (Pattern* pattern : m_PatternList) {
        TSVariantMap map;
        const unsigned count = pattern->GetVertexCount3D();
        map.addKeyVal(kMeshDataVertexCountKey, TSVariant(uint32_t(count)));
        map.addKeyVal(kMeshDataPositionsKey,
                      TSVariant(PositionBytes(pattern->GetPosition3DArray(), count)));
        if (!m_bPositionsOnly)
            pattern->Mesh2D::Save(map, false);
        map.addKeyVal(kMeshDataDrapedKey, TSVariant(pattern->IsDraped()));
        map.addKeyVal(kMeshDataOffsetMatrixKey, TSVariant(pattern->GetOffsetMatrix()));
        TSVariantMap arrangement;
        pattern->GetArrangementPoint().Save(arrangement);
        map.addKeyVal(kMeshDataArrangementKey, TSVariant(std::move(arrangement)));
        patterns.appendVal(TSVariant(std::move(map)));
    }
    TSVariantMap file;
    file.addKeyVal(kMeshDataPatternListKey, TSVariant(std::move(patterns)));
    return SetFileFromMap(file);
}

bool UnReChangeMeshData::GetPositionFromFile(std::vector<std::unique_ptr<Mesh2D>>& meshes,
                                             std::vector<unsigned>& counts,
                                             std::vector<std::vector<vec3>>& positions,
                                             std::vector<bool>& draped,
                                             std::vector<mat4>& offsetMatrices,
                                             std::vector<Arrangement>& arrangements) const
{
    meshes.clear();
    counts.clear();
    positions.clear();
    draped.clear();
    offsetMatrices.clear();
    arrangements.clear();
    TSVariantMap file;
    TSVariantList list;
    if (!GetMapFromFile(file) || !file.toList(kMeshDataPatternListKey, list))
        return false;
    std::vector<StoredPatternState> states(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!ReadPatternState(list[i], m_bPositionsOnly, states[i]))
            return false;
    }
    for (StoredPatternState& state : states) {
        meshes.push_back(std::move(state.mesh));
        counts.push_back(state.count);
        positions.push_back(std::move(state.positions));
        draped.push_back(state.draped);
        offsetMatrices.push_back(state.offsetMatrix);
        arrangements.push_back(state.arrangement);
    }
    return true;
}

bool UnReChangeMeshData::GetPositionFromFile(std::vector<std::unique_ptr<Mesh2D>>& meshes,
                                             std::vector<unsigned>& counts,
                                             std::vector<std::vector<vec3>>& positions) const
{
    std::vector<bool> draped;
    std::vector<mat4> offsetMatrices;
    std::vector<Arrangement> arrangements;
    return GetPositionFromFile(meshes, counts, positions, draped, offsetMatrices, arrangements);
}

void UnReChangeMeshData::GetVertexCount3DList(std::vector<unsigned>& counts) const
{
    counts.clear();
    TSVariantMap file;
    TSVariantList list;
    if (!GetMapFromFile(file) || !file.toList(kMeshDataPatternListKey, list))
        return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        uint32_t count = 0;
        if (!list[i].toMap(map) || !map.toUInt(kMeshDataVertexCountKey, count)) {
            counts.clear();
            return;
        }
        counts.push_back(count);
    }
}

void UnReChangeMeshData::UpdateSwapAndMeshTopologyPreserved(const std::vector<unsigned>& counts,
                                                            bool& swap,
                                                            bool& topologyPreserved) const
{
    swap = true;
    topologyPreserved = true;
    if (counts.size() != m_PatternList.size()) {
        swap = false;
        topologyPreserved = false;
        return;
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == m_PatternList[i]->GetVertexCount3D())
            continue;
        topologyPreserved = false;
        if (m_bPositionsOnly)
            swap = false;
        return;
    }
}

bool UnReChangeMeshData::Swap(Editor2D* editor)
{
    ClothController* const garment = Library::GetInstance()->GetClothController();
    if (!garment)
        return false;
    std::vector<std::unique_ptr<Mesh2D>> meshes;
    std::vector<unsigned> counts;
    std::vector<std::vector<vec3>> positions;
    std::vector<bool> draped;
    std::vector<mat4> offsetMatrices;
    std::vector<Arrangement> arrangements;
    GetPositionFromFile(meshes, counts, positions, draped, offsetMatrices, arrangements);
    bool swap = false;
    bool topologyPreserved = false;
    UpdateSwapAndMeshTopologyPreserved(counts, swap, topologyPreserved);

    if (swap) {
        garment->ClearDeforTessal();
        // The document's state goes into the file before the stored one is loaded.
        SetPositionToFile();
        if (!m_bPositionsOnly) {
            for (std::size_t i = 0; i < m_PatternList.size(); ++i)
                m_PatternList[i]->Mesh2D::CopyMeshData(meshes[i].get());
        }
        if (topologyPreserved) {
            std::vector<vec3*> arrays;
            for (std::vector<vec3>& array : positions)
                arrays.push_back(array.data());
            garment->UpdatePositions(m_PatternList, counts, arrays, draped, offsetMatrices,
                                     arrangements, true);
        } else {
            for (std::size_t i = 0; i < m_PatternList.size(); ++i)
                m_PatternList[i]->ReplacePosition(counts[i], positions[i].data());
        }
        garment->SetStopState();
        if (editor) {
            // Pins of a mesh that kept its vertices stay on them; on another mesh they
            // take the vertex nearest to where they are.
            for (Pattern* pattern : m_PatternList) {
                pattern->CreateGrid();
                if (!topologyPreserved)
                    pattern->UpdatePinLocalPointIndex(pattern->GetLtoW());
            }
        }
        garment->SetPlay(false);
    }
    if (!m_bPositionsOnly) {
        for (Pattern* pattern : m_PatternList)
            VertexBufferUtility::MakeDirtyPosition(static_cast<const IRenderable*>(pattern));
    }
    return swap;
}

ModificationMode UnReChangeMeshData::ComputeModifMode() const
{
    std::vector<unsigned> counts;
    GetVertexCount3DList(counts);
    bool swap = false;
    bool topologyPreserved = false;
    UpdateSwapAndMeshTopologyPreserved(counts, swap, topologyPreserved);
    return swap && !topologyPreserved ? 6 : 0;
}

ModificationMode UnReChangeMeshData::GetModifMode()
{
    return ComputeModifMode();
}

ModificationMode UnReChangeMeshData::UpdateModifMode()
{
    const ModificationMode level = ComputeModifMode();
    for (Pattern* pattern : m_PatternList)
        pattern->SetSafeModifMode(level);
    return level;
}

} // namespace Tessaline
