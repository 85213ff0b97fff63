#include "render/Shape.h"

#include "core/system/Assertion.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/VertexIndexes.h"

#include <QtCore/QCoreApplication>

#include <cstring>

namespace Tessaline {

namespace {

void ReportGeometryProgress(const char* text, int value)
{
    Library::GetInstance()->SetProgress(QCoreApplication::translate("Shape", text), value);
}

void DeleteVertexIndexes(std::vector<VertexIndexes*>& list)
{
    for (VertexIndexes* vertex : list)
        delete vertex;
    list.clear();
}

} // namespace

bool LessVertexIndexes::operator()(const VertexIndexes* a, const VertexIndexes* b) const
{
    for (const auto& [source, element] : a->m_IndexMap) {
        const auto other = b->m_IndexMap.find(source);
        if (other == b->m_IndexMap.end() || other->second == element)
            continue;
        return element < other->second;
    }
    return false;
}

void Shape::MergeVertex(VertexIndexes* into, VertexIndexes* from)
{
    for (const auto& [source, element] : from->m_IndexMap)
        into->SetIndex(source, element);
}

void Shape::GetVertexSet(VertexSet& set, std::vector<VertexIndexes*>& list, bool showProgress)
{
    unsigned int newIndex = 0;
    const auto meshCount = static_cast<unsigned int>(m_IndexedMeshList.size());
    for (unsigned int i = 0; i < meshCount; ++i) {
        IndexedMesh* mesh = m_IndexedMeshList[i];
        unsigned int* positionIndex = mesh->GetPositionIndex();
        const unsigned int* normalIndex = mesh->GetNormalIndex();
        const unsigned int* colorIndex = mesh->GetColorIndex();
        const auto& texCoordIndices = mesh->GetTexCoordIndexList();
        const auto& texCoordSources = mesh->GetTexCoordSourceIndexList();
        for (unsigned int j = 0; positionIndex && j < mesh->GetIndexCount(); ++j) {
            auto* vertex = new VertexIndexes;
            list.push_back(vertex);
            if (mesh->GetPositionSourceIndex() >= 0)
                vertex->SetIndex(static_cast<unsigned int>(mesh->GetPositionSourceIndex()),
                                 positionIndex[j]);
            if (normalIndex && mesh->GetNormalSourceIndex() >= 0)
                vertex->SetIndex(static_cast<unsigned int>(mesh->GetNormalSourceIndex()),
                                 normalIndex[j]);
            if (colorIndex && mesh->GetColorSourceIndex() >= 0)
                vertex->SetIndex(static_cast<unsigned int>(mesh->GetColorSourceIndex()),
                                 colorIndex[j]);
            for (std::size_t k = 0; k < texCoordIndices.size() && k < texCoordSources.size(); ++k) {
                if (texCoordIndices[k] && texCoordSources[k] >= 0)
                    vertex->SetIndex(static_cast<unsigned int>(texCoordSources[k]),
                                     texCoordIndices[k][j]);
            }
            const auto [found, inserted] = set.insert(vertex);
            if (inserted) {
                vertex->m_NewIndex = newIndex++;
            } else {
                MergeVertex(*found, vertex);
            }
            positionIndex[j] = (*found)->m_NewIndex;
        }
        if (showProgress)
            ReportGeometryProgress("Optimizing Geometry", static_cast<int>(80 * i / meshCount));
    }
    tsAssert(newIndex == set.size(), __FILE__, __LINE__);
}

void Shape::CreateNewSourceList(const VertexSet& set)
{
    const auto vertices = static_cast<unsigned int>(set.size());
    SuperVector<Source*> rebuilt(false);
    for (unsigned int i = 0; i < m_SourceList.size(); ++i) {
        const Source* old = m_SourceList[i];
        const unsigned int size = Source::GetElementSize(old->m_Type);
        tsAssert(size != 0, __FILE__, __LINE__);
        void* data = Source::NewElementArray(old->m_Type, vertices);
        const auto* oldBytes = static_cast<const char*>(old->m_Data);
        for (const VertexIndexes* vertex : set) {
            const auto entry = vertex->m_IndexMap.find(i);
            if (!data || !oldBytes || entry == vertex->m_IndexMap.end() ||
                entry->second >= old->m_Count)
                continue;
            std::memcpy(static_cast<char*>(data) + std::size_t{vertex->m_NewIndex} * size,
                        oldBytes + std::size_t{entry->second} * size, size);
        }
        auto* source = new Source;
        source->m_Type = old->m_Type;
        source->m_Purpose = old->m_Purpose;
        source->m_Count = vertices;
        source->m_Data = data;
        rebuilt.push_back(source);
    }
    m_SourceList.DeleteAll(true);
    m_SourceList.assign(rebuilt.begin(), rebuilt.end());
}

void Shape::RebuildIndexMap(unsigned int*& map, const VertexSet& set)
{
    if (!map)
        return;
    auto* rebuilt = new unsigned int[set.size() ? set.size() : 1]();
    for (const VertexIndexes* vertex : set) {
        const auto entry =
            m_PositionSourceIndex < 0
                ? vertex->m_IndexMap.end()
                : vertex->m_IndexMap.find(static_cast<unsigned int>(m_PositionSourceIndex));
        if (entry != vertex->m_IndexMap.end())
            rebuilt[vertex->m_NewIndex] = entry->second;
    }
    delete[] map;
    map = rebuilt;
}

void Shape::UpdateRenderToSkinPosIndex(const VertexSet& set)
{
    RebuildIndexMap(m_RenderToPhysicalPosIndex, set);
}

void Shape::UpdateRenderToPatternPos3DIndex(const VertexSet& set)
{
    RebuildIndexMap(m_RenderToPatternPos3DIndex, set);
}

void Shape::OptimizeForUnifiedIndex(bool showProgress)
{
    if (HasUnifiedIndex())
        return;
    VertexSet set;
    std::vector<VertexIndexes*> list;
    GetVertexSet(set, list, showProgress);
    if (showProgress)
        ReportGeometryProgress("Updating geometry", 80);
    CreateNewSourceList(set);
    if (showProgress)
        ReportGeometryProgress("Updating geometry", 85);
    UpdateRenderToSkinPosIndex(set);
    if (showProgress)
        ReportGeometryProgress("Updating geometry", 90);
    ChangeToUnifiedIndex();
    DeleteVertexIndexes(list);
    CreateVertexBuffers();
}

} // namespace Tessaline
