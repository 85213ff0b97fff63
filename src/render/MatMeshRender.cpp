// How a material mesh draws itself in the 3D window: its material and index mesh for a
// pass, the overlay of a selected mesh, the marker of the picked point, the silhouette of
// garment pieces and the plain geometry of picking passes.

#include "render/MatMesh.h"

#include "avatar/Avatar.h"
#include "cloth/ClothControllerDisplayState.h"
#include "core/gl/GLDrawingPrimitives.h"
#include "core/system/Assertion.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"
#include "mathsim/vec4.h"
#include "registry/Library.h"
#include "render/GraphicOptions.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "render/glShader.h"
#include "scene/Controller.h"
#include "scene/ElementType.h"
#include "scene/Transformer3D.h"
#include "scenegraph/Camera.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr int kMarkerModeA = 8;
constexpr int kMarkerModeB = 9;
constexpr float kSilhouetteLift = 1.0f;
constexpr unsigned int kMarkerSlices = 10;

// The avatar is drawn see-through while its joints are shown.
bool IsAvatarXRay()
{
    if (!Library::HasInstance())
        return false;
    const Avatar* avatar = Library::GetInstance()->GetAvatar();
    return avatar && avatar->IsShowJointState();
}

// (P1 - P0) x (P2 - P0), normalised.
vec3 FaceNormal(const vec3& p0, const vec3& p1, const vec3& p2)
{
    vec3 normal = cross(p1 - p0, p2 - p0);
    normal.normalize();
    return normal;
}

// The z of the view matrix applied to a direction.
float ViewDepthOf(const mat4& view, const vec3& direction)
{
    return view[2] * direction.x + view[6] * direction.y + view[10] * direction.z;
}

} // namespace

bool MatMesh::IsTransparent(bool) const
{
    if (m_Mode == Material::MODE_TRANSPARENT || m_Mode == Material::MODE_ALPHA || IsAvatarXRay())
        return true;
    return m_Material && m_Material->IsTransparent();
}

bool MatMesh::IsXRAY() const
{
    return m_Material && IsAvatarXRay();
}

bool MatMesh::DoHighlight() const
{
    // A buttonhole's print texture has no highlight; print textures are not made here yet.
    if (!Library::HasInstance())
        return true;
    return !Library::GetInstance()->CheckCurrentActivatedDialogWithClassName(
        QStringLiteral("Tessaline::TSColorPalette"));
}

void MatMesh::PushMeshRenderAttributes()
{
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
}

bool MatMesh::IsDrawnInPass(SceneObject::TransparentObjectRenderMode pass)
{
    if (!IsVisible())
        return false;
    if (pass == SceneObject::RENDER_TRANSPARENT_OBJECTS && !(m_Material && IsTransparent()))
        return false;
    if (pass == SceneObject::RENDER_OPAQUE_OBJECTS && IsTransparent())
        return false;
    return !(m_Material && m_Material->IsPerfectTransparent());
}

void MatMesh::Render(SceneObject::TransparentObjectRenderMode pass, MatShapeRenderMode mode,
                     bool useTexture, zaz::glShader* shader)
{
    if (!IsDrawnInPass(pass))
        return;
    glLoadName(GetPickingID());
    unsigned int textureCount = 0;
    if (m_Material) {
        textureCount = static_cast<unsigned int>(m_Material->GetTextureList().size());
        const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
        const bool selected = IsSelected() && !(shape && shape->GetPrintTexture());
        m_Material->Render(selected ? Material::MODE_SELECTED : m_Mode, m_TransparentAlpha,
                           m_IsReinforced, false, useTexture, false, vec3(0.0f, 0.0f, 0.0f),
                           shader);
    }
    if (m_IndexedMesh)
        m_IndexedMesh->Render(m_Mode, m_IsReinforced, useTexture, textureCount, shader);
    if (!IsSelected() || !DoHighlight() || (mode == MATSHAPE_RENDER_PATTERN_BLACK && !useTexture))
        return;
    const bool pauseShader = shader && GraphicOptions::GetInstance()->GetUseShader();
    if (pauseShader)
        shader->end();
    RenderTransparentOverlay(ColorAndStyle::GetInstance()->SelectedOverlayColor);
    if (pauseShader)
        shader->begin();
}

void MatMesh::RenderTransparentOverlay(const vec4& colour)
{
    if (m_Material && m_Material->IsPerfectTransparent() && IsAvatarXRay())
        return;
    glPushAttrib(0xFFFFF);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.6f, -11.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    const std::size_t textureCount = m_Material ? m_Material->GetTextureList().size() : 0;
    for (std::size_t unit = 0; unit < textureCount; ++unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glDisable(GL_TEXTURE_2D);
    }
    glColor4fv(&colour.x);
    glPushMatrix();
    // The back faces first, then the front faces, so that the back blends under the front.
    glCullFace(GL_FRONT);
    RenderGeometryOnlyInMatMesh(false);
    glCullFace(GL_BACK);
    RenderGeometryOnlyInMatMesh(false);
    glPopMatrix();
    glPopAttrib();
}

void MatMesh::RenderGeometryOnlyInMatMesh(bool noQuadDisplay)
{
    if (IsVisible() && m_IndexedMesh)
        m_IndexedMesh->RenderGeometryOnly(noQuadDisplay);
}

void MatMesh::RenderAdditional(bool, Camera* camera, bool)
{
    if (!IsVisible())
        return;
    tsAssert(m_IndexedMesh && m_IndexedMesh->GetPositionIndex() && m_IndexedMesh->GetPosition(),
             __FILE__, __LINE__);
    Library* library = Library::GetInstance();
    Transformer3D* node = GetAncestorTransformer3D();
    Transformer3D* root = node ? node->GetRootTransformer3D() : nullptr;
    const int mainMode = static_cast<int>(library->GetMainMode3D());
    if (camera && IsSelected() && m_PickedTriangleIndex >= 0 && mainMode != kMarkerModeA &&
        mainMode != kMarkerModeB && !library->IsCurrentModeClothEditing() && root &&
        !root->IsZipperSliderOrPuller()) {
        const vec3 p = GetPickedPosition();
        glPushAttrib(GL_CURRENT_BIT);
        glColor3f(0.0f, 0.0f, 0.8f);
        glPushMatrix();
        glLoadIdentity();
        camera->LoadMatrix(false, true, false);
        glTranslatef(p.x, p.y, p.z);
        const auto size =
            static_cast<unsigned int>(ColorAndStyle::GetInstance()->PickingPointSize3D);
        DrawSphere(camera->PixelToRealIn3D(p, size), kMarkerSlices, kMarkerSlices, false);
        glPopMatrix();
        glPopAttrib();
    }
    // A material shape with a print overlay shows no silhouette.
    if (m_MatShape && m_MatShape->GetPrintOverlay())
        return;
    const Shape* shape = m_IndexedMesh ? m_IndexedMesh->GetShape() : nullptr;
    const Controller* controller = shape ? shape->GetController() : nullptr;
    const ClothControllerDisplayState& display = library->GetClothDisplayState();
    if (camera && controller && controller->GetElementType() == ElementType::ClothController &&
        display.ShowStyleLine && display.ShowStyleLineSilhouette)
        RenderSilhouette(camera->GetMatrix(), display.StyleLineColor);
}

void MatMesh::RenderSilhouette(const mat4& viewMatrix, const vec4& colour)
{
    if (!m_IndexedMesh || m_IndexedMesh->GetType() != MESH_TRIANGLE ||
        !m_IndexedMesh->GetPosition() || !m_IndexedMesh->GetPositionIndex())
        return;
    // Button heads are placed by their own matrix; no button heads are made here yet.
    const mat4 headPlacement;
    const vec3 eye = invert(viewMatrix) * vec3(0.0f, 0.0f, 0.0f);
    if (m_EdgeVertexList.empty() || m_EdgeToTriangleList.empty())
        ComputeEdgeToTriangle();
    const vec3* positions = m_IndexedMesh->GetPosition();
    const unsigned int* indices = m_IndexedMesh->GetPositionIndex();
    const auto corner = [&](unsigned int index) { return headPlacement * positions[index]; };
    const auto triangleNormal = [&](unsigned int t) {
        return FaceNormal(corner(indices[3 * t]), corner(indices[3 * t + 1]),
                          corner(indices[3 * t + 2]));
    };
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glLineWidth(Library::GetInstance()->GetClothDisplayState().StyleLineWidth);
    glColor4fv(&colour.x);
    glBegin(GL_LINES);
    for (std::size_t e = 0; e < m_EdgeToTriangleList.size(); ++e) {
        const std::vector<unsigned int>& triangles = m_EdgeToTriangleList[e];
        if (triangles.size() != 2)
            continue;
        const float za = ViewDepthOf(viewMatrix, triangleNormal(triangles[0]));
        const float zb = ViewDepthOf(viewMatrix, triangleNormal(triangles[1]));
        if (za * zb > 0.0f)
            continue;
        for (unsigned int end = 0; end < 2; ++end) {
            const vec3 a = corner(m_EdgeVertexList[2 * e + end]);
            vec3 towardEye = eye - a;
            towardEye.normalize();
            const vec3 lifted = a + towardEye * kSilhouetteLift;
            glVertex3fv(&lifted.x);
        }
    }
    glEnd();
    glPopAttrib();
}

} // namespace Tessaline
