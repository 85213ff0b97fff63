#include "render/BufferObject.h"

#include "core/system/Assertion.h"

#include <GL/glew.h>

namespace Tessaline {

static_assert(kArrayBufferTarget == GL_ARRAY_BUFFER, "array buffer target");
static_assert(kElementArrayBufferTarget == GL_ELEMENT_ARRAY_BUFFER, "element buffer target");

template <unsigned int Target>
BufferObject<Target>::BufferObject(int sizeInBytes, ComponentDatatype type)
    : m_SizeInBytes(sizeInBytes), m_Type(type)
{
    tsAssert(sizeInBytes >= 0, __FILE__, __LINE__);
    glGenBuffers(1, &m_BufferID);
    Bind();
    glBufferData(Target, sizeInBytes, nullptr, GL_STATIC_DRAW);
    UnBind();
}

template <unsigned int Target> BufferObject<Target>::~BufferObject()
{
    if (m_BufferID == 0)
        return;
    glDeleteBuffers(1, &m_BufferID);
    m_BufferID = 0;
}

template <unsigned int Target> void BufferObject<Target>::Bind() const
{
    glBindBuffer(Target, m_BufferID);
}

template <unsigned int Target> void BufferObject<Target>::UnBind()
{
    glBindBuffer(Target, 0);
}

template <unsigned int Target>
void BufferObject<Target>::CopyFromSystemMemory(void* data, int offsetInBytes, int sizeInBytes)
{
    if (!m_IsDirty)
        return;
    tsAssert(offsetInBytes >= 0, __FILE__, __LINE__);
    tsAssert(static_cast<long long>(offsetInBytes) + sizeInBytes <= m_SizeInBytes, __FILE__,
             __LINE__);
    tsAssert(sizeInBytes >= 0, __FILE__, __LINE__);
    Bind();
    glBufferSubData(Target, offsetInBytes, sizeInBytes, data);
    UnBind();
    m_IsDirty = false;
}

template <unsigned int Target>
void BufferObject<Target>::CopyToSystemMemory(int offsetInBytes, int sizeInBytes, void*& data)
{
    tsAssert(offsetInBytes >= 0, __FILE__, __LINE__);
    tsAssert(sizeInBytes >= 1, __FILE__, __LINE__);
    tsAssert(static_cast<long long>(offsetInBytes) + sizeInBytes <= m_SizeInBytes, __FILE__,
             __LINE__);
    Bind();
    glGetBufferSubData(Target, offsetInBytes, sizeInBytes, data);
    UnBind();
}

template class BufferObject<kArrayBufferTarget>;
template class BufferObject<kElementArrayBufferTarget>;

} // namespace Tessaline
