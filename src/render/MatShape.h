#pragma once
// The scene object that shows one render geometry (Shape) in the 3D window: every pattern
// piece, print overlay, thick region strip, trim, button head, avatar body part and
// imported object is drawn through one. It holds a counted reference on its shape and one
// material mesh per index mesh of that shape, in index-mesh order.
//
// Sources: MatShape.cpp (life, construction, smoothing of an avatar body),
// MatShapeLookups.cpp (mass, selection, lookups, visibility, boxes), MatShapeRecord.cpp
// (record), MatShapeRender.cpp (drawing).

#include "core/containers/SuperVector.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "render/MatMesh.h"
#include "render/MatShapeRenderMode.h"
#include "scene/SceneObject.h"
#include "scene/TSAABB.h"

#include <QtCore/QString>

#include <map>
#include <vector>

class TSVariantMap;
struct mat4;

namespace Tessaline {

class ButtonHead;
class FabricShape2D;
class IndexedMesh;
class Material;
class Mesh2D;
class ObjLoader;
class ObjMesh;
class Pattern;
class SelectedElement;
class Shape;
struct StlLoader;
class Texture;
class ThickRegion;

class MatShape : public SceneObject {
  public:
    MatShape();
    // A copy of source with copies of its materials: a new render shape copied from the
    // source's (a garment shape cannot be copied this way) and meshes of the source's
    // first kind (pattern, trim, else plain); the same total mass.
    explicit MatShape(MatShape* source);
    // Create(shape, materials, ...): one material per index mesh when given.
    MatShape(Shape* shape, std::vector<Material*>* materials, bool asTrim);
    MatShape(Shape* shape, std::vector<Material*>* materials, ThickRegion* region);
    MatShape(Shape* shape, std::vector<Material*>* materials, ButtonHead* head);
    // An STL model: its render shape, registered, and plain meshes with default materials.
    explicit MatShape(const StlLoader& loader);
    // An OBJ model, its render shape registered. With a pattern the shape is a garment
    // part's (ClothShape) of pattern meshes; without one it is the whole model with plain
    // meshes (the part form) or trim meshes when asTrim. The models read here carry no
    // material library: every mesh wears a registry default material.
    MatShape(const ObjLoader& loader, ObjMesh& part, Mesh2D* mesh2D, Pattern* pattern);
    MatShape(const ObjLoader& loader, bool isButton, Mesh2D* mesh2D, Pattern* pattern, bool asTrim);
    // A garment part's shape of the triangles, registered; pattern meshes with a pattern,
    // a plain one without.
    MatShape(std::vector<vec3>& positions, std::vector<vec2>& uvs,
             std::vector<unsigned int>& indices, Mesh2D* mesh2D, Pattern* pattern);
    ~MatShape() override;
    MatShape(const MatShape&) = delete;
    MatShape& operator=(const MatShape&) = delete;

    // Named "MatShape_<identity>", ElementType::MatShape, every field at its start value.
    void Initialize();
    // Unlinks the fabric shape and the thick region, drops the reference on the shape and
    // the kept source data. The meshes stay until the object is destroyed.
    void Clear();

    // ---- building ----
    // Takes shape (a counted reference; the shape stays the registry's) and becomes its
    // material shape; registerInLibrary also appends it to the registry's shape list.
    void CreateShape(Shape* shape, bool registerInLibrary);
    // Takes shape (unregistered) and makes one mesh per index mesh of the kind the shape
    // and the arguments ask for; index mesh i takes materials[i] when materials are given.
    void Create(Shape* shape, std::vector<Material*>* materials, ThickRegion* region,
                ButtonHead* head, bool asTrim);
    // One new mesh per index mesh of the render shape: materials[indices[i]], or a
    // registry default for a negative index.
    void CreateMatMesh(const std::vector<int>& materialIndices,
                       const std::vector<Material*>& materials, MatMesh_Type kind,
                       ButtonHead* head);
    // On an object without render shape: a registered copy of source's shape with trim
    // meshes wearing registered copies of source's materials and its texture placements.
    void CreateToTrimMatShape(MatShape* source);
    void Copy(MatShape*) {}

    // ---- contents ----
    // The render geometry; null for an object without geometry.
    Shape* GetShape() const { return m_Shape; }
    SuperVector<MatMesh*>& GetMatMeshList() { return m_MatMeshList; }
    const SuperVector<MatMesh*>& GetMatMeshList() const { return m_MatMeshList; }
    FabricShape2D* GetFabricShape2D() const { return m_FabricShape2D; }
    ThickRegion* GetThickRegion() const { return m_ThickRegion; }
    MatShapeRenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(MatShapeRenderMode mode) { m_RenderMode = mode; }
    bool GetUseTexture() const { return m_UseTexture; }
    void SetUseTexture(bool use) { m_UseTexture = use; }
    float GetZOffSet() const { return m_ZOffset; }
    void SetZOffSet(float offset) { m_ZOffset = offset; }
    const vec2& GetUVCoordinateForUnifiedTexture() const { return m_UnifiedTextureUV; }
    Texture* GetUnifiedTexture() const { return m_UnifiedTexture; }
    void SetUnifiedTexture(Texture* texture) { m_UnifiedTexture = texture; }
    void ShowOnUVEditor() { m_IsShownOnUVEditor = true; }
    bool IsShownOnUVEditor() const { return m_IsShownOnUVEditor; }
    bool GetRenderShadow() const { return m_RenderShadow; }
    void SetRenderShadow(bool render) { m_RenderShadow = render; }

    // ---- mass (MatShapeLookups.cpp) ----
    // The sum of the meshes' masses; SetMass shares m equally among them.
    float GetMass() const;
    void SetMass(float m);

    // ---- selection and lookups (MatShapeLookups.cpp) ----
    void Select() override;
    void Unselect() override;
    void GetRealSelectedElementList(std::vector<Element*>& out) override;
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;
    // This object for its own identity, else the first mesh that finds id.
    Element* GetElement(int id) override;
    // The element count of all index meshes.
    unsigned int GetElementCount() const;
    // The only mesh; the print overlay of a garment piece shown as one; else the mesh of
    // the face. Requires a mesh.
    MatMesh* GetMatMesh(const MaterialFaceType& face) override;
    // The mesh of the face, or none when the face has no mesh of its own.
    MatMesh* GetRealMatMesh(const MaterialFaceType& face) const;
    bool IsClothMatShape() const;
    bool IsButtonHeadMatShape() const;
    Pattern* GetPattern() const;
    Pattern* GetParentPattern() const;
    // The print overlay mesh of face 0 unless it belongs to a thick region.
    MatMesh* GetPrintOverlay();

    // ---- visibility (MatShapeLookups.cpp) ----
    // A pattern's 3D visibility for a garment piece, else the element's own.
    bool IsVisible() const override;
    // Also the pattern's 3D visibility and every mesh's.
    void SetVisible(bool visible) override;

    // ---- geometry (MatShapeLookups.cpp) ----
    // The node's local-to-world matrix; identity without a node.
    mat4 GetLocalToWorldMatrix() const override;
    TSAABB<vec3> GetMatMeshListAABB() const;
    // The centre of the meshes' box; the origin without meshes or with an empty box.
    vec3 GetMatMeshCenter() const;
    // The render shape's positions in its own space; empty without render shape.
    TSAABB<vec3> GetLocalAABB() const;

    // ---- record (MatShapeRecord.cpp) ----
    // Nothing without geometry; otherwise the element, the shape, the visibility, the
    // render mode, the mesh kinds and the meshes.
    void Save(TSVariantMap& map) override;
    // The same with the first index mesh and the first mesh only, as older versions read
    // buttons.
    void SaveButtonMatShapeForOldVersion(TSVariantMap& map);
    void SaveSub(TSVariantMap& map, bool oldVersion);
    // The element, a new registered shape (entered in shapes under its saved identity
    // unless that identity is there), and plain or trim meshes on the shape's index
    // meshes; a list entry past the shape's index meshes is ignored.
    virtual void Load(const TSVariantMap& map, unsigned int version,
                      std::map<unsigned int, Shape*>& shapes, const QString& folder);

    // ---- drawing (MatShapeRender.cpp) ----
    // The meshes with the culling, polygon mode and depth offset of the render mode, the
    // depth offset and the kind; garment pieces with different fabrics on their two faces
    // twice, once per face. Nothing when invisible, in mode 0 or without shape.
    void Render(TransparentObjectRenderMode pass, zaz::glShader* shader) override;
    void RenderMesh_(TransparentObjectRenderMode pass, bool overlay, zaz::glShader* shader);
    // A garment piece shown thin (display mode 1) whose fabric differs front and back.
    bool IsThinDoubleSided() const;
    // Every index mesh's triangles from the shape's arrays, in the caller's polygon mode.
    void RenderWireframe();
    void RenderAdditional(bool flag1, Camera* camera, bool flag2) override;
    void RenderGeometryOnly(bool flag, bool) override;
    // Positions of every mesh that is not fully transparent, each with its picking name
    // when names is true.
    void RenderGeometryOnly(bool names, bool flag, bool);
    void RenderTransparentOverlay(const vec4& colour);
    // A grey lit copy under matrix.
    void RenderGhost(const mat4& matrix);

    // ---- avatar smoothing (MatShape.cpp) ----
    // Smooths the render shape to the subdivision level from the kept copy of the body
    // (taken first when there is none), or restores the copy for level 0. Every vertex the
    // subdivision adds is entered in the vertex weight map with the two vertices of its
    // edge, when a skin controller with at least two joints drives the shape. False
    // without render shape, or when the copy cannot be subdivided (the copy is then
    // dropped and the render shape left as it was). The material meshes are made again,
    // one per rebuilt index mesh wearing the kept material of its mesh; the restored body
    // gets its kept texture coordinates back, the smoothed one has none (the subdivision
    // gives positions only).
    bool SetAvatarSmooth(int level);
    // Takes the copy of the body from the skin controller that drives the render shape:
    // its skin mesh's vertices and triangles, the render-to-skin map, the first texture
    // coordinates, the meshes' materials and the render shape's index meshes. Nothing
    // without a skin controller.
    void UpdateOriginalShapeData();
    // Drops the copy.
    void DeleteOriginalSourceData();

    // The kept copy; 0 or empty while there is none.
    unsigned int GetOriginalVertexCount() const { return m_OriginalVertexCount; }
    unsigned int GetOriginalTriangleCount() const { return m_OriginalTriangleCount; }
    void SetOriginalVertexCount(unsigned int count) { m_OriginalVertexCount = count; }
    void SetOriginalTriangleCount(unsigned int count) { m_OriginalTriangleCount = count; }
    const std::vector<vec3>& GetOriginalPosition() const { return m_OriginalPosition; }
    const std::vector<unsigned int>& GetOriginalIndex() const { return m_OriginalIndex; }
    const std::map<unsigned int, unsigned int>& GetOriginalTexcoordCountMap() const
    {
        return m_OriginalTexcoordCountMap;
    }
    unsigned int GetOriginalTexcoordCount() const { return m_OriginalTexcoordCount; }
    void SetOriginalTexcoordCount(unsigned int count) { m_OriginalTexcoordCount = count; }
    // The render shape's first texture coordinates; empty without them.
    const std::vector<vec2>& GetOriginalUVs() const { return m_OriginalUVs; }
    // Copies count coordinates; none for a count of 0.
    void SetOriginalUVs(const vec2* uvs, unsigned int count);
    const std::vector<unsigned int>& GetOriginalRenderToSkinPos() const
    {
        return m_OriginalRenderToSkinPos;
    }
    // Copies count indices as the kept index mesh number mesh.
    void SetOriginalPositionIndexList(unsigned int mesh, const unsigned int* indices,
                                      unsigned int count);
    // Per kept index mesh that has them, its first texture-coordinate indices.
    const std::map<unsigned int, std::vector<unsigned int>>& GetOriginalTexcoordIndexMap() const
    {
        return m_OriginalTexcoordIndexMap;
    }
    void SetOriginalTexcoordIndex(unsigned int mesh, const unsigned int* indices,
                                  unsigned int count);
    // The material of kept mesh i; none past the list. The materials stay the registry's.
    Material* GetOriginalMaterial(unsigned int i) const;
    // Appends material unless it is null.
    void SetOriginalMaterialList(Material* material);
    // Per level, each vertex added up to that level and the two vertices of its edge.
    std::map<int, std::map<int, std::vector<int>>>& GetVertexWeightMap()
    {
        return m_VertexWeightMap;
    }

  private:
    bool HasOriginalShapeData() const
    {
        return !m_OriginalPosition.empty() || !m_OriginalIndex.empty();
    }
    bool SmoothFromOriginal(int level);
    void RestoreOriginal();
    // Deletes the material meshes and empties the render shape: positions, index meshes
    // and its maps.
    void DeletePreShape();
    // A triangle index mesh of the kept mesh k with, when a material of k is kept, a plain
    // material mesh wearing it.
    void AddKeptMesh(unsigned int k, std::vector<unsigned int> indices,
                     const std::vector<unsigned int>* texIndices);
    // Gives the render shape new positions and its render-to-physical map (the identity
    // when renderToSkin is empty).
    void CreateNewShape(const std::vector<vec3>& positions,
                        const std::vector<unsigned int>& renderToSkin);
    // The refined indices cut into one list per kept index mesh (4^level triangles for
    // each kept one, in order).
    std::vector<std::vector<unsigned int>> GetNewIndexesList(int level, const int* indices) const;
    // The kind of mesh Create makes for shape.
    static MatMesh_Type KindOf(const Shape& shape, const ButtonHead* head, bool asTrim);
    // Pattern or trim as source's first mesh, else plain.
    static MatMesh_Type CopiedMeshKind(const MatShape& source);
    // A new mesh of the kind's class on index mesh mesh.
    MatMesh* NewMatMesh(MatMesh_Type kind, IndexedMesh* mesh, Material* material, ButtonHead* head);
    // A registered copy of the material of source's mesh i (a default one without).
    static Material* CopyMaterialOfMesh(const MatShape& source, unsigned int i);

    Shape* m_Shape = nullptr;
    SuperVector<MatMesh*> m_MatMeshList{true};
    FabricShape2D* m_FabricShape2D = nullptr;
    ThickRegion* m_ThickRegion = nullptr;
    MatShapeRenderMode m_RenderMode = MATSHAPE_RENDER_FILLED;
    bool m_UseTexture = true;
    float m_ZOffset = 0.0f;
    vec2 m_UnifiedTextureUV;
    Texture* m_UnifiedTexture = nullptr;
    unsigned int m_OriginalVertexCount = 0;
    unsigned int m_OriginalTriangleCount = 0;
    std::vector<vec3> m_OriginalPosition;
    std::vector<unsigned int> m_OriginalIndex;
    std::vector<unsigned int> m_OriginalRenderToSkinPos;
    std::map<unsigned int, unsigned int> m_OriginalTexcoordCountMap;
    std::map<unsigned int, std::vector<unsigned int>> m_OriginalPositionIndexListMap;
    unsigned int m_OriginalTexcoordCount = 0;
    std::vector<vec2> m_OriginalUVs;
    std::map<unsigned int, std::vector<unsigned int>> m_OriginalTexcoordIndexMap;
    std::vector<Material*> m_OriginalMaterialList;
    std::map<int, std::map<int, std::vector<int>>> m_VertexWeightMap;
    bool m_IsShownOnUVEditor = false;
    bool m_RenderShadow = true;

  public:
    // The display mode of the material meshes (0 shown, 1 hidden or deactivated, 3
    // frozen, 4 forced); the flag is not used.
    void SetMatMeshMode(int mode, bool) { m_MatMeshMode = mode; }
    int GetMatMeshMode() const { return m_MatMeshMode; }

  private:
    int m_MatMeshMode = 0;
};

} // namespace Tessaline
