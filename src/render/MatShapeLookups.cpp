// Mass, selection, lookups, visibility and boxes of a material shape.
#include "render/MatShape.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "scene/SelectedElement.h"
#include "scene/Transformer.h"

namespace Tessaline {

float MatShape::GetMass() const
{
    float mass = 0.0f;
    for (const MatMesh* mesh : m_MatMeshList)
        mass += mesh->GetMass();
    return mass;
}

void MatShape::SetMass(float m)
{
    if (m_MatMeshList.empty())
        return;
    const float share = m / static_cast<float>(m_MatMeshList.size());
    for (MatMesh* mesh : m_MatMeshList)
        mesh->SetMass(share);
}

void MatShape::Select()
{
    Element::Select();
}

void MatShape::Unselect()
{
    Element::Unselect();
}

void MatShape::GetRealSelectedElementList(std::vector<Element*>& out)
{
    if (IsSelected())
        out.push_back(this);
    for (MatMesh* mesh : m_MatMeshList)
        mesh->GetRealSelectedElementList(out);
}

void MatShape::GetSelectedElementList(std::vector<SelectedElement>& out)
{
    if (IsSelected())
        out.emplace_back(this);
}

Element* MatShape::GetElement(int id)
{
    if (static_cast<unsigned int>(id) == m_ID)
        return this;
    for (MatMesh* mesh : m_MatMeshList) {
        if (Element* found = mesh->GetElement(id))
            return found;
    }
    return nullptr;
}

unsigned int MatShape::GetElementCount() const
{
    unsigned int count = 0;
    for (const MatMesh* mesh : m_MatMeshList) {
        if (const IndexedMesh* indexed = mesh->GetIndexedMesh())
            count += indexed->GetElementCount();
    }
    return count;
}

MatMesh* MatShape::GetMatMesh(const MaterialFaceType& face)
{
    tsAssert(!m_MatMeshList.empty(), __FILE__, __LINE__);
    if (m_MatMeshList.empty())
        return nullptr;
    if (m_MatMeshList.size() == 1)
        return m_MatMeshList[0];
    if (IsClothMatShape() && m_MatMeshList[0]->GetType() == MATMESH_PRINT_OVERLAY)
        return m_MatMeshList[0];
    const auto index = static_cast<std::size_t>(face);
    return index < m_MatMeshList.size() ? m_MatMeshList[index] : nullptr;
}

MatMesh* MatShape::GetRealMatMesh(const MaterialFaceType& face) const
{
    const auto index = static_cast<std::size_t>(face);
    if ((face != MATERIAL_FACE_FRONT && m_MatMeshList.size() == 1) || index >= m_MatMeshList.size())
        return nullptr;
    return m_MatMeshList[index];
}

bool MatShape::IsClothMatShape() const
{
    return !m_MatMeshList.empty() && m_MatMeshList[0]->IsClothMatMesh();
}

bool MatShape::IsButtonHeadMatShape() const
{
    return !m_MatMeshList.empty() && m_MatMeshList[0]->IsButtonHeadMatmesh();
}

Pattern* MatShape::GetPattern() const
{
    return m_Shape ? m_Shape->GetPattern() : nullptr;
}

Pattern* MatShape::GetParentPattern() const
{
    return m_Shape ? m_Shape->GetParentPattern() : nullptr;
}

MatMesh* MatShape::GetPrintOverlay()
{
    if (m_MatMeshList.empty())
        return nullptr;
    auto* overlay = dynamic_cast<PrintOverlayMatMesh*>(GetMatMesh(MATERIAL_FACE_FRONT));
    return overlay && !overlay->IsThickRegion() ? overlay : nullptr;
}

bool MatShape::IsVisible() const
{
    if (const Pattern* pattern = GetPattern())
        return pattern->IsVisibility3D();
    return Element::IsVisible();
}

void MatShape::SetVisible(bool visible)
{
    Element::SetVisible(visible);
    if (Pattern* pattern = GetPattern())
        pattern->SetVisibility3D(visible);
    for (MatMesh* mesh : m_MatMeshList)
        mesh->SetVisible(visible);
}

mat4 MatShape::GetLocalToWorldMatrix() const
{
    return GetParent() ? GetParent()->GetLocalToWorldMatrix() : mat4();
}

TSAABB<vec3> MatShape::GetMatMeshListAABB() const
{
    TSAABB<vec3> box;
    for (const MatMesh* mesh : m_MatMeshList)
        box.UpdateAABB(mesh->GetAABB());
    return box;
}

vec3 MatShape::GetMatMeshCenter() const
{
    if (m_MatMeshList.empty())
        return vec3(0, 0, 0);
    const TSAABB<vec3> box = GetMatMeshListAABB();
    return box.IsValid() ? box.GetCenter() : vec3(0, 0, 0);
}

TSAABB<vec3> MatShape::GetLocalAABB() const
{
    TSAABB<vec3> box;
    const vec3* positions = m_Shape ? m_Shape->GetPosition() : nullptr;
    if (!positions)
        return box;
    for (unsigned int i = 0; i < m_Shape->GetVertexCount(); ++i)
        box.UpdateAABB(positions[i]);
    return box;
}

} // namespace Tessaline
