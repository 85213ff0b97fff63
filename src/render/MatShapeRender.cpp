// How a material shape draws itself: culling, polygon mode and depth offset from its render
// mode, depth offset and kind; the shape's positions and normals handed to OpenGL once for
// all its meshes; garment pieces with different fabrics on their two faces drawn once per
// face; and the plain wireframe, geometry-only, flat overlay and ghost forms.
#include "render/MatShape.h"

#include "cloth/ClothControllerDisplayState.h"
#include "core/gl/GLHeadLight.h"
#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "material/Material.h"
#include "material/MaterialFaceType.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "render/glShader.h"
#include "scene/Controller.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

// The garment display mode that hides every overlay, and the one that shows pieces thin.
constexpr int kGarmentDisplayModeWithoutOverlays = 2;
constexpr int kGarmentDisplayModeThin = 1;

constexpr GLfloat kMatShapeOffsetFactor = -2.5f;
constexpr GLfloat kMatShapeOverlayOffsetUnits = -10.0f;
constexpr GLfloat kMatShapeMarkOffsetUnits = -10.0f;
constexpr GLfloat kMatShapeFlatOverlayOffsetFactor = -2.6f;
constexpr GLfloat kMatShapeFlatOverlayOffsetUnits = -11.0f;
constexpr GLbitfield kMatShapeAllAttributeBits = 0xFFFFF;

const ClothControllerDisplayState& GarmentDisplayState()
{
    return Library::GetInstance()->GetClothDisplayState();
}

// Whether the overlay mesh is drawn in this pass under the garment's display state.
bool IsPrintOverlayDrawn(const PrintOverlayMatMesh& overlay,
                         SceneObject::TransparentObjectRenderMode pass)
{
    if (pass == SceneObject::RENDER_SHADOW_MAP)
        return false;
    if (overlay.IsButtonHole() && !GarmentDisplayState().ShowButton)
        return false;
    return GarmentDisplayState().DisplayMode != kGarmentDisplayModeWithoutOverlays;
}

void SetMatShapePolygonMode(GLenum face, int mode)
{
    glPolygonMode(face, static_cast<GLenum>(mode));
}

void HandShapePositionsAndNormals(Shape& shape)
{
    shape.CopyPositionBuffer(3, 4, 0, static_cast<int>(shape.GetVertexCount()),
                             shape.GetPosition());
    shape.CopyNormalBuffer(4, 0, static_cast<int>(shape.GetNormalCount()), shape.GetNormal());
}

} // namespace

void MatShape::Render(TransparentObjectRenderMode pass, zaz::glShader* shader)
{
    if (!IsVisible() || m_RenderMode == MATSHAPE_RENDER_NONE || !m_Shape)
        return;
    if (pass == RENDER_SHADOW_MAP && !m_RenderShadow)
        return;
    bool overlay = false;
    if (!m_MatMeshList.empty()) {
        if (auto* printOverlay =
                dynamic_cast<PrintOverlayMatMesh*>(GetMatMesh(MATERIAL_FACE_FRONT))) {
            if (!IsPrintOverlayDrawn(*printOverlay, pass))
                return;
            overlay = true;
        }
    }
    if (overlay) {
        tsAssert(m_Shape->IsClothShape(), __FILE__, __LINE__,
                 QStringLiteral("a print overlay is drawn on a garment shape"));
        if (!m_Shape->IsClothShape())
            return;
    }
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (overlay) {
        m_Shape->SetGLRenderFace();
        if (shader) {
            shader->SetZOffset(m_ZOffset + 1.0f);
        } else {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(kMatShapeOffsetFactor, kMatShapeOverlayOffsetUnits - m_ZOffset);
        }
        SetMatShapePolygonMode(GL_FRONT_AND_BACK, m_RenderMode == MATSHAPE_RENDER_PATTERN_BLACK
                                                      ? GL_FILL
                                                      : m_RenderMode);
    } else if (m_ZOffset != 0.0f) {
        m_Shape->SetGLRenderFace();
        if (shader) {
            shader->SetZOffset(m_ZOffset);
        } else {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(kMatShapeOffsetFactor, -m_ZOffset);
        }
        SetMatShapePolygonMode(GL_FRONT_AND_BACK, m_RenderMode);
    } else {
        switch (m_RenderMode) {
        case MATSHAPE_RENDER_CULL_BACK:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case MATSHAPE_RENDER_PATTERN_PALETTE:
        case MATSHAPE_RENDER_PATTERN_BLACK:
        case MATSHAPE_RENDER_FILLED:
            m_Shape->SetGLRenderFace();
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            break;
        default:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            SetMatShapePolygonMode(GL_FRONT, m_RenderMode);
            break;
        }
    }
    RenderMesh_(pass, overlay, shader);
    glPopClientAttrib();
    glPopAttrib();
}

void MatShape::RenderMesh_(TransparentObjectRenderMode pass, bool overlay, zaz::glShader* shader)
{
    HandShapePositionsAndNormals(*m_Shape);
    Pattern* pattern = GetPattern();
    const bool thin = IsThinDoubleSided();
    for (MatMesh* mesh : m_MatMeshList) {
        glMatrixMode(GL_MODELVIEW);
        if (thin) {
            glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            mesh->Render(pass, m_RenderMode, m_UseTexture, shader);
            glCullFace(GL_FRONT);
            mesh->SetMaterial(pattern->GetMaterial(MATERIAL_FACE_BACK));
            mesh->Render(pass, m_RenderMode, m_UseTexture, shader);
            mesh->SetMaterial(pattern->GetMaterial(MATERIAL_FACE_FRONT));
            glPopAttrib();
        } else {
            mesh->Render(pass, m_RenderMode, m_UseTexture, shader);
        }
        glMatrixMode(GL_MODELVIEW);
    }
    if (!shader)
        return;
    if (overlay ? pass != RENDER_SHADOW_MAP : m_ZOffset != 0.0f)
        shader->SetZOffset(0.0f);
}

bool MatShape::IsThinDoubleSided() const
{
    if (IsButtonHeadMatShape())
        return false;
    const Pattern* pattern = GetPattern();
    if (!pattern)
        return false;
    const Controller* controller = m_Shape->GetController();
    if (!controller || controller->GetElementType() != ElementType::ClothController ||
        GarmentDisplayState().DisplayMode != kGarmentDisplayModeThin)
        return false;
    const std::shared_ptr<Fabric> fabric = pattern->GetFabric();
    return fabric && fabric->IsDifferentFrontBackMaterial();
}

void MatShape::RenderWireframe()
{
    if (!m_Shape || !m_Shape->GetPosition() || !m_Shape->GetNormal())
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, m_Shape->GetPosition());
    glNormalPointer(GL_FLOAT, 0, m_Shape->GetNormal());
    for (const MatMesh* mesh : m_MatMeshList) {
        const IndexedMesh* indexed = mesh->GetIndexedMesh();
        if (!IsVisible() || !indexed || !indexed->GetPositionIndex())
            continue;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexed->GetIndexCount()),
                       GL_UNSIGNED_INT, indexed->GetPositionIndex());
    }
    glPopClientAttrib();
}

void MatShape::RenderAdditional(bool flag1, Camera* camera, bool flag2)
{
    if (!IsVisible())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_POLYGON_OFFSET_POINT);
    glPolygonOffset(kMatShapeOffsetFactor, kMatShapeMarkOffsetUnits);
    glLineWidth(2.0f);
    glPointSize(4.0f);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    for (MatMesh* mesh : m_MatMeshList)
        mesh->RenderAdditional(flag1, camera, flag2);
    glPopAttrib();
}

void MatShape::RenderGeometryOnly(bool flag, bool)
{
    RenderGeometryOnly(true, flag, false);
}

void MatShape::RenderGeometryOnly(bool names, bool flag, bool)
{
    if (!IsVisible())
        return;
    tsAssert(m_Shape != nullptr, __FILE__, __LINE__);
    if (!m_Shape)
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    HandShapePositionsAndNormals(*m_Shape);
    for (MatMesh* mesh : m_MatMeshList) {
        tsAssert(mesh && mesh->GetMaterial(), __FILE__, __LINE__);
        if (!mesh || !mesh->GetMaterial() || mesh->GetMaterial()->GetAlpha() == 0.0f)
            continue;
        if (names)
            glLoadName(mesh->m_ID);
        mesh->RenderGeometryOnlyInMatMesh(flag);
    }
    glPopClientAttrib();
}

void MatShape::RenderTransparentOverlay(const vec4& colour)
{
    glPushAttrib(kMatShapeAllAttributeBits);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kMatShapeFlatOverlayOffsetFactor, kMatShapeFlatOverlayOffsetUnits);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    glColor4fv(&colour.x);
    glPushMatrix();
    glMultMatrixf(GetLocalToWorldMatrix().m);
    RenderGeometryOnly(false, false);
    glPopMatrix();
    glPopAttrib();
}

void MatShape::RenderGhost(const mat4& matrix)
{
    // Ghosts are lit by a dimmer head light than the pattern window's.
    constexpr float kGhostLightGrey = 0.5f;
    glPushAttrib(kMatShapeAllAttributeBits);
    glEnable(GL_LIGHTING);
    LoadHeadLightAndMatteMaterial(kGhostLightGrey);
    glPushMatrix();
    glMultMatrixf(matrix.m);
    RenderGeometryOnly(false, true);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaline
