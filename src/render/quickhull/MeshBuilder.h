#pragma once
// The working half-edge mesh of the convex hull computation. Faces and half-edges keep their
// slots when they are disabled; the free slots are reused from the end of their lists. Every
// face is a triangle of three half-edges.

#include "render/quickhull/Plane.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace quickhull {

using IndexType = std::size_t;
constexpr IndexType kDisabledIndex = std::numeric_limits<IndexType>::max();

template <typename T> class MeshBuilder {
  public:
    struct HalfEdge {
        IndexType m_endVertex = 0;
        IndexType m_opp = 0;
        IndexType m_face = 0;
        IndexType m_next = 0;

        void disable() { m_endVertex = kDisabledIndex; }
        bool isDisabled() const { return m_endVertex == kDisabledIndex; }
    };

    struct Face {
        IndexType m_he = kDisabledIndex;
        Plane<T> m_P;
        T m_mostDistantPointDist = 0;
        IndexType m_mostDistantPoint = 0;
        IndexType m_visibilityCheckedOnIteration = 0;
        std::uint8_t m_isVisibleFaceOnCurrentIteration : 1;
        std::uint8_t m_inFaceStack : 1;
        // Bit j: the face's j-th half-edge is on the horizon in the current iteration.
        std::uint8_t m_horizonEdgesOnCurrentIteration : 3;
        std::unique_ptr<std::vector<IndexType>> m_pointsOnPositiveSide;

        Face()
            : m_isVisibleFaceOnCurrentIteration(0), m_inFaceStack(0),
              m_horizonEdgesOnCurrentIteration(0)
        {
        }
        void disable() { m_he = kDisabledIndex; }
        bool isDisabled() const { return m_he == kDisabledIndex; }
    };

    std::vector<Face> m_faces;
    std::vector<HalfEdge> m_halfEdges;
    std::vector<IndexType> m_disabledFaces;
    std::vector<IndexType> m_disabledHalfEdges;

    MeshBuilder() = default;
    // The tetrahedron a, b, c, d: faces ABC, ACD, BAD, CBD, three half-edges each.
    MeshBuilder(IndexType a, IndexType b, IndexType c, IndexType d) { setup(a, b, c, d); }

    void setup(IndexType a, IndexType b, IndexType c, IndexType d)
    {
        m_faces.clear();
        m_halfEdges.clear();
        m_disabledFaces.clear();
        m_disabledHalfEdges.clear();
        // End vertex, opposite, face, next, in the order of the table of runs A->B, B->C, ...
        const std::array<HalfEdge, 12> halfEdges = {{
            {b, 6, 0, 1},
            {c, 9, 0, 2},
            {a, 3, 0, 0},
            {c, 2, 1, 4},
            {d, 11, 1, 5},
            {a, 7, 1, 3},
            {a, 0, 2, 7},
            {d, 5, 2, 8},
            {b, 10, 2, 6},
            {b, 1, 3, 10},
            {d, 8, 3, 11},
            {c, 4, 3, 9},
        }};
        m_halfEdges.assign(halfEdges.begin(), halfEdges.end());
        m_faces.resize(4);
        for (IndexType f = 0; f < 4; ++f)
            m_faces[f].m_he = 3 * f;
    }

    IndexType addFace()
    {
        if (!m_disabledFaces.empty()) {
            const IndexType index = m_disabledFaces.back();
            m_disabledFaces.pop_back();
            m_faces[index].m_mostDistantPointDist = 0;
            return index;
        }
        m_faces.emplace_back();
        return m_faces.size() - 1;
    }

    IndexType addHalfEdge()
    {
        if (!m_disabledHalfEdges.empty()) {
            const IndexType index = m_disabledHalfEdges.back();
            m_disabledHalfEdges.pop_back();
            return index;
        }
        m_halfEdges.emplace_back();
        return m_halfEdges.size() - 1;
    }

    // Disables the face and hands over its outside set.
    std::unique_ptr<std::vector<IndexType>> disableFace(IndexType faceIndex)
    {
        Face& face = m_faces[faceIndex];
        face.disable();
        m_disabledFaces.push_back(faceIndex);
        return std::move(face.m_pointsOnPositiveSide);
    }

    void disableHalfEdge(IndexType index)
    {
        m_halfEdges[index].disable();
        m_disabledHalfEdges.push_back(index);
    }

    std::array<IndexType, 3> getHalfEdgeIndicesOfFace(const Face& face) const
    {
        const IndexType first = face.m_he;
        const IndexType second = m_halfEdges[first].m_next;
        return {first, second, m_halfEdges[second].m_next};
    }

    std::array<IndexType, 3> getVertexIndicesOfFace(const Face& face) const
    {
        const std::array<IndexType, 3> halfEdges = getHalfEdgeIndicesOfFace(face);
        return {m_halfEdges[halfEdges[0]].m_endVertex, m_halfEdges[halfEdges[1]].m_endVertex,
                m_halfEdges[halfEdges[2]].m_endVertex};
    }

    // (start, end) of the half-edge.
    std::array<IndexType, 2> getVertexIndicesOfHalfEdge(const HalfEdge& halfEdge) const
    {
        return {m_halfEdges[halfEdge.m_opp].m_endVertex, halfEdge.m_endVertex};
    }
};

} // namespace quickhull
