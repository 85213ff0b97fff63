#include "trim/TrimObject.h"

#include "core/system/Assertion.h"
#include "material/MaterialFaceType.h"
#include "registry/Library.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "scene/Transformer3D.h"

namespace Tessaline {

namespace {

void SelectMaterialMeshes(MatShape* meshObject, bool select)
{
    if (!meshObject)
        return;
    for (MatMesh* mesh : meshObject->GetMatMeshList()) {
        if (mesh && select)
            mesh->Select();
        else if (mesh)
            mesh->Unselect();
    }
}

} // namespace

TrimObject::TrimObject(MatShape* source)
{
    Initialize();
    tsAssert(source != nullptr, __FILE__, __LINE__);
    if (!source)
        return;
    m_pMeshObject = new MatShape();
    m_pMeshObject->CreateToTrimMatShape(source);
    MatMesh* const front =
        source->GetMatMeshList().empty() ? nullptr : source->GetMatMesh(MATERIAL_FACE_FRONT);
    Transformer3D* const sourceNode = front ? front->GetAncestorTransformer3D() : nullptr;
    tsAssert(sourceNode != nullptr, __FILE__, __LINE__);
    auto* const node = new Transformer3D();
    if (sourceNode)
        node->CopyAndAddWithGivenParent(sourceNode, sourceNode->GetParent());
    node->AddSceneObject(m_pMeshObject);
    Library::GetInstance()->GetMatShapeList().push_back(m_pMeshObject);
}

void TrimObject::DeleteMeshObjectAndTransformer()
{
    Transformer3D* node = GetTransformer3D();
    Transformer3D::DeleteTransformer3D(node);
    if (m_pMeshObject && m_pMeshObject->GetReferCount() == 0 && Library::HasInstance())
        Library::GetInstance()->DeleteMatShape(m_pMeshObject);
    m_pMeshObject = nullptr;
}

Transformer3D* TrimObject::GetTransformer3D() const
{
    return m_pMeshObject ? dynamic_cast<Transformer3D*>(m_pMeshObject->GetParent()) : nullptr;
}

bool TrimObject::IsSelectedForDelete()
{
    if (!m_pMeshObject)
        return false;
    for (MatMesh* mesh : m_pMeshObject->GetMatMeshList()) {
        if (mesh && mesh->IsSelected())
            return true;
    }
    return false;
}

void TrimObject::Select()
{
    SelectMaterialMeshes(m_pMeshObject, true);
}

void TrimObject::Unselect()
{
    SelectMaterialMeshes(m_pMeshObject, false);
}

bool TrimObject::IsVisible() const
{
    const Transformer3D* const node = GetTransformer3D();
    return node && node->IsVisible();
}

void TrimObject::SetVisible(bool visible)
{
    if (Transformer3D* const node = GetTransformer3D())
        node->SetVisible(visible);
    if (m_pMeshObject)
        m_pMeshObject->SetVisible(visible);
}

GlueData TrimObject::GetGlueData() const
{
    const Transformer3D* const node = GetTransformer3D();
    return node ? node->GetGlueData() : GlueData();
}

bool TrimObject::IsGlued()
{
    Transformer3D* const node = GetTransformer3D();
    return node && node->IsGlued();
}

Pattern* TrimObject::GetPattern() const
{
    Transformer3D* const node = GetTransformer3D();
    return node ? node->GetGluedPattern() : nullptr;
}

} // namespace Tessaline
