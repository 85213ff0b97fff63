// Curved pattern pieces: their record, selection, render getters, connected vertices and
// the flattening of sewn triangles.

#include "support/DebugMessageCapture.h"

#include "fabric/FabricLibrary.h"
#include "fileformat/PatternFileLoadOption.h"
#include "geometry2d/Point.h"
#include "pattern/CurvedPattern.h"
#include "registry/Library.h"
#include "render/MatShape.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Tessaline;

namespace {

bool ReadCurved(CurvedPattern& piece, const TSVariantMap& map)
{
    FabricLibrary library;
    const PatternFileLoadOption option(false, QStringLiteral("/tmp/garment/cap.qgar"));
    return piece.LoadPac(map, option, 1200, 0, 0, library, 0, 0, 0, TS_MESSAGE_INFORMATION, false);
}

// Two 3D triangles over four vertices, flattened as three 2D vertices per triangle.
void MakeCurvedTwoTriangleCap(CurvedPattern& piece)
{
    std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}, {10, 10, 5}};
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {0, 11}, {10, 0}, {10, 11}, {0, 11}};
    std::vector<unsigned int> triangles2D = {0, 1, 2, 3, 4, 5};
    piece.MakeMesh(positions, flat, triangles2D);
    piece.SetVertexCount3D(4);
    piece.SetTriangleToVertexIndex3D(new unsigned int[6]{0, 1, 2, 1, 3, 2});
    piece.SetTriangleCount3D(2);
}

float CurvedDistance(const vec2& a, const vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

float CurvedDistance(const vec3& a, const vec3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

} // namespace

TEST(CurvedPatternTest, TheRecordKeepsTrianglesAndRestAngles)
{
    CurvedPattern source;
    MakeCurvedTwoTriangleCap(source);
    source.SetKeepRestAngle(false);
    source.GetBendingWingRestAngles() = {0.25f, -1.5f};
    TSVariantMap map;
    source.SavePac(map, false);

    CurvedPattern read;
    ASSERT_TRUE(ReadCurved(read, map));
    EXPECT_EQ(read.GetPatternType(), PATTERN_TYPE_CURVED);
    ASSERT_EQ(read.Mesh3D::GetTriangleCount3D(), 2u);
    const unsigned int* triangles = read.Mesh3D::GetTriangleToVertexIndex3D();
    ASSERT_NE(triangles, nullptr);
    EXPECT_EQ(std::vector<unsigned int>(triangles, triangles + 6),
              (std::vector<unsigned int>{0, 1, 2, 1, 3, 2}));
    EXPECT_FALSE(read.DoesKeepRestAngle());
    EXPECT_EQ(read.GetBendingWingRestAngles(), (std::vector<float>{0.25f, -1.5f}));
}

TEST(CurvedPatternTest, TriangleEntriesBeyondWholeTrianglesAreIgnored)
{
    TSVariantMap map;
    map.addKeyVal("uiVertexCount3D", uint32_t(4));
    const uint32_t indices[] = {0, 1, 2, 1, 3, 2, 3};
    map.addKeyVal("arrTri2Ver", TSVariantArray(indices, 7));
    CurvedPattern read;
    ReadCurved(read, map);
    EXPECT_EQ(read.Mesh3D::GetTriangleCount3D(), 2u);
    EXPECT_EQ(read.Mesh3D::GetTriangleToVertexIndex3D()[5], 2u);
}

TEST(CurvedPatternTest, ATriangleNamingAMissingVertexIsNotRead)
{
    TSVariantMap map;
    map.addKeyVal("uiVertexCount3D", uint32_t(3));
    const uint32_t indices[] = {0, 1, 2, 1, 3, 2};
    map.addKeyVal("arrTri2Ver", TSVariantArray(indices, 6));
    CurvedPattern read;
    DebugMessageCapture capture;
    ReadCurved(read, map);
    EXPECT_EQ(read.Mesh3D::GetTriangleCount3D(), 0u);
    EXPECT_EQ(read.Mesh3D::GetTriangleToVertexIndex3D(), nullptr);
    EXPECT_TRUE(capture.messages().join('\n').contains("names vertex 3 of 3"));
}

TEST(CurvedPatternTest, WithoutAMaterialShapeTheRenderGettersAnswerNothing)
{
    CurvedPattern piece;
    MakeCurvedTwoTriangleCap(piece);
    EXPECT_EQ(piece.GetPosition(), nullptr);
    EXPECT_EQ(piece.GetVertexCount(), 0u);
    EXPECT_EQ(piece.GetNormal(), nullptr);
    EXPECT_EQ(piece.GetNormalCount(), 0u);
    EXPECT_EQ(piece.GetTexCoord(0), nullptr);
    EXPECT_EQ(piece.GetTexCoordCount(0), 0u);
}

TEST(CurvedPatternTest, SelectionIsThePiecesOwnAndItsPickedVertices)
{
    CurvedPattern piece({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0});
    EXPECT_FALSE(piece.IsSelected());
    piece.Select();
    EXPECT_TRUE(piece.IsSelected());
    EXPECT_FALSE(piece.GetPointList()[0]->IsSelected());
    EXPECT_FALSE(piece.GetLineList()[0]->IsSelected());
    for (bool withChildren : {false, true})
        EXPECT_TRUE(piece.IsSelectedAllPointLine(withChildren));

    piece.Unselect();
    piece.InsertPickedVertexIndex(2);
    EXPECT_TRUE(piece.IsSelected());
    piece.Unselect();
    EXPECT_FALSE(piece.IsPickedVertexExist());
    EXPECT_FALSE(piece.IsSelected());
    for (bool withChildren : {false, true})
        EXPECT_FALSE(piece.IsSelectedAllPointLine(withChildren));
}

TEST(CurvedPatternTest, ConnectedVertexListsAreKeptPerPattern)
{
    CurvedPattern piece;
    Pattern neighbour;
    Pattern stranger;
    piece.SetConnectedVertexMap(&neighbour, {4, 7, 9});
    EXPECT_EQ(piece.GetConnectedVertexList(&neighbour), (std::vector<std::uint32_t>{4, 7, 9}));
    EXPECT_TRUE(piece.GetConnectedVertexList(&stranger).empty());
    piece.GetConnectedVertexList(&stranger).push_back(1);
    EXPECT_EQ(piece.GetConnectedVertexList(&stranger), std::vector<std::uint32_t>{1});
}

TEST(CurvedPatternTest, OnlyTrianglesWithASewnCornerAreFlattenedAgain)
{
    CurvedPattern piece;
    MakeCurvedTwoTriangleCap(piece);
    piece.GetSeamedVertexSets().assign(4, {});
    piece.GetSeamedVertexSets()[3].insert(PLIndex(1, 17));
    const std::vector<vec2> before(piece.GetPosition2DArray(), piece.GetPosition2DArray() + 6);

    piece.UpdateRestPositionForSeamedVertex();
    const vec2* flat = piece.GetPosition2DArray();
    const vec3* positions = piece.GetPosition3DArray();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(flat[i], before[std::size_t(i)]) << i;
    // Triangle 1 (1, 3, 2) keeps its 3D side lengths in 2D.
    EXPECT_NEAR(CurvedDistance(flat[3], flat[4]), CurvedDistance(positions[1], positions[3]),
                1e-4f);
    EXPECT_NEAR(CurvedDistance(flat[4], flat[5]), CurvedDistance(positions[3], positions[2]),
                1e-4f);
    EXPECT_NEAR(CurvedDistance(flat[5], flat[3]), CurvedDistance(positions[2], positions[1]),
                1e-4f);
    EXPECT_NE(flat[4], before[4]);
}

TEST(CurvedPatternTest, ARemeshedPieceKeepsItsRestPositions)
{
    CurvedPattern piece;
    std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}, {10, 10, 5}};
    std::vector<vec2> flat = {{0, 0}, {10, 0}, {0, 12}, {10, 12}};
    std::vector<unsigned int> triangles = {0, 1, 2, 1, 3, 2};
    piece.MakeMesh(positions, flat, triangles);
    piece.SetVertexCount3D(4);
    piece.SetTriangleToVertexIndex3D(new unsigned int[6]{0, 1, 2, 1, 3, 2});
    piece.SetTriangleCount3D(2);
    piece.GetSeamedVertexSets().assign(4, {PLIndex(0, 1)});
    piece.UpdateRestPositionForSeamedVertex();
    EXPECT_EQ(piece.GetPosition2DArray()[2], vec2(0, 12));
    EXPECT_EQ(piece.GetPosition2DArray()[3], vec2(10, 12));
}

TEST(CurvedPatternTest, KindCodesOfPieces)
{
    struct KindCodeZipperTeeth : Pattern {
        bool IsZipperTeethPattern() const override { return true; }
    };
    struct KindCodeBinding : Pattern {
        bool IsBindingPattern() const override { return true; }
    };
    Pattern plain;
    Pattern piping;
    piping.SetPipingPattern(true);
    CurvedPattern curved;
    CurvedPattern head;
    head.FabricShape2D::Create(false, false, true, false);
    KindCodeZipperTeeth zipper;
    KindCodeBinding binding;
    const struct {
        const Pattern* piece;
        PatternType kind;
    } cases[] = {{&plain, PATTERN_TYPE_PATTERN},       {&piping, PATTERN_TYPE_PIPING},
                 {&curved, PATTERN_TYPE_CURVED},       {&head, PATTERN_TYPE_BUTTON_HEAD},
                 {&zipper, PATTERN_TYPE_ZIPPER_TEETH}, {&binding, PATTERN_TYPE_BINDING},
                 {nullptr, PATTERN_TYPE_PATTERN}};
    for (const auto& c : cases)
        EXPECT_EQ(Pattern::GetPatternType(c.piece), c.kind) << int(c.kind);
}

TEST(CurvedPatternTest, TheMaterialShapeGoesWithItsLastHolder)
{
    Library* const library = Library::GetInstance();
    auto* shape = new MatShape();
    library->GetMatShapeList().push_back(shape);
    shape->PlusRefer();
    {
        CurvedPattern piece;
        piece.SetCurvedMatShape(shape);
        EXPECT_EQ(piece.GetMatShape(), shape);
        EXPECT_EQ(shape->GetReferCount(), 2u);
    }
    const auto& shapes = library->GetMatShapeList();
    ASSERT_NE(std::find(shapes.begin(), shapes.end(), shape), shapes.end());
    EXPECT_EQ(shape->GetReferCount(), 1u);
    {
        CurvedPattern piece;
        piece.SetCurvedMatShape(shape);
        shape->MinusRefer();
    }
    EXPECT_EQ(std::find(shapes.begin(), shapes.end(), shape), shapes.end());
    Library::DestroyInstance();
}
