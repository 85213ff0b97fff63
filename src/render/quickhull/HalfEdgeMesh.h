#pragma once
// The convex hull as a half-edge mesh: only the hull's points as vertices (in order of first
// use), its live faces and half-edges renumbered. Following next from a face's half-edge
// visits its corners counter-clockwise as seen from outside.

#include "render/quickhull/MeshBuilder.h"
#include "render/quickhull/VertexDataSource.h"

#include <unordered_map>
#include <vector>

namespace quickhull {

template <typename FloatType, typename IndexType> class HalfEdgeMesh {
  public:
    struct HalfEdge {
        IndexType m_endVertex;
        IndexType m_opp;
        IndexType m_face;
        IndexType m_next;
    };
    struct Face {
        IndexType m_halfEdgeIndex;
    };

    std::vector<Vector3<FloatType>> m_vertices;
    std::vector<Face> m_faces;
    std::vector<HalfEdge> m_halfEdges;

    HalfEdgeMesh() = default;
    HalfEdgeMesh(const MeshBuilder<FloatType>& builder, const VertexDataSource<FloatType>& points)
    {
        std::unordered_map<IndexType, IndexType> faceMapping;
        std::unordered_map<IndexType, IndexType> halfEdgeMapping;
        std::unordered_map<IndexType, IndexType> vertexMapping;
        for (std::size_t i = 0; i < builder.m_faces.size(); ++i) {
            const auto& face = builder.m_faces[i];
            if (face.isDisabled())
                continue;
            m_faces.push_back({static_cast<IndexType>(face.m_he)});
            faceMapping[i] = m_faces.size() - 1;
            for (const auto halfEdge : builder.getHalfEdgeIndicesOfFace(face)) {
                const IndexType vertex = builder.m_halfEdges[halfEdge].m_endVertex;
                if (vertexMapping.count(vertex) == 0) {
                    m_vertices.push_back(points[vertex]);
                    vertexMapping[vertex] = m_vertices.size() - 1;
                }
            }
        }
        for (std::size_t i = 0; i < builder.m_halfEdges.size(); ++i) {
            const auto& halfEdge = builder.m_halfEdges[i];
            if (halfEdge.isDisabled())
                continue;
            m_halfEdges.push_back({static_cast<IndexType>(halfEdge.m_endVertex),
                                   static_cast<IndexType>(halfEdge.m_opp),
                                   static_cast<IndexType>(halfEdge.m_face),
                                   static_cast<IndexType>(halfEdge.m_next)});
            halfEdgeMapping[i] = m_halfEdges.size() - 1;
        }
        for (auto& face : m_faces)
            face.m_halfEdgeIndex = halfEdgeMapping[face.m_halfEdgeIndex];
        for (auto& halfEdge : m_halfEdges) {
            halfEdge.m_face = faceMapping[halfEdge.m_face];
            halfEdge.m_opp = halfEdgeMapping[halfEdge.m_opp];
            halfEdge.m_next = halfEdgeMapping[halfEdge.m_next];
            halfEdge.m_endVertex = vertexMapping[halfEdge.m_endVertex];
        }
    }
};

} // namespace quickhull
