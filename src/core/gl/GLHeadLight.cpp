#include "core/gl/GLHeadLight.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

constexpr GLfloat kHeadLightDirection[] = {0.0f, 0.0f, 1.0f, 0.0f};
constexpr GLfloat kMatteAmbient[] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr GLfloat kMatteDiffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
constexpr GLfloat kMatteNone[] = {0.0f, 0.0f, 0.0f, 0.0f};

} // namespace

void LoadHeadLightAndMatteMaterial(float lightGrey)
{
    const GLfloat colour[] = {lightGrey, lightGrey, lightGrey, 1.0f};
    glEnable(GL_LIGHT0);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, kHeadLightDirection);
    glLightfv(GL_LIGHT0, GL_AMBIENT, colour);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, colour);
    glLightfv(GL_LIGHT0, GL_SPECULAR, colour);
    glPopMatrix();
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kMatteAmbient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kMatteDiffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kMatteNone);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kMatteNone);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
}

} // namespace Tessaline
