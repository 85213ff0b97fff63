#pragma once
// One material's part of a material shape (ElementType::MatMesh, "MAT_MESH"): one index mesh
// of the material shape's render shape drawn with one material. It is picked in the 3D
// window and remembers where, forwards moves and glue requests to the 3D node that carries
// its material shape, keeps a mass for the simulation, a display mode, a transparency, a
// reinforcement flag and unified texture coordinates for the UV editor.
//
// The material and the overlay texture are the registry's: the mesh holds a counted
// reference on each. The index mesh belongs to the render shape.
//
// Sources: MatMesh.cpp (construction, materials, relations, transforms, geometry,
// picking, edge table, unified texture coordinates, record), MatMeshRender.cpp (drawing),
// MatMeshTexCoord.cpp (texture coordinates written by the pattern and overlay kinds).

#include "material/Material.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/UVTransformer.h"
#include "render/IRenderableObject.h"
#include "render/MatShapeRenderMode.h"
#include "scene/Element.h"
#include "scene/SceneObject.h"
#include "scene/TSAABB.h"

#include <QtCore/QString>

#include <vector>

class TSVariantMap;

namespace zaz {
class glShader;
}

namespace Tessaline {

enum PrintOverlayRenderCondition : int;
class ButtonHead;
class Camera;
class MatShape;
class PrintOverlayMatMesh;
class PrintTexture;
class Texture;
class Transformer3D;

// The kinds of material mesh.
enum MatMesh_Type : int {
    MATMESH_PATTERN = 0,
    MATMESH_TRIM = 1,
    MATMESH_PRINT_OVERLAY = 2,
    MATMESH_BUTTON_HEAD = 3,
    MATMESH_PLAIN = 4,
};

class MatMesh : public Element, public IRenderableObject, public UVTransformer {
  public:
    // Initialize only (for loading).
    MatMesh();
    // Initialize, then Create.
    MatMesh(MatShape* shape, IndexedMesh* mesh, Material* material);
    ~MatMesh() override;
    MatMesh(const MatMesh&) = delete;
    MatMesh& operator=(const MatMesh&) = delete;

    // Named "Mesh", ElementType::MatMesh, plain kind, no shape, mesh or material, alpha 0.5.
    void Initialize();

    // ---- construction and materials ----
    // Stores the shape and the mesh, sets the material (a registry default for null),
    // computes the mass and tells the garment, when there is one, that trim weights changed.
    void Create(MatShape* shape, IndexedMesh* mesh, Material* material);
    virtual void Load(const TSVariantMap& map, unsigned int version, MatShape* shape,
                      IndexedMesh* mesh, const QString& folder);
    // Drops the reference on the current material and takes one on m, or on a new default
    // material of the registry when m is null.
    void SetMaterial(Material* m);
    Material* GetMaterial() const override { return m_Material; }
    // The one material, whatever the face.
    Material* GetMaterial(const MaterialFaceType& face) override;
    Material::MODE GetMaterialMode() const override { return m_Mode; }
    bool GetIsReinforced() const override { return m_IsReinforced; }
    float GetTransparentAlpha() const override { return m_TransparentAlpha; }
    IndexedMesh* GetIndexedMesh() const override { return m_IndexedMesh; }
    // The element's identity.
    unsigned int GetPickingID() const override { return m_ID; }
    vec3 GetBoundingBoxCenter() override { return GetTFCenter(); }
    MatShape* GetMatShape() const { return m_MatShape; }
    void SetMatShape(MatShape* shape) { m_MatShape = shape; }
    MatMesh_Type GetType() const { return m_MatMeshType; }
    void SetType(MatMesh_Type type) { m_MatMeshType = type; }
    Texture* GetDiffuseOverlyMap() const { return m_DiffuseOverlayMap; }
    void SetDiffuseOverlyMap(Texture* texture);
    void SetReinforced(bool reinforced) { m_IsReinforced = reinforced; }
    void SetTransparentAlpha(float alpha) { m_TransparentAlpha = alpha; }

    // With keepPrevious the current mode becomes the one RevertMode returns to.
    void SetMode(Material::MODE mode, bool keepPrevious);
    Material::MODE RevertMode();
    Material::MODE GetMode() const { return m_Mode; }

    float GetMass() const { return m_Mass; }
    // Stores the mass and tells the garment, when there is one, that trim weights changed.
    void SetMass(float mass);

    // A texture replaces the material's texture of its type; without one it is added when
    // the index mesh has texture coordinates. Nothing for null or without material.
    void LoadTextureWithTypeMatching(Texture* texture);
    void DeleteTexture(TextureType type);
    void DeleteAllTextures();

    // ---- relations ----
    // The render shape's pattern; none without index mesh or shape.
    virtual Pattern* GetPattern();
    virtual ButtonHead* GetButtonHead() const { return nullptr; }
    virtual bool IsButtonHeadMatmesh() const { return false; }
    // The render shape's print texture; none without index mesh or shape.
    PrintTexture* GetPrintTexture() const;
    // This mesh as a print overlay, when it is one with a render shape.
    PrintOverlayMatMesh* GetPrintOverlayMatMesh();
    // The material shape's parent node as a 3D node; none otherwise.
    Transformer3D* GetAncestorTransformer3D() const;
    bool IsControllerMatMesh() const;
    bool IsSkinMatMesh() const;
    // A mesh of the garment; without a controller, a trim mesh counts as one.
    bool IsClothMatMesh() const;
    // Trims and meshes without controller; skins only when static or of no avatar.
    bool IsJointTransformableMatMesh() const;
    virtual void UpDatePickedObjectForClothController() {}
    virtual void SetTexCoord(unsigned int count, vec2* uvs, unsigned int* uvIndices,
                             const MaterialFaceType& face,
                             const PrintOverlayRenderCondition& condition);

    // ---- transforms and glue (through the 3D node of the material shape) ----
    mat4 GetLocalToWorldMatrix() const override;
    vec3 GetDirectionInWorld(const vec3& direction) override;
    void TransformInWorld(const mat4& transform) override;
    void TranslateInWorld(const vec3& offset, bool flag) override;
    void Rotate(const vec3& axis, float angle, const vec3& pivot, bool flag) override;
    // Returns the node forwarded to; none for a controller mesh.
    Element* SetGlued(Pattern* pattern, unsigned int triangle, const vec3& position,
                      GlueData& glue) override;
    bool IsGlued() override;
    bool IsGluePossible() override;
    bool IsGlueToOtherPatternPossible() override;
    Pattern* GetGluedPattern() override;

    // ---- geometry (the render shape's positions; world ones through the node) ----
    vec3* GetShapePositionPointer() const;
    vec3 GetFirstPosition();
    vec3 GetLocalPosition(int triangle, const vec2& bary) const;
    vec3 GetPosition(int triangle, const vec2& bary) const;
    vec3 GetNormal(int triangle) const;
    vec3 GetPickedPosition() const
    {
        return GetPosition(m_PickedTriangleIndex, m_PickedBarycentric);
    }
    vec3 GetLocalPickedPosition() const
    {
        return GetLocalPosition(m_PickedTriangleIndex, m_PickedBarycentric);
    }
    vec3 GetPickedNormal() const { return GetNormal(m_PickedTriangleIndex); }
    int GetPickedTriangleIndex() const { return m_PickedTriangleIndex; }
    bool IsPickedTriangleIndex() const { return m_PickedTriangleIndex >= 0; }
    int GetPickedVertexIndex() const { return m_PickedVertexIndex; }
    const vec2& GetPickedBarycentric() const { return m_PickedBarycentric; }
    // The world box of the render shape's vertices; false without them.
    bool GetAABB(vec3& min, vec3& max) const;
    TSAABB<vec3> GetAABB() const;
    // How far the camera can come along its axis with every world vertex still in view
    // with the camera's ten per cent margin: the camera's distance, lowered by each vertex.
    float GetZoomExtentsAllDistance(Camera* camera) const;
    vec3 GetTFCenter() override;
    float GetBoundingSphereRadius() override;
    // Every position of the render shape taken into the shape's local space, in place.
    void ConvertWorldPosToLocalPos();
    // The index mesh's mesh-type text and element count; empty without index mesh.
    QString GetMeshType() const;
    QString GetElementCountByProperty() const;

    // ---- picking and selection ----
    void Select() override;
    // Also forgets the picked triangle and vertex.
    void Unselect() override;
    // With Control or Shift held a selected mesh is unselected, otherwise selected; the hit
    // is recorded either way.
    void Pick(const vec3& rayFrom, const vec3& rayTo, bool flag1, bool flag2,
              Camera* camera) override;
    void UpdatePickedInfo(const vec3& rayFrom, const vec3& rayTo, Camera* camera);

    // ---- unified texture coordinates ----
    void UpdateUnifiedUVs(const vec2& offset, const float& height, const float& width,
                          const float& scale);
    void SetDefaultTextureCoordToUnifiedUVs(const vec2* uvs, int count);
    void GetUnifiedUVsFromUVEditor(std::vector<vec2>& out);
    void GetUnifiedUVs_(std::vector<vec2>& out, float scale, const vec2& offset);
    const std::vector<vec2>& GetUnifiedUVs() const { return m_UnifiedUVs; }
    void SetUnifiedUVs(const std::vector<vec2>& uvs) { m_UnifiedUVs = uvs; }

    // ---- edge table (triangle meshes only) ----
    // Each distinct edge once, two vertex indices in the order first visited, and the
    // triangles that share it; edges with equal ends are left out.
    void ComputeEdgeToTriangle();
    void DeleteEdgeToTriangle();
    const std::vector<unsigned int>& GetEdgeVertexList() const { return m_EdgeVertexList; }
    const std::vector<std::vector<unsigned int>>& GetEdgeToTriangleList() const
    {
        return m_EdgeToTriangleList;
    }

    // ---- record ----
    void Save(TSVariantMap& map) override;
    using Element::Load;

    // ---- drawing (MatMeshRender.cpp) ----
    virtual void Render(SceneObject::TransparentObjectRenderMode pass, MatShapeRenderMode mode,
                        bool useTexture, zaz::glShader* shader);
    virtual void RenderAdditional(bool flag1, Camera* camera, bool flag2);
    virtual void RenderGeometryOnlyInMatMesh(bool noQuadDisplay);
    bool IsTransparent(bool = false) const;
    bool IsXRAY() const;
    bool DoHighlight() const;
    void RenderTransparentOverlay(const vec4& colour);
    void RenderSilhouette(const mat4& viewMatrix, const vec4& colour);

  protected:
    // Texture coordinates written into the index mesh's first channel through its position
    // indices: entry k takes uvs[uvIndices[k]] at corner k (direct), or, for triangles of
    // the opposite winding, corners 1 and 2 of every triangle exchanged over the entries
    // start .. start + count - 1 (swapped). Corners past the index mesh or the channel are
    // left out. False, writing nothing, without a channel (an internal error).
    bool WriteTexCoordDirect(unsigned int count, const vec2* uvs, const unsigned int* uvIndices);
    bool WriteTexCoordSwapped(unsigned int start, unsigned int count, const vec2* uvs,
                              const unsigned int* uvIndices);
    bool WriteTexCoordEntries(unsigned int start, unsigned int count, const vec2* uvs,
                              const unsigned int* uvIndices, bool swapped);
    // Visible, taken by the pass (pass 1 transparent meshes with a material, pass 3 opaque
    // ones, every other pass all) and not fully transparent.
    bool IsDrawnInPass(SceneObject::TransparentObjectRenderMode pass);
    // Control or Shift held in the registry's last input event.
    static bool AreSelectionModifiersHeld();
    // Pushes the lighting, enable, colour-buffer and texture attributes a mesh's drawing
    // changes; glPopAttrib restores them.
    static void PushMeshRenderAttributes();
    // The picked data: triangle and vertex -1, as after Unselect.
    void ForgetPickedInfo();
    // mass = the world box volume × 0.00092; 0 without a box.
    void ComputeMass_();
    // The three corners of the index-mesh triangle in the shape's space.
    bool GetTriangleCorners(int triangle, vec3 corners[3]) const;
    // The garment's trim-weight flag, when there is a garment.
    static void TellTrimWeightsChanged();

    MatShape* m_MatShape = nullptr;
    Texture* m_DiffuseOverlayMap = nullptr;
    MatMesh_Type m_MatMeshType = MATMESH_PLAIN;
    IndexedMesh* m_IndexedMesh = nullptr;
    Material* m_Material = nullptr;
    float m_Mass = 0.0f;
    vec3 m_PickedPosition;
    int m_PickedTriangleIndex = -1;
    vec2 m_PickedBarycentric;
    int m_PickedVertexIndex = -1;
    // Owned; nothing here fills them, and their contents go with the mesh.
    std::vector<PrintOverlayMatMesh*> m_PrintOverlayMatMeshList;
    std::vector<PrintOverlayMatMesh*> m_SecondPrintOverlayMatMeshList;
    Material::MODE m_Mode = Material::MODE_NORMAL;
    Material::MODE m_PrevMode = Material::MODE_NORMAL;
    bool m_IsReinforced = false;
    float m_TransparentAlpha = 0.5f;
    std::vector<unsigned int> m_EdgeVertexList;
    std::vector<std::vector<unsigned int>> m_EdgeToTriangleList;
    std::vector<vec2> m_UnifiedUVs;
};

} // namespace Tessaline
