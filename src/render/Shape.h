#pragma once
// The render geometry of one 3D item (an avatar body, a garment piece, a trim, a button, an
// imported object), drawn by the material shape that holds it: typed vertex-data sources,
// the index meshes that draw them, the maps that tie each render vertex to a simulated
// vertex and to a pattern's 3D vertex, and eight GPU vertex buffers filled from the sources.
// Source order of the shapes built here: 0 positions, 1 normals, 2 onward texture
// coordinates.
//
// Sources: Shape.cpp (sources, normals, buffers, owner), ShapeRecord.cpp (record, OBJ
// vertices), ShapeConstruction.cpp (the construction kinds), ShapeUnifiedIndex.cpp (merging
// corners into one unified index), ShapeRenderPositions.cpp (hand-over to a skin
// controller, positions from simulation and pattern), ShapePrintTexture.cpp (print overlay
// positions), ShapeGeometry.cpp (transforms, extents, fitting, blending, inversions).

#include "core/containers/SuperVector.h"
#include "render/ICopyVertexBufferHandler.h"
#include "render/IndexedMesh.h"
#include "render/Source.h"
#include "scene/Element.h"
#include "cloth/DisplayMode.h"
#include "sewingstyle/PrintOverlayRenderType.h"

#include <set>
#include <vector>

struct mat3;
struct mat4;

namespace Tessaline {

class Controller;
class ButtonHole;
class FabricShape2D;
class MatShape;
class ObjLoader;
class ObjMesh;
struct StlLoader;
class Pattern;
class PatternList;
class PrintTexture;
class VertexBuffer;
class VertexIndexes;
struct LessVertexIndexes;
struct TrianglePoint;

class Shape : public Element, public ICopyVertexBufferHandler {
  public:
    using VertexSet = std::set<VertexIndexes*, LessVertexIndexes>;

    Shape();
    // A copy of another shape (Copy).
    explicit Shape(Shape* other);
    // Positions, computed normals and one polygon mesh per part of an STL model.
    explicit Shape(const StlLoader& loader);
    // Create(loader, isButton).
    Shape(const ObjLoader& loader, bool isButton);
    ~Shape() override;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Name "Shape", element type 21, empty lists, no buffers; frees nothing.
    void Initialize();

    // ---- sources ----
    void AddSource(Source* source);
    Source* GetSource(unsigned int i) const;
    // The data of source i; null when i is negative or past the end.
    void* GetSourceVector(int i) const;
    unsigned int GetSourceCount() const { return static_cast<unsigned int>(m_SourceList.size()); }
    void ClearSourceList();
    unsigned int GetVertexCount() const;
    unsigned int GetNormalCount() const;
    vec3* GetPosition() const;
    vec3* GetNormal() const;
    int GetPositionSourceIndex() const { return m_PositionSourceIndex; }
    int GetNormalSourceIndex() const { return m_NormalSourceIndex; }
    int GetColorSourceIndex() const { return m_ColorSourceIndex; }
    // Texture-coordinate sources: type 2 and not the position, normal or colour source.
    unsigned int GetTexCoordSourceCount() const;
    unsigned int GetTexCoordCount(unsigned int n) const;
    vec2* GetTexCoord(unsigned int n) const;
    void SetTexCoordSourcePurpose(unsigned int n, Source::Purpose purpose);
    void ChangeSourceToVec2(unsigned int i);
    virtual void SetPosition(unsigned int i);
    void SetNormal(unsigned int i);
    void SetColor(unsigned int i);
    void SetPositionAsDeepCopy(unsigned int count, const vec3* positions);
    // Normals left zero when none are given, for ComputeNormal.
    void SetNormalAsDeepCopy(unsigned int count, const vec3* normals);
    void SetTexCoordAsDeepCopy(unsigned int count, const vec2* texCoords);
    void UpdatePosition(const vec3* positions);

    // ---- index meshes ----
    // The shape owns the mesh.
    void AddIndexedMesh(IndexedMesh* mesh);
    unsigned int GetIndexedMeshCount() const
    {
        return static_cast<unsigned int>(m_IndexedMeshList.size());
    }
    IndexedMesh* GetIndexedMesh(unsigned int i) const;
    void DeleteAllIndexedMeshes() { m_IndexedMeshList.DeleteAll(false); }
    void ChangeToTriangle();
    bool HasUnifiedIndex() const;
    void ChangeToUnifiedIndex();

    // ---- normals ----
    void ComputeNormal(bool reset, bool normalize);
    void InitializeNormal();
    void NormalizeNormal();

    // ---- vertex buffers ----
    void CreateVertexBuffers();
    void DeleteVertexBuffers();
    const std::vector<VertexBuffer*>& GetVertexBuffers() const { return m_VertexBuffers; }
    void CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                            void* data) override;
    void CopyNormalBuffer(int componentSize, int offset, int count, void* data) override;
    // A shape supplies colours and texture coordinates through its buffers only: a call is an
    // internal error.
    void CopyColorBuffer(int componentSize, int offset, int count, void* data) override;
    void CopyTextureBuffer(int componentSize, int offset, int count, void* data) override;

    // ---- owner, matrices, drawing state ----
    void SetMatShape(MatShape* matShape) { m_MatShape = matShape; }
    MatShape* GetMatShape() const { return m_MatShape; }
    Controller* GetController() const { return m_Controller; }
    void SetController(Controller* controller) { m_Controller = controller; }
    mat4 GetLocalToWorldMatrix() const override;
    mat4 GetWorldToLocalMatrix() const;
    // 0 both faces, 1 front (back faces culled), 2 back.
    virtual int GetRenderFace() const { return 0; }
    void SetGLRenderFace() const;
    // The button head shown by the owner's first material mesh (a button head is a
    // pattern); null without owner, without material mesh or when it shows no button head.
    virtual Pattern* GetPattern();
    virtual const Pattern* GetPattern() const;
    virtual Pattern* GetParentPattern() const { return nullptr; }
    // The print texture an overlay shape shows; none for a plain shape.
    virtual PrintTexture* GetPrintTexture() const { return nullptr; }
    virtual bool IsThick() const { return false; }

    // ---- index maps ----
    // For each render vertex, the simulated or skinned vertex it shows; null when none.
    unsigned int* GetRenderToPhysicalPosIndex() const { return m_RenderToPhysicalPosIndex; }
    // Copies vertex-count entries; null drops the map.
    void SetRenderToPhysicalPosIndex(const unsigned int* map);
    unsigned int* GetRenderToPatternPos3DIndex() const { return m_RenderToPatternPos3DIndex; }
    void SetRenderToPatternPos3DIndex(const unsigned int* map);
    // For each render vertex of a print overlay, the point of the parent pattern's mesh
    // triangle it sits on; null when the shape follows no triangles.
    TrianglePoint* GetTrianglePoints() const { return m_TrianglePoints; }
    // Copies vertex-count points; null drops them.
    void SetTrianglePoints(const TrianglePoint* points);

    // ---- construction kinds ----
    // A garment piece from arrays; every index list becomes a triangle mesh (with its quads
    // when quad lists are given for every mesh and isQuadMesh is true).
    void Create(unsigned int count, const vec3* positions, const vec3* normals,
                const vec2* texCoords, const vec2* texCoords2, const unsigned int* renderToPhysical,
                const unsigned int* renderToPattern, const std::vector<unsigned int>& indexCounts,
                const std::vector<unsigned int*>& indexLists,
                const std::vector<unsigned int>& quadIndexCounts,
                const std::vector<unsigned int*>& quadIndexLists, bool isQuadMesh);
    // An overlay from arrays: one triangle mesh per index list and, when points are given,
    // a copy of count triangle points. The two maps are not read.
    void Create(unsigned int count, const vec3* positions, const vec3* normals,
                const vec2* texCoords, const unsigned int* unusedPhysical,
                const unsigned int* unusedPattern, const std::vector<unsigned int>& indexCounts,
                const std::vector<unsigned int*>& indexLists, const TrianglePoint* points);
    void Create(int count, const vec3* positions, const vec3* normals, const vec2* texCoords,
                const std::vector<unsigned int>& indexCounts,
                const std::vector<unsigned int*>& indexLists);
    void Create(std::vector<vec3>& positions, std::vector<vec2>& texCoords,
                std::vector<unsigned int>& indices);
    // A button's shape from its rendered parts, or positions, texture coordinates, computed
    // normals and one index mesh per part of an OBJ model.
    void Create(const ObjLoader& loader, bool isButton);
    // One OBJ part, compacted to the elements it uses and unified.
    void Create(const ObjLoader& loader, ObjMesh& part);
    // The rendered parts (kinds 2 and 3) of a button model, numbered in order of first use
    // and unified.
    void CreateButtonShape(const ObjLoader& loader);
    // Rebuilds this shape from positions, normals, first texture coordinates, triangle
    // points and the position indices of another.
    void Copy(Shape* other);
    void CreatePositionSource(const std::vector<vec3>& positions);
    void CreateNormalSource(const std::vector<vec3>& unused, unsigned int count);
    void CreateNormalSource(unsigned int count);
    void CreateTexCoordSource(const std::vector<vec2>& texCoords);
    void CopyIndexedLengthList(const std::vector<std::vector<unsigned int>>& lists);
    // Several shapes with a unified index and normals merged into one: render type 0 both
    // faces (the vertices repeated for the back), 1 the front face, 2 the back face.
    void CreateShapeFromShapeVector(std::vector<Shape*>& shapes, PrintOverlayRenderType renderType);

    // ---- unified indexing ----
    void GetVertexSet(VertexSet& set, std::vector<VertexIndexes*>& list, bool showProgress);
    static void MergeVertex(VertexIndexes* into, VertexIndexes* from);
    void CreateNewSourceList(const VertexSet& set);
    void UpdateRenderToSkinPosIndex(const VertexSet& set);
    void UpdateRenderToPatternPos3DIndex(const VertexSet& set);
    // Merges the corners of the index meshes into one index per render vertex, rebuilding
    // every source in render-vertex order; nothing when the index is unified already.
    void OptimizeForUnifiedIndex(bool showProgress);

    // ---- record ----
    void Save(TSVariantMap& map) override;
    void SaveButtonShapeForOldVersion(TSVariantMap& map);
    void SaveSub(TSVariantMap& map, const bool& onlyFirstMesh);
    void SaveSourceAndIndex(TSVariantMap& map);
    void Load(const TSVariantMap& map, unsigned int version) override;
    void SaveOBJ(FILE* file, float scale);

    // Hands a copy of the mesh to a skin controller: every index mesh becomes triangles,
    // then the vertex count and positions and the triangles of all index meshes one mesh
    // after the other (new arrays, the caller's); the controller becomes the one that
    // drives the shape. A shape without a render-to-physical map gets the identity;
    // makeNormals gives the shape a fresh normal source read through the position indices.
    // False, at once, when an index mesh cannot become triangles.
    bool MakeSkinControllerShape(Controller* controller, unsigned int& vertexCount,
                                 vec3*& positions, unsigned int& triangleCount,
                                 unsigned int*& triangleIndices, bool makeNormals);

    // ---- render position updates (ShapeRenderPositions.cpp, ShapePrintTexture.cpp) ----
    // Render positions, and normals when given, from simulated or skinned world positions
    // read through the render-to-physical map.
    void UpdateRenderPositionFromPhysical(const vec3* positions, const vec3* normals);
    // Render positions from the pattern's 3D positions through the render-to-pattern map;
    // the normals are left to the caller.
    void UpdateRenderPositionFromPattern(Pattern* pattern);
    // Positions and normals of a print overlay from its triangle points on the parent
    // pattern's mesh, pushed along the normals by offsets when given. The pattern list is
    // not read.
    virtual void UpdateRenderPositionFromPrintTexTriInfo(const PatternList& patterns,
                                                         PrintOverlayRenderType renderType,
                                                         float* offsets, DisplayMode displayMode);

    // ---- geometry (ShapeGeometry.cpp) ----
    // Axes are 0 (x), 1 (y), 2 (z). None of these marks a buffer dirty.
    void Transform(const mat4& matrix);
    void Scale(float scale);
    // Axis 0, 1 or 2 scales that coordinate only; any other value the whole position.
    void ScaleTrimObject(float scale, int axis);
    void TransformTrimObject(const mat3& matrix);
    void TranslateShape(const vec3& offset);
    void MoveCenterTo(const vec3& centre);
    float GetMax(unsigned int axis) const;
    float GetMin(unsigned int axis) const;
    float GetWidth(unsigned int axis) const;
    // The centre of the axis-aligned bounding box.
    vec3 GetCenter() const;
    // Scales the axis about the box centre to the given width.
    void SetWidth(unsigned int axis, float width);
    float GetWidthAtWorld(unsigned int axis, const mat4& matrix) const;
    // Lays the shape onto the quadrilateral corners[0..3] of the plane z = 0 (the fourth
    // corner is not read), resting 0.1 above it; false, unchanged, when a side is shorter
    // than 1e-5.
    bool FitTo(const std::vector<vec2>& corners);
    // Copies a before ta, b after tb, and blends linearly between.
    void UpdateShapeWithLinearInterpolation(Shape* a, float ta, Shape* b, float tb, float t);
    void InvertAxis(unsigned int axis);
    // Reverses the winding of every whole triangle; the normals stay.
    void InvertNormal();

    // Moves every vertex along its normal taken to world space (normals given in the
    // local frame) by its offset: position i = W (L position i + offsets[i] d_i).
    void PushAlongWorldNormals(const vec3* normals, const float* offsets);

  private:
    // Index of the n-th texture-coordinate source in the source list, -1 when none.
    int GetTexCoordSourceListIndex(unsigned int n) const;
    void SaveSourceList(TSVariantMap& map);
    void ReplaceIndexMap(unsigned int*& map, const unsigned int* values);
    void RebuildIndexMap(unsigned int*& map, const VertexSet& set);

    MatShape* m_MatShape = nullptr;
    SuperVector<Source*> m_SourceList{true};
    std::vector<VertexBuffer*> m_VertexBuffers;
    unsigned int* m_RenderToPhysicalPosIndex = nullptr;
    unsigned int* m_RenderToPatternPos3DIndex = nullptr;
    TrianglePoint* m_TrianglePoints = nullptr;
    Controller* m_Controller = nullptr;
    int m_PositionSourceIndex = -1;
    int m_NormalSourceIndex = -1;
    int m_ColorSourceIndex = -1;
    SuperVector<IndexedMesh*> m_IndexedMeshList{true};

    // The direction d mapped by the matrix, normalised.
    static vec3 MapNormal(const mat4& matrix, const vec3& d);

  public:
    // ---- material shape ----
    // What a material shape asks of a garment part's render shape (ClothShape overrides
    // them): whether it is one, and the 2D objects it shows; none for a plain shape.
    virtual bool IsClothShape() const { return false; }
    virtual FabricShape2D* GetFabricShape2D() const { return nullptr; }
    virtual ButtonHole* GetButtonHole() const { return nullptr; }
    // Leaves the shape without normal source, as a body rebuilt from new positions is.
    void ClearNormalSource() { m_NormalSourceIndex = -1; }
};

} // namespace Tessaline
