#include "mathsim/Voxel.h"

#include "mathsim/Triangle2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

// Cell indices are clamped to this magnitude so that far or infinite points stay integers.
constexpr float kMaxCell = 1073741824.0f;
// Cells per axis of a 3D grid: keys pack three 21-bit coordinates.
constexpr unsigned kMaxCellsPerAxis = 1u << 21;
constexpr std::uint32_t kHashOffset = 5859909u;
constexpr int kMode2D = 1;
constexpr int kMode3D = 3;

std::uint64_t PackCell(unsigned i, unsigned j, unsigned k)
{
    return (std::uint64_t(i) << 42) | (std::uint64_t(j) << 21) | std::uint64_t(k);
}

bool IsFinite(const vec2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool IsFinite(const vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Separating-axis test of a triangle (already relative to the box centre) against a box of
// the given half extents centred at the origin.
bool TriangleOverlapsBox(const vec3 v[3], const vec3& half)
{
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = std::min({v[0][axis], v[1][axis], v[2][axis]});
        const float hi = std::max({v[0][axis], v[1][axis], v[2][axis]});
        if (lo > half[axis] || hi < -half[axis])
            return false;
    }
    const vec3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    const vec3 normal = cross(edges[0], edges[1]);
    const float planeOffset = dot(normal, v[0]);
    const float planeReach =
        half.x * std::fabs(normal.x) + half.y * std::fabs(normal.y) + half.z * std::fabs(normal.z);
    if (std::fabs(planeOffset) > planeReach)
        return false;
    const vec3 boxAxes[3] = {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)};
    for (const vec3& e : edges) {
        for (const vec3& b : boxAxes) {
            const vec3 axis = cross(e, b);
            if (axis.sq_norm() == 0.0f)
                continue;
            const float p0 = dot(axis, v[0]);
            const float p1 = dot(axis, v[1]);
            const float p2 = dot(axis, v[2]);
            const float reach = half.x * std::fabs(axis.x) + half.y * std::fabs(axis.y) +
                                half.z * std::fabs(axis.z);
            if (std::min({p0, p1, p2}) > reach || std::max({p0, p1, p2}) < -reach)
                return false;
        }
    }
    return true;
}

float MeanEdgeLength(unsigned triangleCount, const vec3* vertices, const unsigned* indices)
{
    double sum = 0.0;
    for (unsigned t = 0; t < triangleCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            const vec3& a = vertices[indices[3 * t + k]];
            const vec3& b = vertices[indices[3 * t + (k + 1) % 3]];
            sum += (b - a).norm();
        }
    }
    const double mean = triangleCount > 0 ? sum / (3.0 * triangleCount) : 0.0;
    return mean > 0.0 && std::isfinite(mean) ? float(mean) : 1.0f;
}

int ClampedCell(float scaled)
{
    if (!(scaled == scaled))
        return 0;
    return int(std::max(-kMaxCell, std::min(kMaxCell, scaled)));
}

} // namespace

Voxel::Voxel()
{
    Initialize();
}

Voxel::Voxel(unsigned bucketCount, unsigned chunk)
{
    Initialize();
    Create(bucketCount, chunk);
}

Voxel::~Voxel() = default;

void Voxel::Initialize()
{
    m_Mode = 0;
    m_VoxelLength = 1.0f;
    m_Chunk = 1;
    m_Buckets.clear();
    m_Corner = vec2();
    m_Origin = vec3();
    m_Dimensions[0] = m_Dimensions[1] = m_Dimensions[2] = 0;
    m_Occupied.clear();
}

void Voxel::Clear()
{
    Initialize();
    m_Buckets.shrink_to_fit();
    m_Occupied.shrink_to_fit();
}

void Voxel::Create(unsigned bucketCount, unsigned chunk)
{
    m_Chunk = std::max(1u, chunk);
    m_Buckets.assign(bucketCount, std::vector<unsigned>());
    for (std::vector<unsigned>& bucket : m_Buckets)
        bucket.reserve(m_Chunk);
    m_Occupied.clear();
    m_Dimensions[0] = m_Dimensions[1] = m_Dimensions[2] = 0;
}

void Voxel::ResetBucketCounts()
{
    for (std::vector<unsigned>& bucket : m_Buckets)
        bucket.clear();
}

void Voxel::AppendToBucket(unsigned bucket, unsigned id)
{
    if (bucket >= m_Buckets.size())
        return;
    std::vector<unsigned>& items = m_Buckets[bucket];
    const std::size_t n = items.size();
    if (n > 0 && n % m_Chunk == 0)
        items.reserve(n + m_Chunk);
    items.push_back(id);
}

int Voxel::CellOf(float value, float corner) const
{
    if (!(m_VoxelLength > 0.0f) || !std::isfinite(m_VoxelLength))
        return 0;
    return ClampedCell((value - corner) / m_VoxelLength);
}

unsigned Voxel::HashKey(int cx, int cy)
{
    return std::uint32_t(33u * std::uint32_t(cx) + std::uint32_t(cy) + kHashOffset);
}

unsigned Voxel::GetBucketIndex(int cx, int cy) const
{
    if (m_Buckets.empty())
        return 0;
    return HashKey(cx, cy) % unsigned(m_Buckets.size());
}

void Voxel::GetGridIndex(const vec2& point, int cell[2]) const
{
    cell[0] = CellOf(point.x, m_Corner.x);
    cell[1] = CellOf(point.y, m_Corner.y);
}

unsigned Voxel::GetHashItemCount(unsigned bucket) const
{
    return bucket < m_Buckets.size() ? unsigned(m_Buckets[bucket].size()) : 0u;
}

const unsigned* Voxel::GetHashItems(unsigned bucket) const
{
    if (bucket >= m_Buckets.size() || m_Buckets[bucket].empty())
        return nullptr;
    return m_Buckets[bucket].data();
}

void Voxel::RegisterVertex(unsigned count, const vec2* positions)
{
    m_Mode = kMode2D;
    if (m_Buckets.empty())
        return;
    vec2 corner(FLT_MAX, FLT_MAX);
    for (unsigned i = 0; i < count; ++i) {
        if (!IsFinite(positions[i]))
            continue;
        corner.x = std::min(corner.x, positions[i].x);
        corner.y = std::min(corner.y, positions[i].y);
    }
    m_Corner = corner;
    ResetBucketCounts();
    int cell[2];
    for (unsigned i = 0; i < count; ++i) {
        if (!IsFinite(positions[i]))
            continue;
        GetGridIndex(positions[i], cell);
        AppendToBucket(GetBucketIndex(cell[0], cell[1]), i);
    }
}

void Voxel::RegisterTriangle(std::vector<Triangle2D>& triangles)
{
    m_Mode = kMode2D;
    if (m_Buckets.empty())
        return;
    vec2 corner(FLT_MAX, FLT_MAX);
    for (Triangle2D& record : triangles) {
        record.flag = 0;
        if (!IsFinite(record.boxMin) || !IsFinite(record.boxMax))
            continue;
        corner.x = std::min(corner.x, record.boxMin.x);
        corner.y = std::min(corner.y, record.boxMin.y);
    }
    m_Corner = corner;
    ResetBucketCounts();
    int low[2];
    int high[2];
    for (const Triangle2D& record : triangles) {
        if (!IsFinite(record.boxMin) || !IsFinite(record.boxMax))
            continue;
        GetGridIndex(record.boxMin, low);
        GetGridIndex(record.boxMax, high);
        for (int cx = low[0]; cx <= high[0]; ++cx) {
            for (int cy = low[1]; cy <= high[1]; ++cy)
                AppendToBucket(GetBucketIndex(cx, cy), record.index);
        }
    }
}

void Voxel::Create(unsigned bucketCount, unsigned chunk, unsigned vertexCount,
                   unsigned triangleCount, const vec3* vertices, const unsigned* indices,
                   float margin)
{
    const float cellSize = MeanEdgeLength(triangleCount, vertices, indices);
    Create(bucketCount, chunk, vertexCount, triangleCount, vertices, indices, cellSize, margin);
}

void Voxel::Create(unsigned bucketCount, unsigned chunk, unsigned vertexCount,
                   unsigned triangleCount, const vec3* vertices, const unsigned* indices,
                   const float& cellSize, float margin)
{
    Create(bucketCount, chunk);
    m_Mode = kMode3D;
    m_VoxelLength = cellSize > 0.0f && std::isfinite(cellSize)
                        ? cellSize
                        : MeanEdgeLength(triangleCount, vertices, indices);
    if (!(margin >= 0.0f) || !std::isfinite(margin))
        margin = 0.0f;

    vec3 low(FLT_MAX, FLT_MAX, FLT_MAX);
    vec3 high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (!IsFinite(vertices[v]))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertices[v][axis]);
            high[axis] = std::max(high[axis], vertices[v][axis]);
        }
    }
    if (low.x > high.x) {
        m_Origin = vec3();
        return;
    }
    m_Origin = low;
    // Too fine a cell for the extent is widened so that every axis fits the packed keys.
    const float extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    const float finest = extent / float(kMaxCellsPerAxis - 2);
    if (m_VoxelLength < finest)
        m_VoxelLength = finest;
    for (int axis = 0; axis < 3; ++axis)
        m_Dimensions[axis] = unsigned((high[axis] - low[axis]) / m_VoxelLength) + 1;

    for (unsigned t = 0; t < triangleCount; ++t) {
        const unsigned* corner = indices + 3 * t;
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount)
            continue;
        RasteriseTriangle(t, vertices[corner[0]], vertices[corner[1]], vertices[corner[2]], margin);
    }
    std::sort(m_Occupied.begin(), m_Occupied.end());
    m_Occupied.erase(std::unique(m_Occupied.begin(), m_Occupied.end()), m_Occupied.end());
}

void Voxel::RasteriseTriangle(unsigned id, const vec3& a, const vec3& b, const vec3& c,
                              float margin)
{
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return;
    int first[3];
    int last[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = std::min({a[axis], b[axis], c[axis]}) - margin;
        const float hi = std::max({a[axis], b[axis], c[axis]}) + margin;
        const int maxCell = int(m_Dimensions[axis]) - 1;
        first[axis] = std::max(0, std::min(maxCell, CellOf(lo, m_Origin[axis])));
        last[axis] = std::max(0, std::min(maxCell, CellOf(hi, m_Origin[axis])));
    }
    const float h = 0.5f * m_VoxelLength + margin;
    const vec3 half(h, h, h);
    for (int i = first[0]; i <= last[0]; ++i) {
        for (int j = first[1]; j <= last[1]; ++j) {
            for (int k = first[2]; k <= last[2]; ++k) {
                const vec3 centre =
                    m_Origin +
                    vec3(float(i) + 0.5f, float(j) + 0.5f, float(k) + 0.5f) * m_VoxelLength;
                const vec3 local[3] = {a - centre, b - centre, c - centre};
                if (!TriangleOverlapsBox(local, half))
                    continue;
                m_Occupied.push_back(PackCell(unsigned(i), unsigned(j), unsigned(k)));
                AppendToBucket(GetBucketIndex(i, j, k), id);
            }
        }
    }
}

void Voxel::GetGridIndex(const vec3& point, int cell[3]) const
{
    for (int axis = 0; axis < 3; ++axis)
        cell[axis] = CellOf(point[axis], m_Origin[axis]);
}

unsigned Voxel::GetBucketIndex(int i, int j, int k) const
{
    if (m_Buckets.empty())
        return 0;
    const std::uint32_t key = (73856093u * std::uint32_t(i)) ^ (19349663u * std::uint32_t(j)) ^
                              (83492791u * std::uint32_t(k));
    return key % unsigned(m_Buckets.size());
}

unsigned Voxel::GetBucketIndex(const vec3& point) const
{
    int cell[3];
    GetGridIndex(point, cell);
    return GetBucketIndex(cell[0], cell[1], cell[2]);
}

bool Voxel::IsOccupied(int i, int j, int k) const
{
    if (i < 0 || j < 0 || k < 0 || unsigned(i) >= m_Dimensions[0] ||
        unsigned(j) >= m_Dimensions[1] || unsigned(k) >= m_Dimensions[2])
        return false;
    return std::binary_search(m_Occupied.begin(), m_Occupied.end(),
                              PackCell(unsigned(i), unsigned(j), unsigned(k)));
}

void Voxel::GetBoundingVoxelIndexInColumn(const unsigned* dims, const unsigned& i,
                                          const unsigned& j, const unsigned& axis, int& first,
                                          int& last) const
{
    first = 0;
    last = -1;
    if (axis > 2 || m_Dimensions[axis] == 0)
        return;
    const unsigned end =
        std::min(dims ? dims[axis] : m_Dimensions[axis] - 1, m_Dimensions[axis] - 1);
    int cell[3];
    cell[(axis + 1) % 3] = int(std::min(i, kMaxCellsPerAxis));
    cell[(axis + 2) % 3] = int(std::min(j, kMaxCellsPerAxis));
    bool found = false;
    for (unsigned a = 0; a <= end; ++a) {
        cell[axis] = int(a);
        if (!IsOccupied(cell[0], cell[1], cell[2]))
            continue;
        if (!found)
            first = int(a);
        last = int(a);
        found = true;
    }
}
