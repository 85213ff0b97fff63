#pragma once
// What the vertex and index buffers share: one OpenGL buffer object bound to Target, with a
// data store allocated once at construction and never resized, a component type, and a
// dirty flag that decides whether an upload really happens (a new buffer is dirty, an upload
// cleans it, MakeDirty marks that the data in memory changed). Every range is checked
// before it reaches the driver. Instantiated for GL_ARRAY_BUFFER and
// GL_ELEMENT_ARRAY_BUFFER only (BufferObject.cpp).

#include "render/ComponentDatatype.h"

namespace Tessaline {

template <unsigned int Target> class BufferObject {
  public:
    // A negative size is an internal error.
    BufferObject(int sizeInBytes, ComponentDatatype type);
    virtual ~BufferObject();
    BufferObject(const BufferObject&) = delete;
    BufferObject& operator=(const BufferObject&) = delete;

    void Initialize() {}
    void Bind() const;
    static void UnBind();

    // Uploads sizeInBytes bytes at offsetInBytes when the buffer is dirty, then cleans it;
    // nothing when clean.
    void CopyFromSystemMemory(void* data, int offsetInBytes, int sizeInBytes);
    // Reads back into the caller's memory; the dirty flag is neither read nor changed.
    void CopyToSystemMemory(int offsetInBytes, int sizeInBytes, void*& data);

    bool IsDirty() const { return m_IsDirty; }
    void MakeDirty() { m_IsDirty = true; }
    const unsigned int& GetBufferID() const { return m_BufferID; }
    ComponentDatatype GetType() const { return m_Type; }
    int GetSizeInBytes() const { return m_SizeInBytes; }

  private:
    unsigned int m_BufferID = 0;
    int m_SizeInBytes = 0;
    ComponentDatatype m_Type;
    bool m_IsDirty = true;
};

// The binding targets (GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER).
constexpr unsigned int kArrayBufferTarget = 0x8892;
constexpr unsigned int kElementArrayBufferTarget = 0x8893;

extern template class BufferObject<kArrayBufferTarget>;
extern template class BufferObject<kElementArrayBufferTarget>;

} // namespace Tessaline
