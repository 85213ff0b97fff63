#pragma once
// The interface of every drawable that may keep a vertex-buffer set: index meshes, garment
// patterns, seam pairs and the strips beside thick lines. MakeDirtyVBO and CleanUpVBO serve
// drawables whose set holds another object's buffers.

namespace Tessaline {

class IndexBuffer;
class VertexBuffers;

class IRenderable {
  public:
    virtual ~IRenderable() = default;

    virtual const char* GetRenderObjectName() const = 0;
    virtual void SetRenderObjectName(const char* name) = 0;
    // Draws count indices from index start as OpenGL primitives of the mode.
    virtual void DoDraw(unsigned int mode, unsigned int start, unsigned int count,
                        unsigned int* indices) = 0;
    virtual void DoDraw(int, unsigned int, unsigned int, unsigned int, unsigned int*) {}
    virtual void DoDraw(unsigned int, unsigned int, unsigned int, unsigned int*, IndexBuffer*) {}
    virtual void DoDraw(int, unsigned int, unsigned int, unsigned int, unsigned int*, IndexBuffer*)
    {
    }
    virtual const VertexBuffers* GetVBO() const = 0;
    virtual VertexBuffers* GetVBO() = 0;
    virtual void CreateVBO() = 0;
    virtual void DeleteVBO() = 0;
    virtual bool HasVBO() = 0;
    virtual void MakeDirtyVBO() = 0;
    virtual void CleanUpVBO() = 0;
};

} // namespace Tessaline
