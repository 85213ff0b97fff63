#include "render/TextureNameGL.h"

#include <GL/glew.h>

namespace Tessaline {

TextureNameGL::TextureNameGL()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    m_Name = name;
}

TextureNameGL::~TextureNameGL()
{
    if (m_Name == 0)
        return;
    GLuint name = m_Name;
    glDeleteTextures(1, &name);
    m_Name = 0;
}

} // namespace Tessaline
