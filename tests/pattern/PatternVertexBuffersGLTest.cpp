// The vertex buffers of a pattern's 2D drawing: what CreateVBO makes and DeleteVBO frees,
// drawing a square's mesh through them and from client memory, the triangle-list pair
// buffers, and the 3D position buffer that a change of its shape's positions marks.
#include "support/GLFramebufferFixture.h"

#include "PatternTestSupport.h"

#include "core/system/CommonUtility.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/GraphicOptions.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "render/VertexBufferUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Tessaline;

namespace {

constexpr float kSide = 100.0f;

// The square's 2D positions as the 2D drawing hands them over.
std::vector<vec2> FlatPositions(Pattern& pattern)
{
    const vec2* positions = pattern.GetPosition2DArray();
    return std::vector<vec2>(positions, positions + pattern.GetVertexCount2D());
}

// A button-head mesh that answers its head as its pattern.
class HeadMesh : public MatMesh {
  public:
    using MatMesh::MatMesh;
    ButtonHead* GetButtonHead() const override
    {
        // Only tested against null, never followed.
        return head ? reinterpret_cast<ButtonHead*>(head) : nullptr;
    }
    Pattern* GetPattern() override { return head; }
    Pattern* head = nullptr;
};

struct PatternVertexBuffersGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CommonUtility::EnableThrowWhenAssert(true);
        PatternTestSupport::MakeSquareMesh(pattern, kSide);
    }
    void TearDown() override
    {
        pattern.DeleteVBO();
        GraphicOptions::DestroyInstance();
        Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    // The square's two triangles drawn white through DoDraw after the positions are handed
    // over; the pixels read back.
    std::vector<QorTestSupport::Rgba8> DrawSquare(std::vector<unsigned int> indices)
    {
        Clear();
        std::vector<vec2> positions = FlatPositions(pattern);
        glColor3f(1, 1, 1);
        glEnableClientState(GL_VERTEX_ARRAY);
        pattern.CopyPositionBuffer(2, 4, 0, int(positions.size()), positions.data());
        pattern.DoDraw(GL_TRIANGLES, 0, unsigned(indices.size()), indices.data());
        glDisableClientState(GL_VERTEX_ARRAY);
        return ReadPixels();
    }

    Pattern pattern;
};

TEST_F(PatternVertexBuffersGLTest, WithBufferObjectsOffNothingIsMadeAndDrawingUsesClientMemory)
{
    pattern.CreateVBO();
    EXPECT_FALSE(pattern.HasVBO());
    EXPECT_EQ(pattern.GetVBO(), nullptr);
    EXPECT_EQ(pattern.GetPosition3DVertexBuffer(), nullptr);

    const auto pixels = DrawSquare({0, 1, 2, 0, 2, 3});
    EXPECT_TRUE(IsCovered(pixels, 30, 70));
    EXPECT_TRUE(IsCovered(pixels, 70, 30));
    EXPECT_FALSE(IsCovered(pixels, 110, 50));
}

TEST_F(PatternVertexBuffersGLTest, TheBuffersAreSizedFromTheMeshesAndDrawTheSquare)
{
    GraphicOptions::GetInstance()->SetUseVBO(true);
    pattern.CreateVBO();
    ASSERT_TRUE(pattern.HasVBO());
    const VertexBuffers* set = pattern.GetVBO();
    EXPECT_EQ(set->GetVertexBuffer(LOCATION_POSITION)->GetSizeInBytes(), 4 * 8);
    EXPECT_EQ(set->GetVertexBuffer(LOCATION_COLOR)->GetSizeInBytes(), 4 * 16);
    EXPECT_EQ(set->GetVertexBuffer(LOCATION_TEXCOORD0)->GetSizeInBytes(), 4 * 8);
    EXPECT_EQ(set->GetVertexBuffer(LOCATION_NORMAL), nullptr);
    EXPECT_EQ(set->GetIndexBuffer()->GetSizeInBytes(), 2 * 12);
    EXPECT_EQ(pattern.GetPosition3DVertexBuffer()->GetSizeInBytes(), 4 * 12);
    EXPECT_THROW(pattern.CreateVBO(), std::exception);

    const auto pixels = DrawSquare({0, 1, 2, 0, 2, 3});
    EXPECT_FALSE(set->GetVertexBuffer(LOCATION_POSITION)->IsDirty());
    EXPECT_FALSE(set->GetIndexBuffer()->IsDirty());
    EXPECT_TRUE(IsCovered(pixels, 30, 70));
    EXPECT_TRUE(IsCovered(pixels, 70, 30));
    EXPECT_FALSE(IsCovered(pixels, 110, 50));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // More indices than the index buffer holds are drawn from client memory, not refused.
    const auto more = DrawSquare({0, 1, 2, 0, 2, 3, 0, 1, 2});
    EXPECT_TRUE(IsCovered(more, 30, 70));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    pattern.DeleteVBO();
    EXPECT_FALSE(pattern.HasVBO());
    EXPECT_EQ(pattern.GetVBO(), nullptr);
    EXPECT_EQ(pattern.GetPosition3DVertexBuffer(), nullptr);
}

TEST_F(PatternVertexBuffersGLTest, AnIndexBufferOfTheCallerTakesTheIndicesOfItsDraw)
{
    GraphicOptions::GetInstance()->SetUseVBO(true);
    pattern.CreateVBO();
    // Only the lower right triangle (0, 1, 2), through a buffer of its own.
    IndexBuffer* own = IndexBuffer::Create(3 * 4, COMPONENT_UNSIGNED_INT);
    pattern.SetQuadEdgeIndexBuffer(own);
    std::vector<vec2> positions = FlatPositions(pattern);
    std::vector<unsigned int> indices = {0, 1, 2};
    Clear();
    glEnableClientState(GL_VERTEX_ARRAY);
    pattern.CopyPositionBuffer(2, 4, 0, int(positions.size()), positions.data());
    pattern.DoDraw(2, GL_TRIANGLES, 0, 3, indices.data(), own);
    glDisableClientState(GL_VERTEX_ARRAY);
    const auto pixels = ReadPixels();
    EXPECT_FALSE(own->IsDirty());
    EXPECT_TRUE(pattern.GetVBO()->GetIndexBuffer()->IsDirty());
    EXPECT_TRUE(IsCovered(pixels, 70, 30));
    EXPECT_FALSE(IsCovered(pixels, 30, 70));
}

TEST_F(PatternVertexBuffersGLTest, TriangleListPairsGetTheirBuffersOnlyWithBufferObjects)
{
    Pattern::TriangleListPair pair(nullptr, {1});
    pattern.AddTriangleListPair(pair);
    EXPECT_TRUE(pattern.GetTriangleListPairIndexBuffers().empty());

    GraphicOptions::GetInstance()->SetUseVBO(true);
    pattern.AddTriangleListPair(Pattern::TriangleListPair(nullptr, {0, 1}));
    ASSERT_EQ(pattern.GetTriangleListPairIndexBuffers().size(), 1u);
    EXPECT_EQ(pattern.GetTriangleListPairIndexBuffers()[0]->GetSizeInBytes(), 6 * 4);
    EXPECT_EQ(pattern.GetTriangleListPairVertexBuffers()[0]->GetSizeInBytes(), 6 * 4);

    pattern.DeleteTriangleListPairs();
    EXPECT_TRUE(pattern.GetTriangleListPairIndexBuffers().empty());
    EXPECT_TRUE(pattern.GetTriangleListPairVertexBuffers().empty());
}

TEST_F(PatternVertexBuffersGLTest, NormalsAndLentBuffersAreNotAPatternsAndFailTheCheck)
{
    float data[4] = {};
    EXPECT_THROW(pattern.CopyNormalBuffer(4, 0, 1, data), std::exception);
    EXPECT_THROW(pattern.MakeDirtyVBO(), std::exception);
    EXPECT_THROW(pattern.CleanUpVBO(), std::exception);
}

TEST_F(PatternVertexBuffersGLTest, ChangedShapePositionsMarkTheButtonHeadsPositionBuffer)
{
    GraphicOptions::GetInstance()->SetUseVBO(true);
    pattern.CreateVBO();
    VertexBuffer* positions3D = pattern.GetPosition3DVertexBuffer();
    std::vector<vec3> uploaded(4, vec3(0, 0, 0));
    positions3D->CopyFromSystemMemory(uploaded.data(), 0, 4 * 12);
    ASSERT_FALSE(positions3D->IsDirty());

    std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<unsigned int> triangle = {0, 1, 2};
    Shape shape;
    shape.Create(3, corners.data(), nullptr, nullptr, {3}, {triangle.data()});
    {
        MatShape holder;
        holder.CreateShape(&shape, false);
        // A plain first mesh shows no button head: the pattern's buffer stays clean.
        holder.CreateMatMesh({-1}, {}, MATMESH_PLAIN, nullptr);
        VertexBufferUtility::MakeDirtyPosition(&shape);
        EXPECT_FALSE(positions3D->IsDirty());
    }
    HeadMesh head(nullptr, shape.GetIndexedMesh(0), nullptr);
    head.head = &pattern;
    MatShape holder;
    holder.CreateShape(&shape, false);
    auto& meshes = const_cast<SuperVector<MatMesh*>&>(holder.GetMatMeshList());
    meshes.push_back(&head);
    VertexBufferUtility::MakeDirtyPosition(&shape);
    EXPECT_TRUE(positions3D->IsDirty());
    meshes.clear();
}

} // namespace
