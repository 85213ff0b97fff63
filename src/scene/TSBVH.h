#pragma once
// Bounding-volume hierarchy over the triangles of one mesh, for ray picking, nearest-triangle
// queries and brush selection on the cloth. The triangles are ordered by the Morton codes of
// their centres and the tree is stored flat, root first, each left child right after its
// parent. The hierarchy reads the mesh's own vertex and index arrays in place, so a refit
// (Update) follows the mesh as it moves; the tree itself is built once.
//
// The walks keep their pending nodes on growing stacks, so no tree depth can overflow them.

#include "scene/TSAABB.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessaline {

// One node of the flat tree. A leaf has right offset 0; an inner node's left child is the
// next node and its right child the node right offset places further on.
struct TSBVHFlatNode {
    TSAABB<vec3> box;
    std::uint32_t start = 0;          // first position in the triangle order
    std::uint32_t primitiveCount = 0; // triangles from start on
    std::uint32_t rightOffset = 0;
};

// An entry of the walks' stacks.
struct BVHTraversal {
    std::int32_t nodeIndex = 0;
    float distance = 0.0f;
};

class TSBVH {
  public:
    struct Ray {
        vec3 origin;
        vec3 direction;
    };

    struct Brush {
        vec3 position;
        vec3 direction;
        float radius = 0.0f;
    };

    // The arrays a hierarchy is built over, not owned: vertex positions and three vertex
    // indices per triangle (index count is three times the triangle count).
    struct Mesh {
        const vec3* positions = nullptr;
        int vertexCount = 0;
        const unsigned int* triangleIndices = nullptr;
        int indexCount = 0;
    };

    // No nodes: not valid until built.
    TSBVH() = default;
    TSBVH(const Mesh& mesh, int leafSize);
    ~TSBVH();
    TSBVH(const TSBVH&) = delete;
    TSBVH& operator=(const TSBVH&) = delete;

    // Builds the tree over the mesh, replacing an earlier build. A node with at most leafSize
    // triangles becomes a leaf (a leaf size below 1 counts as 1). A mesh without a triangle,
    // or with a vertex index outside its vertices, gives no node: the hierarchy is not valid.
    void Create(const Mesh& mesh, int leafSize);

    // True once a build has made nodes.
    bool IsValid() const { return m_pNodes != nullptr; }
    // Frees the nodes and empties the triangle order.
    void DeleteAll();

    // The triangle first hit by the ray, or -1. On a hit, barycentric holds the weights of the
    // triangle's second and third corners and distance the ray parameter (the distance when
    // the direction has unit length). Without nodes nothing is touched; otherwise a miss
    // leaves distance at the largest float.
    int FindClosestCollidedTriangle(const Ray& ray, vec2& barycentric, float& distance) const;

    // The triangle nearest to point, with the weights of its second and third corners at the
    // nearest point. Both outputs are left untouched when no triangle is found.
    void FindClosestTriangleWith(const vec3& point, vec2& barycentric, int& triangle) const;

    // Collects the triangle corners within the brush radius of the line through the brush
    // position along its direction, in the boxes near the half-line that starts a little
    // beyond the position and runs back against the direction. A triangle is listed once per
    // corner in the brush, a vertex once per such triangle corner.
    void Compute(const Brush& brush);
    const std::vector<int>& GetVerticesInBrush() const { return m_VerticesInBrush; }
    const std::vector<int>& GetTrianglesInBrush() const { return m_TrianglesInBrush; }

    // Recomputes every box from the vertices' current positions; the tree stays as it is.
    void Update();

    int GetNodeCount() const { return m_NodeCount; }
    int GetLeafCount() const { return m_LeafCount; }
    int GetLeafSize() const { return m_LeafSize; }
    // The flat tree, root first; null without nodes.
    const TSBVHFlatNode* GetNodes() const { return m_pNodes.get(); }
    // Triangle numbers in Morton order; a node covers positions start to start + count - 1.
    const std::vector<int>& GetTriangleOrder() const { return m_TriangleOrder; }

  private:
    void Build();
    bool HasValidIndices() const;
    void BuildTree(const std::vector<TSAABB<vec3>>& boxes, const std::vector<std::uint32_t>& codes);
    const vec3& Corner(int triangle, int k) const;
    void GrowByTriangle(TSAABB<vec3>& box, int triangle) const;

    int m_NodeCount = 0;
    int m_LeafCount = 0;
    int m_LeafSize = 0;
    const vec3* m_pPositions = nullptr;
    int m_VertexCount = 0;
    const unsigned int* m_pTriangleIndices = nullptr;
    int m_IndexCount = 0;
    std::vector<int> m_TriangleOrder;
    std::unique_ptr<TSBVHFlatNode[]> m_pNodes;
    std::vector<int> m_VerticesInBrush;
    std::vector<int> m_TrianglesInBrush;
};

} // namespace Tessaline
