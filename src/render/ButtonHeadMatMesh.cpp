#include "render/ButtonHeadMatMesh.h"

#include "cloth/ClothController.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "scene/Transformer3D.h"

namespace Tessaline {

ButtonHeadMatMesh::ButtonHeadMatMesh(MatShape* shape, ButtonHead* head, IndexedMesh* mesh,
                                     Material* material)
    : MatMesh(shape, mesh, material)
{
    Initialize();
    SetButtonHead(head);
}

void ButtonHeadMatMesh::Initialize()
{
    SetType(MATMESH_BUTTON_HEAD);
    m_ButtonHead = nullptr;
}

void ButtonHeadMatMesh::TransformInWorld(const mat4& transform)
{
    Transformer3D* node = m_ButtonHead ? GetAncestorTransformer3D() : nullptr;
    if (node)
        node->TransformInWorld(transform);
}

void ButtonHeadMatMesh::TranslateInWorld(const vec3& offset, bool flag)
{
    Transformer3D* node = m_ButtonHead ? GetAncestorTransformer3D() : nullptr;
    if (node)
        node->TranslateInWorld(offset, flag);
}

Element* ButtonHeadMatMesh::SetGlued(Pattern* pattern, unsigned int triangle, const vec3& position,
                                     GlueData& glue)
{
    if (!m_ButtonHead || !m_MatShape || m_MatShape->GetMatMeshList().empty())
        return nullptr;
    MatMesh* front = m_MatShape->GetMatMesh(MATERIAL_FACE_FRONT);
    Transformer3D* node = front ? front->GetAncestorTransformer3D() : nullptr;
    if (!node)
        return nullptr;
    node->SetGlued(pattern, triangle, position, glue);
    return node;
}

void ButtonHeadMatMesh::UpDatePickedObjectForClothController()
{
    if (!m_ButtonHead || !IsControllerMatMesh())
        return;
    ClothController* garment = Library::GetInstance()->GetClothController();
    if (garment)
        garment->SetPickedObject(this, GetPickedPosition(), m_PickedTriangleIndex,
                                 m_PickedBarycentric, m_PickedVertexIndex);
}

} // namespace Tessaline
