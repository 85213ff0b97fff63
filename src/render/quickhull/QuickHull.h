#pragma once
// The convex hull of a 3D point cloud by the Quickhull algorithm: an initial tetrahedron,
// outside sets of points per face, repeated extrusion to the farthest outside point over
// the horizon of the faces it sees, no face merging (every face a triangle). One object per
// computation; instantiated for float and double (QuickHull.cpp).
//
// Degenerate clouds give degenerate results: one point or a line give a flat tetrahedron of
// valid point indices, a flat cloud a closed hull of zero volume.

#include "render/quickhull/ConvexHull.h"
#include "render/quickhull/HalfEdgeMesh.h"
#include "render/quickhull/MeshBuilder.h"
#include "render/quickhull/Pool.h"
#include "render/quickhull/VertexDataSource.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

namespace quickhull {

struct DiagnosticsData {
    // Horizons that did not close (numerical trouble); each cost one outside point.
    std::size_t m_failedHorizonEdges = 0;
};

template <typename T> class QuickHull {
  public:
    // The default tolerance, scaled by the cloud's distance from the origin: 0.0001 for float,
    // 1e-7 for double.
    static constexpr T Epsilon = std::is_same<T, float>::value ? T(0.0001f) : T(1e-7);

    // The half-edge form over count points of x, y, z values; the winding flag is ignored.
    HalfEdgeMesh<T, IndexType> getConvexHullAsMesh(const T* vertexData, std::size_t count,
                                                   bool windingFlag, T epsilon = Epsilon);
    // The index-buffer form; the winding flag makes the triangles run clockwise as seen
    // from outside, useInputIndices keeps the indices of the given points.
    ConvexHull<T> getConvexHull(const VertexDataSource<T>& points, bool windingFlag,
                                bool useInputIndices, T epsilon = Epsilon);
    ConvexHull<T> getConvexHull(const std::vector<Vector3<T>>& points, bool windingFlag,
                                bool useInputIndices, T epsilon = Epsilon);
    ConvexHull<T> getConvexHull(const Vector3<T>* points, std::size_t count, bool windingFlag,
                                bool useInputIndices, T epsilon = Epsilon);
    ConvexHull<T> getConvexHull(const T* vertexData, std::size_t count, bool windingFlag,
                                bool useInputIndices, T epsilon = Epsilon);

    const DiagnosticsData& getDiagnostics() const { return m_diagnostics; }

  private:
    struct FaceData {
        IndexType m_faceIndex;
        // The half-edge through which the face was reached; kDisabledIndex for none.
        IndexType m_enteredFromHalfEdge;
    };

    void buildMesh(const VertexDataSource<T>& points, bool windingFlag, bool useInputIndices,
                   T epsilon);
    std::array<IndexType, 6> getExtremeValues() const;
    T getScale(const std::array<IndexType, 6>& extremeValues) const;
    MeshBuilder<T> getInitialTetrahedron();
    // The tetrahedron of the given corners with its face planes and the points assigned.
    MeshBuilder<T> getSeededTetrahedron(std::array<IndexType, 3> base, IndexType apex);
    void createConvexHalfEdgeMesh();
    // One extrusion to the farthest point of the face; false when its horizon did not close.
    bool extrudeFace(IndexType faceIndex, IndexType iteration);
    void findVisibleFaces(IndexType faceIndex, const Vector3<T>& activePoint, IndexType iteration);
    void dropActivePoint(IndexType faceIndex, IndexType activePointIndex);
    void recycleVisibleFaces();
    void addExtrusionFaces(IndexType activePointIndex);
    void reassignOutsidePoints(IndexType activePointIndex);
    bool addPointToFace(typename MeshBuilder<T>::Face& face, IndexType pointIndex);
    bool reorderHorizonEdges(std::vector<IndexType>& horizonEdges);
    std::unique_ptr<std::vector<IndexType>> getIndexVectorFromPool();
    void reclaimToIndexVectorPool(std::unique_ptr<std::vector<IndexType>>& list);

    T m_epsilon = 0;
    T m_epsilonSquared = 0;
    T m_scale = 0;
    bool m_planar = false;
    std::vector<Vector3<T>> m_planarPointCloudTemp;
    VertexDataSource<T> m_vertexData;
    MeshBuilder<T> m_mesh;
    std::array<IndexType, 6> m_extremeValues{};
    DiagnosticsData m_diagnostics;

    // Scratch lists of one extrusion.
    std::deque<IndexType> m_faceList;
    std::vector<IndexType> m_newFaceIndices;
    std::vector<IndexType> m_newHalfEdgeIndices;
    std::vector<IndexType> m_visibleFaces;
    std::vector<IndexType> m_horizonEdges;
    std::vector<FaceData> m_possiblyVisibleFaces;
    std::vector<std::unique_ptr<std::vector<IndexType>>> m_disabledFacePointVectors;
    Pool<std::vector<IndexType>> m_indexVectorPool;
};

extern template class QuickHull<float>;
extern template class QuickHull<double>;

} // namespace quickhull
