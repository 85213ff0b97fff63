#include "mathsim/Triangle2D.h"
#include "mathsim/Voxel.h"

#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

// Exposes the protected registration helper the way a derived grid uses it.
class VoxelProbe : public Voxel {
  public:
    using Voxel::AppendToBucket;
    using Voxel::ResetBucketCounts;
    std::size_t Room(unsigned bucket) const { return m_Buckets[bucket].capacity(); }
    unsigned Chunk() const { return m_Chunk; }
    int Mode() const { return m_Mode; }
};

std::vector<unsigned> BucketItems(const Voxel& voxel, unsigned bucket)
{
    const unsigned* items = voxel.GetHashItems(bucket);
    const unsigned count = voxel.GetHashItemCount(bucket);
    return items ? std::vector<unsigned>(items, items + count) : std::vector<unsigned>();
}

Triangle2D TriangleRecord(unsigned index, vec2 boxMin, vec2 boxMax)
{
    Triangle2D record;
    record.index = index;
    record.boxMin = boxMin;
    record.boxMax = boxMax;
    record.flag = 7;
    return record;
}

} // namespace

TEST(Voxel, BucketFormulaWrapsInUnsigned32Bit)
{
    const struct {
        int cx, cy;
        std::uint32_t key;
    } cases[] = {
        {0, 0, 5859909u},
        {1, 2, 33u + 2u + 5859909u},
        {-1, 0, std::uint32_t(5859909u - 33u)},
        {0, -5859910, 0xFFFFFFFFu},
        {130150524, 0, std::uint32_t(33ull * 130150524ull + 5859909ull)},
    };
    Voxel voxel(97, 10);
    for (const auto& c : cases) {
        EXPECT_EQ(Voxel::HashKey(c.cx, c.cy), c.key) << c.cx << ", " << c.cy;
        EXPECT_EQ(voxel.GetBucketIndex(c.cx, c.cy), c.key % 97u);
    }
}

TEST(Voxel, GridIndexTruncatesTowardZeroFromTheCorner)
{
    Voxel voxel(8, 4);
    voxel.SetVoxelLength(2.0f);
    voxel.UpdateVoxelCorner(10.0f, -4.0f);
    const struct {
        vec2 p;
        int cx, cy;
    } cases[] = {
        {vec2(10.0f, -4.0f), 0, 0},        {vec2(13.9f, 0.1f), 1, 2},
        {vec2(14.0f, 0.0f), 2, 2},         {vec2(9.0f, -5.0f), 0, 0},
        {vec2(7.0f, -9.0f), -1, -2},       {vec2(FLT_MAX, -FLT_MAX), 1073741824, -1073741824},
        {vec2(NAN, 1e30f), 0, 1073741824},
    };
    for (const auto& c : cases) {
        int cell[2] = {99, 99};
        voxel.GetGridIndex(c.p, cell);
        EXPECT_EQ(cell[0], c.cx) << c.p.x;
        EXPECT_EQ(cell[1], c.cy) << c.p.y;
    }
    voxel.SetVoxelLength(0.0f);
    int cell[2] = {99, 99};
    voxel.GetGridIndex(vec2(100.0f, 100.0f), cell);
    EXPECT_EQ(cell[0], 0);
    EXPECT_EQ(cell[1], 0);
}

TEST(Voxel, CreateSizesTheTableAndClearEmptiesIt)
{
    VoxelProbe voxel;
    EXPECT_EQ(voxel.GetBucketCount(), 0u);
    EXPECT_EQ(voxel.GetHashItemCount(0), 0u);
    EXPECT_EQ(voxel.GetHashItems(0), nullptr);
    voxel.Create(12, 5);
    EXPECT_EQ(voxel.GetBucketCount(), 12u);
    EXPECT_EQ(voxel.Chunk(), 5u);
    for (unsigned b = 0; b < 12; ++b) {
        EXPECT_EQ(voxel.GetHashItemCount(b), 0u);
        EXPECT_GE(voxel.Room(b), 5u);
    }
    voxel.Clear();
    EXPECT_EQ(voxel.GetBucketCount(), 0u);
    // With no bucket, registration does nothing but set the mode.
    std::vector<vec2> points = {vec2(1, 1)};
    voxel.RegisterVertex(1, points.data());
    EXPECT_EQ(voxel.Mode(), 1);
    EXPECT_EQ(voxel.GetBucketCount(), 0u);
}

TEST(Voxel, BucketGrowsByChunkAndKeepsArrivalOrder)
{
    VoxelProbe voxel;
    voxel.Create(3, 4);
    for (unsigned id = 0; id < 9; ++id)
        voxel.AppendToBucket(1, 100 + id);
    EXPECT_EQ(BucketItems(voxel, 1),
              (std::vector<unsigned>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_GE(voxel.Room(1), 12u);
    voxel.ResetBucketCounts();
    EXPECT_EQ(voxel.GetHashItemCount(1), 0u);
    EXPECT_GE(voxel.Room(1), 12u) << "a reset keeps the room";
    voxel.AppendToBucket(3, 1); // out of range: ignored
    EXPECT_EQ(voxel.GetHashItemCount(0) + voxel.GetHashItemCount(2), 0u);
}

TEST(Voxel, RegisterTriangleFillsEveryCoveredCellAndSetsTheCorner)
{
    Voxel voxel(1000, 2);
    voxel.SetVoxelLength(1.0f);
    // Box 0 covers cells x 0..2, y 0..1 from corner (0, 0); box 1 one cell (3, 3).
    std::vector<Triangle2D> records = {TriangleRecord(0, vec2(0.0f, 0.0f), vec2(2.5f, 1.5f)),
                                       TriangleRecord(1, vec2(3.2f, 3.2f), vec2(3.8f, 3.9f)),
                                       TriangleRecord(2, vec2(NAN, 0.0f), vec2(1.0f, 1.0f))};
    voxel.RegisterTriangle(records);
    EXPECT_EQ(voxel.GetVoxelCorner(), vec2(0.0f, 0.0f));
    for (const Triangle2D& r : records)
        EXPECT_EQ(r.flag, 0u);
    std::multiset<unsigned> expected[1000];
    for (int cx = 0; cx <= 2; ++cx)
        for (int cy = 0; cy <= 1; ++cy)
            expected[voxel.GetBucketIndex(cx, cy)].insert(0);
    expected[voxel.GetBucketIndex(3, 3)].insert(1);
    for (unsigned b = 0; b < 1000; ++b) {
        const std::vector<unsigned> items = BucketItems(voxel, b);
        EXPECT_EQ(std::multiset<unsigned>(items.begin(), items.end()), expected[b]) << b;
    }
    // A new registration replaces the contents.
    std::vector<Triangle2D> none;
    voxel.RegisterTriangle(none);
    EXPECT_EQ(voxel.GetVoxelCorner(), vec2(FLT_MAX, FLT_MAX));
    for (unsigned b = 0; b < 1000; ++b)
        EXPECT_EQ(voxel.GetHashItemCount(b), 0u);
}

TEST(Voxel, TriangleQueryFindsEveryContainingBoxLikeBruteForce)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    std::uniform_real_distribution<float> size(0.1f, 6.0f);
    std::vector<Triangle2D> records;
    for (unsigned i = 0; i < 300; ++i) {
        const vec2 low(coordinate(random), coordinate(random));
        records.push_back(TriangleRecord(i, low, low + vec2(size(random), size(random))));
    }
    Voxel voxel;
    voxel.Create(2 * 300, 10);
    voxel.SetVoxelLength(3.0f);
    voxel.RegisterTriangle(records);
    for (int q = 0; q < 2000; ++q) {
        const vec2 p(coordinate(random) * 1.1f, coordinate(random) * 1.1f);
        int cell[2];
        voxel.GetGridIndex(p, cell);
        const std::vector<unsigned> items =
            BucketItems(voxel, voxel.GetBucketIndex(cell[0], cell[1]));
        const std::set<unsigned> candidates(items.begin(), items.end());
        for (const Triangle2D& r : records) {
            const bool inside =
                p.x >= r.boxMin.x && p.x <= r.boxMax.x && p.y >= r.boxMin.y && p.y <= r.boxMax.y;
            if (inside) {
                EXPECT_TRUE(candidates.count(r.index)) << "query " << q << " record " << r.index;
            }
        }
    }
}

TEST(Voxel, RegisterVertexPutsEachPointInItsCell)
{
    std::vector<vec2> points = {vec2(0.5f, 0.5f), vec2(-1.0f, 2.0f), vec2(0.51f, 0.52f),
                                vec2(3.0f, -2.0f)};
    Voxel voxel(8, 10);
    voxel.SetVoxelLength(0.01f);
    voxel.RegisterVertex(unsigned(points.size()), points.data());
    EXPECT_EQ(voxel.GetVoxelCorner(), vec2(-1.0f, -2.0f));
    for (unsigned i = 0; i < points.size(); ++i) {
        int cell[2];
        voxel.GetGridIndex(points[i], cell);
        const std::vector<unsigned> items =
            BucketItems(voxel, voxel.GetBucketIndex(cell[0], cell[1]));
        EXPECT_NE(std::find(items.begin(), items.end(), i), items.end()) << i;
    }
    unsigned total = 0;
    for (unsigned b = 0; b < voxel.GetBucketCount(); ++b)
        total += voxel.GetHashItemCount(b);
    EXPECT_EQ(total, 4u);
}

TEST(Voxel, UpdateVoxelCornerFollowsATranslation)
{
    std::vector<Triangle2D> records = {TriangleRecord(0, vec2(1, 1), vec2(2, 2)),
                                       TriangleRecord(1, vec2(5, 1), vec2(6, 3))};
    Voxel voxel(4, 10);
    voxel.SetVoxelLength(1.5f);
    voxel.RegisterTriangle(records);
    int before[2];
    voxel.GetGridIndex(vec2(5.5f, 2.5f), before);
    voxel.UpdateVoxelCorner(1.0f + 100.0f, 1.0f - 40.0f);
    int after[2];
    voxel.GetGridIndex(vec2(105.5f, -37.5f), after);
    EXPECT_EQ(before[0], after[0]);
    EXPECT_EQ(before[1], after[1]);
}

TEST(Voxel, OccupancyOfABoxSurfaceIsItsShell)
{
    const MeshFixtures::TriangleList box = MeshFixtures::Box(vec3(4.5f, 2.5f, 3.5f));
    Voxel voxel;
    const float cell = 1.0f;
    voxel.Create(2 * box.TriangleCount(), 20, 8, box.TriangleCount(), box.vertices.data(),
                 box.indices.data(), cell, 0);
    EXPECT_EQ(voxel.GetOrigin(), vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(voxel.GetVoxelLength(), 1.0f);
    EXPECT_EQ(voxel.GetDimensions()[0], 5u);
    EXPECT_EQ(voxel.GetDimensions()[1], 3u);
    EXPECT_EQ(voxel.GetDimensions()[2], 4u);
    // A cell meets the surface when any coordinate is at the box's first or last cell.
    const unsigned dims[3] = {4, 2, 3};
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 3; ++k) {
                const bool shell = i == 0 || i == 4 || j == 0 || j == 2 || k == 0 || k == 3;
                EXPECT_EQ(voxel.IsOccupied(i, j, k), shell) << i << j << k;
            }
    int first = 5, last = 5;
    voxel.GetBoundingVoxelIndexInColumn(dims, 1, 1, 0, first, last); // along x at y=1, z=1
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 4);
    voxel.GetBoundingVoxelIndexInColumn(dims, 7, 7, 2, first, last); // outside the grid
    EXPECT_GT(first, last);
    voxel.GetBoundingVoxelIndexInColumn(dims, 0, 0, 3, first, last); // bad axis
    EXPECT_GT(first, last);
}

TEST(Voxel, OccupancyAndHashAgreeWithBruteForceOverlap)
{
    // One slanted triangle: each occupied cell has the triangle in its bucket, and a cell is
    // occupied exactly when a dense sampling of the triangle meets it (up to sampling misses,
    // so only the sample cells are required).
    const std::vector<vec3> vertices = {vec3(0.2f, 0.1f, 0.3f), vec3(5.7f, 1.9f, 0.8f),
                                        vec3(2.1f, 4.6f, 3.9f)};
    const std::vector<unsigned> indices = {0, 1, 2};
    Voxel voxel;
    voxel.Create(64, 20, 3, 1, vertices.data(), indices.data(), 0.0); // derived cell size
    const float cell = voxel.GetVoxelLength();
    EXPECT_GT(cell, 0.0f);
    std::set<std::vector<int>> sampled;
    for (int a = 0; a <= 200; ++a)
        for (int b = 0; a + b <= 200; ++b) {
            const float u = a / 200.0f, v = b / 200.0f;
            const vec3 p = vertices[0] * (1 - u - v) + vertices[1] * u + vertices[2] * v;
            int c[3];
            voxel.GetGridIndex(p, c);
            sampled.insert({c[0], c[1], c[2]});
        }
    for (const auto& c : sampled) {
        EXPECT_TRUE(voxel.IsOccupied(c[0], c[1], c[2])) << c[0] << c[1] << c[2];
        const std::vector<unsigned> items =
            BucketItems(voxel, voxel.GetBucketIndex(c[0], c[1], c[2]));
        EXPECT_EQ(std::count(items.begin(), items.end(), 0u) >= 1, true);
    }
    const unsigned* dims = voxel.GetDimensions();
    int occupied = 0;
    for (unsigned i = 0; i < dims[0]; ++i)
        for (unsigned j = 0; j < dims[1]; ++j)
            for (unsigned k = 0; k < dims[2]; ++k)
                occupied += voxel.IsOccupied(int(i), int(j), int(k));
    // The exact test may add cells that the triangle only grazes, never many more.
    EXPECT_GE(occupied, int(sampled.size()));
    EXPECT_LE(occupied, int(sampled.size()) * 2 + 8);
}

TEST(Voxel, EmptyMeshGivesAnEmptyGrid)
{
    Voxel voxel;
    voxel.Create(0, 20, 0, 0, nullptr, nullptr, 0.0);
    EXPECT_EQ(voxel.GetBucketCount(), 0u);
    int first = 3, last = 3;
    const unsigned dims[3] = {0, 0, 0};
    voxel.GetBoundingVoxelIndexInColumn(dims, 0, 0, 0, first, last);
    EXPECT_GT(first, last);
    EXPECT_FALSE(voxel.IsOccupied(0, 0, 0));
}
