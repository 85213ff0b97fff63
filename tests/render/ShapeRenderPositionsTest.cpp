#include "RenderTestSupport.h"

#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::IndexedMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

const std::vector<vec3> kQuad = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 1}};

struct ShapeRenderPositionsTest : RenderTestSupport::InternalCheckTest {
    // A hand-over's outputs, freed at the end.
    struct SkinCopy {
        unsigned int vertices = 0;
        unsigned int triangles = 0;
        vec3* positions = nullptr;
        unsigned int* indices = nullptr;
        ~SkinCopy()
        {
            delete[] positions;
            delete[] indices;
        }
        bool Take(Shape& shape, bool makeNormals)
        {
            return shape.MakeSkinControllerShape(nullptr, vertices, positions, triangles, indices,
                                                 makeNormals);
        }
    };
};

TEST_F(ShapeRenderPositionsTest, SkinHandOverJoinsTheTrianglesOfEveryMesh)
{
    Shape shape;
    Indices first = {0, 1, 2, 0, 2, 3};
    Indices second = {1, 2, 4, 2, 3, 4, 3, 0, 4};
    shape.Create(5, kQuad.data(), nullptr, nullptr, {6, 9}, {first.data(), second.data()});
    SkinCopy copy;
    ASSERT_TRUE(copy.Take(shape, false));
    EXPECT_EQ(copy.vertices, 5u);
    EXPECT_EQ(copy.triangles, 5u);
    Indices expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Indices(copy.indices, copy.indices + 15), expected);
    EXPECT_EQ(std::vector<vec3>(copy.positions, copy.positions + 5), kQuad);
    EXPECT_NE(copy.positions, shape.GetPosition());
    EXPECT_EQ(Indices(shape.GetRenderToPhysicalPosIndex(), shape.GetRenderToPhysicalPosIndex() + 5),
              (Indices{0, 1, 2, 3, 4}));

    // A map that is there already stays.
    Indices map = {4, 3, 2, 1, 0};
    shape.SetRenderToPhysicalPosIndex(map.data());
    SkinCopy again;
    ASSERT_TRUE(again.Take(shape, false));
    EXPECT_EQ(Indices(shape.GetRenderToPhysicalPosIndex(), shape.GetRenderToPhysicalPosIndex() + 5),
              map);
}

TEST_F(ShapeRenderPositionsTest, SkinHandOverTurnsPolygonsIntoTrianglesAndRefusesLines)
{
    Shape shape;
    shape.SetPositionAsDeepCopy(5, kQuad.data());
    auto* polygon = new IndexedMesh(&shape, Tessaline::MESH_POLYGON);
    Indices corners = {0, 1, 2, 3};
    polygon->SetIndexCount(4);
    polygon->CreatePositionIndex(0, corners.data());
    polygon->SetIndexLengthList({4});
    shape.AddIndexedMesh(polygon);

    // Without a normal source, the hand-over makes one read through the position indices.
    SkinCopy copy;
    ASSERT_TRUE(copy.Take(shape, true));
    EXPECT_EQ(copy.triangles, 2u);
    EXPECT_EQ(polygon->GetType(), Tessaline::MESH_TRIANGLE);
    ASSERT_EQ(shape.GetNormalCount(), 5u);
    EXPECT_EQ(polygon->GetNormalIndex(), polygon->GetPositionIndex());
    EXPECT_EQ(polygon->GetNormalSourceIndex(), shape.GetNormalSourceIndex());

    // A normal source of another size is replaced by one of the vertex count, in place.
    Shape shortNormals;
    shortNormals.SetPositionAsDeepCopy(5, kQuad.data());
    shortNormals.SetNormalAsDeepCopy(2, nullptr);
    Indices triangle = {0, 1, 2};
    shortNormals.AddIndexedMesh(
        new IndexedMesh(&shortNormals, Tessaline::MESH_TRIANGLE, 3, triangle.data(), false));
    SkinCopy replaced;
    ASSERT_TRUE(replaced.Take(shortNormals, true));
    EXPECT_EQ(shortNormals.GetSourceCount(), 2u);
    EXPECT_EQ(shortNormals.GetNormalSourceIndex(), 1);
    EXPECT_EQ(shortNormals.GetNormalCount(), 5u);
    EXPECT_EQ(shortNormals.GetNormal()[2], vec3(0, 0, 1));

    // Sources emptied and refilled with positions only: the normal source named is gone.
    shortNormals.ClearSourceList();
    shortNormals.SetPositionAsDeepCopy(5, kQuad.data());
    SkinCopy refilled;
    ASSERT_TRUE(refilled.Take(shortNormals, true));
    EXPECT_EQ(shortNormals.GetSourceCount(), 2u);
    EXPECT_EQ(shortNormals.GetNormalCount(), 5u);
    EXPECT_EQ(shortNormals.GetNormal()[1], vec3(0, 0, 1));

    auto* lines = new IndexedMesh(&shape, Tessaline::MESH_LINE);
    Indices segment = {0, 4};
    lines->SetIndexCount(2);
    lines->CreatePositionIndex(0, segment.data());
    shape.AddIndexedMesh(lines);
    SkinCopy refused;
    EXPECT_FALSE(refused.Take(shape, false));
    EXPECT_EQ(refused.positions, nullptr);
}

TEST_F(ShapeRenderPositionsTest, PhysicalPositionsArriveThroughTheMap)
{
    Shape shape;
    Indices triangles = {0, 1, 2};
    shape.Create(3, kQuad.data(), nullptr, nullptr, {3}, {triangles.data()});
    Indices map = {2, 0, 1};
    shape.SetRenderToPhysicalPosIndex(map.data());
    const std::vector<vec3> simulated = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    const std::vector<vec3> simulatedNormals = {{0, 0, 3}, {0, 4, 0}, {5, 0, 0}};

    const std::vector<vec3> normalsBefore(shape.GetNormal(), shape.GetNormal() + 3);
    shape.UpdateRenderPositionFromPhysical(simulated.data(), nullptr);
    EXPECT_EQ(std::vector<vec3>(shape.GetPosition(), shape.GetPosition() + 3),
              (std::vector<vec3>{{30, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
    EXPECT_EQ(std::vector<vec3>(shape.GetNormal(), shape.GetNormal() + 3), normalsBefore);

    shape.UpdateRenderPositionFromPhysical(simulated.data(), simulatedNormals.data());
    EXPECT_EQ(std::vector<vec3>(shape.GetNormal(), shape.GetNormal() + 3),
              (std::vector<vec3>{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
}

TEST_F(ShapeRenderPositionsTest, PatternPositionsArriveThroughTheMap)
{
    Tessaline::Pattern pattern;
    pattern.Tessaline::Mesh3D::Create({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {});
    Shape shape;
    Indices triangles = {0, 1, 2};
    shape.Create(3, kQuad.data(), nullptr, nullptr, {3}, {triangles.data()});
    Indices map = {3, 3, 0};
    shape.SetRenderToPatternPos3DIndex(map.data());
    const std::vector<vec3> normalsBefore(shape.GetNormal(), shape.GetNormal() + 3);
    shape.UpdateRenderPositionFromPattern(&pattern);
    EXPECT_EQ(std::vector<vec3>(shape.GetPosition(), shape.GetPosition() + 3),
              (std::vector<vec3>{{4, 4, 4}, {4, 4, 4}, {1, 1, 1}}));
    EXPECT_EQ(std::vector<vec3>(shape.GetNormal(), shape.GetNormal() + 3), normalsBefore);
}

} // namespace
