#pragma once
// One OpenGL buffer object of vertex attributes (GL_ARRAY_BUFFER): positions, normals,
// colours or texture coordinates. BufferObject holds the data store and the dirty flag.

#include "render/BufferObject.h"

namespace Tessaline {

class VertexBuffer : public BufferObject<kArrayBufferTarget> {
  public:
    using BufferObject::BufferObject;

    // A new buffer that the caller owns.
    static VertexBuffer* Create(int sizeInBytes, ComponentDatatype type)
    {
        return new VertexBuffer(sizeInBytes, type);
    }
};

} // namespace Tessaline
