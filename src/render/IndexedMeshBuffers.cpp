#include "render/IndexedMesh.h"

#include "core/system/Assertion.h"
#include "render/GraphicOptions.h"
#include "render/IndexBuffer.h"
#include "render/Shape.h"
#include "render/TwoDimensionalViewContextScope.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

void DetachLocations(VertexBuffers& set)
{
    for (unsigned int k = 0; k < VertexBuffers::kLocationCount; ++k)
        set.SetVertexBuffer(static_cast<VertexLocations>(k), nullptr);
}

// Replaces the buffer by an empty dirty one when its size is not the one asked for.
void FitIndexBuffer(IndexBuffer*& buffer, unsigned int sizeInBytes)
{
    if (buffer && buffer->GetSizeInBytes() == static_cast<int>(sizeInBytes))
        return;
    delete buffer;
    buffer = IndexBuffer::Create(static_cast<int>(sizeInBytes), COMPONENT_UNSIGNED_INT);
}

} // namespace

void IndexedMesh::DrawQuadDisplay(unsigned int* quadIndices, unsigned int quadCount,
                                  unsigned int* quadTriangleIndices, unsigned int quadTriangleCount)
{
    if (m_VBO) {
        FitIndexBuffer(m_QuadIndexBuffer, quadCount * 16);
        FitIndexBuffer(m_QuadTriangleIndexBuffer, quadTriangleCount * 12);
    }
    if (quadIndices && quadCount != 0)
        DoDraw(GL_QUADS, 0, quadCount * 4, quadIndices, m_QuadIndexBuffer);
    if (quadTriangleIndices && quadTriangleCount != 0)
        DoDraw(GL_TRIANGLES, 0, quadTriangleCount * 3, quadTriangleIndices,
               m_QuadTriangleIndexBuffer);
}

void IndexedMesh::CreateVBO()
{
    if (!GraphicOptions::GetInstance()->GetUseVBO())
        return;
    TwoDimensionalViewContextScope context;
    tsAssert(m_VBO == nullptr, __FILE__, __LINE__);
    m_VBO = VertexBuffers::Create();
    m_VBO->SetIndexBuffer(
        IndexBuffer::Create(static_cast<int>(m_IndexCount * 4), COMPONENT_UNSIGNED_INT));
    MakeDirtyVBO();
}

void IndexedMesh::DeleteVBO()
{
    // A set made while buffer objects were on is freed even after they were switched off.
    if (!m_VBO)
        return;
    DetachLocations(*m_VBO);
    delete m_VBO;
    m_VBO = nullptr;
}

void IndexedMesh::CleanUpVBO()
{
    if (!m_IsDirtyVBO || !m_VBO)
        return;
    const std::vector<VertexBuffer*>* shapeBuffers =
        m_Shape ? &m_Shape->GetVertexBuffers() : nullptr;
    for (unsigned int k = 0; k < VertexBuffers::kLocationCount; ++k)
        m_VBO->SetVertexBuffer(static_cast<VertexLocations>(k),
                               shapeBuffers && k < shapeBuffers->size() ? (*shapeBuffers)[k]
                                                                        : nullptr);
    m_IsDirtyVBO = false;
}

void IndexedMesh::DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                         unsigned int* indices)
{
    if (!m_VBO) {
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices + start);
        return;
    }
    CleanUpVBO();
    m_VBO->GetIndexBuffer()->CopyFromSystemMemory(indices + start, 0, static_cast<int>(count * 4));
    m_VBO->Bind(3, false);
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    m_VBO->UnBind();
}

void IndexedMesh::DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                         unsigned int* indices, IndexBuffer* buffer)
{
    if (!m_VBO || !buffer) {
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices + start);
        return;
    }
    CleanUpVBO();
    buffer->CopyFromSystemMemory(indices + start, 0, static_cast<int>(count * 4));
    m_VBO->Bind(3, false);
    IndexBuffer::UnBind();
    buffer->Bind();
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    m_VBO->UnBind();
}

} // namespace Tessaline
