#include "render/IndexedMesh.h"

#include "core/system/Assertion.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "pattern/Pattern.h"
#include "render/IndexBuffer.h"
#include "render/Shape.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>

namespace Tessaline {

namespace {

bool IsSingleRunType(MeshType type)
{
    return type == MESH_LINE || type == MESH_TRIANGLE;
}

// The byte offset of an index entry inside the bound index buffer, as OpenGL takes it.
const void* IndexBufferOffset(unsigned int entry)
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(entry) * sizeof(unsigned int));
}

} // namespace

// ---- full drawing ----

void IndexedMesh::Render(int, bool, bool placeTextures, unsigned int, zaz::glShader*)
{
    if (!m_Position || m_IndexCount == 0 || !m_PositionIndex)
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (m_Shape) {
        m_Shape->CopyPositionBuffer(3, 4, 0, static_cast<int>(m_Shape->GetVertexCount()),
                                    m_Shape->GetPosition());
        m_Shape->CopyNormalBuffer(4, 0, static_cast<int>(m_Shape->GetNormalCount()),
                                  m_Shape->GetNormal());
    }
    if (m_IsUnifiedIndex) {
        BindTexCoordArrays();
        DrawUnifiedRanges(!placeTextures);
    } else if (IsSingleRunType(m_Type)) {
        Draw(m_Type, m_IndexCount);
    } else {
        DrawSeparatePolygons(false);
    }
    glPopClientAttrib();
}

void IndexedMesh::BindTexCoordArrays()
{
    if (m_VBO)
        CleanUpVBO();
    for (std::size_t i = 0; i < m_TexCoordList.size(); ++i) {
        const auto channel = static_cast<unsigned int>(i);
        if (!m_VBO) {
            if (!m_TexCoordList[i])
                continue;
            glClientActiveTexture(GL_TEXTURE0 + channel);
            glTexCoordPointer(2, GL_FLOAT, 0, m_TexCoordList[i]);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            continue;
        }
        if (channel >= VertexBuffers::GetMaxTexCoordCount() || !m_Shape)
            continue;
        VertexBuffer* buffer =
            m_VBO->GetVertexBuffer(static_cast<VertexLocations>(LOCATION_TEXCOORD0 + channel));
        if (!buffer)
            continue;
        m_VBO->SetActiveTextureCoord(static_cast<int>(channel), buffer);
        buffer->CopyFromSystemMemory(m_Shape->GetTexCoord(channel), 0,
                                     static_cast<int>(m_Shape->GetTexCoordCount(channel) * 8));
    }
    if (!m_VBO && !m_TexCoordList.empty())
        glClientActiveTexture(GL_TEXTURE0);
}

bool IndexedMesh::DrawPatternQuads(bool quadsWanted)
{
    const Pattern* pattern = m_Shape ? m_Shape->GetPattern() : nullptr;
    if (!quadsWanted || !pattern || !pattern->IsQuadMesh())
        return false;
    // The quad lists address the vertices of the unified index; the draw calls only read them.
    DrawQuadDisplay(const_cast<unsigned int*>(pattern->GetQuadToVertexIndex2D()),
                    pattern->GetQuadCount(),
                    const_cast<unsigned int*>(pattern->GetQuadTriangleToVertexIndex2D()),
                    pattern->GetQuadTriangleCount());
    return true;
}

void IndexedMesh::DrawUnifiedRanges(bool quadsWanted)
{
    if (IsSingleRunType(m_Type)) {
        if (!DrawPatternQuads(quadsWanted))
            DoDraw(m_Type, 0, m_IndexCount, m_PositionIndex);
        return;
    }
    if (!m_VBO) {
        unsigned int offset = 0;
        for (unsigned int length : m_IndexLengthList) {
            DoDraw(m_Type, offset, length, m_PositionIndex);
            offset += length;
        }
        return;
    }
    // Through a buffer-object set the whole index array goes up once (while the index buffer
    // is dirty) and every polygon is drawn from its own offset in it.
    CleanUpVBO();
    IndexBuffer* indexBuffer = m_VBO->GetIndexBuffer();
    if (!indexBuffer)
        return;
    indexBuffer->CopyFromSystemMemory(m_PositionIndex, 0, static_cast<int>(m_IndexCount * 4));
    m_VBO->Bind(3, false);
    unsigned int offset = 0;
    for (unsigned int length : m_IndexLengthList) {
        if (offset + length > m_IndexCount)
            break;
        glDrawElements(m_Type, static_cast<GLsizei>(length), GL_UNSIGNED_INT,
                       IndexBufferOffset(offset));
        offset += length;
    }
    m_VBO->UnBind();
}

// ---- immediate mode ----

void IndexedMesh::Draw(MeshType mode, unsigned int count)
{
    glBegin(mode);
    for (unsigned int k = 0; k < count; ++k)
        Draw(k);
    glEnd();
}

void IndexedMesh::Draw(unsigned int corner)
{
    if (m_Normal && m_NormalIndex)
        glNormal3fv(&m_Normal[m_NormalIndex[corner]].x);
    if (m_Color && m_ColorIndex)
        glColor4fv(&m_Color[m_ColorIndex[corner]].x);
    const std::size_t channels = std::min(m_TexCoordList.size(), m_TexCoordIndexList.size());
    for (std::size_t i = 0; i < channels; ++i) {
        if (m_TexCoordList[i] && m_TexCoordIndexList[i])
            glMultiTexCoord2fv(GL_TEXTURE0 + static_cast<GLenum>(i),
                               &m_TexCoordList[i][m_TexCoordIndexList[i][corner]].x);
    }
    glVertex3fv(&m_Position[m_PositionIndex[corner]].x);
}

void IndexedMesh::DrawSeparatePolygons(bool positionsOnly)
{
    unsigned int offset = 0;
    for (unsigned int length : m_IndexLengthList) {
        if (offset + length > m_IndexCount)
            break;
        glBegin(m_Type);
        for (unsigned int k = offset; k < offset + length; ++k) {
            if (positionsOnly)
                glVertex3fv(&m_Position[m_PositionIndex[k]].x);
            else
                Draw(k);
        }
        glEnd();
        offset += length;
    }
}

// ---- geometry only ----

void IndexedMesh::RenderGeometryOnly(bool noQuadDisplay)
{
    if (m_IsUnifiedIndex) {
        tsAssert(m_Position != nullptr && m_PositionIndex != nullptr, __FILE__, __LINE__);
        if (!m_Position || !m_PositionIndex)
            return;
        bool quadsWanted = !noQuadDisplay;
        const Pattern* pattern = m_Shape ? m_Shape->GetPattern() : nullptr;
        if (IsSingleRunType(m_Type) && pattern && pattern->IsButtonHead()) {
            // A hidden button head is not picked or outlined; a shown one by its triangles.
            if (!pattern->IsVisible())
                return;
            quadsWanted = false;
        }
        if (m_VBO) {
            DrawUnifiedRanges(quadsWanted);
            return;
        }
        // Without buffers the mesh points the vertex array at its own positions, so that it
        // draws whatever client arrays the caller left.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glVertexPointer(3, GL_FLOAT, 0, m_Position);
        glEnableClientState(GL_VERTEX_ARRAY);
        DrawUnifiedRanges(quadsWanted);
        glPopClientAttrib();
        return;
    }
    if (!m_Position || !m_PositionIndex)
        return;
    if (!IsSingleRunType(m_Type)) {
        DrawSeparatePolygons(true);
        return;
    }
    glBegin(m_Type);
    for (unsigned int k = 0; k < m_IndexCount; ++k)
        glVertex3fv(&m_Position[m_PositionIndex[k]].x);
    glEnd();
}

} // namespace Tessaline
