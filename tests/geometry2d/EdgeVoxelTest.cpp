#include "LineTestSupport.h"

#include "geometry2d/EdgeVoxel.h"
#include "mathsim/GeometryClosestPoints.h"
#include "meshing/Edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <list>

using namespace Tessaline;

namespace {

// The ids filed under the cell of (cx, cy), in registration order.
std::vector<unsigned> Bucket(const EdgeVoxel& grid, int cx, int cy)
{
    const unsigned bucket = grid.GetBucketIndex(cx, cy);
    const unsigned* items = grid.GetHashItems(bucket);
    return items ? std::vector<unsigned>(items, items + grid.GetHashItemCount(bucket))
                 : std::vector<unsigned>();
}

} // namespace

TEST(EdgeVoxelTest, EmptyRegistrationLeavesEveryBucketEmpty)
{
    EdgeVoxel grid;
    grid.Create(16, 4);
    grid.SetVoxelLength(2.0f);
    grid.RegisterEdge(std::vector<Edge>());
    EXPECT_EQ(grid.GetMode(), 1);
    EXPECT_EQ(grid.GetVoxelCorner(), vec2(FLT_MAX, FLT_MAX));
    for (unsigned b = 0; b < grid.GetBucketCount(); ++b)
        EXPECT_EQ(grid.GetHashItemCount(b), 0u);
}

TEST(EdgeVoxelTest, EdgeIsFiledInEveryCellOfItsBoxInXMajorOrder)
{
    // Enough buckets that the six cells do not share one.
    EdgeVoxel grid;
    grid.Create(1000003, 4);
    grid.SetVoxelLength(10.0f);
    std::vector<Edge> edges{Edge({0, 0}, {25, 15}, 0)};
    edges[0].UpdateCornerXY(0.0f);
    grid.RegisterEdge(edges);
    // The corner is the box minimum, widened by 0.00001.
    EXPECT_NEAR(grid.GetVoxelCorner().x, -0.00001f, 1e-7f);
    for (int cx = 0; cx < 3; ++cx)
        for (int cy = 0; cy < 2; ++cy)
            EXPECT_EQ(Bucket(grid, cx, cy), std::vector<unsigned>{0}) << cx << "," << cy;
    EXPECT_TRUE(Bucket(grid, 3, 0).empty());
    EXPECT_TRUE(Bucket(grid, 0, 2).empty());
}

TEST(EdgeVoxelTest, BucketBeyondItsChunkKeepsEveryIndexInOrder)
{
    EdgeVoxel grid;
    grid.Create(7, 3);
    grid.SetVoxelLength(100.0f);
    const std::vector<vec2> mins(4, vec2(1, 1)), maxs(4, vec2(2, 2));
    grid.RegisterEdge(4, mins, maxs, 0.0f, 0.0f);
    EXPECT_EQ(Bucket(grid, 0, 0), (std::vector<unsigned>{0, 1, 2, 3}));
}

TEST(EdgeVoxelTest, ExplicitOriginPlacesAPointBox)
{
    EdgeVoxel grid;
    grid.Create(101, 2);
    grid.SetVoxelLength(4.0f);
    grid.RegisterEdge(1, {vec2(10, 10)}, {vec2(10, 10)}, 0.0f, 0.0f);
    EXPECT_EQ(Bucket(grid, 2, 2), std::vector<unsigned>{0});
    int cell[2];
    grid.GetGridIndex(vec2(10, 10), cell);
    EXPECT_EQ(cell[0], 2);
    EXPECT_EQ(cell[1], 2);

    // The item-list form takes only the count from its list.
    std::list<int*> items{nullptr, nullptr};
    grid.RegisterEdge(items, {vec2(0, 0), vec2(20, 20)}, {vec2(1, 1), vec2(21, 21)});
    EXPECT_EQ(grid.GetVoxelCorner(), vec2(0, 0));
    EXPECT_EQ(Bucket(grid, 5, 5), std::vector<unsigned>{1});
}

TEST(EdgeVoxelTest, WithoutBucketsRegistrationOnlySetsTheMode)
{
    EdgeVoxel grid;
    grid.RegisterEdge(1, {vec2(10, 10)}, {vec2(10, 10)}, 3.0f, 3.0f);
    EXPECT_EQ(grid.GetMode(), 1);
    EXPECT_EQ(grid.GetVoxelCorner(), vec2(0, 0));
}

// The grid of a line's draw points gives, for any point near the line, a candidate list
// that holds the draw segment nearest to it.
TEST(EdgeVoxelTest, LineGridCandidatesHoldTheNearestDrawSegment)
{
    LineTestSupport::LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    arc->CreateGridForDrawCurveLine(5.0f, mat3());
    const EdgeVoxel& grid = arc->GetDrawCurveGrid();
    const PointList& draw = arc->GetDrawCurvePoints();
    for (double angle = 0.05; angle < 3.1; angle += 0.37) {
        const vec2 query(float(100.4 * std::cos(angle)), float(100.4 * std::sin(angle)));
        int cell[2];
        grid.GetGridIndex(query, cell);
        const std::vector<unsigned> candidates = Bucket(grid, cell[0], cell[1]);
        unsigned nearest = 0;
        float best = FLT_MAX;
        for (unsigned i = 0; i + 1 < draw.size(); ++i) {
            const float d =
                GetClosestDistanceOnLine(draw[i]->GetPosition(), draw[i + 1]->GetPosition(), query);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), nearest), candidates.end())
            << angle;
    }
}
