#pragma once
// One OpenGL buffer object of element indices (GL_ELEMENT_ARRAY_BUFFER). BufferObject
// holds the data store and the dirty flag.

#include "render/BufferObject.h"

namespace Tessaline {

class IndexBuffer : public BufferObject<kElementArrayBufferTarget> {
  public:
    using BufferObject::BufferObject;

    // A new buffer that the caller owns.
    static IndexBuffer* Create(int sizeInBytes, ComponentDatatype type)
    {
        return new IndexBuffer(sizeInBytes, type);
    }
};

} // namespace Tessaline
