#include "core/gl/GLPicking.h"

#include "scenegraph/Camera.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace Tessaline {

void PreProcessBeforePicking(Camera* camera, int x, int y, int width, int height,
                             unsigned int* buffer)
{
    glSelectBuffer(kPickingBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    GLint viewport[4] = {camera->GetViewportX(), camera->GetViewportY(), camera->GetViewportWidth(),
                         camera->GetViewportHeight()};
    gluPickMatrix(x, y, width, height, viewport);
    // The plain projection on top of the pick matrix, which stays applied.
    camera->LoadProjection(false, true, false);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    camera->LoadMatrix(false, true, false);
}

int PostProcessAfterPicking()
{
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    const int hits = glRenderMode(GL_RENDER);
    glPopName();
    return hits;
}

} // namespace Tessaline
