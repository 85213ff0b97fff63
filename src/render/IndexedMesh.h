#pragma once
// The index part of render geometry: the index lists that turn the vertex-data sources of
// one render shape into lines, triangles or polygons. Each attribute (positions, normals,
// colours, up to five texture-coordinate sets) has its own index array into its own source,
// or shares the position index array (a "refered" index); after ChangeToUnifiedIndex every
// attribute shares it, which buffer-object drawing needs.
//
// Sources: IndexedMesh.cpp (construction, index arrays, queries), IndexedMeshConversion.cpp
// (unified index, triangles), IndexedMeshRecord.cpp (record, OBJ faces),
// IndexedMeshBuffers.cpp (buffer-object set and drawing a range), IndexedMeshDrawing.cpp
// (full and geometry-only drawing), IndexedMeshPicking.cpp (the triangle under a ray).

#include "core/containers/ArrayVector.h"
#include "render/IRenderable.h"

#include <QtCore/QString>

#include <cstdio>
#include <map>
#include <vector>

class TSVariantMap;
struct PLIndex;
struct mat4;
struct vec2;
struct vec3;
struct vec4;
struct mat4;

namespace zaz {
class glShader;
}

namespace Tessaline {

class Camera;
class IndexBuffer;
class Mesh2D;
class ObjMesh;
class Shape;
class VertexBuffers;
struct StlMesh;

// The OpenGL primitive codes, passed to OpenGL unchanged.
enum MeshType {
    MESH_LINE = 1,
    MESH_LINE_STRIP = 3,
    MESH_TRIANGLE = 4,
    MESH_TRIANGLE_STRIP = 5,
    MESH_TRIANGLE_FAN = 6,
    MESH_POLYGON = 9,
};

class IndexedMesh : public IRenderable {
  public:
    IndexedMesh();
    // An empty mesh for an importer; a null shape is an internal error.
    IndexedMesh(Shape* shape, MeshType type);
    IndexedMesh(Shape* shape, MeshType type, unsigned int indexCount, unsigned int* indices,
                bool withTexCoords);
    IndexedMesh(Shape* shape, MeshType type, unsigned int indexCount, unsigned int* indices,
                bool withTexCoords, unsigned int quadIndexCount, unsigned int* quadIndices,
                bool isQuadMesh);
    // Triangles whose positions and texture coordinates (source 2) share the index values.
    IndexedMesh(Shape* shape, std::vector<unsigned int>& indices);
    // A polygon mesh of one STL part; normals follow the positions.
    IndexedMesh(Shape* shape, const StlMesh& part);
    // A polygon (or, when every polygon is a triangle, triangle) mesh of one OBJ part with
    // its texture coordinates in source 2; the normals follow the positions.
    IndexedMesh(Shape* shape, const ObjMesh& part);
    ~IndexedMesh() override;
    IndexedMesh(const IndexedMesh&) = delete;
    IndexedMesh& operator=(const IndexedMesh&) = delete;

    // Fresh values and a new name; frees nothing.
    void Initialize();
    // A unified mesh over the shape's source order: positions 0, normals 1, texture
    // coordinates from 2.
    void Create(Shape* shape, MeshType type, unsigned int indexCount, unsigned int* indices,
                bool withTexCoords);
    // Frees what the mesh owns.
    void Clear();

    // Building the index arrays; every array needs a non-zero index count.
    void SetIndexCount(unsigned int count) { m_IndexCount = count; }
    void CreatePositionIndex(unsigned int sourceIndex, const unsigned int* indices);
    void CreatePositionIndex(unsigned int sourceIndex, std::vector<unsigned int> indices);
    void CreateNormalIndex(unsigned int sourceIndex, const unsigned int* indices);
    void CreateNormalIndex(unsigned int sourceIndex, std::vector<unsigned int> indices);
    void SetReferedNormalIndex(unsigned int sourceIndex);
    void CreateColorIndex(unsigned int sourceIndex, const unsigned int* indices);
    void SetReferedColorIndex(unsigned int sourceIndex);
    unsigned int* AddTexCoordIndex(unsigned int sourceIndex, unsigned int texSet,
                                   const unsigned int* indices);
    unsigned int* AddTexCoordIndex(unsigned int sourceIndex, std::vector<unsigned int> indices);
    void AddReferedTexCoordIndex(unsigned int sourceIndex, unsigned int texSet);
    // Writes count values into the shape's source of the channel from element start on.
    void SetTexCoordVector(unsigned int count, const vec2* values, unsigned int channel,
                           unsigned int start);

    unsigned int GetPrimitiveCount() const;
    unsigned int GetElementCount() const;
    QString GetMeshTypeString() const;
    static QString GetMeshTypeString(int type);

    // All attributes switch to the position index; the shape rebuilt its sources first.
    void ChangeToUnifiedIndex();
    // Strips, fans and polygons become triangles; false for other types (unchanged).
    bool ChangeToTriangle();

    virtual void Save(TSVariantMap& map);
    // Into a fresh mesh. Short stored arrays are zero-filled; a record whose indices reach
    // past their sources is refused: the mesh is left without indices and false returned.
    virtual bool Load(const TSVariantMap& map, unsigned int version, Shape* shape);

    // The "f" lines of this mesh; the offsets count the lines written before.
    void SaveOBJ(FILE* file, unsigned int positionOffset, unsigned int normalOffset,
                 unsigned int texCoordOffset);
    void SaveOBJ(FILE* file, const unsigned int* positionRemap, const unsigned int* normalRemap,
                 unsigned int positionOffset, unsigned int normalOffset,
                 unsigned int texCoordOffset, std::map<PLIndex, unsigned int>& unused);

    // ---- drawing ----
    // Draws the mesh with its normals, colours and texture coordinates: unified meshes by
    // vertex arrays (from the shape's buffers when the mesh has a buffer-object set), others
    // corner by corner. A garment piece meshed with quads shows its quads unless textures
    // are placed. The display mode, reinforced and textureCount are not read. Nothing is
    // drawn without positions or indices.
    void Render(int mode, bool reinforced, bool placeTextures, unsigned int textureCount,
                zaz::glShader* shader);
    // Positions only, with the colour and name the caller set: no normals, colours or
    // texture coordinates. Without a buffer-object set the mesh supplies its own vertex
    // array (and restores the client state). noQuadDisplay draws a quad-meshed piece by its
    // triangles; a button head always is, and draws nothing while hidden.
    void RenderGeometryOnly(bool noQuadDisplay);
    // glBegin(mode), the first count corners, glEnd.
    void Draw(MeshType mode, unsigned int count);
    // One corner in immediate mode: normal, colour, texture coordinates, then position.
    void Draw(unsigned int corner);

    // ---- picking ----
    // The triangle that the ray origin + t direction hits nearest, its corners moved by
    // toWorld; hit = (weight of corner 1, weight of corner 2, distance along the ray). When
    // no triangle is hit, the nearest edge in front of the origin, and with a camera only
    // an edge within 8 pixels of the ray; hit then holds the edge point's weights and the
    // ray parameter. 0xFFFFFFFF (hit untouched) for none or a mesh of no triangles.
    unsigned int GetClosestCollidingTriangle(const vec3& origin, const vec3& direction,
                                             const mat4& toWorld, vec3& hit, Camera* camera);

    // IRenderable
    const char* GetRenderObjectName() const override;
    void SetRenderObjectName(const char* name) override;
    void DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                unsigned int* indices) override;
    void DoDraw(unsigned int mode, unsigned int start, unsigned int count, unsigned int* indices,
                IndexBuffer* buffer) override;
    // The quad display of a garment piece meshed with quads: the quads (four vertex numbers
    // each), then the triangles beside them (three each), through their own index buffers
    // when the mesh has a buffer-object set. A buffer whose count no longer fits is made
    // anew, so a changed quad mesh never draws from a stale or short buffer.
    void DrawQuadDisplay(unsigned int* quadIndices, unsigned int quadCount,
                         unsigned int* quadTriangleIndices, unsigned int quadTriangleCount);
    IndexBuffer* GetQuadIndexBuffer() const { return m_QuadIndexBuffer; }
    IndexBuffer* GetQuadTriangleIndexBuffer() const { return m_QuadTriangleIndexBuffer; }

    const VertexBuffers* GetVBO() const override { return m_VBO; }
    VertexBuffers* GetVBO() override { return m_VBO; }
    void CreateVBO() override;
    void DeleteVBO() override;
    bool HasVBO() override { return m_VBO != nullptr; }
    void MakeDirtyVBO() override { m_IsDirtyVBO = true; }
    void CleanUpVBO() override;

    // Fields.
    MeshType GetType() const { return m_Type; }
    const QString& GetMaterialName() const { return m_MaterialName; }
    void SetMaterialName(const QString& name) { m_MaterialName = name; }
    bool IsReferedNormalIndex() const { return m_ReferedNormalIndex; }
    bool IsReferedColorIndex() const { return m_ReferedColorIndex; }
    bool IsReferedTexCoordIndex() const { return m_ReferedTexCoordIndex; }
    unsigned int GetIndexCount() const { return m_IndexCount; }
    unsigned int GetQuadCount() const { return m_QuadCount; }
    unsigned int* GetQuadPositionIndex() const { return m_QuadPositionIndex; }
    bool IsQuadMesh() const { return m_IsQuadMesh; }
    unsigned int* GetPositionIndex() const { return m_PositionIndex; }
    vec3* GetPosition() const { return m_Position; }
    int GetPositionSourceIndex() const { return m_PositionSourceIndex; }
    int GetNormalSourceIndex() const { return m_NormalSourceIndex; }
    int GetColorSourceIndex() const { return m_ColorSourceIndex; }
    const std::vector<int>& GetTexCoordSourceIndexList() const { return m_TexCoordSourceIndexList; }
    unsigned int* GetNormalIndex() const { return m_NormalIndex; }
    vec3* GetNormal() const { return m_Normal; }
    unsigned int* GetColorIndex() const { return m_ColorIndex; }
    vec4* GetColor() const { return m_Color; }
    const ArrayVector<unsigned int*>& GetTexCoordIndexList() const { return m_TexCoordIndexList; }
    const std::vector<vec2*>& GetTexCoordList() const { return m_TexCoordList; }
    const std::vector<unsigned int>& GetTexSetList() const { return m_TexSetList; }
    const std::vector<unsigned int>& GetIndexLengthList() const { return m_IndexLengthList; }
    void SetIndexLengthList(const std::vector<unsigned int>& lengths)
    {
        m_IndexLengthList = lengths;
    }
    Shape* GetShape() const { return m_Shape; }
    bool IsUnifiedIndex() const { return m_IsUnifiedIndex; }
    bool IsDirtyVBO() const { return m_IsDirtyVBO; }

  private:
    // The quad display of the shape's pattern: true when it was drawn instead of the
    // triangles (the pattern's 2D mesh has quads and quads are wanted).
    bool DrawPatternQuads(bool quadsWanted);
    // Triangles or lines as one range, every other type one range per polygon length.
    void DrawUnifiedRanges(bool quadsWanted);
    void BindTexCoordArrays();
    void DrawSeparatePolygons(bool positionsOnly);
    unsigned int* NewIndexArray(const unsigned int* indices) const;
    void TakeSourcePointers();
    void FreeOwnNormalIndex();
    void FreeOwnColorIndex();
    // Position index entries (corner numbers) of the triangles ChangeToTriangle emits.
    std::vector<unsigned int> GetTriangleCorners() const;
    bool HasIndicesWithinSources() const;
    void WriteOBJCorner(FILE* file, unsigned int corner, const unsigned int* positionRemap,
                        const unsigned int* normalRemap, unsigned int positionOffset,
                        unsigned int normalOffset, unsigned int texCoordOffset) const;
    void WriteOBJFace(FILE* file, const unsigned int* corners, unsigned int count,
                      const unsigned int* positionRemap, const unsigned int* normalRemap,
                      unsigned int positionOffset, unsigned int normalOffset,
                      unsigned int texCoordOffset) const;
    void WriteOBJQuads(FILE* file, unsigned int positionOffset, unsigned int normalOffset,
                       unsigned int texCoordOffset) const;

    MeshType m_Type;
    QString m_MaterialName;
    bool m_ReferedNormalIndex;
    bool m_ReferedColorIndex;
    bool m_ReferedTexCoordIndex;
    unsigned int m_IndexCount;
    unsigned int m_QuadCount;
    unsigned int* m_QuadPositionIndex;
    bool m_IsQuadMesh;
    unsigned int* m_PositionIndex;
    vec3* m_Position;
    int m_PositionSourceIndex;
    int m_NormalSourceIndex;
    int m_ColorSourceIndex;
    std::vector<int> m_TexCoordSourceIndexList;
    unsigned int* m_NormalIndex;
    vec3* m_Normal;
    unsigned int* m_ColorIndex;
    vec4* m_Color;
    ArrayVector<unsigned int*> m_TexCoordIndexList{true};
    std::vector<vec2*> m_TexCoordList;
    std::vector<unsigned int> m_TexSetList;
    std::vector<unsigned int> m_IndexLengthList;
    Shape* m_Shape;
    bool m_IsUnifiedIndex;
    VertexBuffers* m_VBO;
    IndexBuffer* m_QuadIndexBuffer;
    IndexBuffer* m_QuadTriangleIndexBuffer;
    QString m_RenderObjectName;
    QByteArray m_RenderObjectNameBytes;
    bool m_IsDirtyVBO;
};

} // namespace Tessaline
