// The 3D side of a piece: copies, mirroring, position replacement and the stored forms
// with their refusal of damaged records.
#include "mathsim/TSVariantMap.h"
#include "meshing/Mesh3D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace Tessaline;

namespace {

std::vector<char> Mesh3DBytesOf(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    return std::vector<char>(p, p + size);
}

// An OBJ-based mesh of three vertices and one triangle, through its record.
Mesh3D ObjBased()
{
    const vec3 positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}};
    const unsigned ids[3] = {0, 1, 2};
    TSVariantMap map;
    map.addKeyVal("uiVertexCount3D", TSVariant(std::uint32_t(3)));
    map.addKeyVal("baPos3D", TSVariant(Mesh3DBytesOf(positions, sizeof positions)));
    map.addKeyVal("uiTriangleCount3D", TSVariant(std::uint32_t(1)));
    map.addKeyVal("baTriIndex3D", TSVariant(Mesh3DBytesOf(ids, sizeof ids)));
    Mesh3D mesh;
    EXPECT_TRUE(mesh.Load(map, 0));
    return mesh;
}

} // namespace

TEST(Mesh3DTest, NewMeshAndBuildingFromPositions)
{
    Mesh3D mesh;
    EXPECT_EQ(mesh.GetVertexCount3D(), 0u);
    EXPECT_FALSE(mesh.IsOBJBasedShape());
    EXPECT_TRUE(mesh.DoesKeepRestAngle());
    TSVariantMap map;
    mesh.Save(map);
    EXPECT_TRUE(map.empty());
    mesh.Create({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {0, 1, 2});
    EXPECT_EQ(mesh.GetVertexCount3D(), 3u);
    EXPECT_EQ(mesh.GetTriangleCount3D(), 0u);
    EXPECT_FALSE(mesh.IsOBJBasedShape());
    vec3 hit(7, 7, 7);
    EXPECT_EQ(mesh.GetClosestCollidingTriangle(vec3(), vec3(0, 0, 1), hit), -1);
    EXPECT_EQ(hit, vec3(7, 7, 7));
}

TEST(Mesh3DTest, CopiesMirrorAndReplacement)
{
    Mesh3D source;
    source.Create({{3, 2, 5}}, {});
    Mesh3D copy;
    copy.Copy(&source);
    EXPECT_TRUE(copy.IsOBJBasedShape()) << "a copy always keeps a triangle list";
    EXPECT_EQ(copy.GetTriangleCount3D(), 0u);
    copy.SetMeshToMirror(&source, 1, vec2(1, 0), vec3());
    EXPECT_EQ(copy.GetPosition3DArray()[0], vec3(-1, 2, 5));

    Mesh3D data;
    data.CopyMeshData(&source, 1);
    EXPECT_FALSE(data.IsOBJBasedShape());
    EXPECT_EQ(data.GetPosition3DArray()[0], vec3(3, 2, 5));
    Mesh3D unchanged;
    unchanged.CopyMeshData(&data, 0);
    data.Clear();
    unchanged.CopyMeshData(&data, 1);
    EXPECT_EQ(unchanged.GetPosition3DArray(), nullptr);

    Mesh3D none;
    const vec3 two[2] = {{1, 1, 1}, {2, 2, 2}};
    none.ReplacePosition(2, two);
    EXPECT_EQ(none.GetVertexCount3D(), 0u) << "a count of 0 stays 0";
    ASSERT_NE(none.GetPosition3DArray(), nullptr);
    EXPECT_EQ(none.GetPosition3DArray()[1], vec3(2, 2, 2));
}

TEST(Mesh3DTest, RecordsRoundTripInBothForms)
{
    const Mesh3D mesh = ObjBased();
    TSVariantMap plain;
    mesh.Save(plain);
    Mesh3D back;
    ASSERT_TRUE(back.Load(plain, 0));
    EXPECT_EQ(back.GetVertexCount3D(), 3u);
    EXPECT_EQ(back.GetTriangleCount3D(), 1u);
    EXPECT_TRUE(back.IsOBJBasedShape());
    EXPECT_EQ(back.GetPosition3DArray()[2], vec3(0, 1, 2));

    TSVariantMap undo;
    mesh.Save(undo, 2);
    std::vector<char> bytes;
    ASSERT_TRUE(undo.toByteArray("baPos3D", bytes));
    EXPECT_EQ(bytes.size(), 24u);
    Mesh3D restored;
    ASSERT_TRUE(restored.Load(undo, 1000, 3));
    EXPECT_EQ(restored.GetPosition3DArray()[1], vec3(1, 0, 0));
    EXPECT_EQ(restored.GetPosition3DArray()[2], vec3(0, 0, 0)) << "beyond the stored bytes";
    EXPECT_FALSE(restored.Load(undo, 999, 3));

    Mesh3D positionsOnly;
    positionsOnly.Create({{1, 1, 1}}, {});
    TSVariantMap small;
    positionsOnly.Save(small);
    EXPECT_TRUE(small.isValid("baPos3D"));
    EXPECT_FALSE(small.isValid("uiTriangleCount3D"));

    std::FILE* file = std::tmpfile();
    mesh.Save(file);
    EXPECT_EQ(std::ftell(file), long(4 + 36 + 4 + 12));
    std::fclose(file);
}

TEST(Mesh3DTest, RecordTrianglesNamingMissingVerticesAreRefused)
{
    TSVariantMap map;
    ObjBased().Save(map);
    const unsigned bad[3] = {0, 1, 3};
    map.addKeyVal("baTriIndex3D", TSVariant(Mesh3DBytesOf(bad, sizeof bad)));
    Mesh3D mesh;
    EXPECT_FALSE(mesh.Load(map, 0));
    EXPECT_EQ(mesh.GetTriangleCount3D(), 0u);
    EXPECT_FALSE(mesh.IsOBJBasedShape());
    // A record without the triangle count drops the triangles with it.
    Mesh3D obj = ObjBased();
    TSVariantMap positionsOnly;
    positionsOnly.addKeyVal("uiVertexCount3D", TSVariant(std::uint32_t(1)));
    EXPECT_TRUE(obj.Load(positionsOnly, 0));
    EXPECT_EQ(obj.GetTriangleCount3D(), 0u);
    EXPECT_EQ(obj.GetTriangleToVertexIndex3D(), nullptr);
}
