// The flat mesh: construction from the triangulator, copies and mirror images, the
// measures and tests, and both stored forms with their refusal of damaged records.
#include "MeshFixtures.h"

#include "mathsim/TSVariantMap.h"
#include "mathsim/triangulate.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace Tessaline;
using MeshFixtures::GridMesh;

namespace {

std::vector<unsigned> Triangle(const Mesh2D& mesh, unsigned t)
{
    const unsigned* ids = mesh.GetTriangleToVertexIndex2D();
    return {ids[3 * t], ids[3 * t + 1], ids[3 * t + 2]};
}

Mesh2D OneTriangle(vec2 a, vec2 b, vec2 c)
{
    return Mesh2D(3, new vec2[3]{a, b, c}, 1, new unsigned[3]{0, 1, 2});
}

std::vector<char> Bytes(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    return std::vector<char>(p, p + size);
}

} // namespace

TEST(Mesh2DTest, TriangulatorResultIsTakenWithOrWithoutReversal)
{
    double points[] = {0, 0, 1, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4};
    int corners[] = {4, 5, 6};
    triangulateio result;
    InitializeMesh(result);
    result.pointlist = points;
    result.numberofpoints = 7;
    result.trianglelist = corners;
    result.numberoftriangles = 1;
    result.numberofcorners = 3;
    const Mesh2D plain(result, false);
    const Mesh2D reversed(result, true);
    EXPECT_EQ(plain.GetVertexCount2D(), 7u);
    EXPECT_EQ(plain.GetPosition2DArray()[3], vec2(1, 1));
    EXPECT_EQ(Triangle(plain, 0), (std::vector<unsigned>{4, 5, 6}));
    EXPECT_EQ(Triangle(reversed, 0), (std::vector<unsigned>{4, 6, 5}));
}

TEST(Mesh2DTest, MirrorReflectsAboutTheAxisAndKeepsTrianglesCounterClockwise)
{
    Mesh2D source = OneTriangle({120, 5}, {130, 5}, {120, 15});
    ASSERT_FALSE(source.IsInverted());
    Mesh2D mirrored;
    mirrored.Create(&source, vec2(10, 0), vec2(100, 0), true);
    EXPECT_EQ(mirrored.GetPosition2DArray()[0], vec2(90, 5));
    EXPECT_EQ(Triangle(mirrored, 0), (std::vector<unsigned>{0, 2, 1}));
    EXPECT_FALSE(mirrored.IsInverted());
    // In place: the mesh is its own source.
    source.SetMeshToMirror(&source, vec2(100, 0), vec2(10, 0));
    EXPECT_EQ(source.GetPosition2DArray()[1], vec2(80, 5));
    EXPECT_FALSE(source.IsInverted());
    // A plain copy moves by the offset only.
    Mesh2D moved;
    moved.Create(&mirrored, vec2(1, 2), vec2(), false);
    EXPECT_EQ(moved.GetPosition2DArray()[0], vec2(91, 7));
}

TEST(Mesh2DTest, CopiesOwnTheirArrays)
{
    Mesh2D source = GridMesh(2);
    source.ResetNormalizedTextureCoord(new vec2[9](), MATERIAL_FACE_FRONT);
    source.GetVertexLocations().resize(9);
    Mesh2D copy(source);
    EXPECT_NE(copy.GetPosition2DArray(), source.GetPosition2DArray());
    EXPECT_NE(copy.GetTriangleToVertexIndex2D(), source.GetTriangleToVertexIndex2D());
    ASSERT_NE(copy.GetNormalizedTextureCoord(MATERIAL_FACE_BACK), nullptr);
    EXPECT_EQ(copy.GetVertexLocations().size(), 9u);
    source.GetPosition2DArray()[0] = vec2(-5, -5);
    EXPECT_EQ(copy.GetPosition2DArray()[0], vec2(0, 0));
    copy.GetNormalizedTextureCoord(MATERIAL_FACE_FRONT)[4] = vec2(0.25f, 0.5f);
    copy.SetTextureCoordXToMirror();
    copy.SetTextureCoordYToMirror();
    EXPECT_EQ(copy.GetNormalizedTextureCoord(MATERIAL_FACE_FRONT)[4], vec2(-0.25f, -0.5f));
}

TEST(Mesh2DTest, MeasuresAndTests)
{
    Mesh2D empty;
    EXPECT_FLOAT_EQ(empty.GetArea(), 1e-5f);
    EXPECT_FALSE(empty.IsInverted());
    EXPECT_FALSE(empty.IsHighlyDeformed(1.0f));
    EXPECT_FLOAT_EQ(OneTriangle({0, 0}, {1, 0}, {2, 0}).GetArea(), 1e-5f);
    // Two triangles of 1.25 each.
    Mesh2D mesh(4, new vec2[4]{{0, 0}, {2.5f, 0}, {2.5f, 1}, {0, 1}}, 2,
                new unsigned[6]{0, 1, 2, 0, 2, 3});
    EXPECT_FLOAT_EQ(mesh.GetArea(), 2.5f);
    EXPECT_FALSE(mesh.IsInverted());
    EXPECT_TRUE(OneTriangle({0, 0}, {0, 1}, {1, 0}).IsInverted());
    EXPECT_TRUE(mesh.IsTriangleIncluding(0, 2, 0));
    EXPECT_FALSE(mesh.IsTriangleIncluding(0, 1, 3));
    EXPECT_FALSE(mesh.IsTriangleIncluding(0, 1, 1));
    // Unit grid: edges 1, 1 and sqrt 2 average 1.138.
    Mesh2D grid = GridMesh(3);
    EXPECT_FALSE(grid.IsHighlyDeformed(1.0f));
    EXPECT_TRUE(grid.IsHighlyDeformed(2.3f));
    EXPECT_TRUE(grid.IsHighlyDeformed(0.5f));
}

TEST(Mesh2DTest, RecordRoundTripAndItsOptionalKeys)
{
    Mesh2D mesh = GridMesh(2, 3.0f, 4.0f);
    mesh.SetQuadToVertexIndex2D(1, new unsigned[4]{0, 1, 4, 3});
    TSVariantMap map;
    mesh.Save(map, true);
    std::vector<char> tex;
    ASSERT_TRUE(map.toByteArray("baTex", tex));
    EXPECT_EQ(tex, std::vector<char>(9 * 8, 0)) << "zeros where there are no coordinates";

    Mesh2D loaded;
    ASSERT_TRUE(loaded.Load(map, 0));
    EXPECT_EQ(loaded.GetVertexCount2D(), 9u);
    ASSERT_EQ(loaded.GetTriangleCount2D(), 8u);
    EXPECT_EQ(
        std::memcmp(loaded.GetTriangleToVertexIndex2D(), mesh.GetTriangleToVertexIndex2D(), 8 * 12),
        0);
    EXPECT_EQ(loaded.GetPosition2DArray()[8], vec2(5, 6));
    EXPECT_TRUE(loaded.IsQuadMesh());
    EXPECT_TRUE(loaded.IsToBeQuadMeshAfterSync());

    TSVariantMap bare;
    Mesh2D().Save(bare, true);
    std::uint32_t count = 7;
    EXPECT_TRUE(bare.toUInt("uiTriangleCount", count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(bare.isValid("baTri"));
    EXPECT_FALSE(bare.isValid("baTex"));
    EXPECT_FALSE(bare.isValid("baRest"));
    TSVariantMap undoForm;
    mesh.Save(undoForm, false);
    EXPECT_FALSE(undoForm.isValid("baTex"));
}

TEST(Mesh2DTest, RecordWithoutQuadsLoadsWithQuadModeOffWhateverThePreference)
{
    Library::GetInstance()->SetCurrentMeshTypePreference(TS_MESH_TYPE_QUAD);
    Mesh2D fresh;
    EXPECT_TRUE(fresh.IsToBeQuadMeshAfterSync());
    TSVariantMap map;
    GridMesh(1).Save(map, true);
    ASSERT_TRUE(fresh.Load(map, 0));
    EXPECT_FALSE(fresh.IsToBeQuadMeshAfterSync());
    Library::DestroyInstance();
}

TEST(Mesh2DTest, DamagedRecordsAreZeroFilledOrRefused)
{
    // Two vertices stored for three: the third is zero.
    TSVariantMap shortRest;
    shortRest.addKeyVal("uiVertexCount2D", TSVariant(std::uint32_t(3)));
    shortRest.addKeyVal("uiTriangleCount", TSVariant(std::uint32_t(1)));
    const unsigned ids[3] = {0, 1, 2};
    shortRest.addKeyVal("baTri", TSVariant(Bytes(ids, sizeof ids)));
    const vec2 two[2] = {{1, 2}, {3, 4}};
    shortRest.addKeyVal("baRest", TSVariant(Bytes(two, sizeof two)));
    // More bytes than the count: only the count is read.
    const vec2 four[4] = {{1, 1}, {2, 2}, {3, 3}, {9, 9}};
    shortRest.addKeyVal("baTex", TSVariant(Bytes(four, sizeof four)));
    Mesh2D mesh;
    ASSERT_TRUE(mesh.Load(shortRest, 0));
    EXPECT_EQ(mesh.GetPosition2DArray()[1], vec2(3, 4));
    EXPECT_EQ(mesh.GetPosition2DArray()[2], vec2(0, 0));
    EXPECT_EQ(mesh.GetNormalizedTextureCoord(MATERIAL_FACE_FRONT)[2], vec2(3, 3));

    const struct {
        const char* what;
        std::uint32_t vertices, triangles;
        unsigned id;
    } refused[] = {
        {"a vertex id at the vertex count", 3, 1, 3},
        {"a vertex id far beyond", 3, 1, 0xFFFFFFFFu},
        {"a count beyond any mesh", 0xFFFFFFF0u, 1, 0},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        TSVariantMap map;
        map.addKeyVal("uiVertexCount2D", TSVariant(c.vertices));
        map.addKeyVal("uiTriangleCount", TSVariant(c.triangles));
        const unsigned bad[3] = {0, 1, c.id};
        map.addKeyVal("baTri", TSVariant(Bytes(bad, sizeof bad)));
        Mesh2D target = GridMesh(1);
        EXPECT_FALSE(target.Load(map, 0));
        EXPECT_EQ(target.GetVertexCount2D(), 0u);
        EXPECT_EQ(target.GetTriangleCount2D(), 0u);
        EXPECT_EQ(target.GetTriangleToVertexIndex2D(), nullptr);
    }
}

namespace {

// Writes the older sequential layout of the given version.
std::FILE* SequentialFile(unsigned version, std::uint32_t storedTriangleCount,
                          const std::vector<unsigned>& ids, const std::vector<vec2>& positions)
{
    std::FILE* file = std::tmpfile();
    const auto put = [file](const void* data, size_t size) { std::fwrite(data, 1, size, file); };
    const std::uint32_t vertices = std::uint32_t(positions.size());
    put(&vertices, 4);
    put(&storedTriangleCount, 4);
    put(ids.data(), ids.size() * 4);
    if (version >= 239) {
        const std::uint32_t quads = 0;
        put(&quads, 4);
    }
    const std::vector<vec2> tex(positions.size(), vec2(0.5f, 0.5f));
    put(tex.data(), tex.size() * 8);
    if (version < 227) {
        const vec2 extra[4] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
        put(extra, sizeof extra);
    }
    put(positions.data(), positions.size() * 8);
    std::rewind(file);
    return file;
}

} // namespace

TEST(Mesh2DTest, SequentialFormsOfEveryLayoutRead)
{
    const std::vector<vec2> positions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<unsigned> ids = {0, 1, 2, 0, 2, 3};
    const struct {
        unsigned version;
        std::uint32_t stored;
    } layouts[] = {{57, 6}, {58, 2}, {226, 2}, {227, 2}, {238, 2}, {239, 2}};
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.version);
        std::FILE* file = SequentialFile(c.version, c.stored, ids, positions);
        Mesh2D mesh;
        ASSERT_TRUE(mesh.Load(file, c.version));
        EXPECT_EQ(mesh.GetTriangleCount2D(), 2u);
        EXPECT_EQ(Triangle(mesh, 1), (std::vector<unsigned>{0, 2, 3}));
        EXPECT_EQ(mesh.GetPosition2DArray()[2], vec2(1, 1));
        EXPECT_EQ(mesh.GetNormalizedTextureCoord(MATERIAL_FACE_FRONT)[3], vec2(0.5f, 0.5f));
        EXPECT_EQ(std::fgetc(file), EOF) << "every item read, nothing more";
        std::fclose(file);
    }
    // The current layout written reads back.
    std::FILE* file = std::tmpfile();
    GridMesh(2).Save(file);
    std::rewind(file);
    Mesh2D back;
    ASSERT_TRUE(back.Load(file, 300));
    EXPECT_EQ(back.GetTriangleCount2D(), 8u);
    EXPECT_EQ(back.GetPosition2DArray()[8], vec2(2, 2));
    std::fclose(file);
}

TEST(Mesh2DTest, ShortOrDamagedSequentialFilesAreZeroFilledOrRefused)
{
    // Cut after the triangles: texture coordinates and positions read as zero.
    std::FILE* file = SequentialFile(300, 2, {0, 1, 2, 0, 2, 3}, {{5, 5}, {1, 0}, {1, 1}, {0, 1}});
    std::FILE* cut = std::tmpfile();
    char head[4 + 4 + 24 + 4];
    ASSERT_EQ(std::fread(head, 1, sizeof head, file), sizeof head);
    std::fwrite(head, 1, sizeof head, cut);
    std::rewind(cut);
    Mesh2D mesh;
    ASSERT_TRUE(mesh.Load(cut, 300));
    EXPECT_EQ(mesh.GetPosition2DArray()[0], vec2(0, 0));
    std::fclose(cut);
    std::fclose(file);

    std::FILE* bad = SequentialFile(300, 2, {0, 1, 2, 0, 2, 4}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_FALSE(mesh.Load(bad, 300));
    EXPECT_EQ(mesh.GetTriangleCount2D(), 0u);
    std::fclose(bad);
}
