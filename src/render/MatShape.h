#pragma once
// The scene object that shows one render geometry (Shape) in the 3D window: every pattern
// piece, trim, avatar body part and imported object is drawn through one. It hangs under
// a 3D transformer and holds a counted reference on its shape.
//
// This holds the shape link, the element part of the record, which the 3D hierarchy
// records need, and the smoothing of an avatar body: the body mesh as it came from its
// skin controller is kept, subdivided (Loop) to a chosen level into the render shape, and
// restored from the copy for level 0. The material meshes, texture coordinates, drawing
// and the rest of the record belong to the rendering subsystem and are not here yet.

#include "core/containers/SuperVector.h"
#include "mathsim/vec3.h"
#include "render/MatMesh.h"
#include "scene/SceneObject.h"

#include <QtCore/QString>

#include <map>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class ButtonHead;
class IndexedMesh;
class Material;
class Shape;

class MatShape : public SceneObject {
  public:
    MatShape();
    ~MatShape() override;
    MatShape(const MatShape&) = delete;
    MatShape& operator=(const MatShape&) = delete;

    // Named "MatShape_<identity>", ElementType::MatShape, no shape.
    void Initialize();
    // Drops the reference on the shape.
    void Clear();

    // Takes shape (a counted reference; the shape stays the registry's) and becomes its
    // material shape. registerInLibrary would also list it among the registry's shapes,
    // which are not kept yet.
    void CreateShape(Shape* shape, bool registerInLibrary);
    // The render geometry; null for an object without geometry.
    Shape* GetShape() const { return m_pShape; }

    // Nothing without geometry; otherwise the element record under "mapElement".
    void Save(TSVariantMap& map) override;
    // Reads the element record under "mapElement" when present. shapes (render shapes by
    // saved identity) and folder serve the geometry records, not read yet.
    virtual void Load(const TSVariantMap& map, unsigned int version,
                      std::map<unsigned int, Shape*>& shapes, const QString& folder);

    // Smooths the render shape to the subdivision level from the kept copy of the body
    // (taken first when there is none), or restores the copy for level 0. Every vertex the
    // subdivision adds is entered in the vertex weight map with the two vertices of its
    // edge, when a skin controller with at least two joints drives the shape. False
    // without render shape, or when the copy cannot be subdivided (the copy is then
    // dropped and the render shape left as it was).
    bool SetAvatarSmooth(int level);
    // Takes the copy of the body from the skin controller that drives the render shape:
    // its skin mesh's vertices and triangles, the render-to-skin map and the render
    // shape's index meshes. Nothing without a skin controller.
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
    // Copies count indices as the kept index mesh number mesh.
    void SetOriginalPositionIndexList(unsigned int mesh, const unsigned int* indices,
                                      unsigned int count);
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
    // Empties the render shape: positions, index meshes and its maps.
    void DeletePreShape();
    // Gives the render shape new positions and its render-to-physical map (the identity
    // when renderToSkin is empty).
    void CreateNewShape(const std::vector<vec3>& positions,
                        const std::vector<unsigned int>& renderToSkin);
    // The refined indices cut into one list per kept index mesh (4^level triangles for
    // each kept one, in order).
    std::vector<std::vector<unsigned int>> GetNewIndexesList(int level, const int* indices) const;

    Shape* m_pShape = nullptr;
    unsigned int m_OriginalVertexCount = 0;
    unsigned int m_OriginalTriangleCount = 0;
    std::vector<vec3> m_OriginalPosition;
    std::vector<unsigned int> m_OriginalIndex;
    std::vector<unsigned int> m_OriginalRenderToSkinPos;
    std::map<unsigned int, unsigned int> m_OriginalTexcoordCountMap;
    std::map<unsigned int, std::vector<unsigned int>> m_OriginalPositionIndexListMap;
    std::map<int, std::map<int, std::vector<int>>> m_VertexWeightMap;

  public:
    // The display mode of the material meshes (0 shown, 1 hidden or deactivated, 3
    // frozen, 4 forced); the flag is not used.
    void SetMatMeshMode(int mode, bool) { m_MatMeshMode = mode; }
    int GetMatMeshMode() const { return m_MatMeshMode; }

  private:
    int m_MatMeshMode = 0;

  public:
    // ---- material meshes ----
    // One material mesh per index mesh of the render shape, in index-mesh order (owned), of
    // the kind's class; button-head meshes are plain meshes of their kind until button heads
    // exist, and print overlays are neither button holes nor thick regions yet. A negative
    // material index, or one past materials, gives the mesh a registry default material.
    void CreateMatMesh(const std::vector<int>& materialIndices,
                       const std::vector<Material*>& materials, MatMesh_Type kind,
                       ButtonHead* head);
    const SuperVector<MatMesh*>& GetMatMeshList() const { return m_MatMeshList; }
    unsigned int GetMatMeshCount() const { return static_cast<unsigned int>(m_MatMeshList.size()); }
    // The only mesh when there is one; the first when it is a garment's print overlay;
    // otherwise the mesh of the face (0 front, 1 back, 2 side); none without meshes or past
    // the list.
    MatMesh* GetMatMesh(const MaterialFaceType& face) override;

  private:
    MatMesh* NewMatMesh(MatMesh_Type kind, IndexedMesh* mesh, Material* material);

    SuperVector<MatMesh*> m_MatMeshList{true};
};

} // namespace Tessaline
