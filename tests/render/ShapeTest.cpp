#include "RenderTestSupport.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/GraphicOptions.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "render/VertexBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using Tessaline::IndexedMesh;
using Tessaline::Shape;
using Tessaline::Source;

namespace {

using Indices = std::vector<unsigned int>;

// Two triangles folded along their shared edge (0, 1): one in the z = 0 plane with area 1,
// one standing in the y = 0 plane with area 2, so the shared vertices weigh the second
// twice as much.
const vec3 kFold[4] = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, -2}};
Indices kFoldTriangles = {0, 1, 2, 1, 0, 3};

struct ShapeTest : RenderTestSupport::InternalCheckTest {
    static void MakeFold(Shape& shape)
    {
        Indices triangles = kFoldTriangles;
        shape.Create(4, kFold, nullptr, nullptr, {6}, {triangles.data()});
    }
};

void ExpectNear(const vec3& actual, const vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST_F(ShapeTest, NormalsOfAFoldWeighTrianglesByArea)
{
    Shape shape;
    MakeFold(shape);
    ASSERT_EQ(shape.GetNormalCount(), 4u);
    const vec3* normals = shape.GetNormal();
    // Face vectors: (p1 - p0) x (p2 - p0) = (0, 0, 2) and (0, -4, 0).
    const float length = std::sqrt(2.0f * 2.0f + 4.0f * 4.0f);
    const vec3 shared(0, -4 / length, 2 / length);
    ExpectNear(normals[0], shared, "shared vertex 0");
    ExpectNear(normals[1], shared, "shared vertex 1");
    ExpectNear(normals[2], vec3(0, 0, 1), "flat triangle only");
    ExpectNear(normals[3], vec3(0, -1, 0), "standing triangle only");

    // Without reset and normalisation the face vectors add up on what is there.
    shape.ComputeNormal(false, false);
    ExpectNear(shape.GetNormal()[2], vec3(0, 0, 3), "accumulated");
}

TEST_F(ShapeTest, NormalsOfPolygonMeshesUseTheFirstThreeCorners)
{
    Shape shape;
    const vec3 square[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 5}};
    shape.SetPositionAsDeepCopy(5, square);
    shape.SetNormalAsDeepCopy(5, nullptr);
    auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_POLYGON);
    Indices corners = {0, 1, 2, 3, 4, 0};
    mesh->SetIndexCount(6);
    mesh->CreatePositionIndex(0, corners.data());
    mesh->SetReferedNormalIndex(1);
    // The second polygon has two corners and adds nothing.
    mesh->SetIndexLengthList({4, 2});
    shape.AddIndexedMesh(mesh);
    shape.ComputeNormal(true, true);
    for (int v = 0; v < 4; ++v)
        ExpectNear(shape.GetNormal()[v], vec3(0, 0, 1), "square corner");
    // Nothing was added to it; normalising a zero vector gives (1, 0, 0).
    ExpectNear(shape.GetNormal()[4], vec3(1, 0, 0), "two-corner polygon");
}

TEST_F(ShapeTest, NormalsIgnoreCornersPastTheSources)
{
    // Normals that follow the positions but are fewer than them.
    Shape shape;
    shape.SetPositionAsDeepCopy(4, kFold);
    shape.SetNormalAsDeepCopy(3, nullptr);
    Indices triangles = {0, 1, 2, 1, 0, 3, 0, 1, 9};
    shape.AddIndexedMesh(
        new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE, 9, triangles.data(), false));
    shape.ComputeNormal(true, false);
    // Vertex 3 has no normal; the triangle over the missing position 9 adds nothing.
    ExpectNear(shape.GetNormal()[2], vec3(0, 0, 2), "flat triangle");
    ExpectNear(shape.GetNormal()[0], vec3(0, -4, 2), "shared vertex");
}

TEST_F(ShapeTest, WithoutPositionOrNormalSourceNormalsStayUntouched)
{
    Shape shape;
    shape.SetPositionAsDeepCopy(4, kFold);
    Indices triangles = kFoldTriangles;
    shape.AddIndexedMesh(
        new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), false));
    shape.ComputeNormal(true, true);
    EXPECT_EQ(shape.GetNormal(), nullptr);
    EXPECT_EQ(shape.GetNormalCount(), 0u);
}

TEST_F(ShapeTest, SourceAccessorsCountOnlyTexCoordSources)
{
    Shape shape;
    const vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const vec2 uv2[2] = {{5, 5}, {6, 6}};
    shape.SetPositionAsDeepCopy(4, kFold);
    shape.SetNormalAsDeepCopy(4, nullptr);
    shape.SetTexCoordAsDeepCopy(4, uv);
    shape.SetTexCoordAsDeepCopy(2, uv2);
    EXPECT_EQ(shape.GetTexCoordSourceCount(), 2u);
    EXPECT_EQ(shape.GetTexCoordCount(1), 2u);
    EXPECT_EQ(shape.GetTexCoordCount(2), 0u);
    EXPECT_EQ(shape.GetTexCoord(1)[1], vec2(6, 6));
    EXPECT_EQ(shape.GetTexCoord(2), nullptr);
    EXPECT_EQ(shape.GetSourceVector(-1), nullptr);
    EXPECT_EQ(shape.GetSourceVector(4), nullptr);
    EXPECT_EQ(shape.GetSource(4), nullptr);
    shape.SetTexCoordSourcePurpose(1, Source::PURPOSE_UNIFIED_TEXCOORD);
    EXPECT_EQ(shape.GetSource(3)->m_Purpose, Source::PURPOSE_UNIFIED_TEXCOORD);
    shape.SetTexCoordSourcePurpose(5, Source::PURPOSE_UNIFIED_TEXCOORD);

    // Sources of the wrong kind are refused.
    EXPECT_THROW(shape.SetColor(2), std::exception);
    EXPECT_THROW(shape.SetNormal(2), std::exception);
    EXPECT_THROW(shape.SetPosition(7), std::exception);
}

TEST_F(ShapeTest, RecordRoundTripsSourcesMeshesAndTheRenderToPhysicalMap)
{
    Shape shape;
    MakeFold(shape);
    const unsigned int physical[4] = {3, 2, 1, 0};
    shape.SetRenderToPhysicalPosIndex(physical);
    TSVariantMap record;
    shape.Save(record);
    EXPECT_EQ(RenderTestSupport::StoredUInts(record, "baRenderToPhysicalPos"),
              (Indices{3, 2, 1, 0}));

    Shape loaded;
    loaded.Load(record, 0);
    EXPECT_EQ(loaded.GetVertexCount(), 4u);
    EXPECT_EQ(loaded.GetPositionSourceIndex(), 0);
    EXPECT_EQ(loaded.GetNormalSourceIndex(), 1);
    EXPECT_EQ(loaded.GetColorSourceIndex(), -1);
    EXPECT_EQ(loaded.GetPosition()[3], kFold[3]);
    ASSERT_EQ(loaded.GetIndexedMeshCount(), 1u);
    EXPECT_EQ(loaded.GetIndexedMesh(0)->GetShape(), &loaded);
    EXPECT_EQ(loaded.GetIndexedMesh(0)->GetPosition(), loaded.GetPosition());
    ASSERT_NE(loaded.GetRenderToPhysicalPosIndex(), nullptr);
    EXPECT_EQ(loaded.GetRenderToPhysicalPosIndex()[0], 3u);
    TSVariantMap again;
    loaded.Save(again);
    EXPECT_EQ(again, record);
}

TEST_F(ShapeTest, RecordWithoutMapLeavesItNullAndSkipsNonMapEntries)
{
    Shape shape;
    MakeFold(shape);
    TSVariantMap record;
    shape.SaveSourceAndIndex(record);
    EXPECT_FALSE(record.isValid("listIndexedMesh"));
    shape.Save(record);
    EXPECT_FALSE(record.isValid("baRenderToPhysicalPos"));
    TSVariantList meshes;
    ASSERT_TRUE(record.toList("listIndexedMesh", meshes));
    meshes.appendVal(TSVariant(7));
    record.remove("listIndexedMesh");
    record.addKeyVal("listIndexedMesh", meshes);

    Shape loaded;
    loaded.Load(record, 0);
    EXPECT_EQ(loaded.GetRenderToPhysicalPosIndex(), nullptr);
    EXPECT_EQ(loaded.GetIndexedMeshCount(), 1u);
}

TEST_F(ShapeTest, OldVersionButtonFormKeepsTheFirstMesh)
{
    Shape shape;
    Indices a = {0, 1, 2}, b = {1, 0, 3}, c = {2, 1, 3};
    shape.Create(4, kFold, nullptr, nullptr, {3, 3, 3}, {a.data(), b.data(), c.data()});
    TSVariantMap record;
    shape.SaveButtonShapeForOldVersion(record);
    TSVariantList meshes;
    ASSERT_TRUE(record.toList("listIndexedMesh", meshes));
    EXPECT_EQ(meshes.size(), 1u);
}

TEST_F(ShapeTest, FilesWithoutPurposesTagTheSecondOfThreeTexCoordSets)
{
    const vec2 uv[4] = {};
    for (unsigned int sets : {3u, 2u}) {
        Shape shape;
        shape.SetPositionAsDeepCopy(4, kFold);
        shape.SetNormalAsDeepCopy(4, nullptr);
        for (unsigned int s = 0; s < sets; ++s)
            shape.SetTexCoordAsDeepCopy(4, uv);
        TSVariantMap record;
        shape.Save(record);
        // Strip the purposes, as files written before them were.
        TSVariantList sources, stripped;
        ASSERT_TRUE(record.toList("listSource", sources));
        for (const TSVariant& entry : sources) {
            TSVariantMap map = entry.toMap();
            map.remove("enPurpose");
            stripped.appendVal(map);
        }
        record.remove("listSource");
        record.addKeyVal("listSource", stripped);

        Shape loaded;
        loaded.Load(record, 0);
        ASSERT_EQ(loaded.GetTexCoordSourceCount(), sets);
        for (unsigned int s = 0; s < sets; ++s) {
            const int expected =
                sets == 3 && s == 1 ? Source::PURPOSE_SECOND_TEXCOORD : Source::PURPOSE_DEFAULT;
            EXPECT_EQ(loaded.GetSource(2 + s)->m_Purpose, expected) << sets << " sets, " << s;
        }
    }
}

TEST_F(ShapeTest, ObjVerticesScalePositionsOnly)
{
    Shape shape;
    MakeFold(shape);
    FILE* file = std::tmpfile();
    shape.SaveOBJ(file, 10.0f);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    EXPECT_NE(text.find("v 20.000000 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find("v 0.000000 0.000000 -20.000000\n"), std::string::npos);
    EXPECT_NE(text.find("vn 0.000000 0.000000 1.000000\n"), std::string::npos);
    EXPECT_EQ(text.find("vn 0.000000 0.000000 10.000000"), std::string::npos);
}

TEST_F(ShapeTest, GarmentPieceFromArraysCarriesBothTexCoordSetsAndMaps)
{
    const vec2 uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const vec2 uv2[4] = {{9, 9}, {8, 8}, {7, 7}, {6, 6}};
    const unsigned int physical[4] = {10, 11, 12, 13};
    const unsigned int pattern[4] = {0, 0, 1, 1};
    Indices triangles = kFoldTriangles;
    Indices quads = {0, 1, 2, 3};
    Shape shape;
    shape.Create(4, kFold, nullptr, uv, uv2, physical, pattern, {6}, {triangles.data()}, {4},
                 {quads.data()}, true);
    EXPECT_EQ(shape.GetTexCoordSourceCount(), 2u);
    EXPECT_EQ(shape.GetSource(3)->m_Purpose, Source::PURPOSE_SECOND_TEXCOORD);
    EXPECT_EQ(shape.GetRenderToPhysicalPosIndex()[2], 12u);
    EXPECT_EQ(shape.GetRenderToPatternPos3DIndex()[3], 1u);
    const IndexedMesh* mesh = shape.GetIndexedMesh(0);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsQuadMesh());
    EXPECT_EQ(mesh->GetQuadCount(), 1u);
    EXPECT_EQ(mesh->GetTexCoordIndexList().size(), 2u);
    EXPECT_TRUE(mesh->IsUnifiedIndex());
    EXPECT_TRUE(shape.HasUnifiedIndex());
    // No normals were given, so they were computed.
    ExpectNear(shape.GetNormal()[2], vec3(0, 0, 1), "computed normal");

    // Quad lists for fewer meshes than index lists give plain triangle meshes.
    Shape withoutQuads;
    withoutQuads.Create(4, kFold, nullptr, nullptr, nullptr, nullptr, nullptr, {6},
                        {triangles.data()}, {}, {}, true);
    EXPECT_FALSE(withoutQuads.GetIndexedMesh(0)->IsQuadMesh());
    EXPECT_EQ(withoutQuads.GetRenderToPhysicalPosIndex(), nullptr);
}

TEST_F(ShapeTest, CopyRebuildsFromPositionsNormalsAndFirstTexCoords)
{
    Shape original;
    MakeFold(original);
    original.GetIndexedMesh(0)->SetIndexLengthList({3, 3});
    Shape copy(&original);
    EXPECT_EQ(copy.GetVertexCount(), 4u);
    EXPECT_EQ(copy.GetPosition()[1], kFold[1]);
    EXPECT_EQ(copy.GetNormal()[0], original.GetNormal()[0]);
    ASSERT_EQ(copy.GetIndexedMeshCount(), 1u);
    EXPECT_EQ(Indices(copy.GetIndexedMesh(0)->GetPositionIndex(),
                      copy.GetIndexedMesh(0)->GetPositionIndex() + 6),
              kFoldTriangles);
    EXPECT_EQ(copy.GetIndexedMesh(0)->GetIndexLengthList(), (Indices{3, 3}));
    EXPECT_THROW(copy.Copy(nullptr), std::exception);
}

TEST_F(ShapeTest, WithoutBufferObjectsNoSlotIsFilled)
{
    ASSERT_FALSE(Tessaline::GraphicOptions::GetInstance()->GetUseVBO());
    Shape shape;
    MakeFold(shape);
    shape.CreateVertexBuffers();
    for (const Tessaline::VertexBuffer* buffer : shape.GetVertexBuffers())
        EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(shape.GetVertexBuffers().size(), 8u);
    EXPECT_EQ(shape.GetIndexedMesh(0)->GetVBO(), nullptr);
    EXPECT_THROW(shape.CopyColorBuffer(4, 0, 1, nullptr), std::exception);
    EXPECT_THROW(shape.CopyTextureBuffer(4, 0, 1, nullptr), std::exception);
}

TEST_F(ShapeTest, SkinControllerCopyHoldsEveryTriangleAndAnIdentityMap)
{
    Shape shape;
    Indices a = {0, 1, 2, 9}, b = {1, 0, 3};
    shape.Create(4, kFold, nullptr, nullptr, {4, 3}, {a.data(), b.data()});
    unsigned int vertices = 0, triangles = 0;
    vec3* positions = nullptr;
    unsigned int* indices = nullptr;
    ASSERT_TRUE(
        shape.MakeSkinControllerShape(nullptr, vertices, positions, triangles, indices, true));
    EXPECT_EQ(vertices, 4u);
    EXPECT_EQ(triangles, 2u);
    EXPECT_EQ(Indices(indices, indices + 6), (Indices{0, 1, 2, 1, 0, 3}));
    EXPECT_EQ(positions[3], kFold[3]);
    EXPECT_EQ(Indices(shape.GetRenderToPhysicalPosIndex(), shape.GetRenderToPhysicalPosIndex() + 4),
              (Indices{0, 1, 2, 3}));
    delete[] positions;
    delete[] indices;
}

} // namespace
