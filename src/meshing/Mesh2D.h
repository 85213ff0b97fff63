#pragma once
// The flat simulation mesh of a pattern piece: vertex positions in the piece's plane
// (millimetres), three vertex indices per triangle, and the query that finds the triangle
// under a point. Every fabric-bearing shape derives from it.
//
// The arrays are owned: an array handed to the constructor becomes the mesh's, and a copy
// of a mesh duplicates them, so no two meshes share one. A triangle runs counter-clockwise
// in the piece's frame.
//
// This is the part of the mesh that the glue of 3D objects to patterns reads; texture
// coordinates, the quadrangle layer, the point-location grid and the stored forms belong
// to the meshing subsystem and are not here yet.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class Mesh2D {
  public:
    Mesh2D();
    // Adopts both arrays: positions holds vertexCount entries, triangleIndices three per
    // triangle (either may be null while its count is 0).
    Mesh2D(unsigned int vertexCount, vec2* positions, unsigned int triangleCount,
           unsigned int* triangleIndices);
    Mesh2D(const Mesh2D& other);
    Mesh2D& operator=(const Mesh2D& other);
    virtual ~Mesh2D();

    // Counts 0 and no arrays, without releasing anything (callers release with Clear).
    void Initialize();
    // Releases the arrays; the counts keep their values until Initialize or a new mesh.
    void Clear();
    // Takes the counts, the positions and the triangle indices of source (nothing for
    // null).
    void CopyMeshData(const Mesh2D* source);
    // A copy of source moved by offset, or with mirror its mirror image across the vertical
    // line through center, then moved (SetMeshToMirror).
    void Create(const Mesh2D* source, const vec2& offset, const vec2& center, bool mirror);
    // The triangles of source with their second and third corners swapped (keeping their
    // winding), each position p at (center.x - (p.x - center.x) + offset.x, p.y + offset.y).
    void SetMeshToMirror(const Mesh2D* source, const vec2& center, const vec2& offset);
    // The total area of the triangles (mm^2).
    virtual float GetArea() const;

    unsigned int GetVertexCount2D() const { return m_VertexCount; }
    unsigned int GetTriangleCount2D() const { return m_TriangleCount; }
    // Three vertex indices per triangle, in triangle order; null without triangles.
    const unsigned int* GetTriangleToVertexIndex2D() const { return m_TriangleIndices; }
    // The vertex positions, read and written in place by the owning shapes; null without
    // vertices.
    vec2* GetPosition2DArray() { return m_Positions; }
    const vec2* GetPosition2DArray() const { return m_Positions; }

    // Whether triangle has corners that are all vertices of the mesh.
    bool IsValidTriangle2D(int triangle) const;

    // Finds the triangle containing point and its barycentric weights (those of the
    // triangle's corners in slot order). triangle is a hint on entry (kept when that
    // triangle contains the point) and the answer on exit: -1 when no triangle contains
    // the point, in which case abc is left as it was.
    void GetTriangleAndABC(const vec2& point, int& triangle, vec3& abc) const;

    // ---- quad mode (added by pmodel) ----
    // Whether the mesh is kept as quadrangles (regular meshing); a copy takes the mode.
    bool IsQuadMesh() const { return m_bQuadMode; }
    void SetQuadMode(bool on) { m_bQuadMode = on; }

  private:
    bool ContainsPoint(unsigned int triangle, const vec2& point, vec3& abc) const;

    unsigned int m_TriangleCount = 0;
    vec2* m_Positions = nullptr;
    unsigned int m_VertexCount = 0;
    unsigned int* m_TriangleIndices = nullptr;
    bool m_bQuadMode = false;
};

} // namespace Tessaline
