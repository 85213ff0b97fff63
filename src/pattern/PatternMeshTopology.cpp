#include "pattern/Pattern.h"

#include "core/system/Assertion.h"

namespace Tessaline {

namespace {

constexpr const char* kMeshTopologySourceFile = "Source/PatternEditor/PatternMeshTopology";
constexpr int kMeshTopologyMissingEdgeLine = 41;
// Buckets per triangle and the room each bucket starts with in the 3D triangle grid.
constexpr unsigned kTopologyVoxelBucketsPerTriangle = 2;
constexpr unsigned kTopologyVoxelChunk = 20;

} // namespace

void Pattern::ConstructMeshTopologyInfo()
{
    std::vector<std::vector<uint32_t>>& edgeTriangles = m_MeshTopologyLists[0];
    std::vector<std::vector<uint32_t>>& triangleEdges = m_MeshTopologyLists[1];
    CreateEdgeHashTableAndEdgeToTriangleInfo(m_MeshTopologyTable, edgeTriangles, false);

    const unsigned vertexCount = GetVertexCount3D();
    const unsigned triangleCount = GetTriangleCount3D();
    const unsigned* corners = GetTriangleToVertexIndex3D();
    triangleEdges.assign(corners ? triangleCount : 0u, std::vector<uint32_t>(3, 0u));
    for (std::size_t t = 0; t < triangleEdges.size(); ++t) {
        const unsigned* triangle = corners + 3 * t;
        for (int side = 0; side < 3; ++side) {
            ElementInfo edge;
            const bool found =
                m_MeshTopologyTable.Find(triangle[side], triangle[(side + 1) % 3], edge);
            tsAssert(found, kMeshTopologySourceFile, kMeshTopologyMissingEdgeLine);
            if (found)
                triangleEdges[t][std::size_t(side)] = edge.index;
        }
    }

    ConstructCutLineVertexToTriangle();

    m_TriangleVoxel.Clear();
    if (corners)
        m_TriangleVoxel.Create(kTopologyVoxelBucketsPerTriangle * triangleCount,
                               kTopologyVoxelChunk, vertexCount, triangleCount,
                               GetPosition3DArray(), corners, 0.0f);
}

void Pattern::ConstructCutLineVertexToTriangle()
{
    std::vector<std::vector<uint32_t>>& vertexTriangles = m_MeshTopologyLists[2];
    if (!vertexTriangles.empty())
        return;
    const unsigned vertexCount = GetVertexCount3D();
    const unsigned triangleCount = GetTriangleCount3D();
    const unsigned* corners = GetTriangleToVertexIndex3D();
    vertexTriangles.resize(vertexCount);
    if (!corners)
        return;
    for (unsigned t = 0; t < triangleCount; ++t)
        for (int corner = 0; corner < 3; ++corner) {
            const unsigned vertex = corners[3 * t + unsigned(corner)];
            if (vertex < vertexCount)
                vertexTriangles[vertex].push_back(t);
        }
}

} // namespace Tessaline
