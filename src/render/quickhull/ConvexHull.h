#pragma once
// The convex hull as a triangle index buffer: three indices per face, into compacted vertices
// or, on request, into the input points. The mesh's own order runs counter-clockwise as seen
// from outside; the winding flag reverses it.

#include "render/quickhull/MeshBuilder.h"
#include "render/quickhull/VertexDataSource.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace quickhull {

template <typename T> class ConvexHull {
  public:
    ConvexHull() = default;
    ConvexHull(const MeshBuilder<T>& mesh, const VertexDataSource<T>& points, bool windingFlag,
               bool useInputIndices)
    {
        if (!useInputIndices)
            m_OptimizedVertices = std::make_unique<std::vector<Vector3<T>>>();
        CollectFaces(mesh, points, windingFlag);
        if (useInputIndices)
            m_Vertices = points;
        else
            m_Vertices = VertexDataSource<T>(*m_OptimizedVertices);
    }
    ConvexHull(ConvexHull&&) noexcept = default;
    ConvexHull& operator=(ConvexHull&&) noexcept = default;

    const std::vector<std::size_t>& getIndexBuffer() const { return m_Indices; }
    const VertexDataSource<T>& getVertexBuffer() const { return m_Vertices; }

  private:
    // Depth first from the first live face over the faces across each half-edge.
    void CollectFaces(const MeshBuilder<T>& mesh, const VertexDataSource<T>& points,
                      bool windingFlag)
    {
        std::vector<bool> done(mesh.m_faces.size(), false);
        std::vector<IndexType> stack;
        for (IndexType i = 0; i < mesh.m_faces.size() && stack.empty(); ++i) {
            if (!mesh.m_faces[i].isDisabled())
                stack.push_back(i);
        }
        if (stack.empty())
            return;
        m_Indices.reserve((mesh.m_faces.size() - mesh.m_disabledFaces.size()) * 3);
        std::unordered_map<IndexType, IndexType> compacted;
        while (!stack.empty()) {
            const IndexType top = stack.back();
            stack.pop_back();
            if (done[top])
                continue;
            done[top] = true;
            for (const IndexType halfEdge : mesh.getHalfEdgeIndicesOfFace(mesh.m_faces[top])) {
                const IndexType across = mesh.m_halfEdges[mesh.m_halfEdges[halfEdge].m_opp].m_face;
                if (!done[across] && !mesh.m_faces[across].isDisabled())
                    stack.push_back(across);
            }
            std::array<IndexType, 3> vertices = mesh.getVertexIndicesOfFace(mesh.m_faces[top]);
            if (m_OptimizedVertices) {
                for (IndexType& vertex : vertices) {
                    const auto found = compacted.find(vertex);
                    if (found != compacted.end()) {
                        vertex = found->second;
                        continue;
                    }
                    m_OptimizedVertices->push_back(points[vertex]);
                    compacted[vertex] = m_OptimizedVertices->size() - 1;
                    vertex = m_OptimizedVertices->size() - 1;
                }
            }
            m_Indices.push_back(vertices[0]);
            m_Indices.push_back(vertices[windingFlag ? 2 : 1]);
            m_Indices.push_back(vertices[windingFlag ? 1 : 2]);
        }
    }

    std::unique_ptr<std::vector<Vector3<T>>> m_OptimizedVertices;
    VertexDataSource<T> m_Vertices;
    std::vector<std::size_t> m_Indices;
};

} // namespace quickhull
