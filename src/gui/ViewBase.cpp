// GLEW first: it refuses to follow another OpenGL header.
#include <GL/glew.h>

#include "gui/ViewBase.h"

#include "mathsim/vec2.h"

#include <cstdio>

namespace Tessaline {

ViewBase* ViewBase::m_CurrentFocusedView = nullptr;

ViewBase::ViewBase() = default;

ViewBase::~ViewBase()
{
    if (m_CurrentFocusedView == this)
        m_CurrentFocusedView = nullptr;
}

void ViewBase::Render(int width, int height)
{
    m_Width = width;
    m_Height = height;
}

bool ViewBase::Resize(int width, int height)
{
    m_Width = width;
    m_Height = height;
    return MakeCurrent();
}

bool ViewBase::MakeCurrent() const
{
    std::fputs("Failed to make current context.\n", stderr);
    return false;
}

void ViewBase::SwapBuffers() const {}

void ViewBase::DeleteGLResources()
{
    // The base view owns no GL objects of its own; a failed MakeCurrent is reported there.
    MakeCurrent();
}

void ViewBase::MouseMove(vec2) {}

void ViewBase::MouseWheel(float) {}

void drawRectangle(const vec2* vertices, const vec2* texCoords)
{
    glBegin(GL_QUADS);
    for (int corner = 0; corner < 4; ++corner) {
        glTexCoord2f(texCoords[corner].x, texCoords[corner].y);
        glVertex3f(vertices[corner].x, vertices[corner].y, 0.0f);
    }
    glEnd();
}

} // namespace Tessaline
