// The vertex buffers through which the 2D drawing of a pattern feeds OpenGL, and its draw
// calls: from the buffers while buffer objects are on, from client memory otherwise.

#include "pattern/Pattern.h"

#include "core/system/Assertion.h"
#include "render/GraphicOptions.h"
#include "render/TwoDimensionalViewContextScope.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr int kBytesPerIndex = 4;
constexpr int kPositionBytes2D = 8;
constexpr int kColourBytes = 16;
constexpr int kTexCoordBytes = 8;
constexpr int kPositionBytes3D = 12;
constexpr int kPlanarComponents = 2;

bool AreBufferObjectsOn()
{
    return GraphicOptions::GetInstance()->GetUseVBO();
}

// An index buffer of count 32-bit indices.
std::unique_ptr<IndexBuffer> NewIndexBuffer(std::size_t count)
{
    return std::unique_ptr<IndexBuffer>(
        IndexBuffer::Create(static_cast<int>(count) * kBytesPerIndex, COMPONENT_UNSIGNED_INT));
}

// Whether count indices fit the buffer.
bool FitsIndexBuffer(const IndexBuffer& buffer, unsigned int count)
{
    return static_cast<long long>(count) * kBytesPerIndex <= buffer.GetSizeInBytes();
}

} // namespace

void Pattern::CreateVBO()
{
    if (!AreBufferObjectsOn())
        return;
    TwoDimensionalViewContextScope context;
    tsAssert(!m_pVBO, __FILE__, __LINE__);
    if (m_pVBO)
        return;
    const int vertices2D = static_cast<int>(GetVertexCount2D());
    m_pVBO.reset(VertexBuffers::Create());
    m_pVBO->SetVertexBuffer(LOCATION_POSITION,
                            VertexBuffer::Create(vertices2D * kPositionBytes2D, COMPONENT_FLOAT));
    m_pVBO->SetVertexBuffer(LOCATION_COLOR,
                            VertexBuffer::Create(vertices2D * kColourBytes, COMPONENT_FLOAT));
    m_pVBO->SetVertexBuffer(LOCATION_TEXCOORD0,
                            VertexBuffer::Create(vertices2D * kTexCoordBytes, COMPONENT_FLOAT));
    m_pVBO->SetIndexBuffer(NewIndexBuffer(std::size_t(GetTriangleCount2D()) * 3).release());
    m_pPosition3DVertexBuffer.reset(VertexBuffer::Create(
        static_cast<int>(GetVertexCount3D()) * kPositionBytes3D, COMPONENT_FLOAT));
}

void Pattern::DeleteVBO()
{
    m_pVBO.reset();
    m_pPosition3DVertexBuffer.reset();
    m_pQuadEdgeIndexBuffer.reset();
    m_pSteamIndexBuffer.reset();
}

void Pattern::MakeDirtyVBO()
{
    tsAssert(false, __FILE__, __LINE__);
}

void Pattern::CleanUpVBO()
{
    tsAssert(false, __FILE__, __LINE__);
}

void Pattern::CopyNormalBuffer(int, int, int, void*)
{
    tsAssert(false, __FILE__, __LINE__);
}

void Pattern::CopyPositionBuffer(int components, int bytesPerComponent, int start, int count,
                                 void* data)
{
    float* first = static_cast<float*>(data) + start;
    if (VertexBuffer* buffer = m_pVBO ? m_pVBO->GetVertexBuffer(LOCATION_POSITION) : nullptr) {
        buffer->CopyFromSystemMemory(first, 0, components * bytesPerComponent * count);
        return;
    }
    glVertexPointer(components, GL_FLOAT, 0, first);
}

void Pattern::CopyColorBuffer(int bytesPerComponent, int start, int count, void* data)
{
    float* first = static_cast<float*>(data) + start;
    if (VertexBuffer* buffer = m_pVBO ? m_pVBO->GetVertexBuffer(LOCATION_COLOR) : nullptr) {
        buffer->CopyFromSystemMemory(first, 0, 4 * bytesPerComponent * count);
        return;
    }
    glColorPointer(4, GL_FLOAT, 0, first);
}

void Pattern::CopyTextureBuffer(int bytesPerComponent, int start, int count, void* data)
{
    float* first = static_cast<float*>(data) + start;
    if (VertexBuffer* buffer = m_pVBO ? m_pVBO->GetVertexBuffer(LOCATION_TEXCOORD0) : nullptr) {
        buffer->CopyFromSystemMemory(first, 0, 2 * bytesPerComponent * count);
        m_pVBO->SetActiveTextureCoord(0, buffer);
        return;
    }
    glTexCoordPointer(2, GL_FLOAT, 0, first);
}

void Pattern::DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                     unsigned int* indices)
{
    DoDraw(kPlanarComponents, mode, start, count, indices);
}

void Pattern::DoDraw(int components, unsigned int mode, unsigned int start, unsigned int count,
                     unsigned int* indices)
{
    if (!m_pVBO) {
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices + start);
        return;
    }
    DrawThroughSet(components, mode, start, count, indices, nullptr);
}

void Pattern::DoDraw(int components, unsigned int mode, unsigned int start, unsigned int count,
                     unsigned int* indices, IndexBuffer* buffer)
{
    if (!m_pVBO || !buffer) {
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices + start);
        return;
    }
    DrawThroughSet(components, mode, start, count, indices, buffer);
}

void Pattern::DrawThroughSet(int components, unsigned int mode, unsigned int start,
                             unsigned int count, unsigned int* indices, IndexBuffer* buffer)
{
    IndexBuffer* target = buffer ? buffer : m_pVBO->GetIndexBuffer();
    const bool fits = target && FitsIndexBuffer(*target, count);
    if (fits)
        target->CopyFromSystemMemory(indices + start, 0, static_cast<int>(count) * kBytesPerIndex);
    m_pVBO->Bind(components, false);
    if (fits && buffer) {
        IndexBuffer::UnBind();
        buffer->Bind();
    }
    if (!fits)
        IndexBuffer::UnBind();
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   fits ? nullptr : indices + start);
    m_pVBO->UnBind();
}

void Pattern::CreateTriangleListPairBuffers(std::size_t pair)
{
    if (!AreBufferObjectsOn() || pair >= m_TriangleListPairVertexLists.size())
        return;
    m_TriangleListPairIndexBuffers.push_back(
        NewIndexBuffer(m_TriangleListPairVertexLists[pair].size()));
    m_TriangleListPairVertexBuffers.push_back(
        NewIndexBuffer(m_TriangleListPairTriangleLists[pair].size()));
}

void Pattern::DeleteTriangleListPairBuffers()
{
    m_TriangleListPairIndexBuffers.clear();
    m_TriangleListPairVertexBuffers.clear();
}

} // namespace Tessaline
