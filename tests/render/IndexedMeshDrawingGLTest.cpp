#include "support/GLFramebufferFixture.h"

#include "core/system/CommonUtility.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "pattern/Pattern.h"
#include "render/GraphicOptions.h"
#include "render/IndexBuffer.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "render/Source.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::IndexedMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

// A render shape whose pattern is a garment piece of the test.
class PatternShape : public Shape {
  public:
    Tessaline::Pattern* GetPattern() override { return pattern; }
    const Tessaline::Pattern* GetPattern() const override { return pattern; }
    Tessaline::Pattern* pattern = nullptr;
};

// Drawing with buffer objects on or off, failed internal checks throwing.
class DrawingGLTestBase : public QorTestSupport::GLFramebufferTest {
  protected:
    void Begin(bool useVBO)
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
        Tessaline::GraphicOptions::GetInstance()->SetUseVBO(useVBO);
        glColor3f(1, 0, 0);
    }
    void TearDown() override
    {
        Tessaline::GraphicOptions::GetInstance()->SetUseVBO(false);
        Tessaline::CommonUtility::EnableThrowWhenAssert(false);
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    static bool ClientArraysOff()
    {
        return !glIsEnabled(GL_VERTEX_ARRAY) && !glIsEnabled(GL_NORMAL_ARRAY) &&
               !glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    }
};

// Every case runs with client arrays and with buffer objects.
class IndexedMeshDrawingGLTest : public DrawingGLTestBase,
                                 public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override { Begin(GetParam()); }
};

class IndexedMeshBufferDrawingGLTest : public DrawingGLTestBase {
  protected:
    void SetUp() override { Begin(true); }
};

TEST_P(IndexedMeshDrawingGLTest, TrianglesDrawAndLeaveTheClientStateAsFound)
{
    const vec3 positions[4] = {{10, 10, 0}, {60, 10, 0}, {10, 60, 0}, {60, 60, 0}};
    const vec2 texCoords[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    Indices triangles = {0, 1, 2, 2, 1, 3};
    Shape shape;
    shape.Create(4, positions, nullptr, texCoords, {6}, {triangles.data()});
    IndexedMesh* mesh = shape.GetIndexedMesh(0);
    ASSERT_EQ(mesh->HasVBO(), GetParam());

    mesh->Render(0, false, false, 0, nullptr);
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 35, 35).r, 255);
    EXPECT_EQ(PixelAt(pixels, 55, 55).r, 255);
    EXPECT_TRUE(PixelAt(pixels, 70, 35).IsBlack());
    EXPECT_TRUE(ClientArraysOff());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    if (GetParam()) {
        // The shape's buffers are attached once and took their data.
        EXPECT_FALSE(mesh->IsDirtyVBO());
        const auto& buffers = shape.GetVertexBuffers();
        EXPECT_EQ(mesh->GetVBO()->GetVertexBuffer(Tessaline::LOCATION_POSITION),
                  buffers[Tessaline::LOCATION_POSITION]);
        for (int slot : {Tessaline::LOCATION_POSITION, Tessaline::LOCATION_NORMAL,
                         Tessaline::LOCATION_TEXCOORD0}) {
            ASSERT_NE(buffers[slot], nullptr) << slot;
            EXPECT_FALSE(buffers[slot]->IsDirty()) << slot;
        }
    }
}

TEST_P(IndexedMeshDrawingGLTest, EmptyMeshesDrawNothing)
{
    const vec3 positions[3] = {{10, 10, 0}, {60, 10, 0}, {10, 60, 0}};
    Indices triangle = {0, 1, 2};
    Shape shape;
    shape.Create(3, positions, nullptr, nullptr, {0}, {triangle.data()});
    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    shape.GetIndexedMesh(0)->Render(0, false, false, 0, nullptr);
    IndexedMesh withoutShape;
    withoutShape.Render(0, false, false, 0, nullptr);
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());
    EXPECT_TRUE(ClientArraysOff());
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_TRUE(PixelAt(pixels, 20, 20).IsBlack());
}

TEST_P(IndexedMeshDrawingGLTest, EveryPolygonOfAUnifiedMeshDrawsFromItsOwnOffset)
{
    // Two squares far apart, one polygon each.
    const vec3 positions[8] = {{10, 10, 0}, {40, 10, 0},  {40, 40, 0},   {10, 40, 0},
                               {70, 70, 0}, {100, 70, 0}, {100, 100, 0}, {70, 100, 0}};
    Shape shape;
    shape.Create(8, positions, nullptr, nullptr, {}, {});
    Indices corners = {0, 1, 2, 3, 4, 5, 6, 7};
    auto* polygons = new IndexedMesh(&shape, Tessaline::MESH_POLYGON, 8, corners.data(), false);
    polygons->SetIndexLengthList({4, 4});
    shape.AddIndexedMesh(polygons);
    shape.CreateVertexBuffers();

    for (int frame = 0; frame < 2; ++frame) {
        Clear();
        polygons->Render(0, false, false, 0, nullptr);
        const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
        EXPECT_EQ(PixelAt(pixels, 25, 25).r, 255) << "first polygon, frame " << frame;
        EXPECT_EQ(PixelAt(pixels, 85, 85).r, 255) << "second polygon, frame " << frame;
        EXPECT_TRUE(PixelAt(pixels, 55, 55).IsBlack()) << "frame " << frame;
    }
    Clear();
    polygons->RenderGeometryOnly(true);
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 25, 25).r, 255);
    EXPECT_EQ(PixelAt(pixels, 85, 85).r, 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(IndexedMeshDrawingGLTest, SeparateIndicesDrawCornerByCorner)
{
    // Positions and colours with indices of their own: the triangle's colour comes from
    // colour elements 2, 2, 2 (green), the polygon's from 0 (blue).
    const vec3 positions[7] = {{10, 10, 0},  {60, 10, 0},   {10, 60, 0}, {70, 70, 0},
                               {110, 70, 0}, {110, 110, 0}, {70, 110, 0}};
    Shape shape;
    shape.Create(7, positions, nullptr, nullptr, {}, {});
    auto* colours = new vec4[3]{{0, 0, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}};
    shape.AddSource(new Tessaline::Source(Tessaline::Source::TYPE_VEC4,
                                          Tessaline::Source::PURPOSE_DEFAULT, 3, colours));
    const unsigned int colourSource = shape.GetSourceCount() - 1;

    auto* triangle = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE);
    triangle->SetIndexCount(3);
    const unsigned int trianglePositions[3] = {0, 1, 2};
    const unsigned int triangleColours[3] = {2, 2, 2};
    triangle->CreatePositionIndex(0, trianglePositions);
    triangle->CreateColorIndex(colourSource, triangleColours);
    shape.AddIndexedMesh(triangle);

    auto* polygon = new IndexedMesh(&shape, Tessaline::MESH_POLYGON);
    polygon->SetIndexCount(4);
    const unsigned int polygonPositions[4] = {3, 4, 5, 6};
    const unsigned int polygonColours[4] = {0, 0, 0, 0};
    polygon->CreatePositionIndex(0, polygonPositions);
    polygon->CreateColorIndex(colourSource, polygonColours);
    polygon->SetIndexLengthList({4});
    shape.AddIndexedMesh(polygon);
    ASSERT_FALSE(triangle->IsUnifiedIndex());

    triangle->Render(0, false, false, 0, nullptr);
    polygon->Render(0, false, false, 0, nullptr);
    std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 20, 20).g, 255);
    EXPECT_EQ(PixelAt(pixels, 20, 20).r, 0);
    EXPECT_EQ(PixelAt(pixels, 90, 90).b, 255);
    EXPECT_EQ(PixelAt(pixels, 90, 90).g, 0);

    // Geometry only: positions with the caller's colour.
    Clear();
    glColor3f(1, 0, 0);
    triangle->RenderGeometryOnly(false);
    polygon->RenderGeometryOnly(false);
    pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 20, 20).r, 255);
    EXPECT_EQ(PixelAt(pixels, 20, 20).g, 0);
    EXPECT_EQ(PixelAt(pixels, 90, 90).r, 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(IndexedMeshDrawingGLTest, QuadMeshedPiecesShowTheirQuadsUnlessTexturesArePlaced)
{
    // A 3 x 2 grid of vertices. The triangle list covers the left square; the quad display
    // is the right square as a quad and the lower-right half of the left square as the
    // triangle beside it.
    const vec3 positions[6] = {{10, 10, 0}, {50, 10, 0}, {90, 10, 0},
                               {10, 50, 0}, {50, 50, 0}, {90, 50, 0}};
    Indices triangles = {0, 1, 4, 0, 4, 3};
    Tessaline::Pattern pattern;
    pattern.SetQuadToVertexIndex2D(1, new unsigned int[4]{1, 2, 5, 4});
    pattern.SetQuadTriangleToVertexIndex2D(1, new unsigned int[3]{0, 1, 4});
    PatternShape shape;
    shape.Create(6, positions, nullptr, nullptr, {6}, {triangles.data()});
    shape.pattern = &pattern;
    IndexedMesh* mesh = shape.GetIndexedMesh(0);

    struct Case {
        const char* what;
        bool geometryOnly;
        bool flag; // placeTextures, or noQuadDisplay for geometry only
        bool quads;
    } const cases[] = {
        {"Render without textures", false, false, true},
        {"Render placing textures", false, true, false},
        {"geometry only with quads", true, false, true},
        {"geometry only without quads", true, true, false},
    };
    for (const Case& c : cases) {
        Clear();
        if (c.geometryOnly)
            mesh->RenderGeometryOnly(c.flag);
        else
            mesh->Render(0, false, c.flag, 0, nullptr);
        const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
        EXPECT_EQ(IsCovered(pixels, 70, 30), c.quads) << c.what << ": the quad";
        EXPECT_EQ(IsCovered(pixels, 15, 45), !c.quads) << c.what << ": upper-left half";
        EXPECT_TRUE(IsCovered(pixels, 45, 15)) << c.what << ": lower-right half";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.what;
    }
    if (GetParam()) {
        ASSERT_NE(mesh->GetQuadIndexBuffer(), nullptr);
        EXPECT_EQ(mesh->GetQuadIndexBuffer()->GetSizeInBytes(), 16);
        EXPECT_EQ(mesh->GetQuadTriangleIndexBuffer()->GetSizeInBytes(), 12);
    }
}

TEST_P(IndexedMeshDrawingGLTest, HiddenButtonHeadsDrawOnlyInFullDrawing)
{
    const vec3 positions[3] = {{10, 10, 0}, {60, 10, 0}, {10, 60, 0}};
    Indices triangle = {0, 1, 2};
    Tessaline::Pattern head;
    head.FabricShape2D::Create(false, false, true, false);
    ASSERT_TRUE(head.IsButtonHead());
    PatternShape shape;
    shape.Create(3, positions, nullptr, nullptr, {3}, {triangle.data()});
    shape.pattern = &head;
    IndexedMesh* mesh = shape.GetIndexedMesh(0);

    struct Case {
        const char* what;
        bool visible;
        bool geometryOnly;
        bool drawn;
    } const cases[] = {
        {"shown, geometry only", true, true, true},
        {"hidden, geometry only", false, true, false},
        {"hidden, full drawing", false, false, true},
    };
    for (const Case& c : cases) {
        Clear();
        head.SetVisible(c.visible);
        // The full drawing first uploads the positions the geometry-only drawing reads.
        mesh->Render(0, false, false, 0, nullptr);
        if (c.geometryOnly) {
            Clear();
            mesh->RenderGeometryOnly(false);
        }
        const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
        EXPECT_EQ(IsCovered(pixels, 20, 20), c.drawn) << c.what;
    }
}

TEST_F(IndexedMeshBufferDrawingGLTest, ReplacedBuffersAreAttachedAgainOnTheNextDraw)
{
    const vec3 positions[3] = {{10, 10, 0}, {60, 10, 0}, {10, 60, 0}};
    Indices triangle = {0, 1, 2};
    Shape shape;
    shape.Create(3, positions, nullptr, nullptr, {3}, {triangle.data()});
    IndexedMesh* mesh = shape.GetIndexedMesh(0);
    mesh->Render(0, false, false, 0, nullptr);
    ASSERT_FALSE(mesh->IsDirtyVBO());

    // The shape makes new buffers; a stale location is what the next draw must not use.
    shape.CreateVertexBuffers();
    mesh->GetVBO()->SetVertexBuffer(Tessaline::LOCATION_POSITION, nullptr);
    mesh->MakeDirtyVBO();
    Clear();
    mesh->Render(0, false, false, 0, nullptr);
    EXPECT_FALSE(mesh->IsDirtyVBO());
    EXPECT_EQ(mesh->GetVBO()->GetVertexBuffer(Tessaline::LOCATION_POSITION),
              shape.GetVertexBuffers()[Tessaline::LOCATION_POSITION]);
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 20, 20).r, 255);

    // Without a new MakeDirtyVBO the locations are left alone.
    mesh->GetVBO()->SetVertexBuffer(Tessaline::LOCATION_COLOR, shape.GetVertexBuffers()[0]);
    mesh->Render(0, false, false, 0, nullptr);
    EXPECT_EQ(mesh->GetVBO()->GetVertexBuffer(Tessaline::LOCATION_COLOR),
              shape.GetVertexBuffers()[0]);
    mesh->GetVBO()->SetVertexBuffer(Tessaline::LOCATION_COLOR, nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClientArraysAndBufferObjects, IndexedMeshDrawingGLTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("BufferObjects")
                                               : std::string("ClientArrays");
                         });

} // namespace
