#include "render/PrintOverlayMatMesh.h"

#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

PrintOverlayMatMesh::PrintOverlayMatMesh()
{
    Initialize();
}

PrintOverlayMatMesh::PrintOverlayMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material,
                                         bool isButtonHole, bool isThickRegion)
{
    Initialize();
    Create(shape, mesh, material);
    m_IsButtonHole = isButtonHole;
    m_IsThickRegion = isThickRegion;
}

PrintOverlayMatMesh::~PrintOverlayMatMesh()
{
    FreeArrays2D();
}

void PrintOverlayMatMesh::Initialize()
{
    SetType(MATMESH_PRINT_OVERLAY);
    if (m_Material)
        m_Material->MinusRefer();
    m_Material = nullptr;
}

void PrintOverlayMatMesh::FreeArrays2D()
{
    delete[] m_Positions2D;
    delete[] m_Normals2D;
    m_Positions2D = nullptr;
    m_Normals2D = nullptr;
    m_Count2D = 0;
}

void PrintOverlayMatMesh::SetPositionAndNormal(const vec2* positions, const vec2* normals,
                                               unsigned int count)
{
    FreeArrays2D();
    m_Positions2D = new vec2[count];
    m_Normals2D = new vec2[count];
    std::copy(positions, positions + count, m_Positions2D);
    std::copy(normals, normals + count, m_Normals2D);
    m_Count2D = count;
}

void PrintOverlayMatMesh::Render(SceneObject::TransparentObjectRenderMode pass,
                                 MatShapeRenderMode mode, bool useTexture, zaz::glShader* shader)
{
    // The pattern under the overlay: the mesh's own, else the one its shape (the material
    // shape's) is laid over, else the pattern of the line its thick region follows.
    const Pattern* pattern = GetPattern();
    const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
    if (!pattern && shape)
        pattern = shape->GetParentPattern();
    if (!pattern && m_MatShape && m_MatShape->GetThickRegion() &&
        m_MatShape->GetThickRegion()->GetThickParametricLine())
        pattern = m_MatShape->GetThickRegion()->GetThickParametricLine()->GetPattern();
    if (pattern && !pattern->IsVisibility3D())
        return;
    PushMeshRenderAttributes();
    MatMesh::Render(pass, mode, useTexture, shader);
    glPopAttrib();
}

void PrintOverlayMatMesh::RenderGeometryOnlyInMatMesh(bool noQuadDisplay)
{
    const bool buttonsHidden = !Library::GetInstance()->GetClothDisplayState().ShowButton;
    if ((m_IsButtonHole && buttonsHidden) || !IsVisible() || !m_IndexedMesh)
        return;
    glLoadName(GetPickingID());
    glPushAttrib(GL_ENABLE_BIT);
    m_IndexedMesh->RenderGeometryOnly(noQuadDisplay);
    glPopAttrib();
}

void PrintOverlayMatMesh::SetTexCoord(unsigned int count, vec2* uvs, unsigned int* uvIndices,
                                      const MaterialFaceType&,
                                      const PrintOverlayRenderCondition& condition)
{
    switch (static_cast<int>(condition)) {
    case 0:
    case 1:
    case 4:
        WriteTexCoordDirect(count, uvs, uvIndices);
        break;
    case 3:
        // Both layers of a thick overlay: the back layer is the second half of the indices.
        if (WriteTexCoordDirect(count, uvs, uvIndices))
            WriteTexCoordSwapped(count, count, uvs, uvIndices);
        break;
    case 5:
        WriteTexCoordSwapped(0, count, uvs, uvIndices);
        break;
    default:
        break;
    }
}

} // namespace Tessaline
