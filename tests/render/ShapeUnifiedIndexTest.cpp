#include "RenderTestSupport.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "render/VertexIndexes.h"

#include <gtest/gtest.h>

#include <set>

using Tessaline::IndexedMesh;
using Tessaline::PrintOverlayRenderType;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

// A unit cube as an OBJ file keeps it: 8 positions, six quads, and on request four texture
// coordinates of its own on each face.
const vec3 kCubePositions[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const Indices kCubeFaces = {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7};

void MakeObjCube(Shape& shape, bool withTexCoords)
{
    shape.SetPositionAsDeepCopy(8, kCubePositions);
    shape.SetNormalAsDeepCopy(8, nullptr);
    std::vector<vec2> texCoords;
    Indices texCoordIndices;
    for (unsigned int corner = 0; corner < 24; ++corner) {
        texCoords.emplace_back(static_cast<float>(corner % 4 == 1 || corner % 4 == 2),
                               static_cast<float>(corner / 4));
        texCoordIndices.push_back(corner);
    }
    if (withTexCoords)
        shape.SetTexCoordAsDeepCopy(24, texCoords.data());
    auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_POLYGON);
    mesh->SetIndexCount(24);
    mesh->CreatePositionIndex(0, kCubeFaces.data());
    mesh->SetReferedNormalIndex(1);
    mesh->SetIndexLengthList(Indices(6, 4));
    if (withTexCoords)
        mesh->AddTexCoordIndex(2, 0, texCoordIndices.data());
    shape.AddIndexedMesh(mesh);
}

struct ShapeUnifiedIndexTest : RenderTestSupport::InternalCheckTest {};

TEST_F(ShapeUnifiedIndexTest, CubeWithOwnFaceTexCoordsUnifiesTo24Vertices)
{
    Shape shape;
    MakeObjCube(shape, true);
    const unsigned int physical[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    shape.SetRenderToPhysicalPosIndex(physical);
    ASSERT_FALSE(shape.HasUnifiedIndex());
    shape.OptimizeForUnifiedIndex(false);

    EXPECT_TRUE(shape.HasUnifiedIndex());
    ASSERT_EQ(shape.GetVertexCount(), 24u);
    EXPECT_EQ(shape.GetNormalCount(), 24u);
    EXPECT_EQ(shape.GetTexCoordCount(0), 24u);
    const IndexedMesh* mesh = shape.GetIndexedMesh(0);
    EXPECT_EQ(mesh->GetPosition(), shape.GetPosition());
    EXPECT_EQ(mesh->GetTexCoordIndexList()[0], mesh->GetPositionIndex());
    // Every corner still shows its own position and texture coordinate, and the
    // render-to-physical map names the position element each render vertex came from.
    for (unsigned int corner = 0; corner < 24; ++corner) {
        const unsigned int vertex = mesh->GetPositionIndex()[corner];
        EXPECT_EQ(shape.GetPosition()[vertex], kCubePositions[kCubeFaces[corner]]) << corner;
        EXPECT_EQ(shape.GetTexCoord(0)[vertex].y, static_cast<float>(corner / 4)) << corner;
        EXPECT_EQ(shape.GetRenderToPhysicalPosIndex()[vertex], kCubeFaces[corner]) << corner;
    }
    // A second run has nothing to merge.
    const unsigned int* before = mesh->GetPositionIndex();
    shape.OptimizeForUnifiedIndex(false);
    EXPECT_EQ(shape.GetVertexCount(), 24u);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetPositionIndex(), before);
}

TEST_F(ShapeUnifiedIndexTest, CubeWithoutTexCoordsUnifiesTo8Vertices)
{
    Shape shape;
    MakeObjCube(shape, false);
    shape.OptimizeForUnifiedIndex(false);
    ASSERT_EQ(shape.GetVertexCount(), 8u);
    const IndexedMesh* mesh = shape.GetIndexedMesh(0);
    std::set<unsigned int> used(mesh->GetPositionIndex(), mesh->GetPositionIndex() + 24);
    EXPECT_EQ(used.size(), 8u);
    for (unsigned int corner = 0; corner < 24; ++corner)
        EXPECT_EQ(shape.GetPosition()[mesh->GetPositionIndex()[corner]],
                  kCubePositions[kCubeFaces[corner]]);
    // Without a render-to-physical map none is made.
    EXPECT_EQ(shape.GetRenderToPhysicalPosIndex(), nullptr);
}

TEST_F(ShapeUnifiedIndexTest, CornersMergeOnlyWhenEverySharedSourceAgrees)
{
    struct Case {
        Indices texCoords;
        unsigned int vertices;
    };
    // Two triangles over positions 0 1 2 and 0 2 3 with texture coordinates per corner.
    const Case cases[] = {
        {{0, 1, 2, 0, 2, 3}, 4}, // shared corners agree: 4 render vertices
        {{0, 1, 2, 4, 5, 3}, 6}, // positions 0 and 2 carry other coordinates: kept apart
        {{0, 1, 2, 0, 5, 3}, 5},
    };
    const vec3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const vec2 uv[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {9, 9}, {8, 8}};
    for (const Case& c : cases) {
        Shape shape;
        shape.SetPositionAsDeepCopy(4, square);
        shape.SetNormalAsDeepCopy(4, nullptr);
        shape.SetTexCoordAsDeepCopy(6, uv);
        auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE);
        Indices positions = {0, 1, 2, 0, 2, 3};
        mesh->SetIndexCount(6);
        mesh->CreatePositionIndex(0, positions.data());
        mesh->SetReferedNormalIndex(1);
        mesh->AddTexCoordIndex(2, 0, c.texCoords.data());
        shape.AddIndexedMesh(mesh);
        shape.OptimizeForUnifiedIndex(false);
        EXPECT_EQ(shape.GetVertexCount(), c.vertices);
        EXPECT_EQ(shape.GetTexCoordCount(0), c.vertices);
        const IndexedMesh* unified = shape.GetIndexedMesh(0);
        for (unsigned int corner = 0; corner < 6; ++corner) {
            const unsigned int vertex = unified->GetPositionIndex()[corner];
            EXPECT_EQ(shape.GetPosition()[vertex], square[positions[corner]]);
            EXPECT_EQ(shape.GetTexCoord(0)[vertex], uv[c.texCoords[corner]]);
        }
    }
}

TEST_F(ShapeUnifiedIndexTest, VertexOrderComparesSharedSourcesOnly)
{
    Tessaline::VertexIndexes a, b, c;
    a.SetIndex(0, 1);
    a.SetIndex(2, 5);
    b.SetIndex(0, 1);
    b.SetIndex(2, 6);
    c.SetIndex(3, 0);
    const Tessaline::LessVertexIndexes less;
    EXPECT_TRUE(less(&a, &b));
    EXPECT_FALSE(less(&b, &a));
    // No source in common: the same vertex either way.
    EXPECT_FALSE(less(&a, &c));
    EXPECT_FALSE(less(&c, &a));
    a.SetIndex(2, 6);
    EXPECT_FALSE(less(&a, &b));
    EXPECT_FALSE(less(&b, &a));
    Shape::MergeVertex(&c, &a);
    EXPECT_EQ(c.m_IndexMap, (std::map<unsigned int, unsigned int>{{0, 1}, {2, 6}, {3, 0}}));
}

TEST_F(ShapeUnifiedIndexTest, ShapesMergeWithFrontAndBackFaces)
{
    const vec3 triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const vec3 pentagon[5] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0.5f, 2, 1}};
    Indices triangleIndices = {0, 1, 2};
    Indices pentagonIndices = {0, 1, 2, 0, 2, 3, 3, 2, 4};
    Shape first, second;
    first.Create(3, triangle, nullptr, nullptr, {3}, {triangleIndices.data()});
    second.Create(5, pentagon, nullptr, nullptr, {9}, {pentagonIndices.data()});
    std::vector<Shape*> shapes = {&first, &second};

    struct Case {
        int type;
        unsigned int vertices;
        unsigned int meshes;
        Indices firstTriangleOfLastMesh;
    };
    const Case cases[] = {
        {0, 16, 2, {8, 10, 9}},
        {1, 8, 1, {0, 1, 2}},
        {2, 8, 1, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        Shape merged;
        merged.CreateShapeFromShapeVector(shapes, static_cast<PrintOverlayRenderType>(c.type));
        ASSERT_EQ(merged.GetVertexCount(), c.vertices) << c.type;
        ASSERT_EQ(merged.GetIndexedMeshCount(), c.meshes) << c.type;
        const IndexedMesh* last = merged.GetIndexedMesh(c.meshes - 1);
        ASSERT_EQ(last->GetIndexCount(), 12u);
        EXPECT_EQ(Indices(last->GetPositionIndex(), last->GetPositionIndex() + 3),
                  c.firstTriangleOfLastMesh)
            << c.type;
        // The second shape's first triangle follows the first shape's three vertices.
        EXPECT_EQ(merged.GetIndexedMesh(0)->GetPositionIndex()[3] % 8, 3u);
        EXPECT_EQ(merged.GetPosition()[3], pentagon[0]);
        EXPECT_EQ(merged.GetRenderToPatternPos3DIndex(), nullptr);
        EXPECT_EQ(merged.GetTexCoordSourceCount(), 0u);
    }
    // Both faces: the back copies face away from the front.
    Shape both;
    both.CreateShapeFromShapeVector(shapes, static_cast<PrintOverlayRenderType>(0));
    EXPECT_EQ(both.GetPosition()[8], triangle[0]);
    EXPECT_NEAR(both.GetNormal()[0].z, 1.0f, 1e-5f);
    EXPECT_NEAR(both.GetNormal()[8].z, -1.0f, 1e-5f);
}

TEST_F(ShapeUnifiedIndexTest, MergingNeedsNormalsOnEveryShape)
{
    Shape withoutNormals;
    const vec3 triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    withoutNormals.SetPositionAsDeepCopy(3, triangle);
    std::vector<Shape*> shapes = {&withoutNormals};
    Shape merged;
    EXPECT_THROW(merged.CreateShapeFromShapeVector(shapes, static_cast<PrintOverlayRenderType>(1)),
                 std::exception);
}

TEST_F(ShapeUnifiedIndexTest, TriangleListConstructionSharesPositionAndTexCoordValues)
{
    std::vector<vec3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    std::vector<vec2> texCoords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    Indices indices = {0, 1, 2, 2, 1, 3, 0};
    Shape shape;
    shape.Create(positions, texCoords, indices);
    const IndexedMesh* mesh = shape.GetIndexedMesh(0);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetIndexLengthList(), (Indices{3, 3}));
    ASSERT_EQ(mesh->GetTexCoordIndexList().size(), 1u);
    EXPECT_NE(mesh->GetTexCoordIndexList()[0], mesh->GetPositionIndex());
    EXPECT_EQ(mesh->GetTexCoordIndexList()[0][5], 3u);
    EXPECT_NEAR(shape.GetNormal()[3].z, 1.0f, 1e-5f);

    Shape noTexCoords;
    std::vector<vec2> none;
    noTexCoords.Create(positions, none, indices);
    EXPECT_EQ(noTexCoords.GetTexCoordSourceCount(), 0u);
}

} // namespace
