#include "render/MatMesh.h"

#include "avatar/Avatar.h"
#include "avatar/SkinController.h"
#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "material/Texture.h"
#include "mathsim/HashTable.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "render/Source.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kMassPerCubicMillimetre = 0.00092f;
constexpr unsigned int kControlModifier = 0x04000000;
constexpr unsigned int kShiftModifier = 0x02000000;

constexpr const char* kMaterialKey = "mapMaterial";
constexpr const char* kReinforcedKey = "bReinforced";
constexpr const char* kTransparentAlphaKey = "fTransparentAlpha";
constexpr const char* kUnifiedUVsKey = "arrUnifiedUVs";
constexpr const char* kMassKey = "fMass";

Shape* RenderShapeOf(const IndexedMesh* mesh)
{
    return mesh ? mesh->GetShape() : nullptr;
}

// The fraction of x after its truncation toward zero: 1.25 gives 0.25, -1.25 gives -0.25.
float TruncatedFraction(float x)
{
    return x - std::trunc(x);
}

// The node a glue request goes to: the root node of a zipper slider or puller.
Transformer3D* GlueTarget(Transformer3D* node)
{
    if (node && node->IsZipperSliderOrPuller())
        return node->GetRootTransformer3D();
    return node;
}

} // namespace

MatMesh::MatMesh()
{
    Initialize();
}

MatMesh::MatMesh(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    Initialize();
    Create(shape, mesh, material);
}

MatMesh::~MatMesh()
{
    if (m_Material)
        m_Material->MinusRefer();
    if (m_DiffuseOverlayMap)
        m_DiffuseOverlayMap->MinusRefer();
    for (std::vector<PrintOverlayMatMesh*>* list :
         {&m_PrintOverlayMatMeshList, &m_SecondPrintOverlayMatMeshList}) {
        for (PrintOverlayMatMesh* overlay : *list)
            delete overlay;
        list->clear();
    }
}

void MatMesh::Initialize()
{
    Element::Create(ElementType::MatMesh, QStringLiteral("Mesh"));
    m_MatShape = nullptr;
    m_MatMeshType = MATMESH_PLAIN;
    m_IndexedMesh = nullptr;
    m_Material = nullptr;
    m_Mass = 0.0f;
    m_PickedTriangleIndex = -1;
    m_PickedVertexIndex = -1;
    m_Mode = Material::MODE_NORMAL;
    m_PrevMode = Material::MODE_NORMAL;
    m_IsReinforced = false;
    m_TransparentAlpha = 0.5f;
}

// ---- construction and materials ----

void MatMesh::Create(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    m_MatShape = shape;
    m_IndexedMesh = mesh;
    SetMaterial(material);
    ComputeMass_();
    TellTrimWeightsChanged();
}

void MatMesh::TellTrimWeightsChanged()
{
    if (!Library::HasInstance())
        return;
    if (ClothController* garment = Library::GetInstance()->GetClothController())
        garment->TrimWeightUpdated();
}

void MatMesh::SetMaterial(Material* m)
{
    if (m_Material)
        m_Material->MinusRefer();
    if (!m)
        m = Library::GetInstance()->CreateMaterial(static_cast<Texture*>(nullptr));
    m_Material = m;
    m_Material->PlusRefer();
}

Material* MatMesh::GetMaterial(const MaterialFaceType&)
{
    return m_Material;
}

void MatMesh::SetDiffuseOverlyMap(Texture* texture)
{
    if (texture == m_DiffuseOverlayMap)
        return;
    if (m_DiffuseOverlayMap)
        m_DiffuseOverlayMap->MinusRefer();
    m_DiffuseOverlayMap = texture;
    if (m_DiffuseOverlayMap)
        m_DiffuseOverlayMap->PlusRefer();
}

void MatMesh::SetMode(Material::MODE mode, bool keepPrevious)
{
    if (keepPrevious)
        m_PrevMode = m_Mode;
    m_Mode = mode;
}

Material::MODE MatMesh::RevertMode()
{
    m_Mode = m_PrevMode;
    return m_Mode;
}

void MatMesh::SetMass(float mass)
{
    m_Mass = mass;
    TellTrimWeightsChanged();
}

void MatMesh::ComputeMass_()
{
    vec3 min;
    vec3 max;
    m_Mass = GetAABB(min, max)
                 ? (max.x - min.x) * (max.y - min.y) * (max.z - min.z) * kMassPerCubicMillimetre
                 : 0.0f;
}

void MatMesh::LoadTextureWithTypeMatching(Texture* texture)
{
    if (!texture || !m_Material)
        return;
    if (m_Material->GetTexture(texture->GetTextureType()))
        m_Material->SetTexture(texture);
    else if (m_IndexedMesh && !m_IndexedMesh->GetTexCoordList().empty())
        m_Material->AddTexture(texture);
}

void MatMesh::DeleteTexture(TextureType type)
{
    if (m_Material)
        m_Material->DeleteTexture(type);
}

void MatMesh::DeleteAllTextures()
{
    if (m_Material)
        m_Material->DeleteAllTextures();
}

// ---- relations ----

Pattern* MatMesh::GetPattern()
{
    Shape* shape = RenderShapeOf(m_IndexedMesh);
    return shape ? shape->GetPattern() : nullptr;
}

PrintTexture* MatMesh::GetPrintTexture() const
{
    Shape* shape = RenderShapeOf(m_IndexedMesh);
    return shape ? shape->GetPrintTexture() : nullptr;
}

PrintOverlayMatMesh* MatMesh::GetPrintOverlayMatMesh()
{
    return RenderShapeOf(m_IndexedMesh) ? dynamic_cast<PrintOverlayMatMesh*>(this) : nullptr;
}

Transformer3D* MatMesh::GetAncestorTransformer3D() const
{
    return m_MatShape ? dynamic_cast<Transformer3D*>(m_MatShape->GetParent()) : nullptr;
}

bool MatMesh::IsControllerMatMesh() const
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    return shape && shape->GetController();
}

bool MatMesh::IsSkinMatMesh() const
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    return shape && dynamic_cast<SkinController*>(shape->GetController());
}

bool MatMesh::IsClothMatMesh() const
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    if (shape && dynamic_cast<ClothController*>(shape->GetController()))
        return true;
    return m_MatMeshType == MATMESH_TRIM;
}

bool MatMesh::IsJointTransformableMatMesh() const
{
    if (m_MatMeshType == MATMESH_TRIM || !IsControllerMatMesh())
        return true;
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    auto* skin = dynamic_cast<SkinController*>(shape->GetController());
    if (!skin)
        return false;
    if (skin->GetJointCount() == 1)
        return true;
    Avatar* avatar = Library::HasInstance() ? Library::GetInstance()->GetAvatar() : nullptr;
    return !avatar || !avatar->GetAvatarRoot(skin->GetJoint(0));
}

void MatMesh::SetTexCoord(unsigned int, vec2*, unsigned int*, const MaterialFaceType&,
                          const PrintOverlayRenderCondition&)
{
}

// ---- transforms and glue ----

mat4 MatMesh::GetLocalToWorldMatrix() const
{
    const Transformer3D* node = GetAncestorTransformer3D();
    return node ? node->GetLocalToWorldMatrix() : mat4();
}

vec3 MatMesh::GetDirectionInWorld(const vec3& direction)
{
    Transformer3D* node = GetAncestorTransformer3D();
    return node ? node->GetDirectionInWorld(direction) : direction;
}

void MatMesh::TransformInWorld(const mat4& transform)
{
    Transformer3D* node = GetAncestorTransformer3D();
    if (node && IsJointTransformableMatMesh())
        node->TransformInWorld(transform);
}

void MatMesh::TranslateInWorld(const vec3& offset, bool flag)
{
    Transformer3D* node = GetAncestorTransformer3D();
    if (node && IsJointTransformableMatMesh())
        node->TranslateInWorld(offset, flag);
}

void MatMesh::Rotate(const vec3& axis, float angle, const vec3& pivot, bool flag)
{
    Transformer3D* node = GetAncestorTransformer3D();
    if (node && IsJointTransformableMatMesh())
        node->Rotate(axis, angle, pivot, flag);
}

Element* MatMesh::SetGlued(Pattern* pattern, unsigned int triangle, const vec3& position,
                           GlueData& glue)
{
    Transformer3D* node = IsControllerMatMesh() ? nullptr : GlueTarget(GetAncestorTransformer3D());
    if (!node)
        return nullptr;
    node->SetGlued(pattern, triangle, position, glue);
    return node;
}

bool MatMesh::IsGlued()
{
    Transformer3D* node = IsControllerMatMesh() ? nullptr : GlueTarget(GetAncestorTransformer3D());
    return node && node->IsGlued();
}

bool MatMesh::IsGluePossible()
{
    return !IsControllerMatMesh();
}

bool MatMesh::IsGlueToOtherPatternPossible()
{
    Transformer3D* node = IsControllerMatMesh() ? nullptr : GlueTarget(GetAncestorTransformer3D());
    return node && node->IsGlueToOtherPatternPossible();
}

Pattern* MatMesh::GetGluedPattern()
{
    Transformer3D* node = IsControllerMatMesh() ? nullptr : GlueTarget(GetAncestorTransformer3D());
    return node ? node->GetGluedPattern() : nullptr;
}

// ---- geometry ----

vec3* MatMesh::GetShapePositionPointer() const
{
    Shape* shape = m_MatShape ? m_MatShape->GetShape() : nullptr;
    return shape ? shape->GetPosition() : nullptr;
}

vec3 MatMesh::GetFirstPosition()
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    if (!shape || shape->GetVertexCount() == 0 || !shape->GetPosition())
        return vec3(0.0f, 0.0f, 0.0f);
    return GetLocalToWorldMatrix() * shape->GetPosition()[0];
}

bool MatMesh::GetTriangleCorners(int triangle, vec3 corners[3]) const
{
    if (triangle < 0 || !m_IndexedMesh || !m_IndexedMesh->GetPosition() ||
        !m_IndexedMesh->GetPositionIndex())
        return false;
    const unsigned int first = 3u * static_cast<unsigned int>(triangle);
    if (first + 3 > m_IndexedMesh->GetIndexCount())
        return false;
    const Shape* shape = m_IndexedMesh->GetShape();
    const unsigned int count = shape ? shape->GetVertexCount() : 0;
    for (unsigned int k = 0; k < 3; ++k) {
        const unsigned int index = m_IndexedMesh->GetPositionIndex()[first + k];
        if (shape && index >= count)
            return false;
        corners[k] = m_IndexedMesh->GetPosition()[index];
    }
    return true;
}

vec3 MatMesh::GetLocalPosition(int triangle, const vec2& bary) const
{
    vec3 p[3];
    if (!GetTriangleCorners(triangle, p))
        return vec3(0.0f, 0.0f, 0.0f);
    return p[0] * (1.0f - bary.x - bary.y) + p[1] * bary.x + p[2] * bary.y;
}

vec3 MatMesh::GetPosition(int triangle, const vec2& bary) const
{
    return GetLocalToWorldMatrix() * GetLocalPosition(triangle, bary);
}

vec3 MatMesh::GetNormal(int triangle) const
{
    vec3 p[3];
    if (!GetTriangleCorners(triangle, p))
        return vec3(0.0f, 1.0f, 0.0f);
    const mat4 toWorld = GetLocalToWorldMatrix();
    const vec3 a = toWorld * p[0];
    vec3 normal = cross(toWorld * p[1] - a, toWorld * p[2] - a);
    normal.normalize();
    return normal;
}

bool MatMesh::GetAABB(vec3& min, vec3& max) const
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    if (!shape)
        return false;
    min = vec3(FLT_MAX, FLT_MAX, FLT_MAX);
    max = vec3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    const unsigned int count = shape->GetPosition() ? shape->GetVertexCount() : 0;
    if (count == 0)
        return false;
    const mat4 toWorld = GetLocalToWorldMatrix();
    for (unsigned int i = 0; i < count; ++i) {
        const vec3 p = toWorld * shape->GetPosition()[i];
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], p[axis]);
            max[axis] = std::max(max[axis], p[axis]);
        }
    }
    return true;
}

float MatMesh::GetZoomExtentsAllDistance(Camera* camera) const
{
    float distance = camera->GetCameraDistance();
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    const unsigned int count = shape && shape->GetPosition() ? shape->GetVertexCount() : 0;
    const mat4 toWorld = GetLocalToWorldMatrix();
    for (unsigned int i = 0; i < count; ++i) {
        const vec3 p = toWorld * shape->GetPosition()[i];
        distance = std::min({distance, camera->GetZoomExtentsAllDistance(p, true),
                             camera->GetZoomExtentsAllDistance(p, false)});
    }
    return distance;
}

TSAABB<vec3> MatMesh::GetAABB() const
{
    TSAABB<vec3> box;
    vec3 min;
    vec3 max;
    if (GetAABB(min, max)) {
        box = TSAABB<vec3>(min);
        box.UpdateAABB(max);
    }
    return box;
}

vec3 MatMesh::GetTFCenter()
{
    vec3 min;
    vec3 max;
    GetAABB(min, max);
    return (min + max) * 0.5f;
}

float MatMesh::GetBoundingSphereRadius()
{
    const Shape* shape = RenderShapeOf(m_IndexedMesh);
    const unsigned int count = shape && shape->GetPosition() ? shape->GetVertexCount() : 0;
    if (count == 0)
        return 0.0f;
    const vec3 centre = GetTFCenter();
    const mat4 toWorld = GetLocalToWorldMatrix();
    float radius = 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        const vec3 offset = toWorld * shape->GetPosition()[i] - centre;
        radius = std::max(radius, std::sqrt(dot(offset, offset)));
    }
    return radius;
}

void MatMesh::ConvertWorldPosToLocalPos()
{
    Shape* shape = RenderShapeOf(m_IndexedMesh);
    if (!shape || !shape->GetPosition())
        return;
    const mat4 toLocal = shape->GetWorldToLocalMatrix();
    for (unsigned int i = 0; i < shape->GetVertexCount(); ++i)
        shape->GetPosition()[i] = toLocal * shape->GetPosition()[i];
}

QString MatMesh::GetMeshType() const
{
    return m_IndexedMesh ? m_IndexedMesh->GetMeshTypeString() : QString();
}

QString MatMesh::GetElementCountByProperty() const
{
    return m_IndexedMesh ? QString::number(m_IndexedMesh->GetElementCount()) : QString();
}

// ---- picking and selection ----

bool MatMesh::AreSelectionModifiersHeld()
{
    if (!Library::HasInstance())
        return false;
    const unsigned int flags = Library::GetInstance()->GetKeyModifierFlag();
    return (flags & (kControlModifier | kShiftModifier)) != 0;
}

void MatMesh::ForgetPickedInfo()
{
    m_PickedTriangleIndex = -1;
    m_PickedVertexIndex = -1;
}

void MatMesh::Select()
{
    Element::Select();
}

void MatMesh::Unselect()
{
    Element::Unselect();
    ForgetPickedInfo();
}

void MatMesh::Pick(const vec3& rayFrom, const vec3& rayTo, bool, bool, Camera* camera)
{
    if (AreSelectionModifiersHeld() && IsSelected())
        Unselect();
    else
        Select();
    UpdatePickedInfo(rayFrom, rayTo, camera);
}

void MatMesh::UpdatePickedInfo(const vec3& rayFrom, const vec3& rayTo, Camera* camera)
{
    ForgetPickedInfo();
    vec3 hit(0.0f, 0.0f, 0.0f);
    int triangle = -1;
    if (m_MatMeshType == MATMESH_PATTERN) {
        // A pattern mesh is hit through its pattern's own triangle pick.
        if (Pattern* pattern = GetPattern())
            triangle = pattern->GetClosestCollidingTriangle(rayFrom, rayTo, hit);
    } else if (m_IndexedMesh) {
        const unsigned int found = m_IndexedMesh->GetClosestCollidingTriangle(
            rayFrom, rayTo, GetLocalToWorldMatrix(), hit, camera);
        triangle = found == 0xFFFFFFFFu ? -1 : static_cast<int>(found);
    }
    m_PickedTriangleIndex = triangle;
    if (triangle < 0)
        return;
    m_PickedBarycentric = vec2(hit.x, hit.y);
    m_PickedPosition = GetPickedPosition();
    const float u = hit.x;
    const float v = hit.y;
    const float w = 1.0f - u - v;
    const unsigned int corner = (w > u && w > v) ? 0u : (u > v && u > w) ? 1u : 2u;
    const unsigned int entry = 3u * unsigned(triangle) + corner;
    if (m_IndexedMesh && m_IndexedMesh->GetPositionIndex() &&
        entry < m_IndexedMesh->GetIndexCount())
        m_PickedVertexIndex = static_cast<int>(m_IndexedMesh->GetPositionIndex()[entry]);
}

// ---- unified texture coordinates ----

void MatMesh::UpdateUnifiedUVs(const vec2& offset, const float& height, const float& width,
                               const float& scale)
{
    Shape* shape = RenderShapeOf(m_IndexedMesh);
    if (!m_Material || !shape)
        return;
    const vec2* source = shape->GetTexCoord(0);
    tsAssert(source != nullptr, __FILE__, __LINE__);
    if (!source)
        return;
    const unsigned int count = shape->GetTexCoordCount(0);
    m_UnifiedUVs.resize(count);
    for (unsigned int i = 0; i < count; ++i) {
        m_UnifiedUVs[i] = vec2((TruncatedFraction(source[i].x) * width + offset.x) / scale,
                               (TruncatedFraction(source[i].y) * height + offset.y) / scale);
    }
}

void MatMesh::SetDefaultTextureCoordToUnifiedUVs(const vec2* uvs, int count)
{
    m_UnifiedUVs.assign(uvs, uvs + std::max(count, 0));
}

void MatMesh::GetUnifiedUVs_(std::vector<vec2>& out, float scale, const vec2& offset)
{
    if (!m_IndexedMesh || m_IndexedMesh->GetTexCoordSourceIndexList().empty())
        return;
    const Shape* shape = m_IndexedMesh->GetShape();
    const Source* source =
        shape ? shape->GetSource(unsigned(m_IndexedMesh->GetTexCoordSourceIndexList()[0]))
              : nullptr;
    tsAssert(source && source->m_Type == Source::TYPE_VEC2 && source->m_Count > 0, __FILE__,
             __LINE__);
    if (!source || source->m_Type != Source::TYPE_VEC2 || !source->m_Data)
        return;
    // Texture space (s, t) to (100 s - 50, 100 t - 50), then the UV-editor placement.
    mat3 toCentred;
    toCentred[0] = 100.0f;
    toCentred[4] = 100.0f;
    toCentred[6] = -50.0f;
    toCentred[7] = -50.0f;
    const mat3 toEditor = GetLtoUV() * toCentred;
    const auto* coordinates = static_cast<const vec2*>(source->m_Data);
    for (unsigned int i = 0; i < source->m_Count; ++i) {
        const vec2 p = toEditor * coordinates[i];
        out.push_back(vec2((p.x - offset.x) / scale, (p.y - offset.y) / scale));
    }
}

void MatMesh::GetUnifiedUVsFromUVEditor(std::vector<vec2>& out)
{
    tsAssert(RenderShapeOf(m_IndexedMesh) != nullptr, __FILE__, __LINE__);
    GetUnifiedUVs_(out, 1000.0f, vec2(0.0f, 0.0f));
}

// ---- edge table ----

void MatMesh::DeleteEdgeToTriangle()
{
    m_EdgeVertexList.clear();
    m_EdgeToTriangleList.clear();
}

void MatMesh::ComputeEdgeToTriangle()
{
    if (!m_IndexedMesh || m_IndexedMesh->GetType() != MESH_TRIANGLE)
        return;
    DeleteEdgeToTriangle();
    const unsigned int* indices = m_IndexedMesh->GetPositionIndex();
    const unsigned int triangleCount = indices ? m_IndexedMesh->GetIndexCount() / 3 : 0;
    HashTable table;
    table.Create(m_IndexedMesh->GetIndexCount());
    // The edges (a, b), (b, c), (c, a) of triangle t; false for an edge with equal ends.
    const auto edgeEnds = [indices](unsigned int t, unsigned int k, unsigned int& a,
                                    unsigned int& b) {
        a = indices[3 * t + k];
        b = indices[3 * t + (k + 1) % 3];
        return a != b;
    };
    unsigned int a = 0;
    unsigned int b = 0;
    for (unsigned int t = 0; t < triangleCount; ++t) {
        for (unsigned int k = 0; k < 3; ++k) {
            if (!edgeEnds(t, k, a, b) || table.Find(a, b) >= 0)
                continue;
            table.Insert(a, b, unsigned(m_EdgeVertexList.size() / 2));
            m_EdgeVertexList.push_back(a);
            m_EdgeVertexList.push_back(b);
        }
    }
    m_EdgeToTriangleList.resize(m_EdgeVertexList.size() / 2);
    for (unsigned int t = 0; t < triangleCount; ++t) {
        for (unsigned int k = 0; k < 3; ++k) {
            if (!edgeEnds(t, k, a, b))
                continue;
            const int edge = table.Find(a, b);
            tsAssert(edge >= 0, __FILE__, __LINE__);
            // A triangle with two equal corners meets its one remaining edge twice: it is
            // listed once.
            std::vector<unsigned int>* triangles =
                edge >= 0 ? &m_EdgeToTriangleList[unsigned(edge)] : nullptr;
            if (triangles && (triangles->empty() || triangles->back() != t))
                triangles->push_back(t);
        }
    }
}

// ---- record ----

void MatMesh::Save(TSVariantMap& map)
{
    if (m_Material) {
        TSVariantMap material;
        m_Material->Save(material);
        map.addKeyVal(kMaterialKey, TSVariant(std::move(material)));
    }
    map.addKeyVal(kReinforcedKey, TSVariant(m_IsReinforced));
    map.addKeyVal(kTransparentAlphaKey, TSVariant(m_TransparentAlpha));
    if (!m_UnifiedUVs.empty())
        map.addKeyVal(kUnifiedUVsKey, TSVariant(TSVariantArray(m_UnifiedUVs)));
    UVTransformer::Save(map);
    map.addKeyVal(kMassKey, TSVariant(m_Mass));
}

void MatMesh::Load(const TSVariantMap& map, unsigned int, MatShape* shape, IndexedMesh* mesh,
                   const QString& folder)
{
    Material* material = nullptr;
    TSVariantMap materialMap;
    if (map.toMap(kMaterialKey, materialMap)) {
        material = new Material();
        material->Load(materialMap, folder);
        Library::GetInstance()->GetMaterialList().push_back(material);
    }
    Create(shape, mesh, material);
    map.toBool(kReinforcedKey, m_IsReinforced);
    map.toFloat(kTransparentAlphaKey, m_TransparentAlpha);
    TSVariantArray uvs;
    if (map.toArray(kUnifiedUVsKey, uvs)) {
        m_UnifiedUVs.clear();
        uvs.toVector(m_UnifiedUVs);
    }
    UVTransformer::Load(map);
    if (!map.toFloat(kMassKey, m_Mass))
        ComputeMass_();
}

} // namespace Tessaline
