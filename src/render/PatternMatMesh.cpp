#include "render/PatternMatMesh.h"

#include "cloth/ClothController.h"
#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "material/MaterialFaceType.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

// The palette colour of a pattern: entry (its place among its parent's children) mod 10.
vec3 PaletteColour(const Pattern& pattern)
{
    const DefineExternVariables* variables = DefineExternVariables::GetInstance();
    return variables
        ->m_PatternColors[pattern.GetChildrenIndex() % DefineExternVariables::kPatternColorCount];
}

} // namespace

PatternMatMesh::PatternMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    Initialize();
    Create(shape, mesh, material);
}

void PatternMatMesh::Initialize()
{
    SetType(MATMESH_PATTERN);
}

bool PatternMatMesh::IsSelected()
{
    Pattern* pattern = GetPattern();
    tsAssert(pattern != nullptr, __FILE__, __LINE__);
    return pattern && pattern->IsSelected();
}

void PatternMatMesh::Select()
{
    Pattern* pattern = GetPattern();
    if (pattern && !pattern->IsSelected())
        pattern->Select();
}

void PatternMatMesh::Unselect()
{
    Pattern* pattern = GetPattern();
    if (pattern && pattern->IsSelected())
        pattern->Unselect();
    ForgetPickedInfo();
}

void PatternMatMesh::GetRealSelectedElementList(std::vector<Element*>& out)
{
    Pattern* pattern = GetPattern();
    tsAssert(pattern != nullptr, __FILE__, __LINE__);
    if (pattern)
        pattern->GetRealSelectedElementList(out);
}

void PatternMatMesh::GetSelectedElementList(std::vector<SelectedElement>&) {}

void PatternMatMesh::Pick(const vec3& rayFrom, const vec3& rayTo, bool, bool, Camera* camera)
{
    if (!GetPattern() || Library::GetInstance()->IsCurrentModeClothEditing())
        return;
    if (AreSelectionModifiersHeld() && IsSelected()) {
        Unselect();
        return;
    }
    Select();
    UpdatePickedInfo(rayFrom, rayTo, camera);
    UpDatePickedObjectForClothController();
}

void PatternMatMesh::UpDatePickedObjectForClothController()
{
    tsAssert(IsControllerMatMesh(), __FILE__, __LINE__);
    ClothController* garment = Library::GetInstance()->GetClothController();
    if (!garment)
        return;
    int triangle = m_PickedTriangleIndex;
    const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
    const Pattern* pattern = GetPattern();
    if (shape && shape->IsThick() && pattern) {
        // Front layer, back layer (the same simulation triangles), then the sides.
        const int count = static_cast<int>(pattern->GetTriangleCount2D());
        if (triangle >= 2 * count)
            return;
        if (triangle >= count)
            triangle -= count;
    }
    garment->SetPickedObject(this, GetPickedPosition(), triangle, m_PickedBarycentric,
                             m_PickedVertexIndex);
}

void PatternMatMesh::Render(SceneObject::TransparentObjectRenderMode pass, MatShapeRenderMode mode,
                            bool useTexture, zaz::glShader* shader)
{
    if (!IsDrawnInPass(pass))
        return;
    Pattern* pattern = GetPattern();
    glLoadName(GetPickingID());
    PushMeshRenderAttributes();
    unsigned int textureCount = 0;
    if (m_Material) {
        if (m_DiffuseOverlayMap)
            m_Material->SetDiffuseOverlyMap(m_DiffuseOverlayMap);
        const bool layer = pattern && pattern->GetLayer() != 0;
        const bool black = mode == MATSHAPE_RENDER_PATTERN_BLACK && !useTexture;
        const bool palette = !black && mode == MATSHAPE_RENDER_PATTERN_PALETTE && pattern;
        const vec3 colour = palette ? PaletteColour(*pattern) : vec3(0.0f, 0.0f, 0.0f);
        m_Material->Render(GetMode(), m_TransparentAlpha, m_IsReinforced, layer,
                           black ? false : useTexture, black || palette, colour, shader);
        textureCount = static_cast<unsigned int>(m_Material->GetTextureList().size());
    }
    if (m_IndexedMesh)
        m_IndexedMesh->Render(GetMode(), m_IsReinforced, useTexture, textureCount, shader);
    glPopAttrib();
    // The overlay is this mesh's: the material does not keep it.
    if (m_DiffuseOverlayMap && m_Material)
        m_Material->DeleteTexture(TEXTURE_TYPE_DIFFUSE_OVERLAY);
}

void PatternMatMesh::RenderGeometryOnlyInMatMesh(bool noQuadDisplay)
{
    if (Pattern* pattern = GetPattern())
        glLoadName(pattern->m_ID);
    RenderGeometryOnlyWithoutPins(noQuadDisplay);
}

void PatternMatMesh::RenderGeometryOnlyWithoutPins(bool noQuadDisplay)
{
    MatMesh::RenderGeometryOnlyInMatMesh(noQuadDisplay);
}

void PatternMatMesh::SetTexCoord(unsigned int count, vec2* uvs, unsigned int* uvIndices,
                                 const MaterialFaceType& face, const PrintOverlayRenderCondition&)
{
    const bool direct = face == MATERIAL_FACE_FRONT || face == MATERIAL_FACE_SIDE;
    if (direct)
        WriteTexCoordDirect(count, uvs, uvIndices);
    else
        WriteTexCoordSwapped(0, count, uvs, uvIndices);
}

} // namespace Tessaline
