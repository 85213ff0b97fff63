#include "render/VertexBuffers.h"

#include "core/system/Assertion.h"
#include "render/IndexBuffer.h"
#include "render/VertexBuffer.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

namespace {

bool IsTexCoordLocationBuffer(const std::vector<VertexBuffer*>& list, const VertexBuffer* buffer)
{
    return buffer && std::find(list.begin() + LOCATION_TEXCOORD0, list.end(), buffer) != list.end();
}

} // namespace

VertexBuffers::VertexBuffers()
{
    Initialize();
}

VertexBuffers::~VertexBuffers()
{
    for (VertexBuffer*& buffer : m_VertexBufferList) {
        delete buffer;
        buffer = nullptr;
    }
    delete m_IndexBuffer;
    m_IndexBuffer = nullptr;
}

VertexBuffers* VertexBuffers::Create()
{
    return new VertexBuffers;
}

void VertexBuffers::Initialize()
{
    m_VertexBufferList.assign(kLocationCount, nullptr);
    m_IndexBuffer = nullptr;
}

VertexBuffer* VertexBuffers::GetVertexBuffer(VertexLocations location) const
{
    const auto index = static_cast<unsigned int>(location);
    return index < kLocationCount ? m_VertexBufferList[index] : nullptr;
}

void VertexBuffers::SetVertexBuffer(VertexLocations location, VertexBuffer* buffer)
{
    const auto index = static_cast<unsigned int>(location);
    tsAssert(index < kLocationCount, __FILE__, __LINE__);
    if (index < kLocationCount)
        m_VertexBufferList[index] = buffer;
}

void VertexBuffers::SetActiveTextureCoord(int textureUnit, VertexBuffer* buffer)
{
    tsAssert(IsTexCoordLocationBuffer(m_VertexBufferList, buffer), __FILE__, __LINE__);
    VertexBuffer*& entry = m_ActiveTextureCoordMap[textureUnit];
    if (!entry)
        entry = buffer;
}

void VertexBuffers::Bind(int positionComponents, bool bindColor) const
{
    if (VertexBuffer* positions = m_VertexBufferList[LOCATION_POSITION]) {
        positions->Bind();
        glVertexPointer(positionComponents, Convert(positions->GetType()), 0, nullptr);
        glEnableClientState(GL_VERTEX_ARRAY);
        VertexBuffer::UnBind();
    }
    if (VertexBuffer* normals = m_VertexBufferList[LOCATION_NORMAL]) {
        normals->Bind();
        glNormalPointer(Convert(normals->GetType()), 0, nullptr);
        glEnableClientState(GL_NORMAL_ARRAY);
        VertexBuffer::UnBind();
    }
    for (const auto& [unit, buffer] : m_ActiveTextureCoordMap) {
        buffer->Bind();
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glTexCoordPointer(2, Convert(buffer->GetType()), 0, nullptr);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        VertexBuffer::UnBind();
    }
    VertexBuffer* colors = m_VertexBufferList[LOCATION_COLOR];
    if (bindColor && colors) {
        colors->Bind();
        glColorPointer(4, Convert(colors->GetType()), 0, nullptr);
        glEnableClientState(GL_COLOR_ARRAY);
        VertexBuffer::UnBind();
    }
    if (m_IndexBuffer)
        m_IndexBuffer->Bind();
}

void VertexBuffers::UnBind()
{
    VertexBuffer::UnBind();
    IndexBuffer::UnBind();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    for (const auto& entry : m_ActiveTextureCoordMap) {
        glClientActiveTexture(GL_TEXTURE0 + entry.first);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    m_ActiveTextureCoordMap.clear();
}

} // namespace Tessaline
