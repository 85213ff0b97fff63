#include "mathsim/Mesh.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat4.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Keys of the mesh record, in the order they are written.
constexpr const char* kVertexCount = "uiVertexCount";
constexpr const char* kPositions = "baPosition";
constexpr const char* kTriangleCount = "uiTriangleCount";
constexpr const char* kIndices = "baTriangleIndex";
constexpr const char* kCollidable = "bCollidable";

template <typename T> std::vector<char> Pack(const std::vector<T>& values)
{
    std::vector<char> bytes(values.size() * sizeof(T));
    if (!bytes.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

template <typename T>
bool Unpack(const std::vector<char>& bytes, std::size_t count, std::vector<T>& values)
{
    if (bytes.size() != count * sizeof(T))
        return false;
    values.resize(count);
    if (!bytes.empty())
        std::memcpy(values.data(), bytes.data(), bytes.size());
    return true;
}

} // namespace

namespace {

// Grid shells searched around a point before the closest-triangle query scans every
// triangle instead.
constexpr int kMaxShellCellsPerTriangle = 8;

// Oblique coordinates of q's projection on the plane of p0, p1, p2 along the edges p1 - p0
// and p2 - p0, and the signed distance along the unit normal n.
void PlaneCoordinates(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& n, const vec3& q,
                      vec2& uv, float& distance)
{
    const vec3 e1 = p1 - p0;
    const vec3 e2 = p2 - p0;
    const vec3 d = q - p0;
    distance = dot(n, d);
    const double a11 = dot(e1, e1);
    const double a12 = dot(e1, e2);
    const double a22 = dot(e2, e2);
    const double b1 = dot(e1, d);
    const double b2 = dot(e2, d);
    const double det = a11 * a22 - a12 * a12;
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) {
        uv = vec2();
        return;
    }
    uv = vec2(float((a22 * b1 - a12 * b2) / det), float((a11 * b2 - a12 * b1) / det));
}

} // namespace

Mesh::Mesh()
{
    Initialize();
}

Mesh::~Mesh() = default;

void Mesh::Initialize()
{
    m_Positions.clear();
    m_Normals.clear();
    m_Indices.clear();
    m_FaceNormals.clear();
    ClearMeshTopologyInfo();
    m_Voxel.Clear();
    m_VoxelDirty = false;
    m_Collidable = true;
    m_DeformedAtCurrentFrame = false;
    m_DeformedAtLastFrame = false;
    m_Threads = 1;
}

void Mesh::Clear()
{
    Initialize();
}

bool Mesh::Create(const std::vector<vec3>& positions, const std::vector<unsigned>& indices)
{
    if (indices.size() % 3 != 0) {
        Clear();
        return false;
    }
    return Create(unsigned(positions.size()), positions.data(), unsigned(indices.size() / 3),
                  indices.data(), m_Threads);
}

bool Mesh::Create(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                  const unsigned* indices, unsigned threads)
{
    const bool collidable = m_Collidable;
    Clear();
    m_Collidable = collidable;
    m_Threads = std::max(1u, threads);
    for (std::size_t i = 0; i < std::size_t(3) * triangleCount; ++i) {
        if (indices[i] >= vertexCount)
            return false;
    }
    m_Positions.assign(positions, positions + vertexCount);
    m_Indices.assign(indices, indices + std::size_t(3) * triangleCount);
    CreateAdditional();
    return true;
}

void Mesh::CreateAdditional()
{
    ComputeNormal();
    RebuildVoxel();
}

void Mesh::ComputeFaceNormal(unsigned triangle)
{
    const unsigned* c = &m_Indices[3 * std::size_t(triangle)];
    vec3 n = vec3::triangleCross(m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]]);
    n.normalize();
    m_FaceNormals[triangle] = n;
}

void Mesh::ComputeVertexNormal(unsigned vertex)
{
    vec3 sum;
    for (unsigned t : m_VertexToTriangle[vertex]) {
        const unsigned* c = &m_Indices[3 * std::size_t(t)];
        sum += vec3::triangleCross(m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]]);
    }
    sum.normalize();
    m_Normals[vertex] = sum;
}

void Mesh::ComputeNormal()
{
    const unsigned triangleCount = GetTriangleCount();
    m_FaceNormals.assign(triangleCount, vec3());
    m_Normals.assign(m_Positions.size(), vec3());
    const int count = int(triangleCount);
#pragma omp parallel for num_threads(int(m_Threads)) if (m_Threads > 1)
    for (int t = 0; t < count; ++t)
        ComputeFaceNormal(unsigned(t));
    // Vertex sums run serially: neighbouring triangles add into the same vertices.
    for (unsigned t = 0; t < triangleCount; ++t) {
        const unsigned* c = &m_Indices[3 * std::size_t(t)];
        const vec3 n = vec3::triangleCross(m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]]);
        for (int k = 0; k < 3; ++k)
            m_Normals[c[k]] += n;
    }
    for (vec3& n : m_Normals)
        n.normalize();
    m_VoxelDirty = true;
}

const Voxel& Mesh::GetProjectionVoxel() const
{
    EnsureVoxel();
    return m_Voxel;
}

void Mesh::EnsureVoxel() const
{
    if (m_VoxelDirty)
        RebuildVoxel();
}

void Mesh::RebuildVoxel() const
{
    m_VoxelDirty = false;
    const unsigned triangleCount = GetTriangleCount();
    m_Voxel.Clear();
    m_Voxel.Create(2 * triangleCount, 20, GetVertexCount(), triangleCount, m_Positions.data(),
                   m_Indices.data(), 0.0f);
}

void Mesh::ConstructMeshTopologyInfo()
{
    ClearMeshTopologyInfo();
    const unsigned triangleCount = GetTriangleCount();
    m_VertexToTriangle.assign(m_Positions.size(), std::vector<unsigned>());
    m_VertexToEdge.assign(m_Positions.size(), std::vector<unsigned>());
    m_TriangleToEdge.assign(3 * std::size_t(triangleCount), 0u);
    m_EdgeTable.Create(3 * triangleCount);
    for (unsigned t = 0; t < triangleCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            const unsigned a = m_Indices[3 * t + k];
            const unsigned b = m_Indices[3 * t + (k + 1) % 3];
            int edge = m_EdgeTable.Find(a, b);
            if (edge < 0) {
                edge = int(m_Edges.size());
                m_EdgeTable.Insert(std::min(a, b), std::max(a, b), unsigned(edge));
                MeshEdge record;
                record.vertex[0] = std::min(a, b);
                record.vertex[1] = std::max(a, b);
                m_Edges.push_back(record);
                m_EdgeToTriangle.emplace_back();
                m_VertexToEdge[a].push_back(unsigned(edge));
                if (b != a)
                    m_VertexToEdge[b].push_back(unsigned(edge));
            }
            m_TriangleToEdge[3 * t + k] = unsigned(edge);
            std::vector<unsigned>& triangles = m_EdgeToTriangle[unsigned(edge)];
            if (triangles.empty() || triangles.back() != t)
                triangles.push_back(t);
        }
        for (int k = 0; k < 3; ++k) {
            std::vector<unsigned>& list = m_VertexToTriangle[m_Indices[3 * t + k]];
            if (list.empty() || list.back() != t)
                list.push_back(t);
        }
    }
    m_HasTopology = true;
}

void Mesh::ClearMeshTopologyInfo()
{
    m_HasTopology = false;
    m_VertexToTriangle.clear();
    m_VertexToEdge.clear();
    m_Edges.clear();
    m_EdgeToTriangle.clear();
    m_TriangleToEdge.clear();
    m_EdgeTable.Clear();
}

vec3 Mesh::GetPosition(unsigned triangle, const vec3& weights) const
{
    if (!IsValidTriangle(triangle))
        return vec3();
    const unsigned* c = &m_Indices[3 * std::size_t(triangle)];
    return m_Positions[c[0]] * weights.x + m_Positions[c[1]] * weights.y +
           m_Positions[c[2]] * weights.z;
}

int Mesh::GetClosestCollidingTriangle(const vec3& origin, const vec3& direction, vec3& hit,
                                      bool wholeLine) const
{
    int best = -1;
    float bestT = FLT_MAX;
    vec3 candidate;
    for (unsigned t = 0; t < GetTriangleCount(); ++t) {
        if (!DetectCollisionRayToTriangle(m_Positions.data(), m_Indices.data(), t, origin,
                                          direction, candidate, wholeLine))
            continue;
        if (std::fabs(candidate.z) < bestT) {
            bestT = std::fabs(candidate.z);
            best = int(t);
            hit = candidate;
        }
    }
    return best;
}

int Mesh::GetFarthestCollidingTriangle(const vec3& origin, const vec3& direction, vec3& hit) const
{
    int best = -1;
    float bestT = -1.0f;
    vec3 candidate;
    for (unsigned t = 0; t < GetTriangleCount(); ++t) {
        if (!DetectCollisionRayToTriangle(m_Positions.data(), m_Indices.data(), t, origin,
                                          direction, candidate, false))
            continue;
        if (candidate.z > bestT) {
            bestT = candidate.z;
            best = int(t);
            hit = candidate;
        }
    }
    return best;
}

int Mesh::GetClosestTriangle(const vec3& point, vec2& uv, float& distance) const
{
    const unsigned triangleCount = GetTriangleCount();
    if (triangleCount == 0)
        return -1;
    int best = -1;
    float bestDistance = FLT_MAX;
    std::vector<char> tested(triangleCount, 0);
    auto test = [&](unsigned t) {
        if (tested[t])
            return;
        tested[t] = 1;
        const unsigned* c = &m_Indices[3 * std::size_t(t)];
        vec3 weights;
        const float d = GetClosestDistanceBetweenTriangleAndPoint(
            m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]], point, weights);
        if (d < bestDistance || (d == bestDistance && int(t) < best)) {
            bestDistance = d;
            best = int(t);
        }
    };

    // Rings of cells around the point's cell: a triangle listed in no cell within ring r
    // lies farther than r cells from the point, so the search ends once the best distance is
    // within that reach. After enough cells every remaining triangle is tested instead.
    EnsureVoxel();
    const float cell = m_Voxel.GetVoxelLength();
    int centre[3];
    m_Voxel.GetGridIndex(point, centre);
    const unsigned* dims = m_Voxel.GetDimensions();
    const long long maxCells = (long long)kMaxShellCellsPerTriangle * triangleCount + 64;
    long long visitedCells = 0;
    auto testCell = [&](int i, int j, int k) {
        ++visitedCells;
        if (!m_Voxel.IsOccupied(i, j, k))
            return;
        const unsigned bucket = m_Voxel.GetBucketIndex(i, j, k);
        const unsigned* items = m_Voxel.GetHashItems(bucket);
        for (unsigned n = 0; n < m_Voxel.GetHashItemCount(bucket); ++n)
            test(items[n]);
    };
    bool done = false;
    if (m_Voxel.GetBucketCount() > 0 && cell > 0.0f) {
        for (int r = 0; !done && visitedCells <= maxCells; ++r) {
            for (int i = centre[0] - r; i <= centre[0] + r; ++i)
                for (int j = centre[1] - r; j <= centre[1] + r; ++j) {
                    const bool side = std::abs(i - centre[0]) == r || std::abs(j - centre[1]) == r;
                    if (side) {
                        for (int k = centre[2] - r; k <= centre[2] + r; ++k)
                            testCell(i, j, k);
                    } else {
                        testCell(i, j, centre[2] - r);
                        testCell(i, j, centre[2] + r);
                    }
                }
            const bool coversGrid = centre[0] - r <= 0 && centre[1] - r <= 0 &&
                                    centre[2] - r <= 0 && centre[0] + r >= int(dims[0]) &&
                                    centre[1] + r >= int(dims[1]) && centre[2] + r >= int(dims[2]);
            done = coversGrid || (best >= 0 && bestDistance <= float(r) * cell);
        }
    }
    if (!done) {
        for (unsigned t = 0; t < triangleCount; ++t)
            test(t);
    }
    // Only triangles with non-finite corners give no distance at all.
    if (best < 0)
        return -1;
    const unsigned* c = &m_Indices[3 * std::size_t(best)];
    PlaneCoordinates(m_Positions[c[0]], m_Positions[c[1]], m_Positions[c[2]],
                     m_FaceNormals[unsigned(best)], point, uv, distance);
    return best;
}

void Mesh::MovePositionOnTriangle(vec3& position, unsigned triangle, const vec3& barycentric,
                                  float offset) const
{
    if (!IsValidTriangle(triangle))
        return;
    position = GetPosition(triangle, barycentric) + m_FaceNormals[triangle] * offset;
}

unsigned Mesh::GetCenterTriangleIndex() const
{
    const unsigned triangleCount = GetTriangleCount();
    if (triangleCount == 0)
        return 0xFFFFFFFFu;
    std::vector<vec3> centroids(triangleCount);
    double sum[3] = {0.0, 0.0, 0.0};
    for (unsigned t = 0; t < triangleCount; ++t) {
        centroids[t] = GetPosition(t, vec3(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f));
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += centroids[t][axis];
    }
    const vec3 mean(float(sum[0] / triangleCount), float(sum[1] / triangleCount),
                    float(sum[2] / triangleCount));
    unsigned best = 0;
    float bestDistance = FLT_MAX;
    for (unsigned t = 0; t < triangleCount; ++t) {
        const float d = (centroids[t] - mean).sq_norm();
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

void Mesh::Transform(const mat4& matrix)
{
    for (vec3& p : m_Positions)
        p = matrix * p;
    CreateAdditional();
}

void Mesh::InitializeCollisionAndProximityDetection(bool force)
{
    if (force || m_VoxelDirty || m_Voxel.GetBucketCount() == 0)
        RebuildVoxel();
}

void Mesh::Save(TSVariantMap& map) const
{
    map.addKeyVal(kVertexCount, TSVariant(uint32_t(GetVertexCount())));
    map.addKeyVal(kPositions, TSVariant(Pack(m_Positions)));
    map.addKeyVal(kTriangleCount, TSVariant(uint32_t(GetTriangleCount())));
    map.addKeyVal(kIndices, TSVariant(Pack(m_Indices)));
    map.addKeyVal(kCollidable, TSVariant(m_Collidable));
}

bool Mesh::Load(const TSVariantMap& map, int /*version*/)
{
    uint32_t vertexCount = 0;
    uint32_t triangleCount = 0;
    std::vector<char> positionBytes;
    std::vector<char> indexBytes;
    if (!map.toUInt(kVertexCount, vertexCount) || !map.toUInt(kTriangleCount, triangleCount))
        return false;
    map.toByteArray(kPositions, positionBytes);
    map.toByteArray(kIndices, indexBytes);
    std::vector<vec3> positions;
    std::vector<unsigned> indices;
    if (!Unpack(positionBytes, vertexCount, positions) ||
        !Unpack(indexBytes, 3 * std::size_t(triangleCount), indices))
        return false;
    for (unsigned index : indices) {
        if (index >= vertexCount)
            return false;
    }
    bool collidable = m_Collidable;
    map.toBool(kCollidable, collidable);
    const bool hadTopology = m_HasTopology;
    m_Collidable = collidable;
    Create(vertexCount, positions.data(), triangleCount, indices.data(), m_Threads);
    if (hadTopology)
        ConstructMeshTopologyInfo();
    return true;
}

vec3 Mesh::GetMovement(unsigned /*vertex*/) const
{
    return vec3();
}

void Mesh::ConvertToOldCutLineIndex(int /*local*/, const std::vector<unsigned>& /*in*/,
                                    std::vector<unsigned>& /*out*/)
{
}
