// SeamLinePair: the rendering interfaces of the 3D seam strip (positions in vertex buffer 0,
// texture coordinates in vertex buffer 3, 32-bit indices), with client arrays when vertex
// buffer objects are off.
#include "sewing/SeamLinePair.h"

#include "core/system/Assertion.h"
#include "render/GraphicOptions.h"
#include "render/IndexBuffer.h"
#include "render/TwoDimensionalViewContextScope.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr const char* kSeamLinePairRenderFile = "SeamLinePairRender.cpp";

// A pair's strip takes two vertices per mesh point of seam line 0.
int StripVertexCount(const SeamLine& line)
{
    return int(2 * line.GetMeshPointIndexList().size());
}

} // namespace

const char* SeamLinePair::GetRenderObjectName() const
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
    return "";
}

void SeamLinePair::SetRenderObjectName(const char*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::MakeDirtyVBO()
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CleanUpVBO()
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CopyNormalBuffer(int, int, int, void*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CopyColorBuffer(int, int, int, void*)
{
    tsAssert(false, kSeamLinePairRenderFile, __LINE__);
}

void SeamLinePair::CreateVBO()
{
    if (!GraphicOptions::GetInstance()->GetUseVBO())
        return;
    TwoDimensionalViewContextScope context;
    tsAssert(m_pVertexBuffers == nullptr, kSeamLinePairRenderFile, __LINE__);
    const int vertices = StripVertexCount(m_SeamLine0);
    if (m_pVertexBuffers || vertices == 0)
        return;
    m_pVertexBuffers = VertexBuffers::Create();
    m_pVertexBuffers->SetVertexBuffer(
        LOCATION_POSITION, VertexBuffer::Create(vertices * int(sizeof(vec3)), COMPONENT_FLOAT));
    m_pVertexBuffers->SetVertexBuffer(
        LOCATION_TEXCOORD0, VertexBuffer::Create(vertices * int(sizeof(vec2)), COMPONENT_FLOAT));
    m_pVertexBuffers->SetIndexBuffer(
        IndexBuffer::Create(vertices * int(sizeof(uint32_t)), COMPONENT_UNSIGNED_INT));
}

void SeamLinePair::DeleteVBO()
{
    // A set made while buffer objects were on is freed even after they were switched off.
    delete m_pVertexBuffers;
    m_pVertexBuffers = nullptr;
}

void SeamLinePair::CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                                      void* data)
{
    if (!data)
        return;
    float* start = static_cast<float*>(data) + offset;
    if (m_pVertexBuffers) {
        if (VertexBuffer* buffer = m_pVertexBuffers->GetVertexBuffer(LOCATION_POSITION))
            buffer->CopyFromSystemMemory(start, 0, componentCount * componentSize * count);
        return;
    }
    glVertexPointer(componentCount, GL_FLOAT, 0, start);
}

void SeamLinePair::CopyTextureBuffer(int componentSize, int offset, int count, void* data)
{
    if (!data)
        return;
    constexpr int kTexCoordComponents = 2;
    float* start = static_cast<float*>(data) + offset;
    if (m_pVertexBuffers) {
        if (VertexBuffer* buffer = m_pVertexBuffers->GetVertexBuffer(LOCATION_TEXCOORD0)) {
            buffer->CopyFromSystemMemory(start, 0, kTexCoordComponents * componentSize * count);
            m_pVertexBuffers->SetActiveTextureCoord(0, buffer);
        }
        return;
    }
    glTexCoordPointer(kTexCoordComponents, GL_FLOAT, 0, start);
}

void SeamLinePair::DoDraw(unsigned int mode, unsigned int first, unsigned int count,
                          unsigned int* indices)
{
    if (!indices)
        return;
    if (!m_pVertexBuffers) {
        glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, indices + first);
        return;
    }
    m_pVertexBuffers->GetIndexBuffer()->CopyFromSystemMemory(indices + first, 0,
                                                             int(count * sizeof(uint32_t)));
    m_pVertexBuffers->Bind(3, false);
    glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, nullptr);
    m_pVertexBuffers->UnBind();
}

} // namespace Tessaline
