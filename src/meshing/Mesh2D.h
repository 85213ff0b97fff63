#pragma once
// The flat mesh of a pattern piece: vertex positions in the piece's own plane
// (millimetres), three vertex ids per triangle, optional per-vertex texture coordinates,
// an optional quadrangle layer, the grid that finds the triangle under a point and, for a
// mesh laid over a pattern's mesh, where each vertex lies on it. Every fabric-bearing shape
// and every thick region derives from it.
//
// The arrays are owned: an array handed to the constructor or to an adopting setter
// becomes the mesh's, and a copy of a mesh duplicates every array, so no two meshes share
// one. Each array holds exactly the entries its count gives, or is absent while the count
// is 0 (only the texture coordinates may be absent beside vertices). A well-formed
// triangle runs counter-clockwise in the piece's frame.
//
// Sources: lifecycle, copies and measures in Mesh2D.cpp; the triangle grid and the point
// queries in Mesh2DPointLocation.cpp; the stored forms in Mesh2DRecord.cpp.

#include "material/MaterialFaceType.h"
#include "mathsim/Triangle2D.h"
#include "mathsim/Voxel.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/TrianglePoint.h"

#include <cstdio>
#include <vector>

class TSVariantMap;
struct triangulateio;

namespace Tessaline {

class Mesh2D {
  public:
    Mesh2D();
    // Adopts both arrays: positions holds vertexCount entries, triangleIndices three per
    // triangle (either may be null while its count is 0).
    Mesh2D(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
           unsigned int* triangleIndices);
    // The triangulator's result (Create).
    Mesh2D(const triangulateio& result, const bool& reverse);
    Mesh2D(const Mesh2D& other);
    Mesh2D& operator=(const Mesh2D& other);
    virtual ~Mesh2D();

    // Recomputes the texture coordinates for a face; the fabric-bearing kinds do it.
    virtual void UpdateNormalizedTextureCoord(const MaterialFaceType&) {}
    // Requests (or not) quadrangles from the next meshing of the piece.
    virtual void SetQuadMode(bool quads) { m_bQuadModeRequested = quads; }
    // The total area of the triangles (mm^2), at least 1e-5.
    virtual float GetArea() const;

    // ---- lifecycle ----
    // Counts 0 and no arrays, without releasing anything (callers release with Clear);
    // the quad request from the registry's mesh-type preference; no grid. The vertex
    // locations stay.
    void Initialize();
    // Releases every array; the counts keep their values until Initialize or a loader.
    void Clear();

    // ---- creation from other data ----
    // Counts, points and corner triples of the triangulator's result; with reverse each
    // triangle (t0, t1, t2) becomes (t0, t2, t1).
    void Create(const triangulateio& result, const bool& reverse);
    // A copy of source's triangles and positions moved by offset, or with mirrored its
    // mirror image across the vertical line through axisPoint, then moved.
    void Create(const Mesh2D* source, const vec2& offset, const vec2& axisPoint, bool mirrored);
    // The triangles of source with their second and third corners swapped (keeping their
    // winding) and each position p at (2 axisPoint.x - p.x + offset.x, p.y + offset.y).
    // source may be this mesh; its counts must equal this mesh's.
    void SetMeshToMirror(const Mesh2D* source, const vec2& axisPoint, const vec2& offset);
    // Releases every array and adopts the given ones with their counts (a mesh cut from
    // another one).
    void SetMeshArrays(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
                       unsigned int* triangleIndices);
    // Counts, positions, triangles, texture coordinates, quads and vertex locations of
    // source (nothing for null); the grid is built by the caller afterwards.
    void CopyMeshData(const Mesh2D* source);

    // ---- texture coordinates: one set serves every face ----
    vec2* GetNormalizedTextureCoord(const MaterialFaceType&) const { return m_TexCoords; }
    // Adopts the array (vertex count entries); the previous one is released.
    void ResetNormalizedTextureCoord(vec2* coordinates, const MaterialFaceType&);
    void SetTextureCoordXToMirror();
    void SetTextureCoordYToMirror();

    // ---- accessors ----
    unsigned int GetVertexCount2D() const { return m_VertexCount; }
    void SetVertexCount2D(unsigned int count) { m_VertexCount = count; }
    unsigned int GetTriangleCount2D() const { return m_TriangleCount; }
    // Three vertex ids per triangle, in triangle order; null without triangles. The
    // non-const form hands out the array reference itself, through which callers replace
    // it.
    const unsigned int* GetTriangleToVertexIndex2D() const { return m_TriangleIndices; }
    unsigned int*& GetTriangleToVertexIndex2D() { return m_TriangleIndices; }
    // Adopts the array of 3 x count ids.
    void SetTriangleToVertexIndex2D(unsigned int count, unsigned int* indices);
    unsigned int GetQuadCount() const { return m_QuadCount; }
    void SetQuadCount(unsigned int count) { m_QuadCount = count; }
    const unsigned int* GetQuadToVertexIndex2D() const { return m_QuadIndices; }
    // Adopts the array of 4 x count ids.
    void SetQuadToVertexIndex2D(unsigned int count, unsigned int* indices);
    unsigned int GetQuadTriangleCount() const { return m_QuadTriangleCount; }
    bool IsQuadMesh() const { return m_QuadCount != 0; }
    bool IsToBeQuadMeshAfterSync() const { return m_bQuadModeRequested; }
    // The vertex positions, read and written in place by the owning shapes; null without
    // vertices.
    vec2* GetPosition2DArray() { return m_Positions; }
    const vec2* GetPosition2DArray() const { return m_Positions; }
    std::vector<TrianglePoint>& GetVertexLocations() { return m_VertexLocations; }
    const std::vector<TrianglePoint>& GetVertexLocations() const { return m_VertexLocations; }

    // ---- measures and tests ----
    // Whether the triangle exists and its corners are all vertices of the mesh.
    bool IsValidTriangle2D(int triangle) const;
    // Clockwise or degenerate in slot order.
    bool IsInvertedTriangle(const int& triangle) const;
    bool IsInverted() const;
    // The mean edge length over the reference length is at most 0.5 or at least 2.
    bool IsHighlyDeformed(const float& referenceLength);
    // a and b stand at two different corners of the triangle.
    bool IsTriangleIncluding(unsigned int triangle, unsigned int a, unsigned int b) const;
    // Copies rest (vertex count entries) into the positions.
    void ResetRestPosition(const std::vector<vec2>& rest);
    // Vertices are not split on cuts; the meshing road calls this with its cut flags.
    void SplitVerticesOnCut(const bool* flags);

    // ---- point location (Mesh2DPointLocation.cpp) ----
    // Builds the triangle records and the grid from the current positions and triangles.
    void CreateGrid();
    // Every record's box from positions, grown by 0.1 on each side; the mean box side.
    void ComputeTriangleBounding(const std::vector<vec2>& positions, float& meanBoxSide);
    // Boxes from moved positions and the grid's corner after them, without registering
    // the triangles again.
    void UpdateTriangleAndVoxelCorner(const std::vector<vec2>& positions);
    // The triangle containing point and its barycentric weights (of the triangle's
    // corners in slot order). triangle is a hint on entry and the answer on exit: -1 when
    // no triangle contains the point, in which case abc is left as it was.
    void GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc) const;
    void GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc, float tolerance) const;
    void GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc, const bool& retryNearest,
                           const float& nearestTolerance) const;
    // The full form: the hint, then the grid; with retryNearest the nearest triangle of
    // the point's bucket when it holds the point under nearestTolerance.
    virtual void GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc, float tolerance,
                                   const bool& retryNearest, const float& nearestTolerance) const;
    void GetTriangleAndABCFromGrid(const vec2& point, int& triangle, vec3& abc,
                                   const float& tolerance, const bool& retryNearest,
                                   const float& nearestTolerance) const;
    void GetTriangleAndABCFromGrid(const vec2& point, int& triangle, vec3& abc,
                                   const float& tolerance) const;
    // Always a triangle when the mesh has one: the containing one (0 returned) or the one
    // whose edge comes closest, with the weights of that edge point (the distance
    // returned). The float is not used.
    float GetTriangleAndABCIncludeOutside(const vec2& point, int& triangle, vec3& abc, float) const;
    const std::vector<Triangle2D>& GetTriangleRecords() const { return m_Triangles; }
    const Voxel& GetGrid() const { return m_Grid; }

    // ---- stored forms (Mesh2DRecord.cpp) ----
    // The garment record (texture coordinates with withTexCoords, zeros where there are
    // none) and the undo records of mesh changes (without).
    void Save(TSVariantMap& map, bool withTexCoords) const;
    // Arrays shorter than their counts are zero-filled. False, with the mesh left empty,
    // when a triangle or quad names a vertex that does not exist or a count is beyond any
    // mesh; the version is not consulted.
    bool Load(const TSVariantMap& map, unsigned int version);
    // The older sequential form: the current layout written, every older layout read.
    // Entries missing at the end of a short file are zero; false, with the mesh left
    // empty, for out-of-range vertex ids or counts beyond any mesh.
    void Save(FILE* file) const;
    bool Load(FILE* file, unsigned int version);
    // Counts, triangles and quads.
    bool LoadSub1(FILE* file, unsigned int version);
    // Texture coordinates and positions.
    bool LoadSub2(FILE* file, unsigned int version);

    // Three vertex ids per triangle of a quad mesh that is not part of a quad; null when the
    // mesh has no quads.
    const unsigned int* GetQuadTriangleToVertexIndex2D() const { return m_QuadTriangleIndices; }
    // Adopts the array of 3 x count ids.
    void SetQuadTriangleToVertexIndex2D(unsigned int count, unsigned int* indices)
    {
        if (indices != m_QuadTriangleIndices)
            delete[] m_QuadTriangleIndices;
        m_QuadTriangleCount = count;
        m_QuadTriangleIndices = indices;
    }

  protected:
    // Whether triangle t holds point under the tolerance; abc written when it does.
    bool ContainsPoint(unsigned int triangle, const vec2& point, float tolerance, vec3& abc) const;
    // Releases everything and returns to the empty mesh (a refused record).
    void MakeEmpty();

    unsigned int m_TriangleCount = 0;
    vec2* m_Positions = nullptr;
    std::vector<Triangle2D> m_Triangles;
    Voxel m_Grid;
    unsigned int m_VertexCount = 0;
    unsigned int* m_TriangleIndices = nullptr;
    vec2* m_TexCoords = nullptr;
    bool m_bQuadModeRequested = false;
    unsigned int m_QuadCount = 0;
    unsigned int* m_QuadIndices = nullptr;
    unsigned int* m_QuadEdgeIndices = nullptr;
    unsigned int m_QuadTriangleCount = 0;
    unsigned int* m_QuadTriangleIndices = nullptr;
    std::vector<TrianglePoint> m_VertexLocations;
};

} // namespace Tessaline
