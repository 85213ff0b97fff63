#include "support/GLFramebufferFixture.h"
#include "support/RegistryFixture.h"

#include "core/system/CommonUtility.h"
#include "gui/View2DBase.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/GraphicOptions.h"
#include "render/IndexBuffer.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"
#include "render/VertexBuffer.h"
#include "render/VertexBufferUtility.h"
#include "render/VertexBuffers.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>

#include <array>
#include <vector>

using Tessaline::IndexBuffer;
using Tessaline::IndexedMesh;
using Tessaline::Shape;
using Tessaline::VertexBuffer;
using Tessaline::VertexBuffers;

namespace {

using Indices = std::vector<unsigned int>;

constexpr GLenum kTexCoordArrayBufferBinding = 0x889A; // GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING

// A 2D view whose context is a second one of the test, as the host's pattern window has its
// own; it counts how often it was made current.
class SecondContextView : public Tessaline::View2DBase {
  public:
    bool MakeCurrent() const override
    {
        ++makeCurrentCalls;
        return context->makeCurrent(surface);
    }
    QOpenGLContext* context = nullptr;
    QOffscreenSurface* surface = nullptr;
    mutable int makeCurrentCalls = 0;
};

class ViewMainFrame : public QorTestSupport::TestMainFrame {
  public:
    Tessaline::View2DBase* GetView2DBase() override { return view; }
    Tessaline::View2DBase* view = nullptr;
};

class VertexBuffersGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
        Tessaline::GraphicOptions::GetInstance()->SetUseVBO(true);
    }
    void TearDown() override
    {
        Tessaline::GraphicOptions::GetInstance()->SetUseVBO(false);
        Tessaline::CommonUtility::EnableThrowWhenAssert(false);
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    static std::vector<float> ReadFloats(VertexBuffer& buffer, int count)
    {
        std::vector<float> values(static_cast<std::size_t>(count));
        void* data = values.data();
        buffer.CopyToSystemMemory(0, count * 4, data);
        return values;
    }

    static bool Enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

    static GLint TexCoordBufferOfUnitZero()
    {
        GLint bound = -1;
        glGetIntegerv(kTexCoordArrayBufferBinding, &bound);
        return bound;
    }

    QorTestSupport::RegistrySandbox sandbox;
};

TEST_F(VertexBuffersGLTest, UploadsHappenOnlyWhileDirty)
{
    VertexBuffer buffer(12, Tessaline::COMPONENT_FLOAT);
    EXPECT_NE(buffer.GetBufferID(), 0u);
    EXPECT_TRUE(buffer.IsDirty());
    float first[3] = {1, 2, 3};
    buffer.CopyFromSystemMemory(first, 0, 12);
    EXPECT_FALSE(buffer.IsDirty());
    float second[3] = {7, 8, 9};
    buffer.CopyFromSystemMemory(second, 0, 12);
    EXPECT_EQ(ReadFloats(buffer, 3), (std::vector<float>{1, 2, 3}));
    // Reading back leaves the flag as it was.
    EXPECT_FALSE(buffer.IsDirty());
    buffer.MakeDirty();
    EXPECT_EQ(ReadFloats(buffer, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(buffer.IsDirty());
    buffer.CopyFromSystemMemory(second, 0, 12);
    EXPECT_EQ(ReadFloats(buffer, 3), (std::vector<float>{7, 8, 9}));
}

TEST_F(VertexBuffersGLTest, RangesAreChecked)
{
    float values[4] = {};
    VertexBuffer buffer(12, Tessaline::COMPONENT_FLOAT);
    EXPECT_THROW(buffer.CopyFromSystemMemory(values, 0, 13), std::exception);
    EXPECT_THROW(buffer.CopyFromSystemMemory(values, -4, 4), std::exception);
    EXPECT_TRUE(buffer.IsDirty());
    buffer.CopyFromSystemMemory(values, 0, 12);
    void* data = values;
    EXPECT_THROW(buffer.CopyToSystemMemory(0, 0, data), std::exception);
    EXPECT_THROW(buffer.CopyToSystemMemory(4, 12, data), std::exception);
    EXPECT_THROW(VertexBuffer(-1, Tessaline::COMPONENT_FLOAT), std::exception);
    EXPECT_THROW(Tessaline::Convert(static_cast<Tessaline::ComponentDatatype>(3)), std::exception);
    EXPECT_EQ(Tessaline::Convert(Tessaline::COMPONENT_UNSIGNED_INT), GLenum(GL_UNSIGNED_INT));
}

TEST_F(VertexBuffersGLTest, BindEnablesTheArraysItIsAskedFor)
{
    VertexBuffers set;
    set.SetVertexBuffer(Tessaline::LOCATION_POSITION,
                        VertexBuffer::Create(36, Tessaline::COMPONENT_FLOAT));
    set.SetVertexBuffer(Tessaline::LOCATION_COLOR,
                        VertexBuffer::Create(48, Tessaline::COMPONENT_FLOAT));
    set.SetIndexBuffer(IndexBuffer::Create(12, Tessaline::COMPONENT_UNSIGNED_INT));
    set.Bind(3, false);
    EXPECT_TRUE(Enabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(Enabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(Enabled(GL_COLOR_ARRAY));
    GLint elementBuffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    EXPECT_EQ(static_cast<GLuint>(elementBuffer), set.GetIndexBuffer()->GetBufferID());
    set.UnBind();
    EXPECT_FALSE(Enabled(GL_VERTEX_ARRAY));
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    EXPECT_EQ(elementBuffer, 0);

    set.Bind(3, true);
    EXPECT_TRUE(Enabled(GL_COLOR_ARRAY));
    set.UnBind();
    EXPECT_FALSE(Enabled(GL_COLOR_ARRAY));
}

TEST_F(VertexBuffersGLTest, FirstTexCoordChoiceWinsUntilUnBind)
{
    VertexBuffers set;
    VertexBuffer* a = VertexBuffer::Create(8, Tessaline::COMPONENT_FLOAT);
    VertexBuffer* b = VertexBuffer::Create(8, Tessaline::COMPONENT_FLOAT);
    VertexBuffer* positions = VertexBuffer::Create(12, Tessaline::COMPONENT_FLOAT);
    set.SetVertexBuffer(Tessaline::LOCATION_TEXCOORD0, a);
    set.SetVertexBuffer(Tessaline::LOCATION_TEXCOORD1, b);
    set.SetVertexBuffer(Tessaline::LOCATION_POSITION, positions);
    set.SetActiveTextureCoord(0, a);
    set.SetActiveTextureCoord(0, b);
    set.Bind(3, false);
    EXPECT_EQ(static_cast<GLuint>(TexCoordBufferOfUnitZero()), a->GetBufferID());
    EXPECT_TRUE(Enabled(GL_TEXTURE_COORD_ARRAY));
    set.UnBind();
    EXPECT_FALSE(Enabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_TRUE(set.GetActiveTextureCoordMap().empty());
    set.SetActiveTextureCoord(0, b);
    set.Bind(3, false);
    EXPECT_EQ(static_cast<GLuint>(TexCoordBufferOfUnitZero()), b->GetBufferID());
    set.UnBind();
    EXPECT_THROW(set.SetActiveTextureCoord(1, positions), std::exception);
    EXPECT_THROW(set.SetVertexBuffer(static_cast<Tessaline::VertexLocations>(8), a),
                 std::exception);
}

TEST_F(VertexBuffersGLTest, ASetDeletesTheBuffersStillInIt)
{
    QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
    GLuint kept = 0, deleted = 0, index = 0;
    VertexBuffer lent(12, Tessaline::COMPONENT_FLOAT);
    kept = lent.GetBufferID();
    {
        VertexBuffers set;
        set.SetVertexBuffer(Tessaline::LOCATION_NORMAL, &lent);
        VertexBuffer* owned = VertexBuffer::Create(12, Tessaline::COMPONENT_FLOAT);
        deleted = owned->GetBufferID();
        set.SetVertexBuffer(Tessaline::LOCATION_POSITION, owned);
        set.SetIndexBuffer(IndexBuffer::Create(12, Tessaline::COMPONENT_UNSIGNED_INT));
        index = set.GetIndexBuffer()->GetBufferID();
        // A lent buffer goes back to null before the set goes.
        set.SetVertexBuffer(Tessaline::LOCATION_NORMAL, nullptr);
    }
    EXPECT_FALSE(f->glIsBuffer(deleted));
    EXPECT_FALSE(f->glIsBuffer(index));
    EXPECT_TRUE(f->glIsBuffer(kept));
}

TEST_F(VertexBuffersGLTest, ShapeBuffersFollowItsSourcesAndReachItsMeshes)
{
    const vec3 positions[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const vec2 uv[4] = {};
    Indices triangles = {0, 1, 2, 2, 1, 3};
    Shape shape;
    shape.SetPositionAsDeepCopy(4, positions);
    shape.SetNormalAsDeepCopy(4, nullptr);
    for (int set = 0; set < 3; ++set)
        shape.SetTexCoordAsDeepCopy(4, uv);
    auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE, 6, triangles.data(), true);
    shape.AddIndexedMesh(mesh);
    shape.CreateVertexBuffers();
    const std::vector<VertexBuffer*>& buffers = shape.GetVertexBuffers();
    const std::array<bool, 8> filled = {true, true, false, true, true, true, false, false};
    for (std::size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(buffers[slot] != nullptr, filled[slot]) << slot;
    EXPECT_EQ(buffers[0]->GetSizeInBytes(), 48);
    EXPECT_EQ(buffers[3]->GetSizeInBytes(), 32);
    ASSERT_NE(mesh->GetVBO(), nullptr);
    EXPECT_EQ(mesh->GetVBO()->GetVertexBuffer(Tessaline::LOCATION_TEXCOORD2), buffers[5]);
    EXPECT_EQ(mesh->GetVBO()->GetIndexBuffer()->GetSizeInBytes(), 24);

    // The copy callback uploads while dirty; the utility marks the buffer again.
    shape.CopyPositionBuffer(3, 4, 0, 4, shape.GetPosition());
    EXPECT_FALSE(buffers[0]->IsDirty());
    EXPECT_EQ(ReadFloats(*buffers[0], 12)[3], 1.0f);
    Tessaline::VertexBufferUtility::MakeDirtyPosition(&shape);
    EXPECT_TRUE(buffers[0]->IsDirty());
    mesh->GetVBO()->GetIndexBuffer()->CopyFromSystemMemory(triangles.data(), 0, 24);
    Tessaline::VertexBufferUtility::MakeDirtyIndex(mesh);
    EXPECT_TRUE(mesh->GetVBO()->GetIndexBuffer()->IsDirty());
    Tessaline::VertexBufferUtility::MakeDirtyPosition(
        static_cast<const Tessaline::IRenderable*>(nullptr));

    // Deleting the shape's buffers detaches them from the mesh's set.
    shape.DeleteVertexBuffers();
    EXPECT_EQ(mesh->GetVBO()->GetVertexBuffer(Tessaline::LOCATION_POSITION), nullptr);
}

TEST_F(VertexBuffersGLTest, MeshDrawsThroughItsSetIntoTheFrameBuffer)
{
    // A square of 100 x 100 pixels.
    const vec3 positions[4] = {{10, 10, 0}, {110, 10, 0}, {10, 110, 0}, {110, 110, 0}};
    Indices triangles = {0, 1, 2, 2, 1, 3};
    Shape shape;
    shape.Create(4, positions, nullptr, nullptr, {6}, {triangles.data()});
    IndexedMesh* mesh = shape.GetIndexedMesh(0);
    ASSERT_NE(mesh->GetVBO(), nullptr);
    EXPECT_TRUE(mesh->IsDirtyVBO());
    shape.CopyPositionBuffer(3, 4, 0, 4, shape.GetPosition());
    glColor3f(1, 0, 0);
    mesh->DoDraw(GL_TRIANGLES, 0, 6, mesh->GetPositionIndex());
    EXPECT_FALSE(mesh->IsDirtyVBO());
    EXPECT_FALSE(Enabled(GL_VERTEX_ARRAY));
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 60, 60).r, 255);
    EXPECT_TRUE(PixelAt(pixels, 5, 5).IsBlack());
    EXPECT_TRUE(PixelAt(pixels, 120, 60).IsBlack());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VertexBuffersGLTest, QuadDisplayBuffersFollowChangedCounts)
{
    // Three columns of quads over a 4 x 2 grid of vertices, 30 pixels wide each.
    std::vector<vec3> positions;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            positions.emplace_back(10.0f + 30.0f * column, 10.0f + 30.0f * row, 0.0f);
    }
    Indices triangles = {0, 1, 5, 0, 5, 4};
    Shape shape;
    shape.Create(8, positions.data(), nullptr, nullptr, {6}, {triangles.data()});
    IndexedMesh* mesh = shape.GetIndexedMesh(0);
    shape.CopyPositionBuffer(3, 4, 0, 8, shape.GetPosition());
    glColor3f(0, 1, 0);

    Indices oneQuad = {0, 1, 5, 4};
    Indices triangleBeside = {1, 2, 6};
    mesh->DrawQuadDisplay(oneQuad.data(), 1, triangleBeside.data(), 1);
    ASSERT_NE(mesh->GetQuadIndexBuffer(), nullptr);
    EXPECT_EQ(mesh->GetQuadIndexBuffer()->GetSizeInBytes(), 16);
    std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 25, 25).g, 255);
    EXPECT_TRUE(PixelAt(pixels, 85, 25).IsBlack());

    // The quad mesh grew: both quads are drawn from a buffer of the new size.
    Clear();
    Indices twoQuads = {0, 1, 5, 4, 2, 3, 7, 6};
    mesh->DrawQuadDisplay(twoQuads.data(), 2, triangleBeside.data(), 1);
    EXPECT_EQ(mesh->GetQuadIndexBuffer()->GetSizeInBytes(), 32);
    EXPECT_EQ(mesh->GetQuadTriangleIndexBuffer()->GetSizeInBytes(), 12);
    pixels = ReadPixels();
    EXPECT_EQ(PixelAt(pixels, 25, 25).g, 255);
    EXPECT_EQ(PixelAt(pixels, 85, 25).g, 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VertexBuffersGLTest, BuffersMadeWhileOnAreFreedAfterTheOptionIsSwitchedOff)
{
    QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
    const vec3 positions[3] = {};
    Indices triangles = {0, 1, 2};
    Shape shape;
    shape.Create(3, positions, nullptr, nullptr, {3}, {triangles.data()});
    IndexedMesh* mesh = shape.GetIndexedMesh(0);
    ASSERT_NE(mesh->GetVBO(), nullptr);
    const GLuint positionBuffer = shape.GetVertexBuffers()[0]->GetBufferID();
    const GLuint indexBuffer = mesh->GetVBO()->GetIndexBuffer()->GetBufferID();
    Tessaline::GraphicOptions::GetInstance()->SetUseVBO(false);
    shape.DeleteVertexBuffers();
    mesh->DeleteVBO();
    EXPECT_EQ(shape.GetVertexBuffers()[0], nullptr);
    EXPECT_EQ(mesh->GetVBO(), nullptr);
    EXPECT_FALSE(f->glIsBuffer(positionBuffer));
    EXPECT_FALSE(f->glIsBuffer(indexBuffer));
    // Switched off, a new set is not made.
    mesh->CreateVBO();
    EXPECT_EQ(mesh->GetVBO(), nullptr);
}

TEST_F(VertexBuffersGLTest, MeshBuffersAreMadeInThe2DViewAndTheCallersContextComesBack)
{
    QOpenGLContext second;
    second.setShareContext(QOpenGLContext::currentContext());
    ASSERT_TRUE(second.create());
    QOffscreenSurface secondSurface;
    secondSurface.setFormat(second.format());
    secondSurface.create();
    SecondContextView view;
    view.context = &second;
    view.surface = &secondSurface;
    ViewMainFrame frame;
    frame.view = &view;
    sandbox.library->SetMainFrameBase(&frame);

    QOpenGLContext* caller = QOpenGLContext::currentContext();
    Indices triangles = {0, 1, 2};
    const vec3 positions[3] = {};
    Shape shape;
    shape.Create(3, positions, nullptr, nullptr, {3}, {triangles.data()});
    EXPECT_EQ(view.makeCurrentCalls, 1);
    EXPECT_EQ(QOpenGLContext::currentContext(), caller);
    ASSERT_NE(shape.GetIndexedMesh(0)->GetVBO(), nullptr);
    // The buffer was made in the shared 2D context and is usable here.
    QOpenGLFunctions* f = caller->functions();
    EXPECT_TRUE(f->glIsBuffer(shape.GetIndexedMesh(0)->GetVBO()->GetIndexBuffer()->GetBufferID()));
    sandbox.library->SetMainFrameBase(&sandbox.mainFrame);
}

} // namespace
