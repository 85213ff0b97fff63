#include "render/MatShape.h"

#include "avatar/SkinController.h"
#include "avataranalysis/AvatarSubdivision.h"
#include "avataranalysis/RefinerShape.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/PatternMatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/TrimMatMesh.h"
#include "render/Shape.h"

#include <QtCore/QCoreApplication>

#include <opensubdiv/far/topologyRefiner.h>

#include <memory>
#include <numeric>

namespace Tessaline {

namespace {

constexpr const char* kElement = "mapElement";

void ReportProgress(int value)
{
    Library::GetInstance()->SetProgress(QCoreApplication::translate("MatShape", "Mesh Smoothing"),
                                        value);
}

// The skin controller that drives the shape, with the joint count that makes its added
// vertices need their parents (two or more joints).
SkinController* SkinControllerOf(const Shape* shape)
{
    return shape ? dynamic_cast<SkinController*>(shape->GetController()) : nullptr;
}

// A triangle mesh over the shape's positions; nothing for an empty list.
void AddTriangleMesh(Shape& shape, std::vector<unsigned int> indices)
{
    if (indices.empty())
        return;
    shape.AddIndexedMesh(new IndexedMesh(
        &shape, MESH_TRIANGLE, static_cast<unsigned int>(indices.size()), indices.data(), false));
}

} // namespace

MatShape::MatShape()
{
    Initialize();
}

MatShape::~MatShape()
{
    Clear();
    m_MatMeshList.DeleteAll(true);
}

void MatShape::Initialize()
{
    Create(ElementType::MatShape, QStringLiteral("MatShape_%1").arg(m_ID));
    m_pShape = nullptr;
}

void MatShape::Clear()
{
    if (m_pShape)
        m_pShape->MinusRefer();
    m_pShape = nullptr;
}

void MatShape::CreateShape(Shape* shape, bool)
{
    if (shape == m_pShape)
        return;
    Clear();
    m_pShape = shape;
    if (m_pShape) {
        m_pShape->PlusRefer();
        m_pShape->SetMatShape(this);
    }
}

bool MatShape::SetAvatarSmooth(int level)
{
    if (!m_pShape)
        return false;
    if (!HasOriginalShapeData())
        UpdateOriginalShapeData();
    if (level != 0)
        return SmoothFromOriginal(level);
    RestoreOriginal();
    return true;
}

void MatShape::UpdateOriginalShapeData()
{
    SkinController* const skin = SkinControllerOf(m_pShape);
    if (!skin)
        return;
    m_OriginalVertexCount = skin->GetVertexCount();
    m_OriginalTriangleCount = skin->GetTriangleCount();
    m_OriginalPosition.assign(skin->GetPositions(), skin->GetPositions() + m_OriginalVertexCount);
    m_OriginalIndex.assign(skin->GetIndices(), skin->GetIndices() + 3 * m_OriginalTriangleCount);
    const unsigned int* renderToSkin = m_pShape->GetRenderToPhysicalPosIndex();
    if (renderToSkin)
        m_OriginalRenderToSkinPos.assign(renderToSkin, renderToSkin + m_pShape->GetVertexCount());
    else
        m_OriginalRenderToSkinPos.clear();
    for (unsigned int k = 0; k < m_pShape->GetIndexedMeshCount(); ++k) {
        const IndexedMesh* mesh = m_pShape->GetIndexedMesh(k);
        SetOriginalPositionIndexList(k, mesh->GetPositionIndex(), mesh->GetIndexCount());
    }
}

void MatShape::DeleteOriginalSourceData()
{
    m_OriginalVertexCount = 0;
    m_OriginalTriangleCount = 0;
    m_OriginalPosition.clear();
    m_OriginalIndex.clear();
    m_OriginalRenderToSkinPos.clear();
    m_OriginalTexcoordCountMap.clear();
    m_OriginalPositionIndexListMap.clear();
}

void MatShape::SetOriginalPositionIndexList(unsigned int mesh, const unsigned int* indices,
                                            unsigned int count)
{
    m_OriginalPositionIndexListMap[mesh].assign(indices, indices + (indices ? count : 0));
    m_OriginalTexcoordCountMap[mesh] = count;
}

bool MatShape::SmoothFromOriginal(int level)
{
    ReportProgress(0);
    const std::unique_ptr<RefinerShape> mesh(
        GetRefinerShape(m_OriginalVertexCount, 0, m_OriginalTriangleCount,
                        m_OriginalPosition.data(), nullptr, m_OriginalIndex.data(), {}, {}));
    const std::unique_ptr<TopologyRefiner> refiner(CreateRefiner(mesh.get()));
    ReportProgress(20);
    if (!refiner) {
        DeleteOriginalSourceData();
        return false;
    }
    DeletePreShape();
    RefineUniform(level, refiner.get());
    ReportProgress(40);
    const int total = refiner->GetNumVerticesTotal();
    std::vector<Vertex> vertices(static_cast<std::size_t>(total));
    GetVertex(mesh.get(), refiner.get(), vertices.data());
    const int first = GetFirstVertex(refiner.get());
    const std::unique_ptr<vec3[]> positions(
        GetSmoothPosition(level, total, first, refiner.get(), vertices.data()));
    ReportProgress(60);
    const std::unique_ptr<int[]> indices(GetSmoothVertexIndexes(level, refiner.get()));
    CreateNewShape(std::vector<vec3>(positions.get(), positions.get() + (total - first)), {});
    const std::vector<std::vector<unsigned int>> lists = GetNewIndexesList(level, indices.get());
    const SkinController* const skin = SkinControllerOf(m_pShape);
    if (skin && skin->GetJointCount() >= 2)
        CreateVertexWeightMap(m_VertexWeightMap, refiner.get());
    for (const std::vector<unsigned int>& list : lists) {
        AddTriangleMesh(*m_pShape, list);
    }
    ReportProgress(100);
    return true;
}

void MatShape::RestoreOriginal()
{
    DeletePreShape();
    ReportProgress(20);
    CreateNewShape(m_OriginalPosition, m_OriginalRenderToSkinPos);
    ReportProgress(40);
    // Each kept index mesh names render vertices; the restored shape shows skin vertices.
    const std::vector<unsigned int>& renderToSkin = m_OriginalRenderToSkinPos;
    for (const auto& entry : m_OriginalPositionIndexListMap) {
        if (entry.first >= m_OriginalTexcoordCountMap.size())
            continue;
        const unsigned int count = m_OriginalTexcoordCountMap[entry.first];
        std::vector<unsigned int> list(entry.second.begin(),
                                       entry.second.begin() +
                                           std::min<std::size_t>(count, entry.second.size()));
        for (unsigned int& index : list) {
            if (index < renderToSkin.size())
                index = renderToSkin[index];
        }
        AddTriangleMesh(*m_pShape, list);
    }
    ReportProgress(100);
}

void MatShape::DeletePreShape()
{
    m_pShape->ClearSourceList();
    m_pShape->DeleteAllIndexedMeshes();
    m_pShape->DeleteVertexBuffers();
    m_pShape->SetRenderToPhysicalPosIndex(nullptr);
}

void MatShape::CreateNewShape(const std::vector<vec3>& positions,
                              const std::vector<unsigned int>& renderToSkin)
{
    const auto count = static_cast<unsigned int>(positions.size());
    m_pShape->SetPositionAsDeepCopy(count, positions.data());
    std::vector<unsigned int> map(count);
    if (renderToSkin.empty()) {
        std::iota(map.begin(), map.end(), 0u);
    } else {
        std::copy(renderToSkin.begin(),
                  renderToSkin.begin() + std::min<std::size_t>(count, renderToSkin.size()),
                  map.begin());
    }
    m_pShape->SetRenderToPhysicalPosIndex(map.data());
}

std::vector<std::vector<unsigned int>> MatShape::GetNewIndexesList(int level,
                                                                   const int* indices) const
{
    std::vector<std::vector<unsigned int>> lists;
    if (!indices)
        return lists;
    std::size_t factor = 1;
    for (int i = 0; i < level; ++i)
        factor *= 4;
    const int* next = indices;
    for (unsigned int k = 0; k < m_OriginalTexcoordCountMap.size(); ++k) {
        const auto count = m_OriginalTexcoordCountMap.find(k);
        const std::size_t size =
            count == m_OriginalTexcoordCountMap.end() ? 0 : count->second * factor;
        lists.emplace_back(next, next + size);
        next += size;
    }
    return lists;
}

void MatShape::Save(TSVariantMap& map)
{
    if (!m_pShape)
        return;
    TSVariantMap element;
    Element::Save(element);
    map.addKeyVal(kElement, std::move(element));
}

void MatShape::Load(const TSVariantMap& map, unsigned int version, std::map<unsigned int, Shape*>&,
                    const QString&)
{
    TSVariantMap element;
    if (map.toMap(kElement, element))
        Element::Load(element, version);
}

MatMesh* MatShape::NewMatMesh(MatMesh_Type kind, IndexedMesh* mesh, Material* material)
{
    switch (kind) {
    case MATMESH_PATTERN:
        return new PatternMatMesh(this, mesh, material);
    case MATMESH_TRIM:
        return new TrimMatMesh(this, mesh, material);
    case MATMESH_PRINT_OVERLAY:
        return new PrintOverlayMatMesh(this, mesh, material, false, false);
    default: {
        // Button-head meshes are plain meshes of their kind until button heads exist.
        auto* plain = new MatMesh(this, mesh, material);
        plain->SetType(kind);
        return plain;
    }
    }
}

void MatShape::CreateMatMesh(const std::vector<int>& materialIndices,
                             const std::vector<Material*>& materials, MatMesh_Type kind,
                             ButtonHead*)
{
    if (!m_pShape)
        return;
    for (unsigned int i = 0; i < m_pShape->GetIndexedMeshCount(); ++i) {
        const int index = i < materialIndices.size() ? materialIndices[i] : -1;
        Material* material =
            index >= 0 && unsigned(index) < materials.size() ? materials[unsigned(index)] : nullptr;
        m_MatMeshList.push_back(NewMatMesh(kind, m_pShape->GetIndexedMesh(i), material));
    }
}

MatMesh* MatShape::GetMatMesh(const MaterialFaceType& face)
{
    // Material shapes without meshes still exist while nothing builds their meshes: they
    // answer none rather than failing the check.
    if (m_MatMeshList.empty())
        return nullptr;
    if (m_MatMeshList.size() == 1)
        return m_MatMeshList.front();
    // A garment shape whose first mesh is a print overlay answers that overlay for every face.
    MatMesh* first = m_MatMeshList.front();
    if (first && first->IsClothMatMesh() && dynamic_cast<PrintOverlayMatMesh*>(first))
        return first;
    return unsigned(face) < m_MatMeshList.size() ? m_MatMeshList[unsigned(face)] : nullptr;
}

} // namespace Tessaline
