#include "mathsim/SolidPointOnTriangle.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PointOnTriangle, SetABCClampsInside)
{
    const struct {
        vec3 in;
        vec3 out;
    } cases[] = {
        {vec3(0.2f, 0.3f, 0.5f), vec3(0.2f, 0.3f, 0.5f)},
        {vec3(-0.5f, 1.0f, 1.0f), vec3(0.0f, 0.5f, 0.5f)},
        {vec3(2.0f, 0.0f, 2.0f), vec3(0.5f, 0.0f, 0.5f)},
        {vec3(-1.0f, -1.0f, -1.0f), vec3(1.0f / 3, 1.0f / 3, 1.0f / 3)},
        {vec3(NAN, 1.0f, 0.0f), vec3(0.0f, 1.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        PointOnTriangle p;
        p.Set(4, c.in);
        EXPECT_EQ(p.GetTriIndex(), 4u);
        MathExpect::ExpectNear(p.GetABC(), c.out);
    }
    EXPECT_EQ(PointOnTriangle().GetTriIndex(), 0xFFFFFFFFu);
}

TEST(PointOnTriangle, PositionBlendsTheTriangleCorners)
{
    const std::vector<vec3> p3 = {vec3(0, 0, 0), vec3(9, 9, 9), vec3(2, 0, 0), vec3(0, 4, 0)};
    const std::vector<vec2> p2 = {vec2(0, 0), vec2(9, 9), vec2(2, 0), vec2(0, 4)};
    const std::vector<unsigned> list = {1, 1, 1, 0, 2, 3};
    const PointOnTriangle p(1, vec3(0.5f, 0.25f, 0.25f));
    MathExpect::ExpectNear(p.GetPosition(p3.data(), list.data()), vec3(0.5f, 1.0f, 0.0f));
    MathExpect::ExpectNear(p.GetPosition(p2.data(), list.data()), vec2(0.5f, 1.0f));
}

TEST(PointOnTriangle, StateFollowsTheWeights)
{
    const struct {
        vec3 abc;
        int point, edge;
    } cases[] = {
        {vec3(1, 0, 0), 0, -1},         {vec3(0, 0, 1), 2, -1},
        {vec3(0.75f, 0.25f, 0), -1, 0}, {vec3(0, 0.4f, 0.6f), -1, 1},
        {vec3(0.3f, 0, 0.7f), -1, 2},   {vec3(0.2f, 0.3f, 0.5f), -1, -1},
    };
    for (const auto& c : cases) {
        const PointOnTriangle p(0, c.abc);
        EXPECT_EQ(p.GetPointTh(), c.point);
        EXPECT_EQ(p.GetEdgeTh(), c.edge);
        EXPECT_EQ(p.IsOnPoint(), c.point >= 0);
        EXPECT_EQ(p.IsOnEdge(), c.edge >= 0);
        EXPECT_EQ(p.IsInsideTriangle(), c.point < 0 && c.edge < 0);
    }
}

TEST(PointOnTriangle, MeshAndSolidPointsCopyEveryField)
{
    SolidPointOnTriangle a(3, 7, vec3(0.5f, 0.5f, 0.0f));
    a.SetTapePoint(2, 5, 0.25f);
    SolidPointOnTriangle b;
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(b.GetMeshIndex(), 0u);
    b = a;
    EXPECT_EQ(b.GetMeshIndex(), 3u);
    EXPECT_EQ(b.GetTriIndex(), 7u);
    EXPECT_TRUE(b.IsValid());
    EXPECT_TRUE(b.IsOnTape());
    EXPECT_EQ(b.GetTapeIndex(), 2u);
    EXPECT_EQ(b.GetPointIndex(), 5u);
    EXPECT_FLOAT_EQ(b.GetRatio(), 0.25f);
    MeshPointOnTriangle& base = b;
    base.Set(1, 2, vec3(0.0f, -1.0f, 3.0f)); // through the virtual setter
    EXPECT_EQ(b.GetMeshIndex(), 1u);
    EXPECT_EQ(b.GetTriIndex(), 2u);
    MathExpect::ExpectNear(b.GetABC(), vec3(0, 0, 1));
    b.Initialize();
    EXPECT_EQ(b.GetMeshIndex(), 0u);
    EXPECT_EQ(b.GetTriIndex(), 2u);
}
