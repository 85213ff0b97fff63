#pragma once
// Owns one OpenGL texture name, generated at construction and deleted with the holder.
// The holder neither binds the texture nor allocates its storage. Needs a current context.

namespace Tessaline {

class TextureNameGL {
  public:
    TextureNameGL();
    virtual ~TextureNameGL();

    unsigned GetName() const { return m_Name; }

  private:
    TextureNameGL(const TextureNameGL&) = delete;
    TextureNameGL& operator=(const TextureNameGL&) = delete;

    unsigned m_Name = 0;
};

} // namespace Tessaline
