#include "RenderTestSupport.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using Tessaline::IndexedMesh;
using Tessaline::MeshType;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

struct IndexedMeshTest : RenderTestSupport::InternalCheckTest {
    // A shape of count positions (x = index), normals and one texture-coordinate source.
    void SetUp() override
    {
        RenderTestSupport::InternalCheckTest::SetUp();
        std::vector<vec3> positions;
        std::vector<vec2> texCoords;
        for (unsigned int i = 0; i < 10; ++i) {
            positions.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
            texCoords.emplace_back(static_cast<float>(i), 1.0f);
        }
        shape.SetPositionAsDeepCopy(10, positions.data());
        shape.SetNormalAsDeepCopy(10, nullptr);
        shape.SetTexCoordAsDeepCopy(10, texCoords.data());
    }

    // A mesh filled the way an importer fills it: own position and normal arrays.
    IndexedMesh* MakeImportedMesh(MeshType type, Indices positions, Indices lengths)
    {
        auto* mesh = new IndexedMesh(&shape, type);
        mesh->SetIndexCount(static_cast<unsigned int>(positions.size()));
        mesh->CreatePositionIndex(0, positions.data());
        mesh->CreateNormalIndex(1, positions.data());
        mesh->SetIndexLengthList(lengths);
        shape.AddIndexedMesh(mesh);
        return mesh;
    }

    static Indices PositionsOf(const IndexedMesh& mesh)
    {
        return Indices(mesh.GetPositionIndex(), mesh.GetPositionIndex() + mesh.GetIndexCount());
    }

    static std::string SaveOBJText(IndexedMesh& mesh, unsigned int positionOffset,
                                   unsigned int normalOffset, unsigned int texCoordOffset)
    {
        FILE* file = std::tmpfile();
        mesh.SaveOBJ(file, positionOffset, normalOffset, texCoordOffset);
        std::rewind(file);
        std::string text;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(static_cast<char>(c));
        std::fclose(file);
        return text;
    }

    Shape shape;
};

TEST_F(IndexedMeshTest, MeshTypeTexts)
{
    const std::pair<int, const char*> cases[] = {
        {1, "LINE"},           {3, "LINE STRIP"},     {4, "TRIANGLE"},
        {5, "TRIANGLE STRIP"}, {6, "TRIANGLE FAN"},   {9, "POLYGON"},
        {7, "TRIANGLE STRIP"}, {2, "TRIANGLE STRIP"}, {0, "TRIANGLE STRIP"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(IndexedMesh::GetMeshTypeString(type), QString::fromLatin1(text)) << type;
}

TEST_F(IndexedMeshTest, MeshesAreNamedInCreationOrder)
{
    IndexedMesh first;
    IndexedMesh second;
    IndexedMesh third;
    const std::string name = first.GetRenderObjectName();
    ASSERT_EQ(name.rfind("IndexedMesh", 0), 0u);
    const unsigned long number = std::stoul(name.substr(11));
    EXPECT_EQ(std::string(second.GetRenderObjectName()),
              "IndexedMesh" + std::to_string(number + 1));
    EXPECT_EQ(std::string(third.GetRenderObjectName()), "IndexedMesh" + std::to_string(number + 2));
}

TEST_F(IndexedMeshTest, CreateSharesThePositionIndexWithEveryAttribute)
{
    Indices triangles = {0, 1, 2, 2, 1, 3};
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), true);
    EXPECT_TRUE(mesh.IsUnifiedIndex());
    EXPECT_TRUE(mesh.IsReferedNormalIndex());
    EXPECT_EQ(mesh.GetNormalIndex(), mesh.GetPositionIndex());
    ASSERT_EQ(mesh.GetTexCoordIndexList().size(), 1u);
    EXPECT_EQ(mesh.GetTexCoordIndexList()[0], mesh.GetPositionIndex());
    EXPECT_EQ(mesh.GetTexCoordSourceIndexList(), std::vector<int>{2});
    EXPECT_EQ(mesh.GetTexCoordList()[0], shape.GetTexCoord(0));
    EXPECT_EQ(mesh.GetPosition(), shape.GetPosition());
    EXPECT_EQ(mesh.GetColorSourceIndex(), -1);
    EXPECT_EQ(PositionsOf(mesh), triangles);
    EXPECT_NE(mesh.GetPositionIndex(), triangles.data());
}

TEST_F(IndexedMeshTest, PrimitiveAndElementCounts)
{
    struct Case {
        MeshType type;
        unsigned int indices;
        Indices lengths;
        unsigned int primitives;
        unsigned int elements;
    };
    const Case cases[] = {
        {Tessaline::MESH_TRIANGLE, 7, {}, 2, 2},    {Tessaline::MESH_LINE, 5, {}, 2, 2},
        {Tessaline::MESH_LINE_STRIP, 5, {5}, 4, 1}, {Tessaline::MESH_TRIANGLE_STRIP, 5, {5}, 3, 1},
        {Tessaline::MESH_POLYGON, 7, {4, 3}, 2, 2},
    };
    for (const Case& c : cases) {
        IndexedMesh mesh(&shape, c.type);
        mesh.SetIndexCount(c.indices);
        mesh.SetIndexLengthList(c.lengths);
        EXPECT_EQ(mesh.GetPrimitiveCount(), c.primitives) << c.type;
        EXPECT_EQ(mesh.GetElementCount(), c.elements) << c.type;
    }
}

TEST_F(IndexedMeshTest, ChangeToTriangleEmitsFansStripsAndPolygons)
{
    struct Case {
        MeshType type;
        Indices positions;
        Indices lengths;
        Indices triangles;
    };
    const Case cases[] = {
        // A quad and a triangle.
        {Tessaline::MESH_POLYGON, {1, 2, 3, 4, 5, 6, 7}, {4, 3}, {1, 2, 3, 1, 3, 4, 5, 6, 7}},
        // A two-corner polygon emits nothing and is skipped.
        {Tessaline::MESH_POLYGON,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {4, 2, 3},
         {1, 2, 3, 1, 3, 4, 7, 8, 9}},
        {Tessaline::MESH_TRIANGLE_FAN, {1, 2, 3, 4, 5}, {5}, {1, 2, 3, 1, 3, 4, 1, 4, 5}},
        // Odd strip triangles swap their last two corners to keep the orientation.
        {Tessaline::MESH_TRIANGLE_STRIP, {1, 2, 3, 4, 5}, {5}, {1, 2, 3, 2, 4, 3, 3, 4, 5}},
        {Tessaline::MESH_TRIANGLE_STRIP, {1, 2}, {2}, {}},
    };
    for (const Case& c : cases) {
        IndexedMesh* mesh = MakeImportedMesh(c.type, c.positions, c.lengths);
        ASSERT_TRUE(mesh->ChangeToTriangle()) << c.type;
        EXPECT_EQ(mesh->GetType(), Tessaline::MESH_TRIANGLE);
        EXPECT_EQ(mesh->GetIndexCount(), c.triangles.size());
        EXPECT_EQ(PositionsOf(*mesh), c.triangles) << c.type;
        // The own normal array went through the same conversion.
        if (!c.triangles.empty()) {
            EXPECT_EQ(Indices(mesh->GetNormalIndex(), mesh->GetNormalIndex() + c.triangles.size()),
                      c.triangles);
        }
        EXPECT_EQ(mesh->GetIndexLengthList(), c.lengths);
    }
}

TEST_F(IndexedMeshTest, ChangeToTriangleLeavesLinesAndTrianglesAlone)
{
    IndexedMesh* lines = MakeImportedMesh(Tessaline::MESH_LINE, {1, 2, 3, 4}, {});
    const unsigned int* before = lines->GetPositionIndex();
    EXPECT_FALSE(lines->ChangeToTriangle());
    EXPECT_EQ(lines->GetType(), Tessaline::MESH_LINE);
    EXPECT_EQ(lines->GetPositionIndex(), before);

    IndexedMesh* triangles = MakeImportedMesh(Tessaline::MESH_TRIANGLE, {1, 2, 3}, {});
    before = triangles->GetPositionIndex();
    EXPECT_TRUE(triangles->ChangeToTriangle());
    EXPECT_EQ(triangles->GetPositionIndex(), before);
}

TEST_F(IndexedMeshTest, ChangeToTriangleRefusesPolygonLengthsPastTheIndices)
{
    IndexedMesh* mesh = MakeImportedMesh(Tessaline::MESH_POLYGON, {1, 2, 3, 4}, {4, 3});
    EXPECT_FALSE(mesh->ChangeToTriangle());
    EXPECT_EQ(mesh->GetType(), Tessaline::MESH_POLYGON);
    EXPECT_EQ(PositionsOf(*mesh), (Indices{1, 2, 3, 4}));
}

TEST_F(IndexedMeshTest, RefersFollowTheNewPositionArray)
{
    Indices fan = {1, 2, 3, 4};
    auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE_FAN, 4, fan.data(), true);
    shape.AddIndexedMesh(mesh);
    ASSERT_TRUE(mesh->ChangeToTriangle());
    EXPECT_EQ(mesh->GetNormalIndex(), mesh->GetPositionIndex());
    EXPECT_EQ(mesh->GetTexCoordIndexList()[0], mesh->GetPositionIndex());
    EXPECT_EQ(PositionsOf(*mesh), (Indices{1, 2, 3, 1, 3, 4}));
}

TEST_F(IndexedMeshTest, ChangeToUnifiedIndexDropsOwnArrays)
{
    IndexedMesh* mesh = MakeImportedMesh(Tessaline::MESH_TRIANGLE, {0, 1, 2}, {});
    Indices texCoords = {5, 6, 7};
    mesh->AddTexCoordIndex(2, 0, texCoords.data());
    EXPECT_FALSE(mesh->IsUnifiedIndex());
    mesh->ChangeToUnifiedIndex();
    EXPECT_TRUE(mesh->IsUnifiedIndex());
    EXPECT_EQ(mesh->GetNormalIndex(), mesh->GetPositionIndex());
    EXPECT_TRUE(mesh->IsReferedTexCoordIndex());
    ASSERT_EQ(mesh->GetTexCoordIndexList().size(), 1u);
    EXPECT_EQ(mesh->GetTexCoordIndexList()[0], mesh->GetPositionIndex());
    EXPECT_FALSE(mesh->GetTexCoordIndexList().OwnsElements());
    EXPECT_EQ(mesh->GetTexCoordList()[0], shape.GetTexCoord(0));
}

TEST_F(IndexedMeshTest, RecordOfReferedMeshRoundTrips)
{
    Indices triangles = {0, 1, 2, 2, 1, 3};
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), true);
    TSVariantMap record;
    mesh.Save(record);
    EXPECT_FALSE(record.isValid("baNormalIndex"));
    TSVariantList channels;
    ASSERT_TRUE(record.toList("listTexCoordIndex", channels));
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(RenderTestSupport::StoredUInts(record, "baPositionIndex"), triangles);

    IndexedMesh loaded;
    EXPECT_TRUE(loaded.Load(record, 0, &shape));
    EXPECT_EQ(PositionsOf(loaded), triangles);
    EXPECT_EQ(loaded.GetNormalIndex(), loaded.GetPositionIndex());
    ASSERT_EQ(loaded.GetTexCoordIndexList().size(), 1u);
    EXPECT_EQ(loaded.GetTexCoordIndexList()[0], loaded.GetPositionIndex());
    EXPECT_EQ(loaded.GetTexCoordList()[0], shape.GetTexCoord(0));
    EXPECT_TRUE(loaded.IsUnifiedIndex());
    EXPECT_EQ(loaded.GetPosition(), shape.GetPosition());
    TSVariantMap again;
    loaded.Save(again);
    EXPECT_EQ(again, record);
}

TEST_F(IndexedMeshTest, RecordOfOwnArraysAndQuadsRoundTrips)
{
    IndexedMesh* mesh = MakeImportedMesh(Tessaline::MESH_POLYGON, {0, 1, 2, 3}, {4});
    Indices texCoords = {3, 2, 1, 0};
    mesh->AddTexCoordIndex(2, 0, texCoords.data());
    TSVariantMap record;
    mesh->Save(record);
    EXPECT_EQ(RenderTestSupport::StoredUInts(record, "baNormalIndex"), (Indices{0, 1, 2, 3}));

    IndexedMesh loaded;
    ASSERT_TRUE(loaded.Load(record, 0, &shape));
    ASSERT_EQ(loaded.GetTexCoordIndexList().size(), 1u);
    EXPECT_EQ(Indices(loaded.GetTexCoordIndexList()[0], loaded.GetTexCoordIndexList()[0] + 4),
              texCoords);
    EXPECT_NE(loaded.GetNormalIndex(), loaded.GetPositionIndex());
    EXPECT_EQ(loaded.GetIndexLengthList(), Indices{4});
    EXPECT_EQ(loaded.GetType(), Tessaline::MESH_POLYGON);

    Indices triangles = {0, 1, 2};
    Indices quads = {0, 1, 2, 3, 4, 5, 6, 6};
    IndexedMesh withQuads(&shape, Tessaline::MESH_TRIANGLE, 3, triangles.data(), false, 8,
                          quads.data(), true);
    TSVariantMap quadRecord;
    withQuads.Save(quadRecord);
    IndexedMesh loadedQuads;
    ASSERT_TRUE(loadedQuads.Load(quadRecord, 0, &shape));
    EXPECT_TRUE(loadedQuads.IsQuadMesh());
    ASSERT_EQ(loadedQuads.GetQuadCount(), 2u);
    EXPECT_EQ(Indices(loadedQuads.GetQuadPositionIndex(), loadedQuads.GetQuadPositionIndex() + 8),
              quads);
}

TEST_F(IndexedMeshTest, EmptyMeshSavesNoArrays)
{
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE);
    TSVariantMap record;
    mesh.Save(record);
    EXPECT_FALSE(record.isValid("baPositionIndex"));
    EXPECT_FALSE(record.isValid("listTexCoordIndex"));
    EXPECT_FALSE(record.isValid("baQuadPositionIndex"));
    unsigned int count = 1;
    EXPECT_TRUE(record.toUInt("uiIndexCount", count));
    EXPECT_EQ(count, 0u);
}

TEST_F(IndexedMeshTest, ShortStoredArraysAreZeroFilled)
{
    TSVariantMap record;
    record.addKeyVal("enType", Tessaline::MESH_TRIANGLE);
    record.addKeyVal("bReferedNormalIndex", true);
    record.addKeyVal("uiIndexCount", 6u);
    record.addKeyVal("baPositionIndex", RenderTestSupport::UIntBytes({4, 5}));
    record.addKeyVal("iPositionSourceI", 0);
    record.addKeyVal("iNormalSourceI", 1);
    IndexedMesh loaded;
    EXPECT_TRUE(loaded.Load(record, 0, &shape));
    EXPECT_EQ(PositionsOf(loaded), (Indices{4, 5, 0, 0, 0, 0}));
}

TEST_F(IndexedMeshTest, IndicesPastTheirSourcesAreRefused)
{
    struct Case {
        const char* what;
        const char* key;
        Indices stored;
        bool referedNormals;
    };
    // The shape holds 10 positions and 10 normals.
    const Case cases[] = {
        {"position 10", "baPositionIndex", {0, 1, 10}, true},
        {"huge position", "baPositionIndex", {0xFFFFFFFFu, 1, 2}, true},
        {"own normal 12", "baNormalIndex", {0, 1, 12}, false},
    };
    for (const Case& c : cases) {
        TSVariantMap record;
        record.addKeyVal("enType", Tessaline::MESH_TRIANGLE);
        record.addKeyVal("bReferedNormalIndex", c.referedNormals);
        record.addKeyVal("uiIndexCount", 3u);
        if (std::string(c.key) != "baPositionIndex")
            record.addKeyVal("baPositionIndex", RenderTestSupport::UIntBytes({0, 1, 2}));
        record.addKeyVal(c.key, RenderTestSupport::UIntBytes(c.stored));
        record.addKeyVal("iPositionSourceI", 0);
        record.addKeyVal("iNormalSourceI", 1);
        IndexedMesh loaded;
        EXPECT_FALSE(loaded.Load(record, 0, &shape)) << c.what;
        EXPECT_EQ(loaded.GetIndexCount(), 0u) << c.what;
        EXPECT_EQ(loaded.GetPositionIndex(), nullptr) << c.what;
    }

    // A quad list that reaches past the positions is refused as well.
    Indices triangles = {0, 1, 2};
    Indices quads = {0, 1, 2, 11};
    IndexedMesh withQuads(&shape, Tessaline::MESH_TRIANGLE, 3, triangles.data(), false, 4,
                          quads.data(), true);
    TSVariantMap record;
    withQuads.Save(record);
    IndexedMesh loaded;
    EXPECT_FALSE(loaded.Load(record, 0, &shape));
    EXPECT_EQ(loaded.GetQuadPositionIndex(), nullptr);
}

TEST_F(IndexedMeshTest, ObjFacesOfTrianglesWithAndWithoutTexCoords)
{
    Indices triangles = {0, 1, 2, 2, 1, 3};
    IndexedMesh plain(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), false);
    EXPECT_EQ(SaveOBJText(plain, 0, 0, 0), "f 1//1 2//2 3//3\nf 3//3 2//2 4//4\n");

    IndexedMesh textured(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), true);
    const std::string text = SaveOBJText(textured, 10, 20, 30);
    EXPECT_EQ(text.substr(0, text.find('\n')), "f 11/31/21 12/32/22 13/33/23");

    std::map<PLIndex, unsigned int> unused;
    const unsigned int positionRemap[4] = {7, 6, 5, 4};
    const unsigned int normalRemap[4] = {0, 0, 1, 1};
    FILE* file = std::tmpfile();
    plain.SaveOBJ(file, positionRemap, normalRemap, 0, 0, 0, unused);
    std::rewind(file);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof(line), file), nullptr);
    std::fclose(file);
    EXPECT_STREQ(line, "f 8//1 7//1 6//2\n");
}

TEST_F(IndexedMeshTest, ObjFacesOfQuadsSkipRepeatedCorners)
{
    Indices triangles = {0, 1, 2};
    Indices quads = {5, 6, 7, 7, 5, 5, 6, 6, 1, 2, 3, 4};
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE, 3, triangles.data(), false, 12, quads.data(),
                     true);
    EXPECT_EQ(SaveOBJText(mesh, 0, 0, 0), "f 6/6/6 7/7/7 8/8/8\nf 2/2/2 3/3/3 4/4/4 5/5/5\n");
}

TEST_F(IndexedMeshTest, ObjFacesOfStripsFansAndLineStrips)
{
    struct Case {
        MeshType type;
        Indices positions;
        const char* text;
    };
    const Case cases[] = {
        {Tessaline::MESH_TRIANGLE_STRIP, {0, 1, 2, 3}, "f 1//1 2//2 3//3\nf 2//2 4//4 3//3\n"},
        {Tessaline::MESH_TRIANGLE_FAN, {0, 1, 2, 3}, "f 1//1 2//2 3//3\nf 1//1 3//3 4//4\n"},
        {Tessaline::MESH_LINE_STRIP, {0, 1, 2}, "f 1//1 2//2\nf 2//2 3//3\n"},
        {Tessaline::MESH_TRIANGLE_STRIP, {0, 1}, ""},
        {Tessaline::MESH_POLYGON, {0, 1, 2, 3, 4}, "f 1//1 2//2 3//3 4//4\n"},
    };
    for (const Case& c : cases) {
        IndexedMesh* mesh = MakeImportedMesh(c.type, c.positions, {4});
        EXPECT_EQ(SaveOBJText(*mesh, 0, 0, 0), c.text) << c.type;
    }
}

TEST_F(IndexedMeshTest, InternalChecks)
{
    EXPECT_THROW(IndexedMesh(nullptr, Tessaline::MESH_TRIANGLE), std::exception);
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE);
    EXPECT_THROW(mesh.CreatePositionIndex(0, nullptr), std::exception);
    const vec2 value(1, 2);
    EXPECT_THROW(mesh.SetTexCoordVector(1, &value, 0, 0), std::exception);
    mesh.SetIndexCount(3);
    EXPECT_THROW(mesh.CreateNormalIndex(1, Indices{1, 2}), std::exception);
}

TEST_F(IndexedMeshTest, SetTexCoordVectorWritesTheShapesSource)
{
    Indices triangles = {0, 1, 2};
    IndexedMesh mesh(&shape, Tessaline::MESH_TRIANGLE, 3, triangles.data(), true);
    const vec2 values[2] = {{-1, -2}, {-3, -4}};
    mesh.SetTexCoordVector(2, values, 0, 4);
    EXPECT_EQ(shape.GetTexCoord(0)[4], vec2(-1, -2));
    EXPECT_EQ(shape.GetTexCoord(0)[5], vec2(-3, -4));
    EXPECT_EQ(shape.GetTexCoord(0)[6], vec2(6, 1));
}

} // namespace
