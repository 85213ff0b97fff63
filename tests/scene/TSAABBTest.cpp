#include "scene/TSAABB.h"

#include "mathsim/Geometry.h"
#include "mathsim/mat3.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

using Tessaline::TSAABB;

namespace {

TSAABB<vec3> UnitCube()
{
    TSAABB<vec3> box(vec3(0.0f, 0.0f, 0.0f));
    box.UpdateAABB(vec3(1.0f, 1.0f, 1.0f));
    return box;
}

vec3 Corner(const TSAABB<vec3>& box, int c)
{
    const int flags[3] = {c & 1, (c >> 1) & 1, (c >> 2) & 1};
    return box.Extent(flags);
}

// The distance to a box as the smallest distance to the twelve triangles of its faces.
float DistanceToFaceTriangles(const TSAABB<vec3>& box, const vec3& p)
{
    static const int kFaces[12][3] = {{0, 1, 2}, {2, 1, 3}, {5, 1, 7}, {7, 1, 3},
                                      {6, 4, 5}, {6, 5, 7}, {2, 0, 4}, {2, 4, 6},
                                      {2, 6, 7}, {2, 7, 3}, {0, 5, 4}, {0, 1, 5}};
    float best = FLT_MAX;
    for (const auto& face : kFaces) {
        vec3 weights;
        best = std::fmin(best, GetClosestDistanceBetweenTriangleAndPoint(
                                   Corner(box, face[0]), Corner(box, face[1]), Corner(box, face[2]),
                                   p, weights));
    }
    return best;
}

} // namespace

TEST(TSAABBTest, EmptyBoxIsInvalidUntilEveryAxisHasBeenGrown)
{
    TSAABB<vec3> box;
    EXPECT_EQ(box.GetMin().x, FLT_MAX);
    EXPECT_EQ(box.GetMax().z, -FLT_MAX);
    EXPECT_FALSE(box.IsValid());

    box.UpdateAABB(vec3(1.0f, -2.0f, 3.0f));
    EXPECT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetMin(), vec3(1.0f, -2.0f, 3.0f));
    EXPECT_EQ(box.GetMax(), vec3(1.0f, -2.0f, 3.0f));
    EXPECT_EQ(box.extent, vec3(0.0f, 0.0f, 0.0f));

    // One corner set leaves the other empty.
    TSAABB<vec2> flat;
    flat.UpdateMin(vec2(0.0f, 0.0f));
    EXPECT_FALSE(flat.IsValid());
    flat.UpdateMax(vec2(2.0f, 1.0f));
    EXPECT_TRUE(flat.IsValid());

    box.Initialize();
    EXPECT_FALSE(box.IsValid());
}

TEST(TSAABBTest, GrowingByPointsAndBoxesKeepsExtentAndCentreCurrent)
{
    TSAABB<vec3> box(vec3(1.0f, 1.0f, 1.0f));
    box.UpdateAABB(vec3(-1.0f, 3.0f, 2.0f));
    box.UpdateAABB(vec3(0.0f, 2.0f, -4.0f));
    EXPECT_EQ(box.GetMin(), vec3(-1.0f, 1.0f, -4.0f));
    EXPECT_EQ(box.GetMax(), vec3(1.0f, 3.0f, 2.0f));
    EXPECT_EQ(box.extent, vec3(2.0f, 2.0f, 6.0f));
    EXPECT_EQ(box.GetCenter(), vec3(0.0f, 2.0f, -1.0f));

    // An empty box adds nothing; a wider one widens.
    const TSAABB<vec3> before = box;
    box.UpdateAABB(TSAABB<vec3>());
    EXPECT_EQ(box.GetMin(), before.GetMin());
    EXPECT_EQ(box.GetMax(), before.GetMax());

    TSAABB<vec3> wider(vec3(5.0f, 0.0f, 0.0f));
    box.UpdateAABB(wider);
    EXPECT_EQ(box.GetMax().x, 5.0f);
    EXPECT_EQ(box.GetMin().y, 0.0f);
    EXPECT_EQ(box.extent, vec3(6.0f, 3.0f, 6.0f));

    // A NaN component grows nothing.
    box.UpdateAABB(vec3(NAN, 10.0f, 0.0f));
    EXPECT_EQ(box.GetMax(), vec3(5.0f, 10.0f, 2.0f));
    EXPECT_EQ(box.GetMin().x, -1.0f);
}

TEST(TSAABBTest, TriangleBoxAndCornerNumbering)
{
    const vec3 vertices[] = {vec3(9.0f, 9.0f, 9.0f), vec3(0.0f, 2.0f, 1.0f),
                             vec3(3.0f, -1.0f, 0.0f), vec3(1.0f, 0.0f, 4.0f)};
    const int triangle[] = {1, 2, 3};
    const TSAABB<vec3> box(vertices, triangle);
    EXPECT_EQ(box.GetMin(), vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.GetMax(), vec3(3.0f, 2.0f, 4.0f));

    // Bit 0 selects x, bit 1 y, bit 2 z.
    EXPECT_EQ(Corner(box, 0), box.GetMin());
    EXPECT_EQ(Corner(box, 1), vec3(3.0f, -1.0f, 0.0f));
    EXPECT_EQ(Corner(box, 6), vec3(0.0f, 2.0f, 4.0f));
    EXPECT_EQ(Corner(box, 7), box.GetMax());

    // From the minimum corner the farthest corner is the maximum one.
    EXPECT_FLOAT_EQ(Tessaline::GetLongestDistanceBetweenPointAndAABB(box, box.GetMin()),
                    std::sqrt(9.0f + 9.0f + 16.0f));
    EXPECT_FLOAT_EQ(Tessaline::GetLongestDistanceBetweenPointAndAABB(box, box.GetCenter()),
                    0.5f * std::sqrt(9.0f + 9.0f + 16.0f));
}

TEST(TSAABBTest, InclusionCountsTheBounds)
{
    const TSAABB<vec3> box = UnitCube();
    EXPECT_TRUE(box.IsIncluded(vec3(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(box.IsIncluded(vec3(0.0f, 1.0f, 0.3f)));
    EXPECT_FALSE(box.IsIncluded(vec3(0.5f, 1.0001f, 0.5f)));
    EXPECT_FALSE(box.IsIncluded(vec3(NAN, 0.5f, 0.5f)));
    EXPECT_FALSE(TSAABB<vec3>().IsIncluded(vec3(0.0f, 0.0f, 0.0f)));
}

TEST(TSAABBTest, RayAgainstBox)
{
    struct Case {
        const char* name;
        vec3 origin;
        vec3 direction;
        bool hit;
    };
    const Case cases[] = {
        {"towards the box", vec3(-2.0f, 0.5f, 0.5f), vec3(1.0f, 0.0f, 0.0f), true},
        {"box behind the origin", vec3(-2.0f, 0.5f, 0.5f), vec3(-1.0f, 0.0f, 0.0f), false},
        {"parallel outside the slab", vec3(-2.0f, 1.5f, 0.5f), vec3(1.0f, 0.0f, 0.0f), false},
        {"parallel on the slab bound", vec3(-2.0f, 1.0f, 0.5f), vec3(1.0f, 0.0f, 0.0f), true},
        {"origin inside", vec3(0.5f, 0.5f, 0.5f), vec3(0.0f, 0.0f, -1.0f), true},
        {"origin inside, any way", vec3(0.2f, 0.7f, 0.4f), vec3(-3.0f, 1.0f, 2.0f), true},
        {"diagonal through", vec3(-1.0f, -1.0f, -1.0f), vec3(1.0f, 1.0f, 1.0f), true},
        {"diagonal passing by", vec3(-1.0f, 0.5f, 3.0f), vec3(1.0f, 0.0f, 0.2f), false},
        {"long direction", vec3(5.0f, 0.5f, 0.5f), vec3(-100.0f, 0.0f, 0.0f), true},
    };
    const TSAABB<vec3> box = UnitCube();
    for (const Case& c : cases)
        EXPECT_EQ(box.IsIntersectedWithRay(c.origin, c.direction), c.hit) << c.name;
}

TEST(TSAABBTest, PointDistanceIsZeroOnTheBoxAndTheFaceDistanceOutside)
{
    TSAABB<vec3> box(vec3(-1.0f, 2.0f, 0.0f));
    box.UpdateAABB(vec3(3.0f, 2.5f, 6.0f));
    EXPECT_EQ(box.ComputeDistanceWithPoint(vec3(0.0f, 2.2f, 1.0f)), 0.0f);
    EXPECT_EQ(box.ComputeDistanceWithPoint(vec3(3.0f, 2.5f, 3.0f)), 0.0f);
    EXPECT_FLOAT_EQ(box.ComputeDistanceWithPoint(vec3(1.0f, 2.2f, -2.0f)), 2.0f);
    EXPECT_FLOAT_EQ(box.ComputeDistanceWithPoint(vec3(6.0f, 6.5f, 6.0f)), 5.0f);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-8.0f, 10.0f);
    for (int i = 0; i < 500; ++i) {
        const vec3 p(coordinate(random), coordinate(random), coordinate(random));
        if (box.IsIncluded(p))
            continue;
        const float expected = DistanceToFaceTriangles(box, p);
        EXPECT_NEAR(box.ComputeDistanceWithPoint(p), expected, 1e-5f * (1.0f + expected));
    }
}

TEST(TSAABBTest, LineDistanceToTheNearestEdge)
{
    struct Case {
        const char* name;
        vec3 origin;
        vec3 direction;
        float distance;
    };
    const Case cases[] = {
        {"ray entering the box", vec3(0.5f, 0.5f, 3.0f), vec3(0.0f, 0.0f, -1.0f), 0.0f},
        {"line above a face, parallel to it", vec3(0.5f, 3.0f, 0.5f), vec3(1.0f, 0.0f, 0.0f), 2.0f},
        {"line beside a vertical edge", vec3(2.0f, 2.0f, -5.0f), vec3(0.0f, 0.0f, 1.0f),
         std::sqrt(2.0f)},
        // The half-line misses, so its whole line is measured to the edges: the vertical line
        // through the centre passes half a side from the edges of the top and bottom faces.
        {"ray pointing away", vec3(0.5f, 0.5f, 3.0f), vec3(0.0f, 0.0f, 1.0f), 0.5f},
    };
    const TSAABB<vec3> box = UnitCube();
    for (const Case& c : cases)
        EXPECT_NEAR(box.ComputeDistanceWithRay(c.origin, c.direction), c.distance, 1e-5f) << c.name;
}

TEST(TSAABBTest, FlatBoxCornersAndTransforms)
{
    TSAABB<vec2> box;
    box.SetMin(vec2(1.0f, 2.0f));
    box.SetMax(vec2(4.0f, 3.0f));
    EXPECT_EQ(box.extent, vec2(3.0f, 1.0f));

    mat3 move;
    move[0] = 2.0f; // scale x by 2, then shift by (10, -1)
    move[6] = 10.0f;
    move[7] = -1.0f;
    const TSAABB<vec2> moved = box.GetTransformedAABB(move);
    EXPECT_EQ(moved.GetMin(), vec2(12.0f, 1.0f));
    EXPECT_EQ(moved.GetMax(), vec2(18.0f, 2.0f));
    EXPECT_EQ(moved.extent, vec2(6.0f, 1.0f));
    EXPECT_EQ(box.GetMin(), vec2(1.0f, 2.0f)) << "the copy is transformed, not the box";

    mat3 mirror;
    mirror[0] = -1.0f; // reflection in the y axis
    box.Transform(mirror);
    EXPECT_EQ(box.GetMin(), vec2(-4.0f, 2.0f));
    EXPECT_EQ(box.GetMax(), vec2(-1.0f, 3.0f));
    EXPECT_EQ(box.extent, vec2(3.0f, 1.0f));
}

TEST(TSAABBTest, RearrangeOrdersEachAxisOfAValidBoxOnly)
{
    TSAABB<vec2> box;
    box.SetMin(vec2(5.0f, 0.0f));
    box.SetMax(vec2(1.0f, 2.0f));
    EXPECT_EQ(box.extent.x, -4.0f);
    box.Rearrange();
    EXPECT_EQ(box.GetMin(), vec2(1.0f, 0.0f));
    EXPECT_EQ(box.GetMax(), vec2(5.0f, 2.0f));
    EXPECT_EQ(box.extent, vec2(4.0f, 2.0f));

    TSAABB<vec2> empty;
    empty.Rearrange();
    EXPECT_EQ(empty.GetMin().x, FLT_MAX);
    EXPECT_EQ(empty.GetMax().x, -FLT_MAX);
    EXPECT_FALSE(empty.IsValid());
}
