#pragma once
// The callbacks through which a drawable hands its owner's current vertex data over for a
// draw: into the owner's GPU buffer when it has one, else as client-side arrays.

namespace Tessaline {

class ICopyVertexBufferHandler {
  public:
    virtual ~ICopyVertexBufferHandler() = default;
    virtual void CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                                    void* data) = 0;
    virtual void CopyNormalBuffer(int componentSize, int offset, int count, void* data) = 0;
    virtual void CopyColorBuffer(int componentSize, int offset, int count, void* data) = 0;
    virtual void CopyTextureBuffer(int componentSize, int offset, int count, void* data) = 0;
};

} // namespace Tessaline
