#include "render/Renderbuffer.h"

#include <GL/glew.h>

#include <iostream>

Renderbuffer::Renderbuffer() : m_Id(_CreateBufferId()) {}

Renderbuffer::Renderbuffer(unsigned internalFormat, int width, int height) : m_Id(_CreateBufferId())
{
    Set(internalFormat, width, height);
}

Renderbuffer::~Renderbuffer()
{
    GLuint id = m_Id;
    glDeleteRenderbuffersEXT(1, &id);
}

unsigned Renderbuffer::_CreateBufferId()
{
    GLuint id = 0;
    glGenRenderbuffersEXT(1, &id);
    return id;
}

void Renderbuffer::Set(unsigned internalFormat, int width, int height)
{
    const int maxSize = GetMaxSize();
    if (maxSize < width || maxSize < height) {
        std::cerr << "Renderbuffer::Renderbuffer() ERROR:\n\t"
                  << "Size too big (" << width << ", " << height << ")\n";
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_EXT, &previous);
    if (static_cast<unsigned>(previous) != m_Id)
        Bind();
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, internalFormat, width, height);
    if (static_cast<unsigned>(previous) != m_Id)
        glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, static_cast<GLuint>(previous));
}

void Renderbuffer::Bind()
{
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_Id);
}

void Renderbuffer::Unbind()
{
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
}

int Renderbuffer::GetMaxSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_EXT, &size);
    return size;
}
