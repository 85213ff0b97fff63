#include "render/MatShape.h"

#include "avatar/SkinController.h"
#include "avataranalysis/AvatarSubdivision.h"
#include "avataranalysis/RefinerShape.h"
#include "core/system/Assertion.h"
#include "exchange/ObjLoader.h"
#include "fabric/FabricShape2D.h"
#include "material/Material.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/ButtonHeadMatMesh.h"
#include "render/ClothShape.h"
#include "render/IndexedMesh.h"
#include "render/PatternMatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/TrimMatMesh.h"
#include "render/Shape.h"
#include "sewingstyle/ThickRegion.h"

#include <QtCore/QCoreApplication>

#include <opensubdiv/far/topologyRefiner.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace Tessaline {

namespace {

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

// A triangle mesh over the shape's positions, with the first texture coordinates through
// texIndices when given; none for an empty list.
IndexedMesh* AddTriangleMesh(Shape& shape, std::vector<unsigned int> indices,
                             const std::vector<unsigned int>* texIndices)
{
    if (indices.empty())
        return nullptr;
    auto* mesh = new IndexedMesh(&shape, MESH_TRIANGLE, static_cast<unsigned int>(indices.size()),
                                 indices.data(), false);
    if (texIndices && texIndices->size() >= indices.size())
        mesh->AddTexCoordIndex(1, 0, texIndices->data());
    shape.AddIndexedMesh(mesh);
    return mesh;
}

} // namespace

MatShape::MatShape()
{
    Initialize();
}

MatShape::MatShape(Shape* shape, std::vector<Material*>* materials, bool asTrim)
{
    Initialize();
    Create(shape, materials, nullptr, nullptr, asTrim);
}

MatShape::MatShape(Shape* shape, std::vector<Material*>* materials, ThickRegion* region)
{
    Initialize();
    Create(shape, materials, region, nullptr, false);
}

MatShape::MatShape(Shape* shape, std::vector<Material*>* materials, ButtonHead* head)
{
    Initialize();
    Create(shape, materials, nullptr, head, false);
}

MatShape::MatShape(const StlLoader& loader)
{
    Initialize();
    CreateShape(new Shape(loader), true);
    CreateMatMesh(std::vector<int>(m_Shape->GetIndexedMeshCount(), -1), {}, MATMESH_PLAIN, nullptr);
}

MatShape::MatShape(const ObjLoader& loader, ObjMesh& part, Mesh2D* mesh2D, Pattern* pattern)
{
    Initialize();
    if (pattern)
        CreateShape(new ClothShape(loader, part, mesh2D, pattern), true);
    else
        CreateShape(new Shape(loader, false), true);
    CreateMatMesh({-1}, {}, pattern ? MATMESH_PATTERN : MATMESH_PLAIN, nullptr);
}

MatShape::MatShape(const ObjLoader& loader, bool isButton, Mesh2D* mesh2D, Pattern* pattern,
                   bool asTrim)
{
    Initialize();
    if (pattern)
        CreateShape(new ClothShape(loader, mesh2D, pattern), true);
    else
        CreateShape(new Shape(loader, isButton), true);
    std::vector<int> indices;
    for (const ObjMesh& objPart : loader.m_MeshList)
        indices.push_back(objPart.m_MaterialIndex);
    const MatMesh_Type kind = pattern ? MATMESH_PATTERN : (asTrim ? MATMESH_TRIM : MATMESH_PLAIN);
    CreateMatMesh(indices, {}, kind, nullptr);
}

MatShape::MatShape(std::vector<vec3>& positions, std::vector<vec2>& uvs,
                   std::vector<unsigned int>& indices, Mesh2D* mesh2D, Pattern* pattern)
{
    Initialize();
    CreateShape(new ClothShape(positions, uvs, indices, mesh2D, pattern), true);
    CreateMatMesh({-1}, {}, pattern ? MATMESH_PATTERN : MATMESH_PLAIN, nullptr);
}

MatShape::MatShape(MatShape* source)
{
    Initialize();
    Shape* const sourceShape = source->GetShape();
    if (sourceShape && sourceShape->IsClothShape()) {
        tsAssert(false, __FILE__, __LINE__, QStringLiteral("a garment shape is not copied"));
        return;
    }
    auto* copy = new Shape();
    if (sourceShape)
        copy->Copy(sourceShape);
    CreateShape(copy, true);
    const MatMesh_Type kind = CopiedMeshKind(*source);
    std::vector<int> indices;
    std::vector<Material*> materials;
    for (unsigned int i = 0; i < m_Shape->GetIndexedMeshCount(); ++i) {
        materials.push_back(CopyMaterialOfMesh(*source, i));
        indices.push_back(static_cast<int>(i));
    }
    CreateMatMesh(indices, materials, kind, nullptr);
    SetMass(source->GetMass());
}

MatShape::~MatShape()
{
    Clear();
    m_MatMeshList.DeleteAll(false);
}

void MatShape::Initialize()
{
    Element::Create(ElementType::MatShape, QStringLiteral("MatShape_%1").arg(m_ID));
    m_Shape = nullptr;
    m_FabricShape2D = nullptr;
    m_ThickRegion = nullptr;
    m_RenderMode = MATSHAPE_RENDER_FILLED;
    m_UseTexture = true;
    m_ZOffset = 0.0f;
    m_UnifiedTextureUV = vec2(0, 0);
    m_UnifiedTexture = nullptr;
    m_IsShownOnUVEditor = false;
    m_RenderShadow = true;
}

void MatShape::Clear()
{
    if (m_FabricShape2D)
        m_FabricShape2D->SetMatShape(nullptr);
    if (m_ThickRegion)
        m_ThickRegion->SetMatShape(nullptr);
    m_FabricShape2D = nullptr;
    m_ThickRegion = nullptr;
    if (m_Shape)
        m_Shape->MinusRefer();
    m_Shape = nullptr;
    DeleteOriginalSourceData();
}

void MatShape::CreateShape(Shape* shape, bool registerInLibrary)
{
    if (shape != m_Shape) {
        if (m_Shape)
            m_Shape->MinusRefer();
        m_Shape = shape;
        if (m_Shape) {
            m_Shape->PlusRefer();
            m_Shape->SetMatShape(this);
        }
    }
    if (m_Shape && registerInLibrary)
        Library::GetInstance()->GetShapeList().push_back(m_Shape);
}

void MatShape::Create(Shape* shape, std::vector<Material*>* materials, ThickRegion* region,
                      ButtonHead* head, bool asTrim)
{
    tsAssert(shape != nullptr, __FILE__, __LINE__);
    if (!shape)
        return;
    const unsigned int meshCount = shape->GetIndexedMeshCount();
    tsAssert(!materials || materials->size() == meshCount, __FILE__, __LINE__,
             QStringLiteral("%1 materials for %2 index meshes")
                 .arg(materials ? materials->size() : 0)
                 .arg(meshCount));
    if (materials && materials->size() != meshCount)
        return;
    CreateShape(shape, false);
    if (shape->IsClothShape()) {
        m_FabricShape2D = shape->GetFabricShape2D();
        if (m_FabricShape2D)
            m_FabricShape2D->SetMatShape(this);
    }
    m_ThickRegion = region;
    if (region) {
        region->SetMatShape(this);
        m_ZOffset = region->GetZOffset();
    }
    std::vector<int> indices(meshCount, -1);
    if (materials)
        std::iota(indices.begin(), indices.end(), 0);
    CreateMatMesh(indices, materials ? *materials : std::vector<Material*>(),
                  KindOf(*shape, head, asTrim), head);
}

MatMesh_Type MatShape::KindOf(const Shape& shape, const ButtonHead* head, bool asTrim)
{
    if (shape.IsClothShape())
        return shape.GetPattern() ? MATMESH_PATTERN : MATMESH_PRINT_OVERLAY;
    if (asTrim)
        return MATMESH_TRIM;
    return head ? MATMESH_BUTTON_HEAD : MATMESH_PLAIN;
}

MatMesh_Type MatShape::CopiedMeshKind(const MatShape& source)
{
    const MatMesh* first = source.m_MatMeshList.empty() ? nullptr : source.m_MatMeshList[0];
    const MatMesh_Type type = first ? first->GetType() : MATMESH_PLAIN;
    return type == MATMESH_PATTERN || type == MATMESH_TRIM ? type : MATMESH_PLAIN;
}

Material* MatShape::CopyMaterialOfMesh(const MatShape& source, unsigned int i)
{
    auto* copy = new Material();
    const MatMesh* mesh = i < source.m_MatMeshList.size() ? source.m_MatMeshList[i] : nullptr;
    if (mesh && mesh->GetMaterial())
        *copy = *mesh->GetMaterial();
    Library::GetInstance()->GetMaterialList().push_back(copy);
    return copy;
}

void MatShape::CreateMatMesh(const std::vector<int>& materialIndices,
                             const std::vector<Material*>& materials, MatMesh_Type kind,
                             ButtonHead* head)
{
    if (!m_Shape)
        return;
    for (unsigned int i = 0; i < m_Shape->GetIndexedMeshCount(); ++i) {
        const int index = i < materialIndices.size() ? materialIndices[i] : -1;
        Material* material = index >= 0 && static_cast<std::size_t>(index) < materials.size()
                                 ? materials[static_cast<std::size_t>(index)]
                                 : nullptr;
        m_MatMeshList.push_back(NewMatMesh(kind, m_Shape->GetIndexedMesh(i), material, head));
    }
}

MatMesh* MatShape::NewMatMesh(MatMesh_Type kind, IndexedMesh* mesh, Material* material,
                              ButtonHead* head)
{
    switch (kind) {
    case MATMESH_PATTERN:
        return new PatternMatMesh(this, mesh, material);
    case MATMESH_TRIM:
        return new TrimMatMesh(this, mesh, material);
    case MATMESH_PRINT_OVERLAY: {
        const bool buttonHole = m_Shape->IsClothShape() && m_Shape->GetButtonHole();
        return new PrintOverlayMatMesh(this, mesh, material, buttonHole, m_ThickRegion != nullptr);
    }
    case MATMESH_BUTTON_HEAD:
        return new ButtonHeadMatMesh(this, head, mesh, material);
    default:
        return new MatMesh(this, mesh, material);
    }
}

void MatShape::CreateToTrimMatShape(MatShape* source)
{
    tsAssert(!m_Shape && source && source->GetShape(), __FILE__, __LINE__);
    if (m_Shape || !source || !source->GetShape())
        return;
    auto* copy = new Shape();
    copy->Copy(source->GetShape());
    CreateShape(copy, true);
    for (unsigned int i = 0; i < m_Shape->GetIndexedMeshCount(); ++i) {
        m_MatMeshList.push_back(
            new TrimMatMesh(this, m_Shape->GetIndexedMesh(i), CopyMaterialOfMesh(*source, i)));
    }
    tsAssert(m_MatMeshList.size() == source->m_MatMeshList.size(), __FILE__, __LINE__);
    const std::size_t count = std::min(m_MatMeshList.size(), source->m_MatMeshList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (source->m_MatMeshList[i])
            m_MatMeshList[i]->SetLtoUV(source->m_MatMeshList[i]->GetLtoUV());
    }
}

bool MatShape::SetAvatarSmooth(int level)
{
    if (!m_Shape)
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
    SkinController* const skin = SkinControllerOf(m_Shape);
    if (!skin)
        return;
    m_OriginalVertexCount = skin->GetVertexCount();
    m_OriginalTriangleCount = skin->GetTriangleCount();
    m_OriginalPosition.assign(skin->GetPositions(), skin->GetPositions() + m_OriginalVertexCount);
    m_OriginalIndex.assign(skin->GetIndices(), skin->GetIndices() + 3 * m_OriginalTriangleCount);
    const unsigned int* renderToSkin = m_Shape->GetRenderToPhysicalPosIndex();
    if (renderToSkin)
        m_OriginalRenderToSkinPos.assign(renderToSkin, renderToSkin + m_Shape->GetVertexCount());
    else
        m_OriginalRenderToSkinPos.clear();
    m_OriginalTexcoordCount = m_Shape->GetTexCoordCount(0);
    SetOriginalUVs(m_Shape->GetTexCoord(0), m_OriginalTexcoordCount);
    m_OriginalMaterialList.clear();
    for (const MatMesh* mesh : m_MatMeshList)
        SetOriginalMaterialList(mesh ? mesh->GetMaterial() : nullptr);
    m_OriginalTexcoordIndexMap.clear();
    for (unsigned int k = 0; k < m_Shape->GetIndexedMeshCount(); ++k) {
        const IndexedMesh* mesh = m_Shape->GetIndexedMesh(k);
        SetOriginalPositionIndexList(k, mesh->GetPositionIndex(), mesh->GetIndexCount());
        if (!mesh->GetTexCoordIndexList().empty())
            SetOriginalTexcoordIndex(k, mesh->GetTexCoordIndexList()[0], mesh->GetIndexCount());
    }
}

void MatShape::DeleteOriginalSourceData()
{
    m_OriginalVertexCount = 0;
    m_OriginalTriangleCount = 0;
    m_OriginalPosition.clear();
    m_OriginalIndex.clear();
    m_OriginalRenderToSkinPos.clear();
    m_OriginalTexcoordCount = 0;
    m_OriginalUVs.clear();
    m_OriginalMaterialList.clear();
    m_OriginalTexcoordCountMap.clear();
    m_OriginalPositionIndexListMap.clear();
    m_OriginalTexcoordIndexMap.clear();
}

void MatShape::SetOriginalPositionIndexList(unsigned int mesh, const unsigned int* indices,
                                            unsigned int count)
{
    m_OriginalPositionIndexListMap[mesh].assign(indices, indices + (indices ? count : 0));
    m_OriginalTexcoordCountMap[mesh] = count;
}

void MatShape::SetOriginalUVs(const vec2* uvs, unsigned int count)
{
    m_OriginalUVs.assign(uvs, uvs + (uvs ? count : 0));
}

void MatShape::SetOriginalTexcoordIndex(unsigned int mesh, const unsigned int* indices,
                                        unsigned int count)
{
    m_OriginalTexcoordIndexMap[mesh].assign(indices, indices + (indices ? count : 0));
}

void MatShape::SetOriginalMaterialList(Material* material)
{
    if (material)
        m_OriginalMaterialList.push_back(material);
}

Material* MatShape::GetOriginalMaterial(unsigned int i) const
{
    return i < m_OriginalMaterialList.size() ? m_OriginalMaterialList[i] : nullptr;
}

void MatShape::AddKeptMesh(unsigned int k, std::vector<unsigned int> indices,
                           const std::vector<unsigned int>* texIndices)
{
    IndexedMesh* mesh = AddTriangleMesh(*m_Shape, std::move(indices), texIndices);
    if (mesh && k < m_OriginalMaterialList.size())
        m_MatMeshList.push_back(new MatMesh(this, mesh, m_OriginalMaterialList[k]));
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
    const SkinController* const skin = SkinControllerOf(m_Shape);
    if (skin && skin->GetJointCount() >= 2)
        CreateVertexWeightMap(m_VertexWeightMap, refiner.get());
    for (std::size_t k = 0; k < lists.size(); ++k)
        AddKeptMesh(static_cast<unsigned int>(k), lists[k], nullptr);
    ReportProgress(100);
    return true;
}

void MatShape::RestoreOriginal()
{
    DeletePreShape();
    ReportProgress(20);
    CreateNewShape(m_OriginalPosition, m_OriginalRenderToSkinPos);
    m_Shape->CreateTexCoordSource(m_OriginalUVs);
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
        const auto texIndices = m_OriginalTexcoordIndexMap.find(entry.first);
        const bool withUVs =
            !m_OriginalUVs.empty() && texIndices != m_OriginalTexcoordIndexMap.end();
        AddKeptMesh(entry.first, std::move(list), withUVs ? &texIndices->second : nullptr);
    }
    ReportProgress(100);
}

void MatShape::DeletePreShape()
{
    // The material meshes go first: they refer to the index meshes.
    m_MatMeshList.DeleteAll(true);
    m_Shape->ClearSourceList();
    m_Shape->ClearNormalSource();
    m_Shape->DeleteAllIndexedMeshes();
    m_Shape->DeleteVertexBuffers();
    m_Shape->SetRenderToPhysicalPosIndex(nullptr);
}

void MatShape::CreateNewShape(const std::vector<vec3>& positions,
                              const std::vector<unsigned int>& renderToSkin)
{
    const auto count = static_cast<unsigned int>(positions.size());
    m_Shape->SetPositionAsDeepCopy(count, positions.data());
    std::vector<unsigned int> map(count);
    if (renderToSkin.empty()) {
        std::iota(map.begin(), map.end(), 0u);
    } else {
        std::copy(renderToSkin.begin(),
                  renderToSkin.begin() + std::min<std::size_t>(count, renderToSkin.size()),
                  map.begin());
    }
    m_Shape->SetRenderToPhysicalPosIndex(map.data());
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

} // namespace Tessaline
