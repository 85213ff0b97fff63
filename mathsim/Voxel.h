#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

struct Triangle2D;

// A uniform grid of square (2D) or cubic (3D) cells whose cells are hashed into a fixed
// number of buckets; each bucket lists item ids in registration order.
//
// 2D form: Create(bucketCount, chunk), SetVoxelLength, then RegisterVertex or
// RegisterTriangle (or a derived class's own registration through AppendToBucket). The cell
// of a point is trunc((p - corner) / cell length) per axis, truncated toward zero, and cell
// (cx, cy) lies in bucket (33 cx + cy + 5859909) mod bucketCount in unsigned 32-bit
// arithmetic. Different cells share buckets and an item can repeat in one, so a query gives
// candidates that the caller tests exactly. A point outside the grid gets the cell the same
// formula gives (negative cells included); a cell index is clamped to +-2^30, and a grid with
// no positive cell length puts every point into cell (0, 0).
//
// 3D form: Create(bucketCount, chunk, vertices, triangles, cell size, margin) rasterises a
// triangle mesh: every triangle is entered into the bucket of every cell it touches (exact
// triangle-box overlap, the cell grown by the margin), and the touched cells are kept as an
// occupancy set. The origin is the minimum corner of the vertices; there are
// trunc(extent / cell size) + 1 cells along each axis. The bucket of a 3D cell is
// (73856093 i ^ 19349663 j ^ 83492791 k) mod bucketCount.
class Voxel {
  public:
    Voxel();
    Voxel(unsigned bucketCount, unsigned chunk);
    Voxel(const Voxel&) = default;
    Voxel& operator=(const Voxel&) = default;
    virtual ~Voxel();

    // The empty grid (no buckets, mode 0, cell length 1, corner (0, 0)); releases nothing
    // that the vectors would not.
    void Initialize();
    // Releases the buckets and the 3D data and returns to the empty grid.
    void Clear();

    // bucketCount empty buckets, each holding room for one chunk (a chunk of 0 counts as 1).
    void Create(unsigned bucketCount, unsigned chunk);
    // The 3D grid of a triangle mesh. A cell size that is not positive and finite is derived
    // as in the form below.
    void Create(unsigned bucketCount, unsigned chunk, unsigned vertexCount, unsigned triangleCount,
                const vec3* vertices, const unsigned* indices, const float& cellSize, float margin);
    // The same with the cell size derived from the mesh: its mean edge length (1 when that is
    // zero).
    void Create(unsigned bucketCount, unsigned chunk, unsigned vertexCount, unsigned triangleCount,
                const vec3* vertices, const unsigned* indices, float margin);

    void SetVoxelLength(float length) { m_VoxelLength = length; }
    float GetVoxelLength() const { return m_VoxelLength; }
    // Moves the origin of cell (0, 0) without registering anything again.
    void UpdateVoxelCorner(float minX, float minY) { m_Corner = vec2(minX, minY); }
    vec2 GetVoxelCorner() const { return m_Corner; }
    int GetMode() const { return m_Mode; }

    // Point i into the bucket of its cell. The corner becomes the smallest x and the
    // smallest y of the points (the largest float for no point). Empties the buckets first.
    void RegisterVertex(unsigned count, const vec2* positions);
    // Record i's index into the bucket of every cell its box covers, x-major; the corner
    // becomes the smallest box minimum (the largest float for no record). Records with a box
    // that is not finite are left out. Sets every record's flag to 0. Empties the buckets
    // first.
    void RegisterTriangle(std::vector<Triangle2D>& triangles);

    // Cell of a point (2D form).
    void GetGridIndex(const vec2& point, int cell[2]) const;
    // The bucket formula, for callers that walk cells themselves.
    static unsigned HashKey(int cx, int cy);
    // Bucket of a cell; 0 when there are no buckets.
    unsigned GetBucketIndex(int cx, int cy) const;

    // The number of buckets (0 before Create).
    unsigned GetBucketCount() const { return unsigned(m_Buckets.size()); }
    unsigned GetHashItemCount(unsigned bucket) const;
    // The ids of a bucket in registration order (GetHashItemCount of them); null when empty
    // or out of range.
    const unsigned* GetHashItems(unsigned bucket) const;

    // 3D form: cell of a point, its bucket, the grid's origin, cell counts and occupancy.
    void GetGridIndex(const vec3& point, int cell[3]) const;
    unsigned GetBucketIndex(int i, int j, int k) const;
    unsigned GetBucketIndex(const vec3& point) const;
    const vec3& GetOrigin() const { return m_Origin; }
    const unsigned* GetDimensions() const { return m_Dimensions; }
    bool IsOccupied(int i, int j, int k) const;
    // First and last occupied cell of the column whose other two coordinates are
    // ((axis + 1) mod 3) = i and ((axis + 2) mod 3) = j, searched over cells 0 ..
    // dims[axis] of the column. An empty column (or an axis above 2) gives first 0, last -1.
    void GetBoundingVoxelIndexInColumn(const unsigned* dims, const unsigned& i, const unsigned& j,
                                       const unsigned& axis, int& first, int& last) const;

  protected:
    // Appends an id to a bucket: when the bucket's count n is non-zero and a multiple of
    // the chunk, its room grows to n + chunk first.
    void AppendToBucket(unsigned bucket, unsigned id);
    // Every bucket's count to 0; the room stays allocated.
    void ResetBucketCounts();
    // Cell coordinate of one axis (see the class comment).
    int CellOf(float value, float corner) const;

    // 1 after every 2D registration, 3 after a 3D Create, 0 when empty.
    int m_Mode = 0;
    float m_VoxelLength = 1.0f;
    unsigned m_Chunk = 1;
    std::vector<std::vector<unsigned>> m_Buckets;
    vec2 m_Corner;

    vec3 m_Origin;
    unsigned m_Dimensions[3] = {0, 0, 0};
    // Packed keys of the occupied 3D cells, sorted.
    std::vector<std::uint64_t> m_Occupied;

  private:
    void RasteriseTriangle(unsigned id, const vec3& a, const vec3& b, const vec3& c, float margin);
};
