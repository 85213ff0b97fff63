#pragma once

#include "mathsim/HashTable.h"
#include "mathsim/PLIndex.h"
#include "mathsim/Voxel.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cstdint>
#include <map>
#include <vector>

class MeshBoundary;
class PointOnTriangle;
class TSVariantMap;
struct mat4;

// One undirected edge of a mesh: its two vertices, the smaller first.
struct MeshEdge {
    unsigned vertex[2] = {0, 0};
};

// A triangle mesh in millimetres: vertex positions, triangles (3 indices each; corner k of
// triangle t is entry 3t + k), unit face normals of (p1 - p0) x (p2 - p0), vertex normals
// (the normalised sum of the unnormalised face normals around the vertex), and a 3D voxel
// grid of its triangles for point and ray queries.
//
// Topology (ConstructMeshTopologyInfo): per vertex its triangles and its edges; the edges,
// numbered in the order they are first met walking the triangles and their slots; per edge
// its triangles (one on the boundary, two inside, more at a non-manifold edge), in triangle
// order; per triangle its three edges, slot k being the edge from corner k to corner
// (k + 1) mod 3.
//
// Derived data (normals, voxel) follow the positions only through CreateAdditional or
// ComputeNormal; callers that move vertices call one of them. ComputeNormal, which moving
// meshes call every step, only marks the voxel out of date: the next query that needs it
// rebuilds it.
class Mesh {
  public:
    Mesh();
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;
    virtual ~Mesh();

    // The empty mesh, collidable, not deformed.
    void Initialize();
    void Clear();

    // Builds the mesh and its derived data. False (and an empty mesh) when the index count
    // is not a multiple of 3 or an index is not below the vertex count.
    bool Create(const std::vector<vec3>& positions, const std::vector<unsigned>& indices);
    bool Create(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                const unsigned* indices, unsigned threads = 1);
    // Recomputes the derived data (normals, voxel) from the current positions.
    void CreateAdditional();
    // Recomputes the face and vertex normals.
    void ComputeNormal();

    void ConstructMeshTopologyInfo();
    void ClearMeshTopologyInfo();
    bool HasMeshTopologyInfo() const { return m_HasTopology; }

    unsigned GetVertexCount() const { return unsigned(m_Positions.size()); }
    unsigned GetTriangleCount() const { return unsigned(m_Indices.size() / 3); }
    const vec3* GetPositions() const { return m_Positions.data(); }
    vec3* GetPositions() { return m_Positions.data(); }
    const vec3* GetNormals() const { return m_Normals.data(); }
    const vec3* GetFaceNormals() const { return m_FaceNormals.data(); }
    const unsigned* GetIndices() const { return m_Indices.data(); }
    const std::vector<std::vector<unsigned>>& GetVertexToTriangle() const
    {
        return m_VertexToTriangle;
    }
    const std::vector<std::vector<unsigned>>& GetVertexToEdge() const { return m_VertexToEdge; }
    const std::vector<MeshEdge>& GetEdges() const { return m_Edges; }
    const std::vector<std::vector<unsigned>>& GetEdgeToTriangle() const { return m_EdgeToTriangle; }
    // Three edge numbers per triangle.
    const std::vector<unsigned>& GetTriangleToEdge() const { return m_TriangleToEdge; }
    // The edge number of a vertex pair (either order), -1 when the pair is no edge.
    int GetEdgeIndex(unsigned a, unsigned b) const { return m_EdgeTable.Find(a, b); }
    const HashTable& GetEdgeTable() const { return m_EdgeTable; }
    // The voxel of the current triangles (rebuilt here when the normals were recomputed
    // since it was last built).
    const Voxel& GetProjectionVoxel() const;

    // Corner weights (w0, w1, w2) of a triangle evaluated.
    vec3 GetPosition(unsigned triangle, const vec3& weights) const;
    // Nearest triangle hit by the ray origin + t direction (t >= 0; the whole line when
    // wholeLine is set, nearest by |t|); -1 when none. hit = (u, v, t): the point has weights
    // (1 - u - v, u, v), and t is the distance when direction has unit length.
    int GetClosestCollidingTriangle(const vec3& origin, const vec3& direction, vec3& hit,
                                    bool wholeLine = false) const;
    // The hit with the largest t >= 0 (the back of a closed hull); -1 when none.
    int GetFarthestCollidingTriangle(const vec3& origin, const vec3& direction, vec3& hit) const;
    // The triangle nearest to the point (Euclidean distance to the triangle; the first of
    // equals), -1 for an empty mesh. uv and distance describe the point relative to that
    // triangle so that p0 (1 - u - v) + p1 u + p2 v + n distance gives it back exactly: (u, v)
    // are the coordinates of its projection onto the triangle's plane (outside [0, 1] when
    // the nearest place is an edge or corner) and distance is signed along the face normal n.
    int GetClosestTriangle(const vec3& point, vec2& uv, float& distance) const;
    // position := the point at the weights plus the face normal times offset.
    void MovePositionOnTriangle(vec3& position, unsigned triangle, const vec3& barycentric,
                                float offset) const;
    // The triangle whose centroid lies nearest to the mean of all triangle centroids (the
    // first of equals); 0xFFFFFFFF for an empty mesh.
    unsigned GetCenterTriangleIndex() const;
    // Every position mapped as a point; normals and voxel follow.
    void Transform(const mat4& matrix);

    // Cuts the mesh apart along cut lines. points are places on this mesh's triangles (a
    // place within 1e-5 of a triangle's size from a vertex or an edge is taken to be on it);
    // lines list, per cut line, indices into points, and consecutive points of a line are
    // joined by a cut: straight within a triangle they share, otherwise along the shortest
    // chain of mesh edges. A point flagged in cornerFlags is a corner: boundaries have their
    // segment points there. Vertices are numbered as in this mesh, the vertices a cut adds
    // following from the vertex count on, in point order; this is the numbering shared by all
    // pieces. The pieces are the regions that the cuts (and the mesh's own borders) separate,
    // ordered by their first triangle; a cut that ends inside a region opens a slit whose two
    // sides get vertices of their own. Out: one new mesh per piece (the caller owns them),
    // its boundary (the longest loop, by length, is the outer one, the others its holes; a
    // loop starts at its segment point of smallest shared number, or at its vertex of
    // smallest shared number), and indexMap (piece, piece vertex) -> shared vertex. Points
    // on no triangle of the mesh, and line entries that name no point, are skipped. False
    // for a mesh without triangles (no pieces).
    bool Cut(const std::vector<PointOnTriangle>& points, const std::vector<bool>& cornerFlags,
             const std::vector<std::vector<unsigned>>& lines, std::vector<Mesh*>& pieces,
             std::vector<MeshBoundary>& boundaries, std::map<PLIndex, int>& indexMap) const;
    // The same, also giving each point's shared vertex (-1 for a skipped point); the last
    // output is always 0.
    bool Cut(const std::vector<PointOnTriangle>& points, const std::vector<bool>& cornerFlags,
             const std::vector<std::vector<unsigned>>& lines, std::vector<Mesh*>& pieces,
             std::vector<MeshBoundary>& boundaries, std::map<PLIndex, int>& indexMap,
             std::vector<int>& pointVertices, int& unused) const;
    // A cleaned copy (the caller owns it): triangles with a repeated corner or no area are
    // dropped, then the vertices no triangle uses, the rest keeping their order. newIndices
    // gives the new index of every loop point (-1 when removed) and oldToNew the new index of
    // every vertex (-1 when removed). The straight flags are not needed for this cleaning.
    Mesh* GetValidMesh(const std::vector<std::vector<unsigned>>& loops,
                       const std::vector<std::vector<bool>>& straightFlags,
                       std::vector<std::vector<int>>& newIndices, std::vector<int>& oldToNew) const;

    // Prepares the voxel for queries when it is missing or force is set.
    void InitializeCollisionAndProximityDetection(bool force);
    void SetCollidable(bool collidable) { m_Collidable = collidable; }
    bool IsCollidable() const { return m_Collidable; }
    void SetDeformedAtCurrentFrame(bool deformed) { m_DeformedAtCurrentFrame = deformed; }
    bool IsDeformedAtCurrentFrame() const { return m_DeformedAtCurrentFrame; }
    void SetDeformedAtLastFrame(bool deformed) { m_DeformedAtLastFrame = deformed; }
    bool IsDeformedAtLastFrame() const { return m_DeformedAtLastFrame; }

    // The mesh record: counts, positions and triangles as packed little-endian arrays, and the
    // collidable flag. Load answers false and leaves the mesh unchanged for a record whose
    // arrays do not match its counts or whose indices leave the vertex range; otherwise the
    // derived data are rebuilt (topology too when the mesh had it).
    void Save(TSVariantMap& map) const;
    bool Load(const TSVariantMap& map, int version);

    // Movement of a vertex over the last step; zero for a mesh that does not move itself.
    virtual vec3 GetMovement(unsigned vertex) const;
    // Maps cut-line indices after a cut back to those before it; this mesh keeps none, so out
    // is left unchanged.
    virtual void ConvertToOldCutLineIndex(int local, const std::vector<unsigned>& in,
                                          std::vector<unsigned>& out);

  protected:
    void ComputeFaceNormal(unsigned triangle);
    void ComputeVertexNormal(unsigned vertex);
    // Builds the voxel now; EnsureVoxel builds it when positions may have moved since.
    void RebuildVoxel() const;
    void EnsureVoxel() const;
    bool IsValidTriangle(unsigned triangle) const { return triangle < GetTriangleCount(); }

    std::vector<vec3> m_Positions;
    std::vector<vec3> m_Normals;
    std::vector<unsigned> m_Indices;
    std::vector<vec3> m_FaceNormals;

    bool m_HasTopology = false;
    std::vector<std::vector<unsigned>> m_VertexToTriangle;
    std::vector<std::vector<unsigned>> m_VertexToEdge;
    std::vector<MeshEdge> m_Edges;
    std::vector<std::vector<unsigned>> m_EdgeToTriangle;
    std::vector<unsigned> m_TriangleToEdge;
    HashTable m_EdgeTable;

    // Queries on a const mesh may rebuild the voxel after the positions moved.
    mutable Voxel m_Voxel;
    mutable bool m_VoxelDirty = false;
    bool m_Collidable = true;
    bool m_DeformedAtCurrentFrame = false;
    bool m_DeformedAtLastFrame = false;
    unsigned m_Threads = 1;
};
