#include "HostView2D.h"

#include "HostGLContext.h"

#include "editor/PatternEditor.h"
#include "theme/ColorAndStyle.h"

#include <QtGui/qopengl.h>

HostView2D::HostView2D(HostGLContext& context) : m_Context(context) {}

HostView2D::~HostView2D() = default;

bool HostView2D::MakeCurrent() const
{
    return m_Context.MakeCurrent();
}

void HostView2D::Render(int width, int height)
{
    Tessaline::PatternEditor* editor = GetPatternEditor();
    if (!editor || width <= 0 || height <= 0 || !MakeCurrent())
        return;
    ViewBase::Render(width, height);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const vec4& background = Tessaline::ColorAndStyle::GetInstance()->PatternEditorColor;
    glClearColor(background.x, background.y, background.z, 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    // The light of lit fills, from the viewer.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLfloat direction[] = {0.0f, 0.0f, 1.0f, 0.0f};
    const GLfloat light[] = {0.83f, 0.83f, 0.83f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light);
    glEnable(GL_LIGHT0);
    glPopMatrix();
    editor->Render(unsigned(width), unsigned(height), nullptr);
    glPopAttrib();
}
