#include "mathsim/InteractiveMesh.h"

#include <algorithm>

InteractiveMesh::InteractiveMesh() = default;

InteractiveMesh::~InteractiveMesh() = default;

void InteractiveMesh::Initialize()
{
    m_AnimationSwitch = 0;
    ResetUpdatePriority();
    m_DeformedAtCurrentFrame = false;
    m_DeformedAtLastFrame = false;
    SetHalfThickness(0.0f);
}

bool InteractiveMesh::Create(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                             const unsigned* indices, unsigned threads)
{
    if (!Mesh::Create(vertexCount, positions, triangleCount, indices, threads))
        return false;
    ConstructMeshTopologyInfo();
    return true;
}

void InteractiveMesh::CreateAdditional(unsigned threads)
{
    m_Threads = std::max(1u, threads);
    Mesh::CreateAdditional();
    ConstructMeshTopologyInfo();
    m_TriangleHalfThickness.resize(GetTriangleCount(), 0.0f);
    m_VertexHalfThickness.resize(GetVertexCount(), 0.0f);
}

void InteractiveMesh::SetHalfThickness(float halfThickness)
{
    m_TriangleHalfThickness.assign(GetTriangleCount(), halfThickness);
    m_VertexHalfThickness.assign(GetVertexCount(), halfThickness);
}

void InteractiveMesh::ResetUpdatePriority()
{
    m_UpdateRank = 0;
    m_UpdateDistance = kNoUpdateDistance;
}

void InteractiveMesh::UpdatePosition(const vec3* from, const vec3* to, float w)
{
    for (std::size_t i = 0; i < m_Positions.size(); ++i)
        m_Positions[i] = vec3::interpolate(from[i], to[i], w);
}

void InteractiveMesh::DoAfterPositionUpdate(float /*dt*/, unsigned rank, float distance)
{
    m_UpdateRank = rank;
    m_UpdateDistance = distance;
    ComputeNormal();
    MakeDirtyNormalVBO();
}

void InteractiveMesh::UpdateNormalsAround(const std::vector<unsigned>& vertices)
{
    if (!m_HasTopology || m_VertexToTriangle.size() != m_Positions.size()) {
        ComputeNormal();
        return;
    }
    std::vector<unsigned> triangles;
    for (unsigned v : vertices) {
        if (v < m_VertexToTriangle.size())
            triangles.insert(triangles.end(), m_VertexToTriangle[v].begin(),
                             m_VertexToTriangle[v].end());
    }
    std::sort(triangles.begin(), triangles.end());
    triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
    std::vector<unsigned> corners;
    for (unsigned t : triangles) {
        ComputeFaceNormal(t);
        corners.insert(corners.end(), &m_Indices[3 * std::size_t(t)],
                       &m_Indices[3 * std::size_t(t)] + 3);
    }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    for (unsigned v : corners)
        ComputeVertexNormal(v);
}

void InteractiveMesh::UpdateNormalOnVertices(const std::vector<unsigned>& vertices)
{
    UpdateNormalsAround(vertices);
}

void InteractiveMesh::UpdateNormalOnVertexSet(const std::set<unsigned>& vertices)
{
    UpdateNormalsAround(std::vector<unsigned>(vertices.begin(), vertices.end()));
}

void InteractiveMesh::ComputeVertexAdjacentNormal(unsigned vertex)
{
    UpdateNormalsAround(std::vector<unsigned>(1, vertex));
}

int InteractiveMesh::GetConnectedVertexIndex(unsigned edge, unsigned vertex) const
{
    if (edge >= m_Edges.size())
        return -1;
    const MeshEdge& e = m_Edges[edge];
    if (e.vertex[0] == vertex)
        return int(e.vertex[1]);
    if (e.vertex[1] == vertex)
        return int(e.vertex[0]);
    return -1;
}

int InteractiveMesh::GetTheOtherVertex(unsigned triangle, unsigned edge) const
{
    if (!IsValidTriangle(triangle) || edge >= m_Edges.size())
        return -1;
    const MeshEdge& e = m_Edges[edge];
    const unsigned* c = &m_Indices[3 * std::size_t(triangle)];
    bool onEdge[3];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        onEdge[k] = c[k] == e.vertex[0] || c[k] == e.vertex[1];
        count += onEdge[k];
    }
    if (count != 2)
        return -1;
    for (int k = 0; k < 3; ++k) {
        if (!onEdge[k])
            return int(c[k]);
    }
    return -1;
}

bool InteractiveMesh::GetTheOtherEdges(unsigned triangle, unsigned edge, unsigned& first,
                                       unsigned& second) const
{
    if (!IsValidTriangle(triangle) || m_TriangleToEdge.size() != m_Indices.size())
        return false;
    const unsigned* slots = &m_TriangleToEdge[3 * std::size_t(triangle)];
    for (int k = 0; k < 3; ++k) {
        if (slots[k] != edge)
            continue;
        first = k == 0 ? slots[1] : slots[0];
        second = k == 2 ? slots[1] : slots[2];
        return true;
    }
    return false;
}
