#pragma once
// One OpenGL render buffer, through the EXT entry points. Part of the exported interface;
// needs a current context.

class Renderbuffer {
  public:
    Renderbuffer();
    Renderbuffer(unsigned internalFormat, int width, int height);
    ~Renderbuffer();

    // Allocates the storage; a size above GL_MAX_RENDERBUFFER_SIZE is reported on the
    // error stream and allocates nothing. The caller's render buffer binding is kept.
    void Set(unsigned internalFormat, int width, int height);
    void Bind();
    void Unbind();
    static int GetMaxSize();
    unsigned GetId() const { return m_Id; }

  private:
    Renderbuffer(const Renderbuffer&) = delete;
    Renderbuffer& operator=(const Renderbuffer&) = delete;

    static unsigned _CreateBufferId();

    unsigned m_Id = 0;
};
