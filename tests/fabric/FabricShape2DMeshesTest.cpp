// The meshes of a fabric shape: building from positions, copies (plain, moved, mirrored,
// along the normals), normals, positions from weights, mirroring in place and the walk along
// the boundary mesh vertices.
#include "fabric/FabricShape2D.h"
#include "geometry2d/Line.h"

#include <gtest/gtest.h>

using namespace Tessaline;

namespace {

// A flat 30 x 30 piece at x 100..130 in two triangles, lying in the plane z = 0 in 3D.
void MakeFlatSquare(FabricShape2D& shape)
{
    std::vector<vec2> flat{{100, 0}, {130, 0}, {130, 30}, {100, 30}};
    std::vector<vec3> draped;
    for (const vec2& p : flat)
        draped.emplace_back(p.x, p.y, 0.0f);
    std::vector<unsigned int> triangles{0, 1, 2, 0, 2, 3};
    shape.MakeMesh(draped, flat, triangles);
}

std::vector<unsigned int> Triangles(const FabricShape2D& shape)
{
    const unsigned int* index = shape.GetTriangleToVertexIndex2D();
    return std::vector<unsigned int>(index, index + 3 * shape.GetTriangleCount2D());
}

} // namespace

TEST(FabricShape2DMeshesTest, MeshFromPositionsTexCoordsAndTriangles)
{
    FabricShape2D shape;
    MakeFlatSquare(shape);
    EXPECT_EQ(shape.GetVertexCount2D(), 4u);
    EXPECT_EQ(shape.GetTriangleCount2D(), 2u);
    EXPECT_FALSE(shape.IsOBJBasedShape());
    EXPECT_EQ(shape.GetVertexCount3D(), 4u);
    EXPECT_EQ(shape.GetTriangleCount3D(), 2u);
    EXPECT_EQ(shape.GetPosition3D(1, vec3(1, 0, 0)), vec3(100, 0, 0));
    EXPECT_EQ(shape.GetPosition2D(1, vec3(0, 0.5f, 0.5f)), vec2(115, 30));
    EXPECT_EQ(shape.GetPosition3D(2, vec3(1, 0, 0)), vec3(0, 0, 0)); // no such triangle
    EXPECT_FLOAT_EQ(shape.GetArea(), 900.0f);
}

TEST(FabricShape2DMeshesTest, NormalsOfAFlatPieceAreItsPlaneNormal)
{
    FabricShape2D shape;
    MakeFlatSquare(shape);
    std::vector<vec3> normals{vec3(9, 9, 9)};
    shape.ComputeNormal(normals);
    ASSERT_EQ(normals.size(), 4u);
    for (const vec3& n : normals) {
        EXPECT_NEAR(n.x, 0.0f, 1e-6f);
        EXPECT_NEAR(n.y, 0.0f, 1e-6f);
        EXPECT_NEAR(n.z, 1.0f, 1e-6f);
    }
}

TEST(FabricShape2DMeshesTest, CopiesMoveMirrorOrOffsetAlongTheNormals)
{
    FabricShape2D source;
    MakeFlatSquare(source);
    struct Case {
        const char* what;
        bool mirror;
        vec3 offset;
        bool alongNormal;
        vec2 vertex1In2D; // source vertex 1 is (130, 0)
        vec3 vertex1In3D;
        bool swapped;
    };
    const Case cases[] = {
        {"plain copy", false, vec3(0, 0, 0), false, vec2(130, 0), vec3(130, 0, 0), false},
        {"moved", false, vec3(5, -2, 1), false, vec2(135, -2), vec3(135, -2, 1), false},
        {"mirrored about x = 100", true, vec3(0, 0, 0), false, vec2(70, 0), vec3(70, 0, 0), true},
        {"mirrored, then moved", true, vec3(1, 2, 3), false, vec2(71, 2), vec3(71, 2, 3), true},
        {"2 mm along the normals", false, vec3(0, 0, 0), true, vec2(130, 0), vec3(130, 0, 2),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FabricShape2D copy;
        copy.Create(&source, c.mirror, c.offset, vec2(100, 0), vec3(100, 0, 0), true, c.alongNormal,
                    2.0f);
        ASSERT_EQ(copy.GetVertexCount2D(), 4u);
        EXPECT_EQ(copy.GetPosition2DArray()[1], c.vertex1In2D);
        ASSERT_NE(copy.GetPosition3DArray(), nullptr);
        EXPECT_EQ(copy.GetPosition3DArray()[1], c.vertex1In3D);
        const std::vector<unsigned int> expected =
            c.swapped ? std::vector<unsigned int>{0, 2, 1, 0, 3, 2} : Triangles(source);
        EXPECT_EQ(Triangles(copy), expected);
    }
    // Without copying the meshes nothing of them is taken.
    FabricShape2D bare;
    bare.Create(&source, false, vec3(0, 0, 0), vec2(), vec3(), false, false, 0.0f);
    EXPECT_EQ(bare.GetVertexCount2D(), 0u);
    EXPECT_EQ(bare.GetPosition3DArray(), nullptr);
}

TEST(FabricShape2DMeshesTest, MirroringInPlaceMirrorsBothMeshes)
{
    FabricShape2D shape;
    MakeFlatSquare(shape);
    shape.MirrorMesh(vec2(100, 0), vec2(0, 10));
    EXPECT_EQ(shape.GetPosition2DArray()[2], vec2(70, 40));
    EXPECT_EQ(shape.GetPosition3DArray()[2], vec3(70, 40, 0));
    EXPECT_EQ(Triangles(shape), (std::vector<unsigned int>{0, 2, 1, 0, 3, 2}));
    EXPECT_FLOAT_EQ(shape.GetArea(), 900.0f);
}

TEST(FabricShape2DMeshesTest, BoundaryWalkStepsOverTheSharedCorners)
{
    FabricShape2D shape;
    shape.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, true, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 4u);
    // Line 0 holds vertices 0, 4, 1; each line's first vertex is the last of the line before.
    const std::vector<std::vector<unsigned>> points{{0, 4, 1}, {1, 2}, {2, 3}, {3, 0}};
    const std::vector<std::vector<float>> alphas{{0, 0.5f, 1}, {0, 1}, {0, 1}, {0, 1}};
    for (unsigned i = 0; i < 4; ++i) {
        shape.GetLineList()[i]->GetMeshPointIndexList() = points[i];
        shape.GetLineList()[i]->GetMeshPointMeshAlphaList() = alphas[i];
    }
    Line* line = nullptr;
    float alpha = -1.0f;
    shape.GetLineAndAlpha(4, line, alpha);
    EXPECT_EQ(line, shape.GetLineList()[0]);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_EQ(shape.GetPrevMeshIndex(0), 3u); // not the corner itself
    EXPECT_EQ(shape.GetPrevMeshIndex(1), 4u);
    EXPECT_EQ(shape.GetNextMeshIndex(1), 2u);
    EXPECT_EQ(shape.GetNextMeshIndex(4), 1u);

    int local = 7;
    shape.GetLineAndLocalIndex(9, line, local);
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(local, -1);
    EXPECT_EQ(shape.GetPrevMeshIndex(9), unsigned(-1));
    EXPECT_EQ(shape.GetNextMeshIndex(9), unsigned(-1));
}
