#include "RenderTestSupport.h"

#include "meshing/TrianglePoint.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::Shape;
using Tessaline::TrianglePoint;

namespace {

using Indices = std::vector<unsigned int>;

// A print overlay of two triangles over a square whose four vertices sit on two triangles of
// the parent pattern's mesh.
const vec3 kSquare[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
const vec2 kSquareUV[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

std::vector<TrianglePoint> SquarePoints()
{
    std::vector<TrianglePoint> points(4);
    for (unsigned int i = 0; i < 4; ++i) {
        points[i].m_TriangleIndex = 10 + i / 2;
        points[i].m_VertexIndex[0] = i;
        points[i].m_VertexIndex[1] = i + 1;
        points[i].m_VertexIndex[2] = i + 2;
        points[i].m_Weight[0] = 0.25f * float(i);
        points[i].m_Weight[1] = 1.0f - 0.25f * float(i);
        points[i].m_Weight[2] = 0.0f;
    }
    return points;
}

void ExpectSamePoints(const TrianglePoint* actual, const std::vector<TrianglePoint>& expected)
{
    ASSERT_NE(actual, nullptr);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].m_TriangleIndex, expected[i].m_TriangleIndex) << i;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(actual[i].m_VertexIndex[k], expected[i].m_VertexIndex[k]) << i;
            EXPECT_EQ(actual[i].m_Weight[k], expected[i].m_Weight[k]) << i;
        }
    }
}

struct ShapeTrianglePointsTest : RenderTestSupport::InternalCheckTest {};

TEST_F(ShapeTrianglePointsTest, OverlayFromArraysKeepsItsOwnCopyOfThePoints)
{
    std::vector<TrianglePoint> points = SquarePoints();
    Indices triangles = {0, 1, 2, 2, 1, 3};
    unsigned int unusedMap[4] = {9, 9, 9, 9};
    Shape shape;
    shape.Create(4u, kSquare, nullptr, kSquareUV, unusedMap, unusedMap, {6}, {triangles.data()},
                 points.data());
    const std::vector<TrianglePoint> expected = points;
    points[0].m_TriangleIndex = 99;
    ExpectSamePoints(shape.GetTrianglePoints(), expected);

    // The maps are not read; normals are computed; texture coordinates reach the mesh.
    EXPECT_EQ(shape.GetRenderToPhysicalPosIndex(), nullptr);
    EXPECT_EQ(shape.GetRenderToPatternPos3DIndex(), nullptr);
    ASSERT_EQ(shape.GetIndexedMeshCount(), 1u);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetType(), Tessaline::MESH_TRIANGLE);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetTexCoordList().size(), 1u);
    EXPECT_FLOAT_EQ(shape.GetNormal()[3].z, 1.0f);
}

TEST_F(ShapeTrianglePointsTest, ShapesWithoutPointsHaveNone)
{
    Indices triangles = {0, 1, 2};
    Shape plain;
    plain.Create(4, kSquare, nullptr, nullptr, {3}, {triangles.data()});
    EXPECT_EQ(plain.GetTrianglePoints(), nullptr);
    Shape overlay;
    overlay.Create(4u, kSquare, nullptr, nullptr, nullptr, nullptr, {3}, {triangles.data()},
                   nullptr);
    EXPECT_EQ(overlay.GetTrianglePoints(), nullptr);
    EXPECT_EQ(overlay.GetVertexCount(), 4u);
}

TEST_F(ShapeTrianglePointsTest, CopyCarriesTheTrianglePoints)
{
    const std::vector<TrianglePoint> points = SquarePoints();
    Indices triangles = {0, 1, 2, 2, 1, 3};
    Shape original;
    original.Create(4u, kSquare, nullptr, kSquareUV, nullptr, nullptr, {6}, {triangles.data()},
                    points.data());
    Shape copy(&original);
    ExpectSamePoints(copy.GetTrianglePoints(), points);
    EXPECT_NE(copy.GetTrianglePoints(), original.GetTrianglePoints());
    EXPECT_EQ(copy.GetVertexCount(), 4u);
    ASSERT_EQ(copy.GetIndexedMeshCount(), 1u);
    EXPECT_EQ(copy.GetIndexedMesh(0)->GetIndexCount(), 6u);

    Shape plainCopy(&copy);
    Indices one = {0, 1, 2};
    Shape withoutPoints;
    withoutPoints.Create(4, kSquare, nullptr, nullptr, {3}, {one.data()});
    Shape copyWithoutPoints(&withoutPoints);
    EXPECT_EQ(copyWithoutPoints.GetTrianglePoints(), nullptr);
    ExpectSamePoints(plainCopy.GetTrianglePoints(), points);
}

} // namespace
