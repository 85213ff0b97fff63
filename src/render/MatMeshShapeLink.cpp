// The members of the material meshes that a material shape builds and draws through: the
// link to the index mesh, the material reference, the box, and drawing in the material's
// colour.
#include "render/MatMesh.h"

#include "material/Material.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "scene/Controller.h"

#include <GL/glew.h>

namespace Tessaline {

MatMesh::MatMesh(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    Initialize();
    Create(shape, mesh, material);
}

void MatMesh::Create(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    m_MatShape = shape;
    m_IndexedMesh = mesh;
    SetMaterial(material);
}

void MatMesh::SetMaterial(Material* material)
{
    if (m_Material)
        m_Material->MinusRefer();
    if (!material)
        material = Library::GetInstance()->CreateMaterial(static_cast<Texture*>(nullptr));
    m_Material = material;
    m_Material->PlusRefer();
}

bool MatMesh::IsClothMatMesh() const
{
    const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
    const Controller* controller = shape ? shape->GetController() : nullptr;
    if (controller && controller->GetElementType() == ElementType::ClothController)
        return true;
    return m_MatMeshType == MatShape::kTrimMesh;
}

TSAABB<vec3> MatMesh::GetAABB() const
{
    TSAABB<vec3> box;
    const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
    if (!shape || !shape->GetPosition())
        return box;
    const mat4 toWorld = m_MatShape ? m_MatShape->GetLocalToWorldMatrix() : mat4();
    const vec3* positions = shape->GetPosition();
    for (unsigned int i = 0; i < shape->GetVertexCount(); ++i)
        box.UpdateAABB(toWorld * positions[i]);
    return box;
}

void MatMesh::Render(SceneObject::TransparentObjectRenderMode, int renderMode, bool useTexture,
                     zaz::glShader*)
{
    if (!m_IndexedMesh || !IsVisible())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    const vec4& colour = m_Material->GetBaseColor();
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, &colour.x);
    m_IndexedMesh->Render(renderMode, false, useTexture, 0, nullptr);
    glPopAttrib();
}

void MatMesh::RenderGeometryOnlyInMatMesh(bool noQuadDisplay)
{
    if (m_IndexedMesh && IsVisible())
        m_IndexedMesh->RenderGeometryOnly(noQuadDisplay);
}

void MatMesh::Load(const TSVariantMap& map, unsigned int version, MatShape* shape,
                   IndexedMesh* mesh, const QString&)
{
    Element::Load(map, version);
    Create(shape, mesh, nullptr);
}

PrintOverlayMatMesh::PrintOverlayMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material,
                                         bool isButtonHole, bool isThickRegion)
    : m_IsButtonHole(isButtonHole), m_IsThickRegion(isThickRegion)
{
    SetType(MatShape::kPrintOverlayMesh);
    Create(shape, mesh, material);
}

} // namespace Tessaline
