#include "render/quickhull/QuickHull.h"

#include "render/quickhull/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace quickhull {

namespace {

// The 15 pairs of the six extreme points, in the order (0,1), (0,2), ..., (4,5).
constexpr std::array<std::array<int, 2>, 15> kExtremePairs = {{
    {0, 1},
    {0, 2},
    {0, 3},
    {0, 4},
    {0, 5},
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 5},
    {2, 3},
    {2, 4},
    {2, 5},
    {3, 4},
    {3, 5},
    {4, 5},
}};

} // namespace

// ---- entry points ----

template <typename T>
HalfEdgeMesh<T, IndexType> QuickHull<T>::getConvexHullAsMesh(const T* vertexData, std::size_t count,
                                                             bool windingFlag, T epsilon)
{
    const VertexDataSource<T> points(reinterpret_cast<const Vector3<T>*>(vertexData), count);
    buildMesh(points, windingFlag, false, epsilon);
    return HalfEdgeMesh<T, IndexType>(m_mesh, m_vertexData);
}

template <typename T>
ConvexHull<T> QuickHull<T>::getConvexHull(const VertexDataSource<T>& points, bool windingFlag,
                                          bool useInputIndices, T epsilon)
{
    buildMesh(points, windingFlag, useInputIndices, epsilon);
    return ConvexHull<T>(m_mesh, m_vertexData, windingFlag, useInputIndices);
}

template <typename T>
ConvexHull<T> QuickHull<T>::getConvexHull(const std::vector<Vector3<T>>& points, bool windingFlag,
                                          bool useInputIndices, T epsilon)
{
    return getConvexHull(VertexDataSource<T>(points), windingFlag, useInputIndices, epsilon);
}

template <typename T>
ConvexHull<T> QuickHull<T>::getConvexHull(const Vector3<T>* points, std::size_t count,
                                          bool windingFlag, bool useInputIndices, T epsilon)
{
    return getConvexHull(VertexDataSource<T>(points, count), windingFlag, useInputIndices, epsilon);
}

template <typename T>
ConvexHull<T> QuickHull<T>::getConvexHull(const T* vertexData, std::size_t count, bool windingFlag,
                                          bool useInputIndices, T epsilon)
{
    return getConvexHull(reinterpret_cast<const Vector3<T>*>(vertexData), count, windingFlag,
                         useInputIndices, epsilon);
}

// ---- set-up ----

template <typename T>
void QuickHull<T>::buildMesh(const VertexDataSource<T>& points, bool, bool, T epsilon)
{
    if (points.size() == 0) {
        m_mesh = MeshBuilder<T>();
        return;
    }
    m_vertexData = points;
    m_extremeValues = getExtremeValues();
    m_scale = getScale(m_extremeValues);
    m_epsilon = epsilon * m_scale;
    m_epsilonSquared = m_epsilon * m_epsilon;
    m_diagnostics = DiagnosticsData();
    m_planar = false;
    createConvexHalfEdgeMesh();
    if (m_planar) {
        // The extra point above the flat cloud leaves the result: its corners go to point 0.
        const IndexType extraPointIndex = m_planarPointCloudTemp.size() - 1;
        for (auto& halfEdge : m_mesh.m_halfEdges) {
            if (halfEdge.m_endVertex == extraPointIndex)
                halfEdge.m_endVertex = 0;
        }
        m_vertexData = points;
        m_planarPointCloudTemp.clear();
    }
}

template <typename T> std::array<IndexType, 6> QuickHull<T>::getExtremeValues() const
{
    std::array<IndexType, 6> extremes{};
    std::array<T, 6> values = {m_vertexData[0].x, m_vertexData[0].x, m_vertexData[0].y,
                               m_vertexData[0].y, m_vertexData[0].z, m_vertexData[0].z};
    for (IndexType i = 1; i < m_vertexData.size(); ++i) {
        const Vector3<T>& p = m_vertexData[i];
        const std::array<T, 3> coordinates = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            const T v = coordinates[axis];
            if (v > values[2 * axis]) {
                values[2 * axis] = v;
                extremes[2 * axis] = i;
            } else if (v < values[2 * axis + 1]) {
                values[2 * axis + 1] = v;
                extremes[2 * axis + 1] = i;
            }
        }
    }
    return extremes;
}

template <typename T> T QuickHull<T>::getScale(const std::array<IndexType, 6>& extremeValues) const
{
    T scale = 0;
    for (int i = 0; i < 6; ++i) {
        const Vector3<T>& p = m_vertexData[extremeValues[i]];
        const T value = i < 2 ? p.x : (i < 4 ? p.y : p.z);
        scale = std::max(scale, std::abs(value));
    }
    return scale;
}

template <typename T> MeshBuilder<T> QuickHull<T>::getInitialTetrahedron()
{
    const IndexType count = m_vertexData.size();
    if (count <= 4) {
        // Fewer than four points repeat the last one, so every corner is a valid index.
        std::array<IndexType, 4> v;
        for (IndexType k = 0; k < 4; ++k)
            v[k] = std::min(k, count - 1);
        const Vector3<T> n = mathutils::getTriangleNormal(m_vertexData[v[0]], m_vertexData[v[1]],
                                                          m_vertexData[v[2]]);
        const Plane<T> basePlane(n, m_vertexData[v[0]]);
        if (basePlane.isPointOnPositiveSide(m_vertexData[v[3]]))
            std::swap(v[0], v[1]);
        return MeshBuilder<T>(v[0], v[1], v[2], v[3]);
    }

    // The two extreme points farthest apart.
    T maxDistance = m_epsilonSquared;
    std::array<IndexType, 2> pair = {0, 0};
    bool found = false;
    for (const auto& candidate : kExtremePairs) {
        const IndexType a = m_extremeValues[candidate[0]];
        const IndexType b = m_extremeValues[candidate[1]];
        const T d = m_vertexData[a].getSquaredDistanceTo(m_vertexData[b]);
        if (d > maxDistance) {
            maxDistance = d;
            pair = {a, b};
            found = true;
        }
    }
    if (!found)
        return MeshBuilder<T>(0, 1, 2, 3);

    // The point farthest from the line through them.
    const Ray<T> line(m_vertexData[pair[0]], m_vertexData[pair[1]] - m_vertexData[pair[0]]);
    maxDistance = m_epsilonSquared;
    IndexType third = kDisabledIndex;
    for (IndexType i = 0; i < count; ++i) {
        const T d = mathutils::getSquaredDistanceBetweenPointAndRay(m_vertexData[i], line);
        if (d > maxDistance) {
            maxDistance = d;
            third = i;
        }
    }
    if (third == kDisabledIndex) {
        // A line: the first points that differ from those chosen, or the first chosen again.
        const Vector3<T>& p1 = m_vertexData[pair[0]];
        const Vector3<T>& p2 = m_vertexData[pair[1]];
        auto firstDiffering = [&](auto differs) {
            for (IndexType i = 0; i < count; ++i) {
                if (differs(m_vertexData[i]))
                    return i;
            }
            return pair[0];
        };
        const IndexType c = firstDiffering([&](const Vector3<T>& p) { return p != p1 && p != p2; });
        const Vector3<T>& p3 = m_vertexData[c];
        const IndexType d =
            firstDiffering([&](const Vector3<T>& p) { return p != p1 && p != p2 && p != p3; });
        return MeshBuilder<T>(pair[0], pair[1], c, d);
    }

    // The point farthest from the base plane; none for a flat cloud.
    std::array<IndexType, 3> base = {pair[0], pair[1], third};
    const Vector3<T> n = mathutils::getTriangleNormal(m_vertexData[base[0]], m_vertexData[base[1]],
                                                      m_vertexData[base[2]]);
    const Plane<T> basePlane(n, m_vertexData[base[0]]);
    maxDistance = m_epsilon;
    IndexType apex = 0;
    found = false;
    for (IndexType i = 0; i < count; ++i) {
        const T d = std::abs(mathutils::getSignedDistanceToPlane(m_vertexData[i], basePlane));
        if (d > maxDistance) {
            maxDistance = d;
            apex = i;
            found = true;
        }
    }
    if (!found) {
        m_planar = true;
        const Vector3<T> baseNormal = mathutils::getTriangleNormal(
            m_vertexData[base[1]], m_vertexData[base[2]], m_vertexData[base[0]]);
        m_planarPointCloudTemp.assign(m_vertexData.begin(), m_vertexData.end());
        m_planarPointCloudTemp.push_back(m_vertexData[0] + baseNormal);
        apex = m_planarPointCloudTemp.size() - 1;
        m_vertexData = VertexDataSource<T>(m_planarPointCloudTemp);
    }
    if (basePlane.isPointOnPositiveSide(m_vertexData[apex]))
        std::swap(base[0], base[1]);
    return getSeededTetrahedron(base, apex);
}

template <typename T>
MeshBuilder<T> QuickHull<T>::getSeededTetrahedron(std::array<IndexType, 3> base, IndexType apex)
{
    MeshBuilder<T> mesh(base[0], base[1], base[2], apex);
    for (auto& face : mesh.m_faces) {
        const std::array<IndexType, 3> v = mesh.getVertexIndicesOfFace(face);
        const Vector3<T> normal = mathutils::getTriangleNormal(
            m_vertexData[v[0]], m_vertexData[v[1]], m_vertexData[v[2]]);
        face.m_P = Plane<T>(normal, m_vertexData[v[0]]);
    }
    // The extra point of a flat cloud is not assigned.
    const IndexType inputCount = m_planar ? m_vertexData.size() - 1 : m_vertexData.size();
    for (IndexType i = 0; i < inputCount; ++i) {
        for (auto& face : mesh.m_faces) {
            if (addPointToFace(face, i))
                break;
        }
    }
    return mesh;
}

template <typename T>
bool QuickHull<T>::addPointToFace(typename MeshBuilder<T>::Face& face, IndexType pointIndex)
{
    const T d = mathutils::getSignedDistanceToPlane(m_vertexData[pointIndex], face.m_P);
    if (!(d > 0) || !(d * d > m_epsilonSquared * face.m_P.m_sqrNLength))
        return false;
    if (!face.m_pointsOnPositiveSide)
        face.m_pointsOnPositiveSide = getIndexVectorFromPool();
    face.m_pointsOnPositiveSide->push_back(pointIndex);
    if (d > face.m_mostDistantPointDist) {
        face.m_mostDistantPointDist = d;
        face.m_mostDistantPoint = pointIndex;
    }
    return true;
}

// ---- extrusion ----

template <typename T> void QuickHull<T>::createConvexHalfEdgeMesh()
{
    m_faceList.clear();
    m_mesh = getInitialTetrahedron();
    for (IndexType f = 0; f < 4; ++f) {
        auto& face = m_mesh.m_faces[f];
        if (face.m_pointsOnPositiveSide && !face.m_pointsOnPositiveSide->empty()) {
            m_faceList.push_back(f);
            face.m_inFaceStack = 1;
        }
    }
    IndexType iteration = 0;
    while (!m_faceList.empty()) {
        ++iteration;
        if (iteration == kDisabledIndex)
            iteration = 0;
        const IndexType top = m_faceList.front();
        m_faceList.pop_front();
        auto& face = m_mesh.m_faces[top];
        face.m_inFaceStack = 0;
        if (!face.m_pointsOnPositiveSide || face.isDisabled())
            continue;
        extrudeFace(top, iteration);
    }
    m_indexVectorPool.clear();
}

template <typename T> bool QuickHull<T>::extrudeFace(IndexType faceIndex, IndexType iteration)
{
    const IndexType activePointIndex = m_mesh.m_faces[faceIndex].m_mostDistantPoint;
    const Vector3<T> activePoint = m_vertexData[activePointIndex];
    findVisibleFaces(faceIndex, activePoint, iteration);
    if (!reorderHorizonEdges(m_horizonEdges)) {
        ++m_diagnostics.m_failedHorizonEdges;
        std::cerr << "Failed to solve horizon edge." << std::endl;
        dropActivePoint(faceIndex, activePointIndex);
        return false;
    }
    recycleVisibleFaces();
    addExtrusionFaces(activePointIndex);
    reassignOutsidePoints(activePointIndex);
    for (const IndexType newFace : m_newFaceIndices) {
        auto& face = m_mesh.m_faces[newFace];
        if (face.m_pointsOnPositiveSide && !face.m_inFaceStack) {
            m_faceList.push_back(newFace);
            face.m_inFaceStack = 1;
        }
    }
    return true;
}

template <typename T>
void QuickHull<T>::findVisibleFaces(IndexType faceIndex, const Vector3<T>& activePoint,
                                    IndexType iteration)
{
    m_visibleFaces.clear();
    m_horizonEdges.clear();
    m_possiblyVisibleFaces.clear();
    m_possiblyVisibleFaces.push_back({faceIndex, kDisabledIndex});
    while (!m_possiblyVisibleFaces.empty()) {
        const FaceData candidate = m_possiblyVisibleFaces.back();
        m_possiblyVisibleFaces.pop_back();
        auto& face = m_mesh.m_faces[candidate.m_faceIndex];
        if (face.m_visibilityCheckedOnIteration == iteration) {
            if (face.m_isVisibleFaceOnCurrentIteration)
                continue;
        } else {
            face.m_visibilityCheckedOnIteration = iteration;
            if (mathutils::getSignedDistanceToPlane(activePoint, face.m_P) > 0) {
                face.m_isVisibleFaceOnCurrentIteration = 1;
                face.m_horizonEdgesOnCurrentIteration = 0;
                m_visibleFaces.push_back(candidate.m_faceIndex);
                for (const IndexType halfEdge : m_mesh.getHalfEdgeIndicesOfFace(face)) {
                    const IndexType opposite = m_mesh.m_halfEdges[halfEdge].m_opp;
                    if (opposite != candidate.m_enteredFromHalfEdge)
                        m_possiblyVisibleFaces.push_back(
                            {m_mesh.m_halfEdges[opposite].m_face, halfEdge});
                }
                continue;
            }
        }
        // Not visible: the half-edge it was reached through lies on the horizon.
        face.m_isVisibleFaceOnCurrentIteration = 0;
        const IndexType entered = candidate.m_enteredFromHalfEdge;
        if (entered == kDisabledIndex)
            continue;
        m_horizonEdges.push_back(entered);
        auto& visibleFace = m_mesh.m_faces[m_mesh.m_halfEdges[entered].m_face];
        const std::array<IndexType, 3> halfEdges = m_mesh.getHalfEdgeIndicesOfFace(visibleFace);
        const int position = halfEdges[0] == entered ? 0 : (halfEdges[1] == entered ? 1 : 2);
        visibleFace.m_horizonEdgesOnCurrentIteration |= (1 << position);
    }
}

template <typename T>
void QuickHull<T>::dropActivePoint(IndexType faceIndex, IndexType activePointIndex)
{
    auto& points = m_mesh.m_faces[faceIndex].m_pointsOnPositiveSide;
    const auto found = std::find(points->begin(), points->end(), activePointIndex);
    if (found != points->end())
        points->erase(found);
    if (points->empty())
        reclaimToIndexVectorPool(points);
}

template <typename T> void QuickHull<T>::recycleVisibleFaces()
{
    const IndexType wanted = m_horizonEdges.size() * 2;
    m_newHalfEdgeIndices.clear();
    m_disabledFacePointVectors.clear();
    for (const IndexType faceIndex : m_visibleFaces) {
        auto& face = m_mesh.m_faces[faceIndex];
        const std::array<IndexType, 3> halfEdges = m_mesh.getHalfEdgeIndicesOfFace(face);
        for (int j = 0; j < 3; ++j) {
            if (face.m_horizonEdgesOnCurrentIteration & (1 << j))
                continue;
            if (m_newHalfEdgeIndices.size() < wanted)
                m_newHalfEdgeIndices.push_back(halfEdges[j]);
            else
                m_mesh.disableHalfEdge(halfEdges[j]);
        }
        std::unique_ptr<std::vector<IndexType>> outside = m_mesh.disableFace(faceIndex);
        if (outside)
            m_disabledFacePointVectors.push_back(std::move(outside));
    }
    while (m_newHalfEdgeIndices.size() < wanted)
        m_newHalfEdgeIndices.push_back(m_mesh.addHalfEdge());
}

template <typename T> void QuickHull<T>::addExtrusionFaces(IndexType activePointIndex)
{
    const IndexType horizonCount = m_horizonEdges.size();
    const Vector3<T> activePoint = m_vertexData[activePointIndex];
    m_newFaceIndices.clear();
    for (IndexType i = 0; i < horizonCount; ++i) {
        const IndexType ab = m_horizonEdges[i];
        const std::array<IndexType, 2> ends =
            m_mesh.getVertexIndicesOfHalfEdge(m_mesh.m_halfEdges[ab]);
        const IndexType a = ends[0];
        const IndexType b = ends[1];
        const IndexType newFace = m_mesh.addFace();
        m_newFaceIndices.push_back(newFace);
        const IndexType ca = m_newHalfEdgeIndices[2 * i];
        const IndexType bc = m_newHalfEdgeIndices[2 * i + 1];
        auto& halfEdges = m_mesh.m_halfEdges;
        halfEdges[ab].m_next = bc;
        halfEdges[bc].m_next = ca;
        halfEdges[ca].m_next = ab;
        halfEdges[ab].m_face = newFace;
        halfEdges[bc].m_face = newFace;
        halfEdges[ca].m_face = newFace;
        halfEdges[ca].m_endVertex = a;
        halfEdges[bc].m_endVertex = activePointIndex;
        halfEdges[ca].m_opp = m_newHalfEdgeIndices[i > 0 ? 2 * i - 1 : 2 * horizonCount - 1];
        halfEdges[bc].m_opp = m_newHalfEdgeIndices[(2 * i + 2) % (2 * horizonCount)];
        auto& face = m_mesh.m_faces[newFace];
        face.m_P =
            Plane<T>(mathutils::getTriangleNormal(m_vertexData[a], m_vertexData[b], activePoint),
                     activePoint);
        face.m_he = ab;
    }
}

template <typename T> void QuickHull<T>::reassignOutsidePoints(IndexType activePointIndex)
{
    for (auto& points : m_disabledFacePointVectors) {
        for (const IndexType point : *points) {
            if (point == activePointIndex)
                continue;
            for (const IndexType newFace : m_newFaceIndices) {
                if (addPointToFace(m_mesh.m_faces[newFace], point))
                    break;
            }
        }
        reclaimToIndexVectorPool(points);
    }
    m_disabledFacePointVectors.clear();
}

template <typename T> bool QuickHull<T>::reorderHorizonEdges(std::vector<IndexType>& horizonEdges)
{
    const IndexType count = horizonEdges.size();
    for (IndexType i = 0; i + 1 < count; ++i) {
        const IndexType endVertex = m_mesh.m_halfEdges[horizonEdges[i]].m_endVertex;
        bool foundNext = false;
        for (IndexType j = i + 1; j < count; ++j) {
            const IndexType opposite = m_mesh.m_halfEdges[horizonEdges[j]].m_opp;
            if (m_mesh.m_halfEdges[opposite].m_endVertex == endVertex) {
                std::swap(horizonEdges[i + 1], horizonEdges[j]);
                foundNext = true;
                break;
            }
        }
        if (!foundNext)
            return false;
    }
    return true;
}

// ---- outside-set pool ----

template <typename T> std::unique_ptr<std::vector<IndexType>> QuickHull<T>::getIndexVectorFromPool()
{
    std::unique_ptr<std::vector<IndexType>> list = m_indexVectorPool.get();
    list->clear();
    return list;
}

template <typename T>
void QuickHull<T>::reclaimToIndexVectorPool(std::unique_ptr<std::vector<IndexType>>& list)
{
    // Very large lists of the first extrusions are freed rather than kept.
    if ((list->size() + 1) * 128 < list->capacity()) {
        list.reset();
        return;
    }
    m_indexVectorPool.reclaim(list);
}

template class QuickHull<float>;
template class QuickHull<double>;

} // namespace quickhull
